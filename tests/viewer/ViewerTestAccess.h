/*
 * Gives tests direct access to a viewer window through one borrowed pointer. Accessors that return
 * a reference write straight into the window's member, so no handler runs, nothing is repainted
 * and no undo step is recorded by the assignment itself. The operations call the window's own
 * methods instead, with their usual side effects. Work that finishes later, such as decoding
 * neighbouring images, has to be waited for before its results are checked.
 */
#pragma once

#include "viewer/ImageViewerWindow.h"

#include "annotation/EditableTextBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QComboBox>
#include <QFutureWatcher>
#include <QPushButton>
#include <QTest>

// Reaches into a viewer window for tests: its state, controls and internal operations.
class ViewerTestAccess
{
public:
    // Takes no ownership, so the window must outlive this object. A temporary is enough for a
    // single call, because the references handed out point into the window and not into this
    // object.
    explicit ViewerTestAccess(ImageViewerWindow *window)
        : w(window)
    {
    }

    ImageViewerWindow *window() const { return w; }

    // State.
    double &scale() { return w->m_scale; }
    QPointF &offset() { return w->m_offset; }
    bool &fitMode() { return w->m_fitToWindow; }
    int &editMode() { return w->m_editMode; }
    int &currentTool() { return w->m_currentTool; }
    // Writing here leaves generalThickness() and arrowThickness() alone; thicknessSelected() goes
    // through the handler, which also stores the value in the configuration.
    int &currentThickness() { return w->m_currentThickness; }
    int &generalThickness() { return w->m_generalThickness; }
    int &arrowThickness() { return w->m_arrowThickness; }
    int &arrowStyle() { return w->m_arrowStyle; }
    // Holds a MosaicMode value cast to int.
    int &mosaicMode() { return w->m_mosaicMode; }
    int &numberStyle() { return w->m_numberStyle; }
    int &currentOpacity() { return w->m_currentOpacity; }
    QColor &currentColor() { return w->m_currentColor; }
    bool &spacePressed() { return w->m_spacePressed; }
    bool &isPanning() { return w->m_isPanning; }
    QPixmap &pixmap() { return w->m_currentPixmap; }
    QList<ImageViewerWindow::UndoStep> &undoSteps() { return w->m_undoSteps; }
    int undoImageCount() const { return w->undoImageCount(); }
    int numberCounter() const { return w->m_numberCounter; }
    // Null while no text is being edited. A click with the text tool can open the box with a
    // delay, so tests wait for it to become non-null.
    EditableTextBox *textBox() const { return w->m_textBox; }
    bool &ellipseCrop() { return w->m_isEllipseCrop; }
    QSize &fixedSize() { return w->m_fixedSize; }
    double &aspectRatio() { return w->m_aspectRatio; }
    // In drawing order, the last one on top. Replacing or reordering the list does not adjust
    // selectedIndex(), so a test that moves an item sets the index itself.
    QList<ImageViewerWindow::DrawItem> &items() { return w->m_drawItems; }
    // Index into items(), or -1 when nothing is selected.
    int &selectedIndex() { return w->m_selectedItemIndex; }
    QString &filePath() { return w->m_originalFilePath; }
    QStringList &imageList() { return w->m_imageList; }
    int &currentIndex() { return w->m_currentIndex; }
    QMap<int, QPixmap> &preloadCache() { return w->m_preloadCache; }
    // A copy of the keys still being decoded; it does not follow later changes.
    QList<int> pendingPreloads() const { return w->m_pendingPreloads.keys(); }
    bool isAnimated() const { return w->m_isAnimated; }
    QMovie *movie() const { return w->m_movie; }
    bool &skipPrompt() { return w->m_skipUnsavedPrompt; }
    bool &hasCropRect() { return w->m_hasCropRect; }
    QPointF &cropStart() { return w->m_cropStart; }
    QPointF &cropEnd() { return w->m_cropEnd; }
    QList<QPointF> &rectifyPoints() { return w->m_rectifyPoints; }
    bool hasPendingEdits() const { return w->hasPendingEdits(); }

    // Controls.
    QWidget *toolbar() const { return w->m_toolbar; }
    QWidget *cropToolbar() const { return w->m_cropToolbar; }
    QWidget *rectifyPanel() const { return w->m_rectifyToolbar; }
    QWidget *adjustPanel() const { return w->m_adjustToolbar; }
    QPushButton *cropButton() const { return w->m_cropButton; }
    QPushButton *rectifyButton() const { return w->m_rectifyButton; }
    QPushButton *adjustButton() const { return w->m_adjustButton; }
    // The id is a ToolType cast to int. An id without a button gives null, so check the result
    // before clicking if the id may be unknown.
    QPushButton *toolButton(int id) const { return qobject_cast<QPushButton *>(w->m_toolButtonGroup->button(id)); }
    QButtonGroup *toolGroup() const { return w->m_toolButtonGroup; }
    QPushButton *cropShapeButton() const { return w->m_cropShapeButton; }
    QPushButton *rotateButton() const { return w->m_rotateButton; }
    QPushButton *rotateLeftButton() const { return w->m_rotateLeftButton; }
    QPushButton *rotateRightButton() const { return w->m_rotateRightButton; }
    QPushButton *applyCropButton() const { return w->m_applyCropButton; }
    QPushButton *cancelCropButton() const { return w->m_cancelCropButton; }
    QPushButton *undoButton() const { return w->m_undoButton; }
    QLabel *toastLabel() const { return w->m_toastLabel; }
    StylePopover *stylePopover() const { return w->m_stylePopover; }

