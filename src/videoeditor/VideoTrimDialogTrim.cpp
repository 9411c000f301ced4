/*
 * Saves the range marked on the timeline, or the video without a list of cut segments, and keeps
 * the cut list, its preview and the undo history of the range. Both ways of saving first probe
 * whether a stream copy would start exactly where asked, and encode again if not. Output goes
 * through a StagedOutput, and m_trimSucceeded and m_trimmedFilePath are set only once it has its
 * final path. m_cutSegments stays sorted, with entry i shown in row i of the list widget, so both
 * must change together.
 */
#include "videoeditor/VideoTrimDialog.h"

#include "platform/ChildProcessLifetime.h"
#include "platform/PrivateTempDir.h"
#include "videoeditor/StagedOutput.h"
#include "videoeditor/VideoCommands.h"
#include "videoeditor/VideoEditorStyles.h"
#include "videoeditor/VideoTimelineWidget.h"

#include <QAudioOutput>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMediaPlayer>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QStackedLayout>
#include <QTimer>
#include <QUrl>
#include <QVideoWidget>

#include <algorithm>

namespace {

// The last lines of ffmpeg's error output, for a failure message.
QString errorTail(const QByteArray &errorOutput)
{
    // At most three non-empty lines and 400 characters remain, taken from the end, where ffmpeg
    // names the failure. Of lines a, b, c, d the result is b, c, d.
    const QString text = QString::fromLocal8Bit(errorOutput).trimmed();
    QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    while (lines.size() > 3)
        lines.removeFirst();
    return lines.join(QLatin1Char('\n')).right(400);
}

QString withReason(const QString &message, const QString &reason)
{
    // An empty reason adds no blank lines to the message.
    return reason.isEmpty() ? message : message + QStringLiteral("\n\n") + reason;
}

void removeFiles(const QStringList &paths)
{
    // A path that was never created is simply passed over, so callers may list files before they
    // exist.
    for (const QString &path : paths)
        QFile::remove(path);
}

// The answer of a short ffprobe run, or false when it does not end well within 30 s.
bool readProbe(const QStringList &arguments, QByteArray *output)
{
    QProcess process;
    // The answer is parsed from standard output, so warnings on standard error must not mix into
    // it.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    ChildProcessLifetime::endWithParent(process);
    process.start(VideoTrimDialog::findTool(QStringLiteral("ffprobe")), arguments, QIODevice::ReadWrite);
    if (!process.waitForStarted(3000))
        return false;
    if (!process.waitForFinished(30000)) {
        // The wait after kill() lets the process end before the QProcess is destroyed.
        process.kill();
        process.waitForFinished(1000);
        return false;
    }
    *output = process.readAllStandardOutput();
    // The output has been filled by now even if ffprobe failed, so callers must test the result
    // before they read it.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

// Tells whether a stream copy may be used for cuts at these starts. One probe finds out whether
// there is a video stream at all, a second one looks at the starts. A failed probe answers false,
// which sends the caller to the slower encode but never to an inexact copy.
bool VideoTrimDialog::copyCutsExactly(const QList<double> &starts)
{
    QByteArray answer;
    if (!readProbe(VideoCommands::videoStreamProbeArguments(m_videoPath), &answer))
        return false;
    // Sound alone is cut at the packet nearest the time, well within a frame.
    if (answer.trimmed().isEmpty())
        return true;
    if (!readProbe(VideoCommands::copyStartProbeArguments(m_videoPath, starts), &answer))
        return false;
    return VideoCommands::copyStartsExactly(answer, starts);
}

void VideoTrimDialog::onTrimVideo()
{
    if (!m_timeline)
        return;
    // Once there are cut segments, the marked range itself plays no part in what is saved.
    if (m_cutSegments.isEmpty())
        runSingleTrim();
    else
        runMultiCut();
}

// Saves the marked range by stream copy, or by encoding when the copy would start too early. The
// copy is waited for in place; the encode runs under a progress dialog through runStagedEncode.
void VideoTrimDialog::runSingleTrim()
{
    const SourceNames names = sourceNames();
    const double start = m_timeline->startTime();
    const double end = m_timeline->endTime();
    // Tested before a file name is asked for. A range from 10.0 to 10.3 s lasts 0.3 s and is
    // refused.
    if (VideoCommands::isShorterThan(end - start, 0.5)) {
        showMessage(QMessageBox::Warning, tr("警告"), tr("裁剪后的视频太短（至少需要0.5秒）"),
                    VideoEditorStyles::plainBox());
        return;
    }

    const QString defaultName = QStringLiteral("%1_trim_%2-%3_%4.%5")
                                    .arg(names.baseName, formatTimeForFileName(start), formatTimeForFileName(end),
                                         names.timestamp, names.suffix);
    const OutputFile output = askOutputFile(tr("保存为..."), defaultName,
                                            tr("视频文件") + QStringLiteral(" (*.") + names.suffix + QLatin1Char(')'));
    if (output.path.isEmpty())
        return;

    StagedOutput staged(output.path, output.replace);
    // A stream copy starts at the keyframe before the start and would keep what lies between;
    // a start between keyframes is cut exactly by encoding the range again.
    if (!copyCutsExactly({start})) {
        qDebug() << "[VideoTrimDialog] Start is not a keyframe, re-encoding the range";
        QProgressDialog progress(tr("正在裁剪视频... %1%").arg(0), tr("取消"), 0, 100, this);
        setupProgressDialog(progress, tr("✂️ 裁剪"),
                            VideoEditorStyles::progressDialog(QStringLiteral("#4CAF50"), QStringLiteral("#45a049"),
                                                              QStringLiteral("#f44336"), QStringLiteral("#da190b"),
                                                              QStringLiteral("6px 20px")));
        const auto label = [this](const Progress &p) { return tr("正在裁剪视频... %1%").arg(p.percent); };
        // The encoded file is as long as the range, so end - start is the reference for the
        // percentage. commit() is not called on this path; finalPath() is read after
        // runStagedEncode has returned true.
        if (!runStagedEncode(progress, staged,
                             VideoCommands::exactTrimArguments(m_videoPath, start, end - start, staged.stagingPath()),
                             end - start, label, tr("保存失败")))
            return;
        progress.close();
        m_trimSucceeded = true;
        m_trimmedFilePath = staged.finalPath();
        showTrimSuccess();
        return;
    }

    // Declared after staged and therefore destroyed before it, so ffmpeg's process object is gone
    // when the staging object is cleaned up.
    QProcess process;
    ChildProcessLifetime::endWithParent(process);
    process.start(findTool(QStringLiteral("ffmpeg")),
                  VideoCommands::trimArguments(m_videoPath, start, end - start, staged.stagingPath()),
                  QIODevice::ReadWrite);
    if (!process.waitForStarted(3000)) {
        showMessage(QMessageBox::Critical, tr("错误"), tr("无法启动 FFmpeg"), VideoEditorStyles::plainBox());
        return;
    }
    // The limit is 300000 ms, five minutes, for a copy that encodes nothing.
    if (!process.waitForFinished(300000)) {
        // ffmpeg has to be gone before this function returns, or it could go on writing to the
        // staging path.
        process.kill();
        process.waitForFinished(1000);
        showMessage(QMessageBox::Critical, tr("错误"), tr("保存超时"), VideoEditorStyles::plainBox());
        return;
    }
    // commit() stands last so that it runs only after a clean exit; a failed run never reaches it.
    const bool ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 && staged.commit();
    if (!ok) {
        showMessage(QMessageBox::Critical, tr("错误"),
                    withReason(tr("保存失败"), errorTail(process.readAllStandardError())),
                    VideoEditorStyles::plainBox());
        return;
    }
    m_trimSucceeded = true;
    m_trimmedFilePath = staged.finalPath();
    showTrimSuccess();
}

// Removes the cut segments by extracting each kept piece to a temporary file and joining the files
// by stream copy. Each way out after the first piece has been named must remove the temporary
// files, and the list file too once it is written.
void VideoTrimDialog::runMultiCut()
{
    const SourceNames names = sourceNames();
    qDebug() << "[MultiCut] Processing multi-segment trim with" << m_cutSegments.size() << "segments to remove";

    const QList<VideoCommands::Range> pieces = VideoCommands::keptPieces(m_cutSegments, m_duration);
    if (pieces.isEmpty()) {
        showMessage(QMessageBox::Warning, tr("错误"), tr("删除段覆盖了整个视频！没有内容可以保留。"),
                    VideoEditorStyles::plainBox());
        return;
    }
    // The limit applies to the sum, not to each piece: pieces 0-10 and 20-60 keep 10 + 40 = 50 s.
    double kept = 0.0;
    for (const VideoCommands::Range &piece : pieces)
        kept += piece.second - piece.first;
    if (VideoCommands::isShorterThan(kept, 0.5)) {
        showMessage(QMessageBox::Warning, tr("警告"), tr("保留的视频太短（至少需要0.5秒）"),
                    VideoEditorStyles::plainBox());
        return;
    }

    // The pieces wait in the private temporary folder until they are joined.
    if (PrivateTempDir::path().isEmpty()) {
        showMessage(QMessageBox::Critical, tr("错误"), PrivateTempDir::unavailableReason(), VideoEditorStyles::plainBox());
        return;
    }
    const QString defaultName = QStringLiteral("%1_multiCut_%2.%3").arg(names.baseName, names.timestamp, names.suffix);
    const OutputFile output = askOutputFile(tr("保存为..."), defaultName,
                                            tr("视频文件") + QStringLiteral(" (*.") + names.suffix + QLatin1Char(')'));
    if (output.path.isEmpty())
        return;

    // The bar counts pieces, not seconds: with three pieces the maximum is 3.
    QProgressDialog progress(tr("正在提取视频片段..."), tr("取消"), 0, pieces.size(), this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);

    // Pieces are joined by stream copy, so they must share their coding: when any piece would
    // not start exactly, every piece is encoded again with the same settings.
    QList<double> starts;
    for (const VideoCommands::Range &piece : pieces)
        starts.append(piece.first);
    const bool copy = copyCutsExactly(starts);
    if (!copy)
        qDebug() << "[MultiCut] A piece does not start on a keyframe, re-encoding the pieces";

    const QString program = findTool(QStringLiteral("ffmpeg"));
    QStringList tempFiles;
    for (int i = 0; i < pieces.size(); ++i) {
        if (progress.wasCanceled()) {
            removeFiles(tempFiles);
            return;
        }
        // i is the number of pieces already done. On a modal dialog setValue() also handles
        // waiting events, so a cancel click made during a blocking copy is taken in here and seen
        // by a later wasCanceled().
        progress.setValue(i);
        progress.setLabelText(tr("正在提取片段 %1/%2...").arg(i + 1).arg(pieces.size()));
        // The index keeps the pieces of one run apart, the timestamp those of different runs.
        const QString piecePath = PrivateTempDir::filePath(QStringLiteral("segment_%1_%2.%3").arg(i).arg(names.timestamp, names.suffix));
        // Listed before ffmpeg starts, so that a half-written piece is removed as well. The order
        // of this list is the order in which the pieces are joined.
        tempFiles.append(piecePath);

        QProcess process;
        const VideoCommands::Range &piece = pieces.at(i);
        const double length = piece.second - piece.first;
        ChildProcessLifetime::endWithParent(process);
        process.start(program,
                      copy ? VideoCommands::trimArguments(m_videoPath, piece.first, length, piecePath)
                           : VideoCommands::exactTrimArguments(m_videoPath, piece.first, length, piecePath),
                      QIODevice::ReadWrite);
        const bool started = process.waitForStarted(3000);
        // Stays false when ffmpeg does not start or runs out of time; both then end in the failure
        // branch.
        bool finished = false;
        QByteArray errorOutput;
        if (started && !copy) {
            // Encoding takes about as long as the piece plays: the editor keeps answering and
            // the cancel button stays live instead of a fixed time-out.
            const RunOutcome outcome = waitWatched(process, progress,
                                                   [&errorOutput](const QByteArray &chunk) {
                                                       // Only the end of the output is kept, 4096 bytes,
                                                       // which is enough for errorTail and stops a long
                                                       // encode from piling up its log.
                                                       errorOutput = (errorOutput + chunk).right(4096);
                                                   }, 1000);
            // A cancel needs no error message; only the pieces are cleared away.
            if (outcome == RunOutcome::Cancelled) {
                removeFiles(tempFiles);
                return;
            }
            // From here the exit status decides, as it does after a copy.
            finished = true;
        } else if (started) {
            finished = process.waitForFinished(300000);
            if (finished)
                errorOutput = process.readAllStandardError();
        }
        // A piece that ffmpeg refused would silently leave a hole in the joined file.
        const bool ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0
            && QFileInfo(piecePath).isFile();
        if (!ok) {
            QString reason;
            // A process that timed out or never started has no final error output, so its message
            // goes without a reason.
            if (finished)
                reason = errorTail(errorOutput);
            // Meant for a piece that timed out; it has no effect on a process that has ended. It
            // comes before the removal so that ffmpeg no longer writes to the piece.
            process.kill();
            process.waitForFinished(1000);
            progress.close();
            removeFiles(tempFiles);
            showMessage(QMessageBox::Critical, tr("错误"), withReason(tr("提取片段 %1 失败").arg(i + 1), reason),
                        VideoEditorStyles::plainBox());
            return;
        }
    }
    // The test at the top of the loop does not run after the last piece, so a cancel noticed since
    // then is caught here, before the join.
    if (progress.wasCanceled()) {
        removeFiles(tempFiles);
        return;
    }

    progress.setLabelText(tr("正在合并片段..."));
    progress.setValue(pieces.size());

    QString listError;
    const QByteArray listText = VideoCommands::concatList(tempFiles, &listError);
    const QString listPath = PrivateTempDir::filePath(QStringLiteral("concat_%1.txt").arg(names.timestamp));
    QFile listFile(listPath);
    // The text is tested first, so no list file is created when there is nothing to put in it.
    if (listText.isEmpty() || !listFile.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        progress.close();
        removeFiles(tempFiles);
        // An empty listError means that concatList named no fault, and the list file is given as
        // the cause.
        showMessage(QMessageBox::Critical, tr("错误"), listError.isEmpty() ? tr("无法创建临时文件") : listError,
                    VideoEditorStyles::plainBox());
        return;
    }
    listFile.write(listText);
    // Closing flushes the text to disk; ffmpeg could otherwise read an empty or partial list.
    listFile.close();

    StagedOutput staged(output.path, output.replace);
    QProcess join;
    ChildProcessLifetime::endWithParent(join);
    join.start(program, VideoCommands::concatArguments(listPath, staged.stagingPath()), QIODevice::ReadWrite);
    const bool started = join.waitForStarted(3000);
    // Short-circuited, so a join that did not start is not waited for and falls into the same
    // clean-up as one that timed out.
    const bool finished = started && join.waitForFinished(300000);
    if (!finished) {
        join.kill();
        join.waitForFinished(1000);
        progress.close();
        QFile::remove(listPath);
        removeFiles(tempFiles);
        showMessage(QMessageBox::Critical, tr("错误"), tr("合并视频失败"), VideoEditorStyles::plainBox());
        return;
    }
    // The join has ended, so nothing reads the list or the pieces any more, whether it succeeded
    // or not.
    QFile::remove(listPath);
    removeFiles(tempFiles);
    const bool ok = join.exitStatus() == QProcess::NormalExit && join.exitCode() == 0 && staged.commit();
    progress.close();
    if (!ok) {
        // The error output is still held by the QProcess after its end, so it can be read after
        // the clean-up.
        showMessage(QMessageBox::Critical, tr("错误"), withReason(tr("保存失败"), errorTail(join.readAllStandardError())),
                    VideoEditorStyles::plainBox());
        return;
    }
    m_trimSucceeded = true;
    m_trimmedFilePath = staged.finalPath();
    showTrimSuccess();
}

void VideoTrimDialog::showTrimSuccess()
{
    QMessageBox box(this);
    box.setWindowTitle(tr("保存完成"));
    box.setText(tr("✅ 已保存裁剪"));
    box.setIcon(QMessageBox::NoIcon);
    box.setStyleSheet(VideoEditorStyles::trimSuccessBox());
    box.exec();
}

void VideoTrimDialog::showCutWarning(const QString &title, const QString &text)
{
    showMessage(QMessageBox::Warning, title, text, VideoEditorStyles::cutWarningBox());
}

void VideoTrimDialog::onAddCutSegment()
{
    if (!m_timeline)
        return;
    const double c = m_timeline->startTime();
    const double d = m_timeline->endTime();
    // The list is changed only on Ok, which keeps the segments valid and free of overlaps for the
    // later join of what lies between them.
    switch (VideoCommands::checkCutSegment(m_cutSegments, c, d)) {
    case VideoCommands::CutCheck::Invalid:
        showCutWarning(tr("无效范围"), tr("开始时间必须小于结束时间！\n请在时间轴上选择要删除的片段。"));
        return;
    case VideoCommands::CutCheck::TooShort:
        showCutWarning(tr("范围太小"), tr("删除片段至少需要 0.1 秒！"));
        return;
    case VideoCommands::CutCheck::Overlaps:
        showCutWarning(tr("范围重叠"), tr("新的删除片段与已有片段重叠！\n请选择不重叠的时间范围。"));
        return;
    case VideoCommands::CutCheck::Ok:
        break;
    }

    const QPair<double, double> segment(c, d);
    m_cutSegments.append(segment);
    // Pairs sort by start time first. With 10-20 and 40-50 present, a new 25-30 moves to index 1,
    // and the list widget gets its item at that same row.
    std::sort(m_cutSegments.begin(), m_cutSegments.end());
    const int row = m_cutSegments.indexOf(segment);
    m_cutSegmentList->insertItem(row, tr("删除 %1 - %2 (时长: %3)").arg(formatTime(c), formatTime(d), formatTime(d - c)));
    m_timeline->setCutSegments(m_cutSegments);
    m_clearCutsButton->setEnabled(true);
    qDebug() << "[MultiCut] Added cut segment:" << c << "-" << d;
}

void VideoTrimDialog::onRemoveCutSegment()
{
    const QList<QListWidgetItem *> selected = m_cutSegmentList->selectedItems();
    if (selected.isEmpty())
        return;
    const int row = m_cutSegmentList->row(selected.first());
    if (row >= 0 && row < m_cutSegments.size())
        m_cutSegments.removeAt(row);
    // takeItem() hands the item over to the caller, so it has to be deleted here. The row was read
    // before and stays valid for both lists.
    delete m_cutSegmentList->takeItem(row);
    if (m_cutSegments.isEmpty())
        m_clearCutsButton->setEnabled(false);
    m_timeline->setCutSegments(m_cutSegments);
    // The entries after the removed one have moved up, so an index selected earlier could now
    // point to another segment; -1 matches none.
    m_timeline->setSelectedSegment(-1);
    qDebug() << "[MultiCut] Removed cut segment at row:" << row;
}

void VideoTrimDialog::onClearAllCutSegments()
{
    QMessageBox box(QMessageBox::Question, tr("确认清空"), tr("确定要清空所有删除片段吗？"),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::NoButton);
    box.setStyleSheet(VideoEditorStyles::plainBox());
    // Closing the box in another way counts as No.
    if (box.exec() != QMessageBox::Yes)
        return;
    m_cutSegments.clear();
    m_cutSegmentList->clear();
    m_clearCutsButton->setEnabled(false);
    // The selection went with the items, so there is nothing left to remove.
    m_removeCutButton->setEnabled(false);
    m_timeline->setCutSegments(m_cutSegments);
    m_timeline->setSelectedSegment(-1);
    qDebug() << "[MultiCut] Cleared all cut segments";
}

// Plays the part that would be cut out, so that it can be checked before saving. The row leads to
// the segment, as both lists share their order.
void VideoTrimDialog::onCutSegmentDoubleClicked(QListWidgetItem *item)
{
    if (!item || !m_timeline)
        return;
    const int row = m_cutSegmentList->row(item);
    if (row < 0 || row >= m_cutSegments.size())
        return;
    const double s = m_cutSegments.at(row).first;
    const double e = m_cutSegments.at(row).second;
    if (s >= e)
        return;
    // Only these two members take the segment's range; the timeline's own range, which saving a
    // single trim reads, is not moved here.
    m_trimStart = s;
    m_trimEnd = e;
    // Stopped first, because the new clip uses the same m_previewClipPath as an earlier one.
    stopRangePreview();
    if (createPreviewClip(s, e, m_previewClipPath)) {
        m_playerStack->setCurrentWidget(m_videoWidget);
        m_audioOutput->setVolume(0.9f);
        m_mediaPlayer->setSource(QUrl::fromLocalFile(m_previewClipPath));
        m_mediaPlayer->play();
        // The player now holds the extracted clip and not the source video.
        m_previewFromSource = false;
        m_isPreviewPlaying = true;
        m_playRangeButton->setText(tr(" 停止播放"));
    } else {
        showMessage(QMessageBox::Warning, tr("预览失败"), tr("无法生成该段预览片段"), VideoEditorStyles::plainBox());
    }
}

void VideoTrimDialog::onTimelineRangeChanged(double startTime, double endTime)
{
    qDebug() << "[VideoTrimDialog] Timeline range changed:" << startTime << "-" << endTime
             << "duration:" << (endTime - startTime);
    m_trimStart = startTime;
    m_trimEnd = endTime;
    // A running preview shows the old range, so it is stopped and not adjusted.
    if (m_isPreviewPlaying) {
        qDebug() << "[VideoTrimDialog] Range changed during preview, stopping playback";
        stopRangePreview();
    }
    // A change made by undo or redo must not be recorded, or it would cut off the entries that
    // redo still needs.
    if (!m_isApplyingRangeHistory)
        pushRangeHistory(startTime, endTime);
}

void VideoTrimDialog::onTimelineTimeHovered(double time)
{
    m_currentTimeLabel->setText(tr("当前时间: ") + formatTime(time));
    // Starting again with each hover puts the timeout off while the pointer keeps moving, so a
    // preview is not asked for at each position passed.
    m_startPreviewTimer->stop();
    m_startPreviewTimer->start();
    // Set in time although the timer already runs, since its timeout is delivered only after this
    // slot has returned to the event loop.
    m_previewTime = time;
    qDebug() << "[VideoTrimDialog] Timeline hover at:" << time;
}

void VideoTrimDialog::pushRangeHistory(double start, double end)
{
    // Drops the entries that had been undone, as a new range starts another branch. With four
    // entries and index 1, the last two go, the new one is added and the index becomes 2.
    while (m_rangeHistory.size() - 1 > m_rangeHistoryIndex)
        m_rangeHistory.removeLast();
    m_rangeHistory.append({start, end});
    m_rangeHistoryIndex = m_rangeHistory.size() - 1;
}

void VideoTrimDialog::undoTrimRange()
{
    // Entry 0 is the oldest range and has nothing before it to go back to.
    if (m_rangeHistoryIndex <= 0 || m_rangeHistory.isEmpty())
        return;
    --m_rangeHistoryIndex;
    // While this is set, onTimelineRangeChanged takes over the range but adds no history entry. It
    // has to enclose the setTrimRange call.
    m_isApplyingRangeHistory = true;
    m_timeline->setTrimRange(m_rangeHistory.at(m_rangeHistoryIndex).first, m_rangeHistory.at(m_rangeHistoryIndex).second);
    m_isApplyingRangeHistory = false;
}

void VideoTrimDialog::redoTrimRange()
{
    // At the newest entry there is nothing to redo: with three entries, index 1 may move to 2, but
    // index 2 stays.
    if (m_rangeHistoryIndex + 1 >= m_rangeHistory.size())
        return;
    ++m_rangeHistoryIndex;
    m_isApplyingRangeHistory = true;
    m_timeline->setTrimRange(m_rangeHistory.at(m_rangeHistoryIndex).first, m_rangeHistory.at(m_rangeHistoryIndex).second);
    m_isApplyingRangeHistory = false;
}
