#pragma once

#include <QPoint>
#include <QWidget>

class QLabel;
class QScreen;

// A small dark panel listing the recording hotkeys, shown at the bottom left of the recorded
// screen during a full-screen recording and draggable with the left button.
class RecordingHotkeyHintWindow : public QWidget
{
    Q_OBJECT
public:
    explicit RecordingHotkeyHintWindow(QWidget *parent = nullptr);

    void setHotkeys(const QString &record, const QString &pauseResume, const QString &lineTool,
                    const QString &arrowTool, const QString &circleTool, const QString &rectangleTool,
                    const QString &exitAnnotation);
    void showAtBottomLeft(QScreen *screen = nullptr);
    QString hintText() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void updateHintText();
    void applyCaptureExclusion();

    QLabel *m_label = nullptr;
    QString m_record;
    QString m_pauseResume;
    QString m_lineTool;
    QString m_arrowTool;
    QString m_circleTool;
    QString m_rectangleTool;
    QString m_exitAnnotation;
    QPoint m_dragOffset;
    bool m_dragging = false;
};
