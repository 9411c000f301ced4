/*
 * Fills the thumbnail strip and the waveform by running ffmpeg as a child process.
 * generateThumbnails lays out the times, takes what the cache has and queues the rest;
 * startNextThumbnail starts one run, and onThumbnailFinished stores its frame and asks for the
 * next until the queue is empty. The waveform needs a single run, whose raw samples
 * onWaveformFinished reduces to peaks. The handlers run in the widget's own thread, so the shared
 * members need no lock.
 */
#include "videoeditor/VideoTimelineWidget.h"

#include "platform/ChildProcessLifetime.h"
#include "platform/MediaToolLocator.h"
#include "platform/PrivateTempDir.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

// The smaller of the two counts wins: 1200 px allow 10 and 90 s allow 30, which gives 10. A 10 s
// clip would allow 3 and is raised to 8.
int VideoTimelineWidget::thumbnailCount(int width, double duration)
{
    const int byWidth = std::clamp(width / 120, 8, 60);
    const int byDuration = std::clamp(static_cast<int>(duration / 3), 8, 60);
    return std::min(byWidth, byDuration);
}

// Adding 0.5 before the cut rounds to the nearest key, for times from 0 up. Key 6 covers 2.75 s up
// to but not including 3.25 s.
int VideoTimelineWidget::thumbnailKey(double time)
{
    return static_cast<int>(2 * time + 0.5);
}

QList<float> VideoTimelineWidget::waveformPeaksFromPcm(const QByteArray &pcm, double duration)
{
    QList<float> peaks;
    const qsizetype n = pcm.size() / 2;
    if (n <= 0)
        return peaks;
    const qsizetype target = std::max<qsizetype>(static_cast<qsizetype>(duration * 50), 100);
    // 10 s at 8000 samples per second give 80000 / 500 = 160 samples per peak. The minimum of 1
    // keeps the loop moving when there are fewer samples than peaks wanted.
    const qsizetype per = std::max<qsizetype>(n / target, 1);
    const auto *bytes = reinterpret_cast<const unsigned char *>(pcm.constData());
    peaks.reserve(n / per + 1);
    for (qsizetype b = 0; b < n; b += per) {
        const qsizetype end = std::min(b + per, n);
        int peak = 0;
        for (qsizetype i = b; i < end; ++i) {
            // The low byte comes first whatever the host's byte order, and the cast restores the
            // sign: bytes 0x00 0x80 become -32768. Its peak is therefore slightly above 1.
            const auto sample = static_cast<qint16>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
        }
        peaks.append(static_cast<float>(peak / 32767.0));
    }
    return peaks;
}

void VideoTimelineWidget::generateThumbnailsAsync()
{
    // With the widget as context the call is dropped if the widget goes first. The frames arrive
    // later, through onThumbnailFinished.
    QTimer::singleShot(100, this, [this]() {
        qDebug() << "[VideoTimelineWidget] Starting async thumbnail generation...";
        generateThumbnails();
        qDebug() << "[VideoTimelineWidget] Async thumbnail generation completed";
    });
}

void VideoTimelineWidget::generateThumbnails()
{
    if (m_videoPath.isEmpty() || m_duration <= 0)
        return;
    m_thumbnails.clear();
    m_thumbnailTimes.clear();
    // The queued indices belong to the old strip and would point at wrong places in the new one.
    m_pendingThumbnails.clear();
    const int count = thumbnailCount(width(), m_duration);
    const double interval = m_duration / count;
    for (int i = 0; i < count; ++i) {
        // The middle of each slot is used, so no time falls on 0 or on the file's very end: 90 s
        // in 10 slots give 4.5, 13.5 and so on.
        const double t = i * interval + interval * 0.5;
        m_thumbnailTimes.append(t);
        m_thumbnails.append(m_thumbnailCache.value(thumbnailKey(t)));
        if (m_thumbnails.last().isNull())
            m_pendingThumbnails.append(i);
    }
    update();
    // A run still going on for the previous strip is left to finish: its frame lands in the
    // cache and in every place of this strip that shows the same half second.
    startNextThumbnail();
}

void VideoTimelineWidget::startNextThumbnail()
{
    // The cache is asked again because an earlier run may have made the same half second: in a 2 s
    // clip with 8 slots, 0.375 and 0.625 share key 1. If no process could be set up, the loop goes
    // on and drains the queue.
    while (!m_thumbnailProcess && !m_pendingThumbnails.isEmpty()) {
        const int index = m_pendingThumbnails.takeFirst();
        const auto cached = m_thumbnailCache.constFind(thumbnailKey(m_thumbnailTimes.at(index)));
        if (cached != m_thumbnailCache.constEnd()) {
            m_thumbnails[index] = cached.value();
            update();
            continue;
        }
        extractThumbnailAt(index);
    }
}

