/*
 * Copies a screen area into packed BGR24 buffers, one per due tick, and passes each on to the
 * encoder's queue or by signal. The settings and geometry must be in place before prepareCapture
 * gets a grabber, and a clock must run before doCapture works out which tick is due. From then on
 * doCapture keeps itself going: it takes a frame and arms a single-shot timer for the next tick,
 * until a pause or stop clears m_capturing. Pixel buffers are shared by reference count with
 * whoever receives them, and takeBuffer reuses one only when nobody else holds it. Only the click
 * and key lists are guarded by a mutex.
 */
#include "recording/CaptureWorker.h"

#include "capture/ScreenGrab.h"
#include "platform/FrameMemory.h"
#include "platform/ScreenGrabber.h"
#include "recording/EncodingWorker.h"

#include <QDateTime>
#include <QDebug>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QTimer>

#include <cstring>

CaptureWorker::CaptureWorker(QObject *parent) : QObject(parent)
{
    qDebug() << "[CaptureWorker] Created";
}

CaptureWorker::~CaptureWorker()
{
    releaseCaptureResources();
    qDebug() << "[CaptureWorker] Destroyed";
}

void CaptureWorker::configure(const Config &config)
{
    m_captureRect = config.rect;
    m_deviceRect = config.deviceRect;
    m_screenGeometry = config.screenGeometry;
    // Ratios and rates of zero or less fall back to defaults; intervalNs divides by m_fps, so a
    // zero must not get through.
    m_dpr = config.devicePixelRatio > 0 ? config.devicePixelRatio : 1.0;
    m_fps = config.fps > 0 ? config.fps : 15;
    m_showCursor = config.showCursor;
    m_showClicks = config.showClicks;
    m_showKeys = config.showKeys;
}

void CaptureWorker::setMouseClicks(const QList<MouseClickInfo> &clicks)
{
    // The lists are replaced from another thread while doCapture may be copying them.
    QMutexLocker lock(&m_overlayMutex);
    m_recentClicks = clicks;
}

void CaptureWorker::setKeyPresses(const QList<KeyPressInfo> &keys)
{
    QMutexLocker lock(&m_overlayMutex);
    m_recentKeys = keys;
}

// Both prepareFrameBuffers and initCaptureResources go through here, so the buffers made ahead
// have the size that takeBuffer later looks for. The members are written only after the checks, so
// a failure leaves the previous geometry as it was.
bool CaptureWorker::computeFrameGeometry()
{
    if (m_screenGeometry.isEmpty()) {
        qWarning() << "[CaptureWorker] No screen set, cannot init capture resources";
        return false;
    }
    // The frame is the source's device pixels, one for one.
    const QRect source =
        m_deviceRect.isEmpty() ? screenGrabDeviceRect(m_screenGeometry, m_dpr, m_captureRect) : m_deviceRect;
    const int w = source.width();
    const int h = source.height();
    if (source.isEmpty()) {
        qWarning() << "[CaptureWorker] Invalid physical dimensions:" << m_captureRect.size() << "at ratio" << m_dpr;
        return false;
    }
    m_physWidth = w;
    m_physHeight = h;
    m_sourceX = source.x();
    m_sourceY = source.y();
    // Rows carry no padding: 1920 pixels take 5760 bytes.
    m_rgbRowBytes = w * 3;
    return true;
}

bool CaptureWorker::initCaptureResources()
{
    if (!computeFrameGeometry())
        return false;
    m_grabber = ScreenGrabber::instance();
    m_failedGrabs = 0;
    m_failingSinceNs = -1;
    m_unreadableReported = false;
    qDebug().noquote() << QStringLiteral("[CaptureWorker] Capture resources initialized: %1x%2 (%3 MB/frame) at (%4,%5), dpr=%6")
                              .arg(m_physWidth)
                              .arg(m_physHeight)
                              .arg(double(m_physWidth) * m_physHeight * 3 / 1048576.0, 0, 'f', 2)
                              .arg(m_sourceX)
                              .arg(m_sourceY)
                              .arg(m_dpr);
    return true;
}

