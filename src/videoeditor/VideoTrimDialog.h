#pragma once

#include <QDialog>
#include <QList>
#include <QMessageBox>
#include <QMetaObject>
#include <QPair>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QAudioOutput;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMediaPlayer;
class QProcess;
class QProgressBar;
class QProgressDialog;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QStackedLayout;
class QTabWidget;
class QTimer;
class QUrl;
class QVideoWidget;
class StagedOutput;
class VideoTimelineWidget;

// The editor for one audio or video file: an embedded player, the timeline and six tool tabs
// (trim and multi-cut, compression, speed, format conversion, dubbing, audio split), each of
// which runs ffmpeg or ffprobe as a child process. The opener owns and deletes the dialog.
//
// The implementation is split by concern: VideoTrimDialog.cpp (construction, keys, tabs),
// VideoTrimDialogLayout.cpp (widgets and wiring), VideoTrimDialogMedia.cpp (tool lookup and
// probing), VideoTrimDialogTrim.cpp (trim, multi-cut, range history), VideoTrimDialogPreview.cpp
// (frame preview and preview clips), VideoTrimDialogPlayer.cpp (range preview, full screen,
// window events) and one file per further tool.
class VideoTrimDialog : public QDialog
{
    Q_OBJECT

public:
    explicit VideoTrimDialog(const QString &videoPath, QWidget *parent = nullptr);
    ~VideoTrimDialog() override;

    bool trimSucceeded() const { return m_trimSucceeded; }
    QString trimmedFilePath() const { return m_trimmedFilePath; }
    void startThumbnailGeneration();

    double duration() const { return m_duration; }
    VideoTimelineWidget *timeline() const { return m_timeline; }

    // Program to start for "ffmpeg" or "ffprobe": beside the executable, else on the search
    // path, else the bare name.
    static QString findTool(const QString &name);
    static QString formatTime(double seconds);
    static QString formatTimeForFileName(double seconds);

    // Timeline box height for an available screen height (0 = no screen), and the timeline's
    // own height range derived from it.
    struct TimelineHeights
    {
        int groupMax;
        int minimum;
        int maximum;
    };
    static TimelineHeights timelineHeightsFor(int availableHeight);
    // Minimum and first geometry of the window in a screen's available area.
    struct WindowGeometry
    {
        QSize minimum;
        QRect initial;
    };
    static WindowGeometry windowGeometryFor(const QRect &available);

    // What one chunk of ffmpeg's error output says about its progress: the "time=" read-out
    // (also found in "out_time=" lines) as seconds, and the percentage of `reference` seconds,
    // capped at 99 (-1 without a positive reference). The numeric form reads hours, minutes and
    // seconds with their fraction; the clock form reads a time of day in whole seconds.
    enum class ProgressForm { Numeric, Clock };
    struct Progress
    {
        bool found = false;
        double seconds = 0.0;
        int percent = -1;
    };
    static Progress parseProgress(const QByteArray &chunk, ProgressForm form, double reference);

    bool runFFmpeg(const QString &outputPath, const QStringList &arguments);
    bool probeAudioStreams(const QString &path);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    // Closing the editor also ends the thumbnail runs of its timeline.
    void done(int result) override;

    // The save dialog of every export; an empty answer ends the export. Tests answer it.
    virtual QString chooseSaveFile(const QString &caption, const QString &startPath, const QString &filter);
    // Opens a file or folder with the desktop's default application.
    virtual void openExternally(const QUrl &url);

private slots:
    void onTrimVideo();
    void onAddCutSegment();
    void onRemoveCutSegment();
    void onClearAllCutSegments();
    void onCutSegmentDoubleClicked(QListWidgetItem *item);
    void onTimelineRangeChanged(double startTime, double endTime);
    void onTimelineTimeHovered(double time);
    void undoTrimRange();
    void redoTrimRange();
    void onCompressVideo();
    void onConvertFormat();
    void onSpeedVideo();
    void onSplitAudio();
    void onSplitDurationChanged();
    void onStartDubbing();
    void onStopDubbing();
    void onRetryDubbing();
    void onDubbingModeChanged();
    void updateVolumeMeter();
    void toggleFullScreen();
    void updateStartPreview();
    void onCancel();

private:
    friend class VideoTrimDialogTest;

