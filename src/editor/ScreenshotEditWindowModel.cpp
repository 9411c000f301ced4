// The editor's items: list, selection, geometry, text boxes, polylines, mosaic and undo.
#include "editor/ScreenshotEditWindow.h"

#include "config/JsonConfigManager.h"
#include "annotation/AnnotationGeometry.h"
#include "annotation/AnnotationPainting.h"
#include "annotation/EditableTextBox.h"

#include <QDebug>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {
// Distance in pixels at which itemIndexAt() still counts a point as touching an item.
constexpr int kItemTolerance = 10;
// Each saved step is a full copy of the picture, so their number is limited. Item steps are small
// and are not limited by this.
constexpr int kMaxUndoImages = 5;
// Added on each side of a 4 pixel handle, which makes the area that reacts to the mouse 16 pixels
// wide.
constexpr int kHandleGrow = 6;
} // namespace

// ---- item list and selection ----

int ScreenshotEditWindow::indexOfItem(int id) const
{
    // Undo steps remember the id because an index changes when items before it are removed or
    // inserted.
    for (int i = 0; i < m_drawItems.size(); ++i) {
        if (m_drawItems[i].id == id)
            return i;
    }
    return -1;
}

// Appends an item and records the step that removes it again. An id that the caller set is
// overwritten. The signal is sent just when both select and notify are true.
int ScreenshotEditWindow::addDrawItem(DrawItem item, bool select, bool notify)
{
    item.id = m_nextItemId++;
    m_drawItems.append(item);
    // The id is enough here: undoing an addition needs no copy of the item.
    UndoEntry entry;
    entry.type = UndoType::DrawItem;
    entry.action = UndoEntry::Add;
    entry.itemId = item.id;
    m_undoEntries.append(entry);
    const int index = int(m_drawItems.size()) - 1;
    if (select) {
        m_selectedIndex = index;
        if (notify)
            emit annotationSelectionChanged(true);
    }
    update();
    return index;
}

// Removes an item and keeps a full copy in the undo step. An index out of range is ignored.
void ScreenshotEditWindow::deleteItem(int index)
{
    if (index < 0 || index >= m_drawItems.size())
        return;
    UndoEntry entry;
    entry.type = UndoType::DrawItem;
    entry.action = UndoEntry::Delete;
    entry.itemId = m_drawItems[index].id;
    entry.index = index;
    // Copied before removeAt(), with its id, so that after an undo the older steps of this item
    // find it again.
    entry.before = m_drawItems[index];
    m_drawItems.removeAt(index);
    m_undoEntries.append(entry);
    if (m_isEditingNumber && m_numberEditIndex == index) {
        m_isEditingNumber = false;
        m_numberEditBuffer.clear();
        m_numberEditIndex = -1;
    }
    // Cleared whichever item was deleted, since the indices behind the gap have moved down by one.
    clearSelection(true);
    update();
}

// To be called after the item has been changed, with its state from before the change.
void ScreenshotEditWindow::recordItemChange(int index, const DrawItem &before)
{
    if (index < 0 || index >= m_drawItems.size())
        return;
    UndoEntry entry;
    entry.type = UndoType::DrawItem;
    entry.action = UndoEntry::Modify;
    entry.itemId = m_drawItems[index].id;
    entry.index = index;
    entry.before = before;
    // The old state gets the current id; otherwise, once it is restored, earlier steps could no
    // longer find the item.
    entry.before.id = entry.itemId;
    m_undoEntries.append(entry);
}

void ScreenshotEditWindow::selectItem(int index)
{
    if (index < 0 || index >= m_drawItems.size())
        return;
    m_selectedIndex = index;
    emit annotationSelectionChanged(true);
    update();
}

// Resets the selection in any case but sends the signal just when something was selected.
// Repainting is left to the caller.
void ScreenshotEditWindow::clearSelection(bool notify)
{
    const bool had = m_selectedIndex >= 0;
    m_selectedIndex = -1;
    if (had && notify)
        emit annotationSelectionChanged(false);
}

// Writes the typed number to the selected item and ends the typing. Callers must do this before
// they change m_selectedIndex. An empty buffer leaves the item as it is.
void ScreenshotEditWindow::confirmNumberTyping(const char *logLine)
{
    if (!m_numberEditBuffer.isEmpty() && m_selectedIndex >= 0 && m_selectedIndex < m_drawItems.size()) {
        DrawItem &item = m_drawItems[m_selectedIndex];
        item.number = m_numberEditBuffer.toInt();
        item.text = QString::number(item.number);
        qDebug() << logLine << item.number;
    }
    stopNumberTyping();
}