void VideoTimelineWidget::extractThumbnailAt(int index)
{
    const double time = m_thumbnailTimes.at(index);
    const QString program = findFFmpeg();
    if (program.isEmpty())
        return;

    m_thumbnailRunKey = thumbnailKey(time);
    m_thumbnailRunFile = PrivateTempDir::filePath(QStringLiteral("Skarbo_timeline_%1_%2.jpg")
                                                      .arg(index + 1)
                                                      .arg(QDateTime::currentMSecsSinceEpoch()));
    if (m_thumbnailRunFile.isEmpty())
        return; // no temporary folder: no thumbnails
    // Placing -ss before -i makes ffmpeg seek in the input instead of decoding up to the time.
    // Height -1 keeps the aspect ratio, and -y avoids a question about overwriting.
    const QStringList args{QStringLiteral("-ss"), QString::number(time, 'f', 2), QStringLiteral("-i"), m_videoPath,
                           QStringLiteral("-frames:v"), QStringLiteral("1"), QStringLiteral("-vf"),
                           QStringLiteral("scale=120:-1"), QStringLiteral("-q:v"), QStringLiteral("3"),
                           QStringLiteral("-y"), m_thumbnailRunFile};

    auto *process = new QProcess(this);
    // Set before start(), because a failure reported during start() must find the process in
    // onThumbnailFinished.
    m_thumbnailProcess = process;
    connect(process, &QProcess::finished, this, &VideoTimelineWidget::onThumbnailFinished);
    connect(process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            onThumbnailFinished();
    });
    // A run may take 1.5 s to start and 6 s to finish; one that hangs is ended.
    QTimer::singleShot(7500, process, [process]() { process->kill(); });
    // Counted before the start, so a run that fails adds one too.
    ++m_thumbnailRuns;
    ChildProcessLifetime::endWithParent(*process);
    process->start(program, args, QIODevice::ReadWrite);
}

void VideoTimelineWidget::onThumbnailFinished()
{
    // Taking the pointer out makes a second call for the same run do nothing and frees the slot
    // for the next one. Success is judged by whether the picture loads; a failed frame stays out
    // of the cache and is tried again at the next rebuild.
    QProcess *process = std::exchange(m_thumbnailProcess, nullptr);
    if (!process)
        return;
    process->disconnect(this);
    // This may run inside a signal of the process, so it must not be deleted at once.
    process->deleteLater();

    QPixmap pixmap;
    if (QFile::exists(m_thumbnailRunFile)) {
        pixmap.load(m_thumbnailRunFile);
        QFile::remove(m_thumbnailRunFile);
    }
    if (!pixmap.isNull()) {
        m_thumbnailCache.insert(m_thumbnailRunKey, pixmap);
        for (int i = 0; i < m_thumbnails.size() && i < m_thumbnailTimes.size(); ++i) {
            if (m_thumbnails.at(i).isNull() && thumbnailKey(m_thumbnailTimes.at(i)) == m_thumbnailRunKey)
                m_thumbnails[i] = pixmap;
        }
        update();
    }
    // Not from inside the signal: a run that fails to start reports it during start().
    QMetaObject::invokeMethod(this, &VideoTimelineWidget::startNextThumbnail, Qt::QueuedConnection);
}

void VideoTimelineWidget::cancelThumbnails()
{
    m_pendingThumbnails.clear();
    QProcess *process = std::exchange(m_thumbnailProcess, nullptr);
    if (!process)
        return;
    // Disconnected before the kill, because waitForFinished can send the finished signal and
    // onThumbnailFinished would then handle a cancelled run.
    process->disconnect(this);
    process->kill();
    process->waitForFinished(1000);
    delete process;
    // Removed only after the process has ended, since it could otherwise still write the file or
    // hold it open.
    QFile::remove(m_thumbnailRunFile);
}

