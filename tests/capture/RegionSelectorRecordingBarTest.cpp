// The recording bar of a selector that chooses a recording region: its states, its buttons'
// requests and where it stands.
#include "capture/RegionSelector.h"
#include "support/SpokenNames.h"
#include "support/TestMain.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

// Writes the selector's members directly, so a test gets a finished selection without a pointer
// drag.
class RegionSelectorTestAccess
{
public:
    // Sets just the state and the rectangle. Call it before showToolbar(), since the bar is placed
    // relative to the selection.
    static void select(RegionSelector *s, const QRect &rect)
    {
        s->m_state = RegionSelector::StateSelected;
        s->m_selection = rect;
    }
    static void showToolbar(RegionSelector *s) { s->showToolbar(); }
    static QLabel *status(RegionSelector *s) { return s->m_statusLabel; }
};

namespace {
using Access = RegionSelectorTestAccess;

// Matches the dynamic "action" property, not the text or the object name. The bar must already
// exist. Returns null when no button carries the action, and callers use the result unchecked, so
// the strings must match exactly.
QPushButton *button(RegionSelector &s, const char *action)
{
    for (QPushButton *b : s.recordingBar()->findChildren<QPushButton *>()) {
        if (b->property("action").toString() == QLatin1String(action))
            return b;
    }
    return nullptr;
}
} // namespace

class RegionSelectorRecordingBarTest : public QObject
{
    Q_OBJECT
private slots:
    void statesShowTimeAndButtons();
    void buttonsAsk();
    // Qt Test pairs this with the test by the _data suffix and runs that test once per row.
    void barStandsUnderOrAboveTheSelection_data();
    void barStandsUnderOrAboveTheSelection();
};

void RegionSelectorRecordingBarTest::statesShowTimeAndButtons()
{
    QCOMPARE(RegionSelector::recordingElapsedText(0), QString());
    // 3725 = 1 * 3600 + 2 * 60 + 5. The leading space separates the time from the status words
    // before it.
    QCOMPARE(RegionSelector::recordingElapsedText(3725), QStringLiteral(" 01:02:05"));
    // 360000 / 3600 = 100: the hours grow to a third digit instead of wrapping.
    QCOMPARE(RegionSelector::recordingElapsedText(360000), QStringLiteral(" 100:00:00"));

    RegionSelector s(1);
    s.setGeometry(0, 0, 800, 600);
    s.setRecordingState(1, 10); // before the bar exists: ignored
    Access::select(&s, QRect(100, 100, 300, 200));
    Access::showToolbar(&s);
    QVERIFY(s.recordingBar());
    const QStringList unnamed = skarbo::test::unnamedControls(s.recordingBar());
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
    QLabel *status = Access::status(&s);
    // The ready text also shows that the early call above left nothing behind.
    QCOMPARE(status->text(), QStringLiteral("⚪ 准备录制"));
    // isVisibleTo() asks whether the button would show if the bar did, so the result doesn't
    // depend on what is on the screen.
    QVERIFY(!button(s, "pause_record")->isVisibleTo(s.recordingBar()));
    QVERIFY(!button(s, "stop_record")->isEnabled());

    s.setRecordingState(1, 3725);
    QCOMPARE(status->text(), QStringLiteral("🔴 录制中 01:02:05"));
    QVERIFY(!button(s, "start_record")->isVisibleTo(s.recordingBar()));
    QCOMPARE(button(s, "pause_record")->toolTip(), QStringLiteral("暂停录制"));
    s.setRecordingState(2, 3726);
    QCOMPARE(status->text(), QStringLiteral("⏸️ 已暂停 01:02:06"));
    QCOMPARE(button(s, "pause_record")->toolTip(), QStringLiteral("恢复录制"));
    // One button both pauses and resumes, so its spoken name has to change along with its tooltip.
    QCOMPARE(skarbo::test::spokenName(button(s, "pause_record")), QStringLiteral("恢复录制"));
    s.setRecordingState(7, 0); // unknown state: nothing changes
    QCOMPARE(status->text(), QStringLiteral("⏸️ 已暂停 01:02:06"));

    // The tools share one object name. The pointers are kept so that the same widgets are checked
    // before and after processing begins.
    const QList<QWidget *> tools = s.recordingBar()->findChildren<QWidget *>(QStringLiteral("annotation_tool"));
    QCOMPARE(tools.size(), 6);
    for (QWidget *tool : tools)
        QVERIFY(tool->isEnabled());
    s.setRecordingState(3, 0);
    QCOMPARE(status->text(), QStringLiteral("⏳ 正在处理..."));
    for (QWidget *tool : tools)
        QVERIFY(!tool->isEnabled());
}

