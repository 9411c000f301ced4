// Keyboard input of the editor, and how the window answers focus loss, hiding and moves.
#include "editor/ScreenshotEditWindow.h"

#include "config/JsonConfigManager.h"
#include "annotation/EditableTextBox.h"
#include "editor/ScreenshotToolbar.h"

#include <QDebug>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace {

// Reach of the Tab key around the last mouse position, wider than the 10 that itemIndexAt() uses,
// so that near neighbours count as overlapping.
constexpr int kTabTolerance = 25;
// How long a Space release waits for a press that would show it to be a key repeat.
constexpr int kSpaceReleaseDelayMs = 30;

bool isReturn(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

} // namespace

bool ScreenshotEditWindow::event(QEvent *event)
{
    // The bar (the selector's or our own) stands above the editor wherever a window manager
    // stacks the editor, also when the editor covers the whole screen.
    if (event->type() == QEvent::Show && m_toolbar)
        m_toolbar->stayAbove(this);
    // Tab cycles through the items instead of moving the focus.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // QWidget::event() would use Tab to move the focus before keyPressEvent() sees it, so the
        // key is passed on by hand. Tab with Ctrl or Alt keeps its usual handling.
        if (key->key() == Qt::Key_Tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            keyPressEvent(key);
            return true;
        }
    }
    return QWidget::event(event);
}

// Offers the key to the most specific state first: an unfinished polyline, then number typing,
// then the general shortcuts. The order matters for shared keys: Enter must finish a polyline or a
// number before it can mean copy and close.
void ScreenshotEditWindow::keyPressEvent(QKeyEvent *event)
{
    if (m_isClosing) {
        event->ignore();
        return;
    }
    // Keys that the polyline has no use for come back as false and go on, so Space and Ctrl+Z
    // still work while drawing.
    if (m_isDrawingPolyline && handlePolylineKey(event))
        return;
    if (handleNumberKey(event))
        return;

    const int key = event->key();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (key) {
    case Qt::Key_Space:
        if (event->isAutoRepeat())
            break;
        // A press while a release is still waiting belongs to a repeat pair. Clearing the flag
        // makes the timer from keyReleaseEvent() do nothing, and drag mode goes on.
        if (m_spaceReleasePending) {
            // The key never went up: the release was a repeat that was not recognised as one.
            m_spaceReleasePending = false;
            event->accept();
            return;
        }
        m_spacePressed = true;
        setCursor(Qt::OpenHandCursor);
        qDebug() << "[KeyPress] Space - Enter drag mode";
        event->accept();
        return;
    case Qt::Key_C:
        if (ctrl) {
            qDebug() << "[KeyPress] Ctrl+C - Copy (keep window open)";
            onCopyClicked();
        }
        // Accepted without Ctrl too, so the plain letter ends here and does not travel to a parent
        // widget. The same holds for S, X and Z.
        event->accept();
        return;
    case Qt::Key_S:
        if (ctrl)
            onSaveClicked();
        event->accept();
        return;
    case Qt::Key_X:
        if (ctrl) {
            qDebug() << "[KeyPress] Ctrl+X - Copy and close";
            onCopyAndClose();
        }
        event->accept();
        return;
    case Qt::Key_Z:
        if (ctrl) {
            qDebug() << "[KeyPress] Ctrl+Z - Undo";
            undo();
        }
        event->accept();
        return;
    case Qt::Key_D:
    case Qt::Key_E:
    case Qt::Key_I:
    case Qt::Key_M:
    case Qt::Key_O:
    case Qt::Key_T:
        // Repeats are swallowed before the lookup, so holding the combination down runs the action
        // once. If no hotkey matches, the key goes on to the base class.
        if (event->isAutoRepeat() || runAIHotkey(event)) {
            event->accept();
            return;
        }
        break;
    case Qt::Key_Escape:
        // Escape works in two stages: with an active tool it just drops the tool, without one it
        // closes the window, and nothing is copied.
        if (m_currentTool != int(ToolType::None)) {
            cancelToolSelection();
        } else {
            qDebug() << "[KeyPress] ESC - Closing window";
            m_isClosing = true;
            emit closeRequested();
        }
        event->accept();
        return;
    case Qt::Key_Tab:
        // The cycle takes an index modulo the item count and falls back to item 0, so it needs at
        // least one item.
        if (!m_drawItems.isEmpty())
            cycleSelectionWithTab();
        event->accept();
        return;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        // While text is being edited these keys must not remove the selected annotation.
        if (m_isEditingText && m_textBox)
            break;
        if (hasValidSelection())
            deleteSelectedItem();
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        qDebug() << "[KeyPress] Enter - Copy screenshot to clipboard and close";
        onCopyAndClose();
        event->accept();
        return;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

// Handles the keys of an unfinished polyline and returns true if the key was used up. Any other
// key is left to keyPressEvent().
bool ScreenshotEditWindow::handlePolylineKey(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Escape) {
        discardPolyline();
        qDebug() << "[PolylineTool] Cancelled by ESC";
        update();
    } else if (isReturn(key)) {
        // With a single point Enter is still used up but does nothing: the polyline stays open,
        // and the window does not copy and close.
        if (m_polylinePoints.size() >= 2)
            finalizePolyline();
    } else if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        // Takes back one point at a time. From three points, two presses leave one point, and the
        // third press gives up the polyline.
        if (m_polylinePoints.size() >= 2) {
            m_polylinePoints.removeLast();
            qDebug() << "[PolylineTool] Removed last point, remaining:" << m_polylinePoints.size();
        } else {
            discardPolyline();
            qDebug() << "[PolylineTool] Cancelled (removed last point)";
        }
        update();
    } else {
        return false;
    }
    event->accept();
    return true;
}

