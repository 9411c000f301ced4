/*
 * Checks a timeline widget by sending it mouse, wheel and key events and then reading back its
 * trim range, zoom, scroll offset and signals. Most cases run on a bare duration without a file,
 * at a scale of 10 px per second, so expected positions can be worked out by hand. The last two
 * cases make real clips and wait in the event loop for waveform and thumbnails, which arrive
 * asynchronously. Each case builds its own widget, so no widget state passes from one to the next.
 */
#include "support/TestMain.h"

#include "VideoTestSupport.h"
#include "platform/PrivateTempDir.h"
#include "videoeditor/VideoTimelineWidget.h"

#include <QElapsedTimer>

#include <QSignalSpy>
#include <QWheelEvent>

namespace {

// A 1020 px wide timeline (track 10..1010, 1000 px) over a 100 s file: 10 px per second.
struct Timeline
{
    // Second t sits at x = 10 + 10 * t with the default duration and a zoom of 1; the pixel
    // numbers in the tests rest on this. A duration of 0 gives the case where no scale exists.
    Timeline(double duration = 100.0)
    {
        widget.resize(1020, 160);
        widget.setVideoInfo(QString(), duration);
    }
    VideoTimelineWidget widget;
};

void press(QWidget *w, int x, int y = 50)
{
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
}

// Presses, moves once and releases. The press position decides what is dragged, so fromX has to
// hit the intended handle or the inside of the range; y = 50 lies in the band that takes presses.
void drag(QWidget *w, int fromX, int toX)
{
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(fromX, 50));
    // The button that changed is NoButton, as for any move, while the held buttons contain the
    // left one, which marks the move as a drag. sendEvent() delivers it before returning, so it is
    // handled before the release.
    QMouseEvent move(QEvent::MouseMove, QPointF(toX, 50), w->mapToGlobal(QPointF(toX, 50)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(toX, 50));
}

// A dy of 120 is one notch of a common mouse wheel; positive zooms in with Ctrl and scrolls
// towards the start without it.
void wheel(QWidget *w, int dy, Qt::KeyboardModifiers mods)
{
    QWheelEvent event(QPointF(500, 50), w->mapToGlobal(QPointF(500, 50)), QPoint(), QPoint(0, dy), Qt::NoButton,
                      mods, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &event);
}

} // namespace

// QtTest runs each private slot as a test, and a slot ending in _data supplies the rows for the
// test of the same name, which then gets a fresh widget per row.
class VideoTimelineTest : public QObject
{
    Q_OBJECT

private slots:
    void geometry()
    {
        Timeline t;
        QCOMPARE(t.widget.timeToX(0), 10);
        // 25.05 s is 250.5 px into the track; the half pixel is cut off, giving 10 + 250.
        QCOMPARE(t.widget.timeToX(25.05), 260);
        QCOMPARE(t.widget.xToTime(510), 50.0);
        // Positions beyond the track are clamped to the file: x = -50 would be -6 s and x = 5000
        // would be 499 s.
        QCOMPARE(t.widget.xToTime(-50), 0.0);
        QCOMPARE(t.widget.xToTime(5000), 100.0);
        // Zoomed in on a narrow range: the view centres on it.
        t.widget.setTrimRange(40, 50);
        for (int i = 0; i < 5; ++i)
            wheel(&t.widget, 120, Qt::ControlModifier);
        // Each notch multiplies the zoom by 1.1, and 1.1 to the fifth is 1.61051. This stays below
        // the cap of 9.5 that a range of a tenth of the file allows.
        QVERIFY(qFuzzyCompare(t.widget.zoom(), 1.61051));
        // The middle of the range, 45 s, lies at 724.73 px on the zoomed track; taking off half
        // the 1000 px view leaves an offset of about 224.73.
        QVERIFY(qFuzzyCompare(t.widget.scrollOffset(), 0.45 * 1000 * 1.61051 - 500));
        // 50 s lies at 805.26 px on the zoomed track, less the offset 224.73 is 580.53, so x is 10
        // + 580.
        QCOMPARE(t.widget.timeToX(50), 590);
        QCOMPARE(t.widget.timeToX(40), 10 + int(400 * 1.61051 - t.widget.scrollOffset()));
        // Without a duration every time sits at the track's start.
        Timeline empty(0);
        QCOMPARE(empty.widget.timeToX(30), 10);
        QCOMPARE(empty.widget.xToTime(700), 0.0);
    }

