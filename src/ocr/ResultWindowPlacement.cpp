/*
 * Chooses a position for a result window and moves it there. place() is the entry point: it tries
 * the stored position, falls back to the geometry of candidates() and choose(), then to centring,
 * and finishes with the screen fit. Every move, including those the screen fit asks for, goes
 * through moveQuietly(), which raises the window's shared move-tracking flag and records the
 * position that isOwnPosition() compares with. candidates() and choose() are pure geometry and
 * touch neither window nor configuration.
 */
#include "ocr/ResultWindowPlacement.h"

#include "config/JsonConfigManager.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <climits>

namespace {

constexpr int kGap = 10;

qint64 overlapArea(const QRect &frame, const QRect &capture)
{
    // The cast comes before the multiplication, so the product is formed in 64 bits.
    const QRect common = frame.intersected(capture);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

// Restores a flag to its earlier value when the scope ends.
class FlagScope
{
public:
    // Keeping the old value lets scopes nest: smartPosition() holds one while moveQuietly() opens
    // another, and the inner one puts back true, not false. A null flag makes the scope do
    // nothing.
    explicit FlagScope(bool *flag) : m_flag(flag), m_old(flag ? *flag : false)
    {
        if (m_flag)
            *m_flag = true;
    }
    ~FlagScope()
    {
        if (m_flag)
            *m_flag = m_old;
    }

private:
    bool *m_flag;
    bool m_old;
};

} // namespace

// The window and the flag are kept as plain pointers, so both must outlive their use here.
// m_screenFit is the last member, so everything its callback touches is already set up when it is
// built.
ResultWindowPlacement::ResultWindowPlacement(QWidget *window, const QString &logTag, const QString &xKey,
                                             const QString &yKey, bool *suppressMoveTracking)
    : m_window(window)
    , m_tag(logTag)
    , m_xKey(xKey)
    , m_yKey(yKey)
    , m_suppressMoveTracking(suppressMoveTracking)
    , m_screenFit(window, logTag, [this](const QPoint &position) { moveQuietly(position); })
{
}

void ResultWindowPlacement::moveQuietly(const QPoint &position)
{
    // Qt can deliver the move event inside move(), before m_ownPosition is updated, so the raised
    // flag is what marks that event as the program's.
    FlagScope quiet(m_suppressMoveTracking);
    m_window->move(position);
    m_ownPosition = position;
    m_placed = true;
}

bool ResultWindowPlacement::restoreUserPosition()
{
    JsonConfigManager *config = JsonConfigManager::instance();
    const int x = config->value(m_xKey, -1).toInt();
    const int y = config->value(m_yKey, -1).toInt();
    // A -1 in either coordinate means nothing is stored. Other negative values pass, since a
    // screen left of or above the primary one has them.
    if (x == -1 || y == -1)
        return false;
    const QPoint point(x, y);
    const auto screens = QGuiApplication::screens();
    // Only the window's top-left corner is tested, against full screen geometry; place() brings
    // the rest into view afterwards.
    const bool onScreen = std::any_of(screens.begin(), screens.end(),
                                      [&](const QScreen *screen) { return screen->geometry().contains(point); });
    if (!onScreen) {
        config->setValue(m_xKey, -1);
        config->setValue(m_yKey, -1);
        config->save();
        return false;
    }
    moveQuietly(point);
    qInfo().noquote() << m_tag << "Loaded user preferred position from JSON:" << point;
    return true;
}

bool ResultWindowPlacement::overlapsCaptureArea(const QPoint &position, const QRect &captureRect) const
{
    if (!captureRect.isValid())
        return false;
    const QRect frame(position, m_window->size());
    if (!frame.intersects(captureRect))
        return false;
    qInfo().noquote() << m_tag << "Position overlap detected: window=" << frame << ", capture=" << captureRect;
    return true;
}

QList<PositionCandidate> ResultWindowPlacement::candidates(const QRect &a, const QRect &k, const QSize &size)
{
    const int w = size.width();
    const int h = size.height();
    // The window's top lines up with the capture's top but is pulled up to fit: with a.bottom()
    // 1079, h 400 and k.top() 900 it becomes 679. The outer max lets the top edge win for a window
    // taller than the area.
    const int alignedY = std::max(a.top(), std::min(a.bottom() - h, k.top()));
    const int alignedX = std::max(a.left(), std::min(a.right() - w, k.left()));
    const QPoint c = a.center();
    // The order is the preference, as choose() stops at the first place without overlap. The first
    // four places may lie outside the area; choose() clamps them.
    return {
        {{k.right() + kGap, alignedY}, QStringLiteral("RIGHT")},
        {{alignedX, k.bottom() + kGap}, QStringLiteral("BELOW")},
        {{k.left() - w - kGap, alignedY}, QStringLiteral("LEFT")},
        {{alignedX, k.top() - h - kGap}, QStringLiteral("ABOVE")},
        {{a.left() + kGap, a.top() + kGap}, QStringLiteral("TOP_LEFT")},
        {{a.right() - w - kGap, a.top() + kGap}, QStringLiteral("TOP_RIGHT")},
        {{a.left() + kGap, a.bottom() - h - kGap}, QStringLiteral("BOTTOM_LEFT")},
        {{a.right() - w - kGap, a.bottom() - h - kGap}, QStringLiteral("BOTTOM_RIGHT")},
        {{a.left() + kGap, c.y() - h / 2}, QStringLiteral("MID_LEFT")},
        {{a.right() - w - kGap, c.y() - h / 2}, QStringLiteral("MID_RIGHT")},
        {{c.x() - w / 2, a.top() + kGap}, QStringLiteral("MID_TOP")},
        {{c.x() - w / 2, a.bottom() - h - kGap}, QStringLiteral("MID_BOTTOM")},
    };
}

ResultWindowPlacement::Choice ResultWindowPlacement::choose(const QRect &a, const QRect &k, const QSize &size)
{
    const int w = size.width();
    const int h = size.height();
    // The centre holds only until a candidate overlaps by less than INT_MAX.
    Choice best{{a.center().x() - w / 2, a.center().y() - h / 2}, QStringLiteral("CENTER"), INT_MAX};
    for (const PositionCandidate &candidate : candidates(a, k, size)) {
        // A window wider or taller than the area goes to the area's left or top edge.
        const QPoint clamped(std::max(a.left(), std::min(a.right() - w, candidate.position.x())),
                             std::max(a.top(), std::min(a.bottom() - h, candidate.position.y())));
        // Overlap is measured after clamping, which can push a window back over the capture: with
        // a.right() 1919, w 600 and k.right() 1500, RIGHT moves from x 1510 to 1319.
        const qint64 overlap = overlapArea(QRect(clamped, size), k);
        // The strict comparison keeps the earlier candidate when two overlap equally.
        if (overlap < best.overlap) {
            best = {clamped, candidate.name, overlap};
            if (overlap == 0)
                break;
        }
    }
    return best;
}

void ResultWindowPlacement::smartPosition(const QRect &captureRect)
{
    if (!captureRect.isValid()) {
        qInfo().noquote() << m_tag << "Invalid capture area, using default position";
        return;
    }
    FlagScope quiet(m_suppressMoveTracking);
    // The capture's centre can fall in a gap between screens, where screenAt() gives null.
    QScreen *screen = QGuiApplication::screenAt(captureRect.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    qInfo().noquote() << m_tag << "Smart positioning: captureArea=" << captureRect << m_window->size() << available;
    const Choice best = choose(available, captureRect, m_window->size());
    moveQuietly(best.position);
    if (best.overlap == 0)
        qInfo().noquote() << m_tag << "Positioned at" << best.name << "(no overlap)";
    else
        qInfo().noquote() << m_tag << "Positioned at" << best.name << "with minimal overlap:" << best.overlap << "px²";
}

void ResultWindowPlacement::place(const QRect &captureRect, Centre centre, bool logKeptPosition)
{
    if (restoreUserPosition()) {
        // restoreUserPosition() has already moved the window, so pos() is the restored place.
        if (captureRect.isValid() && overlapsCaptureArea(m_window->pos(), captureRect)) {
            qInfo().noquote() << m_tag << "User preferred position overlaps with capture area, using smart positioning";
            smartPosition(captureRect);
        } else if (logKeptPosition) {
            qInfo().noquote() << m_tag << "Using user preferred position (no overlap)";
        }
    } else if (captureRect.isValid()) {
        smartPosition(captureRect);
    } else if (QScreen *primary = QGuiApplication::primaryScreen()) {
        if (centre == Centre::ScreenSize) {
            const QSize screenSize = primary->geometry().size();
            moveQuietly(QPoint((screenSize.width() - m_window->width()) / 2,
                               (screenSize.height() - m_window->height()) / 2));
        } else {
            // Both centres are rounded the way QRect does it: a 400x300 window has its centre at
            // (199, 149), so an available centre of (959, 519) puts it at (760, 370).
            moveQuietly(primary->availableGeometry().center() - QRect(QPoint(0, 0), m_window->size()).center());
        }
    }
    // This runs after every branch, so a restored position near an edge is corrected too.
    m_screenFit.keepOnScreen();
}

void ResultWindowPlacement::saveUserPosition()
{
    JsonConfigManager *config = JsonConfigManager::instance();
    // pos() and move() both count from the window frame's corner, so a saved position restores
    // without drifting by the title bar.
    const QPoint position = m_window->pos();
    config->setValue(m_xKey, position.x());
    config->setValue(m_yKey, position.y());
    config->save();
}
