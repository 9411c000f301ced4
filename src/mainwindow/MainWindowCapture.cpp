// The screenshot road: the main window decides whether a capture may start, releases the
// hotkeys that would disturb the selection, hands the work to the capture controller and, when
// the controller reports back, returns to Idle and takes the hotkeys back.

#include "mainwindow/MainWindow.h"

#include "capture/RegionSelector.h"
#include "capture/ScreenshotTool.h"
#include "config/JsonConfigManager.h"
#include "hotkeys/GlobalHotkey.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDebug>
#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QTimer>

#include <cmath>

namespace {

// The default is passed to the lookup, so an empty string coming back is a result of its own.
// restoreCaptureHotkeys relies on that and leaves such a hotkey without a key.
QString configuredText(const QString &key, const QString &defaultText)
{
    return JsonConfigManager::instance()->value(key, defaultText).toString();
}

} // namespace

// The two direct connections run their handlers inside the emit. When startFullScreenPath emits
// screenshotCaptured, onScreenshotCaptured has therefore finished before the emit returns.
void MainWindow::connectScreenshotTool()
{
    connect(m_screenshotTool, &ScreenshotTool::screenshotCaptured, this, &MainWindow::onScreenshotCaptured,
            Qt::DirectConnection);
    connect(m_screenshotTool, &ScreenshotTool::editWindowClosed, this, &MainWindow::onEditWindowClosed,
            Qt::DirectConnection);
    // Both scrolling requests end in one handler; only the flag tells manual mode (true) from the
    // other (false).
    connect(m_screenshotTool, &ScreenshotTool::scrollingCaptureRequested, this,
            [this](const QRect &rect) { onScrollingCaptureWithRect(rect, false); });
    connect(m_screenshotTool, &ScreenshotTool::manualScrollingCaptureRequested, this,
            [this](const QRect &rect) { onScrollingCaptureWithRect(rect, true); });
    connect(m_screenshotTool, &ScreenshotTool::recordingRequestedFromToolbar, this,
            &MainWindow::onToolbarRecordingRequested);
    connect(m_screenshotTool, &ScreenshotTool::selectionCancelledByScreenChange, this,
            [this] { tellScreensChanged(tr("显示器发生了变化，本次选区已取消。")); });
}

// Accepts null. Deletion waits for the event loop, so a caller reached through one of the
// selector's own signals can still return through it. Until then a QPointer to the selector stays
// set, which is why continueRegionCapture clears its own at once.
void MainWindow::tearDownSelector(RegionSelector *selector)
{
    if (!selector)
        return;
    selector->stopDetection();
    selector->releaseKeyboard();
    selector->releaseMouse();
    selector->hide();
    selector->deleteLater();
}

// Turns the configured mode into a button number: "winMiddle" gives 4, for example. "keyboard" or
// an unknown text leaves 0, and then the filter is not touched.
void MainWindow::rearmMouseTrigger()
{
    const QString mode = configuredText(QStringLiteral("hotkeys/screenshotMode"), QStringLiteral("keyboard"));
    int button = 0;
    if (mode == QLatin1String("winLeft"))
        button = 1;
    else if (mode == QLatin1String("winMiddle"))
        button = 4;
    else if (mode == QLatin1String("winRight"))
        button = 2;
    if (button != 0)
        GlobalHotkeyFilter::instance()->setWinMouseHotkey(button, m_screenshotHotkey);
}

void MainWindow::onRegionCapture()
{
    // Recording is added to the allowed states only when the setting permits it, and the setting
    // is read only while a recording runs.
    QList<AppState> allowed{Idle, SelectingRegion};
    if (m_appState == Recording &&
        JsonConfigManager::instance()->value(QStringLiteral("recorder/allowScreenshotDuringRecording"), false).toBool())
        allowed << Recording;
    if (!canPerformAction(QStringLiteral("Screenshot"), allowed))
        return;
    continueRegionCapture();
}

// Takes the same road as a region capture. Which of the two happens is decided in
// continueRegionCapture from screenshot/fullScreenMode, not by the slot that was called.
void MainWindow::onFullScreenCapture()
{
    onRegionCapture();
}