QString VideoTimelineWidget::findFFmpeg() const
{
    const MediaToolLocator::Location found = MediaToolLocator::locate(QStringLiteral("ffmpeg"));
    switch (found.origin) {
    case MediaToolLocator::Origin::Local:
        qDebug() << "[VideoTimelineWidget] Found local" << "ffmpeg" << ":" << found.program;
        return found.program;
    case MediaToolLocator::Origin::System:
        qDebug() << "[VideoTimelineWidget] Found system" << "ffmpeg" << ":" << found.program;
        return found.program;
    case MediaToolLocator::Origin::NotFound:
        break;
    }
    qWarning() << "[VideoTimelineWidget] FFmpeg not found in local or system PATH";
    return QString();
}

void VideoTimelineWidget::extractAudioWaveform()
{
    qDebug() << "[VideoTimelineWidget] Extracting audio waveform for:" << m_videoPath;
    auto finishWithoutPeaks = [this]() {
        // Loaded means the attempt is over, with or without peaks.
        m_waveformLoaded = true;
        m_waveformLoading = false;
        update();
    };
    if (m_videoPath.isEmpty() || m_duration <= 0) {
        qWarning() << "[VideoTimelineWidget] Invalid video path or duration";
        finishWithoutPeaks();
        return;
    }
    const QString program = findFFmpeg();
    if (program.isEmpty()) {
        qWarning() << "[VideoTimelineWidget] FFmpeg not found, cannot extract audio waveform";
        finishWithoutPeaks();
        return;
    }

    auto *process = new QProcess(this);
    connect(process, &QProcess::finished, this, [this, process](int exitCode, QProcess::ExitStatus status) {
        // The status goes on as an int because the header only forward-declares QProcess and
        // cannot name its nested enum.
        onWaveformFinished(process, exitCode, static_cast<int>(status));
    });
    // A program that never starts sends no finished signal; without this the band would wait
    // for it forever.
    connect(process, &QProcess::errorOccurred, this, [this, process, finishWithoutPeaks](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        qWarning() << "[VideoTimelineWidget] FFmpeg could not be started for the waveform";
        finishWithoutPeaks();
        process->deleteLater();
    });
    // Writes mono 16-bit samples at 8000 per second to standard output. They are held in memory
    // until the run ends, 57.6 million bytes for an hour.
    const QStringList args{QStringLiteral("-i"), m_videoPath, QStringLiteral("-vn"), QStringLiteral("-ac"),
                           QStringLiteral("1"), QStringLiteral("-ar"), QStringLiteral("8000"), QStringLiteral("-f"),
                           QStringLiteral("s16le"), QStringLiteral("-")};
    qDebug() << "[VideoTimelineWidget] Running FFmpeg:" << program << args.join(QLatin1Char(' '));
    ChildProcessLifetime::endWithParent(*process);
    process->start(program, args, QIODevice::ReadWrite);
}

void VideoTimelineWidget::onWaveformFinished(QProcess *process, int exitCode, int exitStatus)
{
    if (exitStatus != QProcess::NormalExit || exitCode != 0) {
        const QString err = QString::fromLocal8Bit(process->readAllStandardError());
        qWarning() << "[Waveform] ❌ FFmpeg音频提取失败, 退出码:" << exitCode;
        qDebug() << "[Waveform] FFmpeg stderr:" << err;
    } else {
        const QByteArray pcm = process->readAllStandardOutput();
        qDebug() << "[Waveform] ✅ PCM数据提取成功:" << pcm.size() << "bytes";
        m_waveformPeaks.clear();
        if (pcm.isEmpty()) {
            qDebug() << "[Waveform] ⚠️ 视频无音频数据";
        } else {
            m_waveformPeaks = waveformPeaksFromPcm(pcm, m_duration);
            // These sums repeat those of waveformPeaksFromPcm for the log only, so a change there
            // has to be made here too.
            const qsizetype n = pcm.size() / 2;
            const qsizetype target = std::max<qsizetype>(static_cast<qsizetype>(m_duration * 50), 100);
            qDebug() << "[Waveform] 📊 音频分析:";
            qDebug() << "[Waveform]   视频时长:" << m_duration << "秒";
            qDebug() << "[Waveform]   实际采样数:" << n;
            qDebug() << "[Waveform]   理论采样数:" << m_duration * 8000;
            qDebug() << "[Waveform]   目标峰值数:" << target;
            qDebug() << "[Waveform]   每峰值采样数:" << std::max<qsizetype>(n / target, 1);
            qDebug() << "[Waveform] ✅ 波形峰值计算完成:" << m_waveformPeaks.size() << "个峰值 (目标" << target << ")";
        }
    }
    m_waveformLoaded = true;
    m_waveformLoading = false;
    update();
    process->deleteLater();
}
