#include "ai/StreamingMarkdownView.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace {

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

} // namespace

void StreamingMarkdownView::clear()
{
    m_shown.clear();
    m_finished = m_tailStart = m_scanned = m_lastCut = 0;
    m_inFence = m_previousBlank = false;
    m_edit->document()->clear();
}

// Walks the complete lines not seen yet. A non-blank line after a blank one starts a new
// block when it is not fenced code, not indented and no list item (those may continue
// what stands above the blank line).
void StreamingMarkdownView::scan(const QString &markdown)
{
    while (true) {
        const int end = int(markdown.indexOf(QLatin1Char('\n'), m_scanned));
        if (end < 0)
            return;
        const QString line = markdown.mid(m_scanned, end - m_scanned);
        const bool blank = line.trimmed().isEmpty();
        if (!blank && m_previousBlank && !m_inFence && !line.front().isSpace() && !startsListItem(line))
            m_lastCut = m_scanned;
        if (isFenceLine(line))
            m_inFence = !m_inFence;
        m_previousBlank = blank;
        m_scanned = end + 1;
    }
}

void StreamingMarkdownView::removeTail()
{
    QTextCursor cursor(m_edit->document());
    cursor.setPosition(std::max(m_tailStart - 1, 0));
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    if (m_tailStart == 0)
        cursor.setBlockFormat(QTextBlockFormat());
}

// Appends `markdown` as blocks of their own. A fragment's first block takes the format of
// the block it lands in, so a throw-away paragraph goes first and is removed afterwards.
void StreamingMarkdownView::insert(const QString &markdown)
{
    QTextDocument *document = m_edit->document();
    QTextDocument parsed;
    parsed.setDefaultFont(document->defaultFont());
    parsed.setDefaultStyleSheet(document->defaultStyleSheet());
    parsed.setMarkdown(QStringLiteral("x\n\n") + (m_convert ? m_convert(markdown) : markdown));

    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    if (!document->isEmpty())
        cursor.insertBlock();
    const int start = cursor.block().position();
    cursor.insertFragment(QTextDocumentFragment(&parsed));
    QTextCursor helper(document);
    helper.setPosition(start);
    helper.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
    helper.removeSelectedText();
}

void StreamingMarkdownView::show(const QString &markdown)
{
    if (markdown.size() < m_shown.size() || !markdown.startsWith(m_shown))
        clear();
    m_shown = markdown;
    scan(markdown);

    // Like a whole new text, the result is no step to undo.
    QTextDocument *document = m_edit->document();
    document->setUndoRedoEnabled(false);
    QTextCursor batch(document);
    batch.beginEditBlock();
    removeTail();
    if (m_lastCut > m_finished) {
        // Blank lines alone make no block (and would leave the throw-away paragraph behind).
        const QString finished = markdown.mid(m_finished, m_lastCut - m_finished);
        if (!finished.trimmed().isEmpty()) {
            insert(finished);
            m_tailStart = m_edit->document()->characterCount();
        }
        m_finished = m_lastCut;
    }
    const QString tail = markdown.mid(m_finished);
    if (!tail.trimmed().isEmpty())
        insert(tail);
    batch.endEditBlock();
    document->setUndoRedoEnabled(true);
}
