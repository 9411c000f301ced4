// Commands that end or hand on the capture, and the style changes from the toolbar.
#include "editor/ScreenshotEditWindow.h"

#include "config/JsonConfigManager.h"
#include "annotation/EditableTextBox.h"
#include "editor/ScreenshotToolbar.h"

#include <QDebug>
#include <QImage>
#include <QTimer>

#include <algorithm>
#include <cstdlib>

// Ends a capture or changes it on behalf of the toolbar. The copy commands first turn an open text
// box into an item with commitTextBox(), so the text is in m_drawItems before renderFinalImage()
// builds the picture that copyRequested carries. Commands that close the window also set
// m_isClosing, which keyPressEvent() and hideEvent() read: from then on keys are ignored and
// hiding is allowed. Cropping works on the picture itself and goes through replaceScreenshot(),
// which makes it an undo step.
void ScreenshotEditWindow::onCloseClicked()
{
    if (m_isClosing)
        return;
    qDebug() << "[CloseButton] Closing window (no copy, no OCR)";
    if (m_toolbar) {
        m_toolbar->hideStylePopover();
        m_toolbar->hide();
    }
    // Set before the signal: if a receiver hides the window at once, hideEvent() must already see
    // the flag, or it would show the window again.
    m_isClosing = true;
    emit closeRequested();
}

void ScreenshotEditWindow::onColorSelected(const QColor &color)
{
    m_currentColor = color;
    JsonConfigManager::instance()->setValue(QStringLiteral("screenshot/lastTextColor"), color.name());
    qDebug() << "[ScreenshotEditWindow] Color saved to settings:" << color.name();
    // A selected index of -1 means that no item is selected; the new color then applies to later
    // items and to an open text box.
    if (m_selectedIndex >= 0 && m_selectedIndex < m_drawItems.size()) {
        m_drawItems[m_selectedIndex].color = color;
        qDebug() << "[ItemEdit] Changed item" << m_selectedIndex << "color to" << color.name();
        update();
    }
    // commitTextBox() takes the item's color from the box, not from m_currentColor, so the box has
    // to be told as well.
    if (m_isEditingText && m_textBox)
        m_textBox->setTextColor(color);
}

void ScreenshotEditWindow::onCopyClicked()
{
    if (m_isEditingText && m_textBox) {
        qDebug() << "[CopyFix] Text is being edited, confirming as DrawItem before copy";
        commitTextBox();
    }
    emit copyRequested(renderFinalImage());
    emit copyAndKeepEditingRequested();
    qDebug() << "[Copy] Screenshot copied, background released, edit window kept open";
}

void ScreenshotEditWindow::onCopyAndClose()
{
    if (m_isEditingText && m_textBox) {
        qDebug() << "[CopyAndClose] Text is being edited, confirming as DrawItem before copy";
        commitTextBox();
    }
    emit copyRequested(renderFinalImage());
    qDebug() << "[CopyAndClose] Screenshot copied and saved to history";
    // The copy above runs even if the window is already closing; the guard just prevents a second
    // close from being scheduled.
    if (m_isClosing)
        return;
    m_isClosing = true;
    qDebug() << "[CopyAndClose] Closing window after copy and save";
    // The close follows 100 ms later through the event loop. Because m_isClosing is already set,
    // keys pressed in that time are ignored.
    QTimer::singleShot(100, this, &ScreenshotEditWindow::closeRequested);
}

// Copies and closes in one go, without the delay of onCopyAndClose(). commitTextBox() returns by
// itself when no text box is open, so no check is needed here.
void ScreenshotEditWindow::closeWithCopy()
{
    if (m_isClosing)
        return;
    qDebug() << "[CloseWithCopy] Auto-copying before close";
    commitTextBox();
    emit copyRequested(renderFinalImage());
    qDebug() << "[CloseWithCopy] Screenshot copied to clipboard";
    m_isClosing = true;
    emit closeRequested();
}

