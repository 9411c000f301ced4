#pragma once

#include "support/TestMain.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRect>
#include <QScreen>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace skarbo::test {

// An X server of the test's own whose monitors change while the test runs, as docking and
// unplugging change them: two RandR 1.5 monitors side by side on a 3840x1080 screen, "L"
// (0,0 1920x1080, the primary one) and "R" (1920,0 1920x1080). Monitors are taken away, added
// or resized with xrandr, and the toolkit sees them come and go like outputs switched on and
// off. Made before the application object, whose connection goes to this server.
class PrivateMonitors
{
public:
    PrivateMonitors()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("xrandr")).isEmpty())
            return;
        m_server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                              QStringLiteral("0"), QStringLiteral("3840x1080x24"), QStringLiteral("+extension"),
                              QStringLiteral("RANDR"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                              QStringLiteral("-noreset")});
        if (!m_server.waitForStarted(10000))
            return;
        for (int i = 0; i < 200 && !m_server.canReadLine(); ++i)
            m_server.waitForReadyRead(100);
        if (!m_server.canReadLine())
            return;
        m_display = QLatin1Char(':') + QString::fromLatin1(m_server.readLine()).trimmed();
        qputenv("DISPLAY", m_display.toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
        m_ready = setMonitor(QStringLiteral("L"), QRect(0, 0, 1920, 1080), QStringLiteral("screen"))
                  && setMonitor(QStringLiteral("R"), QRect(1920, 0, 1920, 1080))
                  && xrandr({QStringLiteral("--output"), QStringLiteral("screen"), QStringLiteral("--primary")});
    }
    ~PrivateMonitors()
    {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            if (!m_server.waitForFinished(5000))
                m_server.kill();
            m_server.waitForFinished(5000);
        }
    }
    PrivateMonitors(const PrivateMonitors &) = delete;
    PrivateMonitors &operator=(const PrivateMonitors &) = delete;

    bool ready() const { return m_ready; }
    QString display() const { return m_display; }

    // Adds the monitor, or gives it a new geometry; `output` binds it to the screen's output
    // ("none": a monitor of its own). A monitor that exists is replaced in the same request,
    // as a mode change replaces an output's monitor.
    bool setMonitor(const QString &name, const QRect &geometry, const QString &output = QStringLiteral("none"))
    {
        QStringList arguments;
        if (listMonitors().contains(QLatin1Char(' ') + name + QLatin1Char(' ')))
            arguments << QStringLiteral("--delmonitor") << name;
        return xrandr(arguments << QStringLiteral("--setmonitor") << name << monitorSpec(geometry) << output);
    }
    // "xrandr --listmonitors" as it reads.
    QString listMonitors()
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("xrandr"), {QStringLiteral("--listmonitors")});
        p.waitForFinished(10000);
        return QString::fromLocal8Bit(p.readAllStandardOutput());
    }
    bool removeMonitor(const QString &name) { return xrandr({QStringLiteral("--delmonitor"), name}); }
    bool xrandr(const QStringList &arguments, bool sizeRefusedForOutput = false)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("xrandr"), arguments);
        return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

private:
    // Physical size in millimetres at about 96 dots per inch, as a desktop monitor has.
    static QString monitorSpec(const QRect &geometry)
    {
        return QStringLiteral("%1/%2x%3/%4+%5+%6")
            .arg(geometry.width())
            .arg(geometry.width() * 254 / 960)
            .arg(geometry.height())
            .arg(geometry.height() * 254 / 960)
            .arg(geometry.x())
            .arg(geometry.y());
    }

    QProcess m_server;
    QString m_display;
    bool m_ready = false;
};

// The toolkit's screen of a monitor, null when it has none (now).
inline QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

// Whether `frame` lies wholly on the monitor.
inline bool whollyOn(const QRect &frame, const QString &monitor)
{
    QScreen *screen = screenNamed(monitor);
    return screen && screen->geometry().contains(frame);
}

} // namespace skarbo::test

// The test's monitors (SKARBO_TEST_MAIN_WITH_MONITORS).
skarbo::test::PrivateMonitors &monitors();

// Like SKARBO_TEST_MAIN, on an X server of the test's own with the monitors L and R; the
// test object reaches them through `monitors()`.
#define SKARBO_TEST_MAIN_WITH_MONITORS(TestObject)                                                                   \
    skarbo::test::PrivateMonitors *g_privateMonitors = nullptr;                                                    \
    skarbo::test::PrivateMonitors &monitors() { return *g_privateMonitors; }                                       \
    int main(int argc, char *argv[])                                                                               \
    {                                                                                                              \
        skarbo::test::IsolatedProfile profile;                                                                     \
        skarbo::test::PrivateMonitors privateMonitors;                                                             \
        if (!privateMonitors.ready()) {                                                                            \
            qWarning("No X server with changeable monitors (Xvfb with RandR and xrandr are needed)");              \
            return 1;                                                                                              \
        }                                                                                                          \
        g_privateMonitors = &privateMonitors;                                                                      \
        SKARBO_TEST_RUN(TestObject)                                                                                \
    }
