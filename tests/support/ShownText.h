#pragma once

// What a label shows: its text as it stands when the label takes it as plain text, else the
// text that the rich text (or Markdown) renders to, without the markup.

#include <QLabel>
#include <QTextDocument>

namespace skarbo::test {

inline QString shownText(const QLabel *label)
{
    const Qt::TextFormat format = label->textFormat();
    if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(label->text())))
        return label->text();
    QTextDocument document;
    if (format == Qt::MarkdownText)
        document.setMarkdown(label->text());
    else
        document.setHtml(label->text());
    return document.toPlainText();
}

} // namespace skarbo::test
