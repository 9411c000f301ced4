/*
 * Produces screenshots of a full screen or a rectangle, choosing a path per call. On an HDR screen
 * the caller's capturer is tried first; a null result from it falls through to an ordinary grab,
 * which is then tone mapped. Other screens are grabbed without tone mapping. A rectangle that no
 * single screen contains skips the capturer and is assembled from one grab per screen. The
 * capturer is only borrowed: each attempt initializes it and releases it again before returning.
 */
#include "capture/ScreenCapture.h"

#include "capture/CaptureTrace.h"
#include "capture/CrossScreen.h"
#include "capture/HdrCapturer.h"
#include "capture/ScreenGrab.h"
#include "capture/ToneMap.h"
#include "config/JsonConfigManager.h"
#include "detection/WindowDetector.h"

#include <QCursor>
#include <QDebug>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace {

int roundHalfAway(double v)
{
    return v >= 0 ? int(v + 0.5) : int(v - 0.5);
}

// Used for trace output only; the capture paths compute their own sizes. A 1536x864 screen at
// ratio 1.25 gives 1920x1080.
QSize deviceSize(QScreen *screen)
{
    const double dpr = screen->devicePixelRatio();
    return QSize(roundHalfAway(screen->geometry().width() * dpr), roundHalfAway(screen->geometry().height() * dpr));
}

// Path A: the HDR capturer, for a device rectangle relative to the screen's output.
QPixmap captureThroughHdr(HdrCapturer *hdr, int index, const QRect &deviceRect, double dpr, bool fullScreen)
{
    const bool trace = isScreenshotTraceEnabled();
    // `index` is the screen's position in Qt's list. Each way out of this function, this failure
    // included, releases the capturer, and a null pixmap tells the caller to go on with the
    // ordinary grab.
    if (!hdr->initialize(index)) {
        qWarning() << "[截图诊断] DDA初始化失败，回退到路径B (grabWindow + fallback)";
        hdr->release();
        return QPixmap();
    }
    // The opened output is asked again, since the earlier check by the caller may come from a
    // cache; when it is not HDR, nothing is captured here.
    if (hdr->isHdrOutput()) {
        QPixmap image = hdr->capture(deviceRect, true);
        if (!image.isNull()) {
            if (trace)
                qInfo() << (fullScreen ? "[截图诊断] DDA HDR全屏捕获成功! size=" : "[截图诊断] DDA HDR捕获成功! size=")
                        << image.size();
            image.setDevicePixelRatio(dpr);
            hdr->release();
            return image;
        }
        qWarning() << "[截图诊断] DDA HDR捕获返回空，回退到grabWindow";
    }
    hdr->release();
    if (trace)
        qInfo() << "[截图诊断] → 回退路径B: grabWindow + fallback tone map";
    return QPixmap();
}

} // namespace

namespace ScreenCapture {

QPixmap applyFallbackToneMap(const QPixmap &input)
{
    return fallbackToneMap(input, "ScreenshotTool", isScreenshotTraceEnabled());
}

// Captures the screen under the cursor. Failure of the HDR path is not final: only a failed
// ordinary grab, or having no screen, yields a null pixmap.
QPixmap captureFullScreen(HdrCapturer *hdr)
{
    WindowDetector::noteActivity();
    const bool trace = isScreenshotTraceEnabled();
    // Null when the cursor is at a point that belongs to no screen.
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen) {
        qWarning() << "[截图诊断] 无可用屏幕!";
        return QPixmap();
    }
    const QList<QScreen *> screens = QGuiApplication::screens();
    // `indexOf` gives -1 for a screen that is not in the list; the clamp turns that into the first
    // screen, so the index is never negative.
    const int index = std::max(0, int(screens.indexOf(screen)));
    const double dpr = screen->devicePixelRatio();
    if (trace)
        qInfo() << "[截图诊断] 光标位置:" << QCursor::pos() << "目标屏幕:" << screen->name() << "Qt索引:" << index << "/"
                << screens.size() << "geometry:" << screen->geometry() << "DPR:" << dpr << "物理分辨率:"
                << deviceSize(screen);

