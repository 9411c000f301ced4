/*
 * Brings the answer of a recording's first save dialog to its end: a discard, a move to the chosen
 * path, or a fallback folder. finish() drives it: SaveTarget::save() settles the name and calls
 * back into move(), a failed move is explained through failureReason() and askToChooseAgain(), and
 * each new answer goes round the loop until a save succeeds or the user cancels, when keep() takes
 * over. The temporary file is deleted only on an empty first answer with no quit noticed, so
 * watchForQuit() has to run before that dialog opens.
 */
#include "recording/RecordingSave.h"

#include "recording/RecordingFiles.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QTimer>

#include <atomic>

#include <cerrno>

// The extension is taken from the temporary file once, here, and then goes onto both the chosen
// names and the offered ones, so a save cannot end under another format's extension.
RecordingSave::RecordingSave(const QString &tempPath, const QString &fallbackPrefix, QWidget *parent, AskForPath askAgain)
    : m_tempPath(tempPath)
    , m_extension(RecordingFiles::kindOf(tempPath).extension)
    , m_fallbackPrefix(fallbackPrefix)
    , m_parent(parent)
    , m_askAgain(std::move(askAgain))
{
}

namespace {
// Set when the program is asked to quit; cleared again when the quit did not happen (the event
// loop went on).
std::atomic_bool s_quitRequested{false};

class QuitWatch : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Quit) {
            s_quitRequested = true;
            // The zero timer fires only when an event loop gets to run again, so code that resumes
            // directly after a dialog closed by the quit still reads the flag as true.
            QTimer::singleShot(0, this, [] { s_quitRequested = false; });
        }
        // False passes the event on; true would swallow the quit for the whole application.
        return false;
    }
};
} // namespace

void RecordingSave::watchForQuit()
{
    // The watch is a child of qApp, and the QPointer turns null with it. A repeated call therefore
    // installs no second filter, and a call before the application object exists does nothing.
    static QPointer<QuitWatch> watch;
    if (!watch && qApp) {
        watch = new QuitWatch(qApp);
        qApp->installEventFilter(watch);
    }
}

RecordingSave::Result RecordingSave::finish(const QString &chosen)
{
    // Has to come before the discard below: both cases arrive as an empty answer, and only the
    // flag tells them apart.
    if (chosen.isEmpty() && s_quitRequested) {
        // The dialog went with the program (a logout, the quit command): nobody said to discard.
        qInfo() << "[RecordingSave] The program quits while the save dialog waits; the recording stays at" << m_tempPath;
        return {Outcome::LeftForLater, m_tempPath};
    }
    if (chosen.isEmpty()) {
        qDebug() << "[RecordingSave] Save dialog cancelled, discarding" << m_tempPath;
        if (QFile::exists(m_tempPath) && QFile::remove(m_tempPath))
            qDebug() << "[RecordingSave] Temporary file deleted:" << m_tempPath;
        return {Outcome::Discarded, QString()};
    }
    QString answer = chosen;
    for (;;) {
        // Fresh for each round. The move callback writes into it by reference, so after save()
        // returns it holds the errno of the last move tried, which failureReason() turns into
        // text.
        int error = 0;
        const SaveTarget::Result result = SaveTarget::save(
            m_parent, answer, m_askAgain,
            [this](const QString &chosenName) { return RecordingFiles::withExtension(chosenName, m_extension); },
            [this, &error](const QString &target, bool replace) { return move(target, replace, &error); },
            RecordingFiles::offeredName(m_extension, m_fallbackPrefix));
        if (result.outcome == SaveTarget::Result::Saved) {
            qDebug() << "[RecordingSave] File saved to:" << result.path;
            // Only a place that worked is remembered, so a failed choice does not become the
            // remembered save folder.
            RecordingFiles::rememberSaveFolder(result.path);
            return {Outcome::Saved, result.path};
        }
        // Cancelled when asked again after a name that was taken; otherwise the place failed.
        if (result.outcome == SaveTarget::Result::Cancelled
            || !askToChooseAgain(result.path, failureReason(result.path, error)))
            return keep();
        // Offered again where a file can be made, not where the last attempt failed.
        const QString folder = RecordingFiles::keepFolder();
        // With no keep folder available the proposal falls back to the home folder, because an
        // empty folder would make the path start at the root.
        answer = m_askAgain((folder.isEmpty() ? QDir::homePath() : folder) + QLatin1Char('/')
                            + RecordingFiles::offeredName(m_extension, m_fallbackPrefix));
        if (answer.isEmpty())
            return keep();
    }
}

