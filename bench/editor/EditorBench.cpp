// Times the editor's hot paths on a 4K capture: one brush-mosaic step (run on every mouse
// move), one repaint of the window with 200 items, and the final image with a tiled watermark.

#include "editor/ScreenshotEditWindow.h"
#include "annotation/WatermarkManager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Makes a test image of w by h device pixels whose channels wrap at 256, so neighbouring pixels
// differ. Pixel (100, 60) gets red 300 & 255 = 44, green 44 and blue 88 * 7 & 255 = 104. The ratio
// changes only the logical size: 3840x2160 at 2.0 counts as 1920x1080.
QPixmap capture(int w, int h, double dpr)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = qRgb((x * 3) & 255, (y * 5) & 255, ((x ^ y) * 7) & 255);
    }
    QPixmap pm = QPixmap::fromImage(img);
    pm.setDevicePixelRatio(dpr);
    return pm;
}

// Builds the same items on every call, as all values derive from the index. Start points stay
// below (1720, 920) and the end points at most (139, 89) further, so the items fit in 1920x1080.
QList<DrawItem> items(int count)
{
    QList<DrawItem> list;
    for (int i = 0; i < count; ++i) {
        DrawItem d;
        // Cycles through tool values 1 to 9; Mosaic and Text are replaced by Rect, so the later
        // tests on the type see the final value.
        d.toolType = 1 + i % 9;
        if (d.toolType == int(ToolType::Mosaic) || d.toolType == int(ToolType::Text))
            d.toolType = int(ToolType::Rect);
        d.startPoint = QPoint(20 + (i * 37) % 1700, 20 + (i * 53) % 900);
        d.endPoint = d.startPoint + QPoint(80 + i % 60, 40 + i % 50);
        d.color = QColor::fromHsv((i * 29) % 360, 220, 230);
        d.thickness = 2 + i % 6;
        d.arrowStyle = i % 2;
        d.number = i;
        // Rectangles turn by 0, 15, 30 or 45 degrees, so rotated drawing is timed too.
        d.rotation = d.toolType == int(ToolType::Rect) ? (i % 4) * 15.0 : 0.0;
        // The type test sits in the loop condition, so other tools get no samples. A pen stroke is
        // a sine wave of 60 points, 3 apart, each stored as a line of zero length.
        for (int k = 0; k < 60 && d.toolType == int(ToolType::Pen); ++k) {
            const QPoint p = d.startPoint + QPoint(k * 3, int(20 * std::sin(k / 5.0)));
            d.penSamples.append(QLine(p, p));
        }
        if (d.toolType == int(ToolType::Polyline))
            d.polylinePoints = {d.startPoint, d.startPoint + QPoint(40, 30), d.endPoint};
        list.append(d);
    }
    return list;
}

// Sorts its own copy. The input must not be empty; for 2000 values it returns index 1000, the
// upper middle one.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    // Must come before QApplication, which picks its platform when constructed. A value set by the
    // caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir profile;
    qputenv("XDG_DATA_HOME", profile.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", profile.path().toLocal8Bit());
    QApplication app(argc, argv);
    // Qt builds settings and data paths from these names, so they are set before the editor is
    // created.
    QCoreApplication::setOrganizationName(QStringLiteral("Skarbo Team"));
    QCoreApplication::setApplicationName(QStringLiteral("Skarbo"));
    QTextStream out(stdout);

    for (double dpr : {1.0, 2.0}) {
        // A new editor for each ratio, so strokes and items of the first pass do not carry over.
        ScreenshotEditWindow editor(capture(3840, 2160, dpr), QPoint(0, 0), QRect(0, 0, 1920, 1080));
        std::vector<double> mosaic;
        QElapsedTimer t;
        for (int i = 0; i < 2000; ++i) {
            t.start();
            // Steps of (7, 3) imitate a moving brush; the remainders wrap the path, so x stays
            // within 100 to 1699 and y within 100 to 899.
            editor.applyMosaicAt(QPoint(100 + (i * 7) % 1600, 100 + (i * 3) % 800));
            // Nanoseconds to microseconds here, while the repaints and final images below are in
            // milliseconds.
            mosaic.push_back(t.nsecsElapsed() / 1000.0);
        }
        out << QStringLiteral("dpr %1: brush mosaic step median %2 us, max %3 us\n")
                   .arg(dpr)
                   .arg(median(mosaic), 0, 'f', 1)
                   .arg(*std::max_element(mosaic.begin(), mosaic.end()), 0, 'f', 1);

        editor.setDrawItems(items(200));
        // Sized in device pixels and given the same ratio, so render() fills the target at full
        // resolution.
        QImage target(editor.size() * dpr, QImage::Format_ARGB32_Premultiplied);
        target.setDevicePixelRatio(dpr);
        std::vector<double> paint;
        for (int i = 0; i < 20; ++i) {
            t.start();
            editor.render(&target);
            paint.push_back(t.nsecsElapsed() / 1e6);
        }
        out << QStringLiteral("dpr %1: repaint with 200 items median %2 ms\n").arg(dpr).arg(median(paint), 0, 'f', 1);

        WatermarkConfig wm;
        wm.enabled = true;
        wm.position = WatermarkPosition::Tiled;
        wm.showDateTime = true;
        WatermarkManager::instance()->setConfig(wm);
        std::vector<double> render;
        for (int i = 0; i < 10; ++i) {
            t.start();
            const QPixmap pm = editor.renderFinalImage();
            // Read while the pixmap is still alive, so freeing it is not timed.
            render.push_back(t.nsecsElapsed() / 1e6);
        }
        out << QStringLiteral("dpr %1: final image with 200 items and tiled watermark median %2 ms\n")
                   .arg(dpr)
                   .arg(median(render), 0, 'f', 1);
        // The manager is shared by the whole process; the default configuration goes back in so
        // the next ratio starts as the first did.
        WatermarkManager::instance()->setConfig(WatermarkConfig());
    }
    return 0;
}
