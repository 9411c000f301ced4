/*
 * Cuts the open audio file into pieces of equal length in a "_split" folder beside it, and
 * previews the outcome while the settings change. Preview and run derive the piece count by the
 * same formula, so a change to one has to be made in the other. The run lists the folder before
 * and after ffmpeg and compares modification times to learn what it wrote itself. The pieces are
 * written straight into that folder under their final names, without a staging step.
 */
#include "videoeditor/VideoTrimDialog.h"

#include "videoeditor/VideoCommands.h"
#include "videoeditor/VideoEditorStyles.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QUrl>

#include <cmath>

namespace {

// The modification time of each file of `folder` named `*.extension`.
QHash<QString, QDateTime> piecesIn(const QString &folder, const QString &extension)
{
    // A folder that does not exist or has no matching file gives an empty hash.
    QHash<QString, QDateTime> pieces;
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.") + extension}, QDir::Files);
    for (const QFileInfo &file : files)
        pieces.insert(file.fileName(), file.lastModified());
    return pieces;
}

} // namespace

void VideoTrimDialog::onSplitDurationChanged()
{
    // The label and the duration combo box are needed for the preview, so it is skipped without
    // them.
    if (!m_splitInfoLabel || !m_splitDurationCombo)
        return;
    // Without a positive duration neither a count nor a last piece can be worked out.
    if (m_duration <= 0) {
        m_splitInfoLabel->setText(tr("⚠️ 无法计算：请先加载音频文件"));
        return;
    }
    int length = m_splitDurationCombo->currentData().toInt();
    // -1 is the combo entry that hands the choice to the spin box; other entries carry the length
    // in seconds themselves.
    if (length == -1)
        length = m_splitCustomSpin->value();
    // "keep", or a missing format combo box, means that the pieces take the source's own suffix.
    const QString extension = m_splitFormatCombo && m_splitFormatCombo->currentData().toString() != QLatin1String("keep")
        ? m_splitFormatCombo->currentData().toString()
        : QFileInfo(m_videoPath).suffix().toLower();
    // Rounded up, so that a remainder gets a piece of its own: 125 s in pieces of 60 s gives
    // ceil(2.08) = 3.
    const int count = static_cast<int>(std::ceil(m_duration / length));
    // What the full pieces leave over: 125 - 60 * 2 = 5 s. For an exact multiple such as 120 s the
    // count is 2 and the last piece is a full 60 s, not 0.
    const double last = m_duration - double(length) * (count - 1);
    const QString baseName = QFileInfo(m_videoPath).completeBaseName();
    // Each arg() call fills the lowest-numbered places still open, so the order of the calls must
    // follow %1 to %7. The count is padded to three digits, which turns 3 into 003 for the last
    // file name.
    m_splitInfoLabel->setText(tr("📊 预览信息：\n• 音频总时长：%1\n• 每段时长：%2 秒\n• 将生成：%3 个文件\n"
                                 "• 文件名：%4_001.%5 ~ %4_%6.%5\n• 最后片段：%7 秒")
                                  .arg(formatTime(m_duration))
                                  .arg(length)
                                  .arg(count)
                                  .arg(baseName, extension)
                                  .arg(count, 3, 10, QLatin1Char('0'))
                                  .arg(last, 0, 'f', 1));
}

