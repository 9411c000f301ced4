#pragma once

#include <QString>

// Where a finished recording goes: the temporary output, the offered save name, the rules for
// the chosen name, and the move into place.
namespace RecordingFiles {

// What a recording file is, by its suffix.
struct Kind
{
    bool gif = false;
    bool mkv = false;
    QString extension; // ".gif", ".mkv" or ".mp4"
    // The save dialog's texts, in the interface language:
    QString filter;    // "GIF 动图 (*.gif)", "MKV 视频 (*.mkv)" or "MP4 视频 (*.mp4)"
    QString saveTitle; // "保存GIF" or "保存视频"
};
Kind kindOf(const QString &path);

// A new temporary output path "Skarbo_temp<separator><time stamp>.mp4" in the private
// temporary folder; the recorder puts the extension of its format on it. Empty when there is
// no such folder (PrivateTempDir::unavailableReason() says why).
QString temporaryOutputPath();

// The folder a save dialog offers: the last save folder when it still exists, else the
// desktop, else the videos folder, else the home folder.
QString offeredFolder();

// The name a save dialog offers: prefix, separator, time stamp and extension. A blank
// prefix gives `fallbackPrefix` when that is set, else the time stamp alone.
QString offeredName(const QString &extension, const QString &fallbackPrefix);

// The chosen path made to end in `extension` (compared without regard to case). A suffix that
// names a video, animation or sound format gives way to the extension ("clip.avi" becomes
// "clip.mp4"); any other suffix is part of the name, which keeps all of itself and gets the
// extension appended ("Meeting 1.5 final" becomes "Meeting 1.5 final.mp4").
QString withExtension(const QString &chosen, const QString &extension);

// Moves `from` to `to`. An existing file at `to` is replaced only once the new file is
// complete beside it (an atomic rename); nothing is removed when the move fails. The moved
// file gets the mode of a new file under the user's umask. When it fails, `error` (if given)
// gets the errno of the step that failed, 0 when none was left.
bool moveReplacing(const QString &from, const QString &to, int *error = nullptr);

// The same, but a file, folder or link at `to` is never replaced, not even one that appears
// during the move: the move then fails with EEXIST and `from` stays.
bool moveWithoutReplacing(const QString &from, const QString &to, int *error = nullptr);

// Whether the file system that holds `path` (a file or folder, existing or to be made) is
// full: so little room is left that a recording's files no longer fit.
bool noRoomLeft(const QString &path);

// Whether the file system that holds `path` (a file or folder, existing or to be made) has
// room for `bytes` more, beyond the little that noRoomLeft() keeps free.
bool hasRoomFor(const QString &path, qint64 bytes);

// Where a recording is written when the private temporary folder cannot take it: the videos
// folder (made when missing), else the folder a save dialog offers, else the home folder; the
// first that can be written and has room for `bytes`. Empty when none has.
QString folderWithRoom(qint64 bytes);

// A name in `folder` that no file has yet: "Skarbo_recording_<time stamp><extension>", with
// "_2", "_3"... when taken.
QString freeRecordingName(const QString &folder, const QString &extension);

// Why a recording of `bytes` bytes could not be written to `target`, as far as can be told
// from the move's errno and the place itself.
enum class SaveFailure { ReadOnly, NoPermission, DiskFull, NoFolder, Other };
SaveFailure saveFailure(const QString &target, qint64 bytes, int error);

// Whether a new file can be made in `folder` now (tried, not guessed from modes: root writes
// anywhere but on a read-only file system).
bool canWriteIn(const QString &folder);

// Where a recording goes that the user did not get saved elsewhere: the videos folder (made
// when it is missing), else the home folder, whichever can be written; empty when neither.
QString keepFolder();

// A path in `folder` that no file has, named like the offered name: "name.mp4", else
// "name_2.mp4", "name_3.mp4"...
QString freePath(const QString &folder, const QString &name);

// Remembers the folder of a saved recording for the next save dialog.
void rememberSaveFolder(const QString &savedPath);

// Opens the file with its default application and puts it on the clipboard as a file.
void openAndCopy(const QString &path);

} // namespace RecordingFiles
