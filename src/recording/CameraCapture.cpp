/*
 * Runs one camera and keeps its latest picture, shrunk to fit 1280x720, for callers that poll and
 * for receivers of frameReady. Starting chooses a device and a format, then joins camera, session
 * and sink; each frame of the sink goes through onVideoFrameChanged(), which converts, shrinks,
 * stores and announces it. m_frameMutex covers the stored picture only. The camera objects and
 * m_cameraActive are used without it, so starting and stopping belong on one thread.
 */
#include "recording/CameraCapture.h"

#include <QCamera>
#include <QCameraFormat>
#include <QCoreApplication>
#include <QDebug>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMutexLocker>
#include <QThread>
#include <QVideoFrame>
#include <QVideoSink>

namespace {

constexpr int kMaxFrameWidth = 1280;
constexpr int kMaxFrameHeight = 720;
// Compared with the frame's number, not with a count of failures: a first failure at frame 6 is
// not logged.
constexpr int kReportedFailures = 5;

} // namespace

CameraCapture::CameraCapture(QObject *parent) : QObject(parent)
{
    qDebug() << "[CameraCapture] Created";
}

CameraCapture::~CameraCapture()
{
    // release() uses the camera pointers unchecked, and they are set only while a capture is
    // active.
    if (m_cameraActive)
        release();
    qDebug() << "[CameraCapture] Destroyed";
}

QList<QCameraDevice> CameraCapture::getAvailableCameraDevices()
{
    const QList<QCameraDevice> devices = QMediaDevices::videoInputs();
    for (int i = 0; i < devices.size(); ++i)
        qDebug() << "[CameraCapture] Camera" << i << ":" << devices[i].description() << "ID:" << devices[i].id();
    return devices;
}

// The index belongs to the listing taken here and holds only until a device comes or goes.
int CameraCapture::findCameraIndexById(const QString &deviceId)
{
    const QList<QCameraDevice> devices = getAvailableCameraDevices();
    for (int i = 0; i < devices.size(); ++i) {
        if (QString::fromUtf8(devices[i].id()) == deviceId)
            return i;
    }
    qWarning() << "[CameraCapture] ⚠️ Camera with ID" << deviceId << "not found";
    return -1;
}

// Asks once and returns at once, unlike isCameraAvailable(), which may block.
bool CameraCapture::isCameraListed()
{
    return !QMediaDevices::videoInputs().isEmpty();
}

bool CameraCapture::isCameraAvailable()
{
    qDebug() << "[CameraCapture] 🔍 Checking camera availability (with retry)...";
    for (int attempt = 1; attempt <= 3; ++attempt) {
        const QList<QCameraDevice> devices = QMediaDevices::videoInputs();
        if (!devices.isEmpty()) {
            qDebug() << "[CameraCapture] ✅ Camera available:" << devices.first().description();
            return true;
        }
        if (attempt < 3) {
            // Without a camera the waits add up to 450 ms, 150 after the first try and 300 after
            // the second, on the calling thread. Handling events in between lets news of a device
            // arrive, but also runs other pending slots, so callers must expect re-entry.
            QThread::msleep(attempt == 1 ? 150 : 300);
            QCoreApplication::processEvents();
        }
    }
    qWarning() << "[CameraCapture] ❌ No camera detected after 3 attempts (total ~600ms)";
    return false;
}

// Scores in tiers: 1280x720 gets 1000, smaller formats 800 plus their area, so 640x480 gets 800 +
// 30 = 830. Of the larger ones 1920x1080 gets 600 and 1600x900 gets 500 + 144 = 644. Beyond that
// the score falls with the area, 3840x2160 getting 100 - 82 = 18.
int CameraCapture::formatScore(const QSize &r)
{
    const int w = r.width();
    const int h = r.height();
    if (w < 640 || h < 480)
        return -1;
    const qint64 area = qint64(w) * h;
    if (w == 1280 && h == 720)
        return 1000;
    if (w <= 1280 && h <= 720)
        return int(800 + area / 10000);
    if (w == 1920 && h == 1080)
        return 600;
    if (w < 1920 && h < 1080)
        return int(500 + area / 10000);
    return int(100 - area / 100000);
}