    // Operations.
    void fitToWindow() { w->fitToWindow(); }
    void showActualSize() { w->showActualSize(); }
    void zoomAt(double factor, const QPoint &anchor) { w->zoomAt(factor, anchor); }
    // With zoom 2 and the image at the window's origin, image point (150, 100) becomes widget
    // point (300, 200).
    QPointF imageToWidget(const QPointF &p) const { return w->imageToWidget(p); }
    QPointF widgetToImage(const QPoint &p) const { return w->widgetToImage(p); }
    void showNext() { w->showNextImage(); }
    void showPrevious() { w->showPreviousImage(); }
    // Calls the handler without a click, so the button does not toggle first; use
    // toolButton(id)->click() where the checked state matters.
    void selectTool(int id) { w->onAnnotateToolClicked(id); }
    void undo() { w->onUndoClicked(); }
    void deleteSelected() { w->deleteSelectedItem(); }
    // Needs a crop area first. Cropping from (20, 20) to (420, 370) leaves a 400 x 350 image and
    // shifts annotations by (-20, -20), so a start at (70, 320) ends at (50, 300).
    void applyCrop() { w->onApplyCrop(); }
    void rotateLeft() { w->onRotateLeft(); }
    void rotateRight() { w->onRotateRight(); }
    void rotate() { w->onRotateClicked(); }
    // Goes through the combo box's change signal, which Qt emits only if the row differs from the
    // current one; choosing the same row again does nothing.
    void chooseRatio(int row) { w->m_aspectRatioCombo->setCurrentIndex(row); }
    void chooseFixedSize(int row) { w->m_fixedSizeCombo->setCurrentIndex(row); }
    QComboBox *ratioCombo() const { return w->m_aspectRatioCombo; }
    QComboBox *fixedSizeCombo() const { return w->m_fixedSizeCombo; }
    void colorSelected(const QColor &c) { w->onColorSelected(c); }
    void thicknessSelected(int t) { w->onThicknessSelected(t); }
    // A value outside the offered ones is ignored: after 50, passing 30 leaves currentOpacity() at
    // 50.
    void opacitySelected(int o) { w->onOpacitySelected(o); }
    void arrowStyleSelected(int a) { w->onArrowStyleSelected(a); }
    // Takes the brush centre in image coordinates. Thickness 1 at (30, 30) changes the 6 x 6 block
    // from (24, 24), thickness 5 the 30 x 30 block from (12, 12).
    void applyMosaicBrush(const QPointF &p) { w->applyMosaicBrush(p); }
    // Cells grow with the thickness, 6 pixels at thickness 1 and 30 at thickness 5, unlike the
    // brush, whose cells stay at 6.
    void applyMosaicRect(const QRectF &r) { w->applyMosaicRect(r); }
    // Draws items() at image scale whatever the zoom, as saving does: a line of thickness 2 stays
    // 2 pixels wide even at zoom 0.25.
    void renderDrawItems(QPaintDevice *device) const { w->renderDrawItems(device); }
    // Draws one item as it looks on screen, so zoom counts: thickness 3 at zoom 2 gives 6 pixels.
    void paintItem(QPainter *painter, const ImageViewerWindow::DrawItem &item) const { w->paintDrawItem(painter, item); }
    QRect handleRect(const ImageViewerWindow::DrawItem &item, int h) const { return w->handleRect(item, h); }
    // Returns 0 when no handle is hit. Boxes number theirs 1 to 8 clockwise from the top left;
    // lines and arrows use 1 for the start, 5 for the end and 9 for the middle. The hit area is
    // larger than the 4 x 4 square of handleRect().
    int itemHandleAt(const ImageViewerWindow::DrawItem &item, const QPoint &p) const { return w->itemHandleAt(item, p); }
    int cropHandleAt(const QPoint &p) const { return w->cropHandleAt(p); }
    void save() { w->onSaveClicked(); }
    void print() { w->onPrintClicked(); }
    void ocr() { w->onOcrClicked(); }
    bool &annotationsChanged() { return w->m_annotationsChanged; }
    static QString formatByteSize(qint64 bytes) { return ImageViewerWindow::formatByteSize(bytes); }
    static QList<QPointF> orderRectifyCorners(const QList<QPointF> &p) { return ImageViewerWindow::orderRectifyCorners(p); }
    static QSize rectifiedSize(const QList<QPointF> &c) { return ImageViewerWindow::rectifiedSize(c); }

    // Controls of the panels.
    QSpinBox *widthBox() const { return w->m_widthSpinBox; }
    QSpinBox *heightBox() const { return w->m_heightSpinBox; }
    QDoubleSpinBox *scaleBox() const { return w->m_scaleSpinBox; }
    QSlider *qualitySlider() const { return w->m_qualitySlider; }
    QLabel *adjustInfo() const { return w->m_adjustInfoLabel; }
    QCheckBox *keepAspect() const { return w->m_keepAspectCheckBox; }
    QPushButton *applyAdjustButton() const { return w->m_applyAdjustButton; }
    QPushButton *compressSaveButton() const { return w->m_compressSaveButton; }
    QLabel *rectifyProgress() const { return w->m_rectifyProgressLabel; }
    QPushButton *applyRectifyButton() const { return w->m_applyRectifyButton; }
    QPushButton *ocrButton() const { return w->m_ocrButton; }

    // Waits until no neighbour is being decoded any more.
    bool waitForPreloads(int ms = 5000)
    {
        // Keeps the event loop running while it waits, so that finished decodes can be reported.
        // Returns true as soon as the map is empty, false if the time runs out first.
        return QTest::qWaitFor([this] { return w->m_pendingPreloads.isEmpty(); }, ms);
    }

private:
    ImageViewerWindow *w;
};
