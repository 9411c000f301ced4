#pragma once

#include "recording/RecorderTypes.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QRect>

#include <memory>

class QScreen;
class QTimer;
class ScreenGrabber;

// Produces the frames of a recording on its own thread: copies the recorded area of the
// screen at a fixed rate, draws the pointer, click rings and key captions into each frame and
// hands it on as packed RGB24 bytes (rows top to bottom, no gaps, R G B per pixel).
class CaptureWorker : public QObject
{
    Q_OBJECT
public:
    struct Config
    {
        QRect rect;          // global logical coordinates
        int fps = 15;
        bool showCursor = true;
        bool showClicks = false;
        bool showKeys = false;
    };

    explicit CaptureWorker(QObject *parent = nullptr);
    ~CaptureWorker() override;

    // Before the worker moves to its thread.
    void configure(const Config &config, QScreen *screen);

    // Called from the GUI thread after each accepted frame.
    void setMouseClicks(const QList<MouseClickInfo> &clicks);
    void setKeyPresses(const QList<KeyPressInfo> &keys);

    // Draws click rings and key captions of `clicks` and `keys` that are young enough at `now`
    // into a frame of the area whose logical top-left is `areaTopLeft`.
    static void drawOverlays(QImage &image, double dpr, const QPoint &areaTopLeft, bool showClicks, bool showKeys,
                             const QList<MouseClickInfo> &clicks, const QList<KeyPressInfo> &keys, qint64 now);
    // Packs an RGB32 image into RGB24 bytes.
    static QByteArray packRgb24(const QImage &image);

    QSize frameSize() const { return QSize(m_physWidth, m_physHeight); }

public slots:
    void startCapture();
    void pauseCapture();
    void resumeCapture();
    void stopCapture();

signals:
    void frameReady(QByteArray rgbData);
    void captureStarted();

private slots:
    void doCapture();

private:
    bool initCaptureResources();
    void releaseCaptureResources();
    void drawCursor(QImage &frame);

    QTimer *m_timer = nullptr;
    QRect m_captureRect;
    int m_fps = 15;
    bool m_showCursor = true;
    bool m_showClicks = false;
    bool m_showKeys = false;
    QScreen *m_screen = nullptr;
    bool m_capturing = false;

    // Capture resources, set by initCaptureResources.
    std::shared_ptr<ScreenGrabber> m_grabber;
    int m_physWidth = 0;
    int m_physHeight = 0;
    int m_sourceX = 0; // top-left of the area in root-window pixels
    int m_sourceY = 0;
    int m_rgbRowBytes = 0;
    int m_failedGrabs = 0;

    QMutex m_overlayMutex;
    QList<MouseClickInfo> m_recentClicks;
    QList<KeyPressInfo> m_recentKeys;
    double m_dpr = 1.0;
};
