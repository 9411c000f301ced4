#pragma once

class QTextDocument;
class QTextDocumentFragment;

// Appends the blocks of `fragment` after the last block of `document`, each keeping its own
// format. A fragment's first block takes the format of the block it lands in, so the fragment
// must start with one throw-away block, which is removed again.
void appendBlocksAfterThrowAway(QTextDocument *document, const QTextDocumentFragment &fragment);
