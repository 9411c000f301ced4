#include "support/TestMain.h"

#include "detection/ElementBackend.h"
#include "detection/WindowDetector.h"
#include "detection/UIAExecutor.h"
#include "platform/AccessibleElements.h"
#include "platform/ProcessFacts.h"
#include "platform/WindowTree.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

constexpr qint64 kOwnPid = 4242;
constexpr qint64 kOtherPid = 777;

// Returns fixed elements and counts its calls.
class FakeElementBackend : public ElementBackend
{
public:
    QList<UiElement> elementsAt(const ElementQuery &) override
    {
        ++calls;
        return elements;
    }
    QList<UiElement> elements;
    int calls = 0;
};

// Asks the worker's accessible-element source like the real backend, then takes `delay`.
class SlowElementBackend : public ElementBackend
{
public:
    QList<UiElement> elementsAt(const ElementQuery &) override
    {
        GetCachedAutomation();
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs.load()));
        return {};
    }
    std::atomic<qint64> delayMs{0};
};

QList<QRect> rectsOf(const QList<WindowInfo> &list)
{
    QList<QRect> rects;
    for (const WindowInfo &info : list)
        rects.append(info.rect);
    return rects;
}

} // namespace

class WindowDetectorTest : public QObject
{
    Q_OBJECT
private:
    std::shared_ptr<FakeWindowTree> m_tree;
    std::shared_ptr<FakeElementBackend> m_elements;
    qint64 m_now = 1000000;

    WindowInfo windowOnlyAt(const QPoint &p, quint64 lookThrough = 0)
    {
        const QList<WindowInfo> list = WindowDetector::getHierarchyAt(p, 1.0, lookThrough, UIDetectionMode::WindowOnly, {});
        return list.isEmpty() ? WindowInfo() : list.first();
    }

private slots:
    void init()
    {
        m_tree = std::make_shared<FakeWindowTree>();
        m_elements = std::make_shared<FakeElementBackend>();
        WindowTree::setInstance(m_tree);
        ElementBackend::setInstance(m_elements);
        WindowDetector::setOwnProcessIdForTesting(kOwnPid);
        WindowDetector::setClockForTesting([this] { return m_now; });
        WindowDetector::clearRecentWindowsForTesting();
        // An editor with a panel and a button in it, and a browser partly above it.
        m_tree->add({10, 0, QRect(100, 100, 800, 600), QRect(96, 70, 808, 634), kOtherPid, "Editor", "Kate"});
        m_tree->add({11, 10, QRect(120, 150, 400, 300), {}, kOtherPid, "panel", ""});
        m_tree->add({12, 11, QRect(130, 160, 80, 30), {}, kOtherPid, "OK", "button"});
        m_tree->add({20, 0, QRect(700, 500, 500, 400), {}, kOtherPid, "Browser", "Firefox"});
    }

    void cleanup()
    {
        WindowTree::setInstance(nullptr);
        ElementBackend::setInstance(nullptr);
        WindowDetector::setClockForTesting(nullptr);
        WindowDetector::setOwnProcessIdForTesting(0);
    }

    void innermostFirstThenFrame()
    {
        const QList<WindowInfo> list =
            WindowDetector::getHierarchyAt(QPoint(140, 170), 1.0, 0, UIDetectionMode::WindowOnly, {});
        QCOMPARE(rectsOf(list), (QList<QRect>{QRect(130, 160, 80, 30), QRect(120, 150, 400, 300),
                                              QRect(100, 100, 800, 600), QRect(96, 70, 808, 634)}));
        QCOMPARE(list.first().title, QStringLiteral("OK"));
        QCOMPARE(list.last().title, QStringLiteral("Editor")); // the frame carries its client's texts
        QVERIFY(!list.first().isUIElement);
        // The browser is stacked above the editor where they overlap.
        QCOMPARE(windowOnlyAt(QPoint(750, 550)).hwnd, quint64(20));
        QCOMPARE(windowOnlyAt(QPoint(300, 80)).rect, QRect(96, 70, 808, 634)); // on the title bar
        QVERIFY(WindowDetector::getHierarchyAt(QPoint(1500, 1000), 1.0, 0, UIDetectionMode::WindowOnly, {}).isEmpty());
    }

