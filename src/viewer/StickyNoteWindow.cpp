/*
 * Shows one image in a frameless window and turns mouse, wheel and key input into changes of its
 * scale, position, opacity and orientation. The shown size follows from m_logicalSize, m_scale and
 * the fixed margin, and most resizing goes through sizeForScale(). A zoom runs as an animation
 * that updates geometry and scale step by step, while a border drag computes both from the state
 * at the press. The flags m_animating, m_dragging and m_borderResizing tell moveEvent() and
 * resizeEvent() when a size that differs from the expected one must be left alone.
 */
#include "viewer/StickyNoteWindow.h"

#include "platform/FullScreenWatch.h"
#include "ui/theme/SeeThroughWindow.h"

#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QTransform>
#include <QVariantAnimation>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <cmath>

// The window itself: display, moving, zoom, opacity, border resize, rotation, mirroring, keys.

namespace {

int nearest(double v)
{
    return int(std::lround(v));
}

QPoint nearest(const QPointF &p)
{
    return QPoint(nearest(p.x()), nearest(p.y()));
}

const char *const kDarkHintStyle =
    "QLabel {   background: rgba(0, 0, 0, 180);   color: white;   padding: 4px 8px;   border-radius: 4px;"
    "   font-size: 12px;   font-weight: bold;}";
const char *const kGreenHintStyle =
    "QLabel {  background: rgba(76, 175, 80, 220);  color: white;  padding: 6px 12px;  border-radius: 4px;"
    "  font-size: 13px;  font-weight: bold;}";

// How far from the image's edge, inwards or outwards, the pointer still grabs the border. It is
// smaller than kMargin, so the outer part of the band lies within the window.
constexpr int kNear = 12;

} // namespace

StickyNoteWindow::StickyNoteWindow(const QPixmap &pixmap, QWidget *parent)
    : QWidget(parent)
    , m_pixmap(pixmap)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // m_seeThrough decides later how a border shows: as a glow in the margin, or as a painted
    // frame with the window cut to its shape.
    m_seeThrough = SeeThroughWindow::setUp(this);
    // A compositor's shadow would outline the see-through margin around the image.
    SeeThroughWindow::keepShadowless(this);
    // Without tracking, mouseMoveEvent() would run only while a button is held, and the cursor
    // could not change on hover.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    m_moveClock.start();

    // The pixmap counts device pixels, the window logical ones: 400 x 300 pixels at ratio 2 give a
    // logical size of 200 x 150 and a window of 240 x 190. A ratio of zero or less counts as 1,
    // which keeps the division valid.
    qreal r = m_pixmap.devicePixelRatio();
    if (r <= 0)
        r = 1;
    m_logicalSize = QSize(nearest(m_pixmap.width() / r), nearest(m_pixmap.height() / r));
    resize(m_logicalSize + QSize(2 * kMargin, 2 * kMargin));

    m_scaleAnimation = new QVariantAnimation(this);
    m_scaleAnimation->setDuration(140);
    m_scaleAnimation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_scaleAnimation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { onScaleAnimationStep(value); });
    connect(m_scaleAnimation, &QVariantAnimation::finished, this, &StickyNoteWindow::onScaleAnimationFinished);

    m_contextMenu = new QMenu(this);
    m_hintLabel = new QLabel(this);
    m_hintLabel->setObjectName(QStringLiteral("hintLabel"));
    m_hintLabel->setStyleSheet(QLatin1String(kDarkHintStyle));
    m_hintLabel->setAlignment(Qt::AlignCenter);
    m_hintLabel->hide();
    m_hintTimer = new QTimer(this);
    m_hintTimer->setSingleShot(true);
    connect(m_hintTimer, &QTimer::timeout, m_hintLabel, &QLabel::hide);

    connect(FullScreenWatch::instance(), &FullScreenWatch::changed, this, &StickyNoteWindow::followFullScreenProgram);
}

StickyNoteWindow::~StickyNoteWindow() = default;

QPixmap StickyNoteWindow::getPixmap() const
{
    return m_pixmap.copy();
}

