/*
 * Records a microphone track while the video plays, then merges it into a copy of the video.
 * onStartDubbing launches an FFmpeg recorder and the preview player; onStopDubbing, called by the
 * user or after playback ends, finishes the recording, asks for a file name and calls
 * mergeDubbedAudio, which runs FFmpeg a second time. m_isDubbing marks the recording phase and
 * guards against late timer and player events, while m_dubbingAudioPath names the temporary
 * recording that the later steps use and delete. Failed merges end in onRetryDubbing, which puts
 * the controls back to their ready state.
 */
#include "videoeditor/VideoTrimDialog.h"

#include "config/JsonConfigManager.h"
#include "platform/ChildProcessLifetime.h"
#include "platform/MicrophoneSources.h"
#include "platform/PrivateTempDir.h"
#include "videoeditor/StagedOutput.h"
#include "videoeditor/VideoCommands.h"
#include "videoeditor/VideoEditorStyles.h"

#include <QAudioOutput>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMediaPlayer>
#include <QProcess>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSlider>
#include <QTimer>
#include <QUrl>
#include <QVideoWidget>

namespace {

// The level bar's value, shared by every editor of the process.
int g_meterLevel = 0;

} // namespace

// The list is cleared first, so the method can be called again without duplicates. Each entry
// shows the description and carries the source id as its data, which onStartDubbing passes to the
// recorder.
void VideoTrimDialog::populateMicrophoneDevices()
{
    m_micDeviceCombo->clear();
    const QList<MicrophoneSources::Source> sources = MicrophoneSources::instance()->microphones();
    if (sources.isEmpty()) {
        // This placeholder carries no data and makes the count 1, so it is the disabled state of
        // the combo box that lets onStartDubbing recognise that there is no device.
        m_micDeviceCombo->addItem(tr("未检测到麦克风设备"));
        m_micDeviceCombo->setEnabled(false);
        m_startDubbingButton->setEnabled(false);
        m_startDubbingButton->setToolTip(tr("未检测到麦克风设备"));
        qWarning() << "[VideoTrimDialog] No microphone devices found";
        return;
    }
    for (const MicrophoneSources::Source &source : sources) {
        m_micDeviceCombo->addItem(source.description, source.id);
        qDebug() << "[VideoTrimDialog] Found microphone:" << source.description;
    }
    m_micDeviceCombo->setEnabled(true);
    m_startDubbingButton->setEnabled(true);
    m_startDubbingButton->setToolTip(QString());
    m_dubbingPositionSlider->setEnabled(true);
}

// The two volumes matter only when both tracks are mixed, so they are greyed out while replacing
// is selected.
void VideoTrimDialog::onDubbingModeChanged()
{
    const bool mix = !m_replaceAudioRadio->isChecked();
    // The casts give the braced list one element type; with sliders and labels side by side the
    // compiler could not deduce it.
    for (QWidget *w : {static_cast<QWidget *>(m_originalVolumeSlider), static_cast<QWidget *>(m_recordVolumeSlider),
                       static_cast<QWidget *>(m_originalVolumeLabel), static_cast<QWidget *>(m_recordVolumeLabel),
                       static_cast<QWidget *>(m_volumeTitleLabel)})
        w->setEnabled(mix);
}

// Leaves the volume sliders alone. Whoever enables the controls again calls onDubbingModeChanged
// afterwards, so that the sliders follow the selected mode.
void VideoTrimDialog::setDubbingControlsEnabled(bool enabled)
{
    m_micDeviceCombo->setEnabled(enabled);
    m_replaceAudioRadio->setEnabled(enabled);
    m_mixAudioRadio->setEnabled(enabled);
    m_dubbingPositionSlider->setEnabled(enabled);
}

// The text ends up inside markup, so colour must be a CSS colour and text is read as rich text.
void VideoTrimDialog::setDubbingStatus(const QString &colour, const QString &text)
{
    m_dubbingStatusLabel->setText(tr("状态: <span style='color:%1;'>●</span> %2").arg(colour, text));
}

