// The scrolling capture without a real desktop: the overlap search and the stitch on
// deterministic noise, the buffer and size limits, and the stepping and adjust phases over a
// fake desktop whose view scrolls when the fake wheel turns.
#include "capture/ScrollingBorderWindow.h"
#include "capture/ScrollingCapture.h"
#include "platform/ScreenGrabber.h"
#include "platform/ScrollWheel.h"
#include "support/TestMain.h"

#include "ScrollFixtureImage.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <functional>

// Reaches the capture's private state, as its own steps do.
class ScrollingCaptureTestAccess
{
public:
    using Outcome = ScrollingCapture::FrameOutcome;

    static MatchResult search(const QImage &region, const QImage &templ, int lowest, int highest)
    {
        ScrollingCapture capture;
        return capture.findMostSimilarRegion(region, templ, lowest, highest);
    }
    static MatchResult robust(const QImage &region, const QImage &templ)
    {
        ScrollingCapture capture;
        return capture.findRobustMatch(region, templ);
    }
    static MatchResult best(const QList<MatchResult> &results) { return ScrollingCapture::bestMatch(results); }
    static int templateRows(int regionHeight) { return ScrollingCapture::templateRows(regionHeight); }
    static std::pair<int, int> searchRange(int average, bool manual) { return ScrollingCapture::searchRange(average, manual); }

    static bool grow(ScrollingCapture &c, int width, int rows) { return c.ensureBufferCapacity(width, rows); }
    static QImage &buffer(ScrollingCapture &c) { return c.m_stitchBuffer; }
    static int &stitchedHeight(ScrollingCapture &c) { return c.m_stitchedHeight; }
    static int averageScroll(ScrollingCapture &c) { return c.m_averageScroll; }
    static int noScrollCount(ScrollingCapture &c) { return c.m_noScrollCount; }
    static int failedMatchCount(ScrollingCapture &c) { return c.m_failedMatchCount; }
    static bool adjusting(ScrollingCapture &c) { return c.m_manualAdjusting; }
    static QRect &captureRect(ScrollingCapture &c) { return c.m_captureRect; }
    static double &ratio(ScrollingCapture &c) { return c.m_devicePixelRatio; }
    static QString status(ScrollingCapture &c) { return c.m_statusLabel->text(); }
    static QPushButton *stopButton(ScrollingCapture &c) { return c.m_stopButton; }
    static ScrollingBorderWindow *frame(ScrollingCapture &c) { return c.m_borderWindow; }
    static void processFrame(ScrollingCapture &c) { c.processNewFrame(); }
    static void stepOnce(ScrollingCapture &c) { c.performScrollStep(); }
    static void stopTimers(ScrollingCapture &c)
    {
        for (QTimer *t : {c.m_scrollTimer, c.m_manualCheckTimer})
            if (t)
                t->stop();
    }
    static void extraStrip(ScrollingCapture &c, int logicalHeight) { c.captureExtraStrip(logicalHeight); }
    static bool wheelHeld() { return ScrollingCapture::s_wheelHook != nullptr; }
};
using Access = ScrollingCaptureTestAccess;

namespace {

// A desktop with a scrolled view: a fixed header, then the content from the scroll position,
// inside `view`; noise of another seed everywhere else (the rows below the view are what an
// extension adds).
class ScrollingDesktop : public ScreenGrabber
{
public:
    ScrollingDesktop(QRect view, int headerRows, QImage content)
        : m_view(view)
        , m_header(headerRows)
        , m_content(std::move(content))
        , m_background(scrollFixtureImage(800, 700, 7))
    {
    }

    QImage grab(const QRect &rect) override
    {
        ++grabs;
        if (moveOnEveryGrab)
            ++m_scroll; // content that never settles
        if (rect.isEmpty() || !m_background.rect().contains(rect))
            return QImage();
        QImage desktop = m_background;
        QPainter p(&desktop);
        p.fillRect(QRect(m_view.topLeft(), QSize(m_view.width(), m_header)), QColor(30, 60, 90));
        p.drawImage(m_view.topLeft() + QPoint(0, m_header), m_content,
                    QRect(0, m_scroll, m_view.width(), m_view.height() - m_header));
        if (caretOn && !caret.isNull()) {
            // The caret moves with the content and is hidden under the header.
            p.setClipRect(QRect(m_view.topLeft() + QPoint(0, m_header), m_view.bottomRight()));
            p.fillRect(caret.translated(m_view.topLeft() + QPoint(0, m_header - m_scroll)), Qt::black);
        }
        p.end();
        return desktop.copy(rect);
    }