    void pressChoosesHandle_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("mode");
        // The handles for 20..80 s stand at x = 210 and 810, so this press is 5 px off the start
        // handle and the next one 10 px off the end handle. Both still catch.
        QTest::newRow("start handle") << 20.0 << 80.0 << 215 << 50 << int(VideoTimelineWidget::Start);
        QTest::newRow("end handle") << 20.0 << 80.0 << 800 << 50 << int(VideoTimelineWidget::End);
        QTest::newRow("inside the range") << 20.0 << 80.0 << 500 << 50 << int(VideoTimelineWidget::Both);
        // The handles stand at 510 and 530, so both are within reach: 522 is 12 px from the start
        // and 8 px from the end. At 520 both are 10 px away and the start wins the tie.
        QTest::newRow("narrow range, nearer end") << 50.0 << 52.0 << 522 << 50 << int(VideoTimelineWidget::End);
        QTest::newRow("narrow range, equal distance") << 50.0 << 52.0 << 520 << 50 << int(VideoTimelineWidget::Start);
        QTest::newRow("outside, far from handles") << 20.0 << 80.0 << 900 << 50 << int(VideoTimelineWidget::None);
        QTest::newRow("below the band") << 20.0 << 80.0 << 500 << 95 << int(VideoTimelineWidget::None);
    }
    void pressChoosesHandle()
    {
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(int, x);
        QFETCH(int, y);
        Timeline t;
        t.widget.setTrimRange(start, end);
        // Attached after setTrimRange(), so only signals caused by the press are counted. Choosing
        // a handle must not itself change the range.
        QSignalSpy changed(&t.widget, &VideoTimelineWidget::trimRangeChanged);
        press(&t.widget, x, y);
        QTEST(int(t.widget.dragMode()), "mode");
        QCOMPARE(changed.count(), 0);
        QTest::mouseRelease(&t.widget, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
        QCOMPARE(int(t.widget.dragMode()), int(VideoTimelineWidget::None));
    }

    void drags()
    {
        Timeline t;
        t.widget.setTrimRange(20, 80);
        QSignalSpy changed(&t.widget, &VideoTimelineWidget::trimRangeChanged);
        QSignalSpy hovered(&t.widget, &VideoTimelineWidget::currentTimeHovered);
        // The start handle stops 0.5 s before the end.
        drag(&t.widget, 210, 950);
        // x = 950 stands for 94 s, past the end at 80 s, so the start is held at 80 - 0.5.
        QCOMPARE(t.widget.startTime(), 79.5);
        QCOMPARE(changed.last().at(0).toDouble(), 79.5);
        QCOMPARE(hovered.last().at(0).toDouble(), 79.5);

        // The whole range dragged against either end keeps its length.
        t.widget.setTrimRange(30, 50);
        // The press at 400 is inside 310..510, away from both handles. The 600 px move would give
        // 90..110 s, so the range is pushed back to 80..100 s. The next drag, 89 s to the left, is
        // stopped at 0 in the same way.
        drag(&t.widget, 400, 1000);
        QCOMPARE(t.widget.startTime(), 80.0);
        QCOMPARE(t.widget.endTime(), 100.0);
        drag(&t.widget, 900, 10);
        QCOMPARE(t.widget.startTime(), 0.0);
        QCOMPARE(t.widget.endTime(), 20.0);

        // A move of 0.01 s or less is not a step.
        changed.clear();
        // With the range now 0..20 s the end handle stands at x = 210, so this grabs it and moves
        // it by nothing.
        drag(&t.widget, 210, 210);
        QCOMPARE(changed.count(), 0);
    }

    void keys_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mods");
        QTest::addColumn<double>("newStart");
        QTest::addColumn<double>("newEnd");
        QTest::addColumn<double>("hover");
        // Left and Right move the start, Up and Down the end, by 0.1 s or by 1 s with Shift; Ctrl
        // takes the other edge along. The hover column is the edge that the key addresses.
        QTest::newRow("Left at 0 still signals") << 0.0 << 50.0 << int(Qt::Key_Left) << 0 << 0.0 << 50.0 << 0.0;
        QTest::newRow("Right") << 10.0 << 50.0 << int(Qt::Key_Right) << 0 << 10.1 << 50.0 << 10.1;
        QTest::newRow("Shift+Right") << 10.0 << 50.0 << int(Qt::Key_Right) << int(Qt::ShiftModifier) << 11.0 << 50.0
                                     << 11.0;
        QTest::newRow("Ctrl+Right moves both") << 10.0 << 50.0 << int(Qt::Key_Right) << int(Qt::ControlModifier)
                                               << 10.1 << 50.1 << 10.1;
        // The start goes to 50.05 s, past the old end, which is pushed on to keep 0.1 s between
        // them. Down does not push the start in return: the end stays put in the row "Down keeps
        // 0.1 s".
        QTest::newRow("Right pushes the end") << 49.95 << 50.0 << int(Qt::Key_Right) << 0 << 50.05 << 50.15 << 50.05;
        QTest::newRow("Up at the end of the file") << 10.0 << 100.0 << int(Qt::Key_Up) << 0 << 10.0 << 100.0 << 100.0;
        QTest::newRow("Down keeps 0.1 s") << 10.0 << 10.1 << int(Qt::Key_Down) << 0 << 10.0 << 10.1 << 10.1;
        QTest::newRow("Ctrl+Down moves both") << 10.0 << 50.0 << int(Qt::Key_Down) << int(Qt::ControlModifier)
                                              << 9.9 << 49.9 << 49.9;
    }
    void keys()
    {
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(int, key);
        QFETCH(int, mods);
        QFETCH(double, newStart);
        QFETCH(double, newEnd);
        QFETCH(double, hover);
        Timeline t;
        t.widget.setTrimRange(start, end);
        QSignalSpy changed(&t.widget, &VideoTimelineWidget::trimRangeChanged);
        QSignalSpy hovered(&t.widget, &VideoTimelineWidget::currentTimeHovered);
        QTest::keyClick(&t.widget, Qt::Key(key), Qt::KeyboardModifiers(mods));
        // One signal of each kind per key press, even in the rows where a limit leaves the range
        // as it was.
        QCOMPARE(changed.count(), 1);
        // Sums of tenths are not exact in binary, hence the tolerance.
        QVERIFY(qAbs(t.widget.startTime() - newStart) < 1e-9);
        QVERIFY(qAbs(t.widget.endTime() - newEnd) < 1e-9);
        QCOMPARE(hovered.count(), 1);
        QVERIFY(qAbs(hovered.first().at(0).toDouble() - hover) < 1e-9);
    }

    void commaAndPeriodOnlyHover()
    {
        Timeline t;
        t.widget.setTrimRange(10, 50);
        QSignalSpy changed(&t.widget, &VideoTimelineWidget::trimRangeChanged);
        QSignalSpy hovered(&t.widget, &VideoTimelineWidget::currentTimeHovered);
        QTest::keyClick(&t.widget, Qt::Key_Period);
        QTest::keyClick(&t.widget, Qt::Key_Comma, Qt::ShiftModifier);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(hovered.at(0).at(0).toDouble(), 10.1);
        // Both keys count from the start of the range, not from the last hovered time: 10 - 1 =
        // 9.0, where counting on from 10.1 would give 9.1.
        QCOMPARE(hovered.at(1).at(0).toDouble(), 9.0);
        QCOMPARE(t.widget.startTime(), 10.0);
    }

    void wheelZoom()
    {
        Timeline t;
        // The whole file kept: zooming in is capped so that the range fills 95 %.
        wheel(&t.widget, 120, Qt::ControlModifier);
        QCOMPARE(t.widget.zoom(), 0.95);
        // Without Ctrl at a zoom of 1 or less nothing scrolls.
        wheel(&t.widget, -120, Qt::NoModifier);
        QCOMPARE(t.widget.scrollOffset(), 0.0);
        for (int i = 0; i < 40; ++i)
            wheel(&t.widget, -120, Qt::ControlModifier);
        // Forty notches out would go far below this; 0.1 is the lowest zoom.
        QCOMPARE(t.widget.zoom(), 0.1);
        // Zoomed in, the plain wheel scrolls within the track.
        t.widget.setTrimRange(0, 10);
        for (int i = 0; i < 60; ++i)
            wheel(&t.widget, 120, Qt::ControlModifier);
        // The cap is 0.95 divided by the share of the file that is kept: 10 s of 100 s gives 9.5.
        // Sixty notches are more than enough to reach it from 0.1.
        QCOMPARE(t.widget.zoom(), 9.5);
        wheel(&t.widget, -240, Qt::NoModifier);
        // Centring on 5 s would need 475 - 500 = -25, so the offset was held at 0 before this. The
        // plain wheel then scrolls half its delta, 240 / 2 = 120, and the large turn back stops at
        // 0 again.
        QCOMPARE(t.widget.scrollOffset(), 120.0);
        wheel(&t.widget, 2400, Qt::NoModifier);
        QCOMPARE(t.widget.scrollOffset(), 0.0);
    }

    void doubleClickPlaysOnlyInsideRange()
    {
        Timeline t;
        t.widget.setTrimRange(20, 60);
        QSignalSpy play(&t.widget, &VideoTimelineWidget::playTimeRequested);
        // x = 700 is 69 s, outside 20..60 s, while x = 410 is 40 s. Double clicks count at y = 120
        // too, below the band where a press takes hold of a handle.
        QTest::mouseDClick(&t.widget, Qt::LeftButton, Qt::NoModifier, QPoint(700, 120));
        QCOMPARE(play.count(), 0);
        QTest::mouseDClick(&t.widget, Qt::LeftButton, Qt::NoModifier, QPoint(410, 120));
        QCOMPARE(play.count(), 1);
        QCOMPARE(play.first().at(0).toDouble(), 40.0);
    }

    void thumbnailsAndWaveform()
    {
        const QString clip = QDir::temp().filePath(QStringLiteral("two.mp4"));
        const QString silent = QDir::temp().filePath(QStringLiteral("silent.mp4"));
        QVERIFY(videotest::makeClip(clip, 2.0));
        QVERIFY(videotest::makeClip(silent, 2.0, false));

        VideoTimelineWidget widget;
        widget.resize(1000, 160);
        widget.setVideoInfo(clip, 2.0);
        widget.show();
        QVERIFY(QTest::qWaitFor([&]() { return widget.waveformLoaded(); }, 20000));
        // About fifty peaks per second, at least 100 (the encoder pads the sound a little).
        QVERIFY(widget.waveformPeaks().size() >= 100 && widget.waveformPeaks().size() <= 101);
        // Peak 50 lies about one second in, the middle of the clip, so the values must come from
        // its sound and not be zero filling.
        QVERIFY(widget.waveformPeaks().at(50) > 0.05f);

        widget.generateThumbnailsAsync();
        QVERIFY(QTest::qWaitFor([&]() { return widget.thumbnails().size() == 8 && !widget.thumbnailsPending(); }, 30000));
        // Eight slots over 2 s are 0.25 s each, and every frame is taken at the middle of its
        // slot: 0.125 s for the first, 1.875 s for the last.
        QCOMPARE(widget.thumbnailTimes().first(), 0.125);
        QCOMPARE(widget.thumbnailTimes().last(), 1.875);
        for (const QPixmap &p : widget.thumbnails())
            QCOMPARE(p.width(), 120);
        // The strip begins at the track's start with the first frame (no empty half slot) and
        // the last thumbnail reaches its end.
        const QImage strip = widget.grab().toImage();
        const int slot = (widget.width() - 20) / 8;
        // Scaled to the size of a slot so that pixels can be compared directly with the grabbed
        // widget. The drawn strip starts at y = 10, so row 30 there matches row 20 here.
        const QImage first = widget.thumbnails().first().toImage().scaled(slot, 80, Qt::IgnoreAspectRatio,
                                                                           Qt::SmoothTransformation);
        const QImage last = widget.thumbnails().last().toImage().scaled(slot, 80, Qt::IgnoreAspectRatio,
                                                                         Qt::SmoothTransformation);
        // Compares the summed difference of the three colour channels, leaving room for small
        // rounding differences between the two scalings.
        const auto close = [](QRgb a, QRgb b) {
            return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b)) < 40;
        };
        // The seventh of eight slot borders is placed from the exact track width, 10 + int(857.5)
        // = 867; seven times the rounded slot of 122 px would land a few pixels too far left.
        const int lastX = 10 + int((widget.width() - 20) * 7 / 8.0);
        for (int x = 12; x < slot / 2; x += 8) { // right of the start handle
            QVERIFY2(close(strip.pixel(10 + x, 30), first.pixel(x, 20)), qPrintable(QString::number(x)));
            QVERIFY2(close(strip.pixel(lastX + x, 30), last.pixel(x, 20)), qPrintable(QString::number(x)));
        }
        // Times that share their nearest half second share a frame: five runs for eight.
        QCOMPARE(widget.thumbnailRuns(), 5);
        widget.generateThumbnailsAsync();
        // A fixed wait, since the finished state already holds and waiting for it would return at
        // once. It gives a needless new run time to show up in the count.
        QTest::qWait(400);
        QCOMPARE(widget.thumbnails().size(), 8);
        QVERIFY(!widget.thumbnailsPending());
        QCOMPARE(widget.thumbnailRuns(), 5);

        // A file without sound: loaded, no peaks.
        widget.setVideoInfo(silent, 2.0);
        widget.repaint();
        QVERIFY(QTest::qWaitFor([&]() { return widget.waveformLoaded(); }, 20000));
        QVERIFY(widget.waveformPeaks().isEmpty());
    }

    void thumbnailsComeWhileTheProgramAnswers()
    {
        // Keyframes 30 s apart make every thumbnail run decode a long way.
        const QString clip = QDir::temp().filePath(QStringLiteral("long.mp4"));
        const QString other = QDir::temp().filePath(QStringLiteral("other.mp4"));
        QVERIFY(videotest::makeSparseKeyframeClip(clip, 90.0, 900));
        QVERIFY(videotest::makeClip(other, 2.0));

        VideoTimelineWidget widget;
        widget.resize(2000, 160);
        widget.setVideoInfo(clip, 90.0);
        QElapsedTimer clock;
        qint64 lastTick = 0;
        qint64 longestGap = 0;
        bool sawPartialStrip = false;
        QTimer ticker;
        ticker.setInterval(10);
        // Runs in the event loop, so a blocked loop delays the tick and shows as a long gap. Null
        // pixmaps are the placeholders; a strip with some but not all of them filled counts as
        // partial.
        connect(&ticker, &QTimer::timeout, [&]() {
            longestGap = std::max(longestGap, clock.elapsed() - lastTick);
            lastTick = clock.elapsed();
            const auto &strip = widget.thumbnails();
            const auto made = std::count_if(strip.begin(), strip.end(), [](const QPixmap &p) { return !p.isNull(); });
            sawPartialStrip = sawPartialStrip || (made > 0 && made < strip.size());
        });
        widget.generateThumbnailsAsync();
        QVERIFY(QTest::qWaitFor([&]() { return widget.thumbnailsPending(); }, 5000));
        // Until they arrive the strip holds placeholders.
        QCOMPARE(widget.thumbnails().size(), 16);
        // Started only once the work is pending, so the wait before it is not measured. It has to
        // precede the ticker, whose handler reads the clock and measures from a lastTick of 0.
        clock.start();
        ticker.start();
        QVERIFY(QTest::qWaitFor([&]() { return !widget.thumbnailsPending(); }, 60000));
        ticker.stop();
        QVERIFY(sawPartialStrip);
        // The partial strip shows the loop ran between thumbnails; the bound, well below one
        // run on this clip, shows no run held it, with room for a loaded test machine.
        QVERIFY2(longestGap < 500, qPrintable(QStringLiteral("the event loop stood still for %1 ms").arg(longestGap)));
        for (const QPixmap &p : widget.thumbnails())
            QVERIFY(!p.isNull());

        // Another file stops the runs for this one and drops its frames.
        widget.resize(2400, 160);
        // The new width makes the widget generate again; a repeated call at an unchanged width
        // starts no runs, as thumbnailsAndWaveform() shows.
        widget.generateThumbnailsAsync();
        QVERIFY(QTest::qWaitFor([&]() { return widget.thumbnailsPending(); }, 5000));
        widget.setVideoInfo(other, 2.0);
        // These checks follow setVideoInfo() without returning to the event loop, so the runs, the
        // frames and the temporary directories must be gone by the time it returns.
        QVERIFY(!widget.thumbnailsPending());
        QVERIFY(widget.thumbnails().isEmpty());
        QVERIFY(QDir(PrivateTempDir::path()).entryList({QStringLiteral("Skarbo_timeline_*")}).isEmpty());
        widget.generateThumbnailsAsync();
        // The short clip gets eight thumbnails at this width as well, so frames left from the long
        // clip would not match the count.
        QVERIFY(QTest::qWaitFor([&]() { return widget.thumbnails().size() == 8 && !widget.thumbnailsPending(); }, 30000));
        QVERIFY(!widget.thumbnails().first().isNull());
    }
};

// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
SKARBO_TEST_MAIN(VideoTimelineTest)
#include "tst_videotimeline.moc"