void VideoTrimDialog::onStartDubbing()
{
    qDebug() << "[VideoTrimDialog] Starting dubbing...";
    auto refuse = [this](const QString &text) {
        showMessage(QMessageBox::Warning, tr("配音失败"), text, VideoEditorStyles::plainBox());
    };
    if (m_micDeviceCombo->count() == 0) {
        refuse(tr("未检测到麦克风设备！"));
        return;
    }
    if (!m_micDeviceCombo->isEnabled()) {
        refuse(tr("麦克风设备不可用！"));
        return;
    }
    // The sound server's name of the source; the shown description is only for people.
    const QString source = m_micDeviceCombo->currentData().toString().trimmed();
    if (source.isEmpty()) {
        refuse(tr("请选择麦克风设备！"));
        return;
    }

    m_dubbingAudioPath = PrivateTempDir::filePath(
        QStringLiteral("skarbo_dubbing_%1.wav")
            .arg(VideoCommands::fileNameSafe(JsonConfigManager::makeTimestamp(QStringLiteral("image")))));
    if (m_dubbingAudioPath.isEmpty()) {
        refuse(PrivateTempDir::unavailableReason());
        return;
    }
    qDebug() << "[VideoTrimDialog] Temp audio path:" << m_dubbingAudioPath;
    const QString program = findTool(QStringLiteral("ffmpeg"));
    // Lives on the heap because the recording goes on after this method returns; onStopDubbing
    // ends it and clears the pointer.
    m_dubbingProcess = new QProcess(this);
    // FFmpeg logs to standard error. Merging the channels lets the single handler for standard
    // output drain everything.
    m_dubbingProcess->setProcessChannelMode(QProcess::MergedChannels);
    const QStringList args = VideoCommands::dubbingRecordArguments(source, m_dubbingAudioPath);
    qDebug() << "[VideoTrimDialog] FFmpeg mic record command:" << program << args.join(QLatin1Char(' '));
    // The lambda captures this copy and not the member, which is set to null while the object
    // still waits for its deferred deletion.
    QProcess *recorder = m_dubbingProcess;
    connect(recorder, &QProcess::readyReadStandardOutput, this, [recorder]() {
        const QString text = QString::fromUtf8(recorder->readAllStandardOutput()).trimmed();
        if (!text.isEmpty())
            qDebug() << "[VideoTrimDialog] mic ffmpeg:" << text;
    });
    ChildProcessLifetime::endWithParent(*recorder);
    // The write channel must be open, because onStopDubbing ends the recording by sending a key to
    // standard input.
    recorder->start(program, args, QIODevice::ReadWrite);
    // Buttons, player and m_isDubbing are still untouched here, so a failed start only has to
    // discard the process.
    if (!recorder->waitForStarted(2000)) {
        showMessage(QMessageBox::Critical, tr("配音失败"),
                    tr("无法启动麦克风录制进程（FFmpeg pulse）。\n请检查设备名称是否可被 FFmpeg 识别。"),
                    VideoEditorStyles::plainBox());
        recorder->deleteLater();
        m_dubbingProcess = nullptr;
        return;
    }

    m_mediaPlayer->setVideoOutput(m_dubbingVideoWidget);
    if (!m_videoPath.isEmpty() && m_mediaPlayer->source().isEmpty())
        m_mediaPlayer->setSource(QUrl::fromLocalFile(m_videoPath));
    const bool muted = m_muteDuringDubbingCheck->isChecked();
    // Affects the preview only, not the recording command. onStopDubbing sets the volume to 0.9
    // again.
    m_audioOutput->setVolume(muted ? 0.0f : 0.5f);
    qDebug() << "[VideoTrimDialog] Preview muted:" << muted;
    // Playback begins from the start of the video, and only once the recorder is known to be
    // running, so the first words are not lost to a slow launch.
    m_mediaPlayer->setPosition(0);
    m_mediaPlayer->play();
    qDebug() << "[VideoTrimDialog] Video playback started";

    // Set before the timer and the playback handler are armed, since both ignore their events
    // while it is false.
    m_isDubbing = true;
    m_startDubbingButton->setEnabled(false);
    m_stopDubbingButton->setEnabled(true);
    setDubbingStatus(QStringLiteral("#F44336"), tr("录制中..."));
    setDubbingControlsEnabled(false);
    m_originalVolumeSlider->setEnabled(false);
    m_recordVolumeSlider->setEnabled(false);

    // Created on the first recording and reused afterwards, so the timeout is connected once. 50
    // ms gives about 20 updates a second.
    if (!m_volumeMeterTimer) {
        m_volumeMeterTimer = new QTimer(this);
        connect(m_volumeMeterTimer, &QTimer::timeout, this, &VideoTrimDialog::updateVolumeMeter);
    }
    m_volumeMeterTimer->start(50);

    // A link left from an earlier recording would make the end of playback schedule the stop
    // twice.
    if (m_dubbingPlaybackConnection)
        disconnect(m_dubbingPlaybackConnection);
    m_dubbingPlaybackConnection = connect(m_mediaPlayer, &QMediaPlayer::playbackStateChanged, this,
                                          [this](QMediaPlayer::PlaybackState state) {
                                              if (state != QMediaPlayer::StoppedState || !m_isDubbing)
                                                  return;
                                              qDebug() << "[VideoTrimDialog] Video playback finished, stopping dubbing";
                                              // The recording runs on for half a second after the
                                              // picture ends. If the user stops it by hand in that
                                              // time, the delayed call finds m_isDubbing false and
                                              // does nothing.
                                              QTimer::singleShot(500, this, &VideoTrimDialog::onStopDubbing);
                                          });
    qDebug() << "[VideoTrimDialog] Dubbing started successfully";
}

