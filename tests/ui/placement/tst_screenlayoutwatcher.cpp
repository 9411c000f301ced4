// Windows of the program when the monitors change under them: where the rule puts a window
// (a monitor that leaves, one that shrinks, a window manager that moved or cut a window), and
// real windows under openbox on an X server whose monitors come and go are brought back wholly
// onto a monitor, while windows that lost nothing stay where they are.
#include "platform/WindowEmbedding.h"
#include "support/OpenboxSession.h"
#include "support/PrivateMonitors.h"
#include "ui/placement/ScreenFit.h"
#include "ui/placement/ScreenLayoutWatcher.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QWidget>

#include <memory>

using Monitor = ScreenLayoutWatcher::Monitor;
using skarbo::test::OpenboxSession;
using skarbo::test::screenNamed;
using skarbo::test::whollyOn;

// Lets a list of monitors be a column of the placement table, which QtTest stores and fetches by
// metatype. The macro has to stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(QList<ScreenLayoutWatcher::Monitor>)

namespace {

// The second rectangle is 30 pixels shorter at the bottom, and placements are expected to end
// inside it: the row across both monitors comes to y 750 (1050 - 300), not 780 (1080 - 300).
const Monitor kLeft{QStringLiteral("L"), QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1050), 1.0};
const Monitor kRight{QStringLiteral("R"), QRect(1920, 0, 1920, 1080), QRect(1920, 0, 1920, 1080), 1.0};
// The small monitors keep the name and the top-left corner of the large ones, so a list that goes
// from kRight to kRightSmall stands for one monitor that shrank, not for one that left and another
// that came.
const Monitor kLeftSmall{QStringLiteral("L"), QRect(0, 0, 1280, 720), QRect(0, 0, 1280, 720), 1.0};
const Monitor kRightSmall{QStringLiteral("R"), QRect(1920, 0, 1280, 720), QRect(1920, 0, 1280, 720), 1.0};

} // namespace

// The placement rows only calculate. The other tests show real windows, take the monitor R away
// and wait for the watcher, and cleanup() puts R back so that each starts with both monitors.
class ScreenLayoutWatcherTest : public QObject
{
    Q_OBJECT
private slots:
    void placement_data();
    void placement();
    void init();
    void cleanup();
    void windowsOnALeavingMonitorComeBack();
    void windowsThatLostNothingStay();
    void trayIconStaysInItsTray();

private:
    std::unique_ptr<QWidget> shownWindow(const QRect &geometry, Qt::WindowFlags flags);
    bool waitForSettled(const std::function<void()> &change);
    // Started by the first init() that needs it and then shared by the later tests, until the test
    // object goes.
    std::unique_ptr<OpenboxSession> m_openbox;
};

