// Image viewer figures: opening a large PNG up to its first paint, and the repaint time while
// zooming and panning at 10 %, 100 % and 1000 %. Run it under an X server (xvfb-run).
#include "viewer/ImageViewerWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

// CPU time of the calling thread: the work a repaint costs, apart from waiting for a CPU on a
// loaded machine.
double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

class BenchViewer : public ImageViewerWindow
{
public:
    using ImageViewerWindow::ImageViewerWindow;
    bool painted = false;
    double lastPaintMs = 0;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QElapsedTimer t;
        t.start();
        ImageViewerWindow::paintEvent(event);
        lastPaintMs = t.nsecsElapsed() / 1e6;
        painted = true;
    }
};

QImage makeLargeImage(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = qRgb((x * 7 + y) & 255, (y * 5 + (x >> 3)) & 255, ((x ^ y) * 3) & 255);
    }
    QPainter p(&image);
    p.setPen(QPen(Qt::white, 40));
    p.drawEllipse(QRect(w / 4, h / 4, w / 2, h / 2));
    return image;
}

void sendWheel(QWidget *w, int delta)
{
    const QPoint pos = w->rect().center();
    QWheelEvent event(QPointF(pos), QPointF(w->mapToGlobal(pos)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &event);
}

void sendMouse(QWidget *w, QEvent::Type type, const QPoint &pos)
{
    QMouseEvent event(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

struct Stats
{
    double median, p90, worst;
};

Stats stats(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v[v.size() * 9 / 10], v.back()};
}

// Repaints while panning by mouse drags (each move is one pan step) and while zooming by the
// wheel around the given level, timing each synchronous repaint.
void measureAt(BenchViewer *w, const char *label)
{
    // Let background work (reduced copies of the image) finish first.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 1500)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    std::vector<double> pan, zoom, own, cpu;
    QElapsedTimer t;
    const QPoint c = w->rect().center();
    sendMouse(w, QEvent::MouseButtonPress, c);
    for (int i = 0; i < 100; ++i) {
        const int dx = (i % 10 < 5) ? 23 : -23;
        sendMouse(w, QEvent::MouseMove, c + QPoint(dx * (i % 5), dx / 2 * (i % 5)));
        t.start();
        double c0 = threadCpuMs();
        w->repaint();
        pan.push_back(t.nsecsElapsed() / 1e6);
        cpu.push_back(threadCpuMs() - c0);
        own.push_back(w->lastPaintMs);
    }
    sendMouse(w, QEvent::MouseButtonRelease, c);
    for (int i = 0; i < 60; ++i) {
        sendWheel(w, (i % 2) ? 120 : -120);
        t.start();
        double c0 = threadCpuMs();
        w->repaint();
        zoom.push_back(t.nsecsElapsed() / 1e6);
        cpu.push_back(threadCpuMs() - c0);
        own.push_back(w->lastPaintMs);
    }
    const Stats p = stats(pan), z = stats(zoom), o = stats(own), k = stats(cpu);
    std::printf("%-6s repaint while panning: median %.2f ms, p90 %.2f ms, worst %.2f ms\n"
                "       repaint while zooming: median %.2f ms, p90 %.2f ms, worst %.2f ms\n"
                "       the window's own painting: median %.2f ms, p90 %.2f ms, worst %.2f ms\n"
                "       CPU time of a repaint: median %.2f ms, p90 %.2f ms, worst %.2f ms\n",
                label, p.median, p.p90, p.worst, z.median, z.p90, z.worst, o.median, o.p90, o.worst, k.median, k.p90,
                k.worst);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QImageReader::setAllocationLimit(1024); // as the program does
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.png"));
    {
        QElapsedTimer t;
        t.start();
        makeLargeImage(8000, 6000).save(path, "PNG", 50);
        std::printf("fixture: 8000x6000 PNG written in %lld ms (%lld bytes)\n", t.elapsed(), QFileInfo(path).size());
    }

    QElapsedTimer open;
    open.start();
    const QPixmap pixmap(path);
    const qint64 decoded = open.elapsed();
    auto *w = new BenchViewer(pixmap, path);
    const qint64 constructed = open.elapsed();
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    while (!w->painted)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    const qint64 firstPaint = open.elapsed();
    std::printf("open 8000x6000 PNG to first paint: %lld ms (decode %lld ms, window %lld ms, to the first paint %lld "
                "ms), window %dx%d\n",
                firstPaint, decoded, constructed - decoded, firstPaint - constructed, w->width(), w->height());

    // 10 %: the wheel from the fit goes down to the lower step limit.
    for (int i = 0; i < 20; ++i)
        sendWheel(w, -120);
    measureAt(w, "10%");
    // 100 %: the key 1.
    QKeyEvent one(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier);
    QApplication::sendEvent(w, &one);
    measureAt(w, "100%");
    // 1000 %: the wheel up to the upper limit.
    for (int i = 0; i < 40; ++i)
        sendWheel(w, 120);
    measureAt(w, "1000%");
    delete w;
    return 0;
}
