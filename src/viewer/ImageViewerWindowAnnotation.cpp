// Annotation in the viewer: choosing a tool, the style popover and its choices, drawing,
// selecting and reshaping annotations, texts, the mosaic and undo.
#include "viewer/ImageViewerWindow.h"

#include "config/JsonConfigManager.h"
#include "annotation/AnnotationGeometry.h"
#include "annotation/AnnotationPainting.h"
#include "annotation/EditableTextBox.h"
#include "annotation/StylePopover.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <cmath>

// Turns tool choices and mouse gestures into annotations kept as a list of DrawItem, or, for the
// mosaic, into changed pixels of the current pixmap. A press tries the selected annotation first,
// then the others, and only then starts the current tool; moves and the release complete the
// drawing or the drag. Positions pass through widgetToImage, so annotations are stored in image
// pixels whatever the zoom. Edits append to m_undoSteps, and undo takes steps from its end, which
// is why a step can rely on the list standing as it did just after its edit.
void ImageViewerWindow::onAnnotateToolClicked(int id)
{
    if (id == m_currentTool) {
        // The number tool's repeat click belongs to onNumberToolClicked.
        if (id != int(ToolType::Number))
            leaveAnnotation();
        return;
    }
    // Done before the switch so that a style picked for the new tool does not change the
    // annotation selected under the old one.
    deselectItem();
    m_currentTool = id;
    m_editMode = Annotate;
    for (QPushButton *button : {m_cropButton, m_rectifyButton, m_adjustButton})
        button->setChecked(false);
    m_cropToolbar->hide();
    m_toolbar->show();
    // Arrows remember a thickness of their own. It has to be chosen before showStylePopover, which
    // hands the current thickness to the popover.
    m_currentThickness = id == int(ToolType::Arrow) ? m_arrowThickness : m_generalThickness;
    showStylePopover(m_toolButtonGroup->button(id));
    if (id == int(ToolType::Number))
        updateNumberTooltip();
    updateCursor();
    update();
}

void ImageViewerWindow::onNumberToolClicked()
{
    if (m_currentTool != int(ToolType::Number))
        return;
    // annotatePress raises the counter before using it, so zero makes the next marker 1. Markers
    // already placed keep their numbers.
    m_numberCounter = 0;
    // The tool stays active through the reset, so its button must stay down.
    m_numberButton->setChecked(true);
    showFlashLabel(QStringLiteral("序号已重置为 1"),
                   QStringLiteral("QLabel {  background-color: rgba(76, 175, 80, 220);  color: white;  "
                                  "padding: 8px 16px;  border-radius: 4px;  font-size: 14px;  font-weight: bold;}"),
                   height() - 100, 1000);
    updateNumberTooltip();
}

void ImageViewerWindow::updateNumberTooltip()
{
    m_numberButton->setToolTip(tr("序号标注 [下一个: %1] (再次点击重置)").arg(m_numberCounter + 1));
}

