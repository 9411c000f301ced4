#pragma once

#include <QPushButton>
#include <QString>

// The small square icon buttons of the result windows' button rows. Their emoji says nothing
// read aloud: `name` (the tooltip's words without the shortcut) is what a screen reader says.
inline QPushButton *makeIconButton(const QString &text, const QString &toolTip, const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QStringLiteral("iconButton"));
    button->setToolTip(toolTip);
    button->setAccessibleName(name);
    button->setFixedSize(26, 26);
    return button;
}
