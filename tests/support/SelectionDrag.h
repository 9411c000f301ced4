#pragma once

// Driving the running program's selection overlay from outside, as a user would: keys and a
// real drag through xdotool, paced by what the screen shows.

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QProcess>
#include <QScreen>
#include <QStringList>
#include <QTest>

#include <cstdlib>

namespace skarbo::test {

inline QString runTool(const QString &program, const QStringList &args)
{
    QProcess process;
    process.start(program, args);
    process.waitForFinished(10000);
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

inline void xdotool(const QStringList &args)
{
    runTool(QStringLiteral("xdotool"), args);
}

// True while the process `pid` shows a window that covers the whole screen (the frozen overlay).
inline bool overlayVisible(qint64 pid)
{
    const QStringList ids = runTool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                               QStringLiteral("--pid"), QString::number(pid)})
                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &id : ids) {
        const QString geometry =
            runTool(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id});
        if (geometry.contains(QStringLiteral("WIDTH=1920")) && geometry.contains(QStringLiteral("HEIGHT=1080")))
            return true;
    }
    return false;
}

inline QColor screenPixel(const QPoint &point)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, point.x(), point.y(), 1, 1).toImage().pixelColor(0, 0);
}

// A real drag from (300, 250) in steps of (40, 25) over a window of `colour`, on an open
// selection overlay, paced by what the screen shows, since a program that lags behind the
// pointer would take the press where the pointer has already moved on, or find the button up
// before it followed the moves. Before the press the overlay paints its red crosshair at the
// pointer, after it no longer; outside the selection it dims, so the last point shows undimmed
// once the selection has followed the last move.
inline bool dragSelection(int steps, const QColor &colour)
{
    const QPoint first(300, 250);
    const QPoint last(300 + 40 * steps - 8, 250 + 25 * steps - 8);
    auto crosshairAtFirst = [&] { return screenPixel(first) == QColor(Qt::red); };
    auto lastUndimmed = [&] {
        const QColor shown = screenPixel(last);
        return std::abs(shown.red() - colour.red()) + std::abs(shown.green() - colour.green()) +
                   std::abs(shown.blue() - colour.blue()) < 24;
    };
    bool paced = QTest::qWaitFor(crosshairAtFirst, 10000);
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    paced = paced && QTest::qWaitFor([&] { return !crosshairAtFirst(); }, 10000);
    for (int i = 1; i <= steps; ++i) {
        QTest::qWait(30);
        xdotool({QStringLiteral("mousemove"), QString::number(300 + 40 * i), QString::number(250 + 25 * i)});
    }
    paced = paced && QTest::qWaitFor(lastUndimmed, 10000);
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    QTest::qWait(300);
    return paced;
}

} // namespace skarbo::test
