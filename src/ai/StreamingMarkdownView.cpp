#include "ai/StreamingMarkdownView.h"

#include "ai/ReplyMarkdown.h"
#include "ai/TextBlocks.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace {

constexpr int kShownEndLength = 32;

bool isFenceLine(const QString &line)
{
    int indent = 0;
    while (indent < line.size() && line[indent] == QLatin1Char(' '))
        ++indent;
    return indent <= 3 && (line.mid(indent).startsWith(QLatin1String("```")) ||
                           line.mid(indent).startsWith(QLatin1String("~~~")));
}

bool startsListItem(const QString &line)
{
    static const QRegularExpression marker(QStringLiteral("^([-*+]|\\d{1,9}[.)])(\\s|$)"));
    return marker.match(line).hasMatch();
}

// `end` moved back when it would part the halves of a surrogate pair.
int wholeCharacterEnd(const QString &text, int end)
{
    if (end > 0 && end < text.size() && text.at(end - 1).isHighSurrogate())
        --end;
    return end;
}

} // namespace

void StreamingMarkdownView::clear()
{
    m_shown = m_finished = m_tailStart = m_scanned = m_searchedTo = m_lastCut = 0;
    m_shownEnd.clear();
    m_fenceOpener.clear();
    m_inFence = m_previousBlank = m_finishedInFence = false;
    m_joinsLine = false;
    m_edit->document()->clear();
}

bool StreamingMarkdownView::continuesShownText(const QString &text) const
{
    if (text.size() < m_shown)
        return false;
    return QStringView(text).mid(m_shown - m_shownEnd.size(), m_shownEnd.size()) == m_shownEnd;
}

// Walks the complete lines before `end` not seen yet. A non-blank line after a blank one
// starts a new block when it is not fenced code, not indented and no list item (those may
// continue what stands above the blank line).
void StreamingMarkdownView::scan(const QString &markdown, int end)
{
    while (true) {
        // An endless line is searched for its end only where it grew since the last time.
        const int from = qMax(m_scanned, m_searchedTo);
        const int lineEnd = int(QStringView(markdown).left(end).indexOf(QLatin1Char('\n'), from));
        if (lineEnd < 0) {
            m_searchedTo = end;
            return;
        }
        const QString line = markdown.mid(m_scanned, lineEnd - m_scanned);
        const bool blank = line.trimmed().isEmpty();
        if (!blank && m_previousBlank && !m_inFence && !line.front().isSpace() && !startsListItem(line))
            m_lastCut = m_scanned;
        if (isFenceLine(line)) {
            m_inFence = !m_inFence;
            m_fenceOpener = m_inFence ? line.trimmed() : QString();
        }
        m_previousBlank = blank;
        m_scanned = lineEnd + 1;
    }
}

// Where an unfinished rest that grew too long is cut, as late as possible so that little is
// left to parse again: after its last complete line, else (one endless line) after the last
// space shown, else at the end of what is shown.
int StreamingMarkdownView::forcedCut(const QString &markdown, int end)
{
    if (m_scanned > m_finished)
        return m_scanned;
    for (int i = end - 1; i > end - kMaxUnfinished / 2; --i) {
        if (markdown.at(i).isSpace())
            return i + 1;
    }
    return end;
}

void StreamingMarkdownView::finishUpTo(const QString &markdown, int cut, bool cutInFence)
{
    // Blank lines alone make no block (and would leave the throw-away paragraph behind).
    const QString finished = markdown.mid(m_finished, cut - m_finished);
    const bool inserted = !finished.trimmed().isEmpty();
    if (inserted) {
        insert(finished);
        m_tailStart = m_edit->document()->characterCount();
    }
    m_finished = cut;
    m_finishedInFence = cutInFence;
    // After a cut within a line, the rest of the line looks like the same paragraph.
    m_joinsLine = inserted && cut > 0 && markdown.at(cut - 1) != QLatin1Char('\n');
}

void StreamingMarkdownView::removeTail()
{
    QTextCursor cursor(m_edit->document());
    cursor.setPosition(std::max(m_tailStart - 1, 0));
    const QTextBlockFormat kept = cursor.blockFormat();
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    // The last finished block keeps its own format (after a table it would take that of the
    // last block removed, a list item's among them).
    cursor.setBlockFormat(m_tailStart == 0 ? QTextBlockFormat() : kept);
}

// Appends `markdown` (a part of the source from m_finished on) as blocks of their own; a part
// that starts inside fenced code is parsed with the fence's opening line before it.
void StreamingMarkdownView::insert(const QString &markdown)
{
    QTextDocument *document = m_edit->document();
    QTextDocument parsed;
    parsed.setDefaultFont(document->defaultFont());
    parsed.setDefaultStyleSheet(document->defaultStyleSheet());
    const QString source = m_finishedInFence ? m_fenceOpener + QLatin1Char('\n') + markdown : markdown;
    parsed.setMarkdown(QStringLiteral("x\n\n") + (m_convert ? m_convert(source) : source), ReplyMarkdown::kFeatures);
    const int start = document->characterCount();
    const bool joined = m_joinsLine && !document->isEmpty();
    appendBlocksAfterThrowAway(document, QTextDocumentFragment(&parsed));
    if (joined) {
        // The first new block continues the last one: no margin between the two, so that the
        // cut looks like a line wrap. (Joining them into one block would have the layout of a
        // growing paragraph redone at every step.)
        QTextCursor cursor(document);
        cursor.setPosition(start);
        QTextBlockFormat first = cursor.blockFormat();
        first.setTopMargin(0);
        cursor.setBlockFormat(first);
        cursor.movePosition(QTextCursor::PreviousBlock);
        QTextBlockFormat last = cursor.blockFormat();
        last.setBottomMargin(0);
        cursor.setBlockFormat(last);
    }
}

bool StreamingMarkdownView::showPart(const QString &markdown, int budget)
{
    if (!continuesShownText(markdown))
        clear();
    const int end = wholeCharacterEnd(markdown, int(qMin<qsizetype>(markdown.size(), qsizetype(m_shown) + qMax(budget, 0))));
    m_shown = end;
    m_shownEnd = markdown.mid(qMax(0, end - kShownEndLength), qMin(end, kShownEndLength));
    scan(markdown, end);

    QTextDocument *document = m_edit->document();
    QTextCursor batch(document);
    batch.beginEditBlock();
    removeTail();
    if (m_lastCut > m_finished)
        finishUpTo(markdown, m_lastCut, false);
    while (end - m_finished > kMaxUnfinished)
        finishUpTo(markdown, forcedCut(markdown, end), m_inFence);
    const QString tail = markdown.mid(m_finished, end - m_finished);
    if (!tail.trimmed().isEmpty())
        insert(tail);
    batch.endEditBlock();
    // Like a whole new text, the result is no step to undo. The steps are forgotten once the
    // text shown has caught up, not at every step: forgetting them has the document compact
    // its whole text, which at every step of a long text would cost more and more.
    const bool more = end < markdown.size();
    if (!more)
        document->clearUndoRedoStacks();
    return more;
}
