// The tray under a StatusNotifier host (the panels that show tray icons over D-Bus): the
// program runs on a private session bus on which this test is the StatusNotifierWatcher, and
// the test reads the item's menu from the bus as such a panel does.
#include "mainwindow/TrayMenuEntries.h"
#include "support/PrivateSessionBus.h"
#include "support/TestMain.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QMutex>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

namespace {

// The watcher a panel runs: it takes the items' registrations and says that a host is there.
// It lives in a thread of its own, so that the test's blocking calls to the program never
// hold up the program's calls to it.
class StatusNotifierWatcher : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ isHostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)

public:
    bool isHostRegistered() const { return true; }
    int protocolVersion() const { return 0; }
    QStringList items() const
    {
        QMutexLocker lock(&m_mutex);
        return m_items;
    }

public slots:
    // An item names its bus name, or only its object path (then the sender is the bus name).
    void RegisterStatusNotifierItem(const QString &service, const QDBusMessage &message)
    {
        const QString item = service.startsWith(QLatin1Char('/')) ? message.service() + service
                                                                 : service + QStringLiteral("/StatusNotifierItem");
        QMutexLocker lock(&m_mutex);
        m_items << item;
    }
    void RegisterStatusNotifierHost(const QString &) {}

signals:
    void StatusNotifierItemRegistered(const QString &service);
    void StatusNotifierItemUnregistered(const QString &service);
    void StatusNotifierHostRegistered();

private:
    mutable QMutex m_mutex;
    QStringList m_items;
};

// One entry of an exported menu, as com.canonical.dbusmenu's GetLayout gives it.
struct MenuNode
{
    int id = 0;
    QVariantMap properties;
    QList<MenuNode> children;

    QString label() const { return properties.value(QStringLiteral("label")).toString(); }
    bool visible() const { return properties.value(QStringLiteral("visible"), true).toBool(); }
    bool separator() const { return properties.value(QStringLiteral("type")).toString() == QLatin1String("separator"); }
    int toggleState() const { return properties.value(QStringLiteral("toggle-state"), -1).toInt(); }

    const MenuNode *find(const QString &text) const
    {
        for (const MenuNode &child : children) {
            if (child.label() == text)
                return &child;
            if (const MenuNode *inner = child.find(text))
                return inner;
        }
        return nullptr;
    }

    // Entries in order, separators as "-", submenus as "name[entry|entry]".
    QStringList describe() const
    {
        QStringList entries;
        for (const MenuNode &child : children) {
            if (child.separator())
                entries << QStringLiteral("-");
            else if (!child.children.isEmpty())
                entries << child.label() + QLatin1Char('[') + child.describe().join(QLatin1Char('|')) + QLatin1Char(']');
            else
                entries << child.label();
        }
        return entries;
    }
};

MenuNode readNode(const QDBusArgument &argument)
{
    MenuNode node;
    argument.beginStructure();
    argument >> node.id >> node.properties;
    argument.beginArray();
    while (!argument.atEnd()) {
        QDBusVariant child;
        argument >> child;
        node.children << readNode(child.variant().value<QDBusArgument>());
    }
    argument.endArray();
    argument.endStructure();
    return node;
}

} // namespace

class TestTrayStatusNotifier : public QObject
{
    Q_OBJECT

    skarbo::test::PrivateSessionBus *m_bus = nullptr;
    QThread m_watcherThread;
    StatusNotifierWatcher *m_watcher = nullptr;
    QProcess m_program;
    QString m_itemService;
    QString m_itemPath;
    uint m_announcedRevision = 0; // the newest layout revision the program has announced

    QDBusConnection bus() const { return QDBusConnection(QStringLiteral("tray-test")); }

    QVariant itemProperty(const QString &name) const
    {
        QDBusMessage get = QDBusMessage::createMethodCall(m_itemService, m_itemPath,
                                                          QStringLiteral("org.freedesktop.DBus.Properties"),
                                                          QStringLiteral("Get"));
        get << QStringLiteral("org.kde.StatusNotifierItem") << name;
        const QDBusMessage reply = bus().call(get);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return {};
        return reply.arguments().first().value<QDBusVariant>().variant();
    }

    QString menuPath() const { return itemProperty(QStringLiteral("Menu")).value<QDBusObjectPath>().path(); }

