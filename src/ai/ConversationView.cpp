#include "ai/ConversationView.h"

#include "ai/RenderPacer.h"
#include "ai/ScrollFollower.h"
#include "ai/TextBlocks.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace {

// `text` cut to at most `length` characters, never between the halves of a surrogate pair.
int cutLength(const QString &text, int from, int length)
{
    int end = qMin<qsizetype>(text.size(), qsizetype(from) + length);
    if (end > from + 1 && end < text.size() && text.at(end - 1).isHighSurrogate())
        --end;
    return end - from;
}

} // namespace

ConversationView::ConversationView(QWidget *parent)
    : QTextBrowser(parent), m_pacer(new RenderPacer([this] { return renderStep(); }, this)),
      m_follower(new ScrollFollower(verticalScrollBar()))
{
    // A read-only view: no undo history to grow with every streamed piece.
    document()->setUndoRedoEnabled(false);
}

QVariant ConversationView::loadResource(int type, const QUrl &name)
{
    if (type == QTextDocument::ImageResource && name.toString() == thumbnailUrl())
        return m_thumbnail;
    return QTextBrowser::loadResource(type, name);
}

QString ConversationView::asHtml(const QString &text)
{
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"));
}

void ConversationView::clearContent()
{
    m_bubbles.clear();
    m_next = 0;
    m_pacer->stop();
}

void ConversationView::showHtml(const QString &html, bool toEnd)
{
    clearContent();
    setHtml(html);
    m_toEnd = toEnd;
    followIfAsked();
}

bool ConversationView::samePart(const Part &a, const Part &b)
{
    return !a.head.isEmpty() && a.head == b.head && a.tail == b.tail && a.text == b.text;
}

void ConversationView::showParts(const QList<Part> &parts, bool toEnd)
{
    // The bubbles that stay as they are shown (a long conversation is not shown again when
    // only its end changes); the rest of the document goes.
    int kept = 0;
    while (kept < parts.size() && kept < m_bubbles.size() && samePart(parts[kept], m_bubbles[kept].part))
        ++kept;
    if (kept == 0) {
        clearContent();
        document()->clear();
    } else {
        m_pacer->stop();
        if (kept < m_bubbles.size() && m_bubbles[kept].start >= 0) {
            QTextCursor cursor(document());
            cursor.setPosition(qMax(m_bubbles[kept].start - 1, 0));
            cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
        m_bubbles.erase(m_bubbles.begin() + kept, m_bubbles.end());
        m_next = qMin(m_next, kept);
    }
    for (int i = kept; i < parts.size(); ++i)
        m_bubbles.append(Bubble{parts[i]});
    m_toEnd = toEnd;
    // Whatever fits the budget shows at once, like a plain setHtml would.
    m_pacer->runNow();
}

void ConversationView::appendPart(const Part &part)
{
    m_bubbles.append(Bubble{part});
    m_toEnd = true;
    m_pacer->schedule();
}

void ConversationView::appendText(const QString &text)
{
    if (text.isEmpty())
        return;
    if (m_bubbles.isEmpty()) // text after fixed HTML: it goes on at the document's end
        m_bubbles.append(Bubble{Part(), document()->characterCount(), 0});
    m_bubbles.last().part.text += text;
    m_next = qMin(m_next, int(m_bubbles.size()) - 1);
    m_toEnd = true;
    m_pacer->schedule();
}

void ConversationView::setLastPart(const Part &part)
{
    if (!m_bubbles.isEmpty())
        m_bubbles.last().part = part;
}

bool ConversationView::renderStep()
{
    int budget = kRenderBudget;
    while (budget > 0 && isRendering()) {
        Bubble &item = m_bubbles[m_next];
        const QString &text = item.part.text;
        if (item.start < 0) {
            const int length = cutLength(text, 0, qMin(budget, int(kBubbleStart)));
            item.start = insertBubble(item.part, text.left(length));
            item.shown = length;
            budget -= qMax(length, 1);
        } else if (item.shown < text.size()) {
            const int length = cutLength(text, item.shown, budget);
            appendLines(text.mid(item.shown, length));
            item.shown += length;
            budget -= length;
        }
        if (item.shown >= text.size())
            ++m_next;
    }
    followIfAsked();
    return isRendering();
}

int ConversationView::insertBubble(const Part &part, const QString &start)
{
    QTextDocument *doc = document();
    // Where the bubble begins: appending adds a block after the last one, unless there is none.
    const int position = doc->isEmpty() ? 0 : doc->characterCount();
    const QString html = part.head + asHtml(start) + part.tail;
    const QTextDocumentFragment fragment = QTextDocumentFragment::fromHtml(QStringLiteral("<p>x</p>") + html, doc);
    QTextCursor batch(doc);
    batch.beginEditBlock();
    appendBlocksAfterThrowAway(doc, fragment);
    batch.endEditBlock();
    return position;
}

// Each line break starts a block of the bubble's format without the margin between the two,
// which looks like the rendered "<br>" and keeps every block short; so does a line that grew
// past the longest block.
void ConversationView::appendLines(const QString &text)
{
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    cursor.movePosition(QTextCursor::End);
    auto breakBlock = [&cursor] {
        QTextBlockFormat previous = cursor.blockFormat();
        const qreal bottom = previous.bottomMargin();
        previous.setBottomMargin(0);
        cursor.setBlockFormat(previous);
        QTextBlockFormat next = previous;
        next.setTopMargin(0);
        next.setBottomMargin(bottom);
        cursor.insertBlock(next);
    };
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0)
            breakBlock();
        const QString &line = lines[i];
        int done = 0;
        while (done < line.size()) {
            int room = kMaxBlockLength - (cursor.block().length() - 1);
            if (room <= 0) {
                breakBlock();
                room = kMaxBlockLength;
            }
            const int length = cutLength(line, done, room);
            cursor.insertText(line.mid(done, length));
            done += length;
        }
    }
    cursor.endEditBlock();
}

void ConversationView::followIfAsked()
{
    if (m_toEnd)
        m_follower->follow();
    else
        m_follower->stop();
}