// Runs the whole second half in one call: end the recorder, ask for a name, merge. The start
// button stays disabled until one of the exits below or the merge enables it again.
void VideoTrimDialog::onStopDubbing()
{
    if (!m_isDubbing)
        return;
    qDebug() << "[VideoTrimDialog] Stopping dubbing...";
    m_mediaPlayer->stop();
    m_audioOutput->setVolume(0.9f);
    if (m_dubbingProcess) {
        if (m_dubbingProcess->state() != QProcess::NotRunning) {
            // "q" asks FFmpeg to quit in an orderly way and complete the file it is writing; an
            // immediate kill could leave an unfinished WAV. If it does not end within three
            // seconds it is killed after all.
            m_dubbingProcess->write("q\n");
            m_dubbingProcess->closeWriteChannel();
            if (!m_dubbingProcess->waitForFinished(3000)) {
                m_dubbingProcess->kill();
                m_dubbingProcess->waitForFinished(1000);
            }
        }
        m_dubbingProcess->deleteLater();
        m_dubbingProcess = nullptr;
    }
    if (m_volumeMeterTimer)
        m_volumeMeterTimer->stop();
    m_volumeMeter->setValue(0);
    // Must be cleared before the message boxes and the file dialog below. Stopping the player
    // above can queue another delayed call of this method, and their event loops would deliver it.
    m_isDubbing = false;
    m_startDubbingButton->setEnabled(false);
    m_stopDubbingButton->setEnabled(false);
    setDubbingStatus(QStringLiteral("#FF9800"), tr("合成中..."));
    if (m_dubbingPlaybackConnection) {
        disconnect(m_dubbingPlaybackConnection);
        m_dubbingPlaybackConnection = QMetaObject::Connection();
    }

    // Shared by the exits without a merge. The mode update comes last because
    // setDubbingControlsEnabled does not cover the volume sliders.
    auto backToStart = [this]() {
        m_startDubbingButton->setEnabled(true);
        setDubbingControlsEnabled(true);
        onDubbingModeChanged();
    };
    if (!QFileInfo(m_dubbingAudioPath).isFile()) {
        showMessage(QMessageBox::Warning, tr("配音失败"), tr("录音文件未生成！"), VideoEditorStyles::plainBox());
        backToStart();
        setDubbingStatus(QStringLiteral("#F44336"), tr("失败"));
        return;
    }

    const SourceNames names = sourceNames();
    const QString suffix = names.suffix.toLower();
    // A name that is the source itself is refused and asked again, so the recording survives.
    OutputFile output;
    do {
        output = askOutputFile(tr("保存配音视频"),
                               QStringLiteral("%1_dubbed_%2.%3").arg(names.baseName, names.timestamp, suffix),
                               tr("视频文件") + QStringLiteral(" (*.%1)").arg(suffix));
    } while (output.refused);
    // At this point the name was not refused, so an empty path means the user gave up. The
    // recording is then deleted, and a new attempt has to record again.
    if (output.path.isEmpty()) {
        qDebug() << "[VideoTrimDialog] User canceled save";
        backToStart();
        setDubbingStatus(QStringLiteral("#4CAF50"), tr("就绪"));
        QFile::remove(m_dubbingAudioPath);
        return;
    }
    // Holds the requested path for now; a successful merge replaces it with the path that was
    // really written.
    m_dubbingOutputPath = output.path;
    mergeDubbedAudio(m_dubbingAudioPath, output.path, output.replace);
    qDebug() << "[VideoTrimDialog] Dubbing stopped, merging audio...";
}

