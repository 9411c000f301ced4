// ScreenRecorder: the windows that stand over a recording and are recorded with it (the live
// annotation window and the camera's picture-in-picture) and the camera itself.
#include "recording/ScreenRecorder.h"

#include "recording/CameraCapture.h"
#include "recording/PipPreviewWindow.h"
#include "recording/RecordingAnnotationWindow.h"

#include <QDebug>

void ScreenRecorder::createAnnotationWindow()
{
    m_annotationWindow = new RecordingAnnotationWindow(m_recordRect);
    m_annotationWindow->show();
    // Set on the window directly, so annotationToolChanged is not emitted for this starting tool.
    m_annotationWindow->setTool(0);
    qInfo() << "[ScreenRecorder] Annotation window created over" << m_recordRect;
}

// Deletes the camera at once, where releaseOverlays() leaves that to the event loop. The null
// pointer lets it be called again and makes prepareCamera() open a new camera.
void ScreenRecorder::dropCamera()
{
    if (!m_camera)
        return;
    m_camera->stopCapture();
    delete m_camera;
    m_camera = nullptr;
}

// The camera of the picture-in-picture, then the encoder. Nothing here waits: the camera is
// looked at now and then while the interface runs (its frames arrive through the event loop).
void ScreenRecorder::prepareCamera()
{
    // The shared way out of each failed step. It is copied into the callbacks because they can run
    // after prepareCamera() has returned. A null line means the caller has already logged the
    // failure.
    auto fail = [this](const char *line, const QString &message) {
        if (line)
            qCritical() << line;
        dropCamera();
        m_pipEnabled = false;
        failPreparation(message);
    };
    // The list of cameras, with two more looks for one that is just coming up.
    pollPreparation(150, 300, [] { return CameraCapture::isCameraListed(); }, [this, fail](bool listed) {
        if (!listed)
            return fail("[ScreenRecorder] ❌ No camera available, PiP disabled",
                        tr("未检测到摄像头，无法启用画中画录制。\n请连接摄像头后重试。"));
        // Looks at m_camera afresh on each poll, so a camera dropped in between counts as having
        // no frame.
        auto hasFrame = [this] { return m_camera && !m_camera->currentFrame().isNull(); };
        // A camera handed over by setPrewarmedCamera() is given 200 ms to show a frame, and skips
        // the settling wait that a newly opened one gets.
        if (m_camera) {
            if (!hasFrame())
                qWarning() << "[ScreenRecorder] ⚠️ Prewarmed camera has no frame, quick retry...";
            pollPreparation(20, 200, hasFrame, [this, fail](bool got) {
                if (!got) {
                    qCritical() << "[ScreenRecorder] ❌ Prewarmed camera failed to provide frames after" << 200 << "ms";
                    return fail(nullptr, tr("摄像头预热失败，无法开启画中画录制。"));
                }
                showPipWindow();
            });
            // The poll only schedules its looks; without this return a second camera would be
            // opened over the prewarmed one.
            return;
        }
        // Stored before it is started, so that fail() can dispose of it through dropCamera() if
        // the start fails.
        m_camera = new CameraCapture(this);
        if (!m_camera->startCapture(0))
            return fail("[ScreenRecorder] ❌ Failed to start camera",
                        tr("无法启动摄像头，画中画录制失败。\n请检查摄像头是否被其他程序占用。"));
        pollPreparation(50, 3000, hasFrame, [this, fail](bool got) {
            if (!got)
                return fail("[ScreenRecorder] ❌ Camera warm-up timeout! Cannot start recording with PiP.",
                            tr("摄像头启动失败，无法开启画中画录制。\n请检查摄像头是否被其他程序占用。"));
            // Exposure and white balance settle after the first frame.
            afterPreparationStep(1800, [this] { showPipWindow(); });
        });
    });
}

