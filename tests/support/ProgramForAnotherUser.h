#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <sys/stat.h>
#include <unistd.h>

namespace skarbo::test {

// The arguments that make setpriv run a command as `uid` (its own group, no others).
inline QStringList asUser(uid_t uid)
{
    return {QStringLiteral("--reuid=%1").arg(uid), QStringLiteral("--regid=%1").arg(uid), QStringLiteral("--clear-groups"),
            QStringLiteral("--")};
}

// Whether `uid` can start `program` (its folder, its libraries and all): it answers --version.
inline bool runsAsUser(const QString &program, uid_t uid)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("setpriv"), asUser(uid) + QStringList{program, QStringLiteral("--version")});
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The program as another user can start it, for a test run as root that runs it as `uid`.
// A build tree under a folder only its owner may enter (a checkout in /root) is out of that
// user's reach: the program's folder (executable, libraries, models, translations) is then
// copied into `reachableFolder`, a folder of the test that every user may enter. Empty when
// setpriv is missing or even the copy cannot be started.
inline QString programForAnotherUser(const QString &program, uid_t uid, const QString &folder)
{
    const QString reachableFolder = QDir::cleanPath(folder);
    if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        return QString();
    if (runsAsUser(program, uid))
        return program;
    const QString from = QFileInfo(program).absolutePath();
    const QString to = reachableFolder + QStringLiteral("/program");
    QDir(to).removeRecursively();
    if (!QDir().mkpath(to))
        return QString();
    // Each folder from the test's root down to the copy must be open to others.
    for (QString step = to; step.startsWith(reachableFolder); step = QFileInfo(step).absolutePath()) {
        ::chmod(QFile::encodeName(step).constData(), 0755);
        if (step == reachableFolder)
            break;
    }
    const QStringList wanted{QFileInfo(program).fileName(), QStringLiteral("lib*.so*"), QStringLiteral("models"),
                             QStringLiteral("translations")};
    for (const QFileInfo &entry : QDir(from).entryInfoList(wanted, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        if (entry.isDir()) {
            QDirIterator it(entry.absoluteFilePath(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            QDir().mkpath(target);
            ::chmod(QFile::encodeName(target).constData(), 0755);
            while (it.hasNext()) {
                const QString source = it.next();
                const QString copy = target + source.mid(entry.absoluteFilePath().size());
                if (it.fileInfo().isDir()) {
                    QDir().mkpath(copy);
                    ::chmod(QFile::encodeName(copy).constData(), 0755);
                } else if (!QFile::copy(source, copy)) {
                    return QString();
                }
            }
        } else if (!QFile::copy(entry.absoluteFilePath(), target)) {
            return QString();
        }
    }
    QDirIterator all(to, QDir::Files, QDirIterator::Subdirectories);
    while (all.hasNext()) {
        const QString file = all.next();
        ::chmod(QFile::encodeName(file).constData(), QFileInfo(file).isExecutable() ? 0755 : 0644);
    }
    const QString copied = to + QLatin1Char('/') + QFileInfo(program).fileName();
    return runsAsUser(copied, uid) ? copied : QString();
}

} // namespace skarbo::test
