// The screenshot road from the main window, the dispatch of every hotkey and the emergency
// reset, on a real X server with an in-memory key grabber.
#include "capture/RegionSelector.h"
#include "capture/ScreenshotTool.h"
#include "config/JsonConfigManager.h"
#include "editor/ScreenshotEditWindow.h"
#include "hotkeys/GlobalHotkey.h"
#include "mainwindow/MainWindow.h"
#include "platform/FakeKeyGrabber.h"
#include "platform/ScreenGrabber.h"
#include "recording/ScreenRecorder.h"
#include "support/LocalHttpServer.h"
#include "support/RealPointer.h"
#include "support/TestMain.h"

#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>

class MainWindowTestAccess
{
public:
    static ScreenshotTool *tool(MainWindow &w) { return w.m_screenshotTool; }
    static int annotationTool(MainWindow &w) { return w.m_annotationTool; }
    static void setAnnotationTool(MainWindow &w, int tool) { w.m_annotationTool = tool; }
    static void setRecorder(MainWindow &w, ScreenRecorder *recorder) { w.m_recorder = recorder; }
    static QPointer<RegionSelector> &recordingSelector(MainWindow &w) { return w.m_regionSelector; }
    static QPointer<QWidget> &countdown(MainWindow &w) { return w.m_countdownWindow; }
    static QPointer<QWidget> &controlWindow(MainWindow &w) { return w.m_currentRecordingWindow; }
    static QPointer<QWidget> &borderWindow(MainWindow &w) { return w.m_recordingBorderWindow; }
    static QPoint savedPos(MainWindow &w) { return w.m_savedWindowPos; }
    static void warmupAIService() { MainWindow::warmupAIService(); }
};

namespace {

using Access = MainWindowTestAccess;
using Combination = FakeKeyGrabber::Combination;

constexpr quint32 kAlt = 1, kCtrl = 2, kShift = 4;

const Combination kF1{0x70, 0};
const Combination kEsc{0x1B, 0};
const Combination kShiftEsc{0x1B, kShift};
const QList<Combination> kAIKeys{{0x4F, kCtrl}, {0x45, kCtrl}, {0x4D, kCtrl}, {0x54, kCtrl}, {0x49, kCtrl}, {0x44, kCtrl}};
const QList<Combination> kRecordingKeys{{0x73, 0}, {0x49, kAlt}, {0x4A, kAlt}, {0x4F, kAlt}, {0x4B, kAlt}, {0x1B, kAlt}};

// Lets the 200 ms throttle of the action guard (and of every hotkey) run out.
void letGuardExpire()
{
    QTest::qWait(220);
}

} // namespace

class TestMainWindowCapture : public QObject
{
    Q_OBJECT

private:
    FakeKeyGrabber *m_fake = nullptr;
    skarbo::test::LocalHttpServer m_aiServer;

    bool press(const Combination &key) { return m_fake->press(key.first, key.second); }
    bool allGrabbed(const QList<Combination> &keys, bool grabbed) const
    {
        for (const Combination &key : keys) {
            if (m_fake->isGrabbed(key.first, key.second) != grabbed)
                return false;
        }
        return true;
    }

    // Starts a screenshot selection with F1 and waits until its overlay is up.
    RegionSelector *startSelection(MainWindow &window)
    {
        letGuardExpire();
        if (!press(kF1))
            return nullptr;
        RegionSelector *selector = Access::tool(window)->regionSelector();
        if (selector && !QTest::qWaitFor([selector] { return selector->isVisible(); }, 3000))
            return nullptr;
        return selector;
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        // Recognition actions on an editor reach the maker's service here, never the real one.
        QVERIFY(m_aiServer.listen());
        qputenv("SKARBO_AI_BASE_URL", m_aiServer.url(QStringLiteral("/ai")).toUtf8());
    }

    void init()
    {
        auto fake = std::make_unique<FakeKeyGrabber>();
        m_fake = fake.get();
        GlobalHotkeyFilter::instance()->setGrabber(std::move(fake));
        JsonConfigManager::instance()->setValue(QStringLiteral("screenshot/fullScreenMode"), false);
        JsonConfigManager::instance()->setValue(QStringLiteral("recorder/allowScreenshotDuringRecording"), false);
        JsonConfigManager::instance()->setValue(QStringLiteral("hotkeys/screenshotMode"), QStringLiteral("keyboard"));
        // The recognition actions here go to the maker's service (the local server), chosen.
        JsonConfigManager::instance()->setValue(QStringLiteral("aiServices/useSkabroAI"), true);
    }

