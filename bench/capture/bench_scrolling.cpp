// Overlap match plus stitch per frame of the scrolling capture, on noise frames scrolled by a
// fixed step, with the overlap search on 2 threads: the first frame (changed-region detection
// and the full search) and the later frames (the restricted search).
//   QT_QPA_PLATFORM=offscreen build/bin/bench_scrolling
#include "capture/ScrollingCapture.h"

#include "ScrollFixtureImage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QPainter>
#include <QThreadPool>

#include <algorithm>
#include <cstdio>
#include <vector>

// Feeds a ScrollingCapture from images instead of the screen. prime() must run once before the
// first step(), because each step is matched against the frame stored before it.
class ScrollingCaptureTestAccess
{
public:
    // Puts the capture in the state after its first frame: that frame is both the first and the
    // last one, and fills the top of the stitch buffer. The buffer needs its capacity before the
    // painter opens on it.
    static void prime(ScrollingCapture &c, const QImage &first)
    {
        c.m_lastFrame = first;
        c.m_firstFrame = first;
        c.m_stitchedHeight = first.height();
        c.ensureBufferCapacity(first.width(), first.height());
        QPainter(&c.m_stitchBuffer).drawImage(0, 0, first);
    }
    // The frame becomes the last one only after it was stitched; on any other outcome the previous
    // reference stays and false is returned.
    static bool step(ScrollingCapture &c, const QImage &frame)
    {
        c.m_currentFrame = frame;
        if (c.evaluateAndStitch() != ScrollingCapture::FrameOutcome::Stitched)
            return false;
        c.m_lastFrame = frame;
        return true;
    }
};

namespace {

void report(const char *what, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    std::printf("%-44s median %8.2f ms   worst %8.2f ms   best %8.2f ms   (n=%zu)\n", what, ms[ms.size() / 2],
                ms.back(), ms.front(), ms.size());
}

// The content is just tall enough for the last frame to end on its bottom row: 300 + 40 * 10 gives
// 700 rows, and frame 10 covers rows 400 to 699.
void run(int width, int height, int step, int frames, int rounds)
{
    const QImage content = scrollFixtureImage(width, height + step * frames).convertToFormat(QImage::Format_ARGB32);
    std::vector<double> first, later;
    for (int r = 0; r < rounds; ++r) {
        // A fresh capture each round makes frame 1 a first frame again, so 10 rounds of 10 frames
        // give 10 first and 90 later samples.
        ScrollingCapture capture;
        ScrollingCaptureTestAccess::prime(capture, content.copy(0, 0, width, height));
        for (int f = 1; f <= frames; ++f) {
            // Cut out before the clock starts, so the copy is not timed.
            const QImage frame = content.copy(0, f * step, width, height);
            QElapsedTimer clock;
            clock.start();
            if (!ScrollingCaptureTestAccess::step(capture, frame)) {
                std::printf("frame %d was not stitched\n", f);
                // Leaves without a report, as the remaining frames would be matched against a
                // stale reference.
                return;
            }
            (f == 1 ? first : later).push_back(clock.nsecsElapsed() / 1e6);
        }
    }
    char label[96];
    std::snprintf(label, sizeof label, "%dx%d first frame (full search)", width, height);
    report(label, first);
    std::snprintf(label, sizeof label, "%dx%d later frames (restricted)", width, height);
    report(label, later);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The limit applies to the whole process, so it is set before the first run.
    QThreadPool::globalInstance()->setMaxThreadCount(2);
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    run(400, 300, 40, 10, 10);
    run(1920, 1080, 120, 10, 3);
    return 0;
}
