/*
 * Checks the selector's own rules against a fake screen, window tree and element source: which
 * settings it takes over, how mouse gestures form a rectangle, which candidate is highlighted and
 * what is frozen. A plain green desktop is installed before each test or data row, and afterwards
 * the fakes are removed and the settings put back. Fakes and settings have to be in place before a
 * selector is built or started. Detection and freezing deliver their results later, so tests poll
 * for the result before reading it, and those that leave a started selector open stop its
 * detection at the end.
 */
#include "support/TestMain.h"

#include "capture/RegionSelector.h"
#include "capture/ScreenGrab.h"
#include "config/JsonConfigManager.h"
#include "detection/ElementBackend.h"
#include "platform/ScreenGrabber.h"
#include "platform/WindowTree.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QThreadPool>
#include <QWheelEvent>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>

// Reaches the selector's interaction state for cases that need no real input.
class RegionSelectorTestAccess
{
public:
    // Jumps to a finished selection without a gesture. Only the two fields change, so nothing is
    // emitted.
    static void select(RegionSelector *s, const QRect &rect)
    {
        s->m_state = RegionSelector::StateSelected;
        s->m_selection = rect;
    }
};

namespace {

// Makes the listing of windows fail. The exception's text turns up again in the two warnings that
// failingDetectionDropsTheHighlight expects.
class ThrowingWindowTree : public FakeWindowTree
{
public:
    QList<TopLevelWindow> topLevelWindows() override { throw std::runtime_error("tree gone"); }
};

// Elements of another program: those under the query's point, innermost (last added) first.
class PointElements : public ElementBackend
{
public:
    QList<UIElementInfo> elementsAt(const ElementQuery &query) override
    {
        // Counted before the sleep, so a test can see that a question is on its way while its
        // answer is still being held back.
        ++asked;
        // Blocks the asking thread to imitate a slow program.
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs.load()));
        QList<UIElementInfo> found;
        for (const UIElementInfo &element : std::as_const(elements)) {
            // Prepending turns the order round: with the tool bar stored before its buttons, a
            // point on a button yields the button first and the bar second.
            if (element.rect.contains(query.point))
                found.prepend(element);
        }
        return found;
    }
    // Not guarded by a lock, unlike the two atomic counters below, so it has to be filled before
    // the backend is installed and questions can arrive.
    QList<UIElementInfo> elements;
    std::atomic<int> delayMs{0};
    std::atomic<int> asked{0};
};

void setConfig(const QString &key, const QVariant &value)
{
    JsonConfigManager::instance()->setValue(key, value);
}

// A left-button gesture as the window system delivers it: the press at the first point, moves
// with the button held through the middle ones, the release at the last.
void sendGesture(QWidget *target, const QList<QPoint> &points)
{
    // Needs at least two points, since a single one would be sent as a press without a release.
    // With exactly two there is no move in between, which makes a plain click.
    for (int i = 0; i < points.size(); ++i) {
        const QPointF global(points.at(i));
        const bool first = i == 0;
        const bool last = i == points.size() - 1;
        const QEvent::Type type =
            first ? QEvent::MouseButtonPress : (last ? QEvent::MouseButtonRelease : QEvent::MouseMove);
        // Follows Qt's convention: a move names no button of its own but lists the held one, while
        // a release names the left button and lists none as held.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = last ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
        // The points are global and the local position is derived from them, so the selector's own
        // position on the desktop does not matter.
        QMouseEvent event(type, target->mapFromGlobal(global), global, button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    }
}

} // namespace

class RegionSelectorLogicTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // As large as the primary screen, and in one colour, so a test can recognise this desktop
        // by a single pixel.
        QImage desktop(QGuiApplication::primaryScreen()->geometry().size(), QImage::Format_RGB32);
        desktop.fill(Qt::darkGreen);
        ScreenGrabber::setInstance(std::make_shared<FakeScreenGrabber>(desktop));
    }
    void cleanup()
    {
        // The fakes are process-wide. Left in place, they would answer for the next test.
        ScreenGrabber::setInstance(nullptr);
        WindowTree::setInstance(nullptr);
        ElementBackend::setInstance(nullptr);
        setConfig(QStringLiteral("settings/colorPickerFormatMode"), 1);
        setConfig(QStringLiteral("screenshot/selectionConstraint"), 0);
        setConfig(QStringLiteral("screenshot/fixedWidth"), 800);
        setConfig(QStringLiteral("screenshot/fixedHeight"), 600);
        setConfig(QStringLiteral("settings/uiDetectionMode"), 1);
    }

    void settingsAtConstruction()
    {
        // Values the selector must correct by itself: format 3 is beyond the last one and becomes
        // 1, and the fixed width 4 is raised to 10 while the height 600 stays.
        setConfig(QStringLiteral("settings/colorPickerFormatMode"), 3);
        setConfig(QStringLiteral("screenshot/selectionConstraint"), 2);
        setConfig(QStringLiteral("screenshot/fixedWidth"), 4);
        RegionSelector screenshot(0);
        QCOMPARE(screenshot.colorFormat(), 1);
        QCOMPARE(screenshot.constraint().mode, int(SelectionGeometry::FixedSize));
        QCOMPARE(screenshot.constraint().fixedSize, QSize(10, 600));
        QVERIFY(screenshot.colorPickerEnabled());
        // A single thread means that realtime tasks run one after the other and never side by
        // side.
        QCOMPARE(screenshot.realtimePool()->maxThreadCount(), 1);
        QCOMPARE(screenshot.realtimePool()->objectName(), QStringLiteral("RegionSelectorRealtimePool"));
        QCOMPARE(screenshot.backgroundPool()->maxThreadCount(), 2);
        QVERIFY(screenshot.infoPanelWidth() >= 140);

        setConfig(QStringLiteral("settings/colorPickerFormatMode"), -1);
        setConfig(QStringLiteral("settings/uiDetectionMode"), 0);
        // When recording, detection follows the setting but the colour picker stays off either
        // way. A format of -1 is corrected to 1 just like 3 was.
        RegionSelector recording(1);
        QCOMPARE(recording.colorFormat(), 1);
        QVERIFY(!recording.detectionEnabled());
        QVERIFY(!recording.colorPickerEnabled());
        setConfig(QStringLiteral("settings/uiDetectionMode"), 1);
        RegionSelector recordingWithDetection(1);
        QVERIFY(recordingWithDetection.detectionEnabled());
        QVERIFY(!recordingWithDetection.colorPickerEnabled());
    }

    void validSelectionAndPinning()
    {
        RegionSelector selector(0);
        QSignalSpy pinned(&selector, &RegionSelector::stickyNoteRequested);
        // Both sides must reach 10 px: 10 x 9 fails on the height, 9 x 40 on the width, and 10 x
        // 10 is the smallest that passes.
        RegionSelectorTestAccess::select(&selector, QRect(0, 0, 10, 9));
        QVERIFY(!selector.hasValidSelection());
        RegionSelectorTestAccess::select(&selector, QRect(0, 0, 9, 40));
        // An invalid selection refuses the pin without emitting anything, so the count stays 0
        // until the 10 x 10 case.
        selector.requestStickyNote();
        QCOMPARE(pinned.count(), 0);
        RegionSelectorTestAccess::select(&selector, QRect(0, 0, 10, 10));
        QVERIFY(selector.hasValidSelection());
        selector.requestStickyNote();
        QCOMPARE(pinned.count(), 1);
        QVERIFY(selector.isClosing());
        // No toolbar was shown in this test, so there is none to take and the result is null.
        QVERIFY(selector.takeToolbar() == nullptr);
    }

    // Presses, moves and releases count where they happened, not where the pointer has got to
    // by the time they are handled (events queue up while the program is busy): here the
    // pointer stays far off at (700, 500) through the whole gesture.
    void gesturesCountWhereTheyHappened_data()
    {
        QTest::addColumn<int>("constraint");
        QTest::addColumn<QRect>("before");
        QTest::addColumn<QList<QPoint>>("gesture");
        QTest::addColumn<QRect>("after");
        const QRect selected(100, 100, 300, 200);
        // Both end points belong to the selection: 600 - 200 + 1 = 401 wide and 450 - 150 + 1 =
        // 301 high.
        QTest::newRow("drag") << 0 << QRect() << QList<QPoint>{{200, 150}, {300, 220}, {600, 450}, {600, 450}}
                              << QRect(200, 150, 401, 301);
        // No move reaches the last point, so the release itself has to update the corner: 450 -
        // 200 + 1 = 251 and 330 - 150 + 1 = 181.
        QTest::newRow("drag ends at the release") << 0 << QRect() << QList<QPoint>{{200, 150}, {300, 220}, {450, 330}}
                                                  << QRect(200, 150, 251, 181);
        // The press hits (399, 299), the last pixel of the selection. The opposite corner stays at
        // (100, 100), so the size becomes 449 - 100 + 1 = 350 by 349 - 100 + 1 = 250.
        QTest::newRow("corner resize") << 0 << selected << QList<QPoint>{{399, 299}, {430, 320}, {449, 349}, {449, 349}}
                                       << QRect(100, 100, 350, 250);
        // Only the distance counts: from (250, 200) to (300, 260) is 50 right and 60 down, which
        // moves the corner to (150, 160) and keeps the size.
        QTest::newRow("move") << 0 << selected << QList<QPoint>{{250, 200}, {280, 230}, {300, 260}, {300, 260}}
                              << QRect(150, 160, 300, 200);
        // A click right of the selection at x = 500 pulls the right edge there: 500 - 100 + 1 =
        // 401. The click's y lies within the height, so that is unchanged.
        QTest::newRow("edge jump") << 0 << selected << QList<QPoint>{{500, 200}, {500, 200}}
                                   << QRect(100, 100, 401, 200);
        // The 100 x 80 rectangle is centred on the click: 300 - 50 = 250 and 300 - 40 = 260.
        QTest::newRow("fixed-size stamp") << 2 << QRect() << QList<QPoint>{{300, 300}, {300, 300}}
                                          << QRect(250, 260, 100, 80);
    }

    void gesturesCountWhereTheyHappened()
    {
        QFETCH(int, constraint);
        QFETCH(QRect, before);
        QFETCH(QList<QPoint>, gesture);
        QFETCH(QRect, after);
        setConfig(QStringLiteral("screenshot/selectionConstraint"), constraint);
        setConfig(QStringLiteral("screenshot/fixedWidth"), 100);
        setConfig(QStringLiteral("screenshot/fixedHeight"), 80);
        RegionSelector selector(0);
        selector.startSelection();
        QVERIFY(selector.isVisible());
        // A null rectangle leaves the selector idle, so the press begins a new selection instead
        // of changing one.
        if (!before.isNull())
            RegionSelectorTestAccess::select(&selector, before);
        // Placed after the start and before the gesture: a handler that asked for the current
        // pointer instead of the event's position would produce a rectangle reaching to (700,
        // 500).
        QCursor::setPos(QPoint(700, 500));

        sendGesture(&selector, gesture);
        QCOMPARE(selector.state(), int(RegionSelector::StateSelected));
        QCOMPARE(selector.selection(), after);
        selector.stopDetection();
    }

    void stillPointerAsksOnce()
    {
        auto tree = std::make_shared<FakeWindowTree>();
        tree->add({5, 0, QRect(20, 20, 300, 200), {}, 999, "Window", "Test"});
        WindowTree::setInstance(tree);
        QCursor::setPos(QPoint(100, 100));
        RegionSelector selector(0);
        selector.startSelection();
        QTRY_COMPARE(selector.highlightRect(), QRect(20, 20, 300, 200));
        // Taken only once the highlight has arrived, so the questions needed to find the window
        // are not held against it.
        const int queries = tree->queryCount();
        QTest::qWait(300);
        QCOMPARE(tree->queryCount(), queries); // the answer is kept; nothing asks again
        selector.stopDetection();
    }

    // Two toolbar buttons 34 px apart on a tool bar: after the first was highlighted, the
    // pointer on the second highlights the second: straight, through the gap between them
    // (where the tool bar is the innermost element), or before the answer for the first came;
    // back on the first, the first again.
    void neighbouringControlsAreTold_data()
    {
        QTest::addColumn<bool>("throughTheGap");
        QTest::addColumn<int>("answerDelayMs");
        QTest::newRow("straight") << false << 0;
        QTest::newRow("through the gap") << true << 0;
        QTest::newRow("before the first answer") << false << 300;
    }
    void neighbouringControlsAreTold()
    {
        QFETCH(bool, throughTheGap);
        QFETCH(int, answerDelayMs);
        // Mode 2 looks for elements inside a window. With the default mode the whole window would
        // be the candidate.
        setConfig(QStringLiteral("settings/uiDetectionMode"), 2);
        auto tree = std::make_shared<FakeWindowTree>();
        tree->add({5, 0, QRect(20, 40, 660, 420), {}, 999, "Editor", "Test"});
        WindowTree::setInstance(tree);
        auto elements = std::make_shared<PointElements>();
        // The buttons cover x 50 to 79 and 84 to 113, so x = 82 lies between them and inside the
        // tool bar alone.
        const QRect toolBar(20, 66, 660, 34);
        const QRect open(50, 70, 30, 26);
        const QRect save(84, 70, 30, 26);
        elements->elements = {UIElementInfo{toolBar, "", "QToolBar", "ToolBar"},
                              UIElementInfo{open, "Open", "QToolButton", "Button"},
                              UIElementInfo{save, "Save", "QToolButton", "Button"}};
        elements->delayMs = answerDelayMs;
        ElementBackend::setInstance(elements);

        QCursor::setPos(open.center());
        RegionSelector selector(0);
        selector.startSelection();
        // The delayed row must not wait for the highlight: it moves on as soon as the first
        // question has been asked, so that its answer comes when the pointer is already elsewhere.
        if (answerDelayMs == 0)
            QTRY_COMPARE(selector.highlightRect(), open);
        else
            QTRY_COMPARE(elements->asked.load(), 1); // the question about the first is on its way
        const QPoint gap(82, open.center().y());
        QList<std::pair<QPoint, QRect>> moves;
        if (throughTheGap)
            moves.append({gap, toolBar});
        moves.append({save.center(), save});
        moves.append({open.center(), open});
        for (const auto &[point, highlighted] : moves) {
            // The cursor is placed for code that asks where the pointer is, and the event is sent
            // as well so the selector hears of the move without relying on the platform.
            QCursor::setPos(point);
            QTest::mouseMove(&selector, selector.mapFromGlobal(point));
            QTRY_COMPARE(selector.highlightRect(), highlighted);
        }
        selector.stopDetection();
    }

    // Over three nested candidates (smallest first): wheeling towards the user (negative delta)
    // walks out to the enclosing windows, wheeling away walks back in; both wrap.
    void wheelWalksTheNestedCandidates_data()
    {
        QTest::addColumn<int>("delta");
        QTest::addColumn<QList<int>>("visited");
        // From index 0, a negative delta steps up through 1 and 2 and wraps to 0; the positive one
        // wraps to 2 first and then steps down.
        QTest::newRow("towards the user") << -120 << QList<int>{1, 2, 0};
        QTest::newRow("away from the user") << 120 << QList<int>{2, 1, 0};
    }

    void wheelWalksTheNestedCandidates()
    {
        QFETCH(int, delta);
        QFETCH(QList<int>, visited);
        // Each rectangle lies inside the next, and the wheel position (210, 210) is inside all
        // three.
        const QList<QRect> nested{QRect(200, 200, 40, 30), QRect(150, 150, 300, 200), QRect(100, 100, 800, 600)};
        QList<WindowInfo> hierarchy;
        for (const QRect &rect : nested) {
            WindowInfo info;
            info.rect = rect;
            hierarchy.append(info);
        }
        RegionSelector selector(0);
        selector.setInitialHierarchy(hierarchy);
        QCOMPARE(selector.hierarchyIndex(), 0);
        for (int expected : visited) {
            QWheelEvent wheel(QPointF(210, 210), QPointF(210, 210), QPoint(), QPoint(0, delta), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(&selector, &wheel);
            QVERIFY(wheel.isAccepted());
            // The index and the highlight must move together, or a confirmation would take another
            // rectangle than the one shown.
            QCOMPARE(selector.hierarchyIndex(), expected);
            QCOMPARE(selector.highlightRect(), nested.at(expected));
        }
    }

    void failingDetectionDropsTheHighlight()
    {
        WindowTree::setInstance(std::make_shared<ThrowingWindowTree>());
        RegionSelector selector(0);
        QList<WindowInfo> seed;
        WindowInfo info;
        info.rect = QRect(10, 10, 100, 100);
        seed.append(info);
        // Gives the selector a highlight to lose; without it the null check further down would
        // hold from the start.
        selector.setInitialHierarchy(seed);
        QCOMPARE(selector.highlightRect(), QRect(10, 10, 100, 100));
        // Both warnings must appear, because Qt Test fails the test if an announced message is
        // missing. They show that the exceptions are caught at two separate places.
        QTest::ignoreMessage(QtWarningMsg, "[WindowDetector] Exception in WindowFromPoint: tree gone");
        QTest::ignoreMessage(QtWarningMsg, "[PrecacheAll] Exception while listing windows: tree gone");
        selector.startSelection();
        QTRY_VERIFY(selector.highlightRect().isNull());
        // -1 stands for no candidate, as 0 would already be the smallest one.
        QCOMPARE(selector.hierarchyIndex(), -1);
        selector.stopDetection();
    }

    void frozenStateFollowsTheGrab()
    {
        RegionSelector selector(0);
        selector.startSelection();
        // The screen is listed as soon as startSelection returns, while the combined picture
        // becomes available later and is polled for.
        QCOMPARE(selector.frozenScreens().size(), 1);
        QTRY_VERIFY(!selector.frozenComposite().isNull());
        QCOMPARE(selector.frozenComposite().toImage().pixelColor(5, 5), QColor(Qt::darkGreen));
        selector.cancelSelection();
        // Cancelling gives up the frozen screens at once.
        QVERIFY(selector.frozenScreens().isEmpty());
    }

    // Screens held ahead (the key pressed into another program's open menu) are what the next
    // selection freezes, once.
    void heldScreensAreFrozenOnce()
    {
        // Called while the green desktop from init is still installed. The blue one replaces it
        // only afterwards, so the colour tells which grab a selector used.
        holdScreensForNextCapture();
        QImage later(QGuiApplication::primaryScreen()->geometry().size(), QImage::Format_RGB32);
        later.fill(Qt::darkBlue);
        ScreenGrabber::setInstance(std::make_shared<FakeScreenGrabber>(later));
        // The first round must show the held green screens and the second the blue live ones,
        // proving that held screens are used up by one selection.
        for (const QColor &expected : {QColor(Qt::darkGreen), QColor(Qt::darkBlue)}) {
            RegionSelector selector(0);
            selector.startSelection();
            QTRY_VERIFY(!selector.frozenComposite().isNull());
            QCOMPARE(selector.frozenComposite().toImage().pixelColor(5, 5), expected);
            selector.cancelSelection();
        }
    }

    void failedGrabLeavesTheScreenUnfrozen()
    {
        // A null image stands for a failed grab.
        ScreenGrabber::setInstance(std::make_shared<FakeScreenGrabber>(QImage())); // every grab fails
        RegionSelector selector(0);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[ScreenFreeze\\] Failed to freeze screen:")));
        selector.startSelection();
        QVERIFY(selector.frozenScreens().isEmpty());
        // Without a frozen screen there is no overlay either, so code that takes the first overlay
        // must check for an empty list.
        QVERIFY(selector.overlays().isEmpty());
        QVERIFY(selector.extractCrossScreen(QRect(0, 0, 50, 50)).isNull()); // the owner then grabs live
        selector.stopDetection();
    }
};

SKARBO_TEST_MAIN(RegionSelectorLogicTest)
#include "RegionSelectorLogicTest.moc"