// Forgets the typing state without touching the item, so the value it shows at that moment
// remains. To restore the old number, the caller sets it first.
void ScreenshotEditWindow::stopNumberTyping()
{
    m_isEditingNumber = false;
    m_numberEditBuffer.clear();
    m_numberEditIndex = -1;
}

void ScreenshotEditWindow::deselectItem()
{
    if (m_selectedIndex < 0)
        return;
    if (m_isEditingNumber)
        confirmNumberTyping();
    qDebug() << "[ItemEdit] Deselecting item" << m_selectedIndex;
    m_selectedIndex = -1;
    emit annotationSelectionChanged(false);
    update();
}

void ScreenshotEditWindow::setDrawItems(const QList<DrawItem> &items)
{
    m_drawItems.clear();
    // Each item gets a new id and an undo step of its own, so undo takes the loaded items away one
    // by one, the last first.
    for (const DrawItem &item : items)
        addDrawItem(item, false, false);
    m_selectedIndex = -1;
    emit annotationSelectionChanged(false);
    update();
}

QList<UndoType> ScreenshotEditWindow::undoTypes() const
{
    QList<UndoType> types;
    for (const UndoEntry &e : m_undoEntries)
        types.append(e.type);
    return types;
}

// ---- geometry ----

QRect ScreenshotEditWindow::handleRect(const DrawItem &item, int handle, int inset)
{
    // Builds a 4 x 4 square around the handle's point. The inset moves it into the box: for a left
    // edge at 100 and an inset of 4 the center is at 104 and the square covers 102 to 105.
    // Rotation is not considered; handleAt() turns the mouse position instead.
    const QRect b = item.boundingRect();
    const QPoint c = b.center();
    QPoint pt;
    switch (handle) {
    case HandleTopLeft:
        pt = QPoint(b.left() + inset, b.top() + inset);
        break;
    case HandleTop:
        pt = QPoint(c.x(), b.top() + inset);
        break;
    case HandleTopRight:
        pt = QPoint(b.right() - inset, b.top() + inset);
        break;
    case HandleRight:
        pt = QPoint(b.right() - inset, c.y());
        break;
    case HandleBottomRight:
        pt = QPoint(b.right() - inset, b.bottom() - inset);
        break;
    case HandleBottom:
        pt = QPoint(c.x(), b.bottom() - inset);
        break;
    case HandleBottomLeft:
        pt = QPoint(b.left() + inset, b.bottom() - inset);
        break;
    case HandleLeft:
        pt = QPoint(b.left() + inset, c.y());
        break;
    default:
        return QRect();
    }
    return QRect(pt.x() - 2, pt.y() - 2, 4, 4);
}

// Tells which handle of the item lies under p, or HandleNone. Where handles overlap on a small
// item, the one tested first wins.
int ScreenshotEditWindow::handleAt(const DrawItem &item, const QPoint &p)
{
    const ToolType kind = ToolType(item.toolType);
    if (kind == ToolType::Pen)
        return HandleNone;

    // The same 16 pixel target as for the box handles: 4 pixels, grown by 6 on each side.
    auto square = [](const QPoint &pt) { return QRect(pt.x() - 2, pt.y() - 2, 4, 4).adjusted(-6, -6, 6, 6); };
    // Lines and arrows have no box handles. Their start is reported as HandleTopLeft and their end
    // as HandleBottomRight, wherever the two points really lie.
    if (kind == ToolType::Line || kind == ToolType::Arrow) {
        if (square(item.startPoint).contains(p))
            return HandleTopLeft;
        if (square(item.endPoint).contains(p))
            return HandleBottomRight;
        const QPoint middle = item.isCurved ? item.controlPoint : item.roundedMidpoint();
        if (square(middle).contains(p)) {
            // Arrows of a style other than Classic cannot be bent here, so their middle handle
            // moves them.
            const bool tapered = kind == ToolType::Arrow && item.arrowStyle != int(ArrowStyle::Classic);
            return tapered ? HandleMove : HandleCurve;
        }
        return HandleNone;
    }

    QPoint q = p;
    // The handles are computed for the unrotated item, so the point is turned back into that frame
    // rather than turning eight squares.
    if (item.isRotated())
        q = item.mapToUnrotated(p).toPoint();
    const int inset = kind == ToolType::Rect ? 4 : 0;
    // Relies on the enum values from HandleTopLeft to HandleLeft being consecutive; a value
    // inserted between them would be tested too.
    for (int n = HandleTopLeft; n <= HandleLeft; ++n) {
        if (handleRect(item, n, inset).adjusted(-kHandleGrow, -kHandleGrow, kHandleGrow, kHandleGrow).contains(q))
            return n;
    }
    if (kind == ToolType::Rect) {
        const QRect r = item.spannedRect();
        // Rotation starts outside the rectangle and within 30 pixels of a corner. For an upper
        // left corner at (100, 100), the point (80, 80) is about 28 away and rotates, (75, 75) is
        // about 35 away and does not.
        if (!r.adjusted(-2, -2, 2, 2).contains(q)) {
            for (const QPoint &corner : {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()}) {
                if (QLineF(corner, q).length() < 30.0)
                    return HandleRotate;
            }
        }
    }
    return HandleNone;
}

