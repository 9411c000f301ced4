/*
 * Writes a copy of the open video or GIF that plays at the speed picked in the combo box. The
 * factor chooses the ffmpeg arguments and also gives the new duration, which serves as the
 * reference for progress and is shown in the summary. The encode goes to a staging path owned by a
 * StagedOutput, and the summary appears only after runStagedEncode has returned true. Leaving the
 * file dialog without a path ends the run before anything is started.
 */
#include "videoeditor/VideoTrimDialog.h"

#include "videoeditor/StagedOutput.h"
#include "videoeditor/VideoCommands.h"
#include "videoeditor/VideoEditorStyles.h"

#include <QComboBox>
#include <QDebug>
#include <QFileInfo>
#include <QProcess>
#include <QProgressDialog>

#include <cmath>

void VideoTrimDialog::onSpeedVideo()
{
    // Without a combo box the factor is 1.0, which the next test turns away as normal speed.
    const double factor = m_speedCombo ? m_speedCombo->currentData().toDouble() : 1.0;
    // A tolerance instead of equality, as the factor is a double: 1.005 still counts as normal
    // speed, 1.25 does not.
    if (std::abs(factor - 1.0) < 0.01) {
        showMessage(QMessageBox::Information, tr("提示"), tr("当前是正常速度（1.0倍速），无需变速处理"),
                    VideoEditorStyles::plainBox());
        return;
    }
    const SourceNames names = sourceNames();
    // Lower case makes a source named CLIP.GIF take the GIF branch too; the same suffix then ends
    // the default name and the filter, so both agree.
    const QString suffix = names.suffix.toLower();
    const bool gif = suffix == QLatin1String("gif");
    const QString media = gif ? QStringLiteral("GIF") : tr("视频");
    const QString defaultName = QStringLiteral("%1_speed%2x_%3.%4")
                                    .arg(names.baseName, VideoCommands::speedFactorForName(factor), names.timestamp, suffix);
    const OutputFile output = gif ? askOutputFile(tr("保存变速GIF"), defaultName, tr("GIF动图") + QStringLiteral(" (*.gif)"))
                                  : askOutputFile(tr("保存变速视频"), defaultName,
                                                  tr("视频文件") + QStringLiteral(" (*.%1)").arg(suffix));
    if (output.path.isEmpty())
        return;

    QProgressDialog progress(tr("正在以 %1倍速 处理%2...").arg(QString::number(factor, 'g', 6), media), tr("取消"), 0, 100,
                             this);
    setupProgressDialog(progress, tr("变速处理"),
                        VideoEditorStyles::progressDialog(QStringLiteral("#9C27B0"), QStringLiteral("#7B1FA2"),
                                                          QStringLiteral("#f44336"), QStringLiteral("#da190b"),
                                                          QStringLiteral("6px 20px")));
    StagedOutput staged(output.path, output.replace);
    const QStringList args = VideoCommands::speedArguments(m_videoPath, factor, gif, staged.stagingPath());
    if (gif)
        qDebug() << "[VideoTrimDialog] Processing GIF with speed change";
    qDebug() << "[VideoTrimDialog] Speed change with args:" << args;
    // This handler only logs; it does not stop the encode itself.
    connect(&progress, &QProgressDialog::canceled, this,
            []() { qDebug() << "[VideoTrimDialog] Speed change canceled by user"; });

    // The result plays for the source time divided by the factor: 60 s at 2.0 becomes 30 s, at 0.5
    // it becomes 120 s. Progress has to be measured against this and not against m_duration.
    const double reference = m_duration / factor;
    // The captures are references to locals of this function, so the label must not be kept beyond
    // it.
    const auto label = [&](const Progress &p) {
        return tr("正在以 %1倍速 处理%2... %3%\n已处理: %4 / %5")
            .arg(QString::number(factor, 'f', 2), media)
            .arg(p.percent)
            .arg(formatTime(p.seconds), formatTime(reference));
    };
    if (!runStagedEncode(progress, staged, args, reference, label, tr("变速处理失败")))
        return;
    // The size is read from finalPath() after the run, in bytes divided twice by 1024: 5242880
    // bytes show as 5.00 MB.
    showSummary(progress, tr("✅ %1变速完成！\n\n原始时长: %2\n新时长: %3\n播放速度: %4倍\n文件大小: %5 MB")
                              .arg(media, formatTime(m_duration), formatTime(reference), QString::number(factor, 'f', 2))
                              .arg(QFileInfo(staged.finalPath()).size() / 1024.0 / 1024.0, 0, 'f', 2));
}
