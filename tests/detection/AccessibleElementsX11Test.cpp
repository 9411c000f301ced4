#include "support/AccessibilityBus.h"
#include "support/TestMain.h"

#include "detection/UIAExecutor.h"
#include "detection/WindowDetector.h"
#include "platform/AccessibleElements.h"
#include "platform/WindowTree.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QThread>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include <atspi/atspi.h>
#include <dbus/dbus.h>

namespace {

using skarbo::test::AccessibilityBus;

struct Probe
{
    QString backend;
    QRect rect;
    QString name;
    QString controlType;
    QList<QString> chainTypes; // from the element outwards
    QRect outermost;
    qint64 pid = 0;
};

// The element at a point and its parents, asked on the accessibility worker.
Probe probeAt(const QPoint &p)
{
    return UIAExecutor::instance().runSyncFor<Probe>(
        [p] {
            Probe probe;
            AccessibleElements *source = GetCachedAutomation();
            if (!source)
                return probe;
            probe.backend = source->backendName();
            AccessibleHandle element = source->elementAt(p, 0);
            if (!element)
                return probe;
            source->extents(element, &probe.rect);
            probe.name = source->name(element);
            probe.controlType = WindowDetector::controlTypeName(source->controlType(element));
            probe.pid = source->processId(element);
            for (int i = 0; element && i < 20; ++i) {
                probe.chainTypes.append(WindowDetector::controlTypeName(source->controlType(element)));
                source->extents(element, &probe.outermost);
                element = source->parent(element);
            }
            return probe;
        },
        UIATaskPriority::High);
}

} // namespace

class AccessibleElementsX11Test : public QObject
{
    Q_OBJECT
private slots:
    // Runs first: without an accessibility bus the null source is chosen, quickly.
    void withoutBusNoElements()
    {
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qunsetenv("AT_SPI_BUS_ADDRESS");
        qunsetenv("XDG_RUNTIME_DIR");
        QElapsedTimer timer;
        timer.start();
        const Probe probe = probeAt(QPoint(300, 300));
        // Well below the worker's 4000 ms: nothing waited for a bus.
        QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(probe.backend, QStringLiteral("null"));
        QVERIFY(probe.rect.isNull());
        ResetCachedAutomation();
    }

    void elementsOfAQtProgram()
    {
        AccessibilityBus bus;
        QVERIFY(bus.ready());
        QProcess fixture;
        fixture.setProcessEnvironment(AccessibilityBus::accessibleEnvironment());
        // Named like a Qt window's class on other systems, so that its framework keeps trees.
        fixture.start(QStringLiteral(SKARBO_ACCESSIBLE_FIXTURE),
                      {QStringLiteral("200"), QStringLiteral("150"), QStringLiteral("0"), QStringLiteral("Qt6QWindowIcon")});
        QVERIFY(fixture.waitForStarted(10000));
        const auto stopFixture = qScopeGuard([&fixture] {
            fixture.kill();
            fixture.waitForFinished(5000);
        });
        QTRY_VERIFY_WITH_TIMEOUT(fixture.canReadLine(), 30000);
        const quint64 windowId = fixture.readLine().trimmed().split(' ').last().toULongLong();
        QVERIFY(windowId != 0);

        const QRect window(200, 150, 640, 420);
        struct Case
        {
            QPoint point;
            QRect rect;
            QString name;
            QString type;
        };
        const QList<Case> cases{
            {QPoint(260, 190), QRect(220, 170, 120, 36), "Press", "Button"},
            {QPoint(450, 185), QRect(360, 170, 200, 30), "Query", "Edit"},
        };
        Probe probe;
        QTRY_VERIFY_WITH_TIMEOUT((probe = probeAt(cases.first().point)).rect == cases.first().rect, 30000);
        QCOMPARE(probe.backend, QStringLiteral("AT-SPI2"));
        for (const Case &c : cases) {
            probe = probeAt(c.point);
            QCOMPARE(probe.rect, c.rect);
            QCOMPARE(probe.name, c.name);
            QCOMPARE(probe.controlType, c.type);
            // The chain of parents ends at the window.
            QCOMPARE(probe.chainTypes.last(), QStringLiteral("Window"));
            QCOMPARE(probe.outermost, window);
            QCOMPARE(probe.pid, fixture.processId());
        }
        // The list: the element at a point inside it, or inside one of its items.
        probe = probeAt(QPoint(230, 330));
        QVERIFY(probe.chainTypes.contains(QStringLiteral("List")));
        QVERIFY(QRect(220, 230, 240, 150).contains(probe.rect));

        // The owning X11 window: the top-level window of the element's process around it.
        const QList<TopLevelWindow> tops = WindowTree::instance()->topLevelWindows();
        const auto owner = std::find_if(tops.cbegin(), tops.cend(), [&](const TopLevelWindow &t) {
            return t.pid == probe.pid && t.clientRect.contains(probe.rect);
        });
        QVERIFY(owner != tops.cend());
        QCOMPARE(owner->id, windowId);

        // Through the hierarchy query, in every element mode, live and then from the element
        // tree that the first query starts to build: the button first, the window after it.
        for (const UIDetectionMode mode : {UIDetectionMode::ElementOnly, UIDetectionMode::Hybrid}) {
            WindowDetector::clearElementTreeCacheForTesting();
            for (int pass = 0; pass < 2; ++pass) {
                if (pass == 1)
                    QTRY_VERIFY_WITH_TIMEOUT(WindowDetector::isCacheValid(windowId), 30000);
                const QList<WindowInfo> hierarchy = WindowDetector::getHierarchyAt(QPoint(260, 190), 1.0, 0, mode, {});
                QVERIFY(hierarchy.size() >= 2);
                QVERIFY(hierarchy.first().isUIElement);
                QCOMPARE(hierarchy.first().rect, QRect(220, 170, 120, 36));
                QCOMPARE(hierarchy.last().rect, window);
                if (pass == 0) { // live; the tree of a Qt window keeps no names
                    QCOMPARE(hierarchy.first().title, QStringLiteral("Press"));
                    QCOMPARE(hierarchy.last().hwnd, windowId);
                }
            }
        }
        ResetCachedAutomation();
    }