void ImageViewerWindow::showStylePopover(QWidget *button)
{
    if (!m_stylePopover || !button)
        return;
    m_stylePopover->setCurrentStyle(m_currentColor, m_currentThickness);
    const bool arrow = m_currentTool == int(ToolType::Arrow);
    const bool mosaic = m_currentTool == int(ToolType::Mosaic);
    const bool number = m_currentTool == int(ToolType::Number);
    m_stylePopover->setShowArrowStyleSelector(arrow);
    if (arrow)
        m_stylePopover->setCurrentArrowStyle(m_arrowStyle);
    m_stylePopover->setShowMosaicModeSelector(mosaic);
    if (mosaic)
        m_stylePopover->setCurrentMosaicMode(m_mosaicMode);
    m_stylePopover->setShowNumberStyleSelector(number);
    if (number)
        m_stylePopover->setCurrentNumberStyle(m_numberStyle);
    // Relies on the drawing tools from Pen to Rect having consecutive values in ToolType;
    // annotateRelease tests the same range.
    const bool opacity = m_currentTool >= int(ToolType::Pen) && m_currentTool <= int(ToolType::Rect);
    m_stylePopover->setShowOpacitySelector(opacity);
    if (opacity)
        m_stylePopover->setCurrentOpacity(m_currentOpacity);

    // Showing or hiding selectors changes the needed width. Dropping the cached layout first makes
    // the size hint count the selectors of this tool, and the popover is then fixed to that width.
    if (QLayout *layout = m_stylePopover->layout())
        layout->invalidate();
    const QSize hint = m_stylePopover->sizeHint();
    m_stylePopover->setMinimumSize(hint.width(), 28);
    m_stylePopover->setMaximumSize(hint.width(), 28);
    m_stylePopover->resize(hint.width(), 28);
    if (QLayout *layout = m_stylePopover->layout())
        layout->activate();

    const QPoint b = button->mapToGlobal(QPoint(0, 0));
    QScreen *screen = QGuiApplication::screenAt(b);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    // Centred on the button, then kept 5 pixels inside the screen. With a screen starting at 0, a
    // 32-pixel button at 0 and a 200-pixel popover, x is 0 + 16 - 100 = -84 and becomes 5; the
    // anchor below is then 16 + 0 - 5 = 11, still the button's middle.
    int x = b.x() + button->width() / 2 - hint.width() / 2;
    if (x < area.left() + 5)
        x = area.left() + 5;
    if (x + hint.width() > area.right() - 5)
        x = area.right() - hint.width() - 5;
    // The 33 pixels are the popover's height of 28 and a gap of 5; without that much room above,
    // it goes below the button with the same gap.
    const bool above = b.y() - 33 >= area.top();
    m_stylePopover->setShowAbove(above);
    m_stylePopover->setAnchorX(button->width() / 2 + b.x() - x);
    m_stylePopover->move(x, above ? b.y() - 33 : b.y() + button->height() + 5);
    m_stylePopover->show();
    m_stylePopover->raise();
}

void ImageViewerWindow::onColorSelected(QColor color)
{
    m_currentColor = color;
    // name() writes the colour as #RRGGBB, so an alpha value is not kept in the settings.
    JsonConfigManager::instance()->setValue(QStringLiteral("screenshot/lastTextColor"), color.name());
    changeSelectedItem([&](DrawItem &item) { item.color = color; });
    if (m_textBox)
        m_textBox->setTextColor(color);
}

void ImageViewerWindow::onThicknessSelected(int thickness)
{
    m_currentThickness = thickness;
    // The current tool, not the type of the selected annotation, decides which remembered
    // thickness is updated.
    if (m_currentTool == int(ToolType::Arrow)) {
        m_arrowThickness = thickness;
        JsonConfigManager::instance()->setValue(QStringLiteral("screenshot/lastArrowThickness"), thickness);
    } else {
        m_generalThickness = thickness;
        JsonConfigManager::instance()->setValue(QStringLiteral("screenshot/lastThickness"), thickness);
    }
    changeSelectedItem([&](DrawItem &item) { item.thickness = thickness; });
}

void ImageViewerWindow::onArrowStyleSelected(int style)
{
    m_arrowStyle = style;
    JsonConfigManager::instance()->setValue(QStringLiteral("screenshot/lastArrowStyle"), style);
    changeSelectedItem([&](DrawItem &item) {
        // The selection may be of another type. It is then left as it was, and recordItemChange
        // finds no difference and records no step.
        if (item.toolType == int(ToolType::Arrow))
            item.arrowStyle = style;
    });
}

void ImageViewerWindow::onMosaicModeSelected(int mode)
{
    if (mode != 0 && mode != 1)
        return;
    // Affects later strokes only: a finished mosaic is part of the pixmap and has no annotation to
    // restyle.
    m_mosaicMode = mode;
    JsonConfigManager::instance()->setValue(QStringLiteral("screenshot/lastMosaicMode"), mode);
    update();
}

