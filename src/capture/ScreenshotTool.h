#pragma once

#include <QObject>
#include <QPixmap>
#include <QRect>

class RegionSelector;

// The capture controller: turns a selection into a copied, saved, pinned or edited image.
class ScreenshotTool : public QObject
{
    Q_OBJECT
public:
    explicit ScreenshotTool(QObject *parent = nullptr);

    // The selector created last; null when there is none.
    RegionSelector *regionSelector() const { return nullptr; }

signals:
    void screenshotCaptured(const QPixmap &screenshot);
    void editWindowClosed();
    void scrollingCaptureRequested(const QRect &rect);
    void manualScrollingCaptureRequested(const QRect &rect);
    void recordingRequestedFromToolbar(const QRect &rect, bool fullscreen);
};
