/*
 * Takes a finished recording from its temporary path to the place where it is kept. It offers a
 * folder and a name, moves the file there, and turns a failed move into a cause. Both public moves
 * share one helper, which tries a rename first and otherwise copies beside the target and renames
 * that copy. The checks for room and write access build on each other and touch the real disk. No
 * state is held here: the remembered folder and the name settings live in JsonConfigManager.
 */
#include "recording/RecordingFiles.h"

#include "config/JsonConfigManager.h"
#include "platform/AtomicFile.h"
#include "platform/DesktopFiles.h"
#include "platform/NewFileMode.h"
#include "platform/PartialFileJournal.h"
#include "platform/PrivateTempDir.h"
#include "ui/saving/SaveTarget.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryFile>
#include <QUrl>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace RecordingFiles {

// Goes by the last suffix alone, in lower case, so the file need not exist. "clip.GIF" is a GIF,
// while "clip.avi" or a name without a suffix falls through to MP4.
Kind kindOf(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    Kind kind;
    kind.gif = suffix == QLatin1String("gif");
    kind.mkv = suffix == QLatin1String("mkv");
    if (kind.gif) {
        kind.extension = QStringLiteral(".gif");
        kind.filter = QCoreApplication::translate("RecordingFiles", "GIF 动图 (*.gif)");
    } else if (kind.mkv) {
        kind.extension = QStringLiteral(".mkv");
        kind.filter = QCoreApplication::translate("RecordingFiles", "MKV 视频 (*.mkv)");
    } else {
        kind.extension = QStringLiteral(".mp4");
        kind.filter = QCoreApplication::translate("RecordingFiles", "MP4 视频 (*.mp4)");
    }
    // Whole titles rather than "保存%1" with the name, so that each language can word them.
    kind.saveTitle = kind.gif ? QCoreApplication::translate("RecordingFiles", "保存GIF")
                              : QCoreApplication::translate("RecordingFiles", "保存视频");
    return kind;
}

QString temporaryOutputPath()
{
    JsonConfigManager *config = JsonConfigManager::instance();
    // Both values go in with one two-argument arg() call, so a separator that itself contains "%2"
    // is not replaced by the time stamp.
    return PrivateTempDir::filePath(QStringLiteral("Skarbo_temp%1%2.mp4")
        .arg(config->value(QStringLiteral("video/dateTimeSeparator"), QStringLiteral("_")).toString(),
             JsonConfigManager::makeTimestamp(QStringLiteral("video"))));
}

