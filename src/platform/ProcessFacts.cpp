/*
 * Answers questions about a process by reading its entries under /proc: its name, its effective
 * user and the files mapped into it. Callers get the shared object from instance(), which makes
 * the /proc reader on first use unless setInstance() has put another in place. s_mutex guards only
 * that pointer; the readers keep no state between calls.
 */
#include "platform/ProcessFacts.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>

#include <unistd.h>

ProcessFacts::~ProcessFacts() = default;

namespace {

QMutex s_mutex;
std::shared_ptr<ProcessFacts> s_instance;

QString procPath(qint64 pid, const char *entry)
{
    return QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(entry));
}

} // namespace

std::shared_ptr<ProcessFacts> ProcessFacts::instance()
{
    QMutexLocker lock(&s_mutex);
    if (!s_instance)
        s_instance = std::make_shared<ProcProcessFacts>();
    // The caller gets its own reference, so the object outlives a setInstance() made meanwhile.
    return s_instance;
}

void ProcessFacts::setInstance(std::shared_ptr<ProcessFacts> facts)
{
    QMutexLocker lock(&s_mutex);
    // After a null pointer is set, the next instance() makes a new /proc reader.
    s_instance = std::move(facts);
}

QString ProcProcessFacts::baseNameOf(const QString &path)
{
    QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // A dot at the start is part of the name: ".hidden" stays whole, while "python3.11" becomes
    // "python3".
    if (dot > 0)
        name.truncate(dot);
    return name;
}

QString ProcProcessFacts::processName(qint64 pid)
{
    if (pid <= 0)
        return {};
    // The executable's own name; the kernel's short name (at most 15 characters) when the
    // link can't be read (another user's process).
    QString exe = QFileInfo(procPath(pid, "exe")).symLinkTarget();
    // The kernel adds these ten characters to the link when the executable's file has been removed
    // while it runs.
    if (exe.endsWith(QLatin1String(" (deleted)")))
        exe.chop(10);
    if (!exe.isEmpty())
        return baseNameOf(exe);
    QFile comm(procPath(pid, "comm"));
    if (!comm.open(QIODevice::ReadOnly))
        return {};
    return baseNameOf(QString::fromLocal8Bit(comm.readAll().trimmed()));
}

bool ProcProcessFacts::isElevated(qint64 pid)
{
    if (pid <= 0)
        return true;
    QFile status(procPath(pid, "status"));
    if (!status.open(QIODevice::ReadOnly))
        return true;
    // "Uid:\treal\teffective\tsaved\tfilesystem"
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (!line.startsWith("Uid:"))
            continue;
        // "Uid:\t1000\t0\t0\t0" becomes "1000 0 0 0"; the second field, the effective uid, is "0",
        // so the process counts as elevated.
        const QList<QByteArray> ids = line.mid(4).simplified().split(' ');
        return ids.size() < 2 || ids.at(1) == "0";
    }
    return true;
}

bool ProcProcessFacts::selfElevated()
{
    return geteuid() == 0;
}

QStringList ProcProcessFacts::loadedModules(qint64 pid)
{
    QFile maps(procPath(pid, "maps"));
    if (pid <= 0 || !maps.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> seen;
    QStringList modules;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        // address perms offset dev inode path
        const int slash = line.indexOf('/');
        if (slash < 0)
            continue;
        const QByteArray path = line.mid(slash);
        const QString name = QString::fromLocal8Bit(path.mid(path.lastIndexOf('/') + 1));
        // A library is usually mapped in several pieces, one line each; the set keeps one name,
        // and the list keeps the order of first appearance.
        if (!seen.contains(name)) {
            seen.insert(name);
            modules.append(name);
        }
    }
    return modules;
}