int ScreenshotEditWindow::itemIndexAt(const QPoint &p) const
{
    // Searched from the end, so of several items under the point the one added last wins.
    for (int i = int(m_drawItems.size()) - 1; i >= 0; --i) {
        if (m_drawItems[i].hitTest(p, kItemTolerance))
            return i;
    }
    return -1;
}

QList<int> ScreenshotEditWindow::itemIndicesAt(const QPoint &p, int tolerance) const
{
    QList<int> hits;
    for (int i = int(m_drawItems.size()) - 1; i >= 0; --i) {
        if (m_drawItems[i].hitTest(p, tolerance))
            hits.append(i);
    }
    return hits;
}

// ---- mosaic ----

namespace {

// The intersection of r with the logical image, and its physical rectangle [x0, x1) x [y0, y1).
bool physicalRect(const QPixmap &image, const QRect &r, QRect &out)
{
    const double d = image.devicePixelRatio();
    const int W = image.width();
    const int H = image.height();
    const QRect logical(0, 0, qRound(W / d), qRound(H / d));
    // Cut to the picture first, so a rectangle that hangs over the edge keeps its inner part, and
    // one fully outside returns false.
    const QRect clipped = r.intersected(logical);
    if (clipped.isEmpty())
        return false;
    // Rounds outwards so that partly covered pixels are included. At a ratio of 1.5, logical 5 to
    // 9 becomes 7 to 15 with the end excluded: 5 * 1.5 = 7.5 goes down, and (9 + 1) * 1.5 = 15.
    // The + 1 is needed because right() and bottom() are inclusive.
    const int x0 = std::max(0, int(std::floor(clipped.left() * d)));
    const int y0 = std::max(0, int(std::floor(clipped.top() * d)));
    const int x1 = std::min(W, int(std::ceil((clipped.right() + 1) * d)));
    const int y1 = std::min(H, int(std::ceil((clipped.bottom() + 1) * d)));
    if (x1 - x0 <= 0 || y1 - y0 <= 0)
        return false;
    out = QRect(x0, y0, x1 - x0, y1 - y0);
    return true;
}

} // namespace

// Applies one dab of the mosaic brush straight to the picture. No undo step is made here; a caller
// that wants one must use pushScreenshotUndo() beforehand.
void ScreenshotEditWindow::applyMosaicAt(QPoint center)
{
    if (m_screenshot.isNull())
        return;
    const int W = m_screenshot.width();
    const int H = m_screenshot.height();
    // Side of the brush in logical pixels: thickness 4 gives 24, and anything below 1 still gives
    // 6.
    const int s = std::max(6, 6 * m_currentThickness);
    QRect phys;
    if (!physicalRect(m_screenshot, QRect(center.x() - s / 2, center.y() - s / 2, s, s), phys))
        return;
    const QRect block = mosaicBrushBlock(phys, QSize(W, H));
    if (block.isEmpty())
        return;
    pixelateBlock(m_screenshot, block, 6, 6);
    update();
}

void ScreenshotEditWindow::applyMosaicToRect(QRect rect)
{
    if (m_screenshot.isNull())
        return;
    QRect phys;
    if (!physicalRect(m_screenshot, rect, phys))
        return;
    // Here the thickness sets the values passed to pixelateBlock(), 18 for a thickness of 3, while
    // the brush passes a fixed 6 and grows its area instead.
    const int k = std::max(6, 6 * m_currentThickness);
    pixelateBlock(m_screenshot, phys, k, k);
    update();
}