void StickyNoteWindow::setShowBorder(bool on)
{
    m_showBorder = on;
    if (on) {
        installGlow();
        if (isVisible()) {
            // Hiding clears m_fullScreenProgram in event(), and showing queues
            // followFullScreenProgram(), so the tie to a full-screen program is worked out afresh
            // for the window shown again.
            hide();
            show();
            raise();
        }
    } else {
        setGraphicsEffect(nullptr);
    }
    update();
}

void StickyNoteWindow::setUsePaintedBorder(bool painted)
{
    m_paintedBorder = painted;
    update();
}

void StickyNoteWindow::setInitialScale(float scale)
{
    // Stopping the animation midway does not emit finished, so m_animating is cleared by hand;
    // left set, it would keep moveEvent() from correcting the size. Both scales change together,
    // so no old target remains.
    m_scaleAnimation->stop();
    m_animating = false;
    m_scale = m_targetScale = std::clamp(scale, 0.1f, 5.0f);
    resize(sizeForScale(m_scale));
    update();
}

void StickyNoteWindow::installGlow()
{
    // The glow lies in the margin, which shows only where a compositor blends it; elsewhere
    // the window is cut to the image and its painted frame.
    if (!m_seeThrough) {
        setGraphicsEffect(nullptr);
        return;
    }
    auto *glow = new QGraphicsDropShadowEffect(this);
    glow->setBlurRadius(12);
    glow->setColor(QColor(64, 158, 255, 200));
    glow->setOffset(0, 0);
    setGraphicsEffect(glow); // deletes the effect it replaces
}

void StickyNoteWindow::reinstallGlowAndReshow()
{
    installGlow();
    if (isVisible()) {
        hide();
        show();
        raise();
    }
}

QSize StickyNoteWindow::displaySize() const
{
    return QSize(std::max(1, nearest(m_logicalSize.width() * double(m_scale))),
                 std::max(1, nearest(m_logicalSize.height() * double(m_scale))));
}

// Window size for any scale, margin included: a logical 200 x 150 at 1.5 gives 300 x 225 for the
// image and 340 x 265 for the window. The scale is a parameter because an animation step needs the
// size before m_scale is updated. Each side of the image stays at least one pixel.
QSize StickyNoteWindow::sizeForScale(float scale) const
{
    return QSize(std::max(1, nearest(m_logicalSize.width() * double(scale))) + 2 * kMargin,
                 std::max(1, nearest(m_logicalSize.height() * double(scale))) + 2 * kMargin);
}

QSize StickyNoteWindow::expectedSize() const
{
    return sizeForScale(m_scale);
}

// Taken from the window's real size, not from m_scale, so painting and hit tests agree with the
// window even while the two differ.
QRect StickyNoteWindow::imageRect() const
{
    return QRect(kMargin, kMargin, width() - 2 * kMargin, height() - 2 * kMargin);
}

void StickyNoteWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Source mode replaces the old pixels with transparent ones; drawing transparency in the
    // normal mode would leave them as they were.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    const QRect target = imageRect();
    // Without a see-through margin the frame's ring (all the margin that shows) is filled whole.
    if (framePainted() && !m_seeThrough)
        painter.fillRect(target.adjusted(-2, -2, 2, 2), QColor(64, 158, 255));
    if (!m_pixmap.isNull()) {
        // At full size the pixmap is drawn as it is, which spares a resampling and keeps its
        // pixels sharp.
        if (std::fabs(m_scale - 1.0f) < 0.001f) {
            painter.drawPixmap(target.topLeft(), m_pixmap);
        } else {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            const qreal dpr = m_pixmap.devicePixelRatio() > 0 ? m_pixmap.devicePixelRatio() : 1.0;
            // Scaled to device pixels, then tagged with the ratio: a 300 x 225 target at ratio 2
            // gets a 600 x 450 pixmap that still draws as 300 x 225. The aspect ratio is ignored
            // because the target's sides were already rounded one by one.
            QPixmap scaled = m_pixmap.scaled(target.size() * dpr, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            scaled.setDevicePixelRatio(dpr);
            painter.drawPixmap(target.topLeft(), scaled);
        }
    }
    // Without a see-through margin the glow cannot show: the frame is painted instead.
    if (framePainted()) {
        painter.setPen(QPen(QColor(64, 158, 255), 2, Qt::SolidLine));
        painter.setBrush(Qt::NoBrush);
        // The two-pixel pen runs one pixel outside the image, so the frame fills the two pixels
        // around it and covers none of the picture. paintedRegion() must allow for the same two
        // pixels, or the window's shape would cut the frame off.
        painter.drawRect(target.adjusted(-1, -1, 1, 1));
    }
    if (m_cropMode)
        drawCropOverlay(painter);
}

