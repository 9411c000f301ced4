/*
 * Renders through the document, because QTextEdit::setMarkdown() takes no feature flags.
 */
#include "ai/ReplyMarkdown.h"

#include <QTextEdit>

namespace ReplyMarkdown {

void show(QTextEdit *edit, const QString &markdown)
{
    QTextDocument *document = edit->document();
    const bool undo = document->isUndoRedoEnabled();
    // Switching undo off also clears the steps recorded so far.
    document->setUndoRedoEnabled(false);
    document->setMarkdown(markdown, kFeatures);
    document->setUndoRedoEnabled(undo);
    edit->moveCursor(QTextCursor::Start);
}

} // namespace ReplyMarkdown