// Lets digits typed over a selected Number item replace its number. The item shows the value while
// it is typed; m_numberEditBuffer holds the digits, and m_numberEditOriginal the number to return
// to on Escape.
bool ScreenshotEditWindow::handleNumberKey(QKeyEvent *event)
{
    if (!hasValidSelection() || m_drawItems[m_selectedIndex].toolType != int(ToolType::Number) || m_textBox)
        return false;
    DrawItem &item = m_drawItems[m_selectedIndex];
    const int key = event->key();

    if (key >= Qt::Key_0 && key <= Qt::Key_9 && !(event->modifiers() & Qt::ControlModifier)) {
        // The buffer belongs to another item. It is dropped without touching that item, which
        // keeps the number typed so far.
        if (m_numberEditIndex != m_selectedIndex && m_isEditingNumber) {
            qDebug() << "[NumberEdit] Switched to different number item, resetting edit state";
            stopNumberTyping();
        }
        // The first digit starts from an empty buffer, so it replaces the old number instead of
        // extending it: on an item with 7, typing 1 and 2 gives 12, and 7 stays stored as the
        // original.
        if (!m_isEditingNumber) {
            m_isEditingNumber = true;
            m_numberEditIndex = m_selectedIndex;
            m_numberEditOriginal = item.number;
            m_numberEditBuffer.clear();
            qDebug() << "[NumberEdit] Started editing, original number:" << m_numberEditOriginal;
        }
        const QChar digit(QLatin1Char(char('0' + (key - Qt::Key_0))));
        m_numberEditBuffer.append(digit);
        // More digits than an int holds give 0.
        item.number = m_numberEditBuffer.toInt();
        // The text keeps the digits as typed, leading zeros included: "007" stays "007" here while
        // the number is 7. Confirming rewrites the text as "7".
        item.text = m_numberEditBuffer;
        qDebug() << "[NumberEdit] Input digit:" << digit << ", buffer:" << m_numberEditBuffer
                 << ", number:" << item.number;
        update();
        event->accept();
        return true;
    }
    // The keys below have a meaning of their own just during typing; otherwise keyPressEvent()
    // gives them the general one.
    if (!m_isEditingNumber)
        return false;
    // Deleting the last digit brings the original number back but leaves typing on, so the next
    // digit starts a new number. With an empty buffer the key is not taken here and goes on to
    // keyPressEvent().
    if (key == Qt::Key_Backspace && !m_numberEditBuffer.isEmpty()) {
        m_numberEditBuffer.chop(1);
        if (m_numberEditBuffer.isEmpty()) {
            item.number = m_numberEditOriginal;
            item.text = QString::number(m_numberEditOriginal);
        } else {
            item.number = m_numberEditBuffer.toInt();
            item.text = m_numberEditBuffer;
        }
        qDebug() << "[NumberEdit] Backspace, buffer:" << m_numberEditBuffer;
        update();
        event->accept();
        return true;
    }
    // With an empty buffer the item already shows its original number, so Enter just ends the
    // typing. Returning true keeps the same key press from copying and closing.
    if (isReturn(key)) {
        if (!m_numberEditBuffer.isEmpty()) {
            item.number = m_numberEditBuffer.toInt();
            item.text = QString::number(item.number);
            qDebug() << "[NumberEdit] Confirmed, new number:" << item.number;
        }
        stopNumberTyping();
        update();
        event->accept();
        return true;
    }
    // Restores number and text together, as both were overwritten with each digit.
    if (key == Qt::Key_Escape) {
        item.number = m_numberEditOriginal;
        item.text = QString::number(m_numberEditOriginal);
        stopNumberTyping();
        qDebug() << "[NumberEdit] Cancelled, restored to:" << item.number;
        update();
        event->accept();
        return true;
    }
    return false;
}