void CaptureWorker::prepareFrameBuffers()
{
    if (!computeFrameGeometry())
        return;
    // Widened before multiplying, so that a very large area cannot overflow an int. A 1920x1080
    // frame comes to 6,220,800 bytes.
    const qsizetype bytes = qsizetype(m_rgbRowBytes) * m_physHeight;
    // Tops the list up to its limit, so a second call with a full list adds nothing.
    while (m_buffers.size() < kFrameBuffers) {
        m_buffers.append(QByteArray(bytes, Qt::Uninitialized));
        FrameMemory::populate(m_buffers.last().data(), size_t(bytes));
    }
}

void CaptureWorker::releaseCaptureResources()
{
    // An empty m_grabber also marks the worker as not prepared: the next prepareCapture sets
    // everything up again. Frames still waiting in the encoder survive the clearing of the list,
    // because they hold their own reference to the bytes.
    m_grabber.reset();
    m_buffers.clear();
    m_spareBuffer.clear();
}

qint64 CaptureWorker::clockNs() const
{
    return m_clock.isValid() ? m_clock.nsecsElapsed() : 0;
}

void CaptureWorker::scheduleNextTick()
{
    // At 15 fps the interval is 66,666,666 ns, so with the origin at 0 tick 3 is due at
    // 199,999,998 ns. At clock time 150,000,000 the wait is 49,999,998 ns, which becomes 50 ms. An
    // overdue tick gives a wait of 0 and runs on the next pass of the event loop.
    const qint64 dueNs = m_originNs + m_nextTick * intervalNs();
    const qint64 waitNs = dueNs - clockNs();
    // Whole milliseconds, rounded up: a tick is never taken before it is due.
    m_timer->start(int(qMax<qint64>(0, (waitNs + 999999) / 1000000)));
}

bool CaptureWorker::prepareCapture()
{
    if (m_grabber)
        return true;
    if (!initCaptureResources()) {
        qWarning() << "[CaptureWorker] Failed to initialize capture resources";
        return false;
    }
    if (!m_timer) {
        // Created here and not in the constructor, so that the timer belongs to the thread that
        // runs the worker. It outlives stopCapture and is connected once.
        m_timer = new QTimer(this);
        m_timer->setTimerType(Qt::PreciseTimer);
        // Every tick arms the next one itself, so slow grabs cannot pile up timeouts.
        m_timer->setSingleShot(true);
        connect(m_timer, &QTimer::timeout, this, &CaptureWorker::doCapture);
    }
    return true;
}

void CaptureWorker::beginCapture(const QElapsedTimer &clock)
{
    if (!prepareCapture())
        return;
    m_clock = clock;
    m_capturing = true;
    // The schedule counts from the start of the clock, not from this call. If the clock already
    // reads 200 ms at 15 fps, the first frame belongs to tick 3, and the encoder shows it for
    // ticks 0 to 2 as well.
    m_originNs = 0;
    m_nextTick = 0;
    m_lastTick = 0;
    emit captureStarted();
    qDebug() << "[CaptureWorker] Capture started @" << m_fps << "fps, interval:" << intervalNs() / 1e6 << "ms";
    doCapture();
}

void CaptureWorker::startCapture()
{
    QElapsedTimer clock;
    clock.start();
    beginCapture(clock);
}

void CaptureWorker::pauseCapture()
{
    // Only a running capture is counted; a second pause would otherwise add the paused time to
    // m_lastTick.
    if (m_capturing && m_timer) {
        // The ticks due until now belong to the recording; the pause leaves the rest out.
        m_lastTick = qMax(m_lastTick, (clockNs() - m_originNs) / intervalNs());
        // Numbering goes on after the pause without reusing a tick. At 10 fps, a pause at 1.0 s
        // sets m_lastTick to 10 and m_nextTick to 11.
        m_nextTick = qMax(m_nextTick, m_lastTick + 1);
    }
    m_capturing = false;
    if (m_timer && m_timer->isActive())
        m_timer->stop();
    qDebug() << "[CaptureWorker] Capture paused (capture resources preserved)";
}

