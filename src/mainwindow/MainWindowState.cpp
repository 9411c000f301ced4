// The application state, its one writer, the safe transition that protects a recording, the
// action guard, the global-Esc rule and the enabling of the main buttons.

#include "mainwindow/MainWindow.h"

#include "capture/RegionSelector.h"
#include "capture/ScreenshotTool.h"
#include "capture/ScrollingCapture.h"
#include "config/JsonConfigManager.h"
#include "hotkeys/GlobalHotkey.h"

#include <QAction>
#include <QDebug>
#include <QKeySequence>
#include <QPushButton>
#include <QWidget>

namespace {
// The shortest gap in milliseconds between two allowed actions: after 150 ms a request is refused,
// at exactly 200 ms it passes.
constexpr qint64 kActionThrottleMs = 200;
}

QString MainWindow::stateToString(AppState state)
{
    switch (state) {
    case Idle: return QStringLiteral("Idle");
    case CapturingScreenshot: return QStringLiteral("CapturingScreenshot");
    case SelectingRegion: return QStringLiteral("SelectingRegion");
    case Recording: return QStringLiteral("Recording");
    case Stopping: return QStringLiteral("Stopping");
    case Mixing: return QStringLiteral("Mixing");
    }
    // Reached only by a number outside the enumeration, which is possible because callers cast
    // m_appState to AppState. Without a default case, compilers can warn when a new state has no
    // name here.
    return QStringLiteral("Unknown");
}

// Changes the state unconditionally and brings all that depends on it into line: annotation and AI
// hotkeys, global Esc, tray and buttons. It also leaves Recording without objection, so code that
// must not interrupt a recording goes through safeTransition().
void MainWindow::transitionToState(AppState newState, const QString &reason)
{
    // Asking for the current state has no effect at all: no signal, no hotkey work, and the timer
    // keeps measuring from the real entry.
    if (newState == m_appState)
        return;
    const AppState oldState = AppState(m_appState);
    const qint64 duration = m_stateTimer.elapsed();
    // The new value is stored before the signal and the helpers below, because they work from
    // m_appState and would otherwise apply the old state's rules.
    m_appState = newState;
    m_stateTimer.restart();
    qDebug() << "[MainWindow] 🔄 State transition:" << stateToString(oldState) << "→" << stateToString(newState)
             << "Duration:" << duration << "ms" << "Reason:" << reason;
    emit appStateChanged();

    if (newState == Recording) {
        registerAnnotationHotkeys();
        qDebug() << "[MainWindow] 📝 Annotation hotkeys registered (entering Recording state)";
    } else if (oldState == Recording) {
        unregisterAnnotationHotkeys();
        qDebug() << "[MainWindow] ✓ Recording hotkeys unregistered (pause + annotation)";
        qDebug() << "[MainWindow] 📝 Annotation hotkeys unregistered (leaving Recording state)";
        m_annotationTool = 0;
        qDebug() << "[MainWindow] Annotation tool reset to 0 (leaving Recording state)";
        reregisterAIHotkeys();
        qDebug() << "[MainWindow] 🔥 AI hotkeys re-registered (leaving Recording state)";
    }

    applyGlobalEscRule();
    applyTrayState();
    updateButtonStates();
}

// Derives the entries from m_appState alone, so it has to run after the state has changed. Leaving
// Recording hides the stop entry already at Stopping, which prevents a second stop from the tray.
void MainWindow::applyTrayState()
{
    if (!m_trayIcon)
        return;
    if (m_openHistoryFolderAction)
        m_openHistoryFolderAction->setEnabled(m_appState == Idle);
    if (m_checkUpdateAction)
        m_checkUpdateAction->setEnabled(m_appState == Idle);
    if (m_stopRecordingAction) {
        m_stopRecordingAction->setVisible(m_appState == Recording);
        m_stopRecordingAction->setEnabled(m_appState == Recording);
    }
}

void MainWindow::safeTransition(AppState newState, const QString &reason)
{
    // Out of Recording only Stopping and Mixing pass. A screenshot that ends with a request for
    // Idle is refused while a recording runs; from any other state everything passes.
    if (m_appState != Recording || newState == Recording || newState == Stopping || newState == Mixing) {
        transitionToState(newState, reason);
        return;
    }
    qWarning() << "[SafeTransition] ⚠️ Blocked state change during recording:" << stateToString(AppState(m_appState))
               << "-X->" << stateToString(newState) << "Reason:" << reason;
    qWarning() << "[SafeTransition] 💡 Recording state is protected, use transitionToState() directly if needed";
}