// Blocks until the merge has ended and the result box is closed. The recording at audioPath is
// used up whatever the outcome: it is deleted here after the run, or by onRetryDubbing if FFmpeg
// does not start.
void VideoTrimDialog::mergeDubbedAudio(const QString &audioPath, const QString &outputPath, bool replaceFile)
{
    qDebug() << "[VideoTrimDialog] Merging audio to video...";
    qDebug() << "[VideoTrimDialog] Video:" << m_videoPath;
    qDebug() << "[VideoTrimDialog] Audio:" << audioPath;
    qDebug() << "[VideoTrimDialog] Output:" << outputPath;
    const QString program = findTool(QStringLiteral("ffmpeg"));

    QProgressDialog progress(tr("正在合成音频与视频..."), tr("取消"), 0, 100, this);
    setupProgressDialog(progress, tr("合成配音"),
                        VideoEditorStyles::progressDialog(QStringLiteral("#4CAF50"), QStringLiteral("#45a049"),
                                                          QStringLiteral("#555"), QStringLiteral("#666"),
                                                          QStringLiteral("6px 16px")));
    QCoreApplication::processEvents();

    // Mixing needs a sound track in the source, so a video for which the probe finds none is
    // treated as a replacement. The probe is skipped when replacing is already selected.
    const bool replace = m_replaceAudioRadio->isChecked() || !probeAudioStreams(m_videoPath);
    StagedOutput staged(outputPath, replaceFile);
    const QStringList args = VideoCommands::dubbingMergeArguments(m_videoPath, audioPath, staged.stagingPath(), replace,
                                                                  m_originalVolumeSlider->value(),
                                                                  m_recordVolumeSlider->value());
    qDebug() << "[VideoTrimDialog] FFmpeg command:" << program << args.join(QLatin1Char(' '));

    QProcess process(this);
    QByteArray errorText;
    // Runs from within waitForFinished below. The text is collected as well as parsed, because a
    // failure message quotes it. setValue on the modal dialog processes events, which gives a
    // click on Cancel a chance to arrive.
    connect(&process, &QProcess::readyReadStandardError, this, [&]() {
        const QByteArray chunk = process.readAllStandardError();
        errorText += chunk;
        const Progress p = parseProgress(chunk, ProgressForm::Clock, m_duration);
        if (p.found && p.percent >= 0)
            progress.setValue(p.percent);
    });
    // A killed process does not end with NormalExit, so a cancelled merge is not committed and
    // takes the failure path below.
    connect(&progress, &QProgressDialog::canceled, this, [&process]() {
        qDebug() << "[VideoTrimDialog] Audio merge canceled by user";
        process.kill();
    });
    ChildProcessLifetime::endWithParent(process);
    process.start(program, args, QIODevice::ReadWrite);
    if (!process.waitForStarted(3000)) {
        progress.close();
        showMessage(QMessageBox::Critical, QStringLiteral("错误"), QStringLiteral("无法启动 FFmpeg！"),
                    VideoEditorStyles::plainBox());
        onRetryDubbing();
        return;
    }
    // The merge gets five minutes; after that it is killed and counts as failed, whatever exit
    // code it leaves.
    const bool finished = process.waitForFinished(300000);
    if (!finished) {
        process.kill();
        process.waitForFinished(1000);
    }
    progress.setValue(100);
    // Picks up what arrived after the last signal, often the lines that name the error.
    errorText += process.readAllStandardError();
    const int exitCode = process.exitCode();
    const bool ok = finished && process.exitStatus() == QProcess::NormalExit && exitCode == 0 && staged.commit();
    progress.close();
    // The recording is no longer needed once FFmpeg has ended. onRetryDubbing checks for the file
    // again and copes with its absence.
    if (QFile::exists(audioPath)) {
        QFile::remove(audioPath);
        qDebug() << "[VideoTrimDialog] Temp audio file removed:" << audioPath;
    }

    if (!ok) {
        const QString text = QString::fromUtf8(errorText).trimmed();
        qWarning() << "[VideoTrimDialog] FFmpeg failed with exit code:" << exitCode;
        qWarning() << "[VideoTrimDialog] Error output:" << text;
        // FFmpeg prints the reason for a failure near the end, so the last 500 characters are
        // shown. They are inserted by the final arg(), so a percent sign in them is not taken for
        // a placeholder.
        showMessage(QMessageBox::Critical, tr("合成失败"),
                    tr("音频合成失败！\n退出码: %1\n\n错误信息:\n%2").arg(exitCode).arg(text.right(500)),
                    VideoEditorStyles::plainBox());
        onRetryDubbing();
        return;
    }

    qDebug() << "[VideoTrimDialog] Audio merge completed successfully";
    m_dubbingOutputPath = staged.finalPath();
    setDubbingStatus(QStringLiteral("#2196F3"), tr("配音完成 ✓"));
    m_startDubbingButton->setEnabled(true);
    setDubbingControlsEnabled(true);
    m_audioOutput->setVolume(0.9f);
    onDubbingModeChanged();

    QMessageBox box(this);
    box.setWindowTitle(tr("配音完成"));
    box.setText(tr("配音视频已成功保存！"));
    // Comes before the label is looked up, because QMessageBox creates that label together with
    // this text. The object name is internal to Qt, hence the null check.
    box.setInformativeText(m_dubbingOutputPath);
    // The name as written, also when it looks like markup.
    if (auto *pathLabel = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        pathLabel->setTextFormat(Qt::PlainText);
    box.setIcon(QMessageBox::Information);
    box.setStyleSheet(VideoEditorStyles::dubbingResultBox());
    QPushButton *openFile = box.addButton(tr("打开文件"), QMessageBox::ActionRole);
    QPushButton *openFolder = box.addButton(tr("打开文件夹"), QMessageBox::ActionRole);
    // Escape acts like the confirm button, and neither the file nor the folder is opened.
    box.setEscapeButton(box.addButton(tr("确定"), QMessageBox::AcceptRole));
    box.exec();
    if (box.clickedButton() == openFile)
        openExternally(QUrl::fromLocalFile(m_dubbingOutputPath));
    else if (box.clickedButton() == openFolder)
        openExternally(QUrl::fromLocalFile(QFileInfo(m_dubbingOutputPath).absolutePath()));
}

// Returns to the ready state without starting a recording. The old recording is deleted if it
// still exists, so the next attempt starts from nothing.
void VideoTrimDialog::onRetryDubbing()
{
    qDebug() << "[VideoTrimDialog] Retry dubbing";
    if (!m_dubbingAudioPath.isEmpty() && QFile::exists(m_dubbingAudioPath))
        QFile::remove(m_dubbingAudioPath);
    m_startDubbingButton->setEnabled(true);
    m_stopDubbingButton->setEnabled(false);
    setDubbingControlsEnabled(true);
    m_audioOutput->setVolume(0.9f);
    onDubbingModeChanged();
    setDubbingStatus(QStringLiteral("#4CAF50"), tr("就绪"));
    m_isDubbing = false;
}

// The bar shows a smoothed random number; no sound data goes into it. Three quarters come from the
// previous level and one quarter from 30 + r, with r from 0 to 39: level 0 and r = 10 give 40 / 4
// = 10, then the same r gives 70 / 4 = 17. Starting from 0 it cannot pass 66, since (3 * 66 + 69)
// / 4 rounds down to 66. The level is kept between recordings, although the bar itself is set to 0
// on stop.
void VideoTrimDialog::updateVolumeMeter()
{
    if (!m_isDubbing)
        return;
    const int r = static_cast<int>(QRandomGenerator::global()->bounded(40));
    g_meterLevel = (3 * g_meterLevel + 30 + r) / 4;
    m_volumeMeter->setValue(g_meterLevel);
}
