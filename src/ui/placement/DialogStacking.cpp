#include "ui/placement/DialogStacking.h"

#include "platform/DesktopState.h"
#include "ui/placement/ScreenFit.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QWidget>
#include <QWindow>

namespace {

bool outsideWindowManager(const QWidget *window)
{
    return window->windowFlags() & Qt::BypassWindowManagerHint;
}

bool staysOnTop(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    return (window->windowFlags() | (handle ? handle->flags() : Qt::WindowFlags())) & Qt::WindowStaysOnTopHint;
}

// Where the dialog will stand. A dialog places itself only in its own show event (after the
// application's filters): centred over its parent's window, else on the screen under the
// pointer, unless it was moved on purpose.
QRect expectedArea(const QWidget *dialog)
{
    if (dialog->testAttribute(Qt::WA_Moved))
        return ScreenFit::frameArea(dialog);
    QRect area(QPoint(0, 0), ScreenFit::frameArea(dialog).size());
    if (const QWidget *parent = dialog->parentWidget()) {
        area.moveCenter(ScreenFit::frameArea(parent->window()).center());
    } else {
        const QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (screen)
            area.moveCenter(screen->availableGeometry().center());
    }
    return area;
}

// Our visible top-level windows, other than `dialog`, that stand above the windows the window
// manager stacks normally and meet `area`: those that stay on top, or, with `unmanaged`, those
// outside the window manager's control.
QList<QWidget *> windowsOver(const QWidget *dialog, const QRect &area, bool unmanaged)
{
    QList<QWidget *> over;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window == dialog || !window->isVisible() || !window->isWindow())
            continue;
        const Qt::WindowType type = window->windowType();
        if (type == Qt::Popup || type == Qt::ToolTip)
            continue;
        if (unmanaged != outsideWindowManager(window) || (!unmanaged && !staysOnTop(window)))
            continue;
        if (ScreenFit::frameArea(window).intersects(area))
            over << window;
    }
    return over;
}

class DialogStackingFilter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            if (auto *widget = qobject_cast<QWidget *>(watched); isDialog(widget))
                dialogShown(widget);
            break;
        case QEvent::Hide:
            if (auto *widget = qobject_cast<QWidget *>(watched); isDialog(widget))
                dialogHidden(widget);
            break;
        case QEvent::Expose:
            if (auto *window = qobject_cast<QWindow *>(watched); window && window->isExposed())
                dialogExposed(window);
            break;
        default:
            break;
        }
        return false;
    }

private:
    struct Grabs
    {
        QPointer<QWidget> keyboard;
        QPointer<QWidget> mouse;
    };

    static bool isDialog(const QWidget *widget)
    {
        return widget && widget->isWindow() && widget->windowType() == Qt::Dialog;
    }

    void dialogShown(QWidget *dialog)
    {
        // Keys and clicks go to the dialog, not to a window that holds them; a dialog that
        // shows without taking the keyboard leaves them where they are.
        Grabs grabs;
        const bool takesKeys = !dialog->testAttribute(Qt::WA_ShowWithoutActivating);
        if (QWidget *grabber = QWidget::keyboardGrabber();
            takesKeys && grabber && grabber != dialog && !dialog->isAncestorOf(grabber)) {
            grabs.keyboard = grabber;
            grabber->releaseKeyboard();
        }
        if (QWidget *grabber = QWidget::mouseGrabber();
            takesKeys && grabber && grabber != dialog && !dialog->isAncestorOf(grabber)) {
            grabs.mouse = grabber;
            grabber->releaseMouse();
        }
        if (grabs.keyboard || grabs.mouse) {
            m_grabs.insert(dialog, grabs);
            forgetOnDestruction(dialog);
        }

        QWindow *handle = dialog->windowHandle();
        if (!handle)
            return;
        // Above windows that stay on top the window manager keeps only a window that stays on
        // top too, decided before it maps the dialog; as their transient it also stays with them.
        const QList<QWidget *> managed = windowsOver(dialog, expectedArea(dialog), false);
        if (!managed.isEmpty()) {
            if (!handle->transientParent() && managed.first()->windowHandle())
                handle->setTransientParent(managed.first()->windowHandle());
            handle->setFlags(handle->flags() | Qt::WindowStaysOnTopHint);
        }
        m_pending.insert(handle, dialog);
        forgetOnDestruction(dialog);
    }

    void dialogExposed(QWindow *handle)
    {
        const auto it = m_pending.find(handle);
        if (it == m_pending.end())
            return;
        const QPointer<QWidget> dialog = it.value();
        m_pending.erase(it);
        if (!dialog || !dialog->isVisible())
            return;
        // Once the dialog is on the screen, in its place and framed, our windows that the
        // window manager cannot stack go below it. A dialog that leaves the keyboard to them
        // leaves them above it too: moved below it, they would also go below every window the
        // window manager keeps above it (a focused full-screen program), grabs and all.
        const bool takesKeys = !dialog->testAttribute(Qt::WA_ShowWithoutActivating);
        if (takesKeys && QGuiApplication::platformName() == QLatin1String("xcb")) {
            QList<quint64> below;
            for (QWidget *window : windowsOver(dialog, ScreenFit::frameArea(dialog), true))
                below << quint64(window->winId());
            if (!below.isEmpty())
                DesktopState::stackBelow(below, quint64(dialog->winId()));
        }
        dialog->raise();
        if (takesKeys)
            dialog->activateWindow();
    }

    void dialogHidden(QWidget *dialog)
    {
        if (QWindow *handle = dialog->windowHandle())
            m_pending.remove(handle);
        const Grabs grabs = m_grabs.take(dialog);
        if (grabs.keyboard && grabs.keyboard->isVisible() && !QWidget::keyboardGrabber())
            grabs.keyboard->grabKeyboard();
        if (grabs.mouse && grabs.mouse->isVisible() && !QWidget::mouseGrabber())
            grabs.mouse->grabMouse();
    }

    void forgetOnDestruction(QWidget *dialog)
    {
        if (m_watched.contains(dialog))
            return;
        m_watched.insert(dialog);
        connect(dialog, &QObject::destroyed, this, [this, dialog] {
            m_watched.remove(dialog);
            m_grabs.remove(dialog);
            m_pending.removeIf([dialog](QHash<QWindow *, QPointer<QWidget>>::iterator it) {
                return it.value().isNull() || it.value() == dialog;
            });
        });
    }

    QHash<QWindow *, QPointer<QWidget>> m_pending; // shown, not yet on the screen
    QHash<QWidget *, Grabs> m_grabs;
    QSet<QWidget *> m_watched;
};

} // namespace

namespace DialogStacking {

void install()
{
    static QPointer<DialogStackingFilter> filter;
    if (filter || !qApp)
        return;
    filter = new DialogStackingFilter(qApp);
    qApp->installEventFilter(filter);
}

} // namespace DialogStacking
