/*
 * Produces the still frame and the short clip that the dialog shows as previews. Both are written
 * by ffmpeg under a path from PrivateTempDir, and an empty path there ends the attempt.
 * extractFrame loads its image into the label and deletes the file itself, while createPreviewClip
 * leaves its file to the caller, who plays it and removes it later. Both block the calling thread
 * while ffmpeg runs.
 */
#include "videoeditor/VideoTrimDialog.h"

#include "platform/ChildProcessLifetime.h"
#include "platform/PrivateTempDir.h"
#include "videoeditor/VideoCommands.h"
#include "videoeditor/VideoTimelineWidget.h"

#include <QComboBox>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QProcess>
#include <QRandomGenerator>

#include <algorithm>

namespace {

// Goes by the file extension alone, ignoring case, so "Song.MP3" counts as audio. An extension
// missing from the list is handled as video.
bool isAudioFile(const QString &path)
{
    static const QStringList audio{QStringLiteral("mp3"), QStringLiteral("wav"), QStringLiteral("flac"),
                                   QStringLiteral("aac"), QStringLiteral("ogg"), QStringLiteral("m4a"),
                                   QStringLiteral("wma")};
    return audio.contains(QFileInfo(path).suffix().toLower());
}

} // namespace

void VideoTrimDialog::updateStartPreview()
{
    extractFrame(m_previewTime, m_framePreviewLabel);
}

// Shows the frame nearest to the given time, or a short failure text in its place. It waits up to
// 2 seconds for the start and 12 seconds for the result.
void VideoTrimDialog::extractFrame(double seconds, QLabel *label)
{
    if (!label)
        return;
    double t = seconds;
    // Seeking to the very end yields no frame, so the time is held 0.02 seconds short of it: with
    // a duration of 10, a request for 10 becomes 9.98. Clips of 0.05 seconds or less are clamped
    // to their full length, and an unknown duration of 0 leaves the time as given.
    if (m_duration > 0.05)
        t = std::max(0.0, std::min(t, m_duration - 0.02));
    else if (m_duration > 0)
        t = std::max(0.0, std::min(t, m_duration));
    qDebug() << "[VideoTrimDialog] Extracting frame at" << t << "seconds";

    // The random number keeps two extractions within the same millisecond from sharing a file.
    const QString imagePath = PrivateTempDir::filePath(QStringLiteral("Skarbo_preview_%1_%2.jpg")
                                                           .arg(QDateTime::currentMSecsSinceEpoch())
                                                           .arg(QRandomGenerator::global()->generate()));
    if (imagePath.isEmpty()) {
        qWarning().noquote() << "[VideoTrimDialog] No temporary folder for the frame:" << PrivateTempDir::unavailableReason();
        label->setText(tr("提取失败"));
        return;
    }
    // Placing -ss before -i makes ffmpeg seek in the input instead of decoding everything up to
    // that time. QString::number writes a decimal point whatever the system locale, as ffmpeg
    // expects.
    const QStringList args{QStringLiteral("-ss"), QString::number(t, 'f', 3), QStringLiteral("-i"), m_videoPath,
                           QStringLiteral("-frames:v"), QStringLiteral("1"), QStringLiteral("-q:v"),
                           QStringLiteral("2"), QStringLiteral("-y"), imagePath};
    QProcess process;
    ChildProcessLifetime::endWithParent(process);
    process.start(findTool(QStringLiteral("ffmpeg")), args, QIODevice::ReadWrite);
    if (!process.waitForStarted(2000)) {
        qWarning() << "[VideoTrimDialog] Failed to start ffmpeg for frame extraction";
        label->setText(tr("提取失败"));
        return;
    }
    if (!process.waitForFinished(12000)) {
        qWarning() << "[VideoTrimDialog] FFmpeg timeout";
        process.kill();
        process.waitForFinished(1000);
        QFile::remove(imagePath);
        label->setText(tr("超时"));
        return;
    }
    // The image file decides, not the exit code, so a frame that was written is used even if
    // ffmpeg complained.
    if (QFile::exists(imagePath)) {
        const QPixmap pixmap(imagePath);
        if (pixmap.isNull()) {
            label->setText(tr("加载失败"));
        } else {
            // Measured on the parent, because the label's own size can follow the pixmap it holds.
            // A container with a side under 100 pixels, such as one not laid out yet, is replaced
            // by a fixed size.
            QSize available = label->parentWidget() ? label->parentWidget()->size() - QSize(20, 30) : label->size();
            if (available.width() < 100 || available.height() < 100)
                available = QSize(1000, 550);
            // The remaining tenth is left as a margin. An available area of 1000x600 gives a
            // target of 900x540, into which a 1920x1080 frame fits at 900x506.
            const QSize target(static_cast<int>(available.width() * 0.9), static_cast<int>(available.height() * 0.9));
            const QPixmap scaled = pixmap.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            label->setPixmap(scaled);
            qDebug() << "[VideoTrimDialog] Frame extracted successfully" << "Original:" << pixmap.size()
                     << "Scaled to:" << scaled.size() << "Container size:" << available;
        }
        // The pixmap is held in memory by now, so the file can go whether or not it loaded.
        QFile::remove(imagePath);
        return;
    }
    const QString err = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    label->setText(tr("未生成"));
    qWarning() << "[VideoTrimDialog] Frame file not generated at" << t << "ffmpeg exitCode=" << process.exitCode();
    if (!err.isEmpty())
        qWarning() << "[VideoTrimDialog] ffmpeg stderr:" << err;
}

