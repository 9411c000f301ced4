#pragma once

#include <QPushButton>
#include <QString>

// The small square icon buttons of the result windows' button rows.
inline QPushButton *makeIconButton(const QString &text, const QString &toolTip, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QStringLiteral("iconButton"));
    button->setToolTip(toolTip);
    button->setFixedSize(26, 26);
    return button;
}