void CaptureWorker::resumeCapture()
{
    // Resuming a capture that is not paused must not move the origin, or the schedule would slip.
    const bool wasCapturing = m_capturing;
    m_capturing = true;
    m_failingSinceNs = -1; // a pause is no time without frames
    if (m_timer && !wasCapturing) {
        // The next tick falls one interval after the resume.
        m_originNs = clockNs() + intervalNs() - m_nextTick * intervalNs();
        scheduleNextTick();
    }
    qDebug() << "[CaptureWorker] Capture resumed @" << m_fps << "fps";
}

void CaptureWorker::stopCapture()
{
    // When stopped during a pause, m_lastTick keeps the value from pauseCapture, so the paused
    // time does not lengthen the video.
    if (m_capturing && m_timer)
        m_lastTick = qMax(m_lastTick, (clockNs() - m_originNs) / intervalNs());
    // The video lasts until the last tick due before the stop.
    if (m_sink && m_timer)
        m_sink->setLastTick(m_lastTick);
    m_capturing = false;
    if (m_timer && m_timer->isActive())
        m_timer->stop();
    releaseCaptureResources();
    qDebug() << "[CaptureWorker] Capture stopped";
}

void CaptureWorker::blendOverBgr24(uchar *frame, int width, int height, const QImage &picture, const QPoint &at)
{
    // Clips a picture that hangs over the frame's edge, so no byte outside the frame is written.
    const QRect area = QRect(at, picture.size()).intersected(QRect(0, 0, width, height));
    if (area.isEmpty())
        return;
    const QImage argb = picture.format() == QImage::Format_ARGB32_Premultiplied
                            ? picture
                            : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // Skips the clipped columns: with `at` at x = -5, reading starts at the picture's column
        // 5.
        const QRgb *src = reinterpret_cast<const QRgb *>(argb.constScanLine(y - at.y())) + (area.left() - at.x());
        uchar *dst = frame + (qsizetype(y) * width + area.left()) * 3;
        for (int x = 0; x < area.width(); ++x, dst += 3) {
            const QRgb p = src[x];
            const uint a = qAlpha(p);
            if (a == 0)
                continue;
            const uint keep = 255 - a;
            // The source colour is already multiplied by its alpha, so only the frame's part is
            // scaled, with 127 added to round. Half-transparent white (alpha and blue 128) over
            // 100 gives 128 + (100 * 127 + 127) / 255 = 178. As the colour is at most the alpha,
            // the sum stays within 255.
            dst[0] = uchar(qBlue(p) + (dst[0] * keep + 127) / 255);
            dst[1] = uchar(qGreen(p) + (dst[1] * keep + 127) / 255);
            dst[2] = uchar(qRed(p) + (dst[2] * keep + 127) / 255);
        }
    }
}

void CaptureWorker::drawCursor(uchar *frame)
{
    const CursorImage cursor = m_grabber->cursor();
    if (cursor.image.isNull())
        return;
    // The hotspot is the point of the picture that sits at the pointer position. At (500, 300)
    // with hotspot (4, 4) and the area starting at (100, 100), the picture goes to (396, 196) in
    // the frame.
    blendOverBgr24(frame, m_physWidth, m_physHeight, cursor.image,
                   cursor.position - cursor.hotspot - QPoint(m_sourceX, m_sourceY));
}

void CaptureWorker::noteFailedGrab()
{
    // Logged now and then: a desktop that refuses grabs would otherwise flood the log.
    if (m_failedGrabs++ % 100 == 0)
        qWarning() << "[CaptureWorker] Screen grab failed, no frame (" << m_failedGrabs << "so far)";
    const qint64 now = clockNs();
    // Only the first failure of a run sets the time. doCapture clears it after a grab that worked,
    // and resumeCapture clears it too, so the two seconds start over.
    if (m_failingSinceNs < 0)
        m_failingSinceNs = now;
    if (!m_unreadableReported && now - m_failingSinceNs >= kUnreadableNs) {
        m_unreadableReported = true;
        qWarning() << "[CaptureWorker] The recorded area has not been readable for" << (now - m_failingSinceNs) / 1000000
                   << "ms";
        emit areaUnreadable();
    }
}

