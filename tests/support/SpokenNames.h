#pragma once

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequenceEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>

namespace skarbo::test {

// The name a screen reader announces for a widget (what AT-SPI's get_name returns); the
// tooltip is only its description.
inline QString spokenName(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// The spoken names of the push buttons under `root`, in the order they were made.
inline QStringList spokenButtonNames(QWidget *root)
{
    QStringList names;
    for (QPushButton *button : root->findChildren<QPushButton *>())
        names << spokenName(button);
    return names;
}

// A name made of symbols only ("", "×", "▼", an emoji) says nothing when read aloud.
inline bool saysNothing(const QString &name)
{
    for (const QChar c : name) {
        if (c.isLetterOrNumber())
            return false;
    }
    return true;
}

// The controls under `root` (itself included) that a screen reader can't name: buttons and
// input fields whose spoken name says nothing, or is the title of the group box around them
// instead of their own label. One line each, for the failure message.
inline QStringList unnamedControls(QWidget *root)
{
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    QStringList found;
    for (QWidget *w : widgets) {
        const bool control = qobject_cast<QAbstractButton *>(w) || qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QTextEdit *>(w)
            || qobject_cast<QKeySequenceEdit *>(w)
            || (qobject_cast<QAbstractSlider *>(w) && !qobject_cast<QScrollBar *>(w))
            // The line edit inside a spin box or a combo box is spoken through its owner.
            || (qobject_cast<QLineEdit *>(w) && !qobject_cast<QAbstractSpinBox *>(w->parentWidget())
                && !qobject_cast<QComboBox *>(w->parentWidget()));
        if (!control)
            continue;
        const QString name = spokenName(w);
        QString groupTitle;
        for (QWidget *p = w->parentWidget(); p && groupTitle.isEmpty(); p = p->parentWidget()) {
            if (auto *box = qobject_cast<QGroupBox *>(p))
                groupTitle = box->title();
        }
        if (saysNothing(name) || (!groupTitle.isEmpty() && name == groupTitle))
            found << QStringLiteral("%1 \"%2\" named \"%3\" (tooltip \"%4\")")
                         .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), name,
                              w->toolTip());
    }
    return found;
}

} // namespace skarbo::test
