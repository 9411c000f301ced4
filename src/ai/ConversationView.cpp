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
    m_queue.clear();
    m_pacer->stop();
}

void ConversationView::showHtml(const QString &html, bool toEnd)
{
    clearContent();
    setHtml(html);
    m_toEnd = toEnd;
    followIfAsked();
}

void ConversationView::showParts(const QList<Part> &parts, bool toEnd)
{
    clearContent();
    document()->clear();
    for (const Part &part : parts)
        m_queue.append(Pending{part});
    m_toEnd = toEnd;
    // Whatever fits the budget shows at once, like a plain setHtml would.
    m_pacer->runNow();
}

void ConversationView::appendPart(const Part &part)
{
    m_queue.append(Pending{part});
    m_toEnd = true;
    m_pacer->schedule();
}

void ConversationView::appendText(const QString &text)
{
    if (text.isEmpty())
        return;
    if (m_queue.isEmpty())
        m_queue.append(Pending{Part{QString(), QString(), QString()}, 0, true});
    m_queue.last().part.text += text;
    m_toEnd = true;
    m_pacer->schedule();
}

bool ConversationView::renderStep()
{
    int budget = kRenderBudget;
    while (budget > 0 && !m_queue.isEmpty()) {
        Pending &item = m_queue.first();
        const QString &text = item.part.text;
        if (!item.opened) {
            const int length = cutLength(text, 0, qMin(budget, int(kBubbleStart)));
            insertBubble(item.part, text.left(length));
            item.opened = true;
            item.shown = length;
            budget -= qMax(length, 1);
        } else if (item.shown < text.size()) {
            const int length = cutLength(text, item.shown, budget);
            appendLines(text.mid(item.shown, length));
            item.shown += length;
            budget -= length;
        }
        if (item.shown >= text.size()) {
            m_queue.removeFirst();
        }
    }
    followIfAsked();
    return !m_queue.isEmpty();
}

void ConversationView::insertBubble(const Part &part, const QString &start)
{
    QTextDocument *doc = document();
    const QString html = part.head + asHtml(start) + part.tail;
    const QTextDocumentFragment fragment = QTextDocumentFragment::fromHtml(QStringLiteral("<p>x</p>") + html, doc);
    QTextCursor batch(doc);
    batch.beginEditBlock();
    appendBlocksAfterThrowAway(doc, fragment);
    batch.endEditBlock();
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
