/*
 * Keeps the process-wide screen grabber and window tree, and implements a window tree held in
 * memory. Each instance() returns the override if one is set, else the system object, made on
 * first use and kept; one mutex guards all four pointers. The in-memory tree answers from m_nodes,
 * a flat list in which each node names its parent.
 */
#include "platform/ScreenGrabber.h"
#include "platform/WindowTree.h"

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>

// Implemented beside the X11 code.
std::shared_ptr<ScreenGrabber> createSystemScreenGrabber();
std::shared_ptr<WindowTree> createSystemWindowTree();

namespace {
QMutex s_instanceMutex;
std::shared_ptr<ScreenGrabber> s_grabberOverride;
std::shared_ptr<ScreenGrabber> s_systemGrabber;
std::shared_ptr<WindowTree> s_treeOverride;
std::shared_ptr<WindowTree> s_systemTree;
} // namespace

ScreenGrabber::~ScreenGrabber() = default;

std::shared_ptr<ScreenGrabber> ScreenGrabber::instance()
{
    QMutexLocker lock(&s_instanceMutex);
    if (s_grabberOverride)
        return s_grabberOverride;
    if (!s_systemGrabber)
        s_systemGrabber = createSystemScreenGrabber();
    return s_systemGrabber;
}

void ScreenGrabber::setInstance(std::shared_ptr<ScreenGrabber> grabber)
{
    QMutexLocker lock(&s_instanceMutex);
    s_grabberOverride = std::move(grabber);
}

WindowTree::~WindowTree() = default;

// Searches a fresh topLevelWindows() list on every call, so its cost is that of a full query. An
// id that is not in that list, such as a child window's, gives 0.
qint64 WindowTree::processId(quint64 window)
{
    const QList<TopLevelWindow> tops = topLevelWindows();
    for (const TopLevelWindow &t : tops) {
        if (t.id == window)
            return t.pid;
    }
    return 0;
}

std::shared_ptr<WindowTree> WindowTree::instance()
{
    QMutexLocker lock(&s_instanceMutex);
    if (s_treeOverride)
        return s_treeOverride;
    if (!s_systemTree)
        s_systemTree = createSystemWindowTree();
    return s_systemTree;
}

void WindowTree::setInstance(std::shared_ptr<WindowTree> tree)
{
    QMutexLocker lock(&s_instanceMutex);
    s_treeOverride = std::move(tree);
}

// ---- FakeWindowTree ----

void FakeWindowTree::remove(quint64 id)
{
    // Only the node itself goes. Its children keep the removed id as their parent, so they do not
    // turn into top-level windows and children(id) still finds them.
    m_nodes.erase(std::remove_if(m_nodes.begin(), m_nodes.end(), [id](const Node &n) { return n.id == id; }),
                  m_nodes.end());
}

QList<TopLevelWindow> FakeWindowTree::topLevelWindows()
{
    ++m_queries;
    QList<TopLevelWindow> result;
    // Walked backwards, so the node added last to the list comes first: nodes A, B give B, A.
    for (auto it = m_nodes.crbegin(); it != m_nodes.crend(); ++it) {
        if (it->parent != 0)
            continue;
        TopLevelWindow top;
        top.id = it->id;
        top.clientRect = it->rect;
        // A node without a frame of its own reports its client rectangle as the frame.
        top.frameRect = it->frame.isEmpty() ? it->rect : it->frame;
        top.pid = it->pid;
        top.desktop = it->desktop;
        result.append(top);
    }
    return result;
}

QList<ChildWindow> FakeWindowTree::children(quint64 window)
{
    QList<ChildWindow> result;
    for (auto it = m_nodes.crbegin(); it != m_nodes.crend(); ++it) {
        // Parent 0 marks a top-level window, so without the second test a query for window 0 would
        // return all the top-level ones as children.
        if (it->parent == window && window != 0)
            result.append(ChildWindow{it->id, it->rect});
    }
    return result;
}

WindowText FakeWindowTree::text(quint64 window)
{
    for (const Node &n : std::as_const(m_nodes)) {
        if (n.id == window)
            return WindowText{n.title, n.className};
    }
    return {};
}

bool FakeWindowTree::exists(quint64 window)
{
    return std::any_of(m_nodes.cbegin(), m_nodes.cend(), [window](const Node &n) { return n.id == window; });
}
