#pragma once

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <csignal>
#include <sys/prctl.h>

namespace skarbo::test {

// A session bus of the test's own (dbus-daemon). Its configuration names no service folders,
// so that nothing on it is started on demand: with gnome-keyring installed, the standard
// session configuration would start a keyring daemon for any client that asks for the
// Secret Service, and leave it running. The daemon ends with this object, and with the test
// process should that die first. The process's DBUS_SESSION_BUS_ADDRESS points at the bus
// while it lives.
class PrivateSessionBus
{
public:
    PrivateSessionBus()
        : m_hadPrevious(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        , m_previous(qgetenv("DBUS_SESSION_BUS_ADDRESS"))
    {
        const QString config = m_folder.filePath(QStringLiteral("session-bus.conf"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        file.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                   " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                   "<busconfig>\n"
                   "  <type>session</type>\n"
                   "  <listen>unix:tmpdir=/tmp</listen>\n"
                   "  <auth>EXTERNAL</auth>\n"
                   "  <policy context=\"default\">\n"
                   "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                   "    <allow eavesdrop=\"true\"/>\n"
                   "    <allow own=\"*\"/>\n"
                   "  </policy>\n"
                   "</busconfig>\n");
        file.close();
        endWithParent(m_daemon);
        m_daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                                                       QStringLiteral("--print-address=1")});
        if (!m_daemon.waitForStarted(10000))
            return;
        QElapsedTimer timer;
        timer.start();
        while (!m_daemon.canReadLine() && timer.elapsed() < 20000 && m_daemon.state() == QProcess::Running)
            m_daemon.waitForReadyRead(500);
        m_address = m_daemon.readLine().trimmed();
        if (!m_address.isEmpty())
            qputenv("DBUS_SESSION_BUS_ADDRESS", m_address);
    }

    ~PrivateSessionBus()
    {
        stop(m_daemon);
        if (m_hadPrevious)
            qputenv("DBUS_SESSION_BUS_ADDRESS", m_previous);
        else
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    }

    PrivateSessionBus(const PrivateSessionBus &) = delete;
    PrivateSessionBus &operator=(const PrivateSessionBus &) = delete;

    bool ready() const { return !m_address.isEmpty(); }
    QByteArray address() const { return m_address; }

    // A helper process of a test gets SIGTERM when the test process ends, even by a crash.
    static void endWithParent(QProcess &process)
    {
        process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    }
    static void stop(QProcess &process)
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

private:
    QTemporaryDir m_folder;
    bool m_hadPrevious;
    QByteArray m_previous;
    QProcess m_daemon;
    QByteArray m_address;
};

} // namespace skarbo::test