void ImageViewerWindow::onNumberStyleSelected(int style)
{
    if (style != 0 && style != 1)
        return;
    // Used by markers placed from now on; unlike colour, thickness and opacity, it is not passed
    // on to the selected annotation.
    m_numberStyle = style;
    JsonConfigManager::instance()->setValue(QStringLiteral("screenshot/lastNumberStyle"), style);
    update();
}

void ImageViewerWindow::onOpacitySelected(int opacity)
{
    if (opacity != 25 && opacity != 50 && opacity != 100)
        return;
    m_currentOpacity = opacity;
    JsonConfigManager::instance()->setValue(QStringLiteral("screenshot/lastOpacity"), opacity);
    changeSelectedItem([&](DrawItem &item) { item.opacity = opacity; });
    update();
}

// --- The annotation list and its undo steps ------------------------------------------------------

namespace {

// Compares everything but the id, which stays the same through a change. A field added to DrawItem
// must be added here too, or a change to it alone would count as none and could not be undone.
bool sameItem(const ImageViewerWindow::DrawItem &a, const ImageViewerWindow::DrawItem &b)
{
    return a.toolType == b.toolType && a.startPoint == b.startPoint && a.endPoint == b.endPoint &&
           a.points == b.points && a.color == b.color && a.thickness == b.thickness && a.opacity == b.opacity &&
           a.arrowStyle == b.arrowStyle && a.numberStyle == b.numberStyle && a.text == b.text &&
           a.number == b.number && a.font == b.font;
}

} // namespace

// Undo steps name annotations by id because positions shift as others are removed or reinserted.
// Gives -1 when the id is not in the list.
int ImageViewerWindow::indexOfItem(int id) const
{
    for (int i = 0; i < m_drawItems.size(); ++i) {
        if (m_drawItems.at(i).id == id)
            return i;
    }
    return -1;
}

void ImageViewerWindow::addDrawItem(DrawItem item)
{
    // Ids only count up within a window, so a step cannot meet a later annotation under the same
    // id. An Add step needs nothing more, since undoing it just removes that annotation.
    item.id = m_nextItemId++;
    m_drawItems.append(item);
    UndoStep step;
    step.action = UndoStep::Add;
    step.itemId = item.id;
    m_undoSteps.append(step);
    m_selectedItemIndex = int(m_drawItems.size()) - 1;
    m_annotationsChanged = true;
    update();
}

void ImageViewerWindow::recordItemStep(UndoStep::Action action, int index, const DrawItem &before)
{
    UndoStep step;
    step.action = action;
    step.itemId = before.id;
    step.index = index;
    step.before = before;
    m_undoSteps.append(step);
    m_annotationsChanged = true;
}

// Drops changes that changed nothing, such as a drag ending where it began or picking the colour
// already set, so that undo has no empty steps.
void ImageViewerWindow::recordItemChange(int index, const DrawItem &before)
{
    if (index < 0 || index >= m_drawItems.size() || sameItem(m_drawItems.at(index), before))
        return;
    recordItemStep(UndoStep::Modify, index, before);
}

void ImageViewerWindow::changeSelectedItem(const std::function<void(DrawItem &)> &change)
{
    if (m_selectedItemIndex < 0 || m_selectedItemIndex >= m_drawItems.size())
        return;
    // A copy, not a reference: the change works on the list entry in place, and the comparison
    // needs the state from before it.
    const DrawItem before = m_drawItems.at(m_selectedItemIndex);
    change(m_drawItems[m_selectedItemIndex]);
    recordItemChange(m_selectedItemIndex, before);
    update();
}

void ImageViewerWindow::deselectItem()
{
    if (m_selectedItemIndex < 0)
        return;
    m_selectedItemIndex = -1;
    update();
}