    // One wheel notch: the content moves up by `step` rows until its end.
    void notch()
    {
        m_scroll = std::min(m_scroll + step, maxScroll());
    }
    int maxScroll() const { return m_content.height() - (m_view.height() - m_header); }
    int scroll() const { return m_scroll; }
    void setScroll(int scroll) { m_scroll = scroll; }
    // What a capture of the whole content should give: the header, then all of the content.
    QImage whole() const
    {
        QImage expected(m_view.width(), m_header + m_content.height(), QImage::Format_RGB32);
        QPainter p(&expected);
        p.fillRect(QRect(0, 0, m_view.width(), m_header), QColor(30, 60, 90));
        p.drawImage(0, m_header, m_content);
        return expected;
    }
    QImage below(int rows) const { return m_background.copy(m_view.x(), m_view.bottom() + 1, m_view.width(), rows); }

    int step = 60;
    int grabs = 0;
    bool moveOnEveryGrab = false;
    // A caret in content coordinates, drawn while `caretOn`.
    QRect caret;
    bool caretOn = false;

private:
    QRect m_view;
    int m_header;
    QImage m_content;
    QImage m_background;
    int m_scroll = 0;
};

const QRect kView(50, 40, 300, 400);

struct Rig
{
    std::shared_ptr<ScrollingDesktop> desktop;
    FakeScrollWheel *lastWheel = nullptr;
    bool refuseGrab = false;

    explicit Rig(int contentRows, int headerRows = 20)
        : Rig(scrollFixtureImage(kView.width(), contentRows), headerRows)
    {
    }
    explicit Rig(QImage content, int headerRows = 20)
        : desktop(std::make_shared<ScrollingDesktop>(kView, headerRows, std::move(content)))
    {
        ScreenGrabber::setInstance(desktop);
        ScrollWheel::setFactory([this] {
            auto wheel = std::make_unique<FakeScrollWheel>();
            wheel->refuseGrab = refuseGrab;
            wheel->onNotchSent = [this] { desktop->notch(); };
            lastWheel = wheel.get();
            return wheel;
        });
    }
    ~Rig()
    {
        ScreenGrabber::setInstance(nullptr);
        ScrollWheel::setFactory(nullptr);
    }
};

QImage resultImage(const QSignalSpy &spy)
{
    return spy.isEmpty() ? QImage() : spy.first().first().value<QPixmap>().toImage();
}

} // namespace

class TestScrollingCapture : public QObject
{
    Q_OBJECT

private slots:
    void searchRangesAndTemplateRows()
    {
        // The offsets tried after scrolls of some average: two thirds to one and a half of it,
        // never below 1; all of them by hand or before the first scroll.
        QCOMPARE(Access::searchRange(60, false), std::make_pair(40, 90));
        QCOMPARE(Access::searchRange(1, false), std::make_pair(1, 1));
        QCOMPARE(Access::searchRange(60, true), std::make_pair(0, -1));
        QCOMPARE(Access::searchRange(-1, false), std::make_pair(0, -1));
        // A third of the region, at least 160 rows, never more than the region.
        QCOMPARE(Access::templateRows(480), 160);
        QCOMPARE(Access::templateRows(900), 300);
        QCOMPARE(Access::templateRows(100), 100);
    }

