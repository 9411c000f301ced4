/*
 * Shrinks the loaded video with FFmpeg and supplies the process helpers that the format conversion
 * also uses. onCompressVideo asks for a destination, opens a progress dialog and passes it to
 * runStagedEncode, which goes through runWatched to waitWatched; there the child's error output
 * reaches parseProgress and becomes a percentage for the bar. FFmpeg writes to a staging path, and
 * the commit is reached only after a normal exit with code 0. The wait happens in the calling
 * thread, so the loop has to pump events itself to keep the Cancel button working.
 */
#include "videoeditor/VideoTrimDialog.h"

#include "platform/ChildProcessLifetime.h"
#include "videoeditor/StagedOutput.h"
#include "videoeditor/VideoCommands.h"
#include "videoeditor/VideoEditorStyles.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QProcess>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTime>

// Uses the first usable "time=" in the chunk. Without one it returns early and never sets found,
// so callers test found before they trust the numbers.
VideoTrimDialog::Progress VideoTrimDialog::parseProgress(const QByteArray &chunk, ProgressForm form, double reference)
{
    Progress result;
    if (form == ProgressForm::Numeric) {
        // Hours may go past 23 in this form and the fraction is kept: time=01:02:03.50 gives 3600
        // + 120 + 3.5 = 3723.5 seconds.
        static const QRegularExpression re(QStringLiteral("time=(\\d+):(\\d+):(\\d+\\.\\d+)"));
        const QRegularExpressionMatch m = re.match(QString::fromLocal8Bit(chunk));
        if (!m.hasMatch())
            return result;
        result.seconds = m.captured(1).toInt() * 3600.0 + m.captured(2).toInt() * 60.0 + m.captured(3).toDouble();
    } else {
        static const QRegularExpression re(QStringLiteral("time=([0-9:.]+)"));
        const QRegularExpressionMatch m = re.match(QString::fromUtf8(chunk));
        if (!m.hasMatch())
            return result;
        // QTime holds a time of day, so 24 hours or more is invalid and counts as not found. The
        // sum below also drops the fraction: 00:01:30.25 becomes 90 seconds.
        const QTime time = QTime::fromString(m.captured(1), QStringLiteral("hh:mm:ss.z"));
        if (!time.isValid())
            return result;
        result.seconds = time.hour() * 3600 + time.minute() * 60 + time.second();
    }
    result.found = true;
    // 30 seconds of a 120-second reference give 25. The cap of 99 leaves 100 to the callers, which
    // set it once the process has ended. With a reference of zero or less percent keeps its
    // default.
    if (reference > 0)
        result.percent = std::min(99, static_cast<int>(result.seconds / reference * 100));
    return result;
}

void VideoTrimDialog::setupProgressDialog(QProgressDialog &progress, const QString &title, const QString &styleSheet)
{
    progress.setWindowTitle(title);
    progress.setCancelButtonText(tr("取消"));
    progress.setRange(0, 100);
    progress.setValue(0);
    // A window-modal progress dialog processes events inside setValue, so clicks and other
    // handlers can run during each later update of the bar.
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    // With auto-close and auto-reset left on, reaching 100 would reset and hide the dialog, and
    // showSummary could not reuse it for the result.
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setStyleSheet(styleSheet);
    progress.show();
}

// The caller owns the process and reads its exit code afterwards. FailedToStart comes back after
// the user has been told, so callers need no message of their own for it.
VideoTrimDialog::RunOutcome VideoTrimDialog::runWatched(QProcess &process, QProgressDialog &progress,
                                                        const QStringList &arguments,
                                                        const std::function<void(const QByteArray &)> &onError,
                                                        int killWaitMs)
{
    ChildProcessLifetime::endWithParent(process);
    process.start(findTool(QStringLiteral("ffmpeg")), arguments, QIODevice::ReadWrite);
    if (!process.waitForStarted(3000)) {
        progress.close();
        showMessage(QMessageBox::Critical, tr("错误"), tr("无法启动 FFmpeg"), VideoEditorStyles::plainBox());
        return RunOutcome::FailedToStart;
    }
    return waitWatched(process, progress, onError, killWaitMs);
}

// Finished says only that the process is no longer running, not that it succeeded; exit status and
// code are left to the caller. The process must be started before the call, because the loop ends
// at once for one that is not running.
VideoTrimDialog::RunOutcome VideoTrimDialog::waitWatched(QProcess &process, QProgressDialog &progress,
                                                         const std::function<void(const QByteArray &)> &onError,
                                                         int killWaitMs)
{
    // Scoped to this run: one progress dialog may watch several processes in turn.
    const QMetaObject::Connection errors = connect(&process, &QProcess::readyReadStandardError, this,
                                                   [&process, onError]() { onError(process.readAllStandardError()); });
    const QMetaObject::Connection cancel =
        connect(&progress, &QProgressDialog::canceled, this, [&process]() { process.kill(); });
    RunOutcome outcome = RunOutcome::Finished;
    while (process.state() != QProcess::NotRunning) {
        // Nothing else runs the event loop during the wait; without this call the dialog would not
        // repaint reliably and a click on Cancel could go unnoticed.
        QCoreApplication::processEvents();
        if (progress.wasCanceled()) {
            process.kill();
            // kill() does not wait for the end, so the process gets up to killWaitMs to go before
            // the caller destroys its QProcess.
            process.waitForFinished(killWaitMs);
            outcome = RunOutcome::Cancelled;
            break;
        }
        // Paces the loop and lets QProcess collect output, so onError can run inside this call.
        // The cancel flag is looked at again after roughly 100 ms.
        process.waitForFinished(100);
    }
    // The cancel lambda refers to a process that may be a local of the caller, while the progress
    // dialog lives on. After runStagedEncode the process is gone but showSummary still runs the
    // same dialog, so a leftover link would reach a dead object.
    disconnect(errors);
    disconnect(cancel);
    if (outcome == RunOutcome::Cancelled)
        return outcome;
    // What arrived between the last wait and the end.
    const QByteArray rest = process.readAllStandardError();
    if (!rest.isEmpty())
        onError(rest);
    return outcome;
}

