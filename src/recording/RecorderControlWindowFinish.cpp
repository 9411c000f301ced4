// RecorderControlWindow after the stop: the processing dialog, the save dialog, the move of
// the recording into place and the recording-finished dialog.
#include "recording/RecorderControlWindow.h"

#include "recording/RecordingBorderWindow.h"
#include "recording/RecordingFiles.h"
#include "recording/RecordingFinishedDialog.h"
#include "recording/RecordingSave.h"
#include "recording/ScreenRecorder.h"

#include <QDebug>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

void RecorderControlWindow::showProcessingDialog(const QString &label)
{
    closeProcessingDialog();
    auto *dialog = new QProgressDialog(label, QString(), 0, 100);
    dialog->setWindowTitle(tr("处理中"));
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setCancelButton(nullptr);
    dialog->setMinimumDuration(0);
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    dialog->setValue(0);
    dialog->show();
    m_progressDialog = dialog;
}

void RecorderControlWindow::closeProcessingDialog()
{
    if (!m_progressDialog)
        return;
    m_progressDialog->close();
    m_progressDialog->deleteLater();
    m_progressDialog = nullptr;
}

void RecorderControlWindow::onAudioVideoMixingProgress(int progress, QString message)
{
    if (progress < -1 || progress > 100)
        return;
    if (!m_progressDialog)
        showProcessingDialog(tr("正在处理录制文件..."));
    // A modal progress dialog handles pending events in setValue: the dialog (or this window)
    // may be gone when it returns, so both are looked at again after it.
    QPointer<QProgressDialog> dialog = m_progressDialog;
    if (!dialog)
        return;
    QPointer<RecorderControlWindow> self = this;
    dialog->setValue(progress >= 0 ? progress : 0);
    if (!self || !dialog)
        return;
    if (progress >= 0) {
        dialog->setLabelText(message.isEmpty() ? tr("正在处理录制文件... %1%").arg(progress) : message);
        qDebug() << "[RecorderControlWindow] Mixing progress:" << progress << "%" << message;
        if (progress == 100) {
            QTimer::singleShot(500, this, [this, dialog] {
                if (dialog && dialog == m_progressDialog)
                    closeProcessingDialog();
            });
        }
    } else {
        dialog->setLabelText(message.isEmpty() ? tr("处理失败") : message);
        qWarning() << "[RecorderControlWindow] Mixing failed:" << message;
    }
}

void RecorderControlWindow::onRecordingStopped(QString filePath)
{
    qDebug() << "[RecorderControlWindow] Recording stopped:" << filePath;
    closeProcessingDialog();
    // A bar closed during the recording still offers to save what was recorded.
    if (m_closePending)
        qDebug() << "[RecorderControlWindow] Pending close: offering to save before closing";
    // Off the screen since the stop: the dialogs that follow stand on their own.
    leaveTheScreen();
    m_durationLabel->setText(QStringLiteral("00:00:00"));

    const RecordingFiles::Kind kind = RecordingFiles::kindOf(filePath);
    const QString fallbackPrefix = QStringLiteral("Skarbo_录屏");
    const QString offered =
        RecordingFiles::offeredFolder() + QLatin1Char('/') + RecordingFiles::offeredName(kind.extension, fallbackPrefix);
    // The dialog asks before it replaces an existing file.
    const auto ask = [kind](const QString &proposed) {
        return QFileDialog::getSaveFileName(nullptr, kind.saveTitle, proposed, kind.filter);
    };
    if (m_recorder)
        RecordingSave::tellHowItEnded(nullptr, m_recorder->endNote());
    const QString chosen = ask(offered);
    if (chosen.isEmpty())
        qDebug() << "[RecorderControlWindow] User cancelled save dialog";
    // The bar, and with it the recorder, stays until the recording is somewhere the user was told of.
    RecordingSave save(filePath, fallbackPrefix, nullptr, ask);
    const RecordingSave::Result result = save.finish(chosen);
    if (result.outcome != RecordingSave::Outcome::Saved) {
        close();
        return;
    }
    showFinishedDialog(result.path, kind.gif);
}

void RecorderControlWindow::showFinishedDialog(const QString &savedPath, bool gif)
{
    auto *dialog = new RecordingFinishedDialog(savedPath, gif, false, nullptr);
    connect(dialog, &QDialog::finished, this, [this] {
        qDebug() << "[RecorderControlWindow] Dialog closed, closing control window";
        close();
    });
    dialog->show();
}