    // The template is cut from the region at a known offset; which offsets the search may try
    // decides what it finds.
    void searchFindsTheOffsetInsideItsRange_data()
    {
        QTest::addColumn<int>("regionRows");
        QTest::addColumn<int>("templateRows");
        QTest::addColumn<int>("trueOffset");
        QTest::addColumn<int>("lowest");
        QTest::addColumn<int>("highest");
        QTest::addColumn<int>("foundMin");
        QTest::addColumn<int>("foundMax");
        QTest::newRow("160 in 480: the last offset 320 is tried") << 480 << 160 << 320 << 0 << -1 << 320 << 320;
        QTest::newRow("restricted 40..90 cannot reach 100") << 480 << 160 << 100 << 40 << 90 << 40 << 90;
        QTest::newRow("restricted 40..90 finds 70") << 480 << 160 << 70 << 40 << 90 << 70 << 70;
        QTest::newRow("lowest above the end tries the end only") << 300 << 160 << 50 << 200 << -1 << 140 << 140;
        QTest::newRow("a region no taller than the template: offset 0") << 100 << 100 << 0 << 0 << -1 << 0 << 0;
    }
    void searchFindsTheOffsetInsideItsRange()
    {
        QFETCH(int, regionRows);
        QFETCH(int, templateRows);
        QFETCH(int, trueOffset);
        QFETCH(int, lowest);
        QFETCH(int, highest);
        QFETCH(int, foundMin);
        QFETCH(int, foundMax);
        const QImage region = scrollFixtureImage(64, regionRows);
        const QImage templ = region.copy(0, trueOffset, 64, templateRows);
        const MatchResult m = Access::search(region, templ, lowest, highest);
        QVERIFY2(m.y >= foundMin && m.y <= foundMax, qPrintable(QString::number(m.y)));
        if (foundMin == foundMax && m.y == trueOffset) {
            QCOMPARE(m.error, 0.0);
            QCOMPARE(m.confidence, 1e18);
        }
    }

    void searchRefusesInvalidInput()
    {
        const QImage region = scrollFixtureImage(64, 300);
        for (const MatchResult &m : {Access::search(QImage(), region, 0, -1),
                                     Access::search(region, scrollFixtureImage(32, 100), 0, -1),
                                     Access::search(region.copy(0, 0, 64, 50), region.copy(0, 0, 64, 100), 0, -1),
                                     Access::robust(region.copy(0, 0, 64, 100), region.copy(0, 0, 64, 100))}) {
            QCOMPARE(m.y, 0);
            QCOMPARE(m.error, 1e18);
        }
        // The robust search never tries offset 0, and ignores the worst quarter of the rows: a
        // band of garbage over a quarter of the template does not hide the offset.
        QImage templ = region.copy(0, 37, 64, 160);
        QPainter(&templ).fillRect(0, 20, 64, 39, Qt::white);
        const MatchResult r = Access::robust(region, templ);
        QCOMPARE(r.y, 37);
        QVERIFY(r.confidence > 1.5);
    }

    void confidenceAndTies()
    {
        // Best 100, the best one 10 or more rows away 250: confidence 2.5; a nearer one does
        // not count.
        MatchResult m = Access::best({{0, 400, 0}, {5, 100, 0}, {10, 120, 0}, {15, 250, 0}, {30, 300, 0}});
        QCOMPARE(m.y, 5);
        QCOMPARE(m.confidence, 2.5);
        // Ties go to the lower offset; an error of 0 is a perfect match.
        m = Access::best({{3, 0, 0}, {4, 0, 0}});
        QCOMPARE(m.y, 3);
        QCOMPARE(m.confidence, 1e18);
        // No competitor far enough: 1e18.
        QCOMPARE(Access::best({{3, 10, 0}, {4, 20, 0}}).confidence, 1e18);
        QCOMPARE(Access::best({}).error, 1e18);
    }

    void bufferGrowthAndLimits()
    {
        ScrollingCapture capture;
        QVERIFY(Access::grow(capture, 16, 5000));
        QCOMPARE(Access::buffer(capture).height(), 8192);
        Access::buffer(capture) = QImage();
        QVERIFY(Access::grow(capture, 16, 4096));
        QCOMPARE(Access::buffer(capture).height(), 8192);
        // Rows kept over a growth, the rest transparent.
        Access::buffer(capture).fill(Qt::red);
        Access::stitchedHeight(capture) = 10;
        QVERIFY(Access::grow(capture, 16, 9000));
        QCOMPARE(Access::buffer(capture).height(), 12288);
        QCOMPARE(Access::buffer(capture).pixel(3, 9), qRgb(255, 0, 0));
        QCOMPARE(qAlpha(Access::buffer(capture).pixel(3, 10)), 0);
        // At 3840 wide the 512 MiB cap leaves 34952 rows: more cannot be held.
        QVERIFY(!Access::grow(capture, 3840, 34953));
        QCOMPARE(Access::buffer(capture).width(), 16);
    }