// Writes clipPath even when it returns false, so the caller must not take a filled path as
// success. For video, up to three ffmpeg runs follow one another, each with the time limit of
// runFFmpeg.
bool VideoTrimDialog::createPreviewClip(double start, double end, QString &clipPath)
{
    const bool audioOnly = isAudioFile(m_videoPath);
    clipPath = PrivateTempDir::filePath(QStringLiteral("Skarbo_preview_clip_")
                                        + QDateTime::currentDateTime().toString(QStringLiteral("HHmmsszzz"))
                                        + (audioOnly ? QStringLiteral(".wav") : QStringLiteral(".mp4")));
    if (clipPath.isEmpty()) {
        qWarning().noquote() << "[VideoTrimDialog] No temporary folder for the preview clip:" << PrivateTempDir::unavailableReason();
        return false;
    }
    // ffmpeg's -t takes a length, not an end time: a range of 12.5 to 20 becomes -ss 12.500 and -t
    // 7.500. A reversed range is raised to 0 instead of passing a negative length.
    const double length = std::max(end - start, 0.0);
    const QString startText = QString::number(start, 'f', 3);
    const QString lengthText = QString::number(length, 'f', 3);
    qDebug() << "[VideoTrimDialog] Generating preview clip:" << start << "-" << end << "to" << clipPath
             << "(isAudioOnly:" << audioOnly << ")";
    // -y is required because the attempts below share one path, and a failed run may have left a
    // file that the next one must overwrite without asking.
    const QStringList head{QStringLiteral("-y"), QStringLiteral("-ss"), startText, QStringLiteral("-i"), m_videoPath,
                           QStringLiteral("-t"), lengthText};

    if (audioOnly) {
        // -vn leaves out embedded cover art, which ffmpeg would otherwise treat as a video stream.
        const QStringList args = head
            + QStringList{QStringLiteral("-vn"), QStringLiteral("-c:a"), QStringLiteral("pcm_s16le"),
                          QStringLiteral("-ar"), QStringLiteral("44100"), clipPath};
        if (runFFmpeg(clipPath, args)) {
            qDebug() << "[VideoTrimDialog] Audio preview clip generated:" << clipPath;
            return true;
        }
        qDebug() << "[VideoTrimDialog] Failed to generate audio preview clip";
        return false;
    }

    const int crf = m_compressQualityCombo ? m_compressQualityCombo->currentData(Qt::UserRole).toInt() : 28;
    // Ordered from cheapest to most widely available. Copying needs no encoding but fails when the
    // source codecs do not fit into MP4. libx264 comes next, and the built-in mpeg4 encoder covers
    // ffmpeg builds without it.
    const QList<QPair<QStringList, const char *>> attempts{
        {{QStringLiteral("-c"), QStringLiteral("copy"), QStringLiteral("-movflags"), QStringLiteral("+faststart")},
         "[VideoTrimDialog] Preview clip generated (copy mode):"},
        {{QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("ultrafast"),
          QStringLiteral("-crf"), QString::number(crf), QStringLiteral("-c:a"), QStringLiteral("aac"),
          QStringLiteral("-b:a"), QStringLiteral("128k"), QStringLiteral("-movflags"), QStringLiteral("+faststart")},
         "[VideoTrimDialog] Preview clip generated (reencode mode):"},
        {{QStringLiteral("-c:v"), QStringLiteral("mpeg4"), QStringLiteral("-q:v"), QStringLiteral("5"),
          QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("-c:a"), QStringLiteral("aac"),
          QStringLiteral("-b:a"), QStringLiteral("128k"), QStringLiteral("-movflags"), QStringLiteral("+faststart")},
         "[VideoTrimDialog] Preview clip generated (compat mode):"},
    };
    for (const auto &attempt : attempts) {
        // The output path comes last so that the options before it apply to it. The first success
        // ends the loop.
        if (runFFmpeg(clipPath, head + attempt.first + QStringList{clipPath})) {
            qDebug() << attempt.second << clipPath;
            return true;
        }
    }
    qDebug() << "[VideoTrimDialog] Failed to generate preview clip";
    return false;
}

// The work is handed to the timeline widget, so unlike the methods above this one starts no
// process and waits for none itself.
void VideoTrimDialog::startThumbnailGeneration()
{
    if (!m_timeline)
        return;
    qDebug() << "[VideoTrimDialog] Starting async thumbnail generation...";
    m_timeline->generateThumbnailsAsync();
}
