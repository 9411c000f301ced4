#pragma once

#include <QByteArray>
#include <QMutex>
#include <QString>

// Starting the program when the user logs in. On Linux this is an XDG autostart entry,
// "$XDG_CONFIG_HOME/autostart/Skarbo.desktop", whose presence means "on"; it runs the
// executable with "--autostart" and names it in TryExec as well, so that a session skips the
// entry while the program is not installed (the entry stays when the package is removed).
// Safe to use from a worker thread.
class AutoStartEntry
{
public:
    virtual ~AutoStartEntry() = default;
    virtual bool isEnabled() const = 0;
    // Writes (atomically) or removes the entry; false when the change could not be made.
    virtual bool setEnabled(bool enabled, const QString &executable) = 0;
    // Where the entry lives, for log lines.
    virtual QString location() const = 0;
    // An entry that an earlier version wrote for `executable` gets the TryExec line it lacks;
    // the rest of the file, edits of the user's included, stays. An entry for another program,
    // or one that has TryExec already, is left alone. False only when a needed rewrite failed.
    virtual bool addMissingTryExec(const QString &executable) { Q_UNUSED(executable); return true; }

    // The process-wide entry (the XDG one), or the one a test set.
    static AutoStartEntry *instance();
    // Replaces the process-wide entry (not owned); null restores the XDG one.
    static void setInstance(AutoStartEntry *entry);

    // The Exec value: the executable quoted and escaped by the Desktop Entry rules, then
    // " --autostart".
    static QString execLine(const QString &executable);
    // The TryExec value: the executable with the key file's escapes (it is no command line,
    // so it is not quoted).
    static QString tryExecValue(const QString &executable);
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