void ScreenLayoutWatcherTest::placement_data()
{
    QTest::addColumn<QRect>("before");
    QTest::addColumn<QRect>("now");
    QTest::addColumn<QList<Monitor>>("monitorsBefore");
    QTest::addColumn<QList<Monitor>>("monitorsAfter");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QRect>("expected"); // null: the window stays

    const QList<Monitor> both{kLeft, kRight};
    const QList<Monitor> left{kLeft};
    QTest::newRow("shown wholly, nothing lost") << QRect(100, 100, 300, 200) << QRect(100, 100, 300, 200) << both
                                                << left << QSize() << QRect();
    // The nearest place on L: x is L's right edge less the width, 1920 - 300 = 1620, and y 300 is
    // kept because the window fits there.
    QTest::newRow("on the monitor that left: at the near edge of the other")
        << QRect(2500, 300, 300, 200) << QRect(2500, 300, 300, 200) << both << left << QSize()
        << QRect(1620, 300, 300, 200);
    // Both axes move: x to 1920 - 400 = 1520 and y to 1050 - 300 = 750.
    QTest::newRow("across both: wholly onto the one that stays")
        << QRect(1800, 900, 400, 300) << QRect(1800, 900, 400, 300) << both << left << QSize()
        << QRect(1520, 750, 400, 300);
    // At x 1896 only 24 columns of the window lie on L. The expected place is the same as for an
    // unmoved window at x 2500, so the vertical position and size come from "before".
    QTest::newRow("moved to a strip by the window manager: from where it was")
        << QRect(2500, 300, 300, 200) << QRect(1896, 300, 300, 200) << both << left << QSize()
        << QRect(1620, 300, 300, 200);
    // The size wanted is the 1000x600 of "before", not the 280x120 of "now". On 1280x720 that
    // leaves 1280 - 1000 = 280 for x and 720 - 600 = 120 for y.
    QTest::newRow("cut down by the window manager: its size back")
        << QRect(600, 300, 1000, 600) << QRect(600, 300, 280, 120) << QList<Monitor>{kLeft}
        << QList<Monitor>{kLeftSmall} << QSize(1000, 600) << QRect(280, 120, 1000, 600);
    // 1600x900 fits in neither direction, so the window fills the 1280x720 from its corner. The
    // minimum of 1000x600 is smaller and does not come into play.
    QTest::newRow("larger than the monitor left: shrunk to it, not below its minimum")
        << QRect(2000, 100, 1600, 900) << QRect(2000, 100, 1600, 900) << QList<Monitor>{kLeftSmall, kRight}
        << QList<Monitor>{kLeftSmall} << QSize(1000, 600) << QRect(0, 0, 1280, 720);
    // 150 columns were already off the left edge before R went, and L itself did not change, so
    // there is nothing to bring back.
    QTest::newRow("beyond the desktop's edge by the user, elsewhere a change: stays")
        << QRect(-150, 400, 300, 200) << QRect(-150, 400, 300, 200) << both << left << QSize() << QRect();
    // R now ends at x 1920 + 1280 = 3200 and y 720, which gives 3200 - 300 = 2900 and 720 - 200 =
    // 520. The window stays on R although L has more room.
    QTest::newRow("a monitor that shrank keeps its windows")
        << QRect(3400, 800, 300, 200) << QRect(3400, 800, 300, 200) << both << QList<Monitor>{kLeft, kRightSmall}
        << QSize() << QRect(2900, 520, 300, 200);
}

void ScreenLayoutWatcherTest::placement()
{
    QFETCH(QRect, before);
    QFETCH(QRect, now);
    QFETCH(QList<Monitor>, monitorsBefore);
    QFETCH(QList<Monitor>, monitorsAfter);
    QFETCH(QSize, minimum);
    QFETCH(QRect, expected);
    const std::optional<QRect> placed =
        ScreenLayoutWatcher::placementAfterChange(before, now, monitorsBefore, monitorsAfter, minimum);
    // An empty optional means that the window is not to be moved. It becomes a null rectangle here
    // to match the rows that expect the window to stay.
    QCOMPARE(placed.value_or(QRect()), expected);
}

// QtTest calls this before each test function and each data row, so the placement rows leave at
// once and need neither a window manager nor the watcher.
void ScreenLayoutWatcherTest::init()
{
    if (QTest::currentTestFunction() == QByteArrayLiteral("placement"))
        return;
    ScreenLayoutWatcher::instance();
    if (!m_openbox) {
        m_openbox = std::make_unique<OpenboxSession>();
        QVERIFY(m_openbox->isReady());
    }
}

void ScreenLayoutWatcherTest::cleanup()
{
    if (QTest::currentTestFunction() == QByteArrayLiteral("placement"))
        return;
    // Both monitors as the test began.
    if (!screenNamed(QStringLiteral("R")))
        QVERIFY(waitForSettled([] { QVERIFY(monitors().setMonitor(QStringLiteral("R"), kRight.geometry)); }));
}

// Returns null when the window is not exposed in time, so callers check the pointer first. The
// caller owns the window, and as a local it is gone before cleanup() brings R back.
std::unique_ptr<QWidget> ScreenLayoutWatcherTest::shownWindow(const QRect &geometry, Qt::WindowFlags flags)
{
    auto window = std::make_unique<QWidget>(nullptr, flags);
    window->setStyleSheet(QStringLiteral("background: #3a7;"));
    window->setGeometry(geometry);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    QTest::qWait(200); // placed by the window manager
    return window;
}

bool ScreenLayoutWatcherTest::waitForSettled(const std::function<void()> &change)
{
    // The wait counts only signals that arrive while it runs the event loop, so settled has to
    // come after change() has returned. Without one it gives false after ten seconds.
    QSignalSpy settled(ScreenLayoutWatcher::instance(), &ScreenLayoutWatcher::settled);
    change();
    return settled.wait(10000);
}