    // Frames of a view with a fixed header, scrolled by uneven steps to the end of its content
    // (the last step shorter than the running average, which the restricted search misses):
    // stitched, they give the header and the whole content.
    void framesStitchToTheWholeContent()
    {
        Rig rig(700);
        ScrollingCapture capture;
        capture.startCapture(kView, false);
        Access::stopTimers(capture);
        QList<int> steps{60, 60, 45, 70, 24, 40, 21};
        int total = 0;
        for (int step : steps) {
            total = std::min(total + step, rig.desktop->maxScroll());
            rig.desktop->setScroll(total);
            const int before = Access::stitchedHeight(capture);
            Access::processFrame(capture);
            QCOMPARE(Access::stitchedHeight(capture) - before, step);
        }
        QCOMPARE(total, rig.desktop->maxScroll());
        QCOMPARE(Access::averageScroll(capture) > 0, true);

        QSignalSpy finished(&capture, &ScrollingCapture::captureFinished);
        QTest::keyClick(&capture, Qt::Key_Return); // capturing: to the adjust phase
        QVERIFY(Access::adjusting(capture));
        QTest::keyClick(&capture, Qt::Key_Return); // no extension: the result at once
        QCOMPARE(finished.count(), 1);
        QString where;
        // The blended seams may round a channel down by one.
        QVERIFY2(imagesClose(resultImage(finished), rig.desktop->whole(), 1, &where), qPrintable(where));
    }

    // A text page whose caret blinks, first while the wheel turns over a part of the window
    // that does not scroll, then while the page moves three lines a notch to its end: every
    // line is stitched once, in order, and the still page at the end closes the capturing by
    // itself. The caret sits over the leading "0" that every line shares, or on the last line,
    // where it blinks on after the page stopped.
    void textPageWithBlinkingCaret_data()
    {
        QTest::addColumn<int>("caretLine");
        QTest::newRow("caret on the first line") << 0;
        QTest::newRow("caret on the last line") << 59;
    }
    void textPageWithBlinkingCaret()
    {
        QFETCH(int, caretLine);
        constexpr int kPitch = 17;
        constexpr int kLines = 60;
        Rig rig(textLinesImage(kView.width(), kLines, kPitch));
        rig.desktop->step = 3 * kPitch;
        rig.desktop->caret = QRect(4, caretLine * kPitch + 2, 2, kPitch - 4);
        ScrollingCapture capture;
        QSignalSpy finished(&capture, &ScrollingCapture::captureFinished);
        capture.startCapture(kView, false);
        Access::stopTimers(capture);
        auto step = [&](bool scrolls) {
            rig.desktop->caretOn = !rig.desktop->caretOn;
            if (scrolls)
                rig.desktop->notch();
            Access::processFrame(capture);
        };
        for (int i = 0; i < 4; ++i)
            step(false); // the pointer rests where the wheel scrolls nothing
        for (int i = 0; i < 40 && rig.desktop->scroll() < rig.desktop->maxScroll(); ++i)
            step(true);
        QCOMPARE(rig.desktop->scroll(), rig.desktop->maxScroll());
        for (int i = 0; i < 8 && capture.isCapturing(); ++i)
            step(true);
        QTRY_VERIFY_WITH_TIMEOUT(Access::adjusting(capture), 3000);

        QTest::keyClick(&capture, Qt::Key_Return);
        QCOMPARE(finished.count(), 1);
        // Compared without the caret's columns.
        auto withoutCaret = [&](QImage image) {
            QPainter(&image).fillRect(QRect(rig.desktop->caret.x(), 0, rig.desktop->caret.width(), image.height()),
                                      Qt::white);
            return image;
        };
        QString where;
        QVERIFY2(imagesClose(withoutCaret(resultImage(finished)), withoutCaret(rig.desktop->whole()), 1, &where),
                 qPrintable(where));
    }

    // A text page that moved further than the overlap search reaches (nineteen lines at
    // once): the shift by three lines, which fits but for the line numbers, is not taken for
    // it.
    void lookAlikeShiftIsNotStitched()
    {
        Rig rig(textLinesImage(kView.width(), 60, 17));
        ScrollingCapture capture;
        capture.startCapture(kView, false);
        Access::stopTimers(capture);
        rig.desktop->setScroll(19 * 17);
        Access::processFrame(capture);
        QCOMPARE(Access::stitchedHeight(capture), kView.height());
        QCOMPARE(Access::failedMatchCount(capture), 1);
    }

