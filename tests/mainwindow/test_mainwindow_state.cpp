// Application state, safe transition, action guard and the hotkeys that follow the state.
#include "config/JsonConfigManager.h"
#include "hotkeys/GlobalHotkey.h"
#include "mainwindow/MainWindow.h"
#include "platform/FakeKeyGrabber.h"
#include "support/DialogAnswerer.h"
#include "support/TestMain.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// Checks how MainWindow's state drives the rest of the window: which transitions are let through,
// which buttons are enabled, which global keys are held and what quitting asks. Most tests build a
// window, put it into a state with transitionToState and look at the outcome through public calls,
// tooltips or the fake key grabber. The grabber has to be in place before the window is built,
// because the window registers its keys during construction. Settings are shared through one
// configuration object, so tests that change a hotkey text write a value back at the end.
constexpr quint32 kAlt = 1, kCtrl = 2, kShift = 4;

// Searches all descendants and compares the whole tooltip, including a key named in it such as
// "(F1)". Null means no match, so callers check the result before using it.
QPushButton *buttonWithTooltip(MainWindow &window, const QString &tooltip)
{
    for (QPushButton *button : window.findChildren<QPushButton *>()) {
        if (button->toolTip() == tooltip)
            return button;
    }
    return nullptr;
}

} // namespace

// Qt Test calls init before every test function and again for every data row, so each window
// starts with a fresh grabber on which no key is held or marked as taken.
class TestMainWindowState : public QObject
{
    Q_OBJECT

private:
    // Not owned: the filter receives the grabber, and this pointer is good until the next init
    // replaces it.
    FakeKeyGrabber *m_fake = nullptr;

private slots:
    void init()
    {
        auto fake = std::make_unique<FakeKeyGrabber>();
        // The raw pointer has to be taken before the move, which leaves the local unique_ptr
        // empty.
        m_fake = fake.get();
        GlobalHotkeyFilter::instance()->setGrabber(std::move(fake));
    }

    void stateNames()
    {
        QCOMPARE(MainWindow::stateToString(MainWindow::Idle), QStringLiteral("Idle"));
        QCOMPARE(MainWindow::stateToString(MainWindow::CapturingScreenshot), QStringLiteral("CapturingScreenshot"));
        QCOMPARE(MainWindow::stateToString(MainWindow::SelectingRegion), QStringLiteral("SelectingRegion"));
        QCOMPARE(MainWindow::stateToString(MainWindow::Recording), QStringLiteral("Recording"));
        QCOMPARE(MainWindow::stateToString(MainWindow::Stopping), QStringLiteral("Stopping"));
        QCOMPARE(MainWindow::stateToString(MainWindow::Mixing), QStringLiteral("Mixing"));
        QCOMPARE(MainWindow::stateToString(MainWindow::AppState(9)), QStringLiteral("Unknown"));
    }

