// Controls during a recording (pause and resume, the tray's recording look) and its end: the
// stop, the recorder's final signals, the save dialog, the move into place and the
// recording-finished dialog.
#include "mainwindow/MainWindow.h"

#include "capture/RegionSelector.h"
#include "config/JsonConfigManager.h"
#include "platform/PrivateTempDir.h"
#include "recording/RecordingFiles.h"
#include "recording/RecordingRecovery.h"
#include "recording/RecordingFinishedDialog.h"
#include "recording/RecordingSave.h"
#include "recording/ScreenRecorder.h"

#include <QAction>
#include <QDir>
#include <QDebug>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

// Ends recordings and carries their result to the user. A stop request moves the state to Stopping
// and asks the recorder to stop; the stopped handlers then clear the recording windows away and,
// unless a control window does the saving, open the save dialog after a short delay. The answer
// goes through RecordingSave and then finishRecordingRoad(), which drops the recorder. The region
// road keeps its state until that last step, while the full-screen road returns to Idle before the
// dialog. RecordingObjects carries one recording's windows and recorder from handler to handler.
// Pausing, the tray's look, errors and the recovery of leftovers sit beside this path.
void MainWindow::stopCurrentRecording()
{
    if (m_appState != Recording) {
        qWarning() << "[MainWindow] Not in recording state, ignoring stop request";
        return;
    }
    if (m_recorder && m_recorder->state() == RecorderState::Stopped) {
        qWarning() << "[MainWindow] Recorder already stopped/finished, ignoring stop request";
        return;
    }
    // A recorder still starting is stopped, not cancelled: the start is under way in this very call stack.
    if (m_recorder && m_recorder->state() == RecorderState::Idle && !m_recorder->isStarting()) {
        cancelPendingRegionRecording();
        return;
    }
    // transitionToState() clears the tool as well when it leaves Recording, but only after it has
    // emitted appStateChanged; cleared here, it is already 0 for whoever reacts to that signal.
    m_annotationTool = 0;
    // Stopping is set before the recorder is told: set afterwards, it would overwrite the Idle of
    // a stopped handler that ran inside stopRecording().
    transitionToState(Stopping, QStringLiteral("User requested stop recording"));
    if (m_recorder) {
        m_recorder->stopRecording();
        return;
    }
    qWarning() << "[MainWindow] 没有正在进行的录制";
    // With no recorder no stop signal will follow, so Stopping is left again at once instead of
    // lasting for ever.
    transitionToState(Idle, QStringLiteral("No recorder to stop"));
}

// Follows the recorder's own state rather than a flag kept here, and does nothing unless it is
// Recording or Paused. The recorder must not be null; the callers check that. The tray entry names
// the next action, so it offers resuming once the recording is paused. The hotkey and the tray
// pass true for updateTrayEntry, the region controls pass false.
void MainWindow::togglePause(ScreenRecorder *recorder, bool updateTrayEntry)
{
    const RecorderState state = recorder->state();
    if (state == RecorderState::Recording) {
        recorder->pauseRecording();
        if (updateTrayEntry && m_pauseRecordingAction)
            m_pauseRecordingAction->setText(tr("▶️ 恢复录制"));
    } else if (state == RecorderState::Paused) {
        recorder->resumeRecording();
        if (updateTrayEntry && m_pauseRecordingAction)
            m_pauseRecordingAction->setText(tr("⏸️ 暂停录制"));
    }
}

void MainWindow::onPauseResumeHotkey()
{
    // Stricter than the tray's slot, which asks only for a recorder: here the application state
    // must be Recording too.
    if (m_appState != Recording || !m_recorder) {
        qDebug() << "[MainWindow] Pause key ignored: no running recording";
        return;
    }
    togglePause(m_recorder, true);
}

void MainWindow::onTrayPauseResume()
{
    if (m_recorder)
        togglePause(m_recorder, true);
}

void MainWindow::onRegionPauseResume(QPointer<ScreenRecorder> recorder)
{
    // The QPointer turns null if the recorder was deleted in the meantime, so a late request ends
    // here.
    if (!recorder) {
        qWarning() << "[MainWindow] Pause/Resume requested but recorder is null";
        return;
    }
    togglePause(recorder, false);
}