bool VideoTrimDialog::runStagedEncode(QProgressDialog &progress, StagedOutput &staged, const QStringList &arguments,
                                      double reference, const std::function<QString(const Progress &)> &label,
                                      const QString &failure)
{
    QProcess process(this);
    const RunOutcome outcome = runWatched(process, progress, arguments, [&](const QByteArray &chunk) {
        const Progress p = parseProgress(chunk, ProgressForm::Numeric, reference);
        if (p.found && p.percent >= 0) {
            progress.setValue(p.percent);
            progress.setLabelText(label(p));
        }
    }, 1000);
    // runWatched has already reported a failed start, and a cancelled run needs no error box.
    if (outcome != RunOutcome::Finished)
        return false;
    // commit() stands last so that the output of a crashed or failed encode is not committed. A
    // commit that fails is reported like a failed encode.
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 && staged.commit())
        return true;
    progress.close();
    showMessage(QMessageBox::Critical, tr("错误"), failure, VideoEditorStyles::plainBox());
    return false;
}

// Only links that lead to this dialog are cut. The progress dialog's own reaction to its button
// remains, and that is what hides it and ends exec().
void VideoTrimDialog::showSummary(QProgressDialog &progress, const QString &text)
{
    // The cancel button becomes "确定": pressing it no longer means a cancelled run.
    disconnect(&progress, &QProgressDialog::canceled, this, nullptr);
    progress.setValue(100);
    progress.setCancelButtonText(tr("确定"));
    progress.setLabelText(text);
    progress.exec();
}

void VideoTrimDialog::onCompressVideo()
{
    const int crf = m_compressQualityCombo ? m_compressQualityCombo->currentData().toInt() : 28;
    const QString resolution =
        m_compressResolutionCombo ? m_compressResolutionCombo->currentData().toString() : QStringLiteral("original");
    const QString format = m_compressFormatCombo ? m_compressFormatCombo->currentData().toString() : QStringLiteral("mp4");
    const SourceNames names = sourceNames();
    // One arg() call with three values substitutes in a single pass, so a base name that itself
    // contains %2 stays as it is.
    const OutputFile output = askOutputFile(tr("保存压缩视频"),
                                            QStringLiteral("%1_compressed_%2.%3").arg(names.baseName, names.timestamp, format),
                                            tr("视频文件") + QStringLiteral(" (*.%1)").arg(format));
    if (output.path.isEmpty())
        return;

    QProgressDialog progress(tr("正在初始化压缩..."), tr("取消"), 0, 100, this);
    setupProgressDialog(progress, tr("压缩视频"),
                        VideoEditorStyles::progressDialog(QStringLiteral("#4CAF50"), QStringLiteral("#45a049"),
                                                          QStringLiteral("#f44336"), QStringLiteral("#da190b"),
                                                          QStringLiteral("6px 20px")));
    StagedOutput staged(output.path, output.replace);
    const QStringList args = VideoCommands::compressArguments(m_videoPath, crf, resolution, staged.stagingPath());
    qDebug() << "[VideoTrimDialog] Compressing with args:" << args;
    connect(&progress, &QProgressDialog::canceled, this,
            []() { qDebug() << "[VideoTrimDialog] Compression canceled by user"; });
    const auto label = [this](const Progress &p) {
        return tr("正在压缩视频... %1%\n已处理: %2 / %3").arg(p.percent).arg(formatTime(p.seconds), formatTime(m_duration));
    };
    if (!runStagedEncode(progress, staged, args, m_duration, label, tr("压缩失败")))
        return;
    // Doubles keep the fraction in the division: 200 MB reduced to 50 MB gives (1 - 0.25) * 100 =
    // 75.0. A result larger than the source gives a negative figure, and a source size of 0 gives
    // 0.0 instead of a division by zero.
    const double before = QFileInfo(m_videoPath).size();
    const double after = QFileInfo(staged.finalPath()).size();
    const double ratio = before > 0 ? (1.0 - after / before) * 100.0 : 0.0;
    showSummary(progress, tr("✅ 视频压缩完成！\n\n原始大小: %1 MB\n压缩后: %2 MB\n压缩率: %3%")
                              .arg(before / 1024 / 1024, 0, 'f', 2)
                              .arg(after / 1024 / 1024, 0, 'f', 2)
                              .arg(ratio, 0, 'f', 1));
}
