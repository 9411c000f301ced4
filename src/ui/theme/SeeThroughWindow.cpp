#include "ui/theme/SeeThroughWindow.h"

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

} // namespace SeeThroughWindow