// Sets the tooltip, the stop entry and the pause entry together. applyTrayState() also governs the
// stop entry on state changes, but leaves the pause entry and the tooltip to this method.
void MainWindow::updateTrayRecordingState(bool recording)
{
    if (!m_trayIcon)
        return;
    if (recording) {
        // Read at every call, so the tooltip names the record key configured at that moment, with
        // F3 when none is set.
        const QString key =
            JsonConfigManager::instance()->value(QStringLiteral("hotkeys/record"), QStringLiteral("F3")).toString();
        m_trayIcon->setToolTip(tr("Skarbo - 🔴 录制中（按%1停止）").arg(key));
        if (m_stopRecordingAction)
            m_stopRecordingAction->setVisible(true);
        if (m_pauseRecordingAction) {
            m_pauseRecordingAction->setVisible(true);
            // The label is put back because the last recording may have ended while paused, which
            // leaves the entry offering to resume.
            m_pauseRecordingAction->setText(tr("⏸️ 暂停录制"));
        }
        return;
    }
    m_trayIcon->setToolTip(QStringLiteral("Skarbo"));
    if (m_stopRecordingAction)
        m_stopRecordingAction->setVisible(false);
    if (m_pauseRecordingAction)
        m_pauseRecordingAction->setVisible(false);
}

void MainWindow::onControlWindowDestroyed(const RecordingObjects &objects)
{
    // Only a recording's own states are left here. When the recording has already gone back to
    // Idle and another mode has begun, such as a screenshot, the late destruction must not end
    // that mode.
    if (m_appState == Recording || m_appState == Stopping)
        transitionToState(Idle, QStringLiteral("Recording window destroyed"));
    // deleteLater() waits for the event loop, so objects whose calls may still be on the stack are
    // not destroyed under them.
    if (objects.recorder)
        objects.recorder->deleteLater();
    if (objects.border)
        objects.border->deleteLater();
    m_currentRecordingWindow = nullptr;
    m_recorder = nullptr;
}

// Clears the region's border and selector from the screen, then asks where to save. The state is
// not changed here: finishRecordingRoad() sets Idle once the dialog has been answered.
void MainWindow::onRegionRecordingStopped(const QString &filePath, const RecordingObjects &objects)
{
    if (objects.border) {
        objects.border->close();
        objects.border->deleteLater();
    }
    if (objects.selector) {
        objects.selector->hide();
        objects.selector->deleteLater();
    }
    // The delay returns to the event loop so that the windows can disappear before the dialog
    // opens. Path and objects are captured by copy, because the references end with this call;
    // with this as context, the timer does not fire into a destroyed main window.
    QTimer::singleShot(100, this, [this, filePath, objects] { showRecordingSaveDialog(filePath, false, objects); });
}

void MainWindow::onFullScreenRecordingStopped(const QString &filePath, const RecordingObjects &objects)
{
    // Idle is set before the file is saved, unlike on the region road; finishRecordingRoad()
    // therefore makes no transition for full-screen recordings.
    transitionToState(Idle, QStringLiteral("Fullscreen recording stopped"));
    updateTrayRecordingState(false);
    if (objects.control) {
        // The control window saves the file itself and deletes the recorder when it closes.
        if (objects.overlay)
            objects.overlay->deleteLater();
        if (objects.hint) {
            objects.hint->close();
            objects.hint->deleteLater();
        }
        m_currentRecordingWindow = nullptr;
        m_recorder = nullptr;
        return;
    }
    QTimer::singleShot(100, this, [this, filePath, objects] { showRecordingSaveDialog(filePath, true, objects); });
}

// Builds the dialog without showing it, for the first question and for the repeated one alike. Its
// parent is the main window, but closing it does not delete it by default: the caller arranges
// that.
QFileDialog *MainWindow::newRecordingSaveDialog(const QString &tempPath, const QString &proposedPath,
                                               const RecordingObjects &objects)
{
    // The temporary file's kind decides the title and the name filter, so both match what was
    // really recorded.
    const RecordingFiles::Kind kind = RecordingFiles::kindOf(tempPath);
    auto *dialog = new QFileDialog(this);
    dialog->setWindowTitle(kind.saveTitle);
    dialog->setDirectory(QFileInfo(proposedPath).absolutePath());
    dialog->selectFile(QFileInfo(proposedPath).fileName());
    dialog->setNameFilter(kind.filter);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    // Qt's own dialog asks before it replaces an existing file.
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    dialog->setWindowFlags(dialog->windowFlags() | Qt::WindowStaysOnTopHint);
    // Centred on the monitor where the recording was, where its control window stood; left
    // alone, the dialog would centre itself over the main window.
    if (objects.recorder) {
        // When no screen is found for the area, the dialog keeps its default placement.
        if (QScreen *screen = screenForArea(objects.recorder->recordingArea()))
            centreOn(dialog, screen->availableGeometry());
    }
    return dialog;
}

