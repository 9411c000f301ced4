#pragma once

#include "support/PrivateSessionBus.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <sys/types.h>

namespace skarbo::test {

// A Secret Service of the caller's own, never the user's keyring: a gnome-keyring-daemon on a
// PrivateSessionBus, its login keyring made and unlocked with a password in a home folder of
// its own. Both daemons end with this object (and with the calling process, should that die
// first). The process's DBUS_SESSION_BUS_ADDRESS points at the bus while it lives.
class PrivateSecretService
{
public:
    static bool installed() { return !QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon")).isEmpty(); }

    PrivateSecretService()
    {
        if (!m_bus.ready() || !m_home.isValid())
            return;
        start(true);
    }

    // The daemon started again, as at a new login: with its login keyring unlocked, or locked
    // (as when the login does not unlock it); false when it did not come up.
    bool restart(bool unlocked)
    {
        ::kill(pid_t(m_daemon.processId()), SIGCONT);
        PrivateSessionBus::stop(m_daemon);
        QElapsedTimer gone;
        gone.start();
        while (nameOwned() && gone.elapsed() < 10000)
            QThread::msleep(50);
        start(unlocked);
        return m_ready;
    }

    ~PrivateSecretService()
    {
        if (m_daemon.state() == QProcess::Running)
            ::kill(pid_t(m_daemon.processId()), SIGCONT);
        PrivateSessionBus::stop(m_daemon);
    }

    PrivateSecretService(const PrivateSecretService &) = delete;
    PrivateSecretService &operator=(const PrivateSecretService &) = delete;

    bool ready() const { return m_ready; }
    QByteArray busAddress() const { return m_bus.address(); }

    // A keyring that stops answering (SIGSTOP), and one that answers again.
    bool pause(bool paused) const
    {
        return ::kill(pid_t(m_daemon.processId()), paused ? SIGSTOP : SIGCONT) == 0;
    }

private:
    void start(bool unlocked)
    {
        m_ready = false;
        const QString home = m_home.path();
        for (const char *sub : {"data", "config", "runtime"})
            QDir().mkpath(home + QLatin1Char('/') + QLatin1String(sub));
        QFile::setPermissions(home + QStringLiteral("/runtime"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
        m_daemon.setProcessEnvironment(env);
        PrivateSessionBus::endWithParent(m_daemon);
        QStringList arguments{QStringLiteral("--foreground"), QStringLiteral("--components=secrets")};
        if (unlocked)
            arguments.insert(1, QStringLiteral("--unlock"));
        m_daemon.start(QStringLiteral("gnome-keyring-daemon"), arguments);
        if (!m_daemon.waitForStarted(10000))
            return;
        // The password, then the end of input: the daemon reads up to it before it starts.
        if (unlocked) {
            m_daemon.write("test-password");
            m_daemon.waitForBytesWritten(5000);
        }
        m_daemon.closeWriteChannel();
        QElapsedTimer timer;
        timer.start();
        while (!(m_ready = nameOwned()) && timer.elapsed() < 20000 && m_daemon.state() == QProcess::Running)
            QThread::msleep(50);
    }

    static bool nameOwned()
    {
        QProcess ask;
        ask.start(QStringLiteral("dbus-send"),
                  {QStringLiteral("--session"), QStringLiteral("--print-reply"), QStringLiteral("--dest=org.freedesktop.DBus"),
                   QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus.NameHasOwner"),
                   QStringLiteral("string:org.freedesktop.secrets")});
        return ask.waitForFinished(10000) && ask.readAllStandardOutput().contains("boolean true");
    }

    PrivateSessionBus m_bus;
    QTemporaryDir m_home;
    QProcess m_daemon;
    bool m_ready = false;
};

} // namespace skarbo::test
