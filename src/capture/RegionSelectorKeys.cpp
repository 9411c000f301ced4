// RegionSelector: keyboard rules, recognition shortcuts, the detection-mode switch and Esc.
#include "capture/RegionSelector.h"

#include "capture/BackgroundOverlay.h"
#include "config/JsonConfigManager.h"
#include "hotkeys/GlobalHotkey.h"

#include <QCursor>
#include <QApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTimer>

namespace {

// One recognition shortcut. key and defaultText are the setting to read and its fallback.
// pendingAction is stored when there is no selection yet, and toolIndex is sent at once when there
// is one. finishSelecting maps the first to the second, so a new row needs a case there too.
struct Shortcut
{
    const char *key;
    const char *defaultText;
    int pendingAction;
    int toolIndex;
    const char *name;
};

// In the order in which they are checked.
const Shortcut kShortcuts[] = {
    {"hotkeys/ocr", "Ctrl+O", 1, -2, "OCR"},
    {"hotkeys/translate", "Ctrl+T", 3, -3, "Translate"},
    {"hotkeys/extractTable", "Ctrl+E", 2, -4, "Extract Table"},
    {"hotkeys/extractFormula", "Ctrl+M", 5, -5, "Extract Formula"},
    {"hotkeys/analyze", "Ctrl+I", 4, -6, "Analyze"},
    {"hotkeys/aiDialog", "Ctrl+D", 10, -10, "AI Dialog"},
};

} // namespace

// The order decides who gets a key: the colour picker first, then Esc, then the shortcuts and
// selection keys of purpose 0, and last Tab and the confirm keys.
void RegionSelector::keyPressEvent(QKeyEvent *event)
{
    if (handleColorPickerKey(event))
        return;
    if (event->key() == Qt::Key_Escape) {
        escapeInKeyPress(event);
        return;
    }
    // After emitRegionSelected the widget lets the mouse through and its keys are ignored as well.
    // Esc is handled above this check, so it still works.
    if (m_isClosing || testAttribute(Qt::WA_TransparentForMouseEvents)) {
        event->ignore();
        return;
    }
    if (m_purpose == 0) {
        // Holding a key down must not fire a shortcut or switch the mode over and over.
        if (event->isAutoRepeat()) {
            event->accept();
            return;
        }
        if (handleShortcutKeys(event) || handleSelectedKeys(event))
            return;
    }
    if (event->key() == Qt::Key_Tab) {
        // Tab is consumed in every state, but the mode changes only before a selection exists.
        if (m_state == StateIdle)
            switchDetectionMode();
        event->accept();
        return;
    }
    const int key = event->key();
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && confirmCandidate()) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Compares the pressed chord with the configured ones, which are read on each key press. Returns
// true when a shortcut took the key.
bool RegionSelector::handleShortcutKeys(QKeyEvent *event)
{
    const int key = event->key();
    // A modifier pressed alone is not a chord yet.
    if (key == 0 || key == Qt::Key_unknown || key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt
        || key == Qt::Key_Meta)
        return false;
    const QKeySequence pressed(QKeyCombination(event->modifiers(), Qt::Key(key)));
    JsonConfigManager *config = JsonConfigManager::instance();
    for (const Shortcut &shortcut : kShortcuts) {
        const QString text = config->value(QLatin1String(shortcut.key), QLatin1String(shortcut.defaultText)).toString();
        // An empty setting turns the shortcut off.
        if (text.isEmpty())
            continue;
        if (pressed.matches(QKeySequence(text)) != QKeySequence::ExactMatch)
            continue;
        event->accept();
        if (m_state != StateSelected || m_selection.isEmpty()) {
            // Without a selection the choice is remembered and finishSelecting carries it out.
            // Ctrl+T with default settings stores 3, which becomes tool index -3 there, the same
            // index the direct path below sends.
            m_pendingAIAction = shortcut.pendingAction;
            qDebug().noquote() << QStringLiteral("[Shortcut] %1 hotkey (pending):").arg(QLatin1String(shortcut.name))
                               << text;
        } else {
            qDebug().noquote() << QStringLiteral("[Shortcut] %1 hotkey triggered:").arg(QLatin1String(shortcut.name))
                               << text << "- entering edit mode";
            emitRegionSelected(shortcut.toolIndex);
        }
        return true;
    }
    return false;
}

