#pragma once

#include "platform/AtomicFile.h"

#include <QString>

#include <functional>

class QWidget;

// The name a save ends under, and whether a file there may be replaced.
//
// A save dialog returns the name the user typed and has asked before replacing a file of that
// very name. The save may then complete the name with the suffix of the format it writes: a
// suffix that names a format counts as one, any other ("Meeting 1.5 final", "v1.2",
// "draft.final") is part of the name and keeps all of it. A file at a completed name that the
// dialog did not name is replaced only after a question of its own ("no" shows the dialog
// again), and a write that was not allowed to replace never does, not even a file that
// appears there while it writes.
namespace SaveTarget {

// Whether a suffix (without the dot, any case) names a video, animation or sound format.
bool namesMediaFormat(const QString &suffix);

// What a suffix that names a format does to the chosen name.
enum class FormatSuffix {
    Kept,     // stays: the file is written in the format it names
    Replaced, // gives way to the extension: the file is written in that format whatever it is called
};

// `chosen` made to end in `extension` (".mp4"; compared without regard to case). A suffix for
// which `namesFormat` holds is kept or replaced as `rule` says; a name without such a suffix
// keeps all of itself and gets the extension appended (a trailing dot is dropped first).
QString completed(const QString &chosen, const QString &extension, const std::function<bool(const QString &)> &namesFormat,
                  FormatSuffix rule);

// `path` numbered: "_<n>" put before its suffix ("/a/clip.mp4" and 2 give "/a/clip_2.mp4"), in
// the path's absolute folder. A save that must not replace a file takes such a name beside it.
QString numberedPath(const QString &path, int n);

// Whether a suffix (without the dot, any case) names an image format: one Qt reads or writes,
// PDF or SVG. A save that cannot write it says so rather than adding a suffix of its own.
bool namesImageFormat(const QString &suffix);

// The suffix of a file dialog's name filter, without the dot: "png" for "PNG图片 (*.png)", the
// first one for "JPEG图片 (*.jpg *.jpeg)"; empty for a filter of any file ("*.*", "*").
QString filterSuffix(const QString &filter);

// How a save ended.
struct Result
{
    enum Outcome { Saved, Cancelled, Failed };
    Outcome outcome = Cancelled;
    QString path; // Saved: the file written; Failed: the file that could not be written
};

// How one write went: Taken when it was not to replace and a file was at the name.
enum class Written { Done, Taken, Failed };
Written written(const AtomicFile::Result &result);

// Shows the save dialog again, proposing the given path; the chosen path, empty when cancelled.
using Ask = std::function<QString(const QString &proposed)>;
// The final path for a chosen one.
using Complete = std::function<QString(const QString &chosen)>;
// Writes the file; replaces a file at the path only when `replace` is set.
using Write = std::function<Written(const QString &path, bool replace)>;

// Whether a chosen file name would be a hidden file that the user's file manager does not
// show: any name that starts with a dot (".mp4", ".mp4.mp4", ".png.png", "..", ".notes.png").
bool makesHiddenFile(const QString &fileName);

// Takes what a save dialog returned (`chosen`, empty when it was cancelled) to a written file:
// shows the dialog again, proposing `defaultName` in the chosen folder, for a name that would
// make a hidden file; completes the name, asks before a file the dialog did not name is
// replaced (shows the dialog again on "no"), writes, and asks again when a file took the name
// during the write.
// Boxes are parented to `parent`.
Result save(QWidget *parent, const QString &chosen, const Ask &askAgain, const Complete &complete, const Write &write,
            const QString &defaultName);

// An image save dialog: QFileDialog::getSaveFileName with these, shown again as save() needs.
struct ImageDialog
{
    QString caption;
    QString proposed; // the folder and the default name
    QString filters;
    QString selectedFilter;       // the filter shown first; empty: the first one
    QString fallbackSuffix = QStringLiteral("png"); // for a name typed under a filter of any file
};

// What a save does after a write that failed at `path`: true shows the dialog again, proposing
// that same name, so that the user can pick another folder.
using Failed = std::function<bool(const QString &path)>;

// save() for an image: a suffix for which `writes` holds names the format and is kept; any
// other name gets the suffix of the filter chosen in the dialog. With `failed`, a failed write
// is handed to it and the dialog comes back as long as it says so: the result is then Saved
// or Cancelled.
Result saveImage(QWidget *parent, const ImageDialog &dialog, const std::function<bool(const QString &)> &writes,
                 const Write &write, const Failed &failed = {});

// Why a write failed, for the user in the interface's language: a full disk, a folder that may
// not be written, a read-only place, a missing folder, an image that could not be encoded; the
// system's own text for anything else.
QString failureReason(const AtomicFile::Result &result);

// The box after a failed write of something the user still has: `text` (what failed) with the
// file and the reason, and that the dialog comes back so that another place can be chosen.
void showWriteFailure(QWidget *parent, const QString &title, const QString &text, const QString &path,
                      const QString &reason);

// Asks whether the file at `path` may be replaced; true on yes.
bool askToReplace(QWidget *parent, const QString &path);

} // namespace SaveTarget