void ImageViewerWindow::deleteSelectedItem()
{
    if (m_selectedItemIndex < 0 || m_selectedItemIndex >= m_drawItems.size())
        return;
    // Recorded before the removal, because the argument refers to the list entry and the step
    // takes its copy from there.
    recordItemStep(UndoStep::Delete, m_selectedItemIndex, m_drawItems.at(m_selectedItemIndex));
    m_drawItems.removeAt(m_selectedItemIndex);
    m_selectedItemIndex = -1;
    update();
}

void ImageViewerWindow::recordImageUndoStep(bool withItems)
{
    stopAnimation();
    UndoStep step;
    step.type = UndoType::Screenshot;
    // QPixmap shares its data until one side is modified, so keeping it here costs a full copy
    // only once the edit touches the pixels.
    step.image = m_currentPixmap;
    // A flag of its own, because an empty itemsBefore is a valid state: undoing an edit made with
    // no annotations must bring back the empty list.
    step.restoresItems = withItems;
    if (withItems)
        step.itemsBefore = m_drawItems;
    m_undoSteps.append(step);
    // The oldest image goes with its own step; annotation steps are never dropped with it.
    while (undoImageCount() > kMaxUndoImages) {
        for (int i = 0; i < m_undoSteps.size(); ++i) {
            if (!m_undoSteps.at(i).image.isNull()) {
                m_undoSteps.removeAt(i);
                break;
            }
        }
    }
}

int ImageViewerWindow::undoImageCount() const
{
    // Steps whose image is null hold no picture and do not count towards the limit.
    int count = 0;
    for (const UndoStep &step : m_undoSteps)
        count += step.image.isNull() ? 0 : 1;
    return count;
}

void ImageViewerWindow::onUndoClicked()
{
    // With a text box open, undo means dropping that box; the recorded steps stay untouched.
    if (m_textBox) {
        discardTextBox();
        return;
    }
    if (m_undoSteps.isEmpty())
        return;
    const UndoStep step = m_undoSteps.takeLast();
    if (step.type == UndoType::Screenshot) {
        // A step whose image a save has dropped restores nothing.
        if (!step.image.isNull()) {
            stopAnimation();
            const QSize sizeBefore = m_currentPixmap.size();
            m_currentPixmap = step.image;
            // Mosaic steps are recorded without annotations, so undoing one puts back the pixels
            // and leaves the list and the selection alone.
            if (step.restoresItems) {
                m_drawItems = step.itemsBefore;
                m_selectedItemIndex = -1;
            }
            // An undone crop or turn gives back an image of another size: a fitted view fits it.
            if (m_currentPixmap.size() != sizeBefore) {
                if (m_fitToWindow)
                    fitToWindow();
                else
                    clampOffset();
            }
        }
    } else {
        const int index = indexOfItem(step.itemId);
        if (step.action == UndoStep::Add) {
            if (index >= 0)
                m_drawItems.removeAt(index);
        } else {
            // The changed version goes out and the earlier one comes in at its old place; a
            // deleted annotation only comes in. For example, a text at index 1 of 3 is appended at
            // index 2 after editing, so undo removes index 2 and inserts the old text at 1.
            if (step.action == UndoStep::Modify && index >= 0)
                m_drawItems.removeAt(index);
            // The clamp keeps the insertion within the list, as QList::insert requires.
            m_drawItems.insert(std::clamp(step.index, 0, int(m_drawItems.size())), step.before);
        }
        // The removals and insertions above may have shifted positions, so the old index could
        // point at a different annotation.
        m_selectedItemIndex = -1;
        m_annotationsChanged = true;
    }
    update();
}

