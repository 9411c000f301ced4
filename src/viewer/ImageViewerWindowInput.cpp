// Keyboard, mouse, double-click and wheel input of the viewer, dispatched by edit mode. What a
// mode does with the mouse is in that mode's own file.
#include "viewer/ImageViewerWindow.h"

#include "annotation/EditableTextBox.h"
#include "annotation/StylePopover.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

// A case that returns has accepted the key. A case that breaks leaves the switch for QWidget's own
// handler at the end, which lets the key travel on to the parent widget.
void ImageViewerWindow::keyPressEvent(QKeyEvent *event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const int key = event->key();
    switch (key) {
    case Qt::Key_Space:
        // A held key keeps sending presses, and only the first one may set the state and the
        // cursor.
        if (event->isAutoRepeat())
            break;
        m_spacePressed = true;
        setCursor(Qt::OpenHandCursor);
        event->accept();
        return;
    case Qt::Key_Escape:
        // Escape backs out of one layer per press, innermost first: the text box, then the tool,
        // then the crop or rectify mode. Only with none of these open does it close the window,
        // after confirmClose agrees. Annotate mode without a tool therefore goes straight to the
        // closing question.
        if (m_textBox) {
            discardTextBox();
        } else if (m_editMode == Annotate && m_currentTool != int(ToolType::None)) {
            leaveAnnotation();
        } else if (m_editMode == Crop) {
            onCancelCrop();
        } else if (m_editMode == Rectify) {
            onCancelRectify();
        } else if (confirmClose()) {
            close();
        }
        event->accept();
        return;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        // While a text box is open over a selected item, the key must not delete that item, so it
        // goes to QWidget. With nothing selected the key is accepted without effect.
        if (m_selectedItemIndex >= 0 && m_textBox)
            break;
        if (m_selectedItemIndex >= 0)
            deleteSelectedItem();
        event->accept();
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
        // Crop and Rectify need Ctrl for the arrows to change the image, while PageUp and PageDown
        // below step in every mode.
        if (ctrl || m_editMode == None || m_editMode == Annotate)
            stepByKey(key == Qt::Key_Left ? -1 : 1, event->isAutoRepeat());
        event->accept();
        return;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        stepByKey(key == Qt::Key_PageUp ? -1 : 1, event->isAutoRepeat());
        event->accept();
        return;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
    case Qt::Key_Minus:
    case Qt::Key_0:
    case Qt::Key_1:
        // The zoom keys act only outside the edit modes, but are accepted in all of them. The
        // equals key zooms in like plus, so that Shift is not needed where both share a key.
        if (m_editMode == None) {
            if (key == Qt::Key_0)
                fitToWindow();
            else if (key == Qt::Key_1)
                showActualSize();
            else
                zoomAt(key == Qt::Key_Minus ? 0.9 : 1.1, rect().center());
        }
        event->accept();
        return;
    case Qt::Key_F:
        if (isFullScreen())
            showNormal();
        else
            showFullScreen();
        event->accept();
        return;
    case Qt::Key_Z:
    case Qt::Key_P:
    case Qt::Key_S:
        // Without Ctrl these letters do nothing, yet they are still accepted and do not reach the
        // parent.
        if (ctrl) {
            if (key == Qt::Key_Z)
                onUndoClicked();
            else if (key == Qt::Key_P)
                onPrintClicked();
            else
                onSaveClicked();
        }
        event->accept();
        return;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void ImageViewerWindow::keyReleaseEvent(QKeyEvent *event)
{
    // Auto-repeat also sends releases while the key is down, so only the real one may end the
    // space state.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        m_spacePressed = false;
        // The pan ends with the key even if the mouse button is still down, and later moves go to
        // the edit mode again.
        m_isPanning = false;
        updateCursor();
        event->accept();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void ImageViewerWindow::startPan(const QPoint &pos)
{
    m_isPanning = true;
    m_lastPanPos = pos;
    setCursor(Qt::ClosedHandCursor);
}

void ImageViewerWindow::panTo(const QPoint &pos)
{
    // Each move adds just the distance since the previous one: from x = 100 to 110 to 115 adds 10,
    // then 5. This needs m_lastPanPos to be set by startPan first and moved on after every step.
    m_offset += QPointF(pos - m_lastPanPos);
    clampOffset();
    m_lastPanPos = pos;
    // Once the image has been moved by hand it no longer counts as fitted, so the next
    // double-click fits it again.
    m_fitToWindow = false;
    update();
}

void ImageViewerWindow::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    // The middle button is dealt with before the space key and the text box, so it neither pans
    // nor commits a text. In the edit modes it does nothing.
    if (event->button() == Qt::MiddleButton) {
        if (m_editMode == None && !m_currentPixmap.isNull()) {
            showActualSize();
            showFlashLabel(tr("✓ 100% 原始尺寸"),
                           QStringLiteral("QLabel {  background-color: rgba(33, 150, 243, 220);  color: white;  "
                                          "padding: 6px 12px;  border-radius: 4px;  font-size: 13px;  "
                                          "font-weight: bold;}"),
                           50, 800);
            event->accept();
        }
        return;
    }
    // Space takes the press away from the edit mode, so the image can be panned in the middle of a
    // crop or an annotation, with an open text box left as it is.
    if (m_spacePressed) {
        if (event->button() == Qt::LeftButton) {
            startPan(pos);
            event->accept();
        }
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;

    if (m_textBox) {
        // The box has its own coordinates, so the press is compared by way of the global position.
        const QPoint inBox = m_textBox->mapFromGlobal(event->globalPosition().toPoint());
        if (m_textBox->rect().contains(inBox))
            return;
        // A press outside the box commits the text and then still counts as a press for the edit
        // mode, which is read only after the commit.
        commitTextBox();
    }
    switch (m_editMode) {
    case Crop:
        cropPress(pos);
        break;
    case Rectify:
        rectifyPress(pos);
        break;
    case Annotate:
        annotatePress(pos);
        break;
    default:
        startPan(pos);
        break;
    }
}

void ImageViewerWindow::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    // The space pan comes first, as in mousePressEvent, so that a crop or drawing under way does
    // not follow the pointer.
    if (m_spacePressed && m_isPanning) {
        panTo(pos);
        return;
    }
    if (m_editMode == Crop) {
        cropMove(pos);
    } else if (m_editMode == Rectify) {
        rectifyMove(pos);
    } else if (m_isDraggingItem) {
        // Dragging an item goes before drawing, so one move never does both.
        dragSelectedItem(pos);
    } else if (m_editMode == Annotate && m_isDrawing) {
        annotateMove(pos);
    } else if (m_isPanning) {
        panTo(pos);
    }
}

void ImageViewerWindow::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (m_spacePressed) {
        if (event->button() == Qt::LeftButton && m_isPanning) {
            m_isPanning = false;
            // Space is still held here, so the cursor returns to the open hand and not to that of
            // the mode.
            setCursor(Qt::OpenHandCursor);
            event->accept();
        }
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    if (m_editMode == Crop) {
        cropRelease(pos);
    } else if (m_editMode == Rectify) {
        rectifyRelease(pos);
    } else if (m_editMode == Annotate && m_isDrawing) {
        annotateRelease(pos);
    } else if (m_isDraggingItem) {
        endItemDrag();
    } else if (m_isPanning) {
        m_isPanning = false;
        updateCursor();
    }
}

void ImageViewerWindow::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (m_editMode == Annotate) {
        // A double-click arrives in place of the second press and is not passed to
        // mousePressEvent. A drawing still under way is thrown away with its path.
        if (m_isDrawing) {
            m_isDrawing = false;
            m_currentPath.clear();
            update();
        } else if (m_currentTool == int(ToolType::Text) && m_textCreateTimer->isActive()) {
            // Stopped before it fires, the timer started for the text tool has no effect.
            m_textCreateTimer->stop();
        }
        event->accept();
        return;
    }
    if (m_editMode == Crop) {
        event->accept();
        return;
    }
    if (m_fitToWindow)
        showActualSize();
    else
        fitToWindow();
}

void ImageViewerWindow::wheelEvent(QWheelEvent *event)
{
    // A purely horizontal scroll has no vertical part and is left to the parent.
    const int delta = event->angleDelta().y();
    if (delta == 0) {
        event->ignore();
        return;
    }
    // Only the sign of the delta counts: 120 and 240 both give one factor of 1.1 and one step of
    // 1.
    const double factor = delta > 0 ? 1.1 : 0.9;
    const int step = delta > 0 ? 1 : -1;
    const QPoint pos = event->position().toPoint();

    if (event->modifiers() & Qt::ControlModifier) {
        if (!m_currentPixmap.isNull()) {
            if (m_editMode == Crop && !m_cropStart.isNull() && !m_cropEnd.isNull()) {
                // The crop rectangle keeps its place on screen while the image zooms beneath it.
                const QPointF startOnScreen = imageToWidget(m_cropStart);
                const QPointF endOnScreen = imageToWidget(m_cropEnd);
                // Both corners are read on screen before this call and mapped back after it,
                // because both mappings depend on the zoom.
                zoomAt(factor, pos);
                m_cropStart = widgetToImage(startOnScreen.toPoint());
                m_cropEnd = widgetToImage(endOnScreen.toPoint());
                update();
            } else {
                zoomAt(factor, pos);
            }
        }
        event->accept();
        return;
    }
    if (m_spacePressed) {
        if (!m_currentPixmap.isNull())
            zoomAt(factor, pos);
        event->accept();
        return;
    }
    // A selected item takes the wheel before the current tool does, so its thickness changes and
    // that for new drawings stays.
    if (m_selectedItemIndex >= 0 && m_selectedItemIndex < m_drawItems.size()) {
        changeSelectedItem([step](DrawItem &item) { item.thickness = std::clamp(item.thickness + step, 1, 30); });
        // Read again after the change, so that the toast shows the clamped value: 30 plus 1 stays
        // 30, and 1 minus 1 stays 1.
        const DrawItem &item = m_drawItems.at(m_selectedItemIndex);
        showSizeToast(item.thickness, item.toolType == int(ToolType::Number), pos);
        event->accept();
        return;
    }
    // The range test relies on the order of the ToolType values, with the tools that have a
    // thickness lying between Pen and Number.
    if (m_editMode == Annotate && m_currentTool >= int(ToolType::Pen) && m_currentTool <= int(ToolType::Number)) {
        m_currentThickness = std::clamp(m_currentThickness + step, 1, 30);
        showSizeToast(m_currentThickness, m_currentTool == int(ToolType::Number), pos);
        event->accept();
        return;
    }
    if (m_editMode == None) {
        if (!m_currentPixmap.isNull())
            zoomAt(factor, pos);
        event->accept();
        return;
    }
    // What gets here is a plain wheel turn in Crop or Rectify, or in Annotate without a tool in
    // that range.
    event->ignore();
}