    // libatspi talks to some programs (GTK ones) over a connection of their own that it sets
    // up on the default GLib context, which the GUI thread runs. Made on the accessibility
    // worker, such a connection stays on the worker: its replies are dispatched there, never
    // on the GUI thread.
    void connectionsStayOnTheWorker()
    {
        AccessibilityBus bus;
        QVERIFY(bus.ready());
        ResetCachedAutomation();
        struct Reply
        {
            Qt::HANDLE guiThread = nullptr;
            std::atomic<bool> done{false};
            std::atomic<bool> onGuiThread{false};
        };
        auto reply = std::make_shared<Reply>();
        reply->guiThread = QThread::currentThreadId();
        const QByteArray address = bus.address();
        DBusConnection *connection = UIAExecutor::instance().runSyncFor<DBusConnection *>(
            [address, reply]() -> DBusConnection * {
                if (!GetCachedAutomation())
                    return nullptr;
                DBusError error;
                dbus_error_init(&error);
                DBusConnection *c = dbus_connection_open_private(address.constData(), &error);
                if (!c || !dbus_bus_register(c, &error)) {
                    dbus_error_free(&error);
                    return c;
                }
                // As libatspi does for a program's own connection.
                atspi_dbus_connection_setup_with_g_main(c, g_main_context_default());
                DBusMessage *call = dbus_message_new_method_call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                                 "org.freedesktop.DBus", "GetId");
                DBusPendingCall *pending = nullptr;
                dbus_connection_send_with_reply(c, call, &pending, 10000);
                dbus_message_unref(call);
                dbus_pending_call_set_notify(
                    pending,
                    [](DBusPendingCall *, void *data) {
                        auto *r = static_cast<Reply *>(data);
                        r->onGuiThread = QThread::currentThreadId() == r->guiThread;
                        r->done = true;
                    },
                    reply.get(), nullptr);
                dbus_pending_call_unref(pending);
                return c;
            },
            UIATaskPriority::High);
        QVERIFY(connection);
        // The worker dispatches its context whenever it asks the source; the GUI thread runs
        // the default context while this test waits.
        UIAExecutor::instance().post(
            [reply] {
                for (int i = 0; i < 1000 && !reply->done; ++i) {
                    if (AccessibleElements *source = GetCachedAutomation())
                        source->elementAt(QPoint(-100, -100), 1);
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                }
            },
            UIATaskPriority::Normal);
        QTRY_VERIFY_WITH_TIMEOUT(reply->done, 15000);
        QVERIFY(!reply->onGuiThread);
        UIAExecutor::instance().runSyncFor<bool>(
            [connection] {
                dbus_connection_close(connection);
                dbus_connection_unref(connection);
                return true;
            },
            UIATaskPriority::High);
        ResetCachedAutomation();
    }
};

SKARBO_TEST_MAIN(AccessibleElementsX11Test)
#include "AccessibleElementsX11Test.moc"
