/*
 * Shows a fixed prefix and a name, cutting the name in the middle to fit the current width. The
 * whole text stays in the members, so each resize or font change elides afresh from it and a
 * widened label regains its letters.
 */
#include "history/browser/MiddleElidedLabel.h"

#include <QEvent>
#include <QFontMetrics>

#include <algorithm>

MiddleElidedLabel::MiddleElidedLabel(const QString &prefix, const QString &name, QWidget *parent)
    : QLabel(parent), m_prefix(prefix), m_name(name)
{
    // Keeps a name that looks like markup from being rendered as rich text.
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setToolTip(name);
    setText(fullText());
}

QSize MiddleElidedLabel::sizeHint() const
{
    // Asks for room for the whole name, but the text shown never changes what is asked.
    const QMargins margins = contentsMargins();
    return QSize(fontMetrics().horizontalAdvance(fullText()) + margins.left() + margins.right(),
                 QLabel::minimumSizeHint().height());
}

QSize MiddleElidedLabel::minimumSizeHint() const
{
    // Zero width lets a layout squeeze the label below its text, which is what makes eliding
    // happen.
    return QSize(0, QLabel::minimumSizeHint().height());
}

void MiddleElidedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    elide();
}

void MiddleElidedLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    // A style sheet sets the font after construction.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        elide();
}

void MiddleElidedLabel::elide()
{
    const QFontMetrics metrics = fontMetrics();
    const int room = contentsRect().width() - metrics.horizontalAdvance(m_prefix);
    // The room is negative when the prefix alone is wider than the label.
    const QString shown = m_prefix + metrics.elidedText(m_name, Qt::ElideMiddle, std::max(0, room));
    if (shown != text())
        setText(shown);
}
