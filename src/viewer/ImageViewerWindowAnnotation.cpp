// Annotation in the viewer: choosing a tool, the style popover and its choices.
#include "viewer/ImageViewerWindow.h"

#include "config/JsonConfigManager.h"
#include "annotation/EditableTextBox.h"
#include "annotation/StylePopover.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QLayout>
#include <QPushButton>
#include <QScreen>

void ImageViewerWindow::onAnnotateToolClicked(int id)
{
    if (id == m_currentTool) {
        // The number tool's repeat click belongs to onNumberToolClicked.
        if (id != int(ToolType::Number))
            leaveAnnotation();
        return;
    }
    deselectItem();
    m_currentTool = id;
    m_editMode = Annotate;
    for (QPushButton *button : {m_cropButton, m_rectifyButton, m_adjustButton})
        button->setChecked(false);
    m_cropToolbar->hide();
    m_toolbar->show();
    m_currentThickness = id == int(ToolType::Arrow) ? m_arrowThickness : m_generalThickness;
    showStylePopover(m_toolButtonGroup->button(id));
    if (id == int(ToolType::Number))
        m_numberButton->setToolTip(tr("序号标注 [下一个: %1] (再次点击重置)").arg(s_numberCounter + 1));
    updateCursor();
    update();
}

void ImageViewerWindow::onNumberToolClicked()
{
    if (m_currentTool != int(ToolType::Number))
        return;
    s_numberCounter = 0;
    m_numberButton->setChecked(true);
    showFlashLabel(QStringLiteral("序号已重置为 1"),
                   QStringLiteral("QLabel {  background-color: rgba(76, 175, 80, 220);  color: white;  "
                                  "padding: 8px 16px;  border-radius: 4px;  font-size: 14px;  font-weight: bold;}"),
                   height() - 100, 1000);
    m_numberButton->setToolTip(tr("序号标注 [下一个: 1] (再次点击重置)"));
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
    const bool opacity = m_currentTool >= int(ToolType::Pen) && m_currentTool <= int(ToolType::Rect);
    m_stylePopover->setShowOpacitySelector(opacity);
    if (opacity)
        m_stylePopover->setCurrentOpacity(m_currentOpacity);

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
    int x = b.x() + button->width() / 2 - hint.width() / 2;
    if (x < area.left() + 5)
        x = area.left() + 5;
    if (x + hint.width() > area.right() - 5)
        x = area.right() - hint.width() - 5;
    const bool above = b.y() - 33 >= area.top();
    m_stylePopover->setShowAbove(above);
    m_stylePopover->setAnchorX(button->width() / 2 + b.x() - x);
    m_stylePopover->move(x, above ? b.y() - 33 : b.y() + button->height() + 5);
    m_stylePopover->show();
    m_stylePopover->raise();
}

void ImageViewerWindow::changeSelectedItem(const std::function<void(DrawItem &)> &change)
{
    if (m_selectedItemIndex < 0 || m_selectedItemIndex >= m_drawItems.size())
        return;
    const DrawItem before = m_drawItems.at(m_selectedItemIndex);
    change(m_drawItems[m_selectedItemIndex]);
    recordItemChange(m_selectedItemIndex, before);
    update();
}

void ImageViewerWindow::onColorSelected(QColor color)
{
    m_currentColor = color;
    JsonConfigManager::instance()->setValue(QStringLiteral("screenshot/lastTextColor"), color.name());
    changeSelectedItem([&](DrawItem &item) { item.color = color; });
    if (m_textBox)
        m_textBox->setTextColor(color);
}

void ImageViewerWindow::onThicknessSelected(int thickness)
{
    m_currentThickness = thickness;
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
        if (item.toolType == int(ToolType::Arrow))
            item.arrowStyle = style;
    });
}

void ImageViewerWindow::onMosaicModeSelected(int mode)
{
    if (mode != 0 && mode != 1)
        return;
    m_mosaicMode = mode;
    JsonConfigManager::instance()->setValue(QStringLiteral("screenshot/lastMosaicMode"), mode);
    update();
}

void ImageViewerWindow::onNumberStyleSelected(int style)
{
    if (style != 0 && style != 1)
        return;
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

// --- Drawing, selection, text and undo arrive with the annotation tools. ----------------------

void ImageViewerWindow::annotatePress(const QPoint &pos)
{
    Q_UNUSED(pos);
}

void ImageViewerWindow::annotateMove(const QPoint &pos)
{
    Q_UNUSED(pos);
}

void ImageViewerWindow::annotateRelease(const QPoint &pos)
{
    Q_UNUSED(pos);
    m_isDrawing = false;
    m_currentPath.clear();
}

void ImageViewerWindow::dragSelectedItem(const QPoint &pos)
{
    Q_UNUSED(pos);
}

void ImageViewerWindow::endItemDrag()
{
    m_isDraggingItem = false;
    m_dragHandle = 0;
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
    m_drawItems.removeAt(m_selectedItemIndex);
    m_selectedItemIndex = -1;
    m_annotationsChanged = true;
    update();
}

void ImageViewerWindow::recordItemChange(int index, const DrawItem &before)
{
    Q_UNUSED(index);
    Q_UNUSED(before);
    m_annotationsChanged = true;
}

void ImageViewerWindow::commitTextBox()
{
    discardTextBox();
}

void ImageViewerWindow::discardTextBox()
{
    if (!m_textBox)
        return;
    m_textBox->deleteLater();
    m_textBox = nullptr;
    m_isEditingText = false;
    update();
}

void ImageViewerWindow::onUndoClicked()
{
}

void ImageViewerWindow::paintDrawItem(QPainter *painter, const DrawItem &item) const
{
    Q_UNUSED(painter);
    Q_UNUSED(item);
}

void ImageViewerWindow::drawSelectionHandles(QPainter *painter, const DrawItem &item) const
{
    Q_UNUSED(painter);
    Q_UNUSED(item);
}

void ImageViewerWindow::paintDrawingPreview(QPainter &painter) const
{
    Q_UNUSED(painter);
}
