// The accessible elements of other programs through AT-SPI2 (libatspi). libatspi is not
// thread-safe: one thread creates this source and makes every call on it.
#include "platform/AccessibleElements.h"
#include "platform/SessionBus.h"

#include <QByteArray>
#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <atspi/atspi.h>
#include <dbus/dbus.h>

#include <atomic>
#include <cstdlib>
#include <thread>

#include <dlfcn.h>

namespace {

class AtspiObjectHandle : public AccessibleObject
{
public:
    explicit AtspiObjectHandle(AtspiAccessible *object) : object(object) {}
    ~AtspiObjectHandle() override { g_object_unref(object); }
    AtspiAccessible *const object;
};

// The context that the thread using libatspi dispatches, and that thread (see createAtspi).
GMainContext *s_context = nullptr;
std::atomic<std::thread::id> s_atspiThread{};

AtspiAccessible *objectOf(const AccessibleHandle &handle)
{
    const auto *h = dynamic_cast<const AtspiObjectHandle *>(handle.get());
    return h ? h->object : nullptr;
}

// Takes over the reference that libatspi handed out.
AccessibleHandle adopt(AtspiAccessible *object)
{
    return object ? std::make_shared<AtspiObjectHandle>(object) : AccessibleHandle();
}

bool failed(GError *&error)
{
    if (!error)
        return false;
    g_clear_error(&error);
    return true;
}

QString takeText(gchar *text)
{
    const QString s = text ? QString::fromUtf8(text) : QString();
    g_free(text);
    return s;
}

bool screenExtents(AtspiAccessible *object, QRect *rect)
{
    if (!object)
        return false;
    AtspiComponent *component = atspi_accessible_get_component_iface(object);
    if (!component)
        return false;
    GError *error = nullptr;
    AtspiRect *r = atspi_component_get_extents(component, ATSPI_COORD_TYPE_SCREEN, &error);
    g_object_unref(component);
    if (failed(error) || !r) {
        g_free(r);
        return false;
    }
    *rect = QRect(r->x, r->y, r->width, r->height);
    g_free(r);
    return true;
}

// Whether an accessibility bus is there to talk to: the session bus's "org.a11y.Bus" hands
// out its address.
bool accessibilityBusAnswers()
{
    if (!qgetenv("AT_SPI_BUS_ADDRESS").isEmpty())
        return true;
    const QByteArray address = SessionBus::address();
    if (address.isEmpty())
        return false;
    DBusError error;
    dbus_error_init(&error);
    DBusConnection *connection = dbus_connection_open_private(address.constData(), &error);
    if (!connection) {
        dbus_error_free(&error);
        return false;
    }
    dbus_connection_set_exit_on_disconnect(connection, FALSE);
    bool answers = false;
    if (dbus_bus_register(connection, &error)) {
        DBusMessage *call =
            dbus_message_new_method_call("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress");
        DBusMessage *reply = call ? dbus_connection_send_with_reply_and_block(connection, call, 2000, &error) : nullptr;
        const char *a11yAddress = nullptr;
        if (reply && dbus_message_get_args(reply, &error, DBUS_TYPE_STRING, &a11yAddress, DBUS_TYPE_INVALID))
            answers = a11yAddress && *a11yAddress;
        if (reply)
            dbus_message_unref(reply);
        if (call)
            dbus_message_unref(call);
    }
    dbus_error_free(&error);
    dbus_connection_close(connection);
    dbus_connection_unref(connection);
    return answers;
}

class AtspiAccessibleElements : public AccessibleElements
{
public:
    explicit AtspiAccessibleElements(GMainContext *context) : m_context(context) {}
    // libatspi stays initialised for the rest of the process: it cannot be started twice.
    ~AtspiAccessibleElements() override = default;

    QString backendName() const override { return QStringLiteral("AT-SPI2"); }

    AccessibleHandle elementAt(const QPoint &p, qint64 pid) override
    {
        dispatchPending();
        // The smallest window of the matching applications that holds the point.
        AccessibleHandle window;
        qint64 windowArea = 0;
        forEachWindow(pid, [&](AtspiAccessible *w) {
            QRect r;
            if (!screenExtents(w, &r) || !r.contains(p))
                return;
            const qint64 area = qint64(r.width()) * r.height();
            if (!window || area < windowArea) {
                window = adopt(static_cast<AtspiAccessible *>(g_object_ref(w)));
                windowArea = area;
            }
        });
        if (!window)
            return {};
        // Down to the innermost element at the point.
        AccessibleHandle current = window;
        for (int depth = 0; depth < 64; ++depth) {
            AtspiComponent *component = atspi_accessible_get_component_iface(objectOf(current));
            if (!component)
                break;
            GError *error = nullptr;
            AtspiAccessible *child =
                atspi_component_get_accessible_at_point(component, p.x(), p.y(), ATSPI_COORD_TYPE_SCREEN, &error);
            g_object_unref(component);
            if (failed(error) || !child)
                break;
            if (child == objectOf(current)) {
                g_object_unref(child);
                break;
            }
            current = adopt(child);
        }
        return current;
    }