    // One notch per frame: a step while the last step's frame is still to come sends nothing,
    // and after a frame that could not be matched the next step looks again without scrolling.
    void stepsWaitForTheirFrame()
    {
        Rig rig(2000);
        ScrollingCapture capture;
        capture.startCapture(kView, false);
        Access::stopTimers(capture);
        Access::stepOnce(capture);
        Access::stepOnce(capture);
        QCOMPARE(rig.lastWheel->notchesSent, 1);
        QTRY_COMPARE(Access::stitchedHeight(capture), kView.height() + 60);

        rig.desktop->setScroll(rig.desktop->scroll() + 600); // beyond the last frame
        Access::stepOnce(capture);
        QTRY_COMPARE(Access::failedMatchCount(capture), 1);
        Access::stepOnce(capture);
        QTRY_COMPARE(Access::failedMatchCount(capture), 2);
        QCOMPARE(rig.lastWheel->notchesSent, 2);
    }

    void tooLargeKeepsTheResult()
    {
        Rig rig(700);
        ScrollingCapture capture;
        capture.startCapture(kView, false);
        Access::stopTimers(capture);
        Access::buffer(capture) = QImage(); // the width is taken from the frame
        Access::stitchedHeight(capture) = 64990;
        rig.desktop->setScroll(20);
        Access::processFrame(capture);
        QCOMPARE(Access::stitchedHeight(capture), 64990);
        QTRY_VERIFY(Access::adjusting(capture)); // one second later
    }

    // Each automatic step waits for the content to settle: still content costs two polls and
    // the frame, content that keeps moving gives up after eight retries (ten polls).
    void stabilisationWait_data()
    {
        QTest::addColumn<bool>("moving");
        QTest::addColumn<int>("grabs");
        QTest::newRow("settled") << false << 3;
        QTest::newRow("never settles") << true << 11;
    }
    void stabilisationWait()
    {
        QFETCH(bool, moving);
        QFETCH(int, grabs);
        Rig rig(2000);
        ScrollingCapture capture;
        capture.startCapture(kView, false);
        Access::stopTimers(capture);
        rig.desktop->moveOnEveryGrab = moving;
        const int before = rig.desktop->grabs;
        Access::stepOnce(capture);
        QCOMPARE(rig.lastWheel->notchesSent, 1);
        QTRY_COMPARE_WITH_TIMEOUT(Access::stitchedHeight(capture) > kView.height(), true, 10000);
        QTest::qWait(200);
        QCOMPARE(rig.desktop->grabs - before, grabs);
    }

    // The automatic capture scrolls by itself to the end of the content; six frames that did
    // not move start the adjust phase, and its stop gives the whole content.
    void automaticCaptureRunsToTheEnd()
    {
        Rig rig(700);
        rig.desktop->step = 100;
        ScrollingCapture capture;
        QSignalSpy progress(&capture, &ScrollingCapture::progressUpdated);
        QSignalSpy finished(&capture, &ScrollingCapture::captureFinished);
        capture.startCapture(kView, false);
        QTRY_VERIFY_WITH_TIMEOUT(Access::adjusting(capture), 60000);
        QVERIFY(Access::noScrollCount(capture) >= 6);
        QCOMPARE(progress.last().first().toInt(), 720);
        QCOMPARE(Access::status(capture), QStringLiteral("滚轮扩展区域 ↑↓微调 (Enter完成)"));
        Access::stopButton(capture)->click();
        QString where;
        QVERIFY2(imagesClose(resultImage(finished), rig.desktop->whole(), 1, &where), qPrintable(where));
    }

    void pageThatNeverMovesWaitsForTheUser()
    {
        Rig rig(500);
        ScrollingCapture capture;
        capture.startCapture(kView, false);
        Access::stopTimers(capture);
        for (int i = 0; i < 10; ++i)
            Access::processFrame(capture);
        QTest::qWait(50);
        QCOMPARE(Access::noScrollCount(capture), 0);
        QCOMPARE(Access::failedMatchCount(capture), 0);
        QVERIFY(capture.isCapturing());
        // A second start while capturing changes nothing.
        capture.startCapture(QRect(0, 0, 100, 100), true);
        QCOMPARE(Access::captureRect(capture).size(), kView.size());

        QSignalSpy finished(&capture, &ScrollingCapture::captureFinished);
        QTest::keyClick(&capture, Qt::Key_Return); // capturing: the adjust phase
        QTest::keyClick(&capture, Qt::Key_Enter);
        QVERIFY(imagesClose(resultImage(finished), rig.desktop->grab(kView), 0));
    }

