#pragma once

#include "ui/saving/SaveTarget.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

// The last steps of a finished recording, from its temporary file to a place the user can find:
// the move to the place chosen in the save dialog and what follows when that place cannot be
// written. The chosen name gets the recording's extension (SaveTarget), and a file at the final
// name is replaced only when the user said yes to replacing that very name. The user is told
// why a place cannot be written and asked again, in a folder that can be written, for as long as
// the chosen places fail. A cancel after such a failure keeps the recording in the videos folder
// (else the home folder) and says where; only a cancel of the first dialog discards it. Shared by
// the recording's control window and the main window's own save dialog; the dialogs and boxes
// run modally.
class RecordingSave
{
    Q_DECLARE_TR_FUNCTIONS(RecordingSave)
public:
    enum class Outcome {
        Saved,           // at the place the user chose
        Kept,            // a save failed, then the user cancelled: in the videos or home folder
        LeftInTemporary, // as Kept, but neither folder could be written: still the temporary file
        LeftForLater,    // the program quit while the first dialog waited: the file stays where it
                         // is (in the temporary folder it is recovered at the next start)
        Discarded,       // the first save dialog was cancelled: the temporary file is removed
    };
    struct Result
    {
        Outcome outcome = Outcome::Discarded;
        QString path; // where the recording is now; empty when discarded
    };

    // Shows the road's save dialog proposing `proposedPath` (folder and name) and returns the
    // chosen path, or an empty one when the user cancelled it.
    using AskForPath = std::function<QString(const QString &proposedPath)>;

    // `fallbackPrefix` is the prefix of the offered name when the configured one is blank (as
    // the road's first dialog offers it); `parent` parents the boxes.
    RecordingSave(const QString &tempPath, const QString &fallbackPrefix, QWidget *parent, AskForPath askAgain);

    // Takes the first dialog's answer (empty: cancelled) to the end.
    Result finish(const QString &chosen);

    // Before the first save dialog: tells the user how a recording that did not end as asked
    // ended (ScreenRecorder::endNote), so that the file offered is not taken for all of it.
    // Nothing when `note` is empty.
    static void tellHowItEnded(QWidget *parent, const QString &note);

    // From now on, notices when the program is asked to quit (the quit command, a logout): a
    // save dialog that the quit closes was not answered by the user, and what it offered to save
    // is not thrown away. Once, at the start of the program.
    static void watchForQuit();

private:
    SaveTarget::Written move(const QString &target, bool replace, int *error);
    QString failureReason(const QString &target, int error) const;
    bool askToChooseAgain(const QString &target, const QString &reason);
    Result keep();

    QString m_tempPath;
    QString m_extension;
    QString m_fallbackPrefix;
    QPointer<QWidget> m_parent;
    AskForPath m_askAgain;
};
