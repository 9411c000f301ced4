#pragma once

#include <QIcon>
#include <QList>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QLabel;
class QPushButton;
class QTimer;
class ScrollWheel;
class ScrollingBorderWindow;

// One candidate offset of the overlap search.
struct MatchResult
{
    int y = 0;               // rows the content moved: the template's offset inside the region
    double error = 1e18;     // smaller is better
    double confidence = 1e18; // best error against the best one at least 10 rows away
};

// A scrolling capture: frames a fixed screen rectangle, grabs it again and again while its
// content scrolls (by simulated wheel notches, or by the user's hand), stitches every new frame
// onto the growing result by the overlap with the last one, lets the user extend the area
// downwards before finishing, and emits the tall image. A small always-on-top control bar; it
// deletes itself at the end.
// Implementation files: ScrollingCapture.cpp (start, stepping, result), ScrollingCaptureMatch.cpp
// (overlap matching and stitching), ScrollingCaptureAdjust.cpp (bar, frame, adjust phase, keys).
class ScrollingCapture : public QWidget
{
    Q_OBJECT
public:
    explicit ScrollingCapture(QWidget *parent = nullptr);
    ~ScrollingCapture() override;

    // `rect` in logical coordinates of the virtual desktop; a second call while capturing is
    // ignored.
    void startCapture(const QRect &rect, bool manual);
    bool isCapturing() const { return m_capturing; }
    // Capturing or adjusting: Esc means something to it (see escape()).
    bool isActive() const { return m_capturing || m_manualAdjusting; }
    // Esc, from its own bar or from the global key while another window has the keyboard:
    // before anything was stitched the capture is cancelled; while capturing it goes on to
    // the adjust phase with what was stitched; while adjusting it finishes without extension.
    void escape();

    // The physical rectangle of a logical one on a screen of logical geometry `screenGeometry`
    // and ratio `dpr`; with `outputGeometry` (the monitor in native pixels) relative to it, else
    // each coordinate scaled by the ratio alone.
    static QRect toPhysicalRect(const QRect &logical, const QRect &screenGeometry, double dpr,
                                const QRect *outputGeometry);

signals:
    void captureFinished(QPixmap result);
    void progressUpdated(int currentHeight);
    void saveRequested(QPixmap result);
    // Nothing to keep: Esc before anything was stitched, or the bar closed in the middle.
    void captureCancelled();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void performScrollStep();
    void onStopButtonClicked();

private:
    friend class ScrollingCaptureTestAccess;

    // What became of one frame (the evaluation and stitch of ScrollingCaptureMatch.cpp).
    enum class FrameOutcome {
        NoChange,            // no pixel changed yet
        NotScrolled,         // offset 0 with a low error
        UnmatchedNoOffset,   // offset 0, and the robust search failed too
        UnmatchedUnreliable, // a poor match that the robust search could not confirm
        TooLarge,            // the result would pass 65000 rows or 512 MiB
        BufferFailed,        // the buffer could not grow
        Stitched
    };

    // Frames in a row that cannot be matched before the capturing ends.
    static constexpr int kMaxFailedMatches = 20;

    // Stepping (ScrollingCapture.cpp).
    void checkStabilization();
    void checkManualScroll();
    void processNewFrame();
    void enterManualAdjustMode();
    // Esc before anything was stitched: ends without a result.
    void cancelCapture();
    // The automatic steps wait while the pointer is off the page: the bar says so.
    void showPointerWait(bool waiting);
    void finishCapture();
    void cleanupCapture();
    QImage captureScreenRect(const QRect &physicalRect) const;
    quint64 windowAt(const QPoint &logicalPoint) const;