    MenuNode layout(uint *revision = nullptr) const
    {
        QDBusMessage get = QDBusMessage::createMethodCall(m_itemService, menuPath(),
                                                          QStringLiteral("com.canonical.dbusmenu"),
                                                          QStringLiteral("GetLayout"));
        get << 0 << -1 << QStringList();
        const QDBusMessage reply = bus().call(get);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() < 2)
            return {};
        if (revision)
            *revision = reply.arguments().at(0).toUInt();
        return readNode(reply.arguments().at(1).value<QDBusArgument>());
    }

    // A click on an entry of the shown menu, as the panel reports it.
    bool click(const QString &text) const
    {
        const MenuNode menu = layout();
        const MenuNode *entry = menu.find(text);
        if (!entry)
            return false;
        QDBusMessage event = QDBusMessage::createMethodCall(m_itemService, menuPath(),
                                                            QStringLiteral("com.canonical.dbusmenu"),
                                                            QStringLiteral("Event"));
        event << entry->id << QStringLiteral("clicked") << QVariant::fromValue(QDBusVariant(QString())) << 0u;
        return bus().call(event).type() == QDBusMessage::ReplyMessage;
    }

    // Where the program's visible popups (override-redirect windows) stand on the screen.
    QList<QPoint> popupsShown() const
    {
        QList<QPoint> corners;
        const QStringList windows = output(QStringLiteral("xdotool"),
                                           {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                            QStringLiteral("--pid"), QString::number(m_program.processId())})
                                        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &window : windows) {
            const QString info = output(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
            if (!info.contains(QLatin1String("Override Redirect State: yes")))
                continue;
            const QRegularExpression x(QStringLiteral("Absolute upper-left X:\\s+(-?\\d+)"));
            const QRegularExpression y(QStringLiteral("Absolute upper-left Y:\\s+(-?\\d+)"));
            corners << QPoint(x.match(info).captured(1).toInt(), y.match(info).captured(1).toInt());
        }
        return corners;
    }

    static QString output(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        process.start(program, arguments);
        process.waitForFinished(10000);
        return QString::fromLocal8Bit(process.readAllStandardOutput());
    }

    int toggleState(const QString &text) const
    {
        const MenuNode menu = layout();
        const MenuNode *entry = menu.find(text);
        return entry ? entry->toggleState() : -2;
    }