void ImageViewerWindow::transformItems(const QTransform &transform)
{
    // Both shear terms are zero for a plain scaling and non-zero for a quarter turn.
    const bool turns = !qFuzzyIsNull(transform.m12()) || !qFuzzyIsNull(transform.m21());
    // A scaling makes strokes, markers and texts larger or smaller in proportion.
    const double factor = std::sqrt(std::abs(transform.determinant()));
    const bool scales = std::abs(factor - 1.0) > 1e-6;
    for (DrawItem &item : m_drawItems) {
        if (scales) {
            item.thickness = std::max(1, int(std::lround(item.thickness * factor)));
            if (item.toolType == int(ToolType::Text)) {
                const double points = item.font.pointSizeF() > 0 ? item.font.pointSizeF() : item.thickness;
                item.font.setPointSize(std::max(1, int(std::lround(points * factor))));
                // A text's thickness mirrors its point size, as commitTextBox sets it, so both
                // have to change together.
                item.thickness = item.font.pointSize();
            }
        }
        if (item.toolType == int(ToolType::Text) && turns) {
            // Texts cannot turn: their box keeps its size around its moved centre.
            const QRectF box = item.box();
            const QPointF centre = transform.map(box.center());
            item.startPoint = centre - QPointF(box.width() / 2, box.height() / 2);
            item.endPoint = centre + QPointF(box.width() / 2, box.height() / 2);
            continue;
        }
        item.startPoint = transform.map(item.startPoint);
        // A marker is a single point: its end is kept equal to its start, as when it was placed.
        item.endPoint = item.toolType == int(ToolType::Number) ? item.startPoint : transform.map(item.endPoint);
        for (QPointF &p : item.points)
            p = transform.map(p);
    }
}

// --- Input of annotation mode ----------------------------------------------------------------

void ImageViewerWindow::annotatePress(const QPoint &pos)
{
    const QPointF p = widgetToImage(pos);
    // The selected annotation is tried before the others, so its handles can be grabbed even where
    // another annotation lies over them.
    if (m_selectedItemIndex >= 0 && m_selectedItemIndex < m_drawItems.size()) {
        const DrawItem &selected = m_drawItems.at(m_selectedItemIndex);
        int handle = itemHandleAt(selected, pos);
        if (!handle && selected.hitTest(p, 10)) {
            // Pressing a text that is already selected reopens it. editTextItem takes it out of
            // the list, which ends the life of the reference held here, hence the immediate
            // return.
            if (selected.toolType == int(ToolType::Text)) {
                editTextItem(m_selectedItemIndex);
                return;
            }
            // Handles 1 to 8 reshape; 9 moves the whole annotation.
            handle = 9;
        }
        if (handle) {
            m_isDraggingItem = true;
            m_dragHandle = handle;
            m_dragStartPos = pos;
            // dragSelectedItem works from this copy on each move, and endItemDrag compares the
            // result with it.
            m_itemBeforeDrag = selected;
            return;
        }
    }
    // Runs from the end, so the annotation latest in the list wins where several overlap. This
    // press only selects; moving takes another press.
    for (int i = int(m_drawItems.size()) - 1; i >= 0; --i) {
        if (m_drawItems.at(i).hitTest(p, 10)) {
            m_selectedItemIndex = i;
            update();
            return;
        }
    }
    deselectItem();

    switch (ToolType(m_currentTool)) {
    case ToolType::Number: {
        ++m_numberCounter;
        DrawItem marker;
        marker.toolType = int(ToolType::Number);
        marker.startPoint = p;
        marker.endPoint = p;
        marker.color = m_currentColor;
        marker.thickness = m_currentThickness;
        marker.number = m_numberCounter;
        marker.text = QString::number(m_numberCounter);
        marker.numberStyle = m_numberStyle;
        marker.opacity = 100;
        addDrawItem(marker);
        updateNumberTooltip();
        break;
    }
    case ToolType::Text:
        if (!m_textBox) {
            // The position is kept for openTextBox, which places the box there; this press itself
            // only starts the timer.
            m_pendingTextPos = pos;
            m_textCreateTimer->start();
        }
        break;
    case ToolType::None:
        break;
    default:
        // Taken once at the press, before the first pixel changes, so one undo takes back the
        // whole stroke, however many moves it had.
        if (m_currentTool == int(ToolType::Mosaic))
            recordImageUndoStep();
        m_isDrawing = true;
        m_drawStart = p;
        m_drawEnd = p;
        m_currentPath = {p};
        update();
        break;
    }
}

