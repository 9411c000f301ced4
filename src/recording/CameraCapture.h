#pragma once

#include <QCameraDevice>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSize>

class QCamera;
class QMediaCaptureSession;
class QVideoFrame;
class QVideoSink;

// A camera opened through Qt Multimedia for the picture-in-picture of a recording: it picks a
// format by a fixed score, converts each frame to an image no larger than 1280x720 and keeps
// the newest one, which any thread may read.
class CameraCapture : public QObject
{
    Q_OBJECT
public:
    explicit CameraCapture(QObject *parent = nullptr);
    ~CameraCapture() override;

    static QList<QCameraDevice> getAvailableCameraDevices();
    static int findCameraIndexById(const QString &deviceId);
    // Waits up to 450 ms (three looks at the device list) for a camera.
    static bool isCameraAvailable();
    // One look at the system's cameras, without waiting.
    static bool isCameraListed();

    bool startCapture(int deviceIndex);
    bool startCaptureByDeviceId(const QString &deviceId);
    void stopCapture();
    bool isActive() const { return m_cameraActive; }

    QImage currentFrame() const;
    QSize frameSize() const;

    // The score of a camera format's resolution; -1 for one too small to use.
    static int formatScore(const QSize &resolution);
    // The index of the best resolution (the first of equal scores), -1 when none is usable.
    static int chooseFormat(const QList<QSize> &resolutions);
    // A frame larger than 1280x720 scaled down to fit, keeping its aspect ratio.
    static QImage fitFrame(const QImage &frame);

signals:
    void frameReady(const QImage &frame);

private slots:
    void onVideoFrameChanged(const QVideoFrame &frame);

private:
    void release();

    QCamera *m_qCamera = nullptr;
    QMediaCaptureSession *m_captureSession = nullptr;
    QVideoSink *m_videoSink = nullptr;
    QImage m_latestFrame;
    mutable QMutex m_frameMutex;
    bool m_cameraActive = false;
    int m_frameCount = 0;
};
