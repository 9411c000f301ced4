#include "videoeditor/StagedOutput.h"

#include "platform/NewFileMode.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cstdio>

StagedOutput::StagedOutput(const QString &finalPath)
    : m_finalPath(QFileInfo(finalPath).absoluteFilePath())
{
    const QFileInfo info(m_finalPath);
    const QString tag = QString::number(QRandomGenerator::global()->generate(), 16);
    m_stagingPath = info.absolutePath() + QStringLiteral("/.skarbo-part-") + tag + QLatin1Char('-') + info.fileName();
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
    if (std::rename(QFile::encodeName(m_stagingPath).constData(), QFile::encodeName(m_finalPath).constData()) != 0) {
        qWarning() << "[VideoTrimDialog] Could not move the result into place:" << m_finalPath;
        discard();
        return false;
    }
    m_done = true;
    return true;
}

void StagedOutput::discard()
{
    if (QFileInfo::exists(m_stagingPath))
        QFile::remove(m_stagingPath);
    m_done = true;
}