    void setupUi();
    QWidget *buildPlayerGroup();
    QWidget *buildTrimPage(QWidget *playerGroup);
    QWidget *buildCompressPage();
    QWidget *buildSpeedPage();
    QWidget *buildConvertPage();
    QWidget *buildDubbingPage();
    QWidget *buildSplitPage();
    void onTabChanged(int index, int dubbingIndex);
    void updateDubbingPosition(qint64 position);
    void repaintLater(const QList<QWidget *> &widgets, int delayMs);
    // A modal message box over the editor in the given style; returns the pressed button.
    QMessageBox::StandardButton showMessage(QMessageBox::Icon icon, const QString &title, const QString &text,
                                            const QString &styleSheet);

    void probeDuration();

    void pushRangeHistory(double start, double end);
    void runMultiCut();
    void runSingleTrim();
    void showTrimSuccess();
    // Whether stream copies of pieces that begin at `starts` keep exactly the asked content:
    // true for a file without pictures and when every start is a keyframe; false when ffprobe
    // cannot tell.
    bool copyCutsExactly(const QList<double> &starts);
    // Warning box of the cut-segment checks.
    void showCutWarning(const QString &title, const QString &text);
    // Refuses (with a message) an output that is the source file under any spelling.
    bool refuseSourceAsOutput(const QString &outputPath);
    // Parts of the source's name that output names are made of; the time stamp of the
    // "video" section is safe for a file name.
    struct SourceNames
    {
        QString baseName;
        QString suffix;
        QString folder;
        QString timestamp;
    };
    SourceNames sourceNames() const;
    // The output file of an export: its absolute path (empty when cancelled or refused) and
    // whether a file there may be replaced (the user said yes to replacing it).
    struct OutputFile
    {
        QString path;
        bool replace = false;
        bool refused = false; // it named the source itself
    };
    // The save dialog of an export, starting at `defaultName` in the source's folder. A name
    // whose suffix is not a media format gets the filter's suffix; a name that is the source
    // itself is refused.
    OutputFile askOutputFile(const QString &caption, const QString &defaultName, const QString &filter);

    void extractFrame(double seconds, QLabel *label);
    bool createPreviewClip(double start, double end, QString &clipPath);

    void onPlayRangeClicked();
    void startRangePreview();
    void stopRangePreview();
    void onPlayTimeRequested(double time);
    void onRangePreviewPosition(qint64 position);
    void onDubbingSeek(int value);
    void onConvertFormatChanged(QWidget *gifGroup);

    // One long ffmpeg run watched by a progress dialog whose cancel kills it; the event loop
    // turns between waits of at most 100 ms. `onError` gets each chunk of error output. A run
    // that does not start closes the dialog and says so.
    enum class RunOutcome { FailedToStart, Cancelled, Finished };
    RunOutcome runWatched(QProcess &process, QProgressDialog &progress, const QStringList &arguments,
                          const std::function<void(const QByteArray &)> &onError, int killWaitMs);
    // The waiting part of runWatched, for a process that has started: Finished or Cancelled.
    RunOutcome waitWatched(QProcess &process, QProgressDialog &progress,
                           const std::function<void(const QByteArray &)> &onError, int killWaitMs);
    void setupProgressDialog(QProgressDialog &progress, const QString &title, const QString &styleSheet);
    // A re-encode into `staged` watched by `progress`: its label follows `label` of each progress
    // read-out against `reference` seconds. True when ffmpeg succeeded and the result is in place;
    // a failure shows `failure`, a cancel or a failed start returns false quietly.
    bool runStagedEncode(QProgressDialog &progress, StagedOutput &staged, const QStringList &arguments,
                         double reference, const std::function<QString(const Progress &)> &label,
                         const QString &failure);
    // A finished run's summary in its progress dialog, until "确定" closes it.
    void showSummary(QProgressDialog &progress, const QString &text);

