// RegionSelector: colour picker and magnifier.
#include "capture/RegionSelector.h"

#include "capture/BackgroundOverlay.h"
#include "config/JsonConfigManager.h"

#include <QClipboard>
#include <QCursor>
#include <QDebug>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// Shows the colour under the pointer in an enlarged patch beside it and copies that colour as
// text. Pointer moves and picker keys end in the per-overlay update, which cuts a 17-unit square
// out of the frozen background, enlarges it to 140 pixels and hands it to the overlay with the
// colour read at its centre. The pick offset, the text format and the last picked colour are
// members shared by the key handler, the magnifier and the copy step. The patch is cached by pick
// point, so the cache has to be dropped when the background changes.
constexpr int kMagnifierSize = 140;
constexpr int kSampleSize = 17;

int scaled(int value, double ratio)
{
    return int(std::lround(value * ratio)); // half away from zero
}

} // namespace

QString RegionSelector::colorPanelText(const QColor &color, int format)
{
    if (format == 0)
        return QStringLiteral("RGB(%1, %2, %3)").arg(color.red()).arg(color.green()).arg(color.blue());
    // Formats other than 0 and 2 keep the leading '#', so format 1 gives "HEX: #40A0FF" where
    // format 2 gives "HEX: 40A0FF".
    QString name = color.name(QColor::HexRgb).toUpper();
    if (format == 2)
        name.remove(0, 1);
    return QStringLiteral("HEX: %1").arg(name);
}

QString RegionSelector::colorClipboardText(const QColor &color, int format)
{
    if (format == 0)
        return QStringLiteral("(%1, %2, %3)").arg(color.red()).arg(color.green()).arg(color.blue());
    QString name = color.name(QColor::HexRgb).toUpper();
    if (format == 2)
        name.remove(0, 1);
    return name;
}

QString RegionSelector::colorFormatName(int format)
{
    switch (format) {
    case 0: return QStringLiteral("RGB");
    case 2: return QStringLiteral("HEX");
    default: return QStringLiteral("HEX#");
    }
}

QString RegionSelector::pickCoordinatesText(const QPoint &pickPoint, const QPoint &offset)
{
    QString text = QStringLiteral("(%1, %2)").arg(pickPoint.x()).arg(pickPoint.y());
    // The bracketed offset appears only after a nudge. Negative numbers bring their own sign, so
    // just positive ones get a '+': offset (3, -1) reads " [+3, -1]".
    if (!offset.isNull()) {
        text += QStringLiteral(" [%1%2, %3%4]")
                    .arg(offset.x() > 0 ? QStringLiteral("+") : QString())
                    .arg(offset.x())
                    .arg(offset.y() > 0 ? QStringLiteral("+") : QString())
                    .arg(offset.y());
    }
    return text;
}

// The panel goes 20 right of the pointer and 160 above it, and flips to the other side where it
// would leave the overlay. With the pointer at (1800, 50), a panel 200 wide and an overlay 1920
// wide, 2020 passes the edge, so x becomes 1580, and y of -110 becomes 70.
QRect RegionSelector::magnifierRectFor(const QPoint &local, const QSize &overlaySize, int panelWidth)
{
    int x = local.x() + 20;
    if (local.x() + 20 + panelWidth > overlaySize.width())
        x = local.x() - panelWidth - 20;
    int y = local.y() - 160;
    if (y < 0)
        y = local.y() + 20;
    return QRect(x, y, kMagnifierSize, kMagnifierSize);
}

// The null image makes the next update convert the background again, and the null pixmap forces a
// new patch even if the pointer has not moved.
void RegionSelector::invalidateMagnifier()
{
    m_magnifierPixmap = QPixmap();
    m_backgroundImage = QImage();
    m_lastPickPoint = QPoint(-1000, -1000);
}