    const bool isHdr = HdrCapturer::isHdrScreen(index);
    if (trace)
        qInfo() << "[截图诊断] 决策: hdrMonitorDetected=" << isHdr << "hdrCapturer=" << (hdr != nullptr);
    if (isHdr && hdr) {
        if (trace)
            qInfo() << "[截图诊断] → 路径A: DDA HDR全屏捕获";
        // The origin is (0,0) because the capturer expects coordinates relative to the output.
        // Sizes are truncated here, so 2560.5 becomes 2560 rather than reaching past the edge.
        const QRect device(0, 0, int(screen->geometry().width() * dpr), int(screen->geometry().height() * dpr));
        const QPixmap image = captureThroughHdr(hdr, index, device, dpr, true);
        if (!image.isNull())
            return image;
    } else if (trace) {
        qInfo() << (isHdr ? "[截图诊断] → 路径B: grabWindow + fallback tone map (无DDA捕获器)"
                          : "[截图诊断] → 路径C: grabWindow 标准截图 (非HDR)");
    }

    // An image frozen earlier by `holdScreensForNextCapture` wins over a live grab, as it may show
    // a menu that has closed since. Taking it removes it, so the next capture is live again.
    QPixmap image = takeHeldScreen(screen);
    if (image.isNull())
        image = grabScreenRect(screen, screen->geometry());
    if (image.isNull()) {
        qWarning() << "[截图诊断] GDI capture 失败! screen:" << screen->name();
        return QPixmap();
    }
    if (trace)
        qInfo() << "[截图诊断] GDI capture 结果: size=" << image.size() << "DPR=" << image.devicePixelRatio();
    // Reached only with a grabbed or held image, since a successful HDR capture has already
    // returned; the tone map is therefore not applied twice.
    if (isHdr) {
        if (trace)
            qInfo() << "[截图诊断] HDR显示器 + GDI capture → 执行 fallback tone map";
        image = applyFallbackToneMap(image);
    } else if (trace) {
        qInfo() << "[截图诊断] 非HDR → 跳过 tone map";
    }
    if (trace)
        qInfo() << "[截图诊断] captureFullScreen 完成: size=" << image.size() << "DPR=" << image.devicePixelRatio();
    return image;
}