void MainWindow::showRecordingSaveDialog(const QString &tempPath, bool fullScreen, const RecordingObjects &objects)
{
    if (tempPath.isEmpty())
        return;
    if (objects.recorder)
        RecordingSave::tellHowItEnded(this, objects.recorder->endNote());
    const QString proposed = RecordingFiles::offeredFolder() + QLatin1Char('/')
                             + RecordingFiles::offeredName(RecordingFiles::kindOf(tempPath).extension, QString());
    QFileDialog *dialog = newRecordingSaveDialog(tempPath, proposed, objects);
    // This dialog is shown without blocking, so nobody waits to delete it; it goes when it closes.
    // The repeated dialog runs modally and is deleted by hand instead.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Accepting and rejecting lead to the same handler, so the recording's objects are released
    // after either answer. The values are captured by copy, as this method returns long before the
    // user answers.
    connect(dialog, &QDialog::accepted, this,
            [=] { onRecordingSaveAnswered(dialog, true, tempPath, fullScreen, objects); });
    connect(dialog, &QDialog::rejected, this,
            [=] { onRecordingSaveAnswered(dialog, false, tempPath, fullScreen, objects); });
    // open() returns at once; the answer arrives only through the two signals, which must
    // therefore be connected before it.
    dialog->open();
    dialog->raise();
    dialog->activateWindow();
}

void MainWindow::onRecordingSaveAnswered(QFileDialog *dialog, bool accepted, const QString &tempPath, bool fullScreen,
                                         const RecordingObjects &objects)
{
    // value(0) gives an empty string for an empty list, so a cancelled dialog and one accepted
    // without a file look the same to finish(); only the logged reason below tells them apart. The
    // dialog is read first, before another dialog can run its own event loop.
    const QString chosen = accepted ? dialog->selectedFiles().value(0) : QString();
    // Asked again after a place that could not be written: the same dialog, run modally.
    const auto askAgain = [this, tempPath, objects](const QString &proposed) {
        // exec() runs a nested event loop in which the dialog can be destroyed along with its
        // parent. The QPointer shows that, and deleting the null pointer afterwards does nothing.
        QPointer<QFileDialog> again = newRecordingSaveDialog(tempPath, proposed, objects);
        const bool saved = again->exec() == QDialog::Accepted;
        const QString path = saved && again ? again->selectedFiles().value(0) : QString();
        delete again.data();
        return path;
    };
    RecordingSave save(tempPath, QString(), this, askAgain);
    const RecordingSave::Result result = save.finish(chosen);
    if (result.outcome == RecordingSave::Outcome::Saved)
        (new RecordingFinishedDialog(result.path, RecordingFiles::kindOf(tempPath).gif, fullScreen, this))->show();
    // Any outcome but Discarded counts as finished, even one that is not Saved. The text reaches
    // the log on the region road only, since the full-screen road makes no transition.
    const QString reason = result.outcome != RecordingSave::Outcome::Discarded ? QStringLiteral("Recording finished")
                           : accepted ? QStringLiteral("Recording cancelled (no file selected)")
                                      : QStringLiteral("Recording cancelled");
    finishRecordingRoad(fullScreen, reason, objects);
}

void MainWindow::finishRecordingRoad(bool fullScreen, const QString &reason, const RecordingObjects &objects)
{
    if (objects.recorder)
        objects.recorder->deleteLater();
    // A full-screen recording became Idle before its dialog opened, and the user may have begun
    // something else since; a transition here would cut that short. Only the windows are left to
    // remove.
    if (fullScreen) {
        if (objects.overlay)
            objects.overlay->deleteLater();
        for (const QPointer<QWidget> &w : {objects.hint, objects.control}) {
            if (w) {
                w->close();
                w->deleteLater();
            }
        }
        m_currentRecordingWindow = nullptr;
    } else {
        transitionToState(Idle, reason);
    }
    m_recorder = nullptr;
}

void MainWindow::onRegionRecordingError(const QString &error, const RecordingObjects &objects)
{
    qWarning() << "[MainWindow] Recording error:" << error;
    if (objects.border) {
        objects.border->close();
        objects.border->deleteLater();
    }
    if (objects.selector) {
        // Cuts every connection from the selector's signals first, so hiding and deleting it
        // cannot set off handlers for a recording that has failed.
        QObject::disconnect(objects.selector, nullptr, nullptr, nullptr);
        objects.selector->hide();
        objects.selector->deleteLater();
    }
    // The box blocks until it is answered, so the border and selector are taken away before it,
    // and Idle follows only after it. The full-screen handler does the reverse and is Idle before
    // its box appears.
    QMessageBox::critical(this, tr("录制错误"), error);
    transitionToState(Idle, QStringLiteral("Recording error occurred"));
    if (objects.recorder)
        objects.recorder->deleteLater();
    m_recorder = nullptr;
}

