#pragma once

#include "platform/DesktopState.h"

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>

namespace skarbo::test {

// What the screen shows at a point, other programs' windows included.
inline QColor screenPixel(const QPoint &global)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, global.x(), global.y(), 1, 1).toImage().pixelColor(0, 0);
}

// openbox on the suite's X server for the life of the object, and no compositor: the plain
// X11 desktop where translucent pixels show black and a window manager frames and stacks the
// windows. Start it before the windows it should manage (a member of the test object is).
class OpenboxSession
{
public:
    OpenboxSession()
    {
        m_process.start(QStringLiteral("openbox"), {});
        if (!m_process.waitForStarted(5000) || !QTest::qWaitFor([] { return !managerWindow().isEmpty(); }, 10000))
            return;
        // Announced a little before it takes the windows over, and a window mapped meanwhile
        // may stay unmanaged: ready once it frames a new one.
        for (int attempt = 0; attempt < 20 && !m_ready; ++attempt) {
            QWidget probe(nullptr, Qt::Window);
            probe.setAttribute(Qt::WA_ShowWithoutActivating);
            probe.setGeometry(-200, -200, 20, 20);
            probe.show();
            m_ready = QTest::qWaitFor([&probe] { return probe.frameGeometry().top() < probe.geometry().top(); }, 500);
        }
    }
    ~OpenboxSession()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        (void)QTest::qWaitFor([] { return managerWindow().isEmpty(); }, 5000);
    }
    bool isReady() const { return m_ready; }

    // The window that a running window manager names on the root window, empty without one.
    static QString managerWindow()
    {
        const QString root = output({QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
        const QRegularExpressionMatch id = QRegularExpression(QStringLiteral("window id # (0x[0-9a-f]+)")).match(root);
        if (!id.hasMatch())
            return {};
        // A manager that has gone leaves the property behind, naming a window that no longer exists.
        const QString name = output({QStringLiteral("-id"), id.captured(1), QStringLiteral("_NET_WM_NAME")});
        return name.contains(QStringLiteral("Openbox")) ? id.captured(1) : QString();
    }

private:
    static QString output(const QStringList &xpropArgs)
    {
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"), xpropArgs);
        xprop.waitForFinished(5000);
        return QString::fromLocal8Bit(xprop.readAllStandardOutput());
    }

    QProcess m_process;
    bool m_ready = false;
};

// A compositing manager that draws shadows, as most picom set-ups do, on the suite's X server
// for the life of the object. Empty when picom is not installed.
class ShadowingCompositor
{
public:
    ShadowingCompositor()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("picom")).isEmpty())
            return;
        m_process.start(QStringLiteral("picom"), {QStringLiteral("--config"), QStringLiteral("/dev/null"),
                                                  QStringLiteral("--backend"), QStringLiteral("xrender"),
                                                  QStringLiteral("--shadow")});
        m_ready = m_process.waitForStarted(5000) && QTest::qWaitFor([] { return compositorRuns(); }, 10000);
    }
    ~ShadowingCompositor()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        (void)QTest::qWaitFor([] { return !compositorRuns(); }, 5000);
    }
    bool isReady() const { return m_ready; }

private:
    // A compositing manager owns the screen's _NET_WM_CM_S0 selection.
    static bool compositorRuns() { return DesktopState::hasCompositingManager(); }

    QProcess m_process;
    bool m_ready = false;
};

// What the X server holds about a native window of ours, read as another client reads it.
inline QString windowProperty(quint64 window, const char *name)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window), QLatin1String(name)});
    xprop.waitForFinished(5000);
    return QString::fromLocal8Bit(xprop.readAllStandardOutput()).trimmed();
}

// Whether the window asks compositing managers for no shadow.
inline bool asksForNoShadow(quint64 window)
{
    return windowProperty(window, "_COMPTON_SHADOW").endsWith(QStringLiteral(" = 0"));
}

// Whether no window manager handles the window (override-redirect).
inline bool outsideWindowManager(quint64 window)
{
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)});
    xwininfo.waitForFinished(5000);
    return QString::fromLocal8Bit(xwininfo.readAllStandardOutput()).contains(QStringLiteral("Override Redirect State: yes"));
}

// The desktop in one colour: a frameless window over the screen that stays below the others
// and never takes the focus. One row short of the screen: openbox raises an undecorated window
// of the screen's size above every other while nothing else has the focus.
class DesktopBackdrop : public QWidget
{
public:
    explicit DesktopBackdrop(const QColor &colour)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint
                               | Qt::WindowDoesNotAcceptFocus)
    {
        setAttribute(Qt::WA_ShowWithoutActivating);
        setStyleSheet(QStringLiteral("background: %1;").arg(colour.name()));
        setGeometry(QGuiApplication::primaryScreen()->geometry().adjusted(0, 0, 0, -1));
        show();
        m_colour = colour;
    }
    // Whether the screen shows it (in its top-left corner).
    bool isShown() const
    {
        return screenPixel(QPoint(0, 0)) == m_colour;
    }

private:
    QColor m_colour;
};

} // namespace skarbo::test