    // The start's warm-up asks the maker's service only when the user chose it: its address
    // alone (the local server here) is no choice.
    void warmUpOnlyForTheChosenService()
    {
        m_aiServer.requests.clear();
        JsonConfigManager::instance()->setValue(QStringLiteral("aiServices/useSkabroAI"), false);
        Access::warmupAIService();
        QTest::qWait(300);
        QCOMPARE(m_aiServer.requests.size(), 0);

        JsonConfigManager::instance()->setValue(QStringLiteral("aiServices/useSkabroAI"), true);
        Access::warmupAIService();
        QTRY_VERIFY(!m_aiServer.requests.isEmpty());
        QCOMPARE(m_aiServer.requests.first().path(), QByteArray("/ai/health"));
    }

    // F1 opens the selector and releases the AI keys; a copied region returns the window to
    // Idle with the AI keys back and the hidden Esc released, and puts the region on the
    // clipboard.
    void screenshotRoadReturnsToIdleWithTheHotkeys()
    {
        MainWindow window;
        window.move(300, 200);
        QVERIFY(allGrabbed(kAIKeys, true));
        RegionSelector *selector = startSelection(window);
        QVERIFY(selector);
        QCOMPARE(window.appState(), int(MainWindow::CapturingScreenshot));
        QVERIFY(allGrabbed(kAIKeys, false));
        QVERIFY(!m_fake->isGrabbed(kEsc.first, kEsc.second));
        QVERIFY(m_fake->isGrabbed(kF1.first, kF1.second)); // stays for pin or cancel
        QCOMPARE(Access::savedPos(window), window.pos());

        QSignalSpy captured(Access::tool(window), &ScreenshotTool::screenshotCaptured);
        emit selector->regionSelected(QRect(40, 50, 120, 80), -1); // what Ctrl+C on a selection sends
        QCOMPARE(captured.count(), 1);
        QCOMPARE(window.appState(), int(MainWindow::Idle));
        QVERIFY(allGrabbed(kAIKeys, true));
        QVERIFY(!m_fake->isGrabbed(kEsc.first, kEsc.second));
        QCOMPARE(QGuiApplication::clipboard()->image().size(), QSize(120, 80));
        QTRY_VERIFY(!Access::tool(window)->regionSelector());
    }

    void screenshotKeyDuringSelection_data()
    {
        QTest::addColumn<QRect>("drag");
        QTest::addColumn<bool>("pinned");
        QTest::newRow("finished selection is pinned") << QRect(200, 200, 160, 90) << true;
        QTest::newRow("nothing selected cancels") << QRect() << false;
    }

    void screenshotKeyDuringSelection()
    {
        QFETCH(QRect, drag);
        QFETCH(bool, pinned);
        MainWindow window;
        RegionSelector *selector = startSelection(window);
        QVERIFY(selector);
        QPointer<RegionSelector> guard(selector);
        QSignalSpy pin(selector, &RegionSelector::stickyNoteRequested);
        if (!drag.isNull()) {
            realpointer::drag(drag);
            QTRY_VERIFY(selector->hasValidSelection());
        }
        letGuardExpire();
        QVERIFY(press(kF1));
        QCOMPARE(pin.count(), pinned ? 1 : 0);
        QCOMPARE(window.appState(), int(MainWindow::Idle));
        QVERIFY(!m_fake->isGrabbed(kEsc.first, kEsc.second));
        if (pinned) {
            QTRY_VERIFY(!guard); // the pin ends the selection
            QVERIFY(allGrabbed(kAIKeys, true));
        } else {
            // Only hidden, until the next selection replaces it; the AI keys are back at once.
            QVERIFY(guard && !guard->isVisible());
            QVERIFY(allGrabbed(kAIKeys, true));
            QVERIFY(startSelection(window));
            // The hidden selector's end gives nothing back to the newer selection.
            QTRY_VERIFY(!guard);
            QTest::qWait(50);
            QVERIFY(allGrabbed(kAIKeys, false));
            QVERIFY(!m_fake->isGrabbed(kEsc.first, kEsc.second));
            QCOMPARE(window.appState(), int(MainWindow::CapturingScreenshot));
            Access::tool(window)->closeSelectorAndEditWindow();
            QCOMPARE(window.appState(), int(MainWindow::Idle));
            QVERIFY(allGrabbed(kAIKeys, true));
        }
    }

