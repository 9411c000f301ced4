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
    helper.setPosition(start);
    helper.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
    helper.removeSelectedText();
}
