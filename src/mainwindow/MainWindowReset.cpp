// The three keys that end or leave a mode whatever has the focus: the emergency reset
// (Shift+Esc), the hidden global Esc and the exit from annotation mode.

#include "mainwindow/MainWindow.h"

#include "capture/RegionSelector.h"
#include "capture/ScreenshotTool.h"
#include "capture/ScrollingCapture.h"
#include "recording/ScreenRecorder.h"

#include <QDebug>

void MainWindow::emergencyReset()
{
    qWarning() << "[MainWindow] 🚨🚨🚨 EMERGENCY RESET TRIGGERED 🚨🚨🚨";
    qWarning() << "[MainWindow] Current state:" << stateToString(AppState(m_appState));

    if (m_countdownWindow) {
        qWarning() << "[MainWindow] Force closing countdown window";
        m_countdownWindow->close();
        m_countdownWindow = nullptr;
    }
    if (cancelPendingFullScreenStart())
        qWarning() << "[MainWindow] Full-screen start before its countdown called off";
    if (m_regionSelector) {
        qWarning() << "[MainWindow] Force closing RegionSelector";
        tearDownSelector(m_regionSelector);
        m_regionSelector = nullptr;
    }
    if (m_recorder) {
        qWarning() << "[MainWindow] Force stopping recorder";
        // The recorder finishes its stop on its own and is not deleted here.
        m_recorder->stopRecording();
        m_recorder = nullptr;
    }
    if (m_currentRecordingWindow) {
        qWarning() << "[MainWindow] Force closing recording window";
        m_currentRecordingWindow->close();
        m_currentRecordingWindow = nullptr;
    }
    if (m_recordingBorderWindow) {
        qWarning() << "[MainWindow] Force closing border window";
        m_recordingBorderWindow->close();
        m_recordingBorderWindow = nullptr;
    }

    // The direct transition: it also leaves Recording, Stopping and Mixing.
    transitionToState(Idle, QStringLiteral("Emergency reset"));
    m_annotationTool = 0;

    if (m_trayIcon)
        m_trayIcon->showMessage(QStringLiteral("Skarbo"), tr("🚨 紧急重置完成\n所有操作已中止，状态已恢复"),
                                QSystemTrayIcon::Warning, 3000);
    qWarning() << "[MainWindow] ✅ Emergency reset completed, state restored to Idle";
}

void MainWindow::onHiddenEscPressed()
{
    if (m_countdownWindow) {
        qDebug() << "[MainWindow] ESC during countdown ignored";
        return;
    }
    if (m_scrollingCapture && m_scrollingCapture->isActive()) {
        m_scrollingCapture->escape();
        // Adjusting still takes Esc; a cancelled capture releases it when it is released.
        return;
    }
    switch (m_appState) {
    case Recording:
        if (m_recorder && m_recorder->state() != RecorderState::Recording && m_recorder->state() != RecorderState::Paused) {
            qDebug() << "[MainWindow] ESC ignored: the recording has not started yet";
            return;
        }
        if (m_annotationTool != 0 && m_recorder) {
            m_recorder->setAnnotationTool(0);
            m_annotationTool = 0;
            qDebug() << "[MainWindow] ESC left annotation mode";
            return;
        }
        qDebug() << "[MainWindow] ESC ignored during recording (the record key stops it)";
        return;
    case CapturingScreenshot:
        if (!m_screenshotTool)
            return;
        m_screenshotTool->closeSelectorAndEditWindow();
        safeTransition(Idle, QStringLiteral("Screenshot cancelled by ESC"));
        reregisterAIHotkeys();
        rearmMouseTrigger();
        return;
    case Idle:
        if (m_screenshotTool)
            m_screenshotTool->closeSelectorAndEditWindow();
        return;
    default:
        // A selector that is open handles Esc itself through its keyboard grab.
        return;
    }
}

void MainWindow::exitAnnotationMode()
{
    if (m_appState == Recording && m_annotationTool != 0 && m_recorder) {
        m_recorder->setAnnotationTool(0);
        m_annotationTool = 0;
        qDebug() << "[MainWindow] Annotation mode left";
        return;
    }
    qDebug() << "[MainWindow] Exit annotation ignored: no annotation tool in a recording";
}