    void modes()
    {
        const qint64 before = WindowDetector::lastActivityTime();
        m_now += 5;
        QVERIFY(WindowDetector::getHierarchyAt(QPoint(140, 170), 1.0, 0, UIDetectionMode::None, {}).isEmpty());
        QCOMPARE(WindowDetector::lastActivityTime(), before); // mode None touches no record

        m_elements->elements = {UiElement{QRect(132, 162, 20, 10), "icon", "Image", "Type50006"},
                                UiElement{QRect(130, 160, 80, 30), "OK", "PushButton", "Button"}}; // same as the button window
        const QList<WindowInfo> element =
            WindowDetector::getHierarchyAt(QPoint(140, 170), 1.0, 0, UIDetectionMode::ElementOnly, {});
        QCOMPARE(WindowDetector::lastActivityTime(), m_now);
        QCOMPARE(element.size(), 5); // one element; the one matching a window is not repeated
        QVERIFY(element.first().isUIElement);
        QCOMPARE(element.first().hwnd, quint64(0));
        QCOMPARE(element.at(1).rect, QRect(130, 160, 80, 30));
        QVERIFY(!element.at(1).isUIElement);
        QCOMPARE(WindowDetector::getHierarchyAt(QPoint(140, 170), 1.0, 0, UIDetectionMode::Hybrid, {}).size(), 5);

        // The default backend finds nothing: element modes fall back to the windows.
        ElementBackend::setInstance(nullptr);
        QCOMPARE(WindowDetector::getHierarchyAt(QPoint(140, 170), 1.0, 0, UIDetectionMode::ElementOnly, {}).size(), 4);
    }

    void tinyWindows()
    {
        m_tree->clear();
        m_tree->add({30, 0, QRect(50, 50, 2, 200), {}, kOtherPid, "sliver", ""});
        m_elements->elements = {UiElement{QRect(50, 50, 2, 20), "e", "E", "Pane"}};
        QVERIFY(WindowDetector::getHierarchyAt(QPoint(51, 60), 1.0, 0, UIDetectionMode::Hybrid, {}).isEmpty());
        QCOMPARE(m_elements->calls, 0);
        QCOMPARE(WindowDetector::getHierarchyAt(QPoint(51, 60), 1.0, 0, UIDetectionMode::ElementOnly, {}).size(), 1);
        QCOMPARE(m_elements->calls, 1);

        // A narrow child is left out, its parents stay.
        m_tree->add({40, 0, QRect(300, 300, 200, 200), {}, kOtherPid, "host", ""});
        m_tree->add({41, 40, QRect(310, 310, 2, 50), {}, kOtherPid, "rule", ""});
        QCOMPARE(rectsOf(WindowDetector::getHierarchyAt(QPoint(311, 320), 1.0, 0, UIDetectionMode::WindowOnly, {})),
                 QList<QRect>{QRect(300, 300, 200, 200)});
    }

    // A child owns its pixels and no more: the column right of it and the row below it belong
    // to its neighbours (and the column right of a client to the frame around it).
    void adjacentChildrenSplitTheirEdges()
    {
        m_tree->clear();
        m_tree->add({50, 0, QRect(100, 100, 400, 200), QRect(96, 70, 408, 234), kOtherPid, "host", ""});
        // The left child is stacked above its neighbours, so it is asked first.
        m_tree->add({52, 50, QRect(300, 100, 200, 100), {}, kOtherPid, "right", ""});
        m_tree->add({53, 50, QRect(100, 200, 200, 100), {}, kOtherPid, "below", ""});
        m_tree->add({51, 50, QRect(100, 100, 200, 100), {}, kOtherPid, "left", ""});
        const struct
        {
            QPoint point;
            QRect innermost;
        } cases[] = {
            {QPoint(299, 150), QRect(100, 100, 200, 100)}, // the left child's last column
            {QPoint(300, 150), QRect(300, 100, 200, 100)}, // the first column of its neighbour
            {QPoint(150, 199), QRect(100, 100, 200, 100)}, // the left child's last row
            {QPoint(150, 200), QRect(100, 200, 200, 100)}, // the first row of the child below
            {QPoint(500, 150), QRect(96, 70, 408, 234)},   // right of the client: the frame
        };
        for (const auto &c : cases)
            QCOMPARE(windowOnlyAt(c.point).rect, c.innermost);
    }

    void deepNestingStopsAtThirty()
    {
        m_tree->clear();
        m_tree->add({100, 0, QRect(0, 0, 1000, 1000), {}, kOtherPid, "root", ""});
        for (int i = 1; i <= 40; ++i)
            m_tree->add({quint64(100 + i), quint64(100 + i - 1), QRect(i, i, 1000 - 2 * i, 1000 - 2 * i), {}, kOtherPid, "", ""});
        const QList<WindowInfo> list =
            WindowDetector::getHierarchyAt(QPoint(500, 500), 1.0, 0, UIDetectionMode::WindowOnly, {});
        QCOMPARE(list.size(), 31); // 30 children and the top-level window
        QCOMPARE(list.first().hwnd, quint64(130));
    }