void VideoTrimDialog::onSplitAudio()
{
    int length = m_splitDurationCombo->currentData().toInt();
    if (length == -1)
        length = m_splitCustomSpin->value();
    const QString format = m_splitFormatCombo->currentData().toString();
    // Checked before the folder is made, so a file without a known duration leaves nothing on
    // disk.
    if (m_duration <= 0) {
        showMessage(QMessageBox::Warning, tr("错误"), tr("无法获取音频时长，请检查文件是否有效！"),
                    VideoEditorStyles::plainBox());
        return;
    }
    const SourceNames names = sourceNames();
    const int count = static_cast<int>(std::ceil(m_duration / length));
    const QString extension = format == QLatin1String("keep") ? names.suffix.toLower() : format;
    const QString folder = names.folder + QLatin1Char('/') + names.baseName + QStringLiteral("_split");
    // An existing folder is used again, so it may already hold pieces of an earlier run.
    QDir().mkpath(folder);
    const QString pattern = VideoCommands::splitPattern(folder, names.baseName, extension);
    // Must be taken before ffmpeg starts; later, pieces of this run would pass for old ones.
    const QHash<QString, QDateTime> before = piecesIn(folder, extension);

    QProgressDialog progress(tr("正在切分音频...\n将生成 %1 个文件").arg(count), tr("取消"), 0, 100, this);
    setupProgressDialog(progress, tr("音频切分"),
                        VideoEditorStyles::progressDialog(QStringLiteral("#FF9800"), QStringLiteral("#F57C00"),
                                                          QStringLiteral("#f44336"), QStringLiteral("#d32f2f"),
                                                          QStringLiteral("5px 15px")));
    // Lets the dialog paint before the command is prepared and run.
    QCoreApplication::processEvents();
    const QStringList args = VideoCommands::splitArguments(m_videoPath, length, format, pattern);
    qDebug() << "[VideoTrimDialog] Audio split command:" << findTool(QStringLiteral("ffmpeg"))
             << args.join(QLatin1Char(' '));
    connect(&progress, &QProgressDialog::canceled, this,
            []() { qDebug() << "[VideoTrimDialog] Audio split canceled by user"; });

    QProcess process(this);
    const RunOutcome outcome = runWatched(process, progress, args, [this, &progress](const QByteArray &chunk) {
        // Progress is the position reached in the source, measured against its whole length.
        // Chunks without a usable percentage leave the bar where it is.
        const Progress p = parseProgress(chunk, ProgressForm::Clock, m_duration);
        if (p.found && p.percent >= 0)
            progress.setValue(p.percent);
    }, 1000);
    // Any other outcome ends here without a result box. Pieces already written are not removed by
    // this function.
    if (outcome != RunOutcome::Finished)
        return;
    progress.setValue(100);

    // Only the pieces this run wrote count, not those an earlier run left in the folder.
    int written = 0;
    const QHash<QString, QDateTime> after = piecesIn(folder, extension);
    // A piece counts when its name is new or its time has changed. If five old pieces are there
    // and this run rewrites three of them, written is 3.
    for (auto it = after.constBegin(); it != after.constEnd(); ++it) {
        const auto old = before.constFind(it.key());
        if (old == before.constEnd() || old.value() != it.value())
            ++written;
    }
    progress.close();
    // A crash is tested apart from the exit code, which means nothing after one. The count also
    // catches a run that reports success but wrote no piece.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 || written == 0) {
        showMessage(QMessageBox::Critical, tr("切分失败"),
                    tr("音频切分失败！\n\n可能原因：\n1. 音频格式不支持\n2. 文件已损坏\n3. 磁盘空间不足"),
                    VideoEditorStyles::plainBox());
        return;
    }

    QMessageBox box(this);
    box.setWindowTitle(tr("切分完成"));
    box.setText(tr("🎉 音频切分完成！"));
    box.setInformativeText(tr("已生成 %1 个文件\n保存位置：%2").arg(written).arg(folder));
    box.setIcon(QMessageBox::Information);
    box.setStyleSheet(VideoEditorStyles::splitResultBox());
    QPushButton *openFolder = box.addButton(tr("打开文件夹"), QMessageBox::ActionRole);
    QPushButton *close = box.addButton(QMessageBox::Ok);
    close->setText(tr("确定"));
    // Escape then acts as the OK button, so closing the box that way does not open the folder.
    box.setEscapeButton(close);
    box.setDefaultButton(openFolder);
    box.exec();
    // Compared by button pointer, as a custom button has no standard result code to test for.
    if (box.clickedButton() == openFolder)
        openExternally(QUrl::fromLocalFile(folder));
}
