/*
 * Measures a window's frame, computes where it fits on its screen, and resizes or moves the window
 * only when the result differs. keepOnScreen() fits at once with the frame known so far; for a
 * window not yet visible it also starts a chain of event filters, from the widget's Show to the
 * native window's first Expose, that ends in a second fit. The window is held by plain pointer and
 * must outlive its use here.
 */
#include "ui/placement/ScreenFit.h"

#include <QDebug>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

ScreenFit::ScreenFit(QWidget *window, const QString &logTag, std::function<void(const QPoint &)> move)
    : m_window(window), m_tag(logTag), m_move(std::move(move))
{
    // Tests the member, because the parameter has already been moved from.
    if (!m_move)
        m_move = [window](const QPoint &position) { window->move(position); };
}

QRect ScreenFit::fitted(const QRect &frame, const QMargins &margins, const QRect &available, const QSize &minimum)
{
    if (!available.isValid())
        return frame;
    const QSize chrome(margins.left() + margins.right(), margins.top() + margins.bottom());
    QRect r = frame;
    // The minimum wins over the screen, so the result can still be larger than the available area.
    r.setWidth(std::max(std::min(r.width(), available.width()), minimum.width() + chrome.width()));
    r.setHeight(std::max(std::min(r.height(), available.height()), minimum.height() + chrome.height()));
    // The left and top edges win when the frame is too large. With 0 to 1919 available, a 400 wide
    // frame at 1800 moves to 1520; a 2000 wide one starts at 0.
    r.moveLeft(std::max(available.left(), std::min(r.left(), available.right() + 1 - r.width())));
    r.moveTop(std::max(available.top(), std::min(r.top(), available.bottom() + 1 - r.height())));
    return r;
}

void ScreenFit::keepOnScreen()
{
    // The flag keeps a second call before the window shows from starting the chain again.
    if (!m_window->isVisible() && !m_framedCheckDue) {
        m_framedCheckDue = true;
        m_window->installEventFilter(this);
    }
    fitNow();
}

QRect ScreenFit::frameArea(const QWidget *window)
{
    return window->frameGeometry().united(window->geometry());
}

void ScreenFit::fitNow()
{
    const QRect frame = frameArea(m_window);
    QScreen *screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QRect client = m_window->geometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                           frame.bottom() - client.bottom());
    QSize minimum = m_window->minimumSize();
    if (m_minimumGivesWay) {
        const QSize room(available.width() - margins.left() - margins.right(),
                         available.height() - margins.top() - margins.bottom());
        // Each dimension is lowered separately: a 1200x800 minimum with room for 1024x698 becomes
        // 1024x698. This comes before the resize, which Qt would otherwise hold to the old
        // minimum.
        const QSize lowered = minimum.boundedTo(room).expandedTo(QSize(0, 0));
        if (lowered != minimum) {
            qInfo().noquote() << m_tag << "Minimum size" << minimum << "gives way to the screen:" << lowered;
            m_window->setMinimumSize(lowered);
            minimum = lowered;
        }
    }
    const QRect target = fitted(frame, margins, available, minimum);
    if (target == frame)
        return;
    qInfo().noquote() << m_tag << "Kept inside the screen's available area:" << frame << "->" << target;
    // resize() takes the client size, so the margins come off, while the move gets the frame's
    // corner.
    if (target.size() != frame.size())
        m_window->resize(target.width() - margins.left() - margins.right(),
                         target.height() - margins.top() - margins.bottom());
    if (target.topLeft() != frame.topLeft())
        m_move(target.topLeft());
}

bool ScreenFit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Show) {
        // Expose events go to the QWindow, which exists by the time of Show, so the filter moves
        // there from the widget.
        if (QWindow *handle = m_window->windowHandle())
            handle->installEventFilter(this);
        m_window->removeEventFilter(this);
    } else if (event->type() == QEvent::Expose && watched == m_window->windowHandle() && m_window->windowHandle()->isExposed()) {
        watched->removeEventFilter(this);
        m_framedCheckDue = false;
        // After the window manager's own placement of the new frame.
        QTimer::singleShot(0, this, [this] { fitNow(); });
    }
    return QObject::eventFilter(watched, event);
}