void ImageViewerWindow::annotateMove(const QPoint &pos)
{
    const QPointF p = widgetToImage(pos);
    m_drawEnd = p;
    // The pen needs each point of its path, while the other shapes need just the start and the
    // latest end.
    if (m_currentTool == int(ToolType::Pen))
        m_currentPath.append(p);
    else if (m_currentTool == int(ToolType::Mosaic) && m_mosaicMode == int(MosaicMode::Brush))
        applyMosaicBrush(p);
    update();
}

void ImageViewerWindow::annotateRelease(const QPoint &pos)
{
    Q_UNUSED(pos);
    const int tool = m_currentTool;
    if (tool >= int(ToolType::Pen) && tool <= int(ToolType::Rect)) {
        // A drag shorter than 5 image pixels counts as a stray click: from (0, 0) to (3, 4) the
        // length is 5 and the shape is kept. Pen strokes are kept at any length.
        if (tool == int(ToolType::Pen) || QLineF(m_drawStart, m_drawEnd).length() >= 5) {
            DrawItem item;
            item.toolType = tool;
            item.startPoint = m_drawStart;
            item.endPoint = m_drawEnd;
            if (tool == int(ToolType::Pen))
                item.points = m_currentPath;
            item.color = m_currentColor;
            item.thickness = m_currentThickness;
            item.opacity = m_currentOpacity;
            item.arrowStyle = m_arrowStyle;
            addDrawItem(item);
        }
    } else if (tool == int(ToolType::Mosaic) && m_mosaicMode == int(MosaicMode::Rectangle)) {
        // Normalised so that a drag up or to the left gives a positive width and height for the
        // test below.
        const QRectF r = QRectF(m_drawStart, m_drawEnd).normalized();
        if (r.width() >= 5 && r.height() >= 5)
            applyMosaicRect(r);
    }
    m_isDrawing = false;
    m_currentPath.clear();
    update();
}

void ImageViewerWindow::dragSelectedItem(const QPoint &pos)
{
    if (m_selectedItemIndex < 0 || m_selectedItemIndex >= m_drawItems.size())
        return;
    // Each move starts again from the annotation as it was at the press, so offsets do not pile up
    // from one move to the next.
    DrawItem item = m_itemBeforeDrag;
    const QPointF q = widgetToImage(pos);
    if (m_dragHandle == 9) {
        // A distance in the window is divided by the zoom to give image pixels: 30 pixels at scale
        // 2 move the annotation by 15. Using the distance keeps the annotation from jumping to the
        // cursor.
        const QPointF d = QPointF(pos - m_dragStartPos) / m_scale;
        item.startPoint += d;
        item.endPoint += d;
        for (QPointF &p : item.points)
            p += d;
    } else if (item.isLine()) {
        // Lines and arrows have two working handles, 1 for the start and 5 for the end; other
        // numbers leave them unchanged.
        if (m_dragHandle == 1)
            item.startPoint = q;
        else if (m_dragHandle == 5)
            item.endPoint = q;
    } else {
        const QRectF r = m_itemBeforeDrag.box();
        const QPointF tl = r.topLeft();
        const QPointF br = r.bottomRight();
        // Handles run clockwise from the top-left corner: odd numbers are corners, even numbers
        // the middles of edges. The opposite corner or edge stays put. Dragging past it may swap
        // the two points, which box() puts in order again.
        switch (m_dragHandle) {
        case 1: item.startPoint = q; item.endPoint = br; break;
        case 2: item.startPoint = QPointF(tl.x(), q.y()); item.endPoint = br; break;
        case 3: item.startPoint = QPointF(tl.x(), q.y()); item.endPoint = QPointF(q.x(), br.y()); break;
        case 4: item.startPoint = tl; item.endPoint = QPointF(q.x(), br.y()); break;
        case 5: item.startPoint = tl; item.endPoint = q; break;
        case 6: item.startPoint = tl; item.endPoint = QPointF(br.x(), q.y()); break;
        case 7: item.startPoint = QPointF(q.x(), tl.y()); item.endPoint = QPointF(br.x(), q.y()); break;
        case 8: item.startPoint = QPointF(q.x(), tl.y()); item.endPoint = br; break;
        default: break;
        }
        if (item.toolType == int(ToolType::Number))
            item.endPoint = item.startPoint;
    }
    m_drawItems[m_selectedItemIndex] = item;
    update();
}

