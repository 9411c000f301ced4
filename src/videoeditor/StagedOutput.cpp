/*
 * Picks a random hidden name beside the final path, lists it in the journal, and later renames the
 * staged file into place or removes it. The caller constructs the object, has stagingPath()
 * written, calls commit(), and reads finalPath() only afterwards, since commit() may change it.
 * m_done is set by a successful commit() and by discard(), and tells the destructor that nothing
 * is left to remove.
 */
#include "videoeditor/StagedOutput.h"

#include "platform/AtomicFile.h"
#include "platform/NewFileMode.h"
#include "ui/saving/SaveTarget.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>

StagedOutput::StagedOutput(const QString &finalPath, bool replace)
    : m_finalPath(QFileInfo(finalPath).absoluteFilePath())
    , m_replace(replace)
{
    const QFileInfo info(m_finalPath);
    const QString tag = QString::number(QRandomGenerator::global()->generate(), 16);
    // Staying in the same folder lets a plain rename finish the job; "clip.mp4" may be staged as
    // ".skarbo-part-1a2b-clip.mp4".
    m_stagingPath = info.absolutePath() + QStringLiteral("/.skarbo-part-") + tag + QLatin1Char('-') + info.fileName();
    m_listed.reset(m_stagingPath);
}

StagedOutput::~StagedOutput()
{
    if (!m_done)
        discard();
}

bool StagedOutput::stagedFileExists() const
{
    return QFileInfo(m_stagingPath).isFile();
}

bool StagedOutput::commit()
{
    if (!stagedFileExists())
        return false;
    // The result is as private as the user's umask asks, whatever made the staged file.
    NewFileMode::apply(m_stagingPath);
    if (m_replace) {
        if (std::rename(QFile::encodeName(m_stagingPath).constData(), QFile::encodeName(m_finalPath).constData()) != 0) {
            qWarning() << "[VideoTrimDialog] Could not move the result into place:" << m_finalPath;
            discard();
            return false;
        }
        m_done = true;
        m_listed.reset();
        return true;
    }
    QString target = m_finalPath;
    int error = AtomicFile::renameWithoutReplacing(m_stagingPath, target);
    // Only EEXIST leads to another name, with n from 2 to 999; any other error ends the loop at
    // once and fails below.
    for (int n = 2; error == EEXIST && n < 1000; ++n) {
        target = SaveTarget::numberedPath(m_finalPath, n);
        error = AtomicFile::renameWithoutReplacing(m_stagingPath, target);
    }
    if (error != 0) {
        qWarning() << "[VideoTrimDialog] Could not move the result into place:" << m_finalPath << std::strerror(error);
        discard();
        return false;
    }
    if (target != m_finalPath)
        qInfo() << "[VideoTrimDialog] A file took the chosen name during the run; the result is" << target;
    m_finalPath = target;
    m_done = true;
    m_listed.reset();
    return true;
}

void StagedOutput::discard()
{
    if (QFileInfo::exists(m_stagingPath))
        QFile::remove(m_stagingPath);
    m_done = true;
    m_listed.reset();
}