// Keys for a finished selection. It runs after handleShortcutKeys, so a recognition shortcut
// configured on the same chord wins.
bool RegionSelector::handleSelectedKeys(QKeyEvent *event)
{
    if (m_state != StateSelected || m_selection.isEmpty() || m_isClosing)
        return false;
    const int key = event->key();
    if (event->modifiers().testFlag(Qt::ControlModifier)) {
        if (key == Qt::Key_C) {
            event->accept();
            emitRegionSelected(-1);
            return true;
        }
        if (key == Qt::Key_X) {
            event->accept();
            // The signal goes out before cancelSelection, while m_selection still holds the area.
            emit copyRequested(globalOf(m_selection));
            cancelSelection();
            return true;
        }
        if (key == Qt::Key_S) {
            event->accept();
            hideToolbar();
            emit saveRequested(globalOf(m_selection));
            return true;
        }
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        event->accept();
        hideToolbar();
        emit quickConfirmRequested(globalOf(m_selection));
        return true;
    }
    return false;
}

// Accepts the highlighted window from the keyboard, like a click on it. Returns false without a
// candidate, and the key then goes on to QWidget.
bool RegionSelector::confirmCandidate()
{
    if (m_state != StateIdle || !m_hasHighlight || m_highlightRect.isEmpty())
        return false;
    takeHighlight();
    m_detectionEnabled = false;
    m_hasHighlight = false;
    // Both sides must be at least 10: 10 by 10 passes, 9 by 40 does not.
    if (m_selection.width() > 9 && m_selection.height() > 9) {
        setState(StateSelected);
        if (m_purpose == 0)
            emitRegionSelected(1);
        else
            showToolbar();
    }
    updateOverlays();
    update();
    return true;
}

// Goes round the modes 0 (no detection), 1 (windows only) and 2 (elements only), and saves the new
// one. From 2 it returns to 0. A stored value outside the range counts as 1, so the next mode is
// 2.
void RegionSelector::switchDetectionMode()
{
    int mode = uiDetectionMode();
    if (mode < 0 || mode > 2)
        mode = 1;
    const int next = (mode + 1) % 3;
    JsonConfigManager *config = JsonConfigManager::instance();
    config->setValue(QStringLiteral("settings/uiDetectionMode"), next);
    config->save();
    m_uiDetectionMode = next;

    // Results found under the previous mode do not apply to the new one.
    m_detectionCache.clear();
    m_hierarchy.clear();
    m_hierarchyIndex = -1;
    m_hasHighlight = false;
    m_highlightRect = QRect();
    // Starts a new detection at the pointer through the debounce timer, so the highlight comes
    // back without a mouse move.
    if (m_detectionEnabled) {
        m_detectionPos = cursorInFrame();
        m_debounceTimer->start();
    }

    QString name;
    switch (next) {
    case 0: name = tr("无检测"); break;
    case 2: name = tr("仅元素模式"); break;
    default: name = tr("仅窗口模式"); break;
    }
    m_modeToastText = tr("检测模式: %1").arg(name);
    m_showModeToast = true;
    updateHoverInfo();
    update();
    // With this as the context object, the call is dropped if the selector is destroyed within the
    // three seconds.
    QTimer::singleShot(3000, this, [this] {
        m_showModeToast = false;
        m_modeToastText.clear();
        update();
    });
}

bool RegionSelector::recordingStartButtonHidden() const
{
    // The recording bar names its start button so that Esc can tell a running recording.
    if (!m_recordingBar)
        return false;
    const QWidget *start = m_recordingBar->findChild<QWidget *>(QStringLiteral("recordStartButton"));
    return start && !start->isVisible();
}

