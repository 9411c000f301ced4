// ComponentDownloader: unpacking into a private staging folder on a worker thread and moving
// the expected files into place, all of them or none.
#include "mainwindow/ComponentDownloader.h"

#include "ocr/OcrEngine.h"
#include "platform/ArchiveUnpacker.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentRun>

#include <cstdio>
#include <sys/stat.h>

namespace {

constexpr int kUnpackTimeoutMs = 300000;

// std::rename() replaces an existing target in one step, where QFile::rename() would refuse. It
// fails across file systems, so both paths must lie on the same one.
bool renameOver(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

// All that the worker needs is copied into the job, because install() may not read members that
// belong to this object's thread.
void ComponentDownloader::startInstall()
{
    InstallJob job;
    job.type = m_type;
    job.archive = m_tempFilePath;
    job.destination = destinationFolder(m_type);
    job.applicationFolder = OcrEngine::applicationFolder();
    job.unpackedLimit = m_unpackedLimit > 0 ? m_unpackedLimit : defaultUnpackedLimit(m_type);
    // A new flag for each run, so an earlier cancel cannot stop this one. It is shared, so it
    // lives as long as either the job or the downloader holds it.
    job.cancelled = std::make_shared<std::atomic<bool>>(false);
    m_installCancelled = job.cancelled;
    // Kept for the error message, which must name the limit in force for this run even if
    // setSizeLimits() is called meanwhile.
    m_installLimit = job.unpackedLimit;
    // The window stays responsive while the archive is unpacked.
    m_install.setFuture(QtConcurrent::run(&ComponentDownloader::install, job));
}

// Only a request: the outcome still arrives through onInstallFinished(). It does nothing when no
// unpack is under way, and comes too late once the moves have begun.
void ComponentDownloader::stopInstall()
{
    if (m_installCancelled)
        m_installCancelled->store(true);
}

void ComponentDownloader::onInstallFinished()
{
    const InstallResult result = m_install.result();
    m_installCancelled.reset();
    cleanupTempFile();
    // Copied, and the cleanup done first, because a slot connected to the signals below may start
    // another download that overwrites m_type and the temporary path.
    const ComponentType type = m_type;
    if (result.ok) {
        emit statusMessage(QStringLiteral("安装完成！"));
        emit downloadFinished(type);
        return;
    }
    qCritical() << "[ComponentDownloader] Extraction failed";
    // A cancelled run sets neither of the two flags by itself and is normally reported with the
    // general message. The shift turns bytes into MiB: 1073741824 becomes 1024.
    if (result.tooLarge)
        emit downloadFailed(type, tr("解压文件失败：解压后的文件超过 %1 MB").arg(m_installLimit >> 20));
    else if (result.tooManyEntries)
        emit downloadFailed(type, tr("解压文件失败：压缩包中的条目超过 %1 个").arg(kMaxArchiveEntries));
    else
        emit downloadFailed(type, QStringLiteral("解压文件失败"));
}

// The result starts as a plain failure and becomes ok only through moveIntoPlace(). Each early
// return destroys the staging folder with all that was unpacked.
ComponentDownloader::InstallResult ComponentDownloader::install(const InstallJob &job)
{
    InstallResult result;
    qDebug() << "[ComponentDownloader] Extracting" << job.archive << "to" << job.destination;
    // Staged beside the destination (same file system, so the final moves are renames);
    // QTemporaryDir makes it 0700 and removes it with whatever is left in it.
    QTemporaryDir staging(job.applicationFolder + QStringLiteral("/.skarbo-unpack-XXXXXX"));
    if (!staging.isValid()) {
        qWarning() << "[ComponentDownloader] tar extraction failed:" << staging.errorString();
        return result;
    }
    ArchiveUnpacker::Limits limits;
    limits.timeoutMs = kUnpackTimeoutMs;
    limits.maxUnpackedBytes = job.unpackedLimit;
    limits.maxEntries = kMaxArchiveEntries;
    // A bare pointer is enough, as the job keeps the flag alive for the whole call.
    limits.cancelled = job.cancelled.get();
    const ArchiveUnpacker::Result unpacked = ArchiveUnpacker::unpack(job.archive, staging.path(), limits);
    if (!unpacked.ok) {
        qWarning() << "[ComponentDownloader] tar extraction failed:" << unpacked.error;
        result.tooLarge = unpacked.tooLarge;
        result.tooManyEntries = unpacked.tooManyEntries;
        return result;
    }
    qDebug() << "[ComponentDownloader] Extraction successful using tar";

    const QString root = job.type == OcrModels ? flattenNestedFolder(staging.path()) : staging.path();
    // All names are checked before the first move, so an incomplete archive leaves the installed
    // files untouched.
    for (const QString &name : expectedFiles(job.type)) {
        if (!QFileInfo(QDir(root).filePath(name)).isFile()) {
            qWarning() << "[ComponentDownloader] tar extraction failed:" << "the archive lacks" << name;
            return result;
        }
    }
    // The last look at the flag: from here the moves run to their end or are rolled back.
    if (job.cancelled->load())
        return result;
    result.ok = moveIntoPlace(job.type, root, job.destination, job.applicationFolder);
    return result;
}

// The models archive may hold its files in one top folder: when the unpacked tree has exactly
// one folder and that folder holds "*.onnx" or "*.txt" files, the files are taken from there.
QString ComponentDownloader::flattenNestedFolder(const QString &folder)
{
    qDebug() << "[ComponentDownloader] Checking extracted directory structure...";
    const QDir dir(folder);
    // Hidden folders count, so one beside the top folder makes two and the tree is used as it is.
    const QStringList subfolders = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    if (subfolders.size() != 1)
        return folder;
    const QDir nested(dir.filePath(subfolders.first()));
    const QStringList models =
        nested.entryList({QStringLiteral("*.onnx"), QStringLiteral("*.txt")}, QDir::Files | QDir::Hidden);
    if (models.isEmpty())
        return folder;
    qDebug() << "[ComponentDownloader] Found nested folder structure, moving files up...";
    // Nothing is moved here; the caller simply takes its files from the returned path. With
    // "top/det.onnx" that is the folder "top" inside the staging folder.
    return nested.absolutePath();
}

// Replaces the files one by one, first moving each old one into a backup folder, so that a failure
// part way can put the previous set back.
bool ComponentDownloader::moveIntoPlace(ComponentType type, const QString &sourceFolder, const QString &destination,
                                        const QString &applicationFolder)
{
    // A destination made here goes again when nothing could be moved into it.
    const bool madeDestination = !QFileInfo::exists(destination);
    if (madeDestination && !QDir().mkpath(destination)) {
        qWarning() << "[ComponentDownloader] Failed to move:" << "cannot create" << destination;
        return false;
    }
    // Beside the program for the same reason as the staging folder: backups are made by rename. It
    // is removed on return, with the replaced files after a success; a rollback has by then moved
    // them out.
    QTemporaryDir previous(applicationFolder + QStringLiteral("/.skarbo-previous-XXXXXX"));
    struct Step
    {
        QString target;
        QString backup; // empty when nothing stood there before
    };
    QList<Step> done;
    // Undoes completed steps, newest first: the new file goes, then the old one returns if there
    // was one. rmdir() removes only an empty folder, so other contents would survive.
    const auto rollBack = [&done, &destination, madeDestination] {
        for (auto it = done.crbegin(); it != done.crend(); ++it) {
            QFile::remove(it->target);
            if (!it->backup.isEmpty())
                renameOver(it->backup, it->target);
        }
        if (madeDestination)
            QDir().rmdir(destination);
    };
    if (!previous.isValid()) {
        qWarning() << "[ComponentDownloader] Failed to move:" << previous.errorString();
        rollBack();
        return false;
    }

    // The tools must be executable; the models are only read. The mode is set before the rename,
    // so a file never stands at its final name without the attempt.
    const mode_t mode = type == FFmpegTools ? 0755 : 0644;
    for (const QString &name : expectedFiles(type)) {
        Step step{QDir(destination).filePath(name), QString()};
        // exists() follows links and is false for a dangling one; the second test has such a link
        // backed up too instead of overwritten.
        if (QFileInfo::exists(step.target) || QFileInfo(step.target).isSymLink()) {
            step.backup = QDir(previous.path()).filePath(name);
            if (!renameOver(step.target, step.backup)) {
                qWarning() << "[ComponentDownloader] Failed to move:" << name;
                rollBack();
                return false;
            }
        }
        const QString source = QDir(sourceFolder).filePath(name);
        ::chmod(QFile::encodeName(source).constData(), mode);
        if (!renameOver(source, step.target)) {
            qWarning() << "[ComponentDownloader] Failed to move:" << name;
            // This step is not in the list yet, so its backup is put back by hand. If rec.onnx
            // fails after det.onnx, the old rec.onnx returns here and rollBack() restores
            // det.onnx.
            if (!step.backup.isEmpty())
                renameOver(step.backup, step.target);
            rollBack();
            return false;
        }
        qDebug() << "[ComponentDownloader] Moved:" << name;
        done.append(step);
    }
    return true;
}

// Can be called repeatedly: closing a closed file does nothing, and the cleared path skips the
// removal. During an unpack it must wait for the worker, which reads the archive from this path.
void ComponentDownloader::cleanupTempFile()
{
    m_tempFile.close();
    if (!m_tempFilePath.isEmpty() && QFileInfo::exists(m_tempFilePath)) {
        QFile::remove(m_tempFilePath);
        qDebug() << "[ComponentDownloader] Cleaned up temp file:" << m_tempFilePath;
    }
    m_tempFilePath.clear();
}
