// ComponentDownloader: unpacking into a private staging folder and moving the expected files
// into place, all of them or none.
#include "mainwindow/ComponentDownloader.h"

#include "ocr/OcrEngine.h"
#include "platform/ArchiveUnpacker.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <sys/stat.h>

namespace {

constexpr int kUnpackTimeoutMs = 300000;

bool renameOver(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

bool ComponentDownloader::extractArchive(const QString &archivePath, const QString &destination)
{
    qDebug() << "[ComponentDownloader] Extracting" << archivePath << "to" << destination;
    if (!QDir().mkpath(destination)) {
        qWarning() << "[ComponentDownloader] tar extraction failed:" << "cannot create" << destination;
        return false;
    }
    // Staged beside the destination (same file system, so the final moves are renames);
    // QTemporaryDir makes it 0700 and removes it with whatever is left in it.
    QTemporaryDir staging(OcrEngine::applicationFolder() + QStringLiteral("/.skarbo-unpack-XXXXXX"));
    if (!staging.isValid()) {
        qWarning() << "[ComponentDownloader] tar extraction failed:" << staging.errorString();
        return false;
    }
    QString error;
    if (!ArchiveUnpacker::unpack(archivePath, staging.path(), &error, kUnpackTimeoutMs)) {
        qWarning() << "[ComponentDownloader] tar extraction failed:" << error;
        return false;
    }
    qDebug() << "[ComponentDownloader] Extraction successful using tar";

    const QString root = m_type == OcrModels ? flattenNestedFolder(staging.path()) : staging.path();
    for (const QString &name : expectedFiles(m_type)) {
        if (!QFileInfo(QDir(root).filePath(name)).isFile()) {
            qWarning() << "[ComponentDownloader] tar extraction failed:" << "the archive lacks" << name;
            return false;
        }
    }
    return moveIntoPlace(root, destination);
}

// The models archive may hold its files in one top folder: when the unpacked tree has exactly
// one folder and that folder holds "*.onnx" or "*.txt" files, the files are taken from there.
QString ComponentDownloader::flattenNestedFolder(const QString &folder)
{
    qDebug() << "[ComponentDownloader] Checking extracted directory structure...";
    const QDir dir(folder);
    const QStringList subfolders = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    if (subfolders.size() != 1)
        return folder;
    const QDir nested(dir.filePath(subfolders.first()));
    const QStringList models =
        nested.entryList({QStringLiteral("*.onnx"), QStringLiteral("*.txt")}, QDir::Files | QDir::Hidden);
    if (models.isEmpty())
        return folder;
    qDebug() << "[ComponentDownloader] Found nested folder structure, moving files up...";
    return nested.absolutePath();
}

bool ComponentDownloader::moveIntoPlace(const QString &sourceFolder, const QString &destination)
{
    QTemporaryDir previous(OcrEngine::applicationFolder() + QStringLiteral("/.skarbo-previous-XXXXXX"));
    if (!previous.isValid()) {
        qWarning() << "[ComponentDownloader] Failed to move:" << previous.errorString();
        return false;
    }
    struct Step
    {
        QString target;
        QString backup; // empty when nothing stood there before
    };
    QList<Step> done;
    const auto rollBack = [&done] {
        for (auto it = done.crbegin(); it != done.crend(); ++it) {
            QFile::remove(it->target);
            if (!it->backup.isEmpty())
                renameOver(it->backup, it->target);
        }
    };

    const mode_t mode = m_type == FFmpegTools ? 0755 : 0644;
    for (const QString &name : expectedFiles(m_type)) {
        Step step{QDir(destination).filePath(name), QString()};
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

void ComponentDownloader::cleanupTempFile()
{
    if (!m_tempFilePath.isEmpty() && QFileInfo::exists(m_tempFilePath)) {
        QFile::remove(m_tempFilePath);
        qDebug() << "[ComponentDownloader] Cleaned up temp file:" << m_tempFilePath;
    }
    m_tempFilePath.clear();
}
