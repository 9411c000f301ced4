#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace skarbo::test {

// Starts dbus-daemon with `arguments` in the foreground of `daemon` and returns the address of
// its bus; empty when it did not come up.
inline QByteArray startBusDaemon(QProcess &daemon, const QStringList &arguments)
{
    daemon.start(QStringLiteral("dbus-daemon"),
                 arguments + QStringList{QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (!daemon.waitForStarted(10000))
        return {};
    QElapsedTimer timer;
    timer.start();
    while (!daemon.canReadLine() && timer.elapsed() < 20000)
        daemon.waitForReadyRead(500);
    return daemon.readLine().trimmed();
}

// A session bus of a test's own, for as long as it lives. Its configuration names no service
// folders, so nothing of the machine (key rings, portals) is started on it.
class PrivateSessionBus
{
public:
    PrivateSessionBus()
    {
        const QString config = m_dir.filePath(QStringLiteral("session.conf"));
        QFile file(config);
        if (!m_dir.isValid() || !file.open(QIODevice::WriteOnly))
            return;
        file.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                   " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                   "<busconfig><type>session</type><listen>unix:dir=" +
                   m_dir.path().toUtf8() +
                   "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                   "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                   "<allow own=\"*\"/></policy></busconfig>\n");
        file.close();
        m_address = QString::fromUtf8(startBusDaemon(m_daemon, {QStringLiteral("--config-file=") + config}));
    }

    ~PrivateSessionBus()
    {
        if (m_daemon.state() == QProcess::NotRunning)
            return;
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(5000)) {
            m_daemon.kill();
            m_daemon.waitForFinished(5000);
        }
    }

    QString address() const { return m_address; }

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
};

} // namespace skarbo::test