// Guards an action twice, by time and by state. The time check comes first, so a request that
// arrives too soon is refused even in an allowed state.
bool MainWindow::canPerformAction(const QString &actionName, const QList<AppState> &allowedStates)
{
    const qint64 elapsed = m_actionTimer.elapsed();
    if (elapsed < kActionThrottleMs) {
        qDebug() << "[MainWindow] 🛡️ Action throttled:" << actionName << "Elapsed:" << elapsed
                 << "ms (threshold:" << kActionThrottleMs << "ms)";
        return false;
    }
    if (allowedStates.contains(AppState(m_appState))) {
        // Only an allowed action restarts the timer. One blocked by the state does not delay the
        // next request.
        m_actionTimer.restart();
        qDebug() << "[MainWindow] ✅ Action allowed:" << actionName << "State:" << stateToString(AppState(m_appState));
        return true;
    }
    qWarning() << "[MainWindow] ❌ Action blocked:" << actionName << "Current state:"
               << stateToString(AppState(m_appState)) << "Allowed states:" << allowedStates.size();
    for (AppState state : allowedStates)
        qWarning().noquote() << "  - " + stateToString(state);
    return false;
}

bool MainWindow::needsGlobalEsc() const
{
    // These states win over any window checked below: even with a selector or countdown still
    // there, Esc is not taken from the desktop during a recording.
    if (m_appState == Recording || m_appState == Stopping || m_appState == Mixing) {
        qDebug() << "[MainWindow] Recording-related state - global ESC not needed";
        return false;
    }
    // A hidden selector has nothing left to close, and one that holds the keyboard receives Esc
    // itself: neither may keep Esc from the rest of the desktop.
    const RegionSelector *selector = m_screenshotTool ? m_screenshotTool->regionSelector() : nullptr;
    if (selector && selector->isVisible() && QWidget::keyboardGrabber() != selector) {
        qDebug() << "[MainWindow] Screenshot selector active - global ESC needed";
        return true;
    }
    // Here the pointer's existence is enough; unlike the screenshot selector above, neither
    // visibility nor keyboard grab is asked about.
    if (m_regionSelector) {
        qDebug() << "[MainWindow] Region selector active - global ESC needed";
        return true;
    }
    if (m_countdownWindow) {
        qDebug() << "[MainWindow] Countdown window active - global ESC needed";
        return true;
    }
    if (m_scrollingCapture && m_scrollingCapture->isActive()) {
        qDebug() << "[MainWindow] Scrolling capture active - global ESC needed";
        return true;
    }
    qDebug() << "[MainWindow] No active windows requiring global ESC";
    return false;
}

// Holds the global Esc exactly as long as needsGlobalEsc() asks for it. It does not watch its
// conditions, so it must be called again when a window or capture among them comes or goes without
// a state change, as the scrolling capture does.
void MainWindow::applyGlobalEscRule()
{
    if (!m_escHotkey)
        return;
    const bool needed = needsGlobalEsc();
    // An Esc that is already registered is left alone, so repeated calls do not register it anew.
    if (needed && !m_escHotkey->isRegistered())
        m_escHotkey->setShortcut(QKeySequence(QStringLiteral("Esc")));
    else if (!needed)
        m_escHotkey->unregisterHotkey();
}

void MainWindow::updateButtonStates()
{
    // The countdown is not an AppState; only its window shows that one is running, so it is
    // checked apart from the state.
    const bool countdown = !m_countdownWindow.isNull();
    const bool idle = m_appState == Idle;
    if (m_regionButton)
        m_regionButton->setEnabled(idle && !countdown);
    if (m_openButton)
        m_openButton->setEnabled(idle && !countdown);
    // The record button also stays usable during a countdown, a region selection and a recording.
    // With no countdown it is off in CapturingScreenshot, Stopping and Mixing.
    if (m_recordButton)
        m_recordButton->setEnabled(countdown || m_appState == Idle || m_appState == SelectingRegion ||
                                   m_appState == Recording);
}