    void aiKeysStartADirectAction_data()
    {
        QTest::addColumn<uint>("key");
        QTest::addColumn<int>("action");
        QTest::newRow("OCR") << 0x4Fu << 1;
        QTest::newRow("table") << 0x45u << 2;
        QTest::newRow("formula") << 0x4Du << 5;
        QTest::newRow("translate") << 0x54u << 3;
        QTest::newRow("analyse") << 0x49u << 4;
        QTest::newRow("AI dialog") << 0x44u << 10;
    }

    void aiKeysStartADirectAction()
    {
        QFETCH(uint, key);
        QFETCH(int, action);
        MainWindow window;
        ScreenshotTool *tool = Access::tool(window);

        // Refused by the guard (an action was just allowed): the action waits in the controller.
        letGuardExpire();
        QVERIFY(window.canPerformAction(QStringLiteral("Record"), {MainWindow::Idle}));
        QVERIFY(press({key, kCtrl}));
        QVERIFY(!tool->regionSelector());
        QCOMPARE(tool->pendingAIAction(), action);

        letGuardExpire();
        QVERIFY(press({key, kCtrl}));
        RegionSelector *selector = tool->regionSelector();
        QVERIFY(selector);
        QCOMPARE(selector->pendingAIAction(), action);
        QCOMPARE(tool->pendingAIAction(), 0);
        QCOMPARE(window.appState(), int(MainWindow::CapturingScreenshot));
        QVERIFY(allGrabbed(kAIKeys, false));
        tool->closeSelectorAndEditWindow();
        QCOMPARE(window.appState(), int(MainWindow::Idle));
        QVERIFY(allGrabbed(kAIKeys, true));
    }