QString offeredFolder()
{
    const QString last =
        JsonConfigManager::instance()->value(QStringLiteral("screenshot/lastSaveDirectory"), QString()).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    // Only folders that exist: a dialog started elsewhere would open the working folder.
    for (QStandardPaths::StandardLocation location : {QStandardPaths::DesktopLocation, QStandardPaths::MoviesLocation}) {
        const QString folder = QStandardPaths::writableLocation(location);
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    // Last resort, returned without checking that it exists.
    return QDir::homePath();
}

QString offeredName(const QString &extension, const QString &fallbackPrefix)
{
    JsonConfigManager *config = JsonConfigManager::instance();
    QString prefix = JsonConfigManager::fileNamePrefix(QStringLiteral("video"), QStringLiteral("Skarbo_录屏"));
    if (prefix.isEmpty())
        prefix = fallbackPrefix;
    const QString stamp = JsonConfigManager::makeTimestamp(QStringLiteral("video"));
    // Without a prefix the separator goes too, else the name would begin with it. With prefix
    // "Clip" and separator "_" the result is "Clip_<stamp>.mp4".
    if (prefix.isEmpty())
        return stamp + extension;
    const QString separator = config->value(QStringLiteral("video/dateTimeSeparator"), QStringLiteral("_")).toString();
    return prefix + separator + stamp + extension;
}

QString withExtension(const QString &chosen, const QString &extension)
{
    return SaveTarget::completed(chosen, extension, SaveTarget::namesMediaFormat, SaveTarget::FormatSuffix::Replaced);
}

namespace {

// Moves `from` to `to`, replacing a file there only when `replace` is set.
bool move(const QString &from, const QString &to, bool replace, int *error)
{
    int failed = 0;
    // A code of 0 keeps the errno remembered earlier. If the rename failed with EACCES and the
    // source then cannot be opened, fail(0) still reports EACCES.
    const auto fail = [&failed, error](int code) {
        if (code != 0)
            failed = code;
        if (error)
            *error = failed;
        return false;
    };
    // Nothing to move when both are the same path, so success only depends on the file being
    // there. The comparison is on the text of the absolute paths; links are not resolved.
    if (QFileInfo(from).absoluteFilePath() == QFileInfo(to).absoluteFilePath())
        return QFile::exists(from) || fail(0);
    // The saved file is as private as the user's umask asks, whatever the temporary file was.
    NewFileMode::apply(from);
    // rename(2) puts the new file in place and drops the old one in one step.
    const auto rename = [replace](const QString &source, const QString &target) {
        if (!replace)
            return AtomicFile::renameWithoutReplacing(source, target);
        return std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) == 0 ? 0 : errno;
    };
    const int renamed = rename(from, to);
    if (renamed == 0)
        return true;
    // EXDEV is the normal answer between file systems and goes straight to the copy. Other codes
    // are remembered and logged before the copy is tried, except EEXIST, which ends the move
    // because the target is taken.
    if (renamed != EXDEV) {
        if (renamed == EEXIST)
            return fail(renamed);
        failed = renamed;
        qInfo() << "[RecordingFiles] Rename failed, copying instead:" << from << "->" << to;
    }
    // Another file system: a complete copy beside the target first, then the same swap.
    QTemporaryFile partial(QFileInfo(to).absolutePath() + QStringLiteral("/.skarbo-save-XXXXXX"));
    // Cleared before each step that may fail, so that an errno left by an earlier call is not
    // reported as the cause.
    errno = 0;
    if (!partial.open())
        return fail(errno);
    // Listed until it is the saved file, or removed: a killed copy is removed at the next start.
    const PartialFileJournal::Entry listed(partial.fileName());
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return fail(0);
    // Copies in pieces of 1 MiB, so memory use does not grow with the recording. An empty piece
    // before the end counts as a failed read and stops the loop.
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(1 << 20);
        errno = 0;
        if (chunk.isEmpty() || partial.write(chunk) != chunk.size())
            return fail(errno);
    }
    errno = 0;
    // Flushed before the rename, so that a write error shows while the target is still untouched.
    // The mode is set here because QTemporaryFile makes its files for the owner only.
    if (!partial.flush() || !NewFileMode::apply(partial.handle()))
        return fail(errno);
    const int placed = rename(partial.fileName(), to);
    if (placed != 0)
        return fail(placed);
    // The temporary name is gone after the rename, so the automatic removal is switched off. The
    // source is deleted last, and the move counts as done even if that deletion fails.
    partial.setAutoRemove(false);
    QFile::remove(from);
    return true;
}

} // namespace

bool moveReplacing(const QString &from, const QString &to, int *error)
{
    return move(from, to, true, error);
}

bool moveWithoutReplacing(const QString &from, const QString &to, int *error)
{
    return move(from, to, false, error);
}

bool noRoomLeft(const QString &path)
{
    // Asking for 0 bytes leaves just the reserve: true when less than 4 MiB is available, false
    // when the storage cannot be queried.
    return !hasRoomFor(path, 0);
}

namespace {
// Climbs to the nearest existing parent, since QStorageInfo needs a path that exists. For
// "/home/u/new/clip.mp4" without "new" it asks about "/home/u". The root is its own parent, which
// ends the loop.
QStorageInfo storageOf(const QString &path)
{
    QFileInfo existing(path);
    while (!existing.exists() && existing.absolutePath() != existing.absoluteFilePath())
        existing = QFileInfo(existing.absolutePath());
    return QStorageInfo(existing.absoluteFilePath());
}

// Below what one write of a recording's video or sound may need.
constexpr qint64 kFullBelow = 4 << 20;
} // namespace