    // Esc before the page moved cancels without a result; once frames were stitched it keeps
    // them and goes on to the adjust phase.
    void escCancelsOnlyBeforeAnythingWasStitched()
    {
        Rig rig(1200);
        QPointer<ScrollingCapture> waiting = new ScrollingCapture;
        QSignalSpy cancelled(waiting.data(), &ScrollingCapture::captureCancelled);
        QSignalSpy nothing(waiting.data(), &ScrollingCapture::captureFinished);
        waiting->startCapture(kView, false);
        Access::stopTimers(*waiting);
        QPointer<ScrollingBorderWindow> frame = Access::frame(*waiting);
        QTest::keyClick(waiting.data(), Qt::Key_Escape);
        QCOMPARE(cancelled.count(), 1);
        QVERIFY(!waiting->isVisible());
        delete waiting.data();
        QVERIFY(frame.isNull() || !frame->isVisible());
        QCOMPARE(nothing.count(), 0);

        ScrollingCapture capture;
        capture.startCapture(kView, true);
        Access::stopTimers(capture);
        rig.desktop->setScroll(100);
        Access::processFrame(capture);
        QCOMPARE(Access::stitchedHeight(capture), kView.height() + 100);
        QSignalSpy notCancelled(&capture, &ScrollingCapture::captureCancelled);
        QTest::keyClick(&capture, Qt::Key_Escape);
        QVERIFY(Access::adjusting(capture));
        QCOMPARE(notCancelled.count(), 0);
    }

    // Content that changes beyond recognition every frame: twenty frames that cannot be matched
    // end the capturing, keeping what was stitched.
    void unmatchedFramesEndTheCapturing()
    {
        Rig rig(8400);
        ScrollingCapture capture;
        capture.startCapture(kView, true); // by hand: every frame searches everything
        Access::stopTimers(capture);
        for (int i = 1; i <= 19; ++i) {
            rig.desktop->setScroll(i * 400); // no overlap with the last stitched frame
            Access::processFrame(capture);
            QCOMPARE(Access::failedMatchCount(capture), i);
        }
        QVERIFY(capture.isCapturing());
        rig.desktop->setScroll(20 * 400);
        Access::processFrame(capture);
        QTRY_VERIFY(Access::adjusting(capture));
        QCOMPARE(Access::stitchedHeight(capture), kView.height());
    }

