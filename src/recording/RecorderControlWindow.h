#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

class QLabel;
class QProgressDialog;
class QPushButton;
class QTimer;
class RecordingBorderWindow;
class ScreenRecorder;
class StylePopover;

// The floating bar of one recording: elapsed time and frame-rate health, pause/resume, stop
// and close, and the live annotation tools. After the stop it runs the processing dialog, the
// save dialog and the recording-finished dialog, then closes; its destructor schedules the
// recorder for deletion.
class RecorderControlWindow : public QWidget
{
    Q_OBJECT
public:
    RecorderControlWindow(ScreenRecorder *recorder, RecordingBorderWindow *borderWindow, QWidget *parent = nullptr,
                          bool compact = false);
    ~RecorderControlWindow() override;

    // Starts the recorder to a new temporary file when it is idle (or stopped).
    void startRecordingIfIdle();

    // For the tray's test driver and the tests.
    QPushButton *pauseButton() const { return m_pauseButton; }
    QPushButton *stopButton() const { return m_stopButton; }
    QPushButton *toolButton(int tool) const;
    QPushButton *styleButton() const { return m_styleButton; }
    QLabel *durationLabel() const { return m_durationLabel; }
    QLabel *fpsLabel() const { return m_fpsLabel; }
    StylePopover *stylePopover() const { return m_stylePopover; }
    int currentTool() const { return m_currentTool; }
    bool isClosePending() const { return m_closePending; }

    // The duration text for an elapsed time, with the low frame-rate note when it applies.
    static QString durationText(qint64 durationMs, int framesSent, bool *lowFrameRate = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    void onRecordButtonClicked();
    void updateDuration();
    void onRecordingStarted();
    void onRecordingStopping();
    void onRecordingStopped(QString filePath);
    void onRecordingPaused();
    void onRecordingResumed();
    void onRecordingError(QString error);
    void onAudioVideoMixingProgress(int progress, QString message);
    void updatePerformanceIndicator(double actualFps, int targetFps);
    void onFpsAutoAdjusted(int oldFps, int newFps, QString reason);
    void onAnnotationToolClicked(int tool);
    void showStylePopover();

private:
    void setupUi();
    void applyOutline();
    void fitWidthToText();
    void onPauseClicked();
    void onStopClicked();
    void onCloseClicked();
    // Takes the bar, its style popover and the border off the screen: the recording has ended.
    void leaveTheScreen();
    void applyCaptureExclusion();
    void setDurationColor(const QString &color);
    QString pauseKeyText() const;
    void showProcessingDialog(const QString &label);
    void closeProcessingDialog();
    void showFinishedDialog(const QString &savedPath, bool gif);

    QPointer<ScreenRecorder> m_recorder;
    QPointer<RecordingBorderWindow> m_borderWindow;
    QPushButton *m_pauseButton = nullptr;
    QPushButton *m_stopButton = nullptr;
    QLabel *m_durationLabel = nullptr;
    QLabel *m_fpsLabel = nullptr;
    QPushButton *m_penButton = nullptr;
    QPushButton *m_lineButton = nullptr;
    QPushButton *m_arrowButton = nullptr;
    QPushButton *m_circleButton = nullptr;
    QPushButton *m_rectButton = nullptr;
    QPushButton *m_undoButton = nullptr;
    QPushButton *m_styleButton = nullptr;
    int m_currentTool = 0;
    StylePopover *m_stylePopover = nullptr;
    QColor m_annotationColor = QColor(255, 0, 0);
    int m_annotationThickness = 3;
    QTimer *m_durationTimer = nullptr;
    QPoint m_dragOffset;
    bool m_dragging = false;
    bool m_closePending = false;
    QPointer<QProgressDialog> m_progressDialog;
};
