/*
 * Chooses the accessibility source that a caller gets and implements the in-memory tree that
 * stands in for a real one in tests. A factory kept in a mutex-guarded static takes precedence
 * over the AT-SPI2 source, and a source without elements is the last resort. The fake hands out
 * handles that carry just a node id, so its queries turn a handle back into an id and look the
 * node up again in the list. An unknown handle becomes id 0, which ends in a null, empty or failed
 * answer.
 */
#include "platform/AccessibleElements.h"

#include <QMutex>
#include <QMutexLocker>

AccessibleObject::~AccessibleObject() = default;
AccessibleElements::~AccessibleElements() = default;

namespace {

QMutex s_factoryMutex;
std::function<std::unique_ptr<AccessibleElements>()> s_factory;

class FakeObject : public AccessibleObject
{
public:
    explicit FakeObject(int id) : id(id) {}
    const int id;
};

} // namespace

std::unique_ptr<AccessibleElements> AccessibleElements::create()
{
    // The factory is copied under the lock and called after its release: the mutex is not
    // recursive, so a factory that itself called setFactoryForTesting would otherwise deadlock.
    std::function<std::unique_ptr<AccessibleElements>()> factory;
    {
        QMutexLocker lock(&s_factoryMutex);
        factory = s_factory;
    }
    std::unique_ptr<AccessibleElements> source = factory ? factory() : createAtspi();
    // A factory that returns null also ends here, without a try at AT-SPI2, so callers need no
    // null check.
    if (!source)
        source = std::make_unique<NullAccessibleElements>();
    return source;
}

void AccessibleElements::setFactoryForTesting(std::function<std::unique_ptr<AccessibleElements>()> factory)
{
    QMutexLocker lock(&s_factoryMutex);
    s_factory = std::move(factory);
}

// --- the fake ------------------------------------------------------------------------------

int FakeAccessibleElements::idOf(const AccessibleHandle &element)
{
    const auto *object = dynamic_cast<const FakeObject *>(element.get());
    return object ? object->id : 0;
}

const FakeAccessibleElements::Node *FakeAccessibleElements::find(int id) const
{
    for (const Node &node : m_nodes) {
        if (node.id == id)
            return &node;
    }
    return nullptr;
}

AccessibleHandle FakeAccessibleElements::handle(int id) const
{
    return id && find(id) ? std::make_shared<FakeObject>(id) : AccessibleHandle();
}

AccessibleHandle FakeAccessibleElements::elementAt(const QPoint &screenPoint, qint64 pid)
{
    ++m_calls;
    if (!hitTesting)
        return {};
    int current = 0;
    // Goes down one level per round, starting from the windows (parent 0). When no child contains
    // the point, the current node is the innermost; if no window was hit, that is still 0 and the
    // handle is null.
    for (;;) {
        int hit = 0;
        for (const Node &node : std::as_const(m_nodes)) {
            if (node.parent == current && node.rect.contains(screenPoint) && (pid == 0 || node.pid == pid))
                hit = node.id; // the last one lies on top
        }
        if (!hit)
            return handle(current);
        current = hit;
    }
}

AccessibleHandle FakeAccessibleElements::windowElement(qint64 pid, const QRect &windowRect)
{
    ++m_calls;
    int best = 0;
    qint64 bestOverlap = 0;
    for (const Node &node : std::as_const(m_nodes)) {
        if (node.parent != 0 || node.pid != pid)
            continue;
        if (node.rect == windowRect)
            return handle(node.id);
        const QRect overlap = node.rect.intersected(windowRect);
        const qint64 area = qint64(overlap.width()) * overlap.height();
        // Starting from 0, a window that doesn't overlap is not chosen, and on a tie the earlier
        // node stays. Overlaps of 50x100 and 80x100 give 5000 and 8000, so the second wins.
        if (area > bestOverlap) {
            bestOverlap = area;
            best = node.id;
        }
    }
    return handle(best);
}

AccessibleHandle FakeAccessibleElements::parent(const AccessibleHandle &element)
{
    ++m_calls;
    const Node *node = find(idOf(element));
    return node ? handle(node->parent) : AccessibleHandle();
}

QList<AccessibleHandle> FakeAccessibleElements::children(const AccessibleHandle &element)
{
    ++m_calls;
    QList<AccessibleHandle> list;
    const int id = idOf(element);
    for (const Node &node : std::as_const(m_nodes)) {
        // Without the id check, a null handle (id 0) would list the top-level windows, whose
        // parent is 0.
        if (id && node.parent == id)
            list.append(handle(node.id));
    }
    return list;
}

bool FakeAccessibleElements::extents(const AccessibleHandle &element, QRect *screenRect)
{
    ++m_calls;
    const Node *node = find(idOf(element));
    if (!node || !screenRect)
        return false;
    *screenRect = node->rect;
    return true;
}

QString FakeAccessibleElements::name(const AccessibleHandle &element)
{
    ++m_calls;
    const Node *node = find(idOf(element));
    return node ? node->name : QString();
}

QString FakeAccessibleElements::className(const AccessibleHandle &element)
{
    ++m_calls;
    const Node *node = find(idOf(element));
    return node ? node->className : QString();
}

int FakeAccessibleElements::controlType(const AccessibleHandle &element)
{
    ++m_calls;
    const Node *node = find(idOf(element));
    return node ? node->controlType : -1;
}

qint64 FakeAccessibleElements::processId(const AccessibleHandle &element)
{
    ++m_calls;
    const Node *node = find(idOf(element));
    return node ? node->pid : 0;
}