QByteArray *CaptureWorker::takeBuffer()
{
    const qsizetype bytes = qsizetype(m_rgbRowBytes) * m_physHeight;
    for (QByteArray &buffer : m_buffers) {
        // A detached buffer has this list as its only holder. One that the encoder still queues,
        // writes or keeps for repeats is passed over, as overwriting it would change a frame
        // already handed on.
        if (buffer.isDetached() && buffer.size() == bytes)
            return &buffer;
    }
    if (m_buffers.size() < kFrameBuffers) {
        m_buffers.append(QByteArray(bytes, Qt::Uninitialized));
        return &m_buffers.last();
    }
    // Every pooled buffer is still in use. The assignment lets go of the previous spare, whose
    // bytes live on while the encoder holds them.
    m_spareBuffer = QByteArray(bytes, Qt::Uninitialized);
    return &m_spareBuffer;
}

void CaptureWorker::doCapture()
{
    if (!m_capturing)
        return;
    if (!m_grabber) {
        qWarning() << "[CaptureWorker] Capture resources not initialized";
        return;
    }
    // The frame belongs to the latest tick that is due; ticks passed meanwhile have none.
    const qint64 tick = (clockNs() - m_originNs) / intervalNs();
    // A timeout that comes before the tick is due takes no frame and waits again, so no tick is
    // captured twice.
    if (tick < m_nextTick) {
        scheduleNextTick();
        return;
    }
    // Moved on before anything can fail: a refused or failed grab is not tried again for the same
    // tick, which the encoder fills by repeating a frame.
    m_nextTick = tick + 1;
    m_lastTick = tick;
    if (m_sink && !m_sink->hasRoom()) {
        // The encoder is behind: no use grabbing a frame that cannot be queued.
        emit frameQueued(tick, false);
        scheduleNextTick();
        return;
    }
    QByteArray *buffer = takeBuffer();
    // Written while this worker is its only holder, so no copy is made.
    uchar *pixels = reinterpret_cast<uchar *>(buffer->data());
    if (!m_grabber->grabBgr24(QRect(m_sourceX, m_sourceY, m_physWidth, m_physHeight), pixels)) {
        noteFailedGrab();
        scheduleNextTick();
        return;
    }
    m_failingSinceNs = -1;
    m_unreadableReported = false;
    // The pointer is drawn before the overlays, so rings and captions lie on top of it.
    if (m_showCursor)
        drawCursor(pixels);
    if (m_showClicks || m_showKeys) {
        // Copied under the lock and painted without it, so the thread that sets the lists does not
        // wait for the drawing.
        QList<MouseClickInfo> clicks;
        QList<KeyPressInfo> keys;
        {
            QMutexLocker lock(&m_overlayMutex);
            clicks = m_recentClicks;
            keys = m_recentKeys;
        }
        // Painted in place: the image only wraps the frame's bytes.
        QImage view(pixels, m_physWidth, m_physHeight, m_rgbRowBytes, QImage::Format_BGR888);
        // Ages are measured against the wall clock, so click and key timestamps must be
        // milliseconds since the epoch, not times of the recording clock.
        drawOverlays(view, m_dpr, m_captureRect.topLeft(), m_showClicks, m_showKeys, clicks, keys,
                     QDateTime::currentMSecsSinceEpoch());
    }
    const QByteArray frame = *buffer; // shared with the encoder from here on
    if (m_sink)
        emit frameQueued(tick, m_sink->enqueueFrame(frame, tick));
    else
        emit frameReady(frame);
    // Armed after the work is done; if that took longer than an interval, the next tick is already
    // due and runs without a wait.
    scheduleNextTick();
}

QByteArray CaptureWorker::packBgr24(const QImage &image)
{
    // Both 32-bit formats lay out their colours alike, so neither needs a conversion first.
    const QImage rgb32 = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
                             ? image
                             : image.convertToFormat(QImage::Format_RGB32);
    QByteArray out(qsizetype(rgb32.width()) * 3 * rgb32.height(), Qt::Uninitialized);
    ScreenGrabber::packBgr24(rgb32.constBits(), rgb32.bytesPerLine(), rgb32.width(), rgb32.height(),
                             reinterpret_cast<uchar *>(out.data()));
    return out;
}