// Tries one move and translates its result for SaveTarget; `error` is cleared first so that an
// earlier attempt's errno does not survive into this one.
SaveTarget::Written RecordingSave::move(const QString &target, bool replace, int *error)
{
    qDebug() << "[RecordingSave] Moving file from" << m_tempPath << "to" << target << (replace ? "(replacing)" : "");
    *error = 0;
    const bool moved = replace ? RecordingFiles::moveReplacing(m_tempPath, target, error)
                               : RecordingFiles::moveWithoutReplacing(m_tempPath, target, error);
    if (moved)
        return SaveTarget::Written::Done;
    // A name that exists is a question for the user, not a failure, but only while replacing was
    // not agreed to. With `replace` set, EEXIST counts as Failed like the other errors.
    if (*error == EEXIST && !replace)
        return SaveTarget::Written::Taken;
    qWarning() << "[RecordingSave] Could not save the recording to" << target << ":" << qt_error_string(*error);
    return SaveTarget::Written::Failed;
}

QString RecordingSave::failureReason(const QString &target, int error) const
{
    // The size of the temporary file goes along with the errno, as the space that the target would
    // have needed. Other leaves the switch for the general text below.
    switch (RecordingFiles::saveFailure(target, QFileInfo(m_tempPath).size(), error)) {
    case RecordingFiles::SaveFailure::ReadOnly:
        return tr("这个位置是只读的（只读的磁盘或挂载），不能写入文件。");
    case RecordingFiles::SaveFailure::NoPermission:
        return tr("没有在这个文件夹中写入文件的权限。");
    case RecordingFiles::SaveFailure::DiskFull:
        return tr("磁盘空间已满，请换一个位置或腾出空间后再试。");
    case RecordingFiles::SaveFailure::NoFolder:
        return tr("这个文件夹不存在。");
    case RecordingFiles::SaveFailure::Other:
        break;
    }
    return tr("请检查路径是否有效，是否有写入权限。");
}

bool RecordingSave::askToChooseAgain(const QString &target, const QString &reason)
{
    QMessageBox box(QMessageBox::Critical, tr("保存失败"), tr("无法保存文件到：\n%1\n\n%2").arg(target, reason),
                    QMessageBox::NoButton, m_parent);
    const QString folder = RecordingFiles::keepFolder();
    box.setInformativeText(folder.isEmpty()
                               ? tr("录制没有丢失，请另选一个位置保存。")
                               : tr("录制没有丢失，请另选一个位置保存；取消则保存到：\n%1").arg(QDir::toNativeSeparators(folder)));
    QPushButton *again = box.addButton(tr("选择其他位置..."), QMessageBox::AcceptRole);
    QPushButton *cancel = box.addButton(tr("取消"), QMessageBox::RejectRole);
    box.setDefaultButton(again);
    // Closing the box with Escape or its title bar counts as the cancel button, so only a click on
    // the other button returns true.
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == again;
}

RecordingSave::Result RecordingSave::keep()
{
    const QString name = RecordingFiles::offeredName(m_extension, m_fallbackPrefix);
    // Tried in this order. An empty keep folder is skipped in the loop, and the home folder is
    // added only when it is not already the first entry, so that it is not tried twice.
    QStringList folders{RecordingFiles::keepFolder()};
    if (folders.first() != QDir::homePath())
        folders << QDir::homePath(); // the videos folder may still fail at the move (a full disk)
    for (const QString &folder : folders) {
        if (folder.isEmpty())
            continue;
        // A free name, never one that a file took meanwhile.
        QString path;
        // Starts as EEXIST so that the loop is entered. If another file takes the free name before
        // the move, the next round picks a new one: EEXIST, then success, ends with 0 after two
        // attempts. A different error stops the attempts at once and leads to the next folder.
        int error = EEXIST;
        for (int attempt = 0; attempt < 5 && error == EEXIST; ++attempt) {
            path = RecordingFiles::freePath(folder, name);
            if (RecordingFiles::moveWithoutReplacing(m_tempPath, path, &error))
                error = 0;
        }
        if (error != 0)
            continue;
        qInfo() << "[RecordingSave] Recording kept as" << path;
        QMessageBox::information(m_parent, tr("录制已保留"),
                                 tr("录制没有保存到所选的位置，已保存到：\n%1").arg(QDir::toNativeSeparators(path)));
        return {Outcome::Kept, path};
    }
    qWarning() << "[RecordingSave] Recording left in the temporary folder:" << m_tempPath;
    QMessageBox::warning(m_parent, tr("保存失败"),
                         tr("录制无法保存到视频文件夹或主文件夹，暂时留在：\n%1\n\n临时文件夹会在关机后清空，请尽快把它复制到其他位置。")
                             .arg(QDir::toNativeSeparators(m_tempPath)));
    return {Outcome::LeftInTemporary, m_tempPath};
}

void RecordingSave::tellHowItEnded(QWidget *parent, const QString &note)
{
    if (note.isEmpty())
        return;
    QMessageBox box(QMessageBox::Warning, tr("录制提前结束"), note, QMessageBox::Ok, parent);
    // Set before exec() shows the box, since changing the flags of a visible window hides it. The
    // existing flags are kept and only the hint is added.
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    box.exec();
}
