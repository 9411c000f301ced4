#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

class QGuiApplication;
class QScreen;
class QTimer;
class QWidget;

// Follows the monitors while the program runs: docking, a projector unplugged, a resolution
// changed. Once a change has settled (a monitor added, removed, moved or resized, or its work
// area changed), every window of the program that lost sight through it (moved by the window
// manager to a strip at an edge, left where no monitor shows it, cut down in size) goes back
// onto the nearest monitor, wholly inside its work area, at the size it had; then `settled` is
// emitted for the parts of the program that follow the monitors themselves.
//
// Windows that follow something else than the monitors (a frozen screen, a recorded area) or
// that are placed by another window (a toolbar beside its editor) are left out with
// placesItself(); a window that another program took into one of its own (the tray icon in an
// XEmbed tray) is left to that program.
class ScreenLayoutWatcher : public QObject
{
    Q_OBJECT
public:
    struct Monitor
    {
        QString name;
        QRect geometry;  // global logical pixels
        QRect available; // the work area: without panels and docks
        double ratio = 1.0;
        bool operator==(const Monitor &other) const
        {
            return name == other.name && geometry == other.geometry && available == other.available
                   && ratio == other.ratio;
        }
    };

    // The process-wide watcher, made on the first call after the application object (null
    // without a graphical application).
    static ScreenLayoutWatcher *instance();

    // The window is not moved by the watcher.
    static void placesItself(QWidget *window);
    static bool isPlacedByItself(const QWidget *window);

    static QList<Monitor> currentMonitors();
    // Whether `rect` (global logical pixels) shows on at least one pixel of a monitor now.
    static bool shownOnAnyMonitor(const QRect &rect);
    // The monitor showing the most of `rect`, else the one nearest to it; -1 without monitors.
    static int nearestMonitor(const QRect &rect, const QList<Monitor> &monitors);

    // Where a window whose frame was `frameBefore` under the monitors `before` goes now that the
    // monitors are `after` and its frame is `frameNow`; nothing when it stays. It goes when it
    // shows a smaller share of itself than before, or when its size changed meanwhile (a window
    // manager cut it down): back to its place and size, following its monitor where that one
    // only moved, else onto the nearest monitor, shrunk to the work area when larger but never
    // below `minimumFrame`.
    static std::optional<QRect> placementAfterChange(const QRect &frameBefore, const QRect &frameNow,
                                                     const QList<Monitor> &before, const QList<Monitor> &after,
                                                     const QSize &minimumFrame);

    // The monitors as of the last settled change.
    QList<Monitor> monitors() const { return m_monitors; }

signals:
    // After a change settled and the windows were moved; also for a change of work areas only.
    void settled();

private:
    explicit ScreenLayoutWatcher(QGuiApplication *app);
    void watchScreen(QScreen *screen);
    void noteChange();
    void settle();
    // Where a shown window stood when a change began, before any window manager moved it.
    struct Standing
    {
        QPointer<QWidget> window;
        QRect frame;
        QSize size; // without the frame: a window manager replaced meanwhile frames it anew
    };
    void placeWindow(QWidget *window, const Standing &before, const QList<Monitor> &after);

    QTimer *m_settleTimer = nullptr;
    QList<Monitor> m_monitors;
    QHash<QWidget *, Standing> m_standingBefore;
    bool m_changePending = false;
};