// ---- text boxes ----

void ScreenshotEditWindow::startTextInputAt(QPoint pos)
{
    // Text in a box that is still open is dropped, not committed; a caller that wants to keep it
    // must commit first.
    discardTextBox();
    // Marks the box as holding new text, so commitTextBox() adds an item instead of changing an
    // old one.
    m_hasReeditItem = false;
    m_textBox = new EditableTextBox(pos, m_currentColor, m_textFontSize, this);
    m_textBox->setOverflowNotice(textOverflowNotice());
    m_textBox->show();
    m_textBox->raise();
    m_textBox->textEdit()->setFocus(Qt::OtherFocusReason);
    m_isEditingText = true;
    EditableTextBox *box = m_textBox;
    connect(box, &EditableTextBox::fontSizeChanged, this, [this](int size) {
        m_textFontSize = size;
        JsonConfigManager::instance()->setValue(QStringLiteral("screenshot/lastTextFontSize"), size);
    });
    connect(box, &EditableTextBox::confirmed, this, &ScreenshotEditWindow::commitTextBox);
    connect(box, &EditableTextBox::cancelled, this, [this, box]() {
        // A replaced box lives on until its deferred delete. A late signal from it must not cancel
        // the box that took its place.
        if (box != m_textBox)
            return;
        qDebug() << "[TextTool] Text editing cancelled";
        cancelTextBox();
    });
}

// Takes a Text item out of the list and opens it in a text box. Until commitTextBox() or
// cancelTextBox() ends the editing, m_reeditItem holds the item.
void ScreenshotEditWindow::editTextItem(int index)
{
    if (index < 0 || index >= m_drawItems.size() || m_drawItems[index].toolType != int(ToolType::Text))
        return;
    discardTextBox();
    // A copy, not a reference: the item is removed from the list further down and is still needed
    // after that.
    const DrawItem item = m_drawItems[index];
    QFont font = item.font;
    int pixelSize = font.pixelSize();
    // A font set in points reports -1 as its pixel size; QFontInfo then gives the size really
    // used.
    if (pixelSize <= 0)
        pixelSize = QFontInfo(font).pixelSize();
    m_textBox = new EditableTextBox(item.startPoint, item.color, pixelSize, this);
    m_textBox->setTextFont(item.font);
    m_textBox->setText(item.text);
    m_textBox->setTextStartPosition(item.startPoint);
    m_textBox->setOverflowNotice(textOverflowNotice());
    m_textBox->show();
    m_textBox->textEdit()->setFocus(Qt::OtherFocusReason);
    m_isEditingText = true;
    EditableTextBox *box = m_textBox;
    connect(box, &EditableTextBox::confirmed, this, &ScreenshotEditWindow::commitTextBox);
    connect(box, &EditableTextBox::cancelled, this, [this, box]() {
        if (box == m_textBox)
            cancelTextBox();
    });

    // A new text box that a click just before scheduled would replace this one and lose the
    // text taken back for editing.
    m_textInputTimer->stop();
    m_hasReeditItem = true;
    m_reeditItem = item;
    m_reeditIndex = index;
    // Out of the list while it is edited, so the text is not painted as an item beneath its own
    // box.
    m_drawItems.removeAt(index);
    // After the removal a selection at or behind this index would name another item or none. One
    // before it stays valid.
    if (m_selectedIndex >= index)
        clearSelection(true);
    update();
}

QString ScreenshotEditWindow::textOverflowNotice()
{
    return tr("文字超出截图范围：图片中只保留开头放得下的部分，以“…”结尾");
}

// Removes the box without committing it. An item taken back for editing is not restored here; that
// is up to cancelTextBox() and commitTextBox().
void ScreenshotEditWindow::discardTextBox()
{
    if (m_textBox) {
        m_textBox->hide(); // with its overflow note, before the deferred delete
        // Deferred because this can run inside a signal of the box itself, such as confirmed,
        // where deleting it at once would pull the object away beneath its own code.
        m_textBox->deleteLater();
    }
    m_textBox = nullptr;
    m_isEditingText = false;
}

void ScreenshotEditWindow::cancelTextBox()
{
    discardTextBox();
    if (m_hasReeditItem) {
        // The text taken back for editing returns to where it was, unchanged.
        m_hasReeditItem = false;
        // The index is limited to the present length of the list, so the insertion stays valid
        // even if the list has become shorter.
        m_drawItems.insert(std::clamp(m_reeditIndex, 0, int(m_drawItems.size())), m_reeditItem);
    }
    update();
}