// Takes the top left pixel as the border color and moves each edge inwards until a row or column
// holds a pixel that differs from it.
void ScreenshotEditWindow::onCropBordersClicked()
{
    qDebug() << "[Crop] Crop borders button clicked";
    if (m_screenshot.isNull()) {
        qDebug() << "[Crop] Screenshot is null, skipping";
        return;
    }
    // All coordinates up to the copy are physical pixels of the image, not the logical ones that
    // the items use.
    const QImage img = m_screenshot.toImage().convertToFormat(QImage::Format_ARGB32);
    const int W = img.width();
    const int H = img.height();
    if (W < 3 || H < 3) {
        qDebug() << "[Crop] Image too small to crop";
        return;
    }
    JsonConfigManager *cfg = JsonConfigManager::instance();
    const int tol = cfg->value(QStringLiteral("crop/tolerance"), 30).toInt();
    const int pad = cfg->value(QStringLiteral("crop/padding"), 5).toInt();
    const QRgb border = img.pixel(0, 0);
    // Each color channel is compared on its own and alpha is ignored. With a tolerance of 30, a
    // border value of 200 matches 170 to 230.
    auto matches = [&](int x, int y) {
        const QRgb c = img.pixel(x, y);
        return std::abs(qRed(c) - qRed(border)) <= tol && std::abs(qGreen(c) - qGreen(border)) <= tol &&
               std::abs(qBlue(c) - qBlue(border)) <= tol;
    };
    auto rowHasContent = [&](int y) {
        for (int x = 0; x < W; ++x)
            if (!matches(x, y))
                return true;
        return false;
    };
    int top = 0;
    while (top < H && !rowHasContent(top))
        ++top;
    // A picture of one color has no content row. All four edges then fall back to the full
    // picture, and the size test below leaves it unchanged.
    if (top == H)
        top = 0;
    int bottom = H - 1;
    while (bottom >= top && !rowHasContent(bottom))
        --bottom;
    if (bottom < top)
        bottom = H - 1;
    // The rows outside top to bottom are known to be border, so leaving them out saves work
    // without changing the result.
    auto columnHasContent = [&](int x) {
        for (int y = top; y <= bottom; ++y)
            if (!matches(x, y))
                return true;
        return false;
    };
    int left = 0;
    while (left < W && !columnHasContent(left))
        ++left;
    if (left == W)
        left = 0;
    int right = W - 1;
    while (right >= left && !columnHasContent(right))
        --right;
    if (right < left)
        right = W - 1;

    // Padding gives back some border but stays inside the picture: left = 40 with a padding of 5
    // starts at 35, left = 3 starts at 0. The corners of the QRect are inclusive, hence W - 1 and
    // H - 1.
    const int x = std::max(0, left - pad);
    const int y = std::max(0, top - pad);
    const QRect crop(QPoint(x, y), QPoint(std::min(W - 1, right + pad), std::min(H - 1, bottom + pad)));
    // A gain of at most 2 pixels in both directions does not count as a border: for 100 x 100, a
    // crop of 98 x 98 is dropped without an undo step.
    if (crop.width() >= W - 2 && crop.height() >= H - 2) {
        qDebug() << "[Crop] No solid border detected, image unchanged";
        return;
    }
    const double dpr = m_screenshot.devicePixelRatio();
    QPixmap cropped = m_screenshot.copy(crop);
    cropped.setDevicePixelRatio(dpr);
    // Items still being annotations follow the content they were drawn over.
    const QPoint shift(-qRound(x / dpr), -qRound(y / dpr));
    // The shift is in logical pixels: x = 30 at a ratio of 1.5 moves the items 20 to the left.
    for (DrawItem &item : m_drawItems)
        item.translate(shift);
    replaceScreenshot(cropped);
    qDebug() << "[Crop] Cropped from" << W << "x" << H << "to" << crop.width() << "x" << crop.height();
    onStickyNoteClicked();
}
