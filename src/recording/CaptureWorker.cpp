#include "recording/CaptureWorker.h"

#include "capture/ScreenGrab.h"
#include "platform/ScreenGrabber.h"

#include <QDateTime>
#include <QDebug>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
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

void CaptureWorker::configure(const Config &config, QScreen *screen)
{
    m_captureRect = config.rect;
    m_fps = config.fps > 0 ? config.fps : 15;
    m_showCursor = config.showCursor;
    m_showClicks = config.showClicks;
    m_showKeys = config.showKeys;
    m_screen = screen;
}

void CaptureWorker::setMouseClicks(const QList<MouseClickInfo> &clicks)
{
    QMutexLocker lock(&m_overlayMutex);
    m_recentClicks = clicks;
}

void CaptureWorker::setKeyPresses(const QList<KeyPressInfo> &keys)
{
    QMutexLocker lock(&m_overlayMutex);
    m_recentKeys = keys;
}

bool CaptureWorker::initCaptureResources()
{
    if (!m_screen) {
        qWarning() << "[CaptureWorker] No screen set, cannot init capture resources";
        return false;
    }
    m_dpr = m_screen->devicePixelRatio();
    const QRect source = screenGrabDeviceRect(m_screen->geometry(), m_dpr, m_captureRect);
    const int w = qRound(m_captureRect.width() * m_dpr);
    const int h = qRound(m_captureRect.height() * m_dpr);
    if (w < 1 || h < 1 || source.isEmpty()) {
        qWarning() << "[CaptureWorker] Invalid physical dimensions:" << w << "x" << h;
        return false;
    }
    m_grabber = ScreenGrabber::instance();
    m_physWidth = w;
    m_physHeight = h;
    m_sourceX = source.x();
    m_sourceY = source.y();
    m_rgbRowBytes = w * 3;
    m_failedGrabs = 0;
    qDebug().noquote() << QStringLiteral("[CaptureWorker] Capture resources initialized: %1x%2 (%3 MB/frame) at (%4,%5), dpr=%6")
                              .arg(w)
                              .arg(h)
                              .arg(double(w) * h * 3 / 1048576.0, 0, 'f', 2)
                              .arg(m_sourceX)
                              .arg(m_sourceY)
                              .arg(m_dpr);
    return true;
}

void CaptureWorker::releaseCaptureResources()
{
    m_grabber.reset();
}

void CaptureWorker::startCapture()
{
    if (!initCaptureResources()) {
        qWarning() << "[CaptureWorker] Failed to initialize capture resources";
        return;
    }
    m_capturing = true;
    if (!m_timer) {
        m_timer = new QTimer(this);
        m_timer->setTimerType(Qt::PreciseTimer);
        connect(m_timer, &QTimer::timeout, this, &CaptureWorker::doCapture);
    }
    m_timer->start(1000 / m_fps);
    emit captureStarted();
    qDebug() << "[CaptureWorker] Capture started @" << m_fps << "fps, interval:" << 1000 / m_fps << "ms";
}

void CaptureWorker::pauseCapture()
{
    m_capturing = false;
    if (m_timer && m_timer->isActive())
        m_timer->stop();
    qDebug() << "[CaptureWorker] Capture paused (capture resources preserved)";
}

void CaptureWorker::resumeCapture()
{
    m_capturing = true;
    if (m_timer)
        m_timer->start(1000 / m_fps);
    qDebug() << "[CaptureWorker] Capture resumed @" << m_fps << "fps";
}

void CaptureWorker::stopCapture()
{
    m_capturing = false;
    if (m_timer && m_timer->isActive())
        m_timer->stop();
    releaseCaptureResources();
    qDebug() << "[CaptureWorker] Capture stopped";
}

void CaptureWorker::drawCursor(QImage &frame)
{
    const CursorImage cursor = m_grabber->cursor();
    if (cursor.image.isNull())
        return;
    const QPoint at = cursor.position - cursor.hotspot - QPoint(m_sourceX, m_sourceY);
    if (!QRect(at, cursor.image.size()).intersects(frame.rect()))
        return;
    QPainter painter(&frame);
    painter.drawImage(at, cursor.image);
}

