#include "platform/ArchiveUnpacker.h"

#include "platform/ChildProcessLifetime.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <sys/resource.h>
#include <sys/stat.h>

namespace ArchiveUnpacker {

namespace {

constexpr int kPollMs = 50;
constexpr int kWatchIntervalMs = 200;

struct Run
{
    bool ok = false;
    bool tooLarge = false;
    bool tooManyLines = false;
    bool cancelled = false;
    QByteArray output;
    QString error;
};

bool isCancelled(const Limits &limits)
{
    return limits.cancelled && limits.cancelled->load();
}

// The size of the plain files under `folder`.
qint64 treeSize(const QString &folder)
{
    qint64 total = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

// Runs the program to its end, its time-out or a cancel; with `watched` set, the folder's size
// is checked while it runs and no file it writes may grow past the limit. With `maxLines` set,
// the program is stopped as soon as it has written more lines than that.
Run runProgram(const QString &tool, const QStringList &arguments, const Limits &limits,
               const QString &watched = QString(), int maxLines = 0)
{
    Run run;
    QProcess process;
    process.setProgram(tool);
    process.setArguments(arguments);
    // The unpacking ends with the program; it never fills the disk past the limit.
    std::function<void()> limitSize;
    if (!watched.isEmpty() && limits.maxUnpackedBytes > 0) {
        const rlim_t cap = rlim_t(limits.maxUnpackedBytes);
        limitSize = [cap] {
            const rlimit limit{cap, cap};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        };
    }
    ChildProcessLifetime::endWithParent(process, SIGKILL, limitSize);
    process.start();
    if (!process.waitForStarted()) {
        run.error = process.errorString();
        return run;
    }
    QElapsedTimer clock;
    clock.start();
    QElapsedTimer sinceWatch;
    sinceWatch.start();
    const auto stop = [&process] {
        process.kill();
        process.waitForFinished(1000);
    };
    qsizetype lineCount = 0;
    // Takes what the program wrote so far; true once it is more lines than allowed.
    const auto readPastLineLimit = [&] {
        const QByteArray more = process.readAllStandardOutput();
        run.output += more;
        lineCount += more.count('\n');
        if (maxLines <= 0 || lineCount <= maxLines)
            return false;
        run.tooManyLines = true;
        run.error = QStringLiteral("more than %1 entries").arg(maxLines);
        return true;
    };
    while (!process.waitForFinished(kPollMs)) {
        if (readPastLineLimit()) {
            stop();
            return run;
        }
        if (isCancelled(limits)) {
            stop();
            run.cancelled = true;
            run.error = QStringLiteral("cancelled");
            return run;
        }
        if (clock.elapsed() > limits.timeoutMs) {
            stop();
            run.error = QStringLiteral("timed out");
            return run;
        }
        if (!watched.isEmpty() && limits.maxUnpackedBytes > 0 && sinceWatch.elapsed() >= kWatchIntervalMs) {
            sinceWatch.restart();
            if (treeSize(watched) > limits.maxUnpackedBytes) {
                stop();
                run.tooLarge = true;
                run.error = QStringLiteral("unpacked content exceeds %1 bytes").arg(limits.maxUnpackedBytes);
                return run;
            }
        }
    }
    if (readPastLineLimit())
        return run;
    const QString stderrText = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    run.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!run.ok)
        run.error = stderrText.isEmpty() ? QStringLiteral("exit code %1").arg(process.exitCode()) : stderrText;
    // A file that reached the limit stopped the program (the system refuses to write more).
    if (!run.ok && !watched.isEmpty() && limits.maxUnpackedBytes > 0 && treeSize(watched) >= limits.maxUnpackedBytes) {
        run.tooLarge = true;
        run.error = QStringLiteral("unpacked content exceeds %1 bytes").arg(limits.maxUnpackedBytes);
    }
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

// Checks the archive's listing: names from the plain listing; entry kinds (the first
// character: '-' file, 'd' folder; 'l' link, 'h' hard link, devices…) and sizes (the fifth
// field: mode, links, owner, group, size, date, name) from the long listing.
bool listingIsSafe(const QString &tool, const QString &archivePath, const Limits &limits, Result *result)
{
    const auto failed = [result](const Run &run) {
        result->error = run.error;
        result->cancelled = run.cancelled;
        result->tooManyEntries = run.tooManyLines;
        return false;
    };
    // One name a line: the listing is stopped as soon as it passes the entry limit.
    const Run names = runProgram(tool, {QStringLiteral("-tf"), archivePath}, limits, QString(), limits.maxEntries);
    if (!names.ok)
        return failed(names);
    const Run details = runProgram(tool, {QStringLiteral("-tvf"), archivePath}, limits);
    if (!details.ok)
        return failed(details);
    const QList<QByteArray> nameLines = lines(names.output);
    const QList<QByteArray> detailLines = lines(details.output);
    if (nameLines.size() != detailLines.size()) {
        result->error = QStringLiteral("archive listing is inconsistent");
        return false;
    }
    qint64 total = 0;
    for (int i = 0; i < nameLines.size(); ++i) {
        const QByteArray &name = nameLines.at(i);
        if (unsafeName(name)) {
            result->error = QStringLiteral("unsafe entry name: %1").arg(QString::fromUtf8(name));
            return false;
        }
        const QByteArray &detail = detailLines.at(i);
        const char kind = detail.isEmpty() ? '?' : detail.at(0);
        if (kind != '-' && kind != 'd') {
            result->error = QStringLiteral("entry is not a plain file or folder: %1").arg(QString::fromUtf8(name));
            return false;
        }
        bool sized = false;
        const qint64 size = detail.simplified().split(' ').value(4).toLongLong(&sized);
        if (!sized || size < 0) {
            result->error = QStringLiteral("entry size is unreadable: %1").arg(QString::fromUtf8(name));
            return false;
        }
        total += size;
        if (limits.maxUnpackedBytes > 0 && total > limits.maxUnpackedBytes) {
            result->tooLarge = true;
            result->error = QStringLiteral("archive would unpack to more than %1 bytes").arg(limits.maxUnpackedBytes);
            return false;
        }
    }
    return true;
}

bool treeIsPlain(const QString &folder, const Limits &limits, Result *result)
{
    qint64 total = 0;
    QDirIterator it(folder, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st {};
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
            result->error = QStringLiteral("cannot inspect %1").arg(path);
            return false;
        }
        const bool plainFile = S_ISREG(st.st_mode) && st.st_nlink == 1;
        if (!plainFile && !S_ISDIR(st.st_mode)) {
            result->error = QStringLiteral("unpacked entry is not a plain file or folder: %1").arg(path);
            return false;
        }
        if (plainFile)
            total += st.st_size;
    }
    if (limits.maxUnpackedBytes > 0 && total > limits.maxUnpackedBytes) {
        result->tooLarge = true;
        result->error = QStringLiteral("unpacked content exceeds %1 bytes").arg(limits.maxUnpackedBytes);
        return false;
    }
    return true;
}

} // namespace

QString program()
{
    return QStandardPaths::findExecutable(QStringLiteral("bsdtar"));
}

Result unpack(const QString &archivePath, const QString &destination, const Limits &limits)
{
    Result result;
    const QString tool = program();
    if (tool.isEmpty()) {
        result.error = QStringLiteral("bsdtar not found");
        return result;
    }
    if (!listingIsSafe(tool, archivePath, limits, &result))
        return result;
    // bsdtar's own guards stay on (no -P): no "..", no absolute paths, no writes through links.
    const Run extraction = runProgram(tool,
                                      {QStringLiteral("-xf"), archivePath, QStringLiteral("-C"), destination,
                                       QStringLiteral("--no-same-owner"), QStringLiteral("--no-same-permissions")},
                                      limits, destination);
    if (!extraction.ok) {
        result.error = extraction.error;
        result.cancelled = extraction.cancelled;
        result.tooLarge = extraction.tooLarge;
        return result;
    }
    result.ok = treeIsPlain(destination, limits, &result);
    return result;
}

} // namespace ArchiveUnpacker