    void looksThroughOwnWindows()
    {
        // The selector (ours, full screen) and an overlay of ours lie above everything.
        m_tree->add({90, 0, QRect(0, 0, 1920, 1080), {}, kOwnPid, "overlay", ""});
        m_tree->add({91, 0, QRect(0, 0, 1920, 1080), {}, kOwnPid, "selector", ""});
        QCOMPARE(windowOnlyAt(QPoint(140, 170), 91).hwnd, quint64(12));
        QCOMPARE(windowOnlyAt(QPoint(140, 170)).hwnd, quint64(12)); // our own process is seen through as well

        // Nothing below: only the element mode answers, with our own window.
        QVERIFY(WindowDetector::getHierarchyAt(QPoint(1500, 1000), 1.0, 91, UIDetectionMode::WindowOnly, {}).isEmpty());
        QVERIFY(WindowDetector::getHierarchyAt(QPoint(1500, 1000), 1.0, 91, UIDetectionMode::Hybrid, {}).isEmpty());
        const QList<WindowInfo> own =
            WindowDetector::getHierarchyAt(QPoint(1500, 1000), 1.0, 91, UIDetectionMode::ElementOnly, {});
        QCOMPARE(own.size(), 1);
        QCOMPARE(own.first().hwnd, quint64(91));
        QCOMPARE(m_elements->calls, 0); // no element search in our own process
    }

    void cancelled()
    {
        auto cancel = std::make_shared<std::atomic<bool>>(true);
        QVERIFY(WindowDetector::getHierarchyAt(QPoint(140, 170), 1.0, 0, UIDetectionMode::WindowOnly, cancel).isEmpty());
    }

    // The query that has to set up the accessibility connection may outlast the wait: that is
    // our own start, not the program's fault. Once set up, a query that times out counts.
    void timeOutWhileStartingIsNotCounted()
    {
        auto facts = std::make_shared<FakeProcessFacts>();
        facts->set(kOtherPid, {"editor", false, {}});
        ProcessFacts::setInstance(facts);
        WindowDetector::clearUiaFailuresForTesting();
        const auto slow = std::chrono::milliseconds(UIAExecutor::instance().timeout().count() + 300);
        AccessibleElements::setFactoryForTesting([slow] {
            std::this_thread::sleep_for(slow);
            return std::make_unique<FakeAccessibleElements>();
        });
        ResetCachedAutomation();
        auto backend = std::make_shared<SlowElementBackend>();
        ElementBackend::setInstance(backend);
        WindowDetector::recordUiaFailure(10); // one failure is forgiven, a second one is not

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("UIA task timed out"));
        QCOMPARE(WindowDetector::getHierarchyAt(QPoint(140, 170), 1.0, 0, UIDetectionMode::ElementOnly, {}).size(), 4);
        QTRY_VERIFY_WITH_TIMEOUT(AccessibilityStarted(), 5000);
        QVERIFY(!WindowDetector::shouldSkipUIAutomation(10));

        backend->delayMs = slow.count();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("UIA task timed out"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("likely timed out"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Recorded UIA failure"));
        QCOMPARE(WindowDetector::getHierarchyAt(QPoint(140, 170), 1.0, 0, UIDetectionMode::ElementOnly, {}).size(), 4);
        QVERIFY(WindowDetector::shouldSkipUIAutomation(10));

        ProcessFacts::setInstance(nullptr);
        WindowDetector::clearUiaFailuresForTesting();
        AccessibleElements::setFactoryForTesting(nullptr);
        ResetCachedAutomation();
    }

    void coordinateConversion()
    {
        const QPoint origin(1920, 0);
        QCOMPARE(WindowDetector::toPhysicalPoint(QPoint(2020, 100), 1.5, origin), QPoint(2070, 150));
        QCOMPARE(WindowDetector::toLogicalRect(QRect(2070, 150, 300, 300), 1.5, origin), QRect(2020, 100, 200, 200));
        QCOMPARE(WindowDetector::toPhysicalPoint(QPoint(-3, 5), 1.5, QPoint(0, 0)), QPoint(-5, 8)); // halves away from 0
    }

    void recentWindows()
    {
        for (quint64 id = 1; id <= 17; ++id) {
            m_tree->add({1000 + id, 0, QRect(0, 0, 10, 10), {}, kOtherPid, "", ""});
            m_now += 10;
            WindowDetector::recordRecentWindow(1000 + id);
        }
        QCOMPARE(WindowDetector::recentWindowCount(), 16);
        QVERIFY(!WindowDetector::isRecentWindow(1001)); // the oldest went
        QVERIFY(WindowDetector::isRecentWindow(1017));

        m_now += 300000 - 150; // 1002 (recorded 150 ms after the loop began) is now exactly 300000 ms old
        QVERIFY(WindowDetector::isRecentWindow(1002));
        m_now += 1;
        QVERIFY(!WindowDetector::isRecentWindow(1002));
        WindowDetector::recordRecentWindow(1017);
        QVERIFY(WindowDetector::recentWindowCount() < 16); // expired records removed on update

        // Element-mode queries record the top-level window; a child of it is not "recent".
        WindowDetector::getHierarchyAt(QPoint(140, 170), 1.0, 0, UIDetectionMode::ElementOnly, {});
        QVERIFY(WindowDetector::isRecentWindow(10));
        QVERIFY(!WindowDetector::isRecentWindow(12));
    }
};

SKARBO_TEST_MAIN(WindowDetectorTest)
#include "WindowDetectorTest.moc"
