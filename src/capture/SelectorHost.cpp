#include "capture/SelectorHost.h"

#include "capture/RegionSelector.h"
#include "platform/OffscreenWindow.h"
#include "ui/placement/ScreenLayoutWatcher.h"

#include <QDebug>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>

SelectorHost::SelectorHost(bool translucent)
    : QWidget(nullptr)
    , m_translucent(translucent)
{
    // The window of the selectors: the same kind of window a selector is on its own.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground, translucent);
    setAttribute(Qt::WA_NoSystemBackground, true);
    // A selector covers the whole window and paints every pixel of it.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    setFocusPolicy(Qt::NoFocus);
    // Covers what each selector covers, or waits off the screen between captures.
    ScreenLayoutWatcher::placesItself(this);
}

SelectorHost::~SelectorHost()
{
    // The selectors go first, while this window is still whole: they hide it on their way out.
    const QList<RegionSelector *> selectors = findChildren<RegionSelector *>(QString(), Qt::FindDirectChildrenOnly);
    qDeleteAll(selectors);
}

void SelectorHost::cover(const QRect &area)
{
    if (!area.isEmpty() && geometry() != area)
        setGeometry(area);
}

void SelectorHost::warmUp(const QRect &area)
{
    if (m_warming || isVisible() || area.isEmpty())
        return;
    cover(area);
    create();
    if (!OffscreenWindow::takeOffScreen(windowHandle())) {
        qDebug() << "[SelectorHost] The window cannot be painted off the screen; no warm-up";
        return;
    }
    m_warming = true;
    show();
    // Painted and handed to the server when the server reports the window exposed.
    QTimer::singleShot(2000, this, [this] {
        if (m_warming)
            finishWarmUp();
    });
}

void SelectorHost::prepareForUse()
{
    if (m_warming)
        finishWarmUp();
}

void SelectorHost::finishWarmUp()
{
    m_warming = false;
    // Requests of one connection are handled in order: the server has read the frame before the
    // window, hidden first, comes back on the screen.
    hide();
    OffscreenWindow::returnToScreen(windowHandle());
    qDebug() << "[SelectorHost] Selector window warmed up:" << geometry();
}

void SelectorHost::paintEvent(QPaintEvent *event)
{
    if (!m_warming)
        return;
    // Every pixel once, so that the window's image is in memory on this side too.
    QPainter painter(this);
    if (m_translucent) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(event->rect(), Qt::transparent);
    } else {
        painter.fillRect(event->rect(), Qt::black);
    }
    // The frame goes to the server when this paint returns; the window is hidden after that.
    QTimer::singleShot(0, this, [this] {
        if (m_warming)
            finishWarmUp();
    });
}
