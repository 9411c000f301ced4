#include "platform/ArchiveUnpacker.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <sys/stat.h>

namespace ArchiveUnpacker {

namespace {

struct Run
{
    bool ok = false;
    QByteArray output;
    QString error;
};

Run runProgram(const QString &tool, const QStringList &arguments, int timeoutMs)
{
    Run run;
    QProcess process;
    process.setProgram(tool);
    process.setArguments(arguments);
    process.start();
    if (!process.waitForStarted()) {
        run.error = process.errorString();
        return run;
    }
    if (!process.waitForFinished(timeoutMs)) {
        run.error = process.errorString();
        process.kill();
        process.waitForFinished(1000);
        return run;
    }
    run.output = process.readAllStandardOutput();
    const QString stderrText = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    run.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!run.ok)
        run.error = stderrText.isEmpty() ? QStringLiteral("exit code %1").arg(process.exitCode()) : stderrText;
    return run;
}

QList<QByteArray> lines(const QByteArray &output)
{
    QList<QByteArray> result = output.split('\n');
    if (!result.isEmpty() && result.constLast().isEmpty())
        result.removeLast();
    return result;
}

bool unsafeName(const QByteArray &name)
{
    if (name.isEmpty() || name.startsWith('/'))
        return true;
    const QList<QByteArray> parts = name.split('/');
    return parts.contains(QByteArray(".."));
}

// Checks the archive's listing: names from the plain listing, entry kinds from the first
// character of the long listing ('-' file, 'd' folder; 'l' link, 'h' hard link, devices…).
bool listingIsSafe(const QString &tool, const QString &archivePath, int timeoutMs, QString *error)
{
    const Run names = runProgram(tool, {QStringLiteral("-tf"), archivePath}, timeoutMs);
    if (!names.ok) {
        *error = names.error;
        return false;
    }
    const Run details = runProgram(tool, {QStringLiteral("-tvf"), archivePath}, timeoutMs);
    if (!details.ok) {
        *error = details.error;
        return false;
    }
    const QList<QByteArray> nameLines = lines(names.output);
    const QList<QByteArray> detailLines = lines(details.output);
    if (nameLines.size() != detailLines.size()) {
        *error = QStringLiteral("archive listing is inconsistent");
        return false;
    }
    for (int i = 0; i < nameLines.size(); ++i) {
        const QByteArray &name = nameLines.at(i);
        if (unsafeName(name)) {
            *error = QStringLiteral("unsafe entry name: %1").arg(QString::fromUtf8(name));
            return false;
        }
        const char kind = detailLines.at(i).isEmpty() ? '?' : detailLines.at(i).at(0);
        if (kind != '-' && kind != 'd') {
            *error = QStringLiteral("entry is not a plain file or folder: %1").arg(QString::fromUtf8(name));
            return false;
        }
    }
    return true;
}

bool treeIsPlain(const QString &folder, QString *error)
{
    QDirIterator it(folder, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st {};
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
            *error = QStringLiteral("cannot inspect %1").arg(path);
            return false;
        }
        const bool plainFile = S_ISREG(st.st_mode) && st.st_nlink == 1;
        if (!plainFile && !S_ISDIR(st.st_mode)) {
            *error = QStringLiteral("unpacked entry is not a plain file or folder: %1").arg(path);
            return false;
        }
    }
    return true;
}

} // namespace

QString program()
{
    return QStandardPaths::findExecutable(QStringLiteral("bsdtar"));
}

bool unpack(const QString &archivePath, const QString &destination, QString *error, int timeoutMs)
{
    QString ignored;
    QString &why = error ? *error : ignored;
    const QString tool = program();
    if (tool.isEmpty()) {
        why = QStringLiteral("bsdtar not found");
        return false;
    }
    if (!listingIsSafe(tool, archivePath, timeoutMs, &why))
        return false;
    // bsdtar's own guards stay on (no -P): no "..", no absolute paths, no writes through links.
    const Run extraction = runProgram(tool,
                                      {QStringLiteral("-xf"), archivePath, QStringLiteral("-C"), destination,
                                       QStringLiteral("--no-same-owner"), QStringLiteral("--no-same-permissions")},
                                      timeoutMs);
    if (!extraction.ok) {
        why = extraction.error;
        return false;
    }
    return treeIsPlain(destination, &why);
}

} // namespace ArchiveUnpacker