void RegionSelectorRecordingBarTest::buttonsAsk()
{
    RegionSelector s(1);
    s.setGeometry(0, 0, 800, 600);
    Access::select(&s, QRect(100, 100, 300, 200));
    Access::showToolbar(&s);
    QSignalSpy start(&s, &RegionSelector::startRecordingRequested);
    QSignalSpy pause(&s, &RegionSelector::pauseResumeRecordingRequested);
    QSignalSpy stop(&s, &RegionSelector::stopRecordingRequested);
    QSignalSpy tools(&s, &RegionSelector::annotationToolRequested);
    QSignalSpy undo(&s, &RegionSelector::annotationUndoRequested);

    s.clickStartRecordingButton(); // hidden: nothing
    QCOMPARE(start.count(), 0);
    s.show();
    s.clickStartRecordingButton(); // the record key with a finished selection
    QCOMPARE(start.count(), 1);
    QCOMPARE(start.first().first().toRect(), QRect(100, 100, 300, 200));
    // Leaves the ready state, in which the stop button is disabled: click() on a disabled button
    // emits nothing.
    s.setRecordingState(1, 1);
    button(s, "pause_record")->click();
    QCOMPARE(pause.count(), 1);
    for (const char *action : {"annotation_clear", "annotation_line", "annotation_arrow", "annotation_circle", "annotation_rect"})
        button(s, action)->click();
    QCOMPARE(tools.count(), 5);
    QList<int> numbers;
    for (const QList<QVariant> &args : std::as_const(tools))
        numbers << args.first().toInt();
    QCOMPARE(numbers, QList<int>({0, 2, 3, 4, 5}));
    button(s, "annotation_undo")->click();
    QCOMPARE(undo.count(), 1);

    // The first click alone puts the bar into the processing state, without a setRecordingState()
    // call, so the second asks for nothing.
    button(s, "stop_record")->click();
    button(s, "stop_record")->click();
    QCOMPARE(stop.count(), 1);
    QCOMPARE(Access::status(&s)->text(), QStringLiteral("⏳ 正在处理..."));
}

void RegionSelectorRecordingBarTest::barStandsUnderOrAboveTheSelection_data()
{
    QTest::addColumn<QRect>("selection");
    QTest::addColumn<bool>("below");
    QTest::newRow("room below") << QRect(300, 100, 300, 200) << true;
    // The selection ends at y = 450 + 140 - 1 = 589 in a selector 600 high, which leaves no room
    // for the bar below.
    QTest::newRow("bottom-right corner: above") << QRect(500, 450, 290, 140) << false;
}

void RegionSelectorRecordingBarTest::barStandsUnderOrAboveTheSelection()
{
    QFETCH(QRect, selection);
    QFETCH(bool, below);
    RegionSelector s(1);
    s.setGeometry(0, 0, 800, 600);
    Access::select(&s, selection);
    Access::showToolbar(&s);
    const QRect bar = s.recordingBar()->geometry();
    QVERIFY(bar.right() <= 800 - 10);
    if (below) {
        // QRect::bottom() is the last row inside: 100 + 200 - 1 = 299, so the bar starts at 309.
        QCOMPARE(bar.top(), selection.bottom() + 10);
        QCOMPARE(bar.right(), selection.right() - 1); // right-aligned: x = right - width
    } else {
        // The last -1 is there because bottom() is inclusive: 450 - 10 - 1 = 439 leaves rows 440
        // to 449 free.
        QCOMPARE(bar.bottom(), selection.top() - 10 - 1);
    }
}

SKARBO_TEST_MAIN(RegionSelectorRecordingBarTest)
#include "RegionSelectorRecordingBarTest.moc"