    void transitionSignalsOnlyRealChanges()
    {
        MainWindow window;
        // The spy is attached after construction, so it counts only the transitions requested
        // below.
        QSignalSpy spy(&window, &MainWindow::appStateChanged);
        QCOMPARE(window.property("appState").toInt(), 0);
        window.transitionToState(MainWindow::Idle, QStringLiteral("same"));
        QCOMPARE(spy.count(), 0);
        window.transitionToState(MainWindow::CapturingScreenshot, QStringLiteral("test"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(window.property("appState").toInt(), int(MainWindow::CapturingScreenshot));
    }

    // States are given as numbers: 0 idle, 1 capturing, 2 selecting, 3 recording, 4 stopping, 5
    // mixing. In a refused row "expected" equals "from"; in the others it equals "to". Recording
    // may be left only towards stopping or mixing.
    void safeTransition_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("expected");
        QTest::newRow("recording -> idle refused") << 3 << 0 << 3;
        QTest::newRow("recording -> capturing refused") << 3 << 1 << 3;
        QTest::newRow("recording -> selecting refused") << 3 << 2 << 3;
        QTest::newRow("recording -> stopping") << 3 << 4 << 4;
        QTest::newRow("recording -> mixing") << 3 << 5 << 5;
        QTest::newRow("stopping -> idle") << 4 << 0 << 0;
        QTest::newRow("idle -> recording") << 0 << 3 << 3;
        QTest::newRow("capturing -> idle") << 1 << 0 << 0;
        QTest::newRow("selecting -> capturing") << 2 << 1 << 1;
    }

    void safeTransition()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, expected);
        MainWindow window;
        window.transitionToState(MainWindow::AppState(from), QStringLiteral("setup"));
        // Only refused rows expect warnings. They must be announced before the call, and an
        // announced message that never arrives fails the test, so this also proves that a refusal
        // is logged.
        if (expected != to) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Blocked state change during recording"));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Recording state is protected"));
        }
        // Created after the setup transition, whose own signal would otherwise be counted.
        QSignalSpy spy(&window, &MainWindow::appStateChanged);
        window.safeTransition(MainWindow::AppState(to), QStringLiteral("test"));
        QCOMPARE(window.appState(), expected);
        // A refusal must be silent: recording to idle ends at 3, the same as "from", so 0 signals;
        // recording to stopping ends at 4, so exactly 1.
        QCOMPARE(spy.count(), expected == from ? 0 : 1);
    }

    void actionGuardThrottlesAndChecksState()
    {
        // Timed from before the window is made, so the measured time is never shorter than the
        // real one: a busy machine may take longer than the throttle to build the window, and
        // then there is no throttle to see.
        QElapsedTimer sinceConstruction;
        sinceConstruction.start();
        MainWindow window;
        const QList<MainWindow::AppState> idleOnly{MainWindow::Idle};

        // The throttle runs from construction.
        const bool allowedAtOnce = window.canPerformAction(QStringLiteral("Screenshot"), idleOnly);
        // The refusal is demanded only if less than 180 ms had passed even after the call
        // returned. On a slower run the request may rightly be allowed, and nothing is checked.
        if (sinceConstruction.elapsed() < 180)
            QVERIFY(!allowedAtOnce);
        QTest::qWait(210);
        QElapsedTimer sinceAllowed;
        // Started before the allowed call, so the measured time can only be longer than the time
        // since the throttle restarted, never shorter.
        sinceAllowed.start();
        QVERIFY(window.canPerformAction(QStringLiteral("Screenshot"), idleOnly));
        // Shared by all guarded actions.
        const bool recordAllowed = window.canPerformAction(QStringLiteral("Record"), idleOnly);
        if (sinceAllowed.elapsed() < 180)
            QVERIFY(!recordAllowed);

        // Lets the throttle run out again, so that the refusal below can come only from the state:
        // the window is idle while the list allows only Recording.
        QTest::qWait(210);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Action blocked"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("  - Recording"));
        QVERIFY(!window.canPerformAction(QStringLiteral("Screenshot"), {MainWindow::Recording}));
        // A blocked request does not restart the throttle.
        QVERIFY(window.canPerformAction(QStringLiteral("Record"), idleOnly));
    }

    // Capture and open are enabled in idle alone. The record button also stays enabled while a
    // region is being selected and while recording runs.
    void buttonsFollowTheState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("captureAndOpen");
        QTest::addColumn<bool>("record");
        QTest::newRow("idle") << 0 << true << true;
        QTest::newRow("capturing") << 1 << false << false;
        QTest::newRow("selecting region") << 2 << false << true;
        QTest::newRow("recording") << 3 << false << true;
        QTest::newRow("stopping") << 4 << false << false;
        QTest::newRow("mixing") << 5 << false << false;
    }

    void buttonsFollowTheState()
    {
        QFETCH(int, state);
        QFETCH(bool, captureAndOpen);
        QFETCH(bool, record);
        MainWindow window;
        window.transitionToState(MainWindow::AppState(state), QStringLiteral("test"));
        QPushButton *region = buttonWithTooltip(window, QStringLiteral("区域截图 (F1)"));
        QPushButton *open = buttonWithTooltip(window, QStringLiteral("打开图片/视频"));
        QPushButton *recordButton = buttonWithTooltip(window, QStringLiteral("录制屏幕"));
        // Stops on a missing button before any of the three pointers is used.
        QVERIFY(region && open && recordButton);
        QCOMPARE(region->isEnabled(), captureAndOpen);
        QCOMPARE(open->isEnabled(), captureAndOpen);
        QCOMPARE(recordButton->isEnabled(), record);
    }

    void configuredHotkeysAreRegistered()
    {
        // Has to be set before the window exists: the checks follow construction directly, with no
        // event loop in between, so the keys are already registered by then.
        JsonConfigManager::instance()->setValue(QStringLiteral("hotkeys/translate"), QString());
        MainWindow window;
        QVERIFY(m_fake->isGrabbed(0x70, 0));                 // screenshot F1
        QVERIFY(m_fake->isGrabbed(0x72, 0));                 // record F3
        QVERIFY(m_fake->isGrabbed(0x1B, kShift));            // emergency reset
        QVERIFY(m_fake->isGrabbed(0x4F, kCtrl));             // OCR
        QVERIFY(!m_fake->isGrabbed(0x54, kCtrl));            // translate: disabled by an empty text
        // Modifiers are bits joined with |, so Ctrl+Shift is 2 | 4 = 6 and must match as a whole.
        QVERIFY(m_fake->isGrabbed(0x56, kCtrl | kShift));    // clipboard paste
        QVERIFY(m_fake->isGrabbed(0x53, kCtrl | kAlt));      // clipboard to folder
        QVERIFY(!m_fake->isGrabbed(0x73, 0));                // pause: only while recording
        QVERIFY(!m_fake->isGrabbed(0x1B, 0));                // hidden Esc: nothing open
        // The configuration object outlives this window, so the empty text would otherwise carry
        // over to windows built later.
        JsonConfigManager::instance()->setValue(QStringLiteral("hotkeys/translate"), QStringLiteral("Ctrl+T"));
    }

    void recordingHotkeysFollowTheRecordingState()
    {
        MainWindow window;
        // Pairs of key code and modifiers, checked three times: free before the recording, held
        // during it, free again after it. 0x4F and 0x49 also occur with Ctrl below, so the
        // modifier has to be compared as well.
        const QList<FakeKeyGrabber::Combination> recordingKeys{
            {0x73, 0}, {0x49, kAlt}, {0x4A, kAlt}, {0x4F, kAlt}, {0x4B, kAlt}, {0x1B, kAlt}};
        for (const auto &key : recordingKeys)
            QVERIFY(!m_fake->isGrabbed(key.first, key.second));

        window.transitionToState(MainWindow::Recording, QStringLiteral("start"));
        for (const auto &key : recordingKeys)
            QVERIFY2(m_fake->isGrabbed(key.first, key.second), qPrintable(QString::number(key.first, 16)));

        // Leaving the recording gives up the recording keys and takes back the AI keys that
        // have a configured text.
        JsonConfigManager::instance()->setValue(QStringLiteral("hotkeys/analyze"), QString());
        // The analyse text was emptied after the window was built, yet its key must stay free. The
        // transition therefore has to go by the current configuration, not by what was read at
        // construction.
        window.transitionToState(MainWindow::Stopping, QStringLiteral("stop"));
        for (const auto &key : recordingKeys)
            QVERIFY(!m_fake->isGrabbed(key.first, key.second));
        QVERIFY(m_fake->isGrabbed(0x4F, kCtrl));  // OCR
        QVERIFY(!m_fake->isGrabbed(0x49, kCtrl)); // analyse: empty text
        JsonConfigManager::instance()->setValue(QStringLiteral("hotkeys/analyze"), QStringLiteral("Ctrl+I"));
    }

    void conflictingKeyIsReportedAndOthersStillRegister()
    {
        // Marked before the window is built, since that is when it tries to take F1.
        m_fake->markTakenElsewhere(0x70, 0); // F1 held by another program
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Hotkey already registered by another application"));
        // The pattern escapes the brackets so that they match literally. The summary has to name
        // the failed action together with its key.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Some hotkeys failed to register:.*截图 \\(F1\\)"));
        MainWindow window;
        QVERIFY(!m_fake->isGrabbed(0x70, 0));
        // F3 is still held: one refused key does not end the registration of the others.
        QVERIFY(m_fake->isGrabbed(0x72, 0));
    }

    void screenshotHotkeyPassesTheGuard()
    {
        MainWindow window;
        // The throttle counts from construction, so a key pressed at once would be turned away by
        // the guard.
        QTest::qWait(210);
        // Given as a plain string, so the message must match exactly and the square brackets are
        // not read as a pattern.
        QTest::ignoreMessage(QtInfoMsg, "[MainWindow] Screenshot hotkey pressed");
        QVERIFY(m_fake->press(0x70, 0));
        // Checked right after the press without waiting: the state changes within the key's
        // handling.
        QCOMPARE(window.appState(), int(MainWindow::CapturingScreenshot));
    }
    // The quit entry asks first while a recording runs, and while its file is still being made
    // says what becomes of it; "No" keeps the program and the state.
    void quitAsksAccordingToTheRecording_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("asked");
        QTest::newRow("recording") << int(MainWindow::Recording)
                                   << QStringLiteral("当前正在录制，是否要停止录制并退出程序？\n未保存的录制将丢失！");
        QTest::newRow("stopping") << int(MainWindow::Stopping) << QStringLiteral("录制已停止，正在生成视频文件。");
        QTest::newRow("mixing") << int(MainWindow::Mixing) << QStringLiteral("录制已停止，正在生成视频文件。");
    }

    void quitAsksAccordingToTheRecording()
    {
        QFETCH(int, state);
        QFETCH(QString, asked);
        MainWindow window;
        window.transitionToState(MainWindow::AppState(state), QStringLiteral("setup"));
        skarbo::test::SeenDialog seen;
        // The answer is arranged first, because the question is asked inside the call to onQuit
        // and the test gets control back only after it is answered.
        skarbo::test::DialogAnswerer::answerMessageBox(QStringLiteral("No"), &seen);
        // Called by name through the meta-object, which yields false if no such slot can be
        // invoked. On the same thread the call is direct, so "seen" is filled in when it returns.
        QVERIFY(QMetaObject::invokeMethod(&window, "onQuit"));
        QVERIFY(seen.shown);
        QCOMPARE(seen.title, QStringLiteral("退出确认"));
        // Compares only the beginning, as the text may go on; in the stopping and mixing rows it
        // must also contain the sentence checked next.
        QVERIFY2(seen.text.startsWith(asked), qPrintable(seen.text));
        // While the file is being made: what happens when the program quits now.
        QCOMPARE(seen.text.contains(QStringLiteral("下次启动程序时恢复")), state != MainWindow::Recording);
        QCOMPARE(window.appState(), state);
    }
};

SKARBO_TEST_MAIN(TestMainWindowState)
#include "test_mainwindow_state.moc"