// Compares the pressed combination with the configured hotkeys in table order and runs the first
// match. Returns false if none matches, so the caller can pass the key on.
bool ScreenshotEditWindow::runAIHotkey(QKeyEvent *event)
{
    // Other modifier bits, such as the one for the keypad, would make the comparison with the
    // configured sequence fail, so they are masked out.
    const Qt::KeyboardModifiers mods =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QKeySequence pressed(QKeyCombination(mods, Qt::Key(event->key())));

    struct Hotkey
    {
        const char *setting;
        const char *fallback;
        const char *log;
        void (ScreenshotEditWindow::*action)();
    };
    // Translate has no action pointer because its slot takes a language argument and does not fit
    // the parameterless member type. The null entry selects the separate call below.
    static const Hotkey hotkeys[] = {
        {"hotkeys/ocr", "Ctrl+O", "[KeyPress] OCR hotkey triggered:", &ScreenshotEditWindow::onOcrClicked},
        {"hotkeys/translate", "Ctrl+T", "[KeyPress] Translate hotkey triggered:", nullptr},
        {"hotkeys/extractTable", "Ctrl+E", "[KeyPress] Extract Table hotkey triggered:",
         &ScreenshotEditWindow::onExtractTableClicked},
        {"hotkeys/extractFormula", "Ctrl+M", "[KeyPress] Extract Formula hotkey triggered:",
         &ScreenshotEditWindow::onExtractFormulaClicked},
        {"hotkeys/analyze", "Ctrl+I", "[KeyPress] Analyze hotkey triggered:",
         &ScreenshotEditWindow::onAnalyzeContentClicked},
        {"hotkeys/aiDialog", "Ctrl+D", "[KeyPress] AI Dialog hotkey triggered:",
         &ScreenshotEditWindow::onAIDialogClicked},
    };
    JsonConfigManager *cfg = JsonConfigManager::instance();
    for (const Hotkey &h : hotkeys) {
        // The settings are read at each key press rather than kept in the table. An entry that is
        // blank after trimming switches its hotkey off.
        const QString text = cfg->value(QLatin1String(h.setting), QLatin1String(h.fallback)).toString().trimmed();
        if (text.isEmpty())
            continue;
        // A setting with several steps, such as "Ctrl+K, Ctrl+O", cannot equal the single
        // combination in pressed and so does not trigger.
        const QKeySequence configured = QKeySequence::fromString(text, QKeySequence::PortableText);
        if (configured.isEmpty() || configured != pressed)
            continue;
        qDebug() << h.log << text;
        if (h.action)
            (this->*h.action)();
        else
            onTranslateClickedWithLanguage(QString());
        return true;
    }
    return false;
}

// Drops the tool together with whatever was begun with it: stroke, polyline, pending text input
// and open text box. Finished items stay.
void ScreenshotEditWindow::cancelToolSelection()
{
    qDebug() << "[KeyPress] ESC - Canceling tool selection";
    if (m_toolbar)
        m_toolbar->setCurrentTool(int(ToolType::None));
    m_currentTool = int(ToolType::None);
    m_isDrawing = false;
    m_currentStroke.clear();
    discardPolyline();
    // A click may have scheduled a new text box; without the stop it would open after the tool is
    // gone.
    m_textInputTimer->stop();
    if (m_textBox) {
        // A Text item taken back into the box returns to its place.
        cancelTextBox();
    }
    m_isEditingText = false;
    update();
}