bool StickyNoteWindow::framePainted() const
{
    return (m_paintedBorder || (m_showBorder && !m_seeThrough)) && !m_cropMode;
}

QRegion StickyNoteWindow::paintedRegion() const
{
    const QRect image = imageRect();
    QRegion region(framePainted() ? image.adjusted(-2, -2, 2, 2) : image);
    if (m_cropMode) {
        // The crop handles stand half outside the image when the frame reaches its edge.
        const QRect frame = cropFrame();
        const int half = m_handleSize / 2;
        for (int i = 0; i < 8; ++i) {
            // Each handle gets a pixel to spare on every side: with a handle size of 16 the
            // ellipse is 18 wide and begins 9 before the handle's point.
            const QPoint h = handlePoint(frame, i);
            region += QRegion(QRect(h.x() - half - 1, h.y() - half - 1, m_handleSize + 2, m_handleSize + 2),
                              QRegion::Ellipse);
        }
    }
    return region;
}

bool StickyNoteWindow::event(QEvent *event)
{
    // Without a see-through margin every repaint first brings the window's shape in line with
    // what it paints.
    if (event->type() == QEvent::UpdateRequest && !m_seeThrough)
        SeeThroughWindow::showOnly(this, paintedRegion());
    switch (event->type()) {
    case QEvent::Show:
        // Once the toolkit has shown the window with its own transient state.
        QMetaObject::invokeMethod(this, &StickyNoteWindow::followFullScreenProgram, Qt::QueuedConnection);
        break;
    case QEvent::Hide:
        // Forgetting the program makes the next followFullScreenProgram() see a change and set the
        // tie again if one is still in front.
        m_fullScreenProgram = 0;
        break;
    case QEvent::WindowStateChange:
        // A pin has no taskbar entry to come back from: minimized by the window manager (with the
        // program whose transient it is), it shows again at once.
        if (isMinimized())
            QMetaObject::invokeMethod(this, &StickyNoteWindow::showNormal, Qt::QueuedConnection);
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

// Always on top also above a full-screen program the user brings to the front: the pin is its
// transient while it is in front.
void StickyNoteWindow::followFullScreenProgram()
{
    // The native window does not exist until the widget is first created on the platform, so there
    // may be no handle yet.
    QWindow *handle = windowHandle();
    if (!handle || !isVisible())
        return;
    FullScreenWatch *watch = FullScreenWatch::instance();
    // The watch is asked with the frame multiplied by the device pixel ratio: at ratio 1.5 a frame
    // at x = 100 is passed as 150.
    const qreal ratio = handle->devicePixelRatio();
    const QRect frame = frameGeometry();
    const QRect area(nearest(frame.x() * ratio), nearest(frame.y() * ratio), nearest(frame.width() * ratio),
                     nearest(frame.height() * ratio));
    const quint64 program = isMinimized() ? 0 : watch->activeForeignFullScreen(area);
    // Zero stands for no program. The call to the window system is made only when the answer
    // changes, and a change back to zero is passed on too.
    if (program == m_fullScreenProgram)
        return;
    m_fullScreenProgram = program;
    watch->setTransientFor(handle, program);
}

// One label serves all hints, so a new hint replaces the one on show. Restarting the timer gives
// the new text its full time instead of what was left of the last one's. At (24, 24) the label
// sits 4 pixels inside the image's corner.
void StickyNoteWindow::showHint(const QString &text, HintStyle style, int durationMs)
{
    m_hintLabel->setStyleSheet(QLatin1String(style == HintStyle::Green ? kGreenHintStyle : kDarkHintStyle));
    m_hintLabel->setText(text);
    m_hintLabel->adjustSize();
    m_hintLabel->move(24, 24);
    m_hintLabel->show();
    m_hintLabel->raise();
    m_hintTimer->stop();
    m_hintTimer->start(durationMs);
}

// Limits the scale to 0.1 .. 5.0 and snaps it to 1 when it comes closer than 0.05: from 0.97 a
// wheel notch leads to about 1.048, which becomes exactly 1. If the result is the scale already
// shown, as when zooming in at 5.0, neither hint nor animation starts.
void StickyNoteWindow::zoomTo(float v)
{
    v = std::min(v, 5.0f);
    v = std::max(v, 0.1f);
    bool snapped = false;
    if (std::fabs(v - 1.0f) < 0.05f) {
        v = 1.0f;
        snapped = true;
    }
    if (qFuzzyCompare(v, m_scale))
        return;

    m_targetScale = v;
    m_animating = true;
    if (snapped)
        showHint(QStringLiteral("✓ 100%"), HintStyle::Green, 1200);
    else
        showHint(QStringLiteral("%1%").arg(nearest(double(v) * 100)), HintStyle::Dark, 1500);

    // A zoom asked for during another one starts from the scale shown at that moment, so the image
    // does not jump.
    m_scaleAnimation->stop();
    m_scaleAnimation->setStartValue(m_scale);
    m_scaleAnimation->setEndValue(v);
    m_scaleAnimation->start();
}

void StickyNoteWindow::onScaleAnimationStep(const QVariant &value)
{
    // m_animating is the switch for these steps: once setInitialScale() has cleared it, a step
    // changes nothing.
    if (!m_animating)
        return;
    const float x = value.toFloat();
    if (qFuzzyCompare(x, m_scale))
        return;
    // The top-left corner stays put and the window grows to the right and down. The move and
    // resize events this causes may arrive while m_scale is still the old one; m_animating keeps
    // moveEvent() from undoing the new size.
    setGeometry(QRect(geometry().topLeft(), sizeForScale(x)));
    m_scale = x;
    update();
}

void StickyNoteWindow::onScaleAnimationFinished()
{
    // The window settles on the target scale itself, not on the value of the last step, and keeps
    // its top-left corner.
    m_animating = false;
    const QPoint topLeft = geometry().topLeft();
    resize(sizeForScale(m_targetScale));
    move(topLeft);
    m_scale = m_targetScale;
    update();
}

void StickyNoteWindow::wheelEvent(QWheelEvent *event)
{
    // A usual wheel notch is 120 units, so the zoom multiplies by 1.08 for each: a delta of 240
    // gives 1.08 squared, about 1.166. Multiplying makes a notch feel alike at small and large
    // scales. With Ctrl the opacity moves by 0.1 per event, however large the delta.
    const int delta = event->angleDelta().y();
    if (event->modifiers() & Qt::ControlModifier)
        setOpacityLevel(delta > 0 ? m_opacity + 0.1 : m_opacity - 0.1);
    else
        zoomTo(m_scale * std::pow(1.08f, float(delta) / 120.0f));
    event->accept();
}

void StickyNoteWindow::keyPressEvent(QKeyEvent *event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Plus:
    // Plus often shares its key with the equals sign, so Ctrl and that key zoom in without Shift.
    case Qt::Key_Equal:
        if (ctrl)
            zoomTo(m_scale * 1.3f);
        return;
    case Qt::Key_Minus:
        if (ctrl)
            zoomTo(m_scale / 1.3f);
        return;
    case Qt::Key_0:
        if (ctrl)
            zoomTo(1.0f);
        return;
    case Qt::Key_C:
        if (ctrl)
            emit copyRequested();
        return;
    case Qt::Key_X:
        if (ctrl) {
            // The copy is requested first, while the pin and its image are still there.
            emit copyRequested();
            emit closeRequested();
        }
        return;
    case Qt::Key_S:
        if (ctrl)
            emit saveRequested();
        return;
    case Qt::Key_Z:
        if (ctrl)
            undoCrop();
        return;
    case Qt::Key_Escape:
        // In crop mode Escape ends only the crop; it takes another press to ask for closing.
        if (m_cropMode)
            cancelCrop();
        else
            emit closeRequested();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_cropMode)
            confirmCropInPlace();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

// Zones 0 to 3 are the corners top-left, top-right, bottom-left and bottom-right; 4 to 7 are the
// top, bottom, left and right edges; -1 means no border. cursorForIndex() and resizeFromBorder()
// rely on this numbering. In a 240 x 190 window the image begins at (20, 20), so the point (30,
// 25) is 10 and 5 pixels from its edges and gives zone 0. An image of 3 pixels or less on a side
// has no border to grab.
int StickyNoteWindow::borderZoneAt(const QPoint &p) const
{
    const QRect r = imageRect();
    if (r.width() <= 3 || r.height() <= 3)
        return -1;
    const bool nearTop = std::abs(p.y() - r.top()) <= kNear;
    const bool nearBottom = std::abs(p.y() - r.bottom()) <= kNear;
    const bool nearLeft = std::abs(p.x() - r.left()) <= kNear;
    const bool nearRight = std::abs(p.x() - r.right()) <= kNear;
    const bool inColumns = p.x() >= r.left() - kNear && p.x() <= r.right() + kNear;
    const bool inRows = p.y() >= r.top() - kNear && p.y() <= r.bottom() + kNear;
    // Corners come before edges, because a point near a corner would also pass the edge tests. On
    // an image so small that opposite edges are both near, top wins over bottom and left over
    // right.
    if (nearTop && (nearLeft || nearRight))
        return nearLeft ? 0 : 1;
    if (nearBottom && (nearLeft || nearRight))
        return nearLeft ? 2 : 3;
    if (nearTop && inColumns)
        return 4;
    if (nearBottom && inColumns)
        return 5;
    if (nearLeft && inRows)
        return 6;
    if (nearRight && inRows)
        return 7;
    return -1;
}

Qt::CursorShape StickyNoteWindow::cursorForIndex(int index)
{
    // Opposite corners share a diagonal and opposite edges an axis, hence the pairs. Crop handles
    // are passed in here too, so their indices must follow the border's numbering.
    switch (index) {
    case 0:
    case 3: return Qt::SizeFDiagCursor;
    case 1:
    case 2: return Qt::SizeBDiagCursor;
    case 4:
    case 5: return Qt::SizeVerCursor;
    case 6:
    case 7: return Qt::SizeHorCursor;
    default: return Qt::ArrowCursor;
    }
}

void StickyNoteWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint p = event->position().toPoint();
    m_pressPos = p;
    // The global position is kept for the border resize, which may move the window under the
    // pointer and so shift local coordinates.
    m_pressGlobalPos = nearest(event->globalPosition());
    m_geometryAtPress = geometry();

    // In crop mode a press beside the handles falls through and drags the window. Outside it, a
    // border press resizes, or with Shift starts a crop from that zone; a press elsewhere drags.
    if (m_cropMode) {
        const int handle = cropHandleAt(p);
        if (handle >= 0) {
            m_activeHandle = handle;
            m_handleDragStart = p;
            m_cropRectAtPress = m_cropRect;
            return;
        }
    } else {
        const int zone = borderZoneAt(p);
        if (zone >= 0) {
            if (event->modifiers() & Qt::ShiftModifier) {
                enterCropModeFromBorder(zone, p);
            } else {
                m_borderResizing = true;
                m_zone = zone;
            }
            return;
        }
    }
    m_dragging = true;
    m_dragOffset = p;
    m_sizeAtPress = size();
    // A negative time lets the first move of the drag through at once.
    m_lastMoveTime = -1;
}

void StickyNoteWindow::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    if (m_cropMode && m_activeHandle >= 0) {
        dragCropHandle(p);
        return;
    }
    if (m_dragging) {
        const qint64 now = m_moveClock.elapsed();
        // Window moves are kept more than 7 ms apart: of pointer moves at 0, 4 and 8 ms, the first
        // and the third move the window. mouseReleaseEvent() makes up for a skipped last one.
        if (m_lastMoveTime < 0 || now - m_lastMoveTime > 7) {
            move(nearest(event->globalPosition()) - m_dragOffset);
            m_lastMoveTime = now;
        }
        return;
    }
    if (m_borderResizing) {
        resizeFromBorder(nearest(event->globalPosition()));
        return;
    }
    if (m_cropMode) {
        const int handle = cropHandleAt(p);
        setCursor(handle >= 0 ? cursorForIndex(handle) : Qt::SizeAllCursor);
    } else {
        const int zone = borderZoneAt(p);
        if (zone >= 0)
            setCursor(cursorForIndex(zone));
        else
            setCursor(rect().contains(p) ? Qt::SizeAllCursor : Qt::ArrowCursor);
    }
}