    AccessibleHandle windowElement(qint64 pid, const QRect &windowRect) override
    {
        dispatchPending();
        AccessibleHandle best;
        qint64 bestOverlap = 0;
        bool exact = false;
        forEachWindow(pid, [&](AtspiAccessible *w) {
            QRect r;
            if (exact || !screenExtents(w, &r))
                return;
            const QRect overlap = r.intersected(windowRect);
            const qint64 area = qint64(overlap.width()) * overlap.height();
            if (r == windowRect || area > bestOverlap) {
                best = adopt(static_cast<AtspiAccessible *>(g_object_ref(w)));
                bestOverlap = area;
                exact = r == windowRect;
            }
        });
        return best;
    }

    AccessibleHandle parent(const AccessibleHandle &element) override
    {
        AtspiAccessible *object = objectOf(element);
        if (!object)
            return {};
        GError *error = nullptr;
        AtspiAccessible *p = atspi_accessible_get_parent(object, &error);
        if (failed(error) || !p) {
            if (p)
                g_object_unref(p);
            return {};
        }
        // Above the windows lies the application and the desktop: no element of a window.
        const AtspiRole role = atspi_accessible_get_role(p, &error);
        if (failed(error) || role == ATSPI_ROLE_APPLICATION || role == ATSPI_ROLE_DESKTOP_FRAME) {
            g_object_unref(p);
            return {};
        }
        return adopt(p);
    }

    QList<AccessibleHandle> children(const AccessibleHandle &element) override
    {
        QList<AccessibleHandle> list;
        AtspiAccessible *object = objectOf(element);
        if (!object)
            return list;
        GError *error = nullptr;
        const gint count = atspi_accessible_get_child_count(object, &error);
        if (failed(error))
            return list;
        for (gint i = 0; i < count && i < 10000; ++i) {
            AtspiAccessible *child = atspi_accessible_get_child_at_index(object, i, &error);
            if (failed(error) || !child) {
                if (child)
                    g_object_unref(child);
                continue;
            }
            list.append(adopt(child));
        }
        return list;
    }

    bool extents(const AccessibleHandle &element, QRect *screenRect) override
    {
        return screenRect && screenExtents(objectOf(element), screenRect);
    }

    QString name(const AccessibleHandle &element) override
    {
        AtspiAccessible *object = objectOf(element);
        if (!object)
            return {};
        GError *error = nullptr;
        gchar *text = atspi_accessible_get_name(object, &error);
        if (failed(error)) {
            g_free(text);
            return {};
        }
        return takeText(text);
    }

    QString className(const AccessibleHandle &element) override
    {
        // Toolkits that name the class of a control do so in the "class" attribute.
        AtspiAccessible *object = objectOf(element);
        if (!object)
            return {};
        GError *error = nullptr;
        GHashTable *attributes = atspi_accessible_get_attributes(object, &error);
        if (failed(error) || !attributes) {
            if (attributes)
                g_hash_table_unref(attributes);
            return {};
        }
        const auto *value = static_cast<const gchar *>(g_hash_table_lookup(attributes, "class"));
        const QString result = value ? QString::fromUtf8(value) : QString();
        g_hash_table_unref(attributes);
        return result;
    }

    int controlType(const AccessibleHandle &element) override
    {
        AtspiAccessible *object = objectOf(element);
        if (!object)
            return -1;
        GError *error = nullptr;
        const AtspiRole role = atspi_accessible_get_role(object, &error);
        if (failed(error))
            return -1;
        return controlTypeForRole(int(role));
    }

    qint64 processId(const AccessibleHandle &element) override
    {
        AtspiAccessible *object = objectOf(element);
        if (!object)
            return 0;
        GError *error = nullptr;
        const guint pid = atspi_accessible_get_process_id(object, &error);
        return failed(error) ? 0 : qint64(pid);
    }

    bool same(const AccessibleHandle &a, const AccessibleHandle &b) override
    {
        AtspiAccessible *x = objectOf(a);
        AtspiAccessible *y = objectOf(b);
        if (!x || !y)
            return false;
        if (x == y)
            return true;
        const AtspiObject *ox = &x->parent;
        const AtspiObject *oy = &y->parent;
        return ox->app == oy->app && ox->path && oy->path && qstrcmp(ox->path, oy->path) == 0;
    }