private slots:
    void onLayoutUpdated(uint revision, int) { m_announcedRevision = qMax(m_announcedRevision, revision); }

    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        m_bus = new skarbo::test::PrivateSessionBus;
        QVERIFY(!m_bus->address().isEmpty());
        QDBusConnection connection = QDBusConnection::connectToBus(QString::fromUtf8(m_bus->address()), QStringLiteral("tray-test"));
        QVERIFY(connection.isConnected());

        m_watcher = new StatusNotifierWatcher;
        QVERIFY(connection.registerObject(QStringLiteral("/StatusNotifierWatcher"), m_watcher,
                                          QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties |
                                              QDBusConnection::ExportAllSignals));
        m_watcherThread.start();
        m_watcher->moveToThread(&m_watcherThread);
        QVERIFY(connection.registerService(QStringLiteral("org.kde.StatusNotifierWatcher")));

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromUtf8(m_bus->address()));
        m_program.setProcessEnvironment(env);
        m_program.setProgram(qEnvironmentVariable("SKARBO_TEST_BIN_DIR") + QStringLiteral("/skarbo"));
        m_program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_program.start();
        QVERIFY(m_program.waitForStarted());

        QTRY_VERIFY_WITH_TIMEOUT(!m_watcher->items().isEmpty(), 30000);
        const QString item = m_watcher->items().first();
        const qsizetype slash = item.indexOf(QLatin1Char('/'));
        m_itemService = item.left(slash);
        m_itemPath = item.mid(slash);
    }

    void cleanupTestCase()
    {
        if (m_program.state() != QProcess::NotRunning) {
            m_program.terminate();
            if (!m_program.waitForFinished(10000)) {
                m_program.kill();
                m_program.waitForFinished(5000);
            }
        }
        bus().unregisterObject(QStringLiteral("/StatusNotifierWatcher"));
        QDBusConnection::disconnectFromBus(QStringLiteral("tray-test"));
        if (m_watcher)
            m_watcher->deleteLater(); // in its own thread, as it finishes
        m_watcherThread.quit();
        m_watcherThread.wait();
        delete m_bus;
    }

    // The panel finds the whole menu on the bus, in the order and with the states the program
    // gives it; a panel that shows only exported menus would otherwise offer its own instead.
    void theMenuIsExported()
    {
        const QString path = menuPath();
        QVERIFY2(!path.isEmpty() && path != QLatin1String("/NO_DBUSMENU"), qPrintable(path));
        // A left click stays the program's own (the panel calls Activate), not a second menu.
        QCOMPARE(itemProperty(QStringLiteral("ItemIsMenu")).toBool(), false);

        QTRY_COMPARE_WITH_TIMEOUT(layout().describe(), skarbo::test::trayMenuAtStart(), 10000);
        const MenuNode menu = layout();
        QVERIFY(!menu.find(QStringLiteral("⏹ 停止录制 (F3)"))->visible());
        QVERIFY(!menu.find(QStringLiteral("⏸️ 暂停录制"))->visible());
        QVERIFY(menu.find(QStringLiteral("设置中心..."))->visible());
        QCOMPARE(toggleState(QStringLiteral("中文")), 1);
        QCOMPARE(toggleState(QStringLiteral("English")), 0);
        QCOMPARE(toggleState(QStringLiteral("显示主界面")), 0);
    }

    // Entries clicked in the panel's menu run their commands, and a left click on the icon
    // shows the main window; the exported menu follows what they changed.
    void clicksReachTheProgram()
    {
        QVERIFY(click(QStringLiteral("显示主界面")));
        QTRY_COMPARE_WITH_TIMEOUT(toggleState(QStringLiteral("显示主界面")), 1, 10000);
        QVERIFY(click(QStringLiteral("显示主界面")));
        QTRY_COMPARE_WITH_TIMEOUT(toggleState(QStringLiteral("显示主界面")), 0, 10000);

        QDBusMessage activate = QDBusMessage::createMethodCall(m_itemService, m_itemPath,
                                                               QStringLiteral("org.kde.StatusNotifierItem"),
                                                               QStringLiteral("Activate"));
        activate << 100 << 10;
        QCOMPARE(bus().call(activate).type(), QDBusMessage::ReplyMessage);
        QTRY_COMPARE_WITH_TIMEOUT(toggleState(QStringLiteral("显示主界面")), 1, 10000);
    }

    // A panel that leaves the menu to the program asks for it (ContextMenu): it pops up at the
    // pointer, and Esc closes it.
    void aPanelThatAsksGetsTheMenuAtThePointer()
    {
        output(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("400"), QStringLiteral("300")});
        QDBusMessage ask = QDBusMessage::createMethodCall(m_itemService, m_itemPath,
                                                          QStringLiteral("org.kde.StatusNotifierItem"),
                                                          QStringLiteral("ContextMenu"));
        ask << 400 << 300;
        QCOMPARE(bus().call(ask).type(), QDBusMessage::ReplyMessage);
        QTRY_COMPARE_WITH_TIMEOUT(popupsShown(), QList<QPoint>{QPoint(400, 300)}, 10000);
        output(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")});
        QTRY_VERIFY_WITH_TIMEOUT(popupsShown().isEmpty(), 10000);
    }

    // A new language rebuilds the menu. A panel reads the menu's place once and keeps what it
    // fetched until the program announces a layout newer than that: the rebuilt menu is
    // announced, and found at the same place.
    void aRebuiltMenuIsAnnouncedWhereThePanelLooks()
    {
        const QString path = menuPath();
        uint fetched = 0;
        QVERIFY(!layout(&fetched).children.isEmpty());
        QVERIFY(bus().connect(m_itemService, path, QStringLiteral("com.canonical.dbusmenu"),
                              QStringLiteral("LayoutUpdated"), this, SLOT(onLayoutUpdated(uint,int))));
        QVERIFY(click(QStringLiteral("English")));
        QTRY_VERIFY_WITH_TIMEOUT(m_announcedRevision > fetched, 10000);
        auto lastEntry = [this] {
            const QStringList entries = layout().describe();
            return entries.isEmpty() ? QString() : entries.last();
        };
        QTRY_COMPARE_WITH_TIMEOUT(lastEntry(), QStringLiteral("Quit"), 10000);
        QCOMPARE(menuPath(), path);
        QVERIFY(layout().describe().contains(QStringLiteral("Settings...")));
        QCOMPARE(toggleState(QStringLiteral("English")), 1);
        QCOMPARE(toggleState(QStringLiteral("中文")), 0);
    }
};

SKARBO_TEST_MAIN(TestTrayStatusNotifier)
#include "test_tray_status_notifier.moc"
