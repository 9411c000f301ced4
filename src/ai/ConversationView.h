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
// new text costs in proportion to that text. Bubbles shown again that lead the view
// unchanged stay as they are: only what follows them is shown anew.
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
    // The last bubble counts as `part` from now on (it shows the same text), so that showing
    // the parts again keeps it.
    void setLastPart(const Part &part);
    // Some of the content is still to be shown.
    bool isRendering() const { return m_next < m_bubbles.size(); }

protected:
    QVariant loadResource(int type, const QUrl &name) override;

private:
    friend class AIDialogWindowBench;

    struct Bubble
    {
        Part part;
        int start = -1; // document position of its first block; -1 while not shown
        int shown = 0;  // characters of the text shown
    };

    void clearContent();
    // Shows the next budget of what is queued; true while some is left.
    bool renderStep();
    static bool samePart(const Part &a, const Part &b);
    // Appends the bubble with the start of its text; returns where it begins.
    int insertBubble(const Part &part, const QString &start);
    void appendLines(const QString &text);
    void followIfAsked();

    QImage m_thumbnail;
    QList<Bubble> m_bubbles; // what the view shows or is still to show, in order
    int m_next = 0;          // the first bubble not shown whole
    RenderPacer *m_pacer = nullptr;
    ScrollFollower *m_follower = nullptr;
    bool m_toEnd = false;
};