    // With an editor open the capture button and the AI keys act on that editor.
    void openEditorIsPinnedOrActedOn()
    {
        MainWindow window;
        ScreenshotTool *tool = Access::tool(window);
        QPixmap image(120, 90);
        image.fill(Qt::darkCyan);
        tool->showEditWindow(image, QPoint(100, 100), 0);
        QTRY_VERIFY(tool->isEditWindowVisible());
        QPointer<ScreenshotEditWindow> editor = tool->editWindow();

        letGuardExpire();
        QVERIFY(press({0x54, kCtrl})); // translate runs on the editor, which hands over to its window
        QVERIFY(!tool->regionSelector());
        QCOMPARE(tool->pendingAIAction(), 0);
        QTRY_VERIFY(!editor);
        QCOMPARE(window.appState(), int(MainWindow::Idle));
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->inherits("TranslationResultWindow"))
                w->close();
        }

        tool->showEditWindow(image, QPoint(100, 100), 0);
        QTRY_VERIFY(tool->isEditWindowVisible());
        editor = tool->editWindow();
        QSignalSpy pin(editor.data(), &ScreenshotEditWindow::createStickyNoteRequested);
        letGuardExpire();
        QVERIFY(press(kF1));
        QCOMPARE(pin.count(), 1);
        QVERIFY(!tool->regionSelector());
        QCOMPARE(window.appState(), int(MainWindow::Idle));
    }

    void requestsThatDoNotStartASelection()
    {
        MainWindow window;
        ScreenshotTool *tool = Access::tool(window);

        // Two requests within 200 ms: the second is throttled. A busy machine may take longer
        // between the two presses; then there is no throttle to see.
        letGuardExpire();
        // Timed from before the first press, so the measured time is never shorter than the
        // real gap between the two requests.
        QElapsedTimer sinceFirst;
        sinceFirst.start();
        QVERIFY(press(kF1));
        QVERIFY(tool->regionSelector());
        tool->closeSelectorAndEditWindow();
        QVERIFY(press(kF1));
        if (sinceFirst.elapsed() < 180)
            QVERIFY(!tool->regionSelector());
        else
            tool->closeSelectorAndEditWindow();

        // A modal dialog is open.
        letGuardExpire();
        QDialog dialog;
        QTimer::singleShot(0, &dialog, [&] {
            press(kF1);
            dialog.reject();
        });
        dialog.exec();
        QVERIFY(!tool->regionSelector());
        QCOMPARE(window.appState(), int(MainWindow::Idle));

        // Recording without screenshots allowed: the guard refuses.
        window.transitionToState(MainWindow::Recording, QStringLiteral("test"));
        letGuardExpire();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Action blocked: \"Screenshot\""));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("  - (Idle|SelectingRegion)"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("  - (Idle|SelectingRegion)"));
        QVERIFY(press(kF1));
        QVERIFY(!tool->regionSelector());
    }

    // Allowed during a recording: the state stays Recording throughout and the AI keys stay
    // released until the recording ends.
    void screenshotDuringRecording()
    {
        JsonConfigManager::instance()->setValue(QStringLiteral("recorder/allowScreenshotDuringRecording"), true);
        MainWindow window;
        window.transitionToState(MainWindow::Recording, QStringLiteral("test"));
        RegionSelector *selector = startSelection(window);
        QVERIFY(selector);
        QCOMPARE(window.appState(), int(MainWindow::Recording));
        emit selector->regionSelected(QRect(10, 10, 50, 50), -1);
        QCOMPARE(window.appState(), int(MainWindow::Recording));
        QVERIFY(allGrabbed(kAIKeys, false));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("EMERGENCY RESET TRIGGERED"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Current state: \"Recording\""));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Emergency reset completed"));
        window.emergencyReset();
        QVERIFY(allGrabbed(kAIKeys, true));
    }

    // A request while a recording region is being chosen closes that selector, passes
    // through Idle and opens the screenshot selection 50 ms later without a second guard check.
    void requestWhileChoosingARecordingRegion()
    {
        MainWindow window;
        window.transitionToState(MainWindow::SelectingRegion, QStringLiteral("test"));
        QPointer<RegionSelector> recordingSelector = new RegionSelector(1);
        Access::recordingSelector(window) = recordingSelector;
        QSignalSpy states(&window, &MainWindow::appStateChanged);
        letGuardExpire();
        QVERIFY(press(kF1));
        QCOMPARE(window.appState(), int(MainWindow::Idle));
        QTRY_VERIFY(!recordingSelector);
        QTRY_VERIFY(Access::tool(window)->regionSelector());
        QCOMPARE(window.appState(), int(MainWindow::CapturingScreenshot));
        QCOMPARE(states.count(), 2);
        Access::tool(window)->closeSelectorAndEditWindow();
    }

    void fullScreenModeCopiesAndOpensTheEditorCentred()
    {
        JsonConfigManager::instance()->setValue(QStringLiteral("screenshot/fullScreenMode"), true);
        MainWindow window;
        ScreenshotTool *tool = Access::tool(window);
        QSignalSpy captured(tool, &ScreenshotTool::screenshotCaptured);
        letGuardExpire();
        QVERIFY(press(kF1));
        QVERIFY(!tool->regionSelector());
        QCOMPARE(captured.count(), 1);
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        QCOMPARE(QGuiApplication::clipboard()->image().size(), screen);
        QVERIFY(tool->isEditWindowVisible());
        const QPoint centre = QGuiApplication::primaryScreen()->geometry().center();
        QCOMPARE(tool->editWindow()->pos(), centre - QPoint(screen.width() / 2, screen.height() / 2));
        QCOMPARE(window.appState(), int(MainWindow::Idle));
        tool->closeEditWindow();
    }

    void toolKeysOnlyActDuringARecording()
    {
        MainWindow window;
        ScreenRecorder recorder;
        QSignalSpy tools(&recorder, &ScreenRecorder::annotationToolChanged);
        Access::setRecorder(window, &recorder);
        window.transitionToState(MainWindow::Recording, QStringLiteral("test"));
        QVERIFY(allGrabbed(kRecordingKeys, true));
        letGuardExpire();

        const QList<QPair<Combination, int>> toolKeys{
            {{0x49, kAlt}, 2}, {{0x4A, kAlt}, 3}, {{0x4F, kAlt}, 4}, {{0x4B, kAlt}, 5}};
        for (const auto &toolKey : toolKeys) {
            QVERIFY(press(toolKey.first));
            QCOMPARE(Access::annotationTool(window), toolKey.second);
        }

        // Esc and the exit-annotation key leave annotation mode; a second press does nothing.
        window.exitAnnotationMode();
        QCOMPARE(Access::annotationTool(window), 0);
        window.exitAnnotationMode();
        QCOMPARE(Access::annotationTool(window), 0);

        // Outside a recording, or without a recorder, a tool key does nothing.
        window.transitionToState(MainWindow::Idle, QStringLiteral("test"));
        Access::setRecorder(window, nullptr);
        window.transitionToState(MainWindow::Recording, QStringLiteral("test"));
        letGuardExpire();
        QVERIFY(press({0x49, kAlt}));
        QCOMPARE(Access::annotationTool(window), 0);
        QCOMPARE(tools.count(), 0);
    }

    // Esc during the countdown, or before the recording really started, changes nothing.
    void hiddenEscIgnoredBeforeTheRecordingRuns_data()
    {
        QTest::addColumn<bool>("countdown");
        QTest::newRow("countdown open") << true;
        QTest::newRow("recording not started yet") << false;
    }

    void hiddenEscIgnoredBeforeTheRecordingRuns()
    {
        QFETCH(bool, countdown);
        MainWindow window;
        ScreenRecorder recorder;
        QSignalSpy tools(&recorder, &ScreenRecorder::annotationToolChanged);
        Access::setRecorder(window, &recorder);
        window.transitionToState(MainWindow::Recording, QStringLiteral("test"));
        Access::setAnnotationTool(window, 3);
        QWidget countdownWindow;
        if (countdown)
            Access::countdown(window) = &countdownWindow;
        window.onHiddenEscPressed();
        QCOMPARE(Access::annotationTool(window), 3);
        QCOMPARE(tools.count(), 0);
        QCOMPARE(window.appState(), int(MainWindow::Recording));
    }

    // F1 pressed into another program's open menu: the screens are frozen at once, menu and
    // all, and the selection that opens once the menu lets go of the keyboard shows them.
    void screenshotKeyIntoAnotherProgramsMenu()
    {
        MainWindow window;
        const QSize size = QGuiApplication::primaryScreen()->geometry().size();
        QImage menuOpen(size, QImage::Format_RGB32);
        menuOpen.fill(Qt::darkGreen);
        QImage menuClosed(size, QImage::Format_RGB32);
        menuClosed.fill(Qt::darkBlue);
        ScreenGrabber::setInstance(std::make_shared<FakeScreenGrabber>(menuOpen));
        const auto realScreens = qScopeGuard([] { ScreenGrabber::setInstance(nullptr); });
        letGuardExpire();
        m_fake->held = true;
        QVERIFY(m_fake->pressWhileHeld(kF1.first, kF1.second));
        ScreenGrabber::setInstance(std::make_shared<FakeScreenGrabber>(menuClosed));
        QCOMPARE(window.appState(), int(MainWindow::Idle));

        m_fake->held = false;
        QTRY_VERIFY(Access::tool(window)->regionSelector() && Access::tool(window)->regionSelector()->isVisible());
        QPointer<RegionSelector> selector = Access::tool(window)->regionSelector();
        QTRY_VERIFY(!selector->frozenComposite().isNull());
        QCOMPARE(selector->frozenComposite().toImage().pixelColor(5, 5), QColor(Qt::darkGreen));
        window.onHiddenEscPressed();
        QTRY_VERIFY(!selector);
    }

    // Esc in a screenshot selection closes it, returns to Idle and gives the AI keys back at once.
    void hiddenEscCancelsAScreenshotSelection()
    {
        MainWindow window;
        QPointer<RegionSelector> selector = startSelection(window);
        QVERIFY(selector);
        window.onHiddenEscPressed();
        QCOMPARE(window.appState(), int(MainWindow::Idle));
        QVERIFY(allGrabbed(kAIKeys, true));
        QTRY_VERIFY(!selector);
    }

    void emergencyResetClosesRecordingWindows()
    {
        MainWindow window;
        ScreenRecorder *recorder = new ScreenRecorder(&window);
        Access::setRecorder(window, recorder);
        QPointer<QWidget> control = new QWidget;
        QPointer<QWidget> border = new QWidget;
        control->setAttribute(Qt::WA_DeleteOnClose);
        border->setAttribute(Qt::WA_DeleteOnClose);
        control->show();
        border->show();
        Access::controlWindow(window) = control;
        Access::borderWindow(window) = border;
        window.transitionToState(MainWindow::Recording, QStringLiteral("test"));
        Access::setAnnotationTool(window, 4);

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("EMERGENCY RESET TRIGGERED"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Current state: \"Recording\""));
        QTest::ignoreMessage(QtWarningMsg, "[MainWindow] Force stopping recorder");
        QTest::ignoreMessage(QtWarningMsg, "[MainWindow] Force closing recording window");
        QTest::ignoreMessage(QtWarningMsg, "[MainWindow] Force closing border window");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Emergency reset completed, state restored to Idle"));
        letGuardExpire();
        QVERIFY(press(kShiftEsc));
        QCOMPARE(window.appState(), int(MainWindow::Idle));
        QCOMPARE(Access::annotationTool(window), 0);
        QTRY_VERIFY(!control && !border);
        QVERIFY(allGrabbed(kRecordingKeys, false));
        QVERIFY(allGrabbed(kAIKeys, true));
        QVERIFY(m_fake->isGrabbed(kShiftEsc.first, kShiftEsc.second)); // stays registered
    }

    // Shift+Esc while choosing a recording region closes that selector and returns to Idle; a
    // screenshot selection is left to the controller and ends with Esc.
    void emergencyResetDuringSelections()
    {
        MainWindow window;
        window.transitionToState(MainWindow::SelectingRegion, QStringLiteral("test"));
        QPointer<RegionSelector> recordingSelector = new RegionSelector(1);
        Access::recordingSelector(window) = recordingSelector;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("EMERGENCY RESET TRIGGERED"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Current state: \"SelectingRegion\""));
        QTest::ignoreMessage(QtWarningMsg, "[MainWindow] Force closing RegionSelector");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Emergency reset completed"));
        letGuardExpire();
        QVERIFY(press(kShiftEsc));
        QCOMPARE(window.appState(), int(MainWindow::Idle));
        QTRY_VERIFY(!recordingSelector);

        QPointer<RegionSelector> selector = startSelection(window);
        QVERIFY(selector);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("EMERGENCY RESET TRIGGERED"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Current state: \"CapturingScreenshot\""));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Emergency reset completed"));
        letGuardExpire();
        QVERIFY(press(kShiftEsc));
        QCOMPARE(window.appState(), int(MainWindow::Idle));
        QVERIFY(selector && selector->isVisible());
        // The selector holds the keyboard and takes Esc itself: the desktop keeps its Esc,
        // before that Esc and after it.
        QVERIFY(!m_fake->isGrabbed(kEsc.first, kEsc.second));
        QTest::keyClick(selector.data(), Qt::Key_Escape);
        QTRY_VERIFY(!selector);
        QCOMPARE(window.appState(), int(MainWindow::Idle));
        QTest::qWait(50);
        QVERIFY(!m_fake->isGrabbed(kEsc.first, kEsc.second));
        QVERIFY(allGrabbed(kAIKeys, true));
    }

    // A save from the selector leaves it hidden until the next selection; a hidden selector
    // has nothing to close, so the desktop gets its Esc back with the end of the capture.
    void selectorSaveGivesEscBack()
    {
        MainWindow window;
        QPointer<RegionSelector> selector = startSelection(window);
        QVERIFY(selector);
        QTimer closer;
        connect(&closer, &QTimer::timeout, [] {
            if (QWidget *dialog = QApplication::activeModalWidget())
                dialog->close();
        });
        closer.start(50);
        QSignalSpy ended(Access::tool(window), &ScreenshotTool::editWindowClosed);
        emit selector->saveRequested(QRect(40, 50, 120, 80));
        closer.stop();
        QCOMPARE(ended.count(), 1);
        QCOMPARE(window.appState(), int(MainWindow::Idle));
        QVERIFY(selector && !selector->isVisible());
        QVERIFY(!m_fake->isGrabbed(kEsc.first, kEsc.second));
        QTest::qWait(350); // past the check that follows an editor's end
        QVERIFY(!m_fake->isGrabbed(kEsc.first, kEsc.second));
        QVERIFY(allGrabbed(kAIKeys, true));
    }

    void editorClosingRestoresTheWindowPosition()
    {
        MainWindow window;
        window.move(400, 300);
        RegionSelector *selector = startSelection(window);
        QVERIFY(selector);
        window.move(10, 20);
        Access::tool(window)->closeSelectorAndEditWindow();
        QTRY_COMPARE(window.pos(), QPoint(400, 300));
    }

    void mouseTriggerIsArmedAgainAfterACapture()
    {
        JsonConfigManager::instance()->setValue(QStringLiteral("hotkeys/screenshotMode"), QStringLiteral("winMiddle"));
        MainWindow window;
        QVERIFY(!m_fake->isGrabbed(kF1.first, kF1.second));
        QCOMPARE(m_fake->grabbedButton(), 4);
        letGuardExpire();
        QVERIFY(m_fake->clickWithSuper(4));
        QVERIFY(Access::tool(window)->regionSelector());
        QCOMPARE(m_fake->grabbedButton(), 0); // disarmed by the click
        Access::tool(window)->closeSelectorAndEditWindow();
        QCOMPARE(m_fake->grabbedButton(), 4);
    }
};

SKARBO_TEST_MAIN(TestMainWindowCapture)
#include "test_mainwindow_capture.moc"