bool RegionSelector::eventFilter(QObject *watched, QEvent *event)
{
    // Only events addressed to the selector are redirected. The copy sent to the popup has another
    // receiver and does not enter this branch again.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && watched == this) {
        // A menu opened from the toolbar (the scrolling button's) takes the keys that the
        // selector's keyboard grab brings here, Esc included.
        if (QWidget *popup = QApplication::activePopupWidget()) {
            QCoreApplication::sendEvent(popup->focusWidget() ? popup->focusWidget() : popup, event);
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape)
            return filterEscape(watched, key);
    }
    return QWidget::eventFilter(watched, event);
}

// Decides who owns an Esc press. True consumes the key; false lets it travel on to the watched
// object. The checks run from the outermost claim inward: global hotkey, modal dialog, open menu,
// then the capture itself.
bool RegionSelector::filterEscape(QObject *watched, QKeyEvent *event)
{
    // A global hotkey on this chord (e.g. the emergency reset) comes first, as the system
    // would deliver it before any window saw the key; while our keyboard grab is active its
    // press arrives here as an ordinary key event.
    if (QWidget::keyboardGrabber() && GlobalHotkeyFilter::instance()->dispatchGrabbedKey(event))
        return true;
    // Esc in a dialog opened over the capture (the save dialog, a message box) closes that
    // dialog, never the capture under it.
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != this)
        return false;
    // Esc in an open menu closes the menu; a selector hidden after use (one that handed its
    // area to a scrolling capture) leaves Esc to the windows on the screen.
    if (QApplication::activePopupWidget() || (isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide)))
        return false;
    qDebug() << "[EventFilter] ESC detected, obj:" << watched << ", m_escEnabled:" << m_escEnabled
             << ", purpose:" << m_purpose << ", state:" << m_state << ", isClosing:" << m_isClosing;
    // While Esc is disabled the key is consumed, so it does not reach escapeInKeyPress either.
    if (!m_escEnabled) {
        qDebug() << "[EventFilter] ESC disabled, swallowing event";
        return true;
    }
    if (m_state == StateMaskOnly) {
        // A selector that is already closing still consumes the key but does not clean up a second
        // time.
        if (!m_isClosing)
            escapeCleanup(true);
        return true;
    }
    if (m_purpose == 1) {
        if (recordingStartButtonHidden())
            return false; // a recording runs: the global Esc key handles it
        if (!m_isClosing)
            escapeCleanup(false);
        return true;
    }
    if (!m_isClosing)
        escapeCleanup(true);
    return true;
}

// Stops detection, gives back both grabs and hides the selector. m_state is set directly, since
// setState could grab the mouse again on the way to StateIdle.
void RegionSelector::escapeCleanup(bool screenshotSteps)
{
    stopDetection();
    releaseKeyboard();
    releaseMouse();
    if (screenshotSteps) {
        // Undoes the mouse transparency set by emitRegionSelected, so the selector can take input
        // when it is used again.
        setAttribute(Qt::WA_TransparentForMouseEvents, false);
        hideToolbar();
    }
    m_dragging = false;
    m_selection = QRect();
    m_state = StateIdle;
    hide();
    // The signal waits for the event loop, so its receivers run after the event filter has
    // returned.
    QTimer::singleShot(0, this, [this] { emit selectionCancelled(); });
}

// Handles an Esc that reaches keyPressEvent without being consumed by the filter. Unlike
// escapeCleanup it emits selectionCancelled directly.
void RegionSelector::escapeInKeyPress(QKeyEvent *event)
{
    // A hidden start button means a recording is running, and Esc must not cancel it from here.
    if (m_purpose == 1 && recordingStartButtonHidden()) {
        event->ignore();
        return;
    }
    event->accept();
    if (m_isClosing)
        return;
    stopDetection();
    releaseKeyboard();
    releaseMouse();
    hideToolbar();
    m_dragging = false;
    m_selection = QRect();
    m_state = StateIdle;
    hide();
    emit selectionCancelled();
}