// Each step is computed from the geometry and pointer at the press, not from the previous step, so
// rounding does not add up over a long drag. Both sides follow one scale, which keeps the image's
// proportions.
void StickyNoteWindow::resizeFromBorder(const QPoint &q)
{
    const QPoint P = m_pressGlobalPos;
    const QRect G = m_geometryAtPress;
    const int z = m_zone;
    if (m_logicalSize.width() <= 0 || m_logicalSize.height() <= 0)
        return;

    double ratio = 1.0;
    if (z >= 4) {
        // For an edge, c is the pointer's distance from the opposite edge at the press and d the
        // distance now. With the right edge, G.left() = 100, a press at x = 430 and the pointer at
        // 496, they are 330 and 396, so the ratio is 1.2.
        int c = 0, d = 0;
        switch (z) {
        case 4: c = G.bottom() - P.y(); d = G.bottom() - q.y(); break;
        case 5: c = P.y() - G.top(); d = q.y() - G.top(); break;
        case 6: c = G.right() - P.x(); d = G.right() - q.x(); break;
        default: c = P.x() - G.left(); d = q.x() - G.left(); break;
        }
        ratio = std::abs(d) / double(std::max(5, std::abs(c)));
    } else {
        // For a corner the opposite corner is the anchor, and the ratio compares the pointer's
        // straight-line distance from it now and at the press. The floor of 5, here and for edges,
        // prevents a division by zero.
        const QPoint anchor = z == 0 ? G.bottomRight() : z == 1 ? G.bottomLeft() : z == 2 ? G.topRight() : G.topLeft();
        const double now = std::hypot(double(q.x() - anchor.x()), double(q.y() - anchor.y()));
        const double then = std::hypot(double(P.x() - anchor.x()), double(P.y() - anchor.y()));
        ratio = now / std::max(5.0, then);
    }

    // The scale at the press is read from the window's width then. With a window 340 wide and a
    // logical width of 200 it is 300 / 200 = 1.5; a ratio of 1.2 makes it 1.8 and the new window
    // 400 wide.
    double n = (double(G.width() - 2 * kMargin) / m_logicalSize.width()) * ratio;
    n = std::clamp(n, 0.1, 5.0);
    const int w = std::max(1, nearest(m_logicalSize.width() * n)) + 2 * kMargin;
    const int h = std::max(1, nearest(m_logicalSize.height() * n)) + 2 * kMargin;

    int x = 0, y = 0;
    // Corner zones place the window from the opposite corner. Edge zones change the other
    // dimension as well, so along that axis the window is centred on its old middle.
    switch (z) {
    case 0: x = G.right() - w; y = G.bottom() - h; break;
    case 1: x = G.left(); y = G.bottom() - h; break;
    case 2: x = G.right() - w; y = G.top(); break;
    case 3: x = G.left(); y = G.top(); break;
    case 4: x = G.center().x() - w / 2; y = G.bottom() - h; break;
    case 5: x = G.center().x() - w / 2; y = G.top(); break;
    case 6: x = G.right() - w; y = G.center().y() - h / 2; break;
    default: x = G.left(); y = G.center().y() - h / 2; break;
    }
    const QRect next(x, y, w, h);
    if (next == geometry())
        return;
    // m_scale is still the old one while the geometry changes; m_borderResizing keeps moveEvent()
    // from resizing the window back to it.
    setGeometry(next);
    m_scale = float(n);
    update();
}