// The admitted request from the open editor on; also the target of the delayed retry, which is
// not put to the guard again.
void MainWindow::continueRegionCapture()
{
    // An open editor comes first: it is pinned, and the request ends without a change of state.
    if (m_screenshotTool->isEditWindowVisible()) {
        qDebug() << "[MainWindow] Edit window open, pinning it instead of a new capture";
        m_screenshotTool->pinEditWindow();
        return;
    }

    if (m_appState == SelectingRegion && m_regionSelector) {
        qDebug() << "[MainWindow] Closing the recording region selector for a screenshot";
        tearDownSelector(m_regionSelector);
        // Cleared now because the selector is deleted later; otherwise the retry could find it
        // still set.
        m_regionSelector = nullptr;
        safeTransition(Idle, QStringLiteral("Closed region selector for screenshot"));
        // The retry comes 50 ms later, inside the 200 ms throttle, so going through
        // onRegionCapture again would get it refused.
        QTimer::singleShot(50, this, &MainWindow::continueRegionCapture);
        return;
    }

    if (QApplication::activeModalWidget()) {
        qDebug() << "[MainWindow] Modal dialog is active (e.g., color picker), ignoring screenshot hotkey to prevent system deadlock";
        qDebug() << "[MainWindow] Please close the dialog first, then take screenshot";
        return;
    }

    if (JsonConfigManager::instance()->value(QStringLiteral("screenshot/fullScreenMode"), false).toBool())
        startFullScreenPath();
    else
        startRegionPath();
}

// Copies, shows and announces the picture in one go. It sets no state itself; the signal at the
// end does that through onScreenshotCaptured.
void MainWindow::startFullScreenPath()
{
    const QPixmap pixmap = m_screenshotTool->captureFullScreen();
    // Checked before the clipboard is written, so a failed capture leaves the clipboard content
    // alone.
    if (pixmap.isNull()) {
        qWarning() << "[MainWindow] Full screen capture failed";
        return;
    }
    QGuiApplication::clipboard()->setPixmap(pixmap, QClipboard::Clipboard);

    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QPoint center = screen ? screen->geometry().center() : QPoint();
    // The pixmap counts device pixels, the screen geometry logical ones. A 2880x1800 pixmap at
    // ratio 1.5 is 1920x1200 logical; on a screen of that size at (0, 0) the centre is (959, 599),
    // so the editor goes to (-1, -1).
    const double ratio = pixmap.devicePixelRatio() > 0 ? pixmap.devicePixelRatio() : 1.0;
    const int logicalWidth = int(std::lround(pixmap.width() / ratio));
    const int logicalHeight = int(std::lround(pixmap.height() / ratio));
    const QPoint topLeft(center.x() - logicalWidth / 2, center.y() - logicalHeight / 2);
    qDebug() << "[MainWindow] Full screen capture, editor at" << topLeft;

    m_screenshotTool->showEditWindow(pixmap, topLeft, 0);
    // Emitted on the tool's behalf, so that whoever listens to the tool hears of this capture as
    // of any other.
    emit m_screenshotTool->screenshotCaptured(pixmap);
}

void MainWindow::startRegionPath()
{
    // During a recording the state stays Recording; onScreenshotCaptured and onEditWindowClosed
    // look at it to end the capture without touching the recording state.
    if (m_appState != Recording)
        safeTransition(CapturingScreenshot, QStringLiteral("User initiated screenshot"));

    // A registered global hotkey takes its key before the focused window sees it. Esc and the six
    // AI keys are released before the selector opens, so that they can reach it as ordinary key
    // presses.
    m_escHotkey->unregisterHotkey();
    for (GlobalHotkey *hotkey :
         {m_ocrHotkey, m_translateHotkey, m_extractTableHotkey, m_extractFormulaHotkey, m_analyzeHotkey, m_aiDialogHotkey})
        hotkey->unregisterHotkey();

    m_savedWindowPos = pos();
    qDebug() << "[MainWindow] Starting region selection";
    m_screenshotTool->startRegionSelection(0);

    // Asked for only after the start, since there may be no selector. The captured pointer serves
    // only for comparison and is not dereferenced in the handler.
    if (RegionSelector *selector = m_screenshotTool->regionSelector()) {
        connect(selector, &RegionSelector::aboutToDestroy, this,
                [this, selector] { onCaptureSelectorDestroyed(selector); });
    }
}

void MainWindow::onCaptureSelectorDestroyed(const RegionSelector *selector)
{
    // Whatever the state: once the selector is gone the global Esc may be needed no longer.
    QTimer::singleShot(0, this, &MainWindow::applyGlobalEscRule);
    // A newer selection keeps the keys released for itself.
    const RegionSelector *current = m_screenshotTool->regionSelector();
    // If A goes while B is already the current selector, nothing is restored. If the tool still
    // names A, or names none, the keys come back.
    if (current && current != selector)
        return;
    restoreCaptureHotkeys();
}