void ScreenLayoutWatcherTest::windowsOnALeavingMonitorComeBack()
{
    // A pin (frameless, on top), a dialog (framed by openbox) and one across both monitors.
    auto pin = shownWindow(QRect(2600, 300, 320, 200), Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    auto dialog = shownWindow(QRect(3000, 500, 500, 400), Qt::Window);
    auto across = shownWindow(QRect(1700, 100, 500, 300), Qt::Tool | Qt::FramelessWindowHint);
    QVERIFY(pin && dialog && across);
    // Read after the window manager has placed the dialog, so the later comparison is with the
    // size it really had on R.
    const QSize dialogSize = dialog->size();

    // The inner check returns from the lambda only: it marks the test as failed but does not stop
    // it. The outer one ends the test when the watcher does not settle.
    QVERIFY(waitForSettled([] { QVERIFY(monitors().removeMonitor(QStringLiteral("R"))); }));
    // Moves pass through the window manager and may arrive late, so each window is polled for up
    // to five seconds. The frame's area is measured because the dialog's title bar must be on L
    // too.
    for (QWidget *window : {pin.get(), dialog.get(), across.get()}) {
        QTRY_VERIFY2_WITH_TIMEOUT(whollyOn(ScreenFit::frameArea(window), QStringLiteral("L")),
                                  qPrintable(QStringLiteral("%1 at %2,%3 %4x%5")
                                                 .arg(QLatin1String(window == pin.get() ? "pin" : window == dialog.get() ? "dialog" : "across"))
                                                 .arg(ScreenFit::frameArea(window).x())
                                                 .arg(ScreenFit::frameArea(window).y())
                                                 .arg(ScreenFit::frameArea(window).width())
                                                 .arg(ScreenFit::frameArea(window).height())),
                                  5000);
    }
    // Beside the edge it left by, at its size.
    QCOMPARE(ScreenFit::frameArea(pin.get()).right(), 1919);
    // The right edge of 1919 above is L's last column, as QRect::right() is x + width - 1. The
    // move must not have changed the size.
    QCOMPARE(pin->size(), QSize(320, 200));
    QCOMPARE(dialog->size(), dialogSize);
}

void ScreenLayoutWatcherTest::windowsThatLostNothingStay()
{
    auto onLeft = shownWindow(QRect(300, 300, 320, 200), Qt::Tool | Qt::FramelessWindowHint);
    // Shown across both monitors at first. The move below takes it to y 980, where its 200 rows
    // reach 1180, 100 beyond the desktop's end at 1080.
    auto hanging = shownWindow(QRect(1800, 700, 320, 200), Qt::Tool | Qt::FramelessWindowHint);
    QVERIFY(onLeft && hanging);
    // Partly beyond the desktop's lower edge, as the user left it; then a monitor elsewhere leaves.
    hanging->move(600, 980);
    // The move must have arrived before R goes, or the change would be tested against the old
    // place across both monitors.
    QTRY_COMPARE(hanging->pos(), QPoint(600, 980));
    QVERIFY(waitForSettled([] { QVERIFY(monitors().removeMonitor(QStringLiteral("R"))); }));
    // Leaves time for a late move to show, since a window that stays gives no signal to wait for.
    QTest::qWait(300);
    QCOMPARE(onLeft->geometry(), QRect(300, 300, 320, 200));
    QCOMPARE(hanging->pos(), QPoint(600, 980));
}

namespace {

// Where a native window stands, as xwininfo reads it: "Relative" inside its parent, or
// "Absolute" on the screen.
QPoint position(quint64 window, const QString &kind = QStringLiteral("Relative"))
{
    QProcess xwininfo;
    // Asks the X server rather than Qt, whose own idea of the position could differ from where the
    // window really is.
    xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)});
    xwininfo.waitForFinished(5000);
    const QString out = QString::fromLocal8Bit(xwininfo.readAllStandardOutput());
    const QRegularExpressionMatch x = QRegularExpression(kind + QStringLiteral(" upper-left X:\\s+(-?\\d+)")).match(out);
    const QRegularExpressionMatch y = QRegularExpression(kind + QStringLiteral(" upper-left Y:\\s+(-?\\d+)")).match(out);
    // (-1, -1) stands for "could not be read": when xwininfo fails or runs out of time, neither
    // expression matches.
    return x.hasMatch() && y.hasMatch() ? QPoint(x.captured(1).toInt(), y.captured(1).toInt()) : QPoint(-1, -1);
}