void ImageViewerWindow::endItemDrag()
{
    // The whole drag becomes one step here, since the moves themselves record nothing.
    recordItemChange(m_selectedItemIndex, m_itemBeforeDrag);
    m_isDraggingItem = false;
    m_dragHandle = 0;
}

// --- Mosaic ------------------------------------------------------------------------------------

void ImageViewerWindow::applyMosaicBrush(const QPointF &point)
{
    if (m_currentPixmap.isNull())
        return;
    // The brush is a square six times the thickness, 6 pixels at least: thickness 3 gives a side
    // of 18, reaching 9 pixels from the point. Clipping to the image leaves nothing when the
    // square lies wholly outside.
    const int side = std::max(6, m_currentThickness * 6);
    const QRectF square = QRectF(point.x() - side / 2, point.y() - side / 2, side, side)
                              .intersected(QRectF(QPointF(0, 0), QSizeF(m_currentPixmap.size())));
    if (square.isEmpty())
        return;
    const QRect cut(int(square.x()), int(square.y()), int(square.width()), int(square.height()));
    const QRect block = mosaicBrushBlock(cut, m_currentPixmap.size());
    if (block.isEmpty())
        return;
    // The 6 by 6 passed here does not depend on the thickness, which only widens the brush;
    // applyMosaicRect derives its cell from the thickness instead.
    pixelateBlock(m_currentPixmap, block, 6, 6);
    update();
}

void ImageViewerWindow::applyMosaicRect(const QRectF &rect)
{
    if (m_currentPixmap.isNull())
        return;
    // Clipped because the drag may have started or ended beyond the image's edge.
    const QRect r = rect.toRect().intersected(m_currentPixmap.rect());
    if (r.isEmpty())
        return;
    const int cell = std::max(6, m_currentThickness * 6);
    pixelateBlock(m_currentPixmap, r, cell, cell);
    update();
}

// --- Text ----------------------------------------------------------------------------------------

void ImageViewerWindow::connectTextBox()
{
    // New and reopened boxes share these two endings, and each of them clears m_textBox so that
    // another box can open.
    connect(m_textBox, &EditableTextBox::confirmed, this, &ImageViewerWindow::commitTextBox);
    connect(m_textBox, &EditableTextBox::cancelled, this, &ImageViewerWindow::discardTextBox);
}

void ImageViewerWindow::openTextBox()
{
    if (m_textBox)
        return;
    m_isEditingText = true;
    m_textBox = new EditableTextBox(m_pendingTextPos, m_currentColor, 21, this);
    connectTextBox();
    m_textBox->show();
    m_textBox->raise();
    m_textBox->textEdit()->setFocus(Qt::OtherFocusReason);
}

