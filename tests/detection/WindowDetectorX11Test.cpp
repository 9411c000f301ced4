#include "support/OpenboxSession.h"
#include "support/TestMain.h"
#include "support/TestWindowProcess.h"

#include "detection/WindowDetector.h"

#include <QProcess>

namespace {

using skarbo::test::OpenboxSession;
using skarbo::test::TestWindowProcess;

QList<WindowInfo> windowsAt(const QPoint &p)
{
    return WindowDetector::getHierarchyAt(p, 1.0, 0, UIDetectionMode::WindowOnly, {});
}

bool contains(const QList<WindowInfo> &list, const QRect &rect)
{
    return std::any_of(list.cbegin(), list.cend(), [&](const WindowInfo &i) { return i.rect == rect; });
}

} // namespace

class WindowDetectorX11Test : public QObject
{
    Q_OBJECT
private:
    void checkTwoWindows(bool managed)
    {
        TestWindowProcess left(QRect(100, 100, 500, 400), QStringLiteral("#ff8000"), QStringLiteral("Left window"));
        TestWindowProcess right(QRect(800, 200, 600, 500), QStringLiteral("#2080ff"), QStringLiteral("Right window"),
                                TestWindowProcess::WithChild);
        QVERIFY(!left.rect().isNull() && !right.rect().isNull());

        QList<WindowInfo> list;
        QTRY_VERIFY(!(list = windowsAt(left.rect().center())).isEmpty());
        QCOMPARE(list.first().rect, left.rect());
        QCOMPARE(list.first().title, QStringLiteral("Left window"));
        if (managed) {
            QCOMPARE(list.size(), 2); // the window, then its frame with the title bar
            QVERIFY(list.last().rect.contains(left.rect()));
            QVERIFY(list.last().rect.top() < left.rect().top());
        } else {
            QCOMPARE(list.size(), 1);
        }

        // Inside the native child of the right window: the child first, then the window.
        const QRect child(right.rect().topLeft() + QPoint(10, 10), right.rect().size() / 4);
        list = windowsAt(child.center());
        QVERIFY(list.size() >= 2);
        QCOMPARE(list.first().rect, child);
        QCOMPARE(list.at(1).rect, right.rect());
        QVERIFY(contains(windowsAt(right.rect().bottomRight() - QPoint(5, 5)), right.rect()));
    }

    // A window that draws its own title bar and shadow (as GTK does under a compositing window
    // manager) asks for no decorations, is larger than what the user sees and names the
    // invisible margin in _GTK_FRAME_EXTENTS: left, right, top, bottom.
    void checkShadowMargin()
    {
        TestWindowProcess window(QRect(300, 200, 600, 400), QStringLiteral("#ff8000"), QStringLiteral("Shadowed"),
                                 TestWindowProcess::Frameless);
        const QRect whole = window.rect();
        QVERIFY(!whole.isNull());
        QList<WindowInfo> list;
        QTRY_VERIFY(!(list = windowsAt(whole.center())).isEmpty());
        QCOMPARE(list.first().rect, whole);
        const quint64 id = list.first().hwnd;

        QProcess xprop;
        xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(id), QStringLiteral("-f"),
                                              QStringLiteral("_GTK_FRAME_EXTENTS"), QStringLiteral("32c"),
                                              QStringLiteral("-set"), QStringLiteral("_GTK_FRAME_EXTENTS"),
                                              QStringLiteral("30, 20, 25, 35")});
        QVERIFY(xprop.waitForFinished(5000) && xprop.exitCode() == 0);
        const QRect seen = whole.adjusted(30, 25, -20, -35);
        QTRY_COMPARE(windowsAt(whole.center()).first().rect, seen);
        QCOMPARE(windowsAt(whole.center()).first().hwnd, id);
        // In the margin, on each side, lies whatever is below the window, never the window.
        const QList<QPoint> margin{QPoint(whole.left() + 10, whole.center().y()),
                                   QPoint(whole.right() - 10, whole.center().y()),
                                   QPoint(whole.center().x(), whole.top() + 10),
                                   QPoint(whole.center().x(), whole.bottom() - 10)};
        for (const QPoint &p : margin) {
            const QList<WindowInfo> below = windowsAt(p);
            QVERIFY2(std::none_of(below.cbegin(), below.cend(), [id](const WindowInfo &i) { return i.hwnd == id; }),
                     qPrintable(QStringLiteral("the window found at %1,%2").arg(p.x()).arg(p.y())));
        }
        // Just inside the visible window on each side: the window.
        for (const QPoint &p : {seen.topLeft(), seen.bottomRight()})
            QCOMPARE(windowsAt(p).first().hwnd, id);
    }

private slots:
    void withoutWindowManager() { checkTwoWindows(false); }

    void shadowMarginWithoutWindowManager() { checkShadowMargin(); }

    void shadowMarginWithOpenbox()
    {
        OpenboxSession openbox;
        QVERIFY2(openbox.isReady(), "openbox did not start");
        checkShadowMargin();
    }

    void withOpenbox()
    {
        QProcess openbox;
        openbox.start(QStringLiteral("openbox"), {});
        QVERIFY(openbox.waitForStarted(5000));
        QTest::qWait(1500);
        checkTwoWindows(true);
        openbox.terminate();
        openbox.waitForFinished(3000);
    }

    // A window manager that was killed leaves its list of clients on the root window, naming
    // windows that are gone: the windows on the screen now are still found.
    void afterTheWindowManagerWasKilled()
    {
        QProcess openbox;
        openbox.start(QStringLiteral("openbox"), {});
        QVERIFY(openbox.waitForStarted(5000));
        QTRY_VERIFY_WITH_TIMEOUT(!OpenboxSession::managerWindow().isEmpty(), 10000);
        // Announced a little before it manages new windows: a window mapped meanwhile stays
        // unmanaged, so try again until one is in its list.
        for (int attempt = 0; attempt < 20; ++attempt) {
            TestWindowProcess managed(QRect(300, 300, 200, 150), QStringLiteral("#20a040"), QStringLiteral("Managed"));
            QVERIFY(!managed.rect().isNull());
            if (QTest::qWaitFor([] { return stackingListOnRoot().contains(QStringLiteral("0x")); }, 1000)) {
                openbox.kill();
                QVERIFY(openbox.waitForFinished(5000));
                break;
            }
        }
        QVERIFY2(stackingListOnRoot().contains(QStringLiteral("0x")), "the stale list is the case under test");
        checkTwoWindows(false);
    }

private:
    static QString stackingListOnRoot()
    {
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
        xprop.waitForFinished(5000);
        return QString::fromLocal8Bit(xprop.readAllStandardOutput());
    }
};

SKARBO_TEST_MAIN(WindowDetectorX11Test)
#include "WindowDetectorX11Test.moc"
