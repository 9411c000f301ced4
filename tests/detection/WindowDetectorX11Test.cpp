#include "support/TestMain.h"
#include "support/TestWindowProcess.h"

#include "detection/WindowDetector.h"

#include <QProcess>

namespace {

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
        TestWindowProcess right(QRect(800, 200, 600, 500), QStringLiteral("#2080ff"), QStringLiteral("Right window"), true);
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
};

SKARBO_TEST_MAIN(WindowDetectorX11Test)
#include "WindowDetectorX11Test.moc"
