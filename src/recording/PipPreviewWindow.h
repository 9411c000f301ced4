#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

class CameraCapture;
class QTimer;

// A small always-on-top window that shows the newest camera frame of a recording and that the
// user can drag. The screen capture records it like any other window.
class PipPreviewWindow : public QWidget
{
    Q_OBJECT
public:
    explicit PipPreviewWindow(CameraCapture *camera, QWidget *parent = nullptr);
    ~PipPreviewWindow() override;

    void setPreviewRect(const QRect &globalRect);
    QImage displayFrame() const { return m_displayFrame; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void updateFrame();

private:
    CameraCapture *m_cameraCapture = nullptr;
    QTimer *m_refreshTimer = nullptr;
    QImage m_displayFrame;
    int m_previewWidth = 320;
    int m_previewHeight = 240;
    bool m_dragging = false;
    QPoint m_dragOffset;
};