    // The adjust phase: the wheel and the arrow keys move the frame's bottom edge, never above
    // the selected area; Return adds the strip below it, Esc ends without it.
    void adjustPhase_data()
    {
        QTest::addColumn<bool>("refuseGrab");
        QTest::addColumn<int>("endKey");
        QTest::addColumn<int>("expectedExtra");
        QTest::newRow("wheel and keys, Return") << false << int(Qt::Key_Return) << 140;
        QTest::newRow("wheel and keys, Esc") << false << int(Qt::Key_Escape) << 0;
        QTest::newRow("wheel refused, keys, Return") << true << int(Qt::Key_Return) << 50;
    }
    void adjustPhase()
    {
        QFETCH(bool, refuseGrab);
        QFETCH(int, endKey);
        QFETCH(int, expectedExtra);
        Rig rig(500);
        rig.refuseGrab = refuseGrab;
        QPointer<ScrollingCapture> capture = new ScrollingCapture;
        QSignalSpy finished(capture.data(), &ScrollingCapture::captureFinished);
        capture->startCapture(kView, false);
        Access::stopTimers(*capture);
        Access::stopButton(*capture)->click();
        QVERIFY(Access::adjusting(*capture));
        QCOMPARE(Access::wheelHeld(), !refuseGrab);
        const int selectedBottom = kView.bottom();
        auto extension = [&] { return Access::frame(*capture)->area().bottom() - selectedBottom; };

        if (!refuseGrab) {
            for (int i = 0; i < 3; ++i)
                rig.lastWheel->turn(-120); // towards the user
            QTRY_COMPARE(extension(), 90);
            QCOMPARE(Access::status(*capture), QStringLiteral("已扩展 90 px (Enter完成)"));
            for (int i = 0; i < 5; ++i)
                rig.lastWheel->turn(120);
            QTRY_COMPARE(extension(), 0);
            QCOMPARE(Access::status(*capture), QStringLiteral("滚轮扩展区域 ↑↓微调 (Enter完成)"));
            for (int i = 0; i < 3; ++i)
                rig.lastWheel->turn(-120);
            QTRY_COMPARE(extension(), 90);
        }
        QTest::keyClick(capture.data(), Qt::Key_Up);
        QTest::keyClick(capture.data(), Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(capture.data(), Qt::Key_Down);
        QCOMPARE(extension(), refuseGrab ? 55 : 140);
        if (refuseGrab) {
            QTest::keyClick(capture.data(), Qt::Key_Up);
            QCOMPARE(extension(), 50);
        }

        QTest::keyClick(capture.data(), Qt::Key(endKey));
        QCOMPARE(Access::wheelHeld(), false); // the desktop has its wheel back at once
        QTRY_COMPARE(finished.count(), 1);
        const QImage result = resultImage(finished);
        QCOMPARE(result.height(), kView.height() + expectedExtra);
        if (expectedExtra > 0)
            QVERIFY(imagesClose(result.copy(0, kView.height(), kView.width(), expectedExtra), rig.desktop->below(expectedExtra), 0));
        QTRY_VERIFY(capture.isNull()); // it deletes itself
    }

    void extraStripInPhysicalRows()
    {
        Rig rig(500);
        ScrollingCapture capture;
        capture.startCapture(kView, false);
        Access::stopTimers(capture);
        QSignalSpy finished(&capture, &ScrollingCapture::captureFinished);
        // 40 logical rows at a ratio of 1.25 are 50 device rows; the pixmap keeps the ratio.
        Access::ratio(capture) = 1.25;
        Access::extraStrip(capture, 40);
        QCOMPARE(finished.count(), 1);
        const QPixmap pixmap = finished.first().first().value<QPixmap>();
        QCOMPARE(pixmap.height(), kView.height() + 50);
        QCOMPARE(pixmap.devicePixelRatio(), 1.25);
    }

    void stripPastTheHeightLimitIsDropped()
    {
        Rig rig(500);
        ScrollingCapture capture;
        capture.startCapture(kView, false);
        Access::stopTimers(capture);
        QSignalSpy finished(&capture, &ScrollingCapture::captureFinished);
        QVERIFY(Access::grow(capture, kView.width(), 64990));
        Access::stitchedHeight(capture) = 64990;
        Access::extraStrip(capture, 20);
        QCOMPARE(finished.first().first().value<QPixmap>().height(), 64990);
    }

    void physicalRectangle_data()
    {
        QTest::addColumn<QRect>("logical");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<bool>("haveOutput");
        QTest::addColumn<QRect>("output");
        QTest::addColumn<QRect>("physical");
        QTest::newRow("ratio 1.5 at the origin") << QRect(100, 100, 400, 300) << QRect(0, 0, 1280, 720) << 1.5 << true
                                                 << QRect(0, 0, 1920, 1080) << QRect(150, 150, 600, 450);
        QTest::newRow("second monitor") << QRect(1380, 50, 101, 51) << QRect(1280, 0, 1280, 720) << 1.5 << true
                                        << QRect(1920, 0, 1920, 1080) << QRect(2070, 75, 152, 77);
        QTest::newRow("no monitor, ratio 1") << QRect(10, 20, 30, 40) << QRect() << 1.0 << false << QRect()
                                             << QRect(10, 20, 30, 40);
        QTest::newRow("no monitor, ratio 1.25") << QRect(10, 20, 30, 40) << QRect() << 1.25 << false << QRect()
                                                << QRect(13, 25, 38, 50);
    }
    void physicalRectangle()
    {
        QFETCH(QRect, logical);
        QFETCH(QRect, screen);
        QFETCH(double, ratio);
        QFETCH(bool, haveOutput);
        QFETCH(QRect, output);
        QFETCH(QRect, physical);
        QCOMPARE(ScrollingCapture::toPhysicalRect(logical, screen, ratio, haveOutput ? &output : nullptr), physical);
    }
};

SKARBO_TEST_MAIN(TestScrollingCapture)
#include "ScrollingCaptureTest.moc"