void StickyNoteWindow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const bool dragEnded = m_dragging;
    if (dragEnded) {
        // Moves that come closer together than the drag's rhythm are skipped (a fast pointer, or
        // moves handled in a burst after the program was busy): the window still comes to rest
        // where the button went up.
        const QPoint end = nearest(event->globalPosition()) - m_dragOffset;
        if (end != pos())
            move(end);
    }
    // The flags are cleared only after the last move, which still counts as part of the drag, and
    // before the size check below.
    m_dragging = false;
    m_borderResizing = false;
    m_zone = -1;
    m_activeHandle = -1;
    // resizeEvent() held the size during the drag, so it is checked now. During a zoom this is
    // left to the animation, which sets the final size itself.
    if (dragEnded && !m_animating)
        bringToExpectedSize();
}

void StickyNoteWindow::bringToExpectedSize()
{
    // A difference of one pixel is let pass, so that mere rounding does not cause another resize.
    const QSize expected = expectedSize();
    if (std::abs(width() - expected.width()) > 1 || std::abs(height() - expected.height()) > 1)
        resize(expected);
}

void StickyNoteWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // A move from outside may bring a changed size with it, which is put right here. During a
    // border resize, a zoom or a drag the size is in other hands.
    if (!m_borderResizing && !m_animating && !m_dragging)
        bringToExpectedSize();
}