// Moves the selection to the next item. Where several items lie near the mouse it switches among
// those, otherwise it walks through the whole list.
void ScreenshotEditWindow::cycleSelectionWithTab()
{
    // Has to come before the selection changes, because confirmNumberTyping() writes to the item
    // at m_selectedIndex.
    if (hasValidSelection() && m_isEditingNumber)
        confirmNumberTyping("[NumberEdit] Auto-confirmed before Tab switch, number:");
    const int count = int(m_drawItems.size());
    const QList<int> candidates = itemIndicesAt(m_lastMousePos, kTabTolerance);
    int next;
    if (candidates.size() < 2) {
        // Wraps around at the end: with 4 items, index 3 is followed by 0. Without a selection it
        // starts at 0.
        next = hasValidSelection() ? (m_selectedIndex + 1) % count : 0;
        qDebug().noquote() << "[Tab] 全局循环: 选中第" << next + 1 << "/" << count << "个对象";
    } else {
        const int k = candidates.indexOf(m_selectedIndex);
        // The candidates come from the end of the item list first. With candidates 5, 2, 0 and
        // item 2 selected, the next is 0 and then 5 again. A selected item that is not among them
        // gives k = -1, and the first candidate is taken.
        next = k >= 0 ? candidates[(k + 1) % candidates.size()] : candidates.first();
        qDebug().noquote() << "[Tab] 重叠切换: 候选" << candidates.size() << "个, 选中索引=" << next;
    }
    m_selectedIndex = next;
    emit annotationSelectionChanged(true);
    update();
}

void ScreenshotEditWindow::deleteSelectedItem()
{
    qDebug() << "[KeyPress] Delete - Removing selected item" << m_selectedIndex;
    // The removal is an undo step of its own: undo puts this very item back.
    deleteItem(m_selectedIndex);
}

void ScreenshotEditWindow::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        // Key repeats can arrive as release-press pairs that are not marked as repeats; a window
        // drag must not stop on them, so the release takes effect only when no press follows.
        m_spaceReleasePending = true;
        // A press within the 30 ms clears the flag: after a release at 0 ms and a press at 10 ms
        // the timer finds it false and dragging continues. With no press, drag mode ends here.
        QTimer::singleShot(kSpaceReleaseDelayMs, this, [this]() {
            if (m_spaceReleasePending)
                leaveDragMode();
        });
        event->accept();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

// Also ends a window move in progress, so that the window does not keep following the mouse after
// Space is up.
void ScreenshotEditWindow::leaveDragMode()
{
    m_spaceReleasePending = false;
    m_spacePressed = false;
    m_isDraggingWindow = false;
    setCursor(Qt::ArrowCursor);
    qDebug() << "[KeyRelease] Space - Exit drag mode";
}

// ---- the window stays visible until it closes ----

void ScreenshotEditWindow::focusOutEvent(QFocusEvent *event)
{
    qDebug() << "[ScreenshotEditWindow] Focus lost, but keeping window visible";
    QWidget::focusOutEvent(event);
    // Checked after the base class has handled the event. A window that is closing must stay
    // hidden.
    if (!m_isClosing && !isVisible()) {
        qDebug() << "[ScreenshotEditWindow] Window was hidden by focus loss, re-showing";
        show();
    }
}

// Allows hiding just when the window is closing. Otherwise it schedules a new show(), since
// ignoring the event does not undo a hide.
void ScreenshotEditWindow::hideEvent(QHideEvent *event)
{
    if (m_isClosing) {
        qDebug() << "[ScreenshotEditWindow] Hide event accepted (closing)";
        QWidget::hideEvent(event);
        return;
    }
    qDebug() << "[ScreenshotEditWindow] Hide event blocked (not closing), re-showing";
    event->ignore();
    // The zero delay lets the current hide finish first; calling show() from inside the hide event
    // would nest the two.
    QTimer::singleShot(0, this, [this]() {
        // Tested again because closing may have begun, or the window may have been shown, before
        // the timer ran.
        if (m_isClosing || isVisible())
            return;
        show();
        raise();
        qDebug() << "[ScreenshotEditWindow] Re-showed after hide attempt";
        // raise() has just put the editor on top, so a visible toolbar must be raised after it to
        // stay reachable.
        if (m_toolbar && m_toolbar->isVisible())
            m_toolbar->raise();
    });
}

void ScreenshotEditWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    updateToolbarPosition();
    QScreen *oldScreen = QGuiApplication::screenAt(event->oldPos());
    QScreen *newScreen = QGuiApplication::screenAt(event->pos());
    // screenAt() gives null for a point outside every screen, for example when the top left corner
    // is dragged off the desktop. Such moves do not count as a change of screen.
    if (!oldScreen || !newScreen || oldScreen == newScreen)
        return;
    qDebug() << "[DPI] Window moved from screen" << oldScreen->name() << "to" << newScreen->name();
    qDebug() << "[DPI] Old DPI:" << oldScreen->devicePixelRatio() << "New DPI:" << newScreen->devicePixelRatio();
    ensureToolbarVisible();
    // The layout is updated a little after the move, and skipped if an update is already running
    // at that moment.
    QTimer::singleShot(100, this, [this]() {
        if (!m_dpiUpdating)
            updateDpiLayout();
    });
}