void CaptureWorker::drawOverlays(QImage &image, double dpr, const QPoint &areaTopLeft, bool showClicks, bool showKeys,
                                 const QList<MouseClickInfo> &clicks, const QList<KeyPressInfo> &keys, qint64 now)
{
    if ((!showClicks && !showKeys) || image.isNull())
        return;
    // Looks for anything still visible first, so that a frame without overlays does not pay for a
    // painter.
    bool anyYoung = false;
    for (const MouseClickInfo &c : clicks) {
        const qint64 age = now - c.timestamp;
        anyYoung = anyYoung || (age >= 0 && age <= 500);
    }
    for (const KeyPressInfo &k : keys) {
        const qint64 age = now - k.timestamp;
        anyYoung = anyYoung || (age >= 0 && age <= 1500);
    }
    if (!anyYoung)
        return;

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    if (showClicks) {
        for (const MouseClickInfo &c : clicks) {
            const qint64 age = now - c.timestamp;
            if (age < 0 || age > 500)
                continue;
            // The ring grows as it fades: at an age of 250 ms p is 0.5, which gives alpha 128 and,
            // at ratio 1, radius 15.
            const float p = float(age) / 500.0f;
            const int alpha = qRound((1.0f - p) * 255.0f);
            if (alpha < 10)
                continue;
            // From logical desktop coordinates to frame pixels: a click at (150, 120) in an area
            // starting at (100, 100) lands at (100, 40) at ratio 2.
            const QPoint centre(qRound((c.position.x() - areaTopLeft.x()) * dpr),
                                qRound((c.position.y() - areaTopLeft.y()) * dpr));
            const int radius = qRound(dpr * 30.0 * p);
            QPen pen(QColor(255, 200, 0, alpha), 3.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(centre, radius, radius);
        }
    }

    if (showKeys && !keys.isEmpty()) {
        struct Caption
        {
            QString text;
            float opacity;
        };
        QList<Caption> captions;
        for (const KeyPressInfo &k : keys) {
            const qint64 age = now - k.timestamp;
            if (age < 0 || age > 1500)
                continue;
            const float o = 1.0f - float(age) / 1500.0f;
            // Ends a caption after about 1350 ms, before its text gets too faint.
            if (o < 0.1f)
                continue;
            captions.append({k.keyText, o});
        }
        // Keeps the last three in list order, so the newest key press must come last in `keys`.
        if (captions.size() > 3)
            captions = captions.mid(captions.size() - 3);
        const int W = image.width();
        const int H = image.height();
        // The size follows the frame height: 54 for 1080 rows, and never below 36.
        const int s = qMax(36, H / 20);
        QFont font;
        font.setFamilies({QStringLiteral("Microsoft YaHei"), QStringLiteral("WenQuanYi Micro Hei")});
        font.setPointSize(s);
        font.setWeight(QFont::Bold);
        font.setItalic(false);
        painter.setFont(font);
        // Measured for this image, so that the text widths match what the painter draws on it.
        const QFontMetrics metrics(font, &image);
        const int n = captions.size();
        for (int j = 0; j < n; ++j) {
            const int t = metrics.horizontalAdvance(captions.at(j).text);
            // Stacks the captions upwards from the bottom, with the last one lowest. With H = 1080
            // and s = 54, the last box starts at row 1006 and ends 8 pixels above the edge; the
            // one before it starts 62 rows higher, at 944.
            const QRect box((W - (t + s)) / 2, H - (n - 1 - j) * (s + 8) - (s + 12) - 8, t + s, s + 12);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0, 0, 0, 255));
            painter.drawRoundedRect(box, 8, 8, Qt::AbsoluteSize);
            // Only the text fades with age; the box behind it stays opaque.
            painter.setPen(QColor(80, 200, 255, qRound(captions.at(j).opacity * 255.0f)));
            painter.drawText(box, Qt::AlignCenter, captions.at(j).text);
        }
    }
    painter.end();
}