int CameraCapture::chooseFormat(const QList<QSize> &resolutions)
{
    int best = -1;
    int bestScore = 0;
    for (int i = 0; i < resolutions.size(); ++i) {
        // Tested here and not by the sign of the score, because huge formats score below zero too:
        // 4096x3072 gets 100 - 125 = -25, yet is taken when nothing else fits.
        if (resolutions[i].width() < 640 || resolutions[i].height() < 480)
            continue;
        const int score = formatScore(resolutions[i]);
        // The first usable format is taken whatever its score. Ties keep the earlier one, so among
        // formats of equal size the device's own order decides.
        if (best < 0 || score > bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

// Keeps the proportions: 1920x1080 becomes 1280x720, 1600x1200 becomes 960x720. Smaller frames are
// never enlarged.
QImage CameraCapture::fitFrame(const QImage &frame)
{
    if (frame.width() <= kMaxFrameWidth && frame.height() <= kMaxFrameHeight)
        return frame;
    return frame.scaled(kMaxFrameWidth, kMaxFrameHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

bool CameraCapture::startCaptureByDeviceId(const QString &deviceId)
{
    qDebug() << "[CameraCapture] ===== Starting camera capture by device ID =====";
    qDebug() << "[CameraCapture] Device ID:" << deviceId;
    int index = findCameraIndexById(deviceId);
    if (index == -1) {
        qWarning() << "[CameraCapture] ❌ Device ID not found, using first available camera";
        // Index 0 needs no check here, since startCapture() refuses an empty listing.
        index = 0;
    }
    return startCapture(index);
}

bool CameraCapture::startCapture(int deviceIndex)
{
    qDebug() << "[CameraCapture] ===== Starting camera capture =====";
    qDebug() << "[CameraCapture] Requested camera index:" << deviceIndex;
    // A running capture goes on even if another index is asked for; to change cameras, call
    // stopCapture() first.
    if (m_cameraActive) {
        qDebug() << "[CameraCapture] Already capturing";
        return true;
    }
    const QList<QCameraDevice> devices = getAvailableCameraDevices();
    if (devices.isEmpty()) {
        qWarning() << "[CameraCapture] ❌ No camera available";
        return false;
    }
    if (deviceIndex < 0 || deviceIndex >= devices.size()) {
        qWarning() << "[CameraCapture] ⚠️ Invalid camera index" << deviceIndex << "- using first camera (index 0)";
        deviceIndex = 0;
    }
    const QCameraDevice &device = devices[deviceIndex];
    m_qCamera = new QCamera(device, this);

    const QList<QCameraFormat> formats = device.videoFormats();
    QList<QSize> resolutions;
    // Kept parallel to formats, so that the chosen index fits both lists.
    for (const QCameraFormat &f : formats)
        resolutions.append(f.resolution());
    const int chosen = chooseFormat(resolutions);
    if (chosen >= 0) {
        m_qCamera->setCameraFormat(formats[chosen]);
        qDebug() << "[CameraCapture] ✅ Set camera format to:" << formats[chosen].resolution()
                 << "FPS:" << formats[chosen].maxFrameRate() << "(Score:" << formatScore(resolutions[chosen]) << ")";
    } else {
        qDebug() << "[CameraCapture] ⚠️ Using default camera format";
    }

    m_captureSession = new QMediaCaptureSession(this);
    m_captureSession->setCamera(m_qCamera);
    m_videoSink = new QVideoSink(this);
    m_captureSession->setVideoSink(m_videoSink);
    // Connected before the camera starts, so that the first frame is not missed.
    connect(m_videoSink, &QVideoSink::videoFrameChanged, this, &CameraCapture::onVideoFrameChanged);

    m_qCamera->start();
    // Set without asking whether the camera really runs: it tells that the three objects exist and
    // must be released.
    m_cameraActive = true;
    qDebug() << "[CameraCapture] Camera active:" << m_qCamera->isActive();
    const QCameraFormat actual = m_qCamera->cameraFormat();
    if (actual.isNull())
        qDebug() << "[CameraCapture] ⚠️ Camera format is null (using default)";
    else
        qDebug() << "[CameraCapture] 📹 Actual camera format:" << "Resolution:" << actual.resolution()
                 << "FPS:" << actual.maxFrameRate() << "PixelFormat:" << actual.pixelFormat();
    qDebug() << "[CameraCapture] Waiting for first frame from videoSink...";
    return true;
}

// Call only while m_cameraActive is set. Deletion is left to the event loop, because a frameReady
// receiver may stop the capture while the sink is still delivering its signal.
void CameraCapture::release()
{
    m_qCamera->stop();
    m_qCamera->deleteLater();
    m_captureSession->deleteLater();
    m_videoSink->deleteLater();
    m_qCamera = nullptr;
    m_captureSession = nullptr;
    m_videoSink = nullptr;
    m_cameraActive = false;
    // Numbering starts over, so the next capture logs its first frame and early failures again.
    m_frameCount = 0;
    QMutexLocker lock(&m_frameMutex);
    m_latestFrame = QImage();
}

void CameraCapture::stopCapture()
{
    if (!m_cameraActive)
        return;
    qDebug() << "[CameraCapture] Stopping camera capture...";
    release();
    qDebug() << "[CameraCapture] Camera stopped";
}

// A deep copy, so the caller can use it without the lock; null before the first frame and after a
// stop.
QImage CameraCapture::currentFrame() const
{
    QMutexLocker lock(&m_frameMutex);
    return m_latestFrame.copy();
}

QSize CameraCapture::frameSize() const
{
    QMutexLocker lock(&m_frameMutex);
    return m_latestFrame.size();
}

void CameraCapture::onVideoFrameChanged(const QVideoFrame &frame)
{
    // Counted before any check, so unusable frames take a number too.
    const int n = ++m_frameCount;
    if (n == 1)
        qDebug() << "[CameraCapture] First frame: valid" << frame.isValid() << "size" << frame.size() << "format"
                 << frame.pixelFormat();
    if (!frame.isValid()) {
        if (n <= kReportedFailures)
            qWarning() << "[CameraCapture] Frame" << n << "is invalid!";
        return;
    }
    // Copying the frame shares its buffer and is cheap; it is needed because map() cannot be
    // called on the const parameter.
    QVideoFrame copy(frame);
    if (!copy.map(QVideoFrame::ReadOnly)) {
        if (n <= kReportedFailures)
            qWarning() << "[CameraCapture] Failed to map video frame" << n;
        return;
    }
    QImage image = copy.toImage();
    copy.unmap();
    if (image.isNull()) {
        if (n <= kReportedFailures)
            qWarning() << "[CameraCapture] Frame" << n << "converted to null image!";
        return;
    }
    if (image.width() > kMaxFrameWidth || image.height() > kMaxFrameHeight) {
        const QSize before = image.size();
        image = fitFrame(image);
        // From 1920x1080 to 1280x720 this logs 55.6% less data.
        if (n == 1)
            qDebug().noquote() << "[CameraCapture] Frame scaled from" << before << "to" << image.size()
                               << QStringLiteral("(%1% less data)")
                                      .arg(100.0 - 100.0 * image.width() * image.height() /
                                                       (double(before.width()) * before.height()),
                                           0, 'f', 1);
    }
    {
        QMutexLocker lock(&m_frameMutex);
        m_latestFrame = image.copy();
    }
    // Emitted after the lock is gone: a directly connected receiver may call currentFrame(), which
    // takes the same mutex.
    emit frameReady(image);
    if (n % 30 == 0)
        qDebug() << "[CameraCapture] Frame" << n << "captured, size:" << image.size();
}