bool hasRoomFor(const QString &path, qint64 bytes)
{
    const QStorageInfo storage = storageOf(path);
    if (!storage.isValid() || !storage.isReady())
        return true; // nothing known: the write itself will tell
    // A recording of 10 MiB needs 14 MiB available; a negative size counts as 0.
    return storage.bytesAvailable() >= qMax<qint64>(0, bytes) + kFullBelow;
}

QString folderWithRoom(qint64 bytes)
{
    const QStringList candidates{QStandardPaths::writableLocation(QStandardPaths::MoviesLocation), offeredFolder(),
                                 QDir::homePath()};
    for (const QString &folder : candidates) {
        // mkpath() must come first, because canWriteIn() refuses a folder that does not exist.
        if (!folder.isEmpty() && QDir().mkpath(folder) && canWriteIn(folder) && hasRoomFor(folder, bytes))
            return QFileInfo(folder).absoluteFilePath();
    }
    return QString();
}

QString freeRecordingName(const QString &folder, const QString &extension)
{
    return freePath(folder, QStringLiteral("Skarbo_recording_") + JsonConfigManager::makeTimestamp(QStringLiteral("video"))
                                + extension);
}

SaveFailure saveFailure(const QString &target, qint64 bytes, int error)
{
    // The order of the tests decides the answer when several apply. The folder comes first, as the
    // later tests query it; read-only comes before permission, because access() fails on a
    // read-only file system too. Each test also looks at the disk itself, so an `error` of 0 can
    // still give a cause.
    const QFileInfo folder(QFileInfo(target).absolutePath());
    if (error == ENOTDIR || !folder.isDir())
        return SaveFailure::NoFolder;
    const QStorageInfo storage(folder.absoluteFilePath());
    if (error == EROFS || (storage.isValid() && storage.isReadOnly()))
        return SaveFailure::ReadOnly;
    if (error == ENOSPC || error == EDQUOT || noRoomLeft(target)
        || (storage.isValid() && storage.isReady() && storage.bytesAvailable() < bytes))
        return SaveFailure::DiskFull;
    if (error == EACCES || error == EPERM || ::access(QFile::encodeName(folder.absoluteFilePath()).constData(), W_OK) != 0)
        return SaveFailure::NoPermission;
    return SaveFailure::Other;
}

bool canWriteIn(const QString &folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    // The probe file is removed when it goes out of scope, so nothing stays in the folder.
    QTemporaryFile probe(folder + QStringLiteral("/.skarbo-probe-XXXXXX"));
    return probe.open();
}

QString keepFolder()
{
    const QString videos = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    // Unlike folderWithRoom(), this does not ask how much room is left.
    if (!videos.isEmpty() && QDir().mkpath(videos) && canWriteIn(videos))
        return videos;
    const QString home = QDir::homePath();
    return canWriteIn(home) ? home : QString();
}

QString freePath(const QString &folder, const QString &name)
{
    // Splits at the last dot: "a.b.mp4" becomes "a.b" and ".mp4", so a taken name turns into
    // "a.b_2.mp4". The path is only checked, not reserved.
    const QFileInfo info(name);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const QString base = folder + QLatin1Char('/') + info.completeBaseName();
    QString path = base + suffix;
    for (int i = 2; QFileInfo::exists(path); ++i)
        path = base + QStringLiteral("_%1").arg(i) + suffix;
    return path;
}

void rememberSaveFolder(const QString &savedPath)
{
    // The same key that offeredFolder() reads first.
    JsonConfigManager::instance()->setValue(QStringLiteral("screenshot/lastSaveDirectory"),
                                            QFileInfo(savedPath).absolutePath());
}

void openAndCopy(const QString &path)
{
    DesktopFiles::openFile(path);
    // The clipboard takes ownership of the data, so it is not deleted here.
    auto *mime = new QMimeData;
    mime->setUrls({QUrl::fromLocalFile(path)});
    QGuiApplication::clipboard()->setMimeData(mime);
}

} // namespace RecordingFiles
