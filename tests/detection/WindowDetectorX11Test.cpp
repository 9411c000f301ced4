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

private slots:
    void withoutWindowManager() { checkTwoWindows(false); }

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