// Turns the open text box into an item, and does nothing if there is none. Text of nothing but
// spaces counts as empty: a new box then leaves no trace, while an emptied old item becomes a
// deletion.
void ScreenshotEditWindow::commitTextBox()
{
    if (!m_isEditingText || !m_textBox)
        return;
    const QString text = m_textBox->text().trimmed();
    const bool reedit = m_hasReeditItem;
    m_hasReeditItem = false;
    if (!text.isEmpty()) {
        // The text ends at the capture's edge: lines below it are not in the picture, and the
        // last line that is ends in "…" (drawAnnotationText), on screen as in every output.
        QRect r = m_textBox->textRect();
        // The bottom is inclusive: for a logical height of 600 it ends at 599 at the latest.
        r.setBottom(std::min(r.bottom(), QRect(QPoint(0, 0), m_logicalSize).bottom()));
        const QFont f = m_textBox->textFont();
        DrawItem item;
        item.toolType = int(ToolType::Text);
        item.startPoint = r.topLeft();
        item.endPoint = r.bottomRight();
        item.text = text;
        item.color = m_textBox->textColor;
        item.font = f;
        // A font set in pixels has no point size and reports -1, so the size is taken from
        // QFontInfo.
        item.thickness = f.pointSize() > 0 ? f.pointSize() : QFontInfo(f).pointSize();
        item.arrowStyle = 0;
        item.number = 0;
        item.opacity = 100;
        int index;
        if (reedit) {
            // Same item, new text: one step that undo turns back into the old text at its place.
            item.id = m_reeditItem.id;
            // The item was taken out of the list when editing began, so it is appended again and
            // now lies behind the others in the list.
            m_drawItems.append(item);
            index = int(m_drawItems.size()) - 1;
            recordItemChange(index, m_reeditItem);
            // recordItemChange() stored the new position, but undo must use the old one: item 1 of
            // a list of 4 now has index 3 and returns to 1.
            m_undoEntries.last().index = m_reeditIndex;
        } else {
            index = addDrawItem(item, false, false);
        }
        m_selectedIndex = index;
        qDebug() << "[TextTool] Text confirmed as DrawItem:" << text << "rect:" << r << "index:" << index;
    } else if (reedit) {
        // The text was emptied: the item is gone, and undo brings it back.
        UndoEntry entry;
        // Recorded by hand because the item has already left the list, so deleteItem() could not
        // find it.
        entry.type = UndoType::DrawItem;
        entry.action = UndoEntry::Delete;
        entry.itemId = m_reeditItem.id;
        entry.index = m_reeditIndex;
        entry.before = m_reeditItem;
        m_undoEntries.append(entry);
    }
    discardTextBox();
    update();
}

// ---- polylines ----

void ScreenshotEditWindow::discardPolyline()
{
    m_isDrawingPolyline = false;
    m_polylineDragging = false;
    m_polylinePoints.clear();
}

void ScreenshotEditWindow::finalizePolyline()
{
    // Drops end points less than 5 pixels apart, as the clicks that finish a line can leave. With
    // (0, 0), (100, 0), (102, 1) the last point is about 2 from its neighbour and goes; the
    // remaining two are 100 apart and stay.
    while (m_polylinePoints.size() >= 2 &&
           QLineF(m_polylinePoints.last(), m_polylinePoints[m_polylinePoints.size() - 2]).length() < 5.0)
        m_polylinePoints.removeLast();
    if (m_polylinePoints.size() < 2) {
        qDebug() << "[PolylineTool] Cancelled polyline (too few points)";
    } else {
        DrawItem item;
        item.toolType = int(ToolType::Polyline);
        item.startPoint = m_polylinePoints.first();
        item.endPoint = m_polylinePoints.last();
        item.polylinePoints = m_polylinePoints;
        item.color = m_currentColor;
        item.thickness = m_currentThickness;
        item.opacity = m_currentOpacity;
        item.arrowStyle = 0;
        item.number = 0;
        // Selects the new polyline without sending the selection signal.
        addDrawItem(item, true, false);
        qDebug() << "[PolylineTool] Finalized polyline with" << m_polylinePoints.size() << "points";
    }
    discardPolyline();
    update();
}

// ---- undo ----

