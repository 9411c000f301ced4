#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

// What the system tells about a running process. Any thread.
class ProcessFacts
{
public:
    virtual ~ProcessFacts();

    // The executable's base name without its last extension, spelt as on disk; empty when
    // the process can't be read.
    virtual QString processName(qint64 pid) = 0;
    // Whether the process runs with more rights than an ordinary user (effective uid 0); a
    // process that can't be inspected counts as elevated.
    virtual bool isElevated(qint64 pid) = 0;
    // The same for this program.
    virtual bool selfElevated() = 0;
    // The base names of the files mapped into the process; empty when unreadable.
    virtual QStringList loadedModules(qint64 pid) = 0;

    static std::shared_ptr<ProcessFacts> instance();
    static void setInstance(std::shared_ptr<ProcessFacts> facts);
};

// Reads /proc.
class ProcProcessFacts : public ProcessFacts
{
public:
    QString processName(qint64 pid) override;
    bool isElevated(qint64 pid) override;
    bool selfElevated() override;
    QStringList loadedModules(qint64 pid) override;

    // The base name of a path without its last extension ("/opt/My.App/run.sh" → "run").
    static QString baseNameOf(const QString &path);
};

// Process facts given by a test.
class FakeProcessFacts : public ProcessFacts
{
public:
    struct Process
    {
        QString name;
        bool elevated = false;
        QStringList modules;
    };
    void set(qint64 pid, const Process &process) { m_processes.insert(pid, process); }
    bool self = false;
    int moduleQueries = 0;

    QString processName(qint64 pid) override { return m_processes.value(pid).name; }
    bool isElevated(qint64 pid) override { return m_processes.contains(pid) ? m_processes.value(pid).elevated : true; }
    bool selfElevated() override { return self; }
    QStringList loadedModules(qint64 pid) override
    {
        ++moduleQueries;
        return m_processes.value(pid).modules;
    }

private:
    QHash<qint64, Process> m_processes;
};
