#include "ui/theme/SeeThroughWindow.h"

#include "platform/CompositorHints.h"
#include "platform/DesktopState.h"

#include <QEvent>
#include <QPainterPath>
#include <QWidget>

namespace {

// Re-cuts its window to the rounded rectangle of its size whenever the size changes.
class RoundedShape : public QObject
{
public:
    RoundedShape(QWidget *window, qreal radius, int inset)
        : QObject(window), m_window(window), m_radius(radius), m_inset(inset)
    {
        window->installEventFilter(this);
        apply();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
            apply();
        return false;
    }

private:
    void apply()
    {
        const QRect area = m_window->rect().adjusted(m_inset, m_inset, -m_inset, -m_inset);
        SeeThroughWindow::showOnly(m_window, SeeThroughWindow::roundedRect(area, m_radius));
    }

    QWidget *m_window;
    qreal m_radius;
    int m_inset;
};

// Asks for no shadow whenever its window shows: the show event comes before the native window is
// mapped, so a compositor never draws one, and a native window made anew is asked again.
class Shadowless : public QObject
{
public:
    explicit Shadowless(QWidget *window) : QObject(window), m_window(window)
    {
        window->installEventFilter(this);
        if (window->isVisible())
            apply();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Show)
            apply();
        return false;
    }

private:
    void apply() { CompositorHints::suppressShadow(m_window->windowHandle()); }

    QWidget *m_window;
};

} // namespace

namespace SeeThroughWindow {

bool blends()
{
    return DesktopState::hasCompositingManager();
}

bool setUp(QWidget *window)
{
    const bool translucent = blends();
    window->setAttribute(Qt::WA_TranslucentBackground, translucent);
    if (!translucent) {
        // The palette's background goes under the window's own painting, so the edges of
        // what it paints never blend with black.
        window->setAttribute(Qt::WA_NoSystemBackground, false);
        window->setAttribute(Qt::WA_OpaquePaintEvent, false);
    }
    return translucent;
}

void showOnly(QWidget *window, const QRegion &painted)
{
    if (window->testAttribute(Qt::WA_TranslucentBackground) && blends())
        window->clearMask();
    else
        window->setMask(painted);
}

QRegion roundedRect(const QRect &rect, qreal radius)
{
    if (rect.isEmpty())
        return QRegion();
    QPainterPath path;
    path.addRoundedRect(QRectF(rect), radius, radius);
    return QRegion(path.toFillPolygon().toPolygon(), Qt::WindingFill);
}

void keepRounded(QWidget *window, qreal radius, int inset)
{
    setUp(window);
    new RoundedShape(window, radius, inset);
}

void keepShadowless(QWidget *window)
{
    new Shadowless(window);
}

} // namespace SeeThroughWindow