void StickyNoteWindow::resizeEvent(QResizeEvent *event)
{
    // While the window is dragged (e.g. onto a screen of another scale) its size is kept.
    if (m_dragging && !m_resizeGuard && m_sizeAtPress.isValid() && event->size() != m_sizeAtPress) {
        // resize() can lead straight back into this handler; the guard sends that nested event to
        // the base class instead of starting another resize.
        m_resizeGuard = true;
        resize(m_sizeAtPress);
        m_resizeGuard = false;
        return;
    }
    QWidget::resizeEvent(event);
}

void StickyNoteWindow::mouseDoubleClickEvent(QMouseEvent *)
{
    if (m_cropMode) {
        cancelCrop();
        return;
    }
    emit closeRequested();
    close();
}

void StickyNoteWindow::rotate(int degrees)
{
    if (m_pixmap.isNull())
        return;
    // The ratio is put back on the turned pixmap, so that it still matches the logical size.
    const qreal dpr = m_pixmap.devicePixelRatio();
    QTransform transform;
    transform.rotate(degrees);
    m_pixmap = m_pixmap.transformed(transform, Qt::SmoothTransformation);
    m_pixmap.setDevicePixelRatio(dpr);
    // A quarter turn either way swaps the sides: 200 x 150 becomes 150 x 200. The absolute value
    // lets -90 count as 90, and a half turn leaves the size alone.
    const int quarter = std::abs(degrees) % 360;
    if (quarter == 90 || quarter == 270)
        m_logicalSize.transpose();

    // Keep the window centred where it was.
    const QRect g = geometry();
    // At scale 1.5 a 340 x 265 window at (100, 100) has its centre at (270, 232); turned to 265 x
    // 340 it goes to (138, 62).
    const QPoint centre(g.x() + g.width() / 2, g.y() + g.height() / 2);
    const QSize size = expectedSize();
    setGeometry(QRect(centre - QPoint(size.width() / 2, size.height() / 2), size));
    update();
}

