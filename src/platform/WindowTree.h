#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QtGlobal>

#include <memory>

// A top-level window of the desktop. With a window manager this is a managed client and
// frameRect includes its decorations (frame extents); without one it is a child of the root.
struct TopLevelWindow
{
    quint64 id = 0;
    QRect frameRect;  // native root pixels, outer bounds
    QRect clientRect; // native root pixels, the window itself
    qint64 pid = 0;   // 0 when unknown
    bool desktop = false; // the desktop itself (_NET_WM_WINDOW_TYPE_DESKTOP)
};

// A window inside another, in native root pixels.
struct ChildWindow
{
    quint64 id = 0;
    QRect rect;
};

struct WindowText
{
    QString title;
    QString className;
};

// Read-only queries of the window tree. Every method may be called from any thread and
// from several threads at once; a window that vanished simply yields empty answers.
class WindowTree
{
public:
    virtual ~WindowTree();

    // Viewable top-level windows, topmost first.
    virtual QList<TopLevelWindow> topLevelWindows() = 0;
    // Viewable children of a window, topmost first.
    virtual QList<ChildWindow> children(quint64 window) = 0;
    virtual WindowText text(quint64 window) = 0;
    virtual bool exists(quint64 window) = 0;
    // The process of a top-level window; 0 when unknown.
    virtual qint64 processId(quint64 window);
    // The foreground window: _NET_ACTIVE_WINDOW, else the input focus; 0 when unknown.
    virtual quint64 activeWindow() { return 0; }

    static std::shared_ptr<WindowTree> instance();
    static void setInstance(std::shared_ptr<WindowTree> tree);
};

// An in-memory window tree for tests.
class FakeWindowTree : public WindowTree
{
public:
    struct Node
    {
        quint64 id = 0;
        quint64 parent = 0; // 0: top-level
        QRect rect;         // client rectangle, root pixels
        QRect frame;        // top-levels only; empty means the same as rect
        qint64 pid = 0;
        QString title;
        QString className;
        bool desktop = false;
    };

    // Later nodes are stacked above earlier ones, among top-levels and among siblings.
    void add(const Node &node) { m_nodes.append(node); }
    void remove(quint64 id);
    void clear() { m_nodes.clear(); }

    QList<TopLevelWindow> topLevelWindows() override;
    QList<ChildWindow> children(quint64 window) override;
    WindowText text(quint64 window) override;
    bool exists(quint64 window) override;
    quint64 activeWindow() override { return active; }
    quint64 active = 0;

    int queryCount() const { return m_queries; }

private:
    QList<Node> m_nodes;
    int m_queries = 0;
};
