#pragma once

#include <QByteArray>
#include <QMutex>
#include <QString>

// Starting the program when the user logs in. On Linux this is an XDG autostart entry,
// "$XDG_CONFIG_HOME/autostart/Skarbo.desktop", whose presence means "on"; it runs the
// executable with "--autostart". Safe to use from a worker thread.
class AutoStartEntry
{
public:
    virtual ~AutoStartEntry() = default;
    virtual bool isEnabled() const = 0;
    // Writes (atomically) or removes the entry; false when the change could not be made.
    virtual bool setEnabled(bool enabled, const QString &executable) = 0;
    // Where the entry lives, for log lines.
    virtual QString location() const = 0;

    // The process-wide entry (the XDG one), or the one a test set.
    static AutoStartEntry *instance();
    // Replaces the process-wide entry (not owned); null restores the XDG one.
    static void setInstance(AutoStartEntry *entry);

    // The Exec value: the executable quoted and escaped by the Desktop Entry rules, then
    // " --autostart".
    static QString execLine(const QString &executable);
    // The whole entry file.
    static QByteArray desktopEntry(const QString &executable);
};

// An entry in memory, for tests.
class FakeAutoStartEntry : public AutoStartEntry
{
public:
    explicit FakeAutoStartEntry(bool enabled = false) : m_enabled(enabled) {}
    bool isEnabled() const override
    {
        QMutexLocker lock(&m_mutex);
        return m_enabled;
    }
    bool setEnabled(bool enabled, const QString &executable) override
    {
        QMutexLocker lock(&m_mutex);
        if (failChanges)
            return false;
        m_enabled = enabled;
        m_executable = enabled ? executable : QString();
        return true;
    }
    QString location() const override { return QStringLiteral("memory"); }
    QString executable() const
    {
        QMutexLocker lock(&m_mutex);
        return m_executable;
    }

    bool failChanges = false;

private:
    mutable QMutex m_mutex;
    bool m_enabled = false;
    QString m_executable;
};
