#pragma once

#include <QImage>
#include <QList>
#include <QTextBrowser>

class RenderPacer;
class ScrollFollower;

// The AI dialog's conversation view. The capture's thumbnail is served from memory under
// thumbnailUrl(), so that the view, rebuilt often, never decodes it again.
//
// The conversation is shown as bubbles, each some HTML around a text. A text of any length
// costs a bounded time per turn of the event loop: the view shows at most a budget of
// characters at a time and the rest in paced steps (RenderPacer), so the window keeps
// answering while a long answer arrives or a long conversation is shown again. A bubble's
// text beyond its start goes in as lines of the bubble's own format, and no block grows
// past a bounded length (a longer line wraps onto a block of its own), so that laying out
// new text costs in proportion to that text.
class ConversationView : public QTextBrowser
{
    Q_OBJECT
public:
    // One bubble: `head` + the start of `text` (escaped, line feeds as breaks) + `tail`.
    struct Part
    {
        QString head;
        QString text;
        QString tail;
    };

    static constexpr int kRenderBudget = 6000;    // characters shown in one step
    static constexpr int kBubbleStart = 2000;     // characters that go into a bubble's HTML
    static constexpr int kMaxBlockLength = 2000;  // longest block the appended lines make

    explicit ConversationView(QWidget *parent = nullptr);

    void setThumbnail(const QImage &thumbnail) { m_thumbnail = thumbnail; }
    static QString thumbnailUrl() { return QStringLiteral("skarbo-thumbnail:capture"); }
    // Model text as HTML: escaped, line feeds as breaks, nothing interpreted.
    static QString asHtml(const QString &text);

    // Shows fixed HTML at once, replacing everything.
    void showHtml(const QString &html, bool toEnd);
    // Replaces the content by these bubbles.
    void showParts(const QList<Part> &parts, bool toEnd);
    // Adds a bubble after everything shown or still to show.
    void appendPart(const Part &part);
    // Adds text to the last bubble.
    void appendText(const QString &text);
    // Some of the content is still to be shown.
    bool isRendering() const { return !m_queue.isEmpty(); }

protected:
    QVariant loadResource(int type, const QUrl &name) override;

private:
    friend class AIDialogWindowBench;

    struct Pending
    {
        Part part;
        int shown = 0;       // characters of the text shown
        bool opened = false; // the bubble's HTML is in the document
    };

    void clearContent();
    // Shows the next budget of what is queued; true while some is left.
    bool renderStep();
    void insertBubble(const Part &part, const QString &start);
    void appendLines(const QString &text);
    void followIfAsked();

    QImage m_thumbnail;
    QList<Pending> m_queue;
    RenderPacer *m_pacer = nullptr;
    ScrollFollower *m_follower = nullptr;
    bool m_toEnd = false;
};