    static int controlTypeForRole(int role)
    {
        switch (role) {
        case ATSPI_ROLE_PUSH_BUTTON:
            return ControlTypeId::Button;
        case ATSPI_ROLE_COMBO_BOX:
            return ControlTypeId::ComboBox;
        case ATSPI_ROLE_TEXT:
        case ATSPI_ROLE_ENTRY:
            return ControlTypeId::Edit;
        case ATSPI_ROLE_LIST:
            return ControlTypeId::List;
        case ATSPI_ROLE_MENU:
            return ControlTypeId::Menu;
        case ATSPI_ROLE_MENU_ITEM:
            return ControlTypeId::MenuItem;
        case ATSPI_ROLE_STATUS_BAR:
            return ControlTypeId::StatusBar;
        case ATSPI_ROLE_PAGE_TAB_LIST:
            return ControlTypeId::Tab;
        case ATSPI_ROLE_LABEL:
            return ControlTypeId::Text;
        case ATSPI_ROLE_TOOL_BAR:
            return ControlTypeId::ToolBar;
        case ATSPI_ROLE_TREE:
            return ControlTypeId::Tree;
        case ATSPI_ROLE_FRAME:
        case ATSPI_ROLE_WINDOW:
            return ControlTypeId::Window;
        case ATSPI_ROLE_PANEL:
        case ATSPI_ROLE_FILLER:
            return ControlTypeId::Pane;
        default:
            return role;
        }
    }

private:
    // Messages that arrived meanwhile (tree changes that keep libatspi's caches true) are
    // handled here, on this thread, instead of piling up.
    void dispatchPending()
    {
        for (int i = 0; i < 1000 && g_main_context_iteration(m_context, FALSE); ++i) {
        }
    }

    template<typename F>
    void forEachWindow(qint64 pid, F &&visit)
    {
        AtspiAccessible *desktop = atspi_get_desktop(0);
        if (!desktop)
            return;
        GError *error = nullptr;
        const gint apps = atspi_accessible_get_child_count(desktop, &error);
        if (failed(error)) {
            g_object_unref(desktop);
            return;
        }
        for (gint a = 0; a < apps; ++a) {
            AtspiAccessible *app = atspi_accessible_get_child_at_index(desktop, a, &error);
            if (failed(error) || !app) {
                if (app)
                    g_object_unref(app);
                continue;
            }
            const guint appPid = atspi_accessible_get_process_id(app, &error);
            if (failed(error) || (pid != 0 && qint64(appPid) != pid)) {
                g_object_unref(app);
                continue;
            }
            const gint windows = atspi_accessible_get_child_count(app, &error);
            for (gint i = 0; !failed(error) && i < windows; ++i) {
                AtspiAccessible *w = atspi_accessible_get_child_at_index(app, i, &error);
                if (w && !error)
                    visit(w);
                if (w)
                    g_object_unref(w);
            }
            g_clear_error(&error);
            g_object_unref(app);
        }
        g_object_unref(desktop);
    }

    GMainContext *m_context;
};

} // namespace

int accessibleControlTypeForRole(int role)
{
    return AtspiAccessibleElements::controlTypeForRole(role);
}

std::unique_ptr<AccessibleElements> AccessibleElements::createAtspi()
{
    static bool initialised = false;
    if (!initialised) {
        if (!accessibilityBusAnswers()) {
            qInfo() << "[AT-SPI] No accessibility bus; UI elements of other programs are not available";
            return nullptr;
        }
        const int rc = atspi_init();
        if (rc != 0 && rc != 1) {
            qWarning() << "[AT-SPI] Initialisation failed:" << rc;
            return nullptr;
        }
        // Our own main context, dispatched by the one thread that uses libatspi, so that the
        // GUI thread's event loop never runs libatspi's handlers.
        s_context = g_main_context_new();
        s_atspiThread = std::this_thread::get_id();
        atspi_set_main_context(s_context);
        initialised = true;
        qInfo() << "[AT-SPI] Accessibility bus connected";
    }
    return std::make_unique<AtspiAccessibleElements>(s_context);
}

// libatspi talks to some applications (GTK ones) over a connection of their own, and hands
// such a connection to the default GLib context, which the GUI thread runs: that thread would
// take the replies this thread waits for (which then waits until libatspi gives up, up to 15 s
// for an application it has just met) and run libatspi's handlers beside it. libatspi sets
// up every connection through this function, so the connections it makes on its own thread
// are kept on that thread's context here. Other users of libatspi in the process (a GTK
// theme's accessibility) keep the context they ask for.
extern "C" void atspi_dbus_connection_setup_with_g_main(DBusConnection *connection, GMainContext *context)
{
    using Setup = void (*)(DBusConnection *, GMainContext *);
    static const auto library = reinterpret_cast<Setup>(dlsym(RTLD_NEXT, "atspi_dbus_connection_setup_with_g_main"));
    if (!library)
        return;
    if (s_context && (!context || context == g_main_context_default())
        && std::this_thread::get_id() == s_atspiThread.load())
        context = s_context;
    library(connection, context);
}
