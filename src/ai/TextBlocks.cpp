#include "ai/TextBlocks.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

void appendBlocksAfterThrowAway(QTextDocument *document, const QTextDocumentFragment &fragment)
{
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    if (!document->isEmpty())
        cursor.insertBlock();
    const int start = cursor.block().position();
    cursor.insertFragment(fragment);
    QTextCursor helper(document);
    const QTextBlock throwAway = document->findBlock(start);
    const int throwAwayEnd = throwAway.position() + throwAway.length() - 1;
    if (document->characterAt(throwAwayEnd) == QChar::ParagraphSeparator) {
        helper.setPosition(start);
        helper.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
        helper.removeSelectedText();
        return;
    }
    // A table (a frame) starts right after it: a removal may not take the frame's first
    // character along. The throw-away block is emptied and joins the block before it; a frame
    // at the very start keeps the empty block that a document always has before a frame.
    helper.setPosition(start);
    helper.setPosition(throwAwayEnd, QTextCursor::KeepAnchor);
    helper.removeSelectedText();
    if (start > 0 && document->characterAt(start - 1) == QChar::ParagraphSeparator) {
        helper.setPosition(start - 1);
        helper.setPosition(start, QTextCursor::KeepAnchor);
        helper.removeSelectedText();
    }
}