    // Matching and stitching (ScrollingCaptureMatch.cpp).
    FrameOutcome evaluateAndStitch();
    // `all`, when given, receives the result of every offset tried, in ascending order.
    MatchResult findMostSimilarRegion(const QImage &region, const QImage &templ, int lowest, int highest,
                                      QList<MatchResult> *all = nullptr) const;
    MatchResult findRobustMatch(const QImage &region, const QImage &templ) const;
    static MatchResult computeSsdError(int offset, const QImage &region, const QImage &templ);
    static MatchResult computeRobustError(int offset, const QImage &region, const QImage &templ);
    // The best of the results of a search in ascending offset order (ties to the smallest
    // offset), with its confidence against the best one at least 10 rows away.
    static MatchResult bestMatch(const QList<MatchResult> &results);
    // The offsets of a search that fit about as well as `best` (its own included), one per
    // neighbourhood of 10 rows, best first; `area` is the template's pixel count.
    static QList<MatchResult> rivals(const QList<MatchResult> &results, const MatchResult &best, double area);
    // Whether an offset at least 10 rows from `best` fits about as well.
    static bool rivalled(const QList<MatchResult> &results, const MatchResult &best, double area);
    // The candidate with the smallest `error` (per pixel), unless one at least 10 rows away
    // comes about as close.
    static std::optional<MatchResult> clearlyBest(const QList<MatchResult> &candidates,
                                                  const std::function<double(int)> &error);
    // How well the old region shifted up by `offset` rows reproduces the new one: the mean
    // squared grey difference per pixel over all the rows they share, and over the best three
    // rows in four of them.
    struct OverlapError
    {
        double mean = 1e18;
        double bestRows = 1e18;
    };
    static OverlapError overlapError(const QImage &oldGray, const QImage &newGray, int offset);
    // Rows of the template cut from a region of `regionHeight` rows.
    static int templateRows(int regionHeight);
    // The offsets worth searching after scrolls of `averageScroll` rows on average: lowest and
    // highest (-1: up to the end).
    static std::pair<int, int> searchRange(int averageScroll, bool manualMode);
    bool ensureBufferCapacity(int width, int requiredRows);
    void captureExtraStrip(int extraLogicalHeight);

    // Bar, frame and adjust phase (ScrollingCaptureAdjust.cpp).
    void buildBar();
    static QIcon loadColoredSvgIcon(const QString &path);
    void showAdjustPhase();
    void adjustExtension(int delta);
    void finishManualAdjust();
    static void removeWheelHook();
    static void wheelHookProc(int delta);

    bool m_capturing = false;
    bool m_manualAdjusting = false;
    bool m_manualMode = false;
    QRect m_captureRect;
    QRect m_logicalRect;
    QImage m_lastFrame;
    QImage m_currentFrame;
    QImage m_firstFrame;
    double m_devicePixelRatio = 1.0;
    QTimer *m_scrollTimer = nullptr;
    QTimer *m_manualCheckTimer = nullptr;
    quint64 m_targetWindow = 0;
    int m_changeTop = -1;
    int m_changeMinX = 999999;
    int m_changeBottom = -1;
    int m_changeMaxX = -1;
    bool m_firstCheck = true;
    int m_noScrollCount = 0;
    int m_failedMatchCount = 0;
    int m_averageScroll = -1;
    double m_lastNormalizedError = 0.0; // of the last evaluated frame, for the log
    QLabel *m_statusLabel = nullptr;
    QPushButton *m_stopButton = nullptr;
    ScrollingBorderWindow *m_borderWindow = nullptr;
    QImage m_stitchBuffer;
    int m_stitchedHeight = 0;
    QImage m_stabilizeFrame;
    int m_stabilizeRetries = 0;
    // The frame of the last automatic step has still to be processed.
    bool m_stepPending = false;
    // Some frame was stitched onto the first one.
    bool m_anyStitched = false;
    // The bar asks for the pointer over the page; the text it showed before.
    bool m_waitingForPointer = false;
    // Consecutive frames in which nothing changed yet.
    int m_unchangedSteps = 0;
    static constexpr int kUnchangedStepsBeforeHint = 1;
    QString m_statusBeforeWait;
    // Notches sent by the automatic steps.
    std::unique_ptr<ScrollWheel> m_wheel;

    // The adjust phase's hold on the desktop's wheel; at most one in the process.
    static std::unique_ptr<ScrollWheel> s_wheelHook;
    static ScrollingCapture *s_hookTarget;
};
