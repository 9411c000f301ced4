#pragma once

#include <QTextDocument>

class QTextEdit;

// How a reply is rendered: Markdown in GitHub's dialect (tables, strikethrough, task lists,
// autolinks) without HTML. A reply's "<" and ">" and whatever looks like a tag, a comment or an
// unclosed element between them show as the characters they are; as HTML they would vanish or
// swallow the text after them.
namespace ReplyMarkdown {

inline constexpr QTextDocument::MarkdownFeatures kFeatures =
    QTextDocument::MarkdownFeatures(QTextDocument::MarkdownDialectGitHub) | QTextDocument::MarkdownNoHTML;

// Shows `markdown` in `edit` in place of its content, as QTextEdit::setMarkdown does (no step to
// undo, the cursor at the start).
void show(QTextEdit *edit, const QString &markdown);

} // namespace ReplyMarkdown