// Drops a recording's windows and recorder without offering to save. The application state and the
// tray are left to the caller.
void MainWindow::discardRecording(const RecordingObjects &objects)
{
    for (const QPointer<QWidget> &w : {objects.overlay, objects.hint, objects.control, objects.border}) {
        if (w) {
            w->close();
            w->deleteLater();
        }
    }
    if (objects.recorder)
        objects.recorder->deleteLater();
    m_recorder = nullptr;
    m_currentRecordingWindow = nullptr;
}

void MainWindow::onFullScreenRecordingError(const QString &error, const RecordingObjects &objects)
{
    qCritical() << "[MainWindow] Recording error in fullscreen mode:" << error;
    // A control window has shown the error already.
    const bool reported = objects.control;
    // The flag above has to be read before this call, which closes the control window and
    // schedules its deletion.
    discardRecording(objects);
    transitionToState(Idle, QStringLiteral("Recording error occurred"));
    updateTrayRecordingState(false);
    if (!reported)
        QMessageBox::critical(this, tr("录制失败"), error);
}

// What recordings of an earlier run left behind when the program ended during them goes to the
// save folder (else, as a save does, the videos folder, else the home folder); the user hears of
// it once, in the tray, and of what could not be put anywhere, with where it waits. Runs once the
// tray is up, off the GUI thread; the program's quit ends it.
void MainWindow::recoverLeftoverRecordings(const QDateTime &startedAt)
{
    RecordingRecovery::Request request;
    request.tempDirs = PrivateTempDir::ownFolders();
    // The folders are listed in order of preference, without empty or repeated ones: if the save
    // folder is already the videos folder, the list holds two entries, that folder and the home
    // folder.
    for (const QString &folder : {RecordingFiles::offeredFolder(), QStandardPaths::writableLocation(QStandardPaths::MoviesLocation),
                                  QDir::homePath()}) {
        if (!folder.isEmpty() && !request.saveDirs.contains(folder))
            request.saveDirs << folder;
    }
    request.prefix = JsonConfigManager::fileNamePrefix(QStringLiteral("video"), QStringLiteral("Skarbo_录屏"));
    request.before = startedAt;
    RecordingRecovery::recoverLeftoversAsync(this, request, [this](const RecordingRecovery::Result &result) {
        // Nothing found in any of the four lists means an ordinary start, and the user is not
        // disturbed.
        if (result.recovered.isEmpty() && result.left.isEmpty() && result.damaged.isEmpty() && result.postponed.isEmpty())
            return;
        const auto list = [](const QStringList &paths) { return QDir::toNativeSeparators(paths.join(QLatin1Char('\n'))); };
        QStringList parts;
        if (!result.recovered.isEmpty()) {
            qInfo() << "[MainWindow] Recovered recordings:" << result.recovered;
            parts << tr("上次的录制在程序退出时没有完成，已录制的内容已恢复并保存到：\n%1").arg(list(result.recovered));
        }
        if (!result.damaged.isEmpty()) {
            qWarning() << "[MainWindow] Unreadable parts of recordings kept as:" << result.damaged;
            parts << tr("录制中有部分片段已损坏，无法恢复。这些片段按原样保留在：\n%1").arg(list(result.damaged));
        }
        if (!result.left.isEmpty()) {
            qWarning() << "[MainWindow] Recordings left unrecovered:" << result.left;
            parts << tr("上次中断的录制无法保存到保存文件夹、视频文件夹或主文件夹（无法写入或空间已满），暂时留在：\n%1\n\n"
                        "请腾出空间后重新启动程序，或尽快把它复制到其他位置。")
                         .arg(list(result.left));
        }
        if (!result.postponed.isEmpty()) {
            qWarning() << "[MainWindow] Recordings not read in time, kept for the next start:" << result.postponed;
            parts << tr("上次中断的录制这次没能及时读取（系统繁忙），下次启动程序时会再次恢复。它暂时留在：\n%1")
                         .arg(list(result.postponed));
        }
        // Whole means that nothing was left, damaged or postponed. Two recovered files and one
        // damaged part give the title for a partial recovery and a warning icon.
        const bool whole = result.left.isEmpty() && result.damaged.isEmpty() && result.postponed.isEmpty();
        QString title = whole ? tr("已恢复中断的录制") : tr("中断的录制只恢复了一部分");
        // With nothing recovered, the title above would be wrong and is replaced. One postponed
        // recording alone gives the title that promises the next start; a left or damaged one
        // gives the title that says recovery failed.
        if (result.recovered.isEmpty())
            title = result.left.isEmpty() && result.damaged.isEmpty() ? tr("中断的录制将在下次启动时恢复") : tr("中断的录制无法恢复");
        if (m_trayIcon)
            m_trayIcon->showMessage(title, parts.join(QStringLiteral("\n\n")),
                                    whole ? QSystemTrayIcon::Information : QSystemTrayIcon::Warning, 10000);
    });
}