// Works only in Idle and CapturingScreenshot; in Recording, for instance, the keys are left as
// they are.
void MainWindow::restoreCaptureHotkeys()
{
    if (m_appState != Idle && m_appState != CapturingScreenshot)
        return;
    const struct
    {
        GlobalHotkey *hotkey;
        const char *key;
        const char *defaultText;
    } aiKeys[] = {
        {m_ocrHotkey, "hotkeys/ocr", "Ctrl+O"},
        {m_translateHotkey, "hotkeys/translate", "Ctrl+T"},
        {m_extractTableHotkey, "hotkeys/extractTable", "Ctrl+E"},
        {m_extractFormulaHotkey, "hotkeys/extractFormula", "Ctrl+M"},
        {m_analyzeHotkey, "hotkeys/analyze", "Ctrl+I"},
        {m_aiDialogHotkey, "hotkeys/aiDialog", "Ctrl+D"},
    };
    // Keys already registered are skipped, so this may run after another path has taken them back.
    // An empty setting leaves its hotkey without a key.
    for (const auto &ai : aiKeys) {
        if (ai.hotkey->isRegistered())
            continue;
        const QString text = configuredText(QString::fromLatin1(ai.key), QString::fromLatin1(ai.defaultText));
        if (!text.isEmpty())
            ai.hotkey->setShortcut(QKeySequence::fromString(text, QKeySequence::NativeText));
    }
    rearmMouseTrigger();
    qDebug() << "[MainWindow] Capture hotkeys restored after the selector closed";
}

// Ends a capture in one of two ways: a running recording keeps its state and only loses the
// selector, otherwise the window returns to Idle and the AI hotkeys are registered again.
void MainWindow::onScreenshotCaptured(const QPixmap &screenshot)
{
    qDebug() << "[MainWindow] Screenshot captured, size:" << screenshot.size();
    m_savedWindowPos = pos();
    if (m_appState == Recording) {
        if (RegionSelector *selector = m_screenshotTool->regionSelector())
            tearDownSelector(selector);
        m_escHotkey->unregisterHotkey();
        return;
    }
    safeTransition(Idle, QStringLiteral("Screenshot captured"));
    reregisterAIHotkeys();
    // Done last, so that Esc ends up released whatever the transition and the registration before
    // it did.
    m_escHotkey->unregisterHotkey();
}

void MainWindow::onEditWindowClosed()
{
    // Bound to nothing: the window is only moved back when it still exists.
    QPointer<MainWindow> self(this);
    QTimer::singleShot(100, [self] {
        // The pointer becomes null if the window is deleted within the 100 ms. A saved position of
        // (0, 0) counts as none, so no move follows.
        if (self && self->m_savedWindowPos != QPoint(0, 0))
            self->move(self->m_savedWindowPos);
    });

    if (m_appState == Recording) {
        if (RegionSelector *selector = m_screenshotTool->regionSelector())
            tearDownSelector(selector);
        m_escHotkey->unregisterHotkey();
        return;
    }
    if (m_appState == CapturingScreenshot) {
        safeTransition(Idle, QStringLiteral("Edit window closed"));
        reregisterAIHotkeys();
        rearmMouseTrigger();
        // The rule is applied twice on this path: at once below, and again after 300 ms against
        // the state of that moment.
        QTimer::singleShot(300, this, &MainWindow::applyGlobalEscRule);
    }
    // The end of a capture in any other state (a leftover selector closed in Idle) must not
    // leave the global Esc behind either.
    applyGlobalEscRule();
}

// Goes straight to region selection, without canPerformAction and without reading the full-screen
// setting.
void MainWindow::onDelayedCapture()
{
    if (QApplication::activeModalWidget()) {
        qDebug() << "[MainWindow] Modal dialog is active (e.g., color picker), ignoring screenshot hotkey to prevent system deadlock";
        qDebug() << "[MainWindow] Please close the dialog first, then take screenshot";
        return;
    }
    // Unlike continueRegionCapture, this closes an open editor instead of pinning it. It tries
    // again every 150 ms until the editor is no longer visible, checking for a modal dialog each
    // time.
    if (m_screenshotTool->isEditWindowVisible()) {
        m_screenshotTool->closeEditWindow();
        QTimer::singleShot(150, this, &MainWindow::onDelayedCapture);
        return;
    }
    safeTransition(CapturingScreenshot, QStringLiteral("User initiated screenshot (F1)"));
    m_escHotkey->unregisterHotkey();
    m_savedWindowPos = pos();
    m_screenshotTool->startRegionSelection(0);
}
