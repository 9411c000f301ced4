/*
 * Converts the loaded video to another video or audio format, or to an animated GIF.
 * onConvertFormatChanged keeps the options and the tip in step with the chosen format, and
 * onConvertFormat does the work. Most formats need one FFmpeg run through runWatched; a GIF first
 * gets a separate run that writes a temporary colour palette, which the main run then reads. The
 * result is written to a staging path and committed only after a normal exit with code 0, and a
 * closing box offers to open the file or its folder.
 */
#include "videoeditor/VideoTrimDialog.h"

#include "platform/ChildProcessLifetime.h"
#include "platform/PrivateTempDir.h"
#include "videoeditor/StagedOutput.h"
#include "videoeditor/VideoCommands.h"
#include "videoeditor/VideoEditorStyles.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QUrl>

void VideoTrimDialog::onConvertFormatChanged(QWidget *gifGroup)
{
    const QString data = m_convertFormatCombo->currentData().toString();
    if (gifGroup)
        gifGroup->setVisible(data == QLatin1String("gif"));
    // The table is built once, so it holds untranslated text: QT_TR_NOOP only marks the strings
    // for translation and tr() looks them up at display time. A format without an entry leaves the
    // previous tip standing.
    static const QList<QPair<const char *, const char *>> tips{
        {"gif", QT_TR_NOOP("💡 提示：GIF 文件较大，建议降低帧率和分辨率。推荐用于短视频（<10秒）。")},
        {"mp4", QT_TR_NOOP("💡 提示：MP4 格式兼容性最好，适合在各种设备和平台播放。")},
        {"avi", QT_TR_NOOP("💡 提示：AVI 格式文件较大，但保持无损质量，适合后期编辑。")},
        {"mov", QT_TR_NOOP("💡 提示：MOV 格式是 Apple 的 QuickTime 格式，适合在 Mac 系统使用。")},
        {"webm", QT_TR_NOOP("💡 提示：WebM 格式专为网页优化，文件小，适合在线播放。")},
        {"mp3", QT_TR_NOOP("💡 提示：MP3 是最通用的音频格式，兼容几乎所有设备和播放器。")},
        {"wav", QT_TR_NOOP("💡 提示：WAV 是无损格式，音质完美但文件较大，适合专业编辑。")},
        {"flac", QT_TR_NOOP("💡 提示：FLAC 是无损压缩格式，音质完美，文件比 WAV 小约 50%。")},
        {"aac", QT_TR_NOOP("💡 提示：AAC 音质优于 MP3，是 Apple 设备的默认格式。")},
        {"ogg", QT_TR_NOOP("💡 提示：OGG 是开源格式，常用于游戏和网页音频。")},
    };
    for (const auto &tip : tips) {
        if (data == QLatin1String(tip.first))
            m_formatTipLabel->setText(tr(tip.second));
    }
}

