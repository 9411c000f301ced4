#pragma once

#include "support/PrivateSessionBus.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

namespace skarbo::test {

// A private session bus with an accessibility bus launcher on it, for the duration of a
// test. The calling process's DBUS_SESSION_BUS_ADDRESS points at it while it lives.
class AccessibilityBus
{
public:
    AccessibilityBus()
    {
        if (!m_bus.ready())
            return;
        QElapsedTimer timer;
        timer.start();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        m_launcher.setProcessEnvironment(env);
        PrivateSessionBus::endWithParent(m_launcher);
        m_launcher.start(QStringLiteral("/usr/libexec/at-spi-bus-launcher"), {QStringLiteral("--launch-immediately")});
        m_launcher.waitForStarted(10000);
        // The launcher registers "org.a11y.Bus" once its own bus is up.
        while (timer.elapsed() < 30000) {
            QProcess ask;
            ask.start(QStringLiteral("dbus-send"),
                      {QStringLiteral("--session"), QStringLiteral("--print-reply"), QStringLiteral("--dest=org.a11y.Bus"),
                       QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus.GetAddress")});
            ask.waitForFinished(5000);
            if (ask.exitCode() == 0 && ask.readAllStandardOutput().contains("unix:")) {
                m_ready = true;
                break;
            }
            QThread::msleep(100);
        }
    }

    ~AccessibilityBus() { PrivateSessionBus::stop(m_launcher); }

    bool ready() const { return m_ready; }
    QByteArray address() const { return m_bus.address(); }

    // The environment for a program whose widgets shall be seen on the bus.
    static QProcessEnvironment accessibleEnvironment()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        return env;
    }

private:
    PrivateSessionBus m_bus;
    QProcess m_launcher;
    bool m_ready = false;
};

} // namespace skarbo::test