// Needs a camera in m_camera; both paths in prepareCamera() come here only after a frame was seen.
void ScreenRecorder::showPipWindow()
{
    m_pipWindow = new PipPreviewWindow(m_camera);
    const QSize frame = m_camera->frameSize();
    int height = 240;
    if (frame.isEmpty()) {
        qWarning() << "[ScreenRecorder] ⚠️ Cannot get camera frame size, using default 320x240";
    } else {
        // Keeps the camera's proportions at a width of 320: a 1280x720 frame gives a height of
        // 180. The empty-size test above keeps a zero height out of the division.
        height = int(320 / (double(frame.width()) / frame.height()));
    }
    knowTargetScreen();
    const QRect g = !m_screenGeometry.isEmpty() ? m_screenGeometry : QRect(0, 0, 1920, 1080);
    // Bottom right corner, 10 pixels from the right edge and 60 from the bottom. On a 1920x1080
    // screen at the origin, a height of 180 puts the window at (1590, 840). Adding g.x() and g.y()
    // keeps it on a screen that starts elsewhere.
    m_pipWindow->setPreviewRect(QRect(g.x() + g.width() - 330, g.y() + g.height() - height - 60, 320, height));
    m_pipWindow->show();
    // Painted before the encoder starts, so that the first frames show it.
    afterPreparationStep(10, [this] { prepareEncoder(); });
}

// The windows are hidden at once but deleted from the event loop. Clearing each pointer makes a
// second call harmless and turns later annotation calls away.
void ScreenRecorder::releaseOverlays()
{
    if (m_annotationWindow) {
        m_annotationWindow->hide();
        m_annotationWindow->deleteLater();
        m_annotationWindow = nullptr;
    }
    // Goes before the camera, which the window was built on.
    if (m_pipWindow) {
        m_pipWindow->hide();
        m_pipWindow->deleteLater();
        m_pipWindow = nullptr;
    }
    if (m_camera) {
        m_camera->stopCapture();
        // Without a parent, the camera is no longer deleted along with the recorder; the deferred
        // delete alone disposes of it.
        m_camera->setParent(nullptr);
        m_camera->deleteLater();
        m_camera = nullptr;
    }
}

// The recorder becomes the camera's parent and so its owner. Call it before prepareCamera(), which
// then uses this camera instead of opening one. Null just drops the current camera.
void ScreenRecorder::setPrewarmedCamera(CameraCapture *camera)
{
    if (m_camera) {
        qWarning() << "[ScreenRecorder] Camera already exists, replacing with prewarmed one";
        dropCamera();
    }
    m_camera = camera;
    if (camera)
        camera->setParent(this);
}

void ScreenRecorder::setAnnotationTool(int tool)
{
    if (!m_annotationWindow) {
        qWarning() << "[ScreenRecorder] ERROR: Annotation window is NULL! Cannot set tool.";
        return;
    }
    m_annotationWindow->setTool(tool);
    // Emitted only when a window took the tool, so listeners hear nothing of a refused change.
    emit annotationToolChanged(tool);
}

void ScreenRecorder::setAnnotationColor(const QColor &color)
{
    if (!m_annotationWindow) {
        qWarning() << "[ScreenRecorder] ERROR: Annotation window is NULL! Cannot set color.";
        return;
    }
    m_annotationWindow->setColor(color);
}

void ScreenRecorder::setAnnotationThickness(int thickness)
{
    if (!m_annotationWindow) {
        qWarning() << "[ScreenRecorder] ERROR: Annotation window is NULL! Cannot set thickness.";
        return;
    }
    m_annotationWindow->setThickness(thickness);
}

void ScreenRecorder::setAnnotationExcludeRect(const QRect &rect)
{
    // Without a window the rectangle is dropped silently and not kept for a window created later.
    if (m_annotationWindow)
        m_annotationWindow->setExcludeRect(rect);
}

void ScreenRecorder::undoLastAnnotation()
{
    if (m_annotationWindow)
        m_annotationWindow->undoLastAnnotation();
}