void ImageViewerWindow::editTextItem(int index)
{
    if (index < 0 || index >= m_drawItems.size() || m_drawItems.at(index).toolType != int(ToolType::Text))
        return;
    if (m_textBox)
        discardTextBox();
    // A copy, because the list entry is removed below while the box still needs its values.
    const DrawItem item = m_drawItems.at(index);
    const QPoint pos = imageToWidget(item.startPoint).toPoint();
    QFont font = item.font;
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : item.thickness;
    // The annotation keeps its size at image scale, so the box shows it multiplied by the zoom: 14
    // points at scale 2 appear as 28, and commitTextBox divides by the scale again.
    font.setPointSize(std::max(8, qRound(points * m_scale)));
    m_textBox = new EditableTextBox(pos, item.color, item.font.pixelSize(), this);
    m_textBox->setTextFont(font);
    m_textBox->setText(item.text);
    m_textBox->setTextStartPosition(pos);
    connectTextBox();
    m_textBox->show();
    m_textBox->raise();
    m_textBox->textEdit()->setFocus(Qt::OtherFocusReason);
    m_isEditingText = true;

    m_hasReeditItem = true;
    m_reeditItem = item;
    m_reeditIndex = index;
    // While the box is open the annotation is out of the list and lives in m_reeditItem, so it is
    // neither painted with the others nor hit by a press. Committing or discarding has to settle
    // it.
    m_drawItems.removeAt(index);
    if (m_selectedItemIndex >= index)
        m_selectedItemIndex = -1;
    update();
}

void ImageViewerWindow::commitTextBox()
{
    if (!m_textBox)
        return;
    // A text of nothing but spaces counts as empty.
    const QString text = m_textBox->text().trimmed();
    if (!text.isEmpty()) {
        QFont font = m_textBox->textFont();
        // A new box carries its size in pixels; the annotation keeps points at image scale.
        const double dpi = logicalDpiY() > 0 ? logicalDpiY() : 96.0;
        // pointSizeF() is negative for a font sized in pixels, hence the conversion: 21 pixels at
        // 96 dpi are 21 * 72 / 96 = 15.75 points, stored as 16 at scale 1 and as 8 at scale 2.
        const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / dpi;
        const int size = std::max(6, qRound(points / m_scale));
        font.setPointSize(size);
        font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferQuality | QFont::NoSubpixelAntialias));
        const QRect r = m_textBox->textRect();
        DrawItem item;
        item.toolType = int(ToolType::Text);
        item.startPoint = widgetToImage(r.topLeft());
        item.endPoint = widgetToImage(r.bottomRight());
        item.text = text;
        item.color = m_textBox->textColor;
        item.font = font;
        item.thickness = size;
        item.opacity = 100;
        item.arrowStyle = 0;
        if (m_hasReeditItem) {
            // The edited text keeps its identity; undo puts the text back as it was, where it was.
            item.id = m_reeditItem.id;
            // Appended directly, because addDrawItem would give it a new id and record an
            // addition, and undo would then remove the text instead of restoring its earlier form.
            m_drawItems.append(item);
            recordItemStep(UndoStep::Modify, m_reeditIndex, m_reeditItem);
            m_selectedItemIndex = int(m_drawItems.size()) - 1;
        } else {
            addDrawItem(item);
        }
    } else if (m_hasReeditItem) {
        // A reopened text emptied is a deletion.
        recordItemStep(UndoStep::Delete, m_reeditIndex, m_reeditItem);
    }
    m_hasReeditItem = false;
    // This may run from a signal of the box itself, so the deletion waits for the event loop;
    // deleting at once would destroy the sender in the middle of its own signal.
    m_textBox->deleteLater();
    m_textBox = nullptr;
    m_isEditingText = false;
    update();
}

// Drops the box without an annotation; a text reopened for editing goes back where it was.
void ImageViewerWindow::discardTextBox()
{
    if (!m_textBox)
        return;
    m_textBox->deleteLater();
    m_textBox = nullptr;
    m_isEditingText = false;
    if (m_hasReeditItem) {
        // No step is recorded, as the list ends up as it was before the text was reopened. The
        // clamp keeps the position valid if the list has become shorter.
        m_drawItems.insert(std::clamp(m_reeditIndex, 0, int(m_drawItems.size())), m_reeditItem);
        m_hasReeditItem = false;
    }
    // The box held the keyboard focus; taking it back lets key presses reach the viewer again.
    setFocus(Qt::OtherFocusReason);
    update();
}