void VideoTrimDialog::onConvertFormat()
{
    const QString data = m_convertFormatCombo ? m_convertFormatCombo->currentData().toString() : QStringLiteral("mp4");
    const VideoCommands::ConversionTarget target = VideoCommands::conversionTarget(data);
    // 15 frames per second and width 480 apply when either GIF combo box is missing. Both passes
    // get the same pair, so the palette is computed from frames like those it will colour.
    int fps = 15;
    QString width = QStringLiteral("480");
    if (target.data == QLatin1String("gif") && m_gifFpsCombo && m_gifSizeCombo) {
        fps = m_gifFpsCombo->currentData().toInt();
        width = m_gifSizeCombo->currentData().toString();
    }
    const SourceNames names = sourceNames();
    const OutputFile chosen = askOutputFile(target.caption, names.baseName + QStringLiteral("_converted.") + target.data,
                                            target.filter + QStringLiteral(" (*.%1)").arg(target.data));
    if (chosen.path.isEmpty())
        return;

    QProgressDialog progress(tr("正在转换为 %1 格式...").arg(target.data.toUpper()), tr("取消"), 0, 100, this);
    setupProgressDialog(progress, tr("格式转换"),
                        VideoEditorStyles::progressDialog(QStringLiteral("#00897B"), QStringLiteral("#00695C"),
                                                          QStringLiteral("#f44336"), QStringLiteral("#d32f2f"),
                                                          QStringLiteral("5px 15px")));
    // Lets the dialog paint before the work below holds up the event loop.
    QCoreApplication::processEvents();

    StagedOutput staged(chosen.path, chosen.replace);
    QStringList args;
    QString palette;
    if (target.data == QLatin1String("gif")) {
        // The millisecond time keeps palettes of successive conversions apart. An empty path means
        // there is no private directory to write to, and the conversion stops before FFmpeg
        // starts.
        palette = PrivateTempDir::filePath(QStringLiteral("palette_%1.png").arg(QDateTime::currentMSecsSinceEpoch()));
        if (palette.isEmpty()) {
            progress.close();
            showMessage(QMessageBox::Critical, tr("错误"), PrivateTempDir::unavailableReason(), VideoEditorStyles::plainBox());
            return;
        }
        progress.setLabelText(tr("正在生成 GIF 调色板..."));
        // The new label has to be drawn now, because the palette pass is waited for without a
        // running event loop.
        QCoreApplication::processEvents();
        QProcess palettePass;
        ChildProcessLifetime::endWithParent(palettePass);
        palettePass.start(findTool(QStringLiteral("ffmpeg")), VideoCommands::gifPaletteArguments(m_videoPath, fps, width, palette),
                          QIODevice::ReadWrite);
        if (!palettePass.waitForStarted(3000)) {
            progress.close();
            showMessage(QMessageBox::Critical, tr("错误"), tr("无法启动 FFmpeg"), VideoEditorStyles::plainBox());
            return;
        }
        // The pass gets five minutes (300000 ms), then it is killed and given another second to
        // end. What decides afterwards is whether the palette file exists.
        if (!palettePass.waitForFinished(300000)) {
            palettePass.kill();
            palettePass.waitForFinished(1000);
        }
        if (!QFile::exists(palette)) {
            progress.close();
            showMessage(QMessageBox::Critical, tr("错误"), tr("生成调色板失败！"), VideoEditorStyles::plainBox());
            return;
        }
        progress.setLabelText(tr("正在生成 GIF 动图..."));
        progress.setValue(50);
        QCoreApplication::processEvents();
        args = VideoCommands::gifArguments(m_videoPath, palette, fps, width, staged.stagingPath());
    } else {
        args = VideoCommands::convertArguments(m_videoPath, target.data, staged.stagingPath());
    }

    QProcess process(this);
    // The Clock form works in whole seconds: 45 of 180 seconds set the bar to 25. After a cancel
    // the process has up to 30 seconds to go away, against one second for compression.
    const RunOutcome outcome = runWatched(process, progress, args, [this, &progress](const QByteArray &chunk) {
        const Progress p = parseProgress(chunk, ProgressForm::Clock, m_duration);
        if (p.found && p.percent >= 0)
            progress.setValue(p.percent);
    }, 30000);
    // Placed after the run, which reads the palette, and before the outcome is tested, so a
    // cancelled or failed conversion removes it too. For other formats the path is empty.
    if (!palette.isEmpty())
        QFile::remove(palette);

    if (outcome != RunOutcome::Finished)
        return;
    progress.setValue(100);
    // The tests run from left to right, so the staged file is committed only after a normal exit
    // with code 0. Reading finalPath() and the file size comes after this point for that reason.
    const bool ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 && staged.commit();
    progress.close();
    if (!ok) {
        showMessage(QMessageBox::Critical, tr("转换失败"),
                    tr("格式转换失败！\n\n可能原因：\n1. FFmpeg 不支持该格式\n2. 文件已损坏\n3. 磁盘空间不足"),
                    VideoEditorStyles::plainBox());
        return;
    }

    const QString output = staged.finalPath();
    // 1048576 is 1024 * 1024, so 5242880 bytes are shown as 5.00 MB.
    const double size = QFileInfo(output).size() / 1048576.0;
    QMessageBox box(this);
    box.setWindowTitle(tr("转换完成"));
    box.setText(tr("🎉 %1 转换完成！").arg(target.kind));
    box.setInformativeText(tr("文件已保存到：\n%1\n\n文件大小：%2 MB").arg(output).arg(size, 0, 'f', 2));
    box.setIcon(QMessageBox::Information);
    QPushButton *openFile = box.addButton(tr("打开文件"), QMessageBox::ActionRole);
    QPushButton *openFolder = box.addButton(tr("打开文件夹"), QMessageBox::ActionRole);
    QPushButton *close = box.addButton(QMessageBox::Ok);
    close->setText(tr("确定"));
    // Escape counts as the plain confirm button, so leaving the box that way opens nothing, while
    // Enter opens the file by default.
    box.setEscapeButton(close);
    box.setDefaultButton(openFile);
    box.setStyleSheet(VideoEditorStyles::conversionResultBox());
    box.exec();
    if (box.clickedButton() == openFile)
        openExternally(QUrl::fromLocalFile(output));
    else if (box.clickedButton() == openFolder)
        openExternally(QUrl::fromLocalFile(QFileInfo(output).absolutePath()));
}
