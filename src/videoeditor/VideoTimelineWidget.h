#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QPixmap>
#include <QString>
#include <QWidget>

class QProcess;
class QTimer;

// The timeline strip of the video editor: thumbnails with the audio waveform over their lower
// part, the kept range with two handles, the cut segments, a ruler, the playhead and a summary
// line. It owns no player; it reports what the user does through its signals.
class VideoTimelineWidget : public QWidget
{
    Q_OBJECT

public:
    enum DragMode { None = 0, Start = 1, End = 2, Both = 3 };

    explicit VideoTimelineWidget(QWidget *parent = nullptr);
    ~VideoTimelineWidget() override;

    void setVideoInfo(const QString &path, double duration);
    void setTrimRange(double start, double end);
    void setPlayhead(double time);
    void hidePlayhead();
    void setPlayStartMarker(double time);
    void setSelectedSegment(int index);
    void setCutSegments(const QList<QPair<double, double>> &segments);
    void setKeyStep(double step, double largeStep);
    void generateThumbnailsAsync();
    // Ends the thumbnail run going on and drops the waiting ones; their places keep the
    // placeholder. Done when another file is set and when the widget goes.
    void cancelThumbnails();

    double startTime() const { return m_startTime; }
    double endTime() const { return m_endTime; }
    double duration() const { return m_duration; }
    double zoom() const { return m_zoom; }
    double scrollOffset() const { return m_scrollOffset; }
    DragMode dragMode() const { return m_dragMode; }
    int selectedSegment() const { return m_selectedSegment; }
    bool playheadVisible() const { return m_playheadVisible; }
    bool playStartMarkerVisible() const { return m_playStartMarkerVisible; }
    const QList<QPixmap> &thumbnails() const { return m_thumbnails; }
    const QList<double> &thumbnailTimes() const { return m_thumbnailTimes; }
    const QList<float> &waveformPeaks() const { return m_waveformPeaks; }
    bool waveformLoaded() const { return m_waveformLoaded; }
    bool waveformLoading() const { return m_waveformLoading; }
    // The number of ffmpeg runs that made a thumbnail since the widget was built.
    int thumbnailRuns() const { return m_thumbnailRuns; }
    // True while a thumbnail run goes on or thumbnails wait for one.
    bool thumbnailsPending() const { return m_thumbnailProcess || !m_pendingThumbnails.isEmpty(); }

    int timeToX(double time) const;
    double xToTime(int x) const;

    // Thumbnails for a widget `width` px wide over `duration` s: 8 to 60 of them.
    static int thumbnailCount(int width, double duration);
    // The cache key of a thumbnail time: the nearest half second, in half seconds.
    static int thumbnailKey(double time);
    // Peaks of signed 16-bit little-endian mono PCM, about 50 per second of `duration`.
    static QList<float> waveformPeaksFromPcm(const QByteArray &pcm, double duration);

signals:
    void trimRangeChanged(double startTime, double endTime);
    void currentTimeHovered(double time);
    void playTimeRequested(double time);
    void seekFrameRequested(bool forward);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Painting (VideoTimelineWidgetPaint.cpp).
    void drawThumbnails(QPainter &painter, double visibleStart, double visibleEnd);
    void drawHandle(QPainter &painter, int x, bool isStart);
    void drawWaveform(QPainter &painter, const QRect &rect);
    void drawRuler(QPainter &painter, double visibleStart, double visibleEnd);
    void drawCutSegments(QPainter &painter);
    void drawMarkers(QPainter &painter);

    // Media layers (VideoTimelineWidgetMedia.cpp).
    // The strip is rebuilt at once with cached frames and placeholders; the missing frames are
    // made by one ffmpeg at a time in the background and shown as each arrives.
    void generateThumbnails();
    void startNextThumbnail();
    void extractThumbnailAt(int index);
    void onThumbnailFinished();
    QString findFFmpeg() const;
    void extractAudioWaveform();
    void onWaveformFinished(QProcess *process, int exitCode, int exitStatus);

    void clampScrollOffset();
    int trackWidth() const { return width() - 20; }
    void updateHoverCursor(const QPoint &pos);

    QString m_videoPath;
    double m_duration = 0.0;
    double m_startTime = 0.0;
    double m_endTime = 0.0;

    QList<QPixmap> m_thumbnails;
    QList<double> m_thumbnailTimes;
    QHash<int, QPixmap> m_thumbnailCache;
    QTimer *m_resizeTimer = nullptr;
    int m_thumbnailRuns = 0;
    // Indices into the strip still to be made, in order, and the one run going on.
    QList<int> m_pendingThumbnails;
    QProcess *m_thumbnailProcess = nullptr;
    int m_thumbnailRunKey = 0;
    QString m_thumbnailRunFile;

    QList<float> m_waveformPeaks;
    bool m_waveformLoaded = false;
    bool m_waveformLoading = false;

    double m_keyStep = 0.1;
    double m_keyStepLarge = 1.0;

    DragMode m_dragMode = None;
    int m_dragStartX = 0;
    double m_dragOriginStart = 0.0;
    double m_dragOriginEnd = 0.0;

    double m_zoom = 1.0;
    double m_scrollOffset = 0.0;
    double m_minZoom = 0.1;
    double m_maxZoom = 10.0;
    double m_zoomStep = 1.1;

    bool m_handleHovered = false;
    double m_hoveredHandleTime = 0.0;

    QList<QPair<double, double>> m_cutSegments;
    int m_selectedSegment = -1;

    double m_playheadTime = 0.0;
    bool m_playheadVisible = false;
    double m_playStartMarkerTime = 0.0;
    bool m_playStartMarkerVisible = false;
};