void CaptureWorker::doCapture()
{
    if (!m_capturing)
        return;
    if (!m_grabber) {
        qWarning() << "[CaptureWorker] Capture resources not initialized";
        return;
    }
    QImage frame = m_grabber->grab(QRect(m_sourceX, m_sourceY, m_physWidth, m_physHeight));
    if (frame.isNull() || frame.size() != QSize(m_physWidth, m_physHeight)) {
        // Logged now and then: a desktop that refuses grabs would otherwise flood the log.
        if (m_failedGrabs++ % 100 == 0)
            qWarning() << "[CaptureWorker] Screen grab failed, no frame (" << m_failedGrabs << "so far)";
        return;
    }
    if (m_showCursor)
        drawCursor(frame);
    if (m_showClicks || m_showKeys) {
        QList<MouseClickInfo> clicks;
        QList<KeyPressInfo> keys;
        {
            QMutexLocker lock(&m_overlayMutex);
            clicks = m_recentClicks;
            keys = m_recentKeys;
        }
        drawOverlays(frame, m_dpr, m_captureRect.topLeft(), m_showClicks, m_showKeys, clicks, keys,
                     QDateTime::currentMSecsSinceEpoch());
    }
    emit frameReady(packRgb24(frame));
}

QByteArray CaptureWorker::packRgb24(const QImage &image)
{
    const QImage rgb32 = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
                             ? image
                             : image.convertToFormat(QImage::Format_RGB32);
    const int width = rgb32.width();
    const int height = rgb32.height();
    // One pass from 32-bit pixels straight into the packed frame.
    QByteArray out(qsizetype(width) * 3 * height, Qt::Uninitialized);
    uchar *dst = reinterpret_cast<uchar *>(out.data());
    for (int y = 0; y < height; ++y) {
        const QRgb *src = reinterpret_cast<const QRgb *>(rgb32.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb p = src[x];
            dst[0] = uchar(p >> 16);
            dst[1] = uchar(p >> 8);
            dst[2] = uchar(p);
            dst += 3;
        }
    }
    return out;
}

void CaptureWorker::drawOverlays(QImage &image, double dpr, const QPoint &areaTopLeft, bool showClicks, bool showKeys,
                                 const QList<MouseClickInfo> &clicks, const QList<KeyPressInfo> &keys, qint64 now)
{
    if ((!showClicks && !showKeys) || image.isNull())
        return;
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
            const float p = float(age) / 500.0f;
            const int alpha = qRound((1.0f - p) * 255.0f);
            if (alpha < 10)
                continue;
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
            if (o < 0.1f)
                continue;
            captions.append({k.keyText, o});
        }
        if (captions.size() > 3)
            captions = captions.mid(captions.size() - 3);
        const int W = image.width();
        const int H = image.height();
        const int s = qMax(36, H / 20);
        QFont font;
        font.setFamilies({QStringLiteral("Microsoft YaHei"), QStringLiteral("WenQuanYi Micro Hei")});
        font.setPointSize(s);
        font.setWeight(QFont::Bold);
        font.setItalic(false);
        painter.setFont(font);
        const QFontMetrics metrics(font, &image);
        const int n = captions.size();
        for (int j = 0; j < n; ++j) {
            const int t = metrics.horizontalAdvance(captions.at(j).text);
            const QRect box((W - (t + s)) / 2, H - (n - 1 - j) * (s + 8) - (s + 12) - 8, t + s, s + 12);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0, 0, 0, 255));
            painter.drawRoundedRect(box, 8, 8, Qt::AbsoluteSize);
            painter.setPen(QColor(80, 200, 255, qRound(captions.at(j).opacity * 255.0f)));
            painter.drawText(box, Qt::AlignCenter, captions.at(j).text);
        }
    }
    painter.end();
}