// Works in three stages: find a screen that contains the whole rectangle, capture from it if there
// is one, and otherwise stitch the parts. Held screens are not consulted here.
QPixmap captureRegionLive(const QRect &rect, HdrCapturer *hdr)
{
    if (rect.isEmpty())
        return QPixmap();
    const bool trace = isScreenshotTraceEnabled();
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (trace) {
        qInfo() << "[截图诊断] Qt屏幕列表 (共" << screens.size() << "个):";
        for (int i = 0; i < screens.size(); ++i) {
            QScreen *s = screens.at(i);
            qInfo() << "  [Qt Screen" << i << "]" << s->name() << s->geometry() << "DPR:" << s->devicePixelRatio()
                    << "物理分辨率:" << deviceSize(s) << "refreshRate:" << s->refreshRate() << "Hz";
        }
        qInfo() << "[截图诊断] globalRect:" << rect;
        qInfo() << "[截图诊断] 用户设置: hdrExposureCompensation="
                << JsonConfigManager::instance()->value(QStringLiteral("screenshot/hdrExposureCompensation"), 100).toInt()
                << "%";
    }

    int index = -1;
    for (int i = 0; i < screens.size(); ++i) {
        // The whole rectangle must fit. With screens side by side meeting at x 1920, a rectangle
        // at x 1900 with width 100 fits neither, `index` stays -1 and the stitching below takes
        // over.
        if (screens.at(i) && screens.at(i)->geometry().contains(rect)) {
            index = i;
            break;
        }
    }
    QScreen *screen = index >= 0 ? screens.at(index) : nullptr;
    if (trace)
        qInfo() << "[截图诊断] 选区所在屏幕: Qt索引=" << index
                << (screen ? screen->name() : QCoreApplication::translate("ScreenshotTool", "未找到"));
    bool isHdr = false;
    if (screen)
        isHdr = HdrCapturer::isHdrScreen(index);
    else
        qWarning() << "[截图诊断] ⚠️ 未找到选区所在屏幕，跳过HDR检测";
    if (trace)
        qInfo() << "[截图诊断] 决策: hdrMonitorDetected=" << isHdr << "hdrCapturer=" << (hdr != nullptr);

    if (isHdr && hdr) {
        if (trace)
            qInfo() << "[截图诊断] → 路径A: DDA HDR捕获 (屏幕" << index << ")";
        const double dpr = screen->devicePixelRatio();
        // From desktop coordinates to the screen's own, then to device pixels. On a screen at
        // (1920,0) with ratio 1.5, the rectangle (2020,100) 200x50 becomes (100,100) and then
        // (150,150) 300x75.
        const QRect local = rect.translated(-screen->geometry().topLeft());
        const QRect device(int(local.x() * dpr), int(local.y() * dpr), int(local.width() * dpr),
                           int(local.height() * dpr));
        const QPixmap image = captureThroughHdr(hdr, index, device, dpr, false);
        if (!image.isNull())
            return image;
    } else if (trace && screen) {
        qInfo() << (isHdr ? "[截图诊断] → 路径B: grabWindow + fallback tone map (无DDA捕获器)"
                          : "[截图诊断] → 路径C: grabWindow 标准截图 (非HDR)");
    }

    if (screen) {
        if (trace)
            qInfo() << "[截图诊断] GDI capture: screen=" << screen->name() << "globalRect=" << rect;
        QPixmap image = grabScreenRect(screen, rect);
        if (image.isNull()) {
            qWarning() << "[截图诊断] GDI capture 失败! screen:" << screen->name();
            return QPixmap();
        }
        if (isHdr) {
            if (trace)
                qInfo() << "[截图诊断] HDR显示器 + GDI capture → 执行 fallback tone map";
            image = applyFallbackToneMap(image);
        }
        return image;
    }

    // Stitching across screens.
    struct LivePart
    {
        QScreen *screen;
        int index;
        QRect rect;
    };
    QList<LivePart> parts;
    for (int i = 0; i < screens.size(); ++i) {
        QScreen *s = screens.at(i);
        if (!s)
            continue;
        const QRect part = rect.intersected(s->geometry());
        if (!part.isEmpty())
            parts.append(LivePart{s, i, part});
    }
    if (parts.isEmpty()) {
        qWarning() << "[截图诊断] stitched capture: no screen intersection for" << rect;
        return QPixmap();
    }
    QList<CrossScreen::Interval> columns;
    double ratio = 1.0;
    for (const LivePart &part : std::as_const(parts)) {
        // Half-open columns: the end is left plus width, because `QRect::right()` is one less.
        // Neighbours such as 1900 to 1920 and 1920 to 2000 thus share a border without a gap.
        columns.append({part.rect.left(), part.rect.left() + part.rect.width()});
        ratio = std::max(ratio, part.screen->devicePixelRatio());
    }
    const QList<CrossScreen::Interval> merged = CrossScreen::mergeIntervals(columns);
    int totalWidth = 0;
    for (const CrossScreen::Interval &range : merged)
        totalWidth += range.second - range.first;

    // The width counts only columns some screen covers, while the height is the full rectangle.
    // Those two columns add up to 100, so ratio 2 gives 200 pixels. At least one pixel is kept in
    // each direction.
    QPixmap canvas(std::max(1, roundHalfAway(totalWidth * ratio)), std::max(1, roundHalfAway(rect.height() * ratio)));
    canvas.fill(Qt::transparent);
    // Must be set before the painter is opened: from then on the painter works in logical units
    // and the targets below need no scaling.
    canvas.setDevicePixelRatio(ratio);
    QPainter painter(&canvas);
    for (const LivePart &part : std::as_const(parts)) {
        QPixmap image = grabScreenRect(part.screen, part.rect);
        if (image.isNull()) {
            qWarning() << "[截图诊断] GDI capture part failed:" << part.screen->name() << "rect:" << part.rect;
            // The other parts are still painted; the area of this one stays transparent.
            continue;
        }
        // HDR is decided per part, so a plain screen beside an HDR one is not tone mapped.
        if (HdrCapturer::isHdrScreen(part.index))
            image = applyFallbackToneMap(image);
        // Horizontally the part moves to its column after the gaps are removed; vertically it
        // keeps its offset in the rectangle. A 100-wide part grabbed at ratio 1 is stretched over
        // 200 pixels of a ratio 2 canvas.
        const QRect target(CrossScreen::stitchedColumn(merged, part.rect.left()), part.rect.top() - rect.top(),
                           part.rect.width(), part.rect.height());
        painter.drawPixmap(target, image);
    }
    painter.end();
    return canvas;
}

} // namespace ScreenCapture