void ScreenshotEditWindow::pushScreenshotUndo()
{
    // Must run before the picture changes. Each saved image goes with one Screenshot entry in
    // m_undoEntries, in the same order.
    m_undoStack.append(m_screenshot.copy());
    UndoEntry entry;
    entry.type = UndoType::Screenshot;
    m_undoEntries.append(entry);
    // The sixth image pushes out the oldest one. The oldest Screenshot entry goes with it, so the
    // two lists still match; item steps from that time remain.
    if (m_undoStack.size() > kMaxUndoImages) {
        m_undoStack.removeFirst();
        for (int i = 0; i < m_undoEntries.size(); ++i) {
            if (m_undoEntries[i].type == UndoType::Screenshot) {
                m_undoEntries.removeAt(i);
                break;
            }
        }
    }
    qDebug() << "[Undo] Saved image state, stack size:" << m_undoStack.size();
}

// Replaces the picture as an undo step and fits the window to it.
void ScreenshotEditWindow::replaceScreenshot(const QPixmap &image)
{
    pushScreenshotUndo();
    m_screenshot = image;
    const double dpr = m_screenshot.devicePixelRatio();
    // The window is laid out in logical pixels: 300 physical pixels at a ratio of 1.5 make 200.
    const QSize size(qRound(m_screenshot.width() / dpr), qRound(m_screenshot.height() / dpr));
    if (size != m_logicalSize) {
        m_logicalSize = size;
        applyLogicalSize();
        updateToolbarPosition();
    }
    update();
}

// Reverses one step that undo() has already taken off the list. An early return therefore drops
// the step for good.
void ScreenshotEditWindow::undoItemStep(const UndoEntry &entry)
{
    const int at = indexOfItem(entry.itemId);
    switch (entry.action) {
    case UndoEntry::Add:
        if (at < 0) {
            qWarning() << "[Undo] Item of the step is gone, step dropped";
            return;
        }
        m_drawItems.removeAt(at);
        break;
    case UndoEntry::Delete:
        // Goes back to its recorded place, or to the end if the list is shorter by now. The copy
        // still carries its old id.
        m_drawItems.insert(std::clamp(entry.index, 0, int(m_drawItems.size())), entry.before);
        break;
    case UndoEntry::Modify:
        if (at < 0) {
            qWarning() << "[Undo] Item of the step is gone, step dropped";
            return;
        }
        m_drawItems.removeAt(at);
        // Inserted at the recorded index rather than at the present one; this is what brings an
        // edited text back to its former place.
        m_drawItems.insert(std::clamp(entry.index, 0, int(m_drawItems.size())), entry.before);
        break;
    }
    // The index of the number being typed may name another item after the step, so typing ends.
    // The selection is cleared for the same reason.
    if (m_isEditingNumber) {
        m_isEditingNumber = false;
        m_numberEditBuffer.clear();
        m_numberEditIndex = -1;
    }
    clearSelection(true);
}

// Gives up unfinished work first: an open text box, then a polyline, then a stroke. The recorded
// steps stay untouched in these cases, so the next call reaches them.
void ScreenshotEditWindow::undo()
{
    if (m_isEditingText && m_textBox) {
        cancelTextBox();
    } else if (m_isDrawingPolyline) {
        discardPolyline();
    } else if (m_isDrawing) {
        m_isDrawing = false;
        m_currentStroke.clear();
    } else if (m_undoEntries.isEmpty()) {
        qDebug() << "[Undo] No more undo history";
        return;
    } else {
        const UndoEntry entry = m_undoEntries.takeLast();
        if (entry.type == UndoType::Screenshot) {
            if (m_undoStack.isEmpty()) {
                qWarning() << "[Undo] No saved image for the step";
            } else {
                // The newest image belongs to the newest Screenshot entry, as pushScreenshotUndo()
                // keeps the two lists in step.
                m_screenshot = m_undoStack.takeLast();
                const double dpr = m_screenshot.devicePixelRatio();
                const QSize size(qRound(m_screenshot.width() / dpr), qRound(m_screenshot.height() / dpr));
                // Undoing a crop changes the size, so window and toolbar must follow. After a
                // mosaic step the size is the same and the layout is left alone.
                if (size != m_logicalSize) {
                    m_logicalSize = size;
                    applyLogicalSize();
                    updateToolbarPosition();
                }
            }
        } else {
            undoItemStep(entry);
        }
    }
    update();
}
