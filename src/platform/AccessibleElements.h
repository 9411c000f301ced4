#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

// An element of another program's accessible tree. Handles are used, copied and released
// only on the thread that got them from the source.
class AccessibleObject
{
public:
    virtual ~AccessibleObject();
};
using AccessibleHandle = std::shared_ptr<AccessibleObject>;

// Control type ids of the elements (the numbers callers name and compare with).
namespace ControlTypeId {
constexpr int Button = 50000;
constexpr int ComboBox = 50003;
constexpr int Edit = 50004;
constexpr int List = 50008;
constexpr int Menu = 50009;
constexpr int MenuItem = 50011;
constexpr int StatusBar = 50017;
constexpr int Tab = 50018;
constexpr int Text = 50020;
constexpr int ToolBar = 50021;
constexpr int Tree = 50023;
constexpr int Window = 50032;
constexpr int Pane = 50033;
} // namespace ControlTypeId

// The control type of an AT-SPI2 role: a ControlTypeId, or the role's number.
int accessibleControlTypeForRole(int role);

// The controls inside other programs' windows, as an accessibility service describes them.
// Not thread-safe: one thread makes every call (see UIAExecutor). Rectangles are in root
// window pixels. Every call may fail; failures answer null, empty or false.
class AccessibleElements
{
public:
    virtual ~AccessibleElements();

    virtual QString backendName() const = 0;
    // The innermost element at a screen point, looked for among the applications of process
    // `pid` (all applications when 0).
    virtual AccessibleHandle elementAt(const QPoint &screenPoint, qint64 pid) = 0;
    // The element of a top-level window of process `pid` whose rectangle is `windowRect`:
    // the application's window with exactly that rectangle, else the one overlapping it most.
    virtual AccessibleHandle windowElement(qint64 pid, const QRect &windowRect) = 0;
    virtual AccessibleHandle parent(const AccessibleHandle &element) = 0;
    virtual QList<AccessibleHandle> children(const AccessibleHandle &element) = 0;
    virtual bool extents(const AccessibleHandle &element, QRect *screenRect) = 0;
    virtual QString name(const AccessibleHandle &element) = 0;
    virtual QString className(const AccessibleHandle &element) = 0;
    // A ControlTypeId, or for other roles the role's own number; -1 when unreadable.
    virtual int controlType(const AccessibleHandle &element) = 0;
    // The process of the element's application; 0 when unknown.
    virtual qint64 processId(const AccessibleHandle &element) = 0;
    // Whether two handles name the same element.
    virtual bool same(const AccessibleHandle &a, const AccessibleHandle &b) = 0;

    // The source for the calling thread: the AT-SPI2 service when an accessibility bus
    // answers, else a source without elements. Replaceable for tests.
    static std::unique_ptr<AccessibleElements> create();
    static void setFactoryForTesting(std::function<std::unique_ptr<AccessibleElements>()> factory);
    // The AT-SPI2 source, or null when no accessibility bus answers or it fails to start.
    static std::unique_ptr<AccessibleElements> createAtspi();
};

// No accessibility service: no element anywhere.
class NullAccessibleElements : public AccessibleElements
{
public:
    QString backendName() const override { return QStringLiteral("null"); }
    AccessibleHandle elementAt(const QPoint &, qint64) override { return {}; }
    AccessibleHandle windowElement(qint64, const QRect &) override { return {}; }
    AccessibleHandle parent(const AccessibleHandle &) override { return {}; }
    QList<AccessibleHandle> children(const AccessibleHandle &) override { return {}; }
    bool extents(const AccessibleHandle &, QRect *) override { return false; }
    QString name(const AccessibleHandle &) override { return {}; }
    QString className(const AccessibleHandle &) override { return {}; }
    int controlType(const AccessibleHandle &) override { return -1; }
    qint64 processId(const AccessibleHandle &) override { return 0; }
    bool same(const AccessibleHandle &, const AccessibleHandle &) override { return false; }
};

// An in-memory accessible tree for tests. Nodes are added parents first; later siblings lie
// above earlier ones.
class FakeAccessibleElements : public AccessibleElements
{
public:
    struct Node
    {
        int id = 0;
        int parent = 0; // 0: an application's window
        QRect rect;
        QString name;
        QString className;
        int controlType = ControlTypeId::Pane;
        qint64 pid = 0;
    };
    void add(const Node &node) { m_nodes.append(node); }
    // The node a handle stands for; 0 for null.
    static int idOf(const AccessibleHandle &element);

    QString backendName() const override { return QStringLiteral("fake"); }
    AccessibleHandle elementAt(const QPoint &screenPoint, qint64 pid) override;
    AccessibleHandle windowElement(qint64 pid, const QRect &windowRect) override;
    AccessibleHandle parent(const AccessibleHandle &element) override;
    QList<AccessibleHandle> children(const AccessibleHandle &element) override;
    bool extents(const AccessibleHandle &element, QRect *screenRect) override;
    QString name(const AccessibleHandle &element) override;
    QString className(const AccessibleHandle &element) override;
    int controlType(const AccessibleHandle &element) override;
    qint64 processId(const AccessibleHandle &element) override;
    bool same(const AccessibleHandle &a, const AccessibleHandle &b) override { return idOf(a) == idOf(b) && idOf(a); }

    int callCount() const { return m_calls; }
    // False: the element at a point is never found (a provider without hit testing).
    bool hitTesting = true;

private:
    const Node *find(int id) const;
    AccessibleHandle handle(int id) const;
    QList<Node> m_nodes;
    int m_calls = 0;
};
