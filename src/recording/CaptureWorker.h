#pragma once

#include "recording/EncodingWorker.h"
#include "recording/RecorderTypes.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QRect>

#include <memory>

class EncodingWorker;
class QTimer;
class ScreenGrabber;

// Produces the frames of a recording on its own thread: copies the recorded area of the
// screen on a fixed schedule, draws the pointer, click rings and key captions into each frame
// and hands it on as packed 24-bit bytes (rows top to bottom, no gaps, B G R per pixel: the
// screen's own order, which the encoder converts at the least cost).
//
// The schedule runs on the recording clock: tick n is due n frame intervals after the clock
// started, pauses left out; tick 0 is taken as the capture begins. Each frame carries the tick
// it was taken at; a tick that passes while the capture is late has no frame of its own, and
// the encoder fills it with the frame before (EncodingWorker). With a frame sink the frames go
// straight into the encoder's queue from this thread, whatever the GUI thread is doing;
// without one they leave by frameReady.
//
// A recording gets the worker ready ahead (prepareCapture as its thread starts) and begins the
// capture on its clock when the recording starts (beginCapture), so that the first frame is
// taken at once.
class CaptureWorker : public QObject
{
    Q_OBJECT
public:
    struct Config
    {
        QRect rect;          // global logical coordinates
        QRect deviceRect;    // the desktop's device pixels to read, when known exactly; else from rect
        // The recorded screen as it was when the recording was set up: a screen object may be
        // deleted at any moment by the toolkit (the monitor left), its geometry never is.
        QRect screenGeometry; // global logical coordinates
        double devicePixelRatio = 1.0;
        int fps = 15;
        bool showCursor = true;
        bool showClicks = false;
        bool showKeys = false;
    };

    explicit CaptureWorker(QObject *parent = nullptr);
    ~CaptureWorker() override;

    // Before the worker moves to its thread.
    void configure(const Config &config);
    // Before the thread starts: the frame buffers the recording cycles through, given their
    // memory now, so that the first second does not pay a fault per page while the encoder
    // starts on the same cores.
    void prepareFrameBuffers();
    // Before the thread starts: the encoder queue that takes the frames.
    void setFrameSink(EncodingWorker *sink) { m_sink = sink; }

    // Called from the GUI thread after each accepted frame.
    void setMouseClicks(const QList<MouseClickInfo> &clicks);
    void setKeyPresses(const QList<KeyPressInfo> &keys);

    // Draws click rings and key captions of `clicks` and `keys` that are young enough at `now`
    // into a frame of the area whose logical top-left is `areaTopLeft`.
    static void drawOverlays(QImage &image, double dpr, const QPoint &areaTopLeft, bool showClicks, bool showKeys,
                             const QList<MouseClickInfo> &clicks, const QList<KeyPressInfo> &keys, qint64 now);
    // Packs an RGB32 image into a frame's BGR24 bytes.
    static QByteArray packBgr24(const QImage &image);
    // Lays a premultiplied ARGB picture (the pointer) over a packed BGR24 frame with its
    // top-left corner at `at`; only the pixels it covers are touched.
    static void blendOverBgr24(uchar *frame, int width, int height, const QImage &picture, const QPoint &at);

    QSize frameSize() const { return QSize(m_physWidth, m_physHeight); }

public slots:
    // Gets the capture resources ready; no frame is taken until beginCapture. False (logged)
    // when the area cannot be captured.
    bool prepareCapture();
    // Starts the schedule on the recording clock `clock` (already running): the frame of the
    // tick due now is taken at once.
    void beginCapture(const QElapsedTimer &clock);
    // Both at once, on a clock that starts now.
    void startCapture();
    void pauseCapture();
    void resumeCapture();
    void stopCapture();

signals:
    // Without a frame sink: one captured frame.
    void frameReady(QByteArray rgbData);
    // With a frame sink: a frame taken at `tick` was queued, or refused because the queue was
    // full (`queued` false).
    void frameQueued(qint64 tick, bool queued);
    void captureStarted();
    // The area could not be read for a while (kUnreadableNs): the recording would only repeat
    // its last frame from here on. Emitted once per run of failed grabs.
    void areaUnreadable();

private slots:
    void doCapture();

private:
    bool computeFrameGeometry();
    void noteFailedGrab();
    bool initCaptureResources();
    void releaseCaptureResources();
    void drawCursor(uchar *frame);
    QByteArray *takeBuffer();
    qint64 intervalNs() const { return 1000000000LL / m_fps; }
    qint64 clockNs() const;
    void scheduleNextTick();

    QTimer *m_timer = nullptr;
    QRect m_captureRect;
    QRect m_deviceRect;
    int m_fps = 15;
    bool m_showCursor = true;
    bool m_showClicks = false;
    bool m_showKeys = false;
    QRect m_screenGeometry;
    bool m_capturing = false;
    EncodingWorker *m_sink = nullptr;
    QElapsedTimer m_clock;
    // The schedule: tick n is due at m_originNs + n x interval on the clock; pauses move the
    // origin on. m_nextTick is the first tick not yet captured.
    qint64 m_originNs = 0;
    qint64 m_nextTick = 0;
    qint64 m_lastTick = 0;

    // Capture resources, set by initCaptureResources.
    std::shared_ptr<ScreenGrabber> m_grabber;
    int m_physWidth = 0;
    int m_physHeight = 0;
    int m_sourceX = 0; // top-left of the area in root-window pixels
    int m_sourceY = 0;
    int m_rgbRowBytes = 0;
    int m_failedGrabs = 0;
    // Clock time of the first failed grab in a row, -1 after a grab that worked.
    qint64 m_failingSinceNs = -1;
    bool m_unreadableReported = false;
    static constexpr qint64 kUnreadableNs = 2000000000LL;
    // Frame buffers handed out before: one whose only holder is this list again (the encoder
    // wrote it) is filled anew instead of allocating 6 MB per frame.
    // The queue, the frame being written and the one kept for repeats hold a few at a time.
    static constexpr int kFrameBuffers = EncodingWorker::kMaxQueuedFrames + 4;
    QList<QByteArray> m_buffers;
    QByteArray m_spareBuffer;

    QMutex m_overlayMutex;
    QList<MouseClickInfo> m_recentClicks;
    QList<KeyPressInfo> m_recentKeys;
    double m_dpr = 1.0;
};