// The lines the program logs while it lives.
QStringList *s_logged = nullptr;
QtMessageHandler s_previousHandler = nullptr;
void keepLine(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Null except while a test records. The line goes on to the previous handler either way, so
    // the test log keeps it.
    if (s_logged)
        s_logged->append(message);
    s_previousHandler(type, context, message);
}

QWidget *trayIconWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // The icon's window is of a private Qt class, so it can only be known by its class name.
        // There is none until the icon is shown.
        if (window->inherits("QSystemTrayIconSys"))
            return window;
    }
    return nullptr;
}

} // namespace

// An XEmbed tray (trayer) at the top right of the monitor that stays: the icon's window lies in
// the tray's socket, and a monitor that leaves does not move it inside the socket (where the
// slot would show nothing and no click would reach the menu).
void ScreenLayoutWatcherTest::trayIconStaysInItsTray()
{
    QProcess trayer;
    trayer.start(QStringLiteral("trayer"), {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                                            QStringLiteral("right"), QStringLiteral("--monitor"), QStringLiteral("0"),
                                            QStringLiteral("--widthtype"), QStringLiteral("request"),
                                            QStringLiteral("--height"), QStringLiteral("26")});
    QVERIFY(trayer.waitForStarted(5000));
    // Runs on an early return from a failed check as well, so that no tray is left running for
    // later tests.
    auto stop = qScopeGuard([&trayer] {
        trayer.terminate();
        if (!trayer.waitForFinished(5000))
            trayer.kill();
    });
    QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 10000);
    QPixmap pixmap(22, 22);
    pixmap.fill(QColor(0x33, 0xaa, 0x77));
    QSystemTrayIcon icon{QIcon(pixmap)};
    icon.show();
    // The window must exist before its id can be asked for, and it lies in the tray only once
    // trayer has taken it in, some time after show().
    QTRY_VERIFY_WITH_TIMEOUT(trayIconWindow() && WindowEmbedding::isEmbeddedByAnotherClient(trayIconWindow()->winId()),
                             10000);
    const quint64 id = trayIconWindow()->winId();
    QTRY_VERIFY(position(id) != QPoint(-1, -1));
    const QPoint inSocket = position(id);
    QVERIFY2(position(id, QStringLiteral("Absolute")).x() > 1700, "the tray stands at the right of L");

    QStringList logged;
    // The list is a local, so nothing may return from the test before the pointer is cleared. That
    // is why the result of the wait is kept in a variable and checked only after the handler is
    // restored.
    s_logged = &logged;
    s_previousHandler = qInstallMessageHandler(keepLine);
    const bool settled = waitForSettled([] { QVERIFY(monitors().removeMonitor(QStringLiteral("R"))); });
    QTest::qWait(300); // a move would have been asked for by now
    qInstallMessageHandler(s_previousHandler);
    s_logged = nullptr;
    QVERIFY(settled);
    QVERIFY2(logged.filter(QStringLiteral("QSystemTrayIconSys")).isEmpty(), qPrintable(logged.join(QLatin1Char('\n'))));
    QCOMPARE(position(id), inSocket);
    QVERIFY(WindowEmbedding::isEmbeddedByAnotherClient(id));
    // The same native window, still in the tray, where L shows it.
    QCOMPARE(trayIconWindow()->winId(), WId(id));
    const QPoint onScreen = position(id, QStringLiteral("Absolute"));
    // The tray is 26 pixels high at the top of L, so the icon belongs in rows 0 to 29 and in the
    // columns from 1701 to 1919.
    QVERIFY2(onScreen.x() > 1700 && onScreen.x() < 1920 && onScreen.y() >= 0 && onScreen.y() < 30,
             qPrintable(QStringLiteral("%1,%2").arg(onScreen.x()).arg(onScreen.y())));
}

SKARBO_TEST_MAIN_WITH_MONITORS(ScreenLayoutWatcherTest)
#include "tst_screenlayoutwatcher.moc"