    void populateMicrophoneDevices();
    void setDubbingControlsEnabled(bool enabled);
    void setDubbingStatus(const QString &colour, const QString &text);
    void mergeDubbedAudio(const QString &audioPath, const QString &outputPath, bool replaceFile);

    QString m_videoPath;
    QString m_trimmedFilePath;
    bool m_trimSucceeded = false;
    double m_duration = 0.0;
    double m_previewTime = 0.0;

    QLabel *m_currentTimeLabel = nullptr;
    QPushButton *m_exportTrimButton = nullptr;
    QLabel *m_framePreviewLabel = nullptr;
    QTimer *m_startPreviewTimer = nullptr;
    QPushButton *m_playRangeButton = nullptr;
    QStackedLayout *m_playerStack = nullptr;
    QVideoWidget *m_videoWidget = nullptr;
    QMediaPlayer *m_mediaPlayer = nullptr;
    QAudioOutput *m_audioOutput = nullptr;

    double m_trimStart = 0.0;
    double m_trimEnd = 0.0;
    bool m_isPreviewPlaying = false;
    QString m_previewClipPath;
    bool m_previewFromSource = false;

    VideoTimelineWidget *m_timeline = nullptr;
    QTabWidget *m_tabWidget = nullptr;

    QComboBox *m_compressQualityCombo = nullptr;
    QComboBox *m_compressFormatCombo = nullptr;
    QComboBox *m_compressResolutionCombo = nullptr;
    QComboBox *m_speedCombo = nullptr;
    QComboBox *m_convertFormatCombo = nullptr;
    QComboBox *m_gifFpsCombo = nullptr;
    QComboBox *m_gifSizeCombo = nullptr;
    QLabel *m_formatTipLabel = nullptr;
    QComboBox *m_splitDurationCombo = nullptr;
    QComboBox *m_splitFormatCombo = nullptr;
    QSpinBox *m_splitCustomSpin = nullptr;
    QLabel *m_splitInfoLabel = nullptr;

    bool m_isFullScreen = false;
    QRect m_normalGeometry;

    QList<QPair<double, double>> m_rangeHistory;
    int m_rangeHistoryIndex = -1;
    bool m_isApplyingRangeHistory = false;

    QList<QPair<double, double>> m_cutSegments;
    QListWidget *m_cutSegmentList = nullptr;
    QPushButton *m_addCutButton = nullptr;
    QPushButton *m_removeCutButton = nullptr;
    QPushButton *m_clearCutsButton = nullptr;

    QComboBox *m_micDeviceCombo = nullptr;
    QProgressBar *m_volumeMeter = nullptr;
    QRadioButton *m_replaceAudioRadio = nullptr;
    QRadioButton *m_mixAudioRadio = nullptr;
    QCheckBox *m_muteDuringDubbingCheck = nullptr;
    QSlider *m_originalVolumeSlider = nullptr;
    QSlider *m_recordVolumeSlider = nullptr;
    QLabel *m_originalVolumeLabel = nullptr;
    QLabel *m_recordVolumeLabel = nullptr;
    QLabel *m_volumeTitleLabel = nullptr;
    QPushButton *m_startDubbingButton = nullptr;
    QPushButton *m_stopDubbingButton = nullptr;
    QLabel *m_dubbingStatusLabel = nullptr;
    QVideoWidget *m_dubbingVideoWidget = nullptr;
    QSlider *m_dubbingPositionSlider = nullptr;
    QLabel *m_dubbingCurrentTimeLabel = nullptr;
    QLabel *m_dubbingTotalTimeLabel = nullptr;
    QProcess *m_dubbingProcess = nullptr;
    QMetaObject::Connection m_dubbingPlaybackConnection;
    QString m_dubbingAudioPath;
    bool m_isDubbing = false;
    QTimer *m_volumeMeterTimer = nullptr;
    QString m_dubbingOutputPath;

    // Widgets the tools reach besides the members above.
    QWidget *m_gifSettingsGroup = nullptr;
    QPushButton *m_compressButton = nullptr;
    QPushButton *m_speedButton = nullptr;
    QPushButton *m_convertButton = nullptr;
    QPushButton *m_splitButton = nullptr;
};