QRect RegionSelector::updateOverlayMagnifier(int index, const QPoint &cursor)
{
    BackgroundOverlay *overlay = m_overlays.at(index);
    const QRect geometry = m_frozenScreens.at(index).geometry;
    if (m_purpose != 0 || !m_colorPickerEnabled || !geometry.contains(cursor) || m_background.isNull())
        return overlay->clearMagnifier();
    // The conversion copies the whole desktop picture, so it is done once and kept for the pixel
    // reads.
    if (m_backgroundImage.isNull())
        m_backgroundImage = m_background.toImage();

    const QPoint pick = cursor + m_pickOffset;
    // The panel's place follows the real pointer while the sample follows the nudged pick point,
    // so arrow keys move the picture and not the panel.
    const QPoint local = (cursor - geometry.topLeft()) * overlayScale(index);
    const QRect magnifier = magnifierRectFor(local, overlay->size(), m_infoPanelWidth);

    const double ratio = m_background.devicePixelRatio();
    const QPoint origin = frameDesktop().topLeft();
    // 17 / 2 is 8 in integers, so the pick point is the middle one of 17 units. Subtracting the
    // desktop origin matters when a monitor lies left of or above zero.
    const QPoint sampleTopLeft = pick - QPoint(kSampleSize / 2, kSampleSize / 2) - origin;
    // Converts to the background's device pixels: at ratio 1.5 a side of 17 becomes 25.5, rounded
    // to 26. The cut with the background's bounds keeps the copy from reaching outside the
    // picture.
    const QRect sample = QRect(scaled(sampleTopLeft.x(), ratio), scaled(sampleTopLeft.y(), ratio),
                               scaled(kSampleSize, ratio), scaled(kSampleSize, ratio))
                             .intersected(m_background.rect());
    if (sample.isEmpty())
        return overlay->clearMagnifier();

    if (pick != m_lastPickPoint || m_magnifierPixmap.isNull()) {
        QPixmap piece = m_background.copy(sample);
        // A ratio above 1 carried over from the background would make the 140-pixel result draw
        // smaller than the 140-unit rectangle meant for it.
        piece.setDevicePixelRatio(1.0);
        m_magnifierPixmap = piece.scaled(kMagnifierSize, kMagnifierSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        m_lastPickPoint = pick;
        const QPoint centre = sample.center();
        if (m_backgroundImage.rect().contains(centre))
            m_pickedColor = m_backgroundImage.pixelColor(centre);
    }

    return overlay->setMagnifier(m_magnifierPixmap, magnifier, m_pickedColor, m_colorFormat, m_colorCopied,
                                 !m_pickOffset.isNull(), pickCoordinatesText(m_frame.toGlobal(pick), m_pickOffset));
}

// Returns true when the key is used up; false lets the caller try its other key rules.
bool RegionSelector::handleColorPickerKey(QKeyEvent *event)
{
    if (m_purpose != 0 || m_state != StateIdle)
        return false;
    const int key = event->key();
    const bool pickerKey = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down
        || key == Qt::Key_R || key == Qt::Key_Shift || key == Qt::Key_C;
    if (!pickerKey)
        return false;
    if (!JsonConfigManager::instance()->value(QStringLiteral("settings/colorPickerEnabled"), true).toBool()) {
        // The copy key does nothing while the picker is off; the others go on to the other rules.
        if (key == Qt::Key_C) {
            event->accept();
            return true;
        }
        return false;
    }

    if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down) {
        const int step = event->modifiers().testFlag(Qt::ShiftModifier) ? 10 : 1;
        QPoint offset = m_pickOffset;
        const char *direction = "";
        switch (key) {
        case Qt::Key_Left: offset.rx() -= step; direction = "left"; break;
        case Qt::Key_Right: offset.rx() += step; direction = "right"; break;
        case Qt::Key_Up: offset.ry() -= step; direction = "up"; break;
        default: offset.ry() += step; direction = "down"; break;
        }
        // The pick point stays on the desktop: an offset that would aim past its edge stops
        // there, so the magnifier never vanishes under a held arrow key.
        const QPoint cursor = cursorInFrame();
        // An empty desktop rectangle would give std::clamp a lower bound above its upper one,
        // which is undefined, so the offset then stays unclamped.
        const QRect desktop = frameDesktop();
        if (!desktop.isEmpty()) {
            const QPoint pick(std::clamp(cursor.x() + offset.x(), desktop.left(), desktop.right()),
                              std::clamp(cursor.y() + offset.y(), desktop.top(), desktop.bottom()));
            // Stores what is left after clamping. With the pointer at x 1915 on a desktop ending
            // at 1919, a step of 10 leaves an offset of 4, so the next opposite key acts at once.
            offset = pick - cursor;
        }
        m_pickOffset = offset;
        qDebug().nospace() << "[ColorPicker] Adjusted " << direction << " by " << step << ", offset: " << m_pickOffset;
        updateHoverInfo();
        update();
        event->accept();
        return true;
    }

    if (key == Qt::Key_R) {
        // With nothing to reset, R is left to the other key rules.
        if (m_pickOffset.isNull())
            return false;
        m_pickOffset = QPoint(0, 0);
        qDebug() << "[ColorPicker] Offset reset to (0, 0)";
        updateHoverInfo();
        update();
        event->accept();
        return true;
    }

    if (key == Qt::Key_Shift) {
        // Cycles 0, 1, 2 and back to 0, the values the text functions above tell apart.
        m_colorFormat = (m_colorFormat + 1) % 3;
        JsonConfigManager::instance()->setValue(QStringLiteral("settings/colorPickerFormatMode"), m_colorFormat);
        updateHoverInfo();
        qDebug() << "[ColorPicker] Color format toggled to mode:" << m_colorFormat << colorFormatName(m_colorFormat);
        event->accept();
        return true;
    }

    // Qt::Key_C
    event->accept();
    // The key counts as used even before a colour has been sampled; there is just nothing to copy.
    if (m_pickedColor.isValid())
        copyPickedColor();
    return true;
}

void RegionSelector::copyPickedColor()
{
    const QString text = colorClipboardText(m_pickedColor, m_colorFormat);
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
    qDebug() << "[ColorPick] Copied color to clipboard:" << text << "(format mode:" << m_colorFormat << ")";
    // Has to be set before the hover update, which passes it on to the overlays.
    m_colorCopied = true;
    updateHoverInfo();
    update();
    // The delay leaves the copied state on screen for a moment before the selector closes. With
    // this as context object, the call is dropped if the selector is destroyed first.
    QTimer::singleShot(200, this, [this] {
        qDebug() << "[ColorPick] Exiting screenshot window after color extraction";
        cancelSelection();
    });
}
