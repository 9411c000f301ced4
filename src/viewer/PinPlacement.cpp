/*
 * Works out the scale and desktop position at which a new pinned image first shows, and applies
 * them to its window. forNewPin() is pure arithmetic on sizes and a screen area, while place()
 * gathers its input from the screen and the settings, then sets the note's scale and moves it.
 */
#include "viewer/PinPlacement.h"

#include "config/JsonConfigManager.h"
#include "viewer/StickyNoteWindow.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace PinPlacement {

Placement forNewPin(const QSize &size, const QPoint &wanted, const QRect &area, bool shrinkLarge)
{
    Placement placement;
    placement.imagePos = wanted;
    // With no usable screen area, or an empty image, there is nothing to measure against, so scale
    // 1 and the wanted position stand.
    if (!shrinkLarge || size.isEmpty() || area.isEmpty())
        return placement;
    const double roomW = kLargeShare * area.width();
    const double roomH = kLargeShare * area.height();
    if (size.width() <= roomW && size.height() <= roomH)
        return placement;
    // The window cannot go below 10 %: an image longer still is centred at that scale.
    placement.scale = std::max(0.1f, float(std::min(roomW / size.width(), roomH / size.height())));
    // A 2800 x 1000 image on a 1920 x 1040 area at (0, 0) has room for 1344 x 728, so the scale is
    // 0.48, the shown size 1344 x 480 and the position (288, 280).
    const QSize shown(std::max(1, int(std::lround(size.width() * double(placement.scale)))),
                      std::max(1, int(std::lround(size.height() * double(placement.scale)))));
    // Centred; one still larger than the screen keeps its top-left corner on it.
    placement.imagePos = QPoint(std::max(area.x(), area.x() + (area.width() - shown.width()) / 2),
                                std::max(area.y(), area.y() + (area.height() - shown.height()) / 2));
    return placement;
}

void place(StickyNoteWindow *note, const QPoint &wantedImagePos, const QPoint &screenPoint)
{
    QScreen *screen = QGuiApplication::screenAt(screenPoint);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    const bool shrink =
        JsonConfigManager::instance()->value(QStringLiteral("settings/autoScaleLargeImage"), true).toBool();
    const Placement placement = forNewPin(note->logicalSize(), wantedImagePos, area, shrink);
    if (placement.scale != 1.0f) {
        qDebug() << "[StickyNote] Large image" << note->logicalSize() << "shown at" << placement.scale
                 << "and centred on" << area;
        note->setInitialScale(placement.scale);
    }
    // Placement speaks of the image, move() of the window, so the margin comes off: an image at
    // (288, 280) needs its window at (268, 260).
    note->move(placement.imagePos - QPoint(StickyNoteWindow::kMargin, StickyNoteWindow::kMargin));
}

} // namespace PinPlacement