void StickyNoteWindow::mirror()
{
    if (m_pixmap.isNull())
        return;
    const qreal dpr = m_pixmap.devicePixelRatio();
    QTransform transform;
    // Together the two steps send x to width - x; the flip alone would put the image at negative
    // coordinates.
    transform.translate(m_pixmap.width(), 0);
    transform.scale(-1, 1);
    // Mirroring only moves whole pixels, so no smoothing is needed.
    m_pixmap = m_pixmap.transformed(transform, Qt::FastTransformation);
    m_pixmap.setDevicePixelRatio(dpr);
    // A size change forces some window systems to redraw a translucent window completely.
    resize(width() + 1, height());
    // width() already includes the added pixel here, so taking one off restores the size.
    resize(width() - 1, height());
    repaint();
}

void StickyNoteWindow::setOpacityLevel(double opacity)
{
    // The lower limit keeps the pin from fading out of sight: a step down from 0.1 stays at 0.1,
    // and the hint shows 10 %.
    opacity = std::min(opacity, 1.0);
    opacity = std::max(opacity, 0.1);
    m_opacity = opacity;
    setWindowOpacity(opacity);
    showHint(tr("透明度 %1%").arg(nearest(opacity * 100)), HintStyle::Dark, 1500);
}

void StickyNoteWindow::onEdit()
{
    emit editRequested();
}

void StickyNoteWindow::onCloseClicked()
{
    // Only asks the owner to close the pin, whereas a double click also calls close() itself.
    emit closeRequested();
}
