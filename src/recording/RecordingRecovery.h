#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include "recording/RecoveryJournal.h"

#include <atomic>
#include <functional>

// What recordings leave in the private temporary folder when the program ends during them (a
// crash, a kill, a power cut): the encoder's segment folders, a finished temporary output
// that waited for its save dialog, a joined video. At the next start they are put where the
// user saves recordings, under names that say they were recovered.
namespace RecordingRecovery {

struct Request
{
    QStringList tempDirs; // where runs of the program kept their temporary media
    QStringList saveDirs; // where recovered files go: the first that can take each file
    QString prefix;       // of the recovered files' names
    QDateTime before;     // only what was last changed before this (nothing of this run)
    int probeTimeoutMs = 15000; // how long ffprobe may take to read one segment
    // Where each file placed (and each leftover postponed) is noted as it happens, so that the
    // user is told of it even when the program ends before the recovery does; none when empty.
    // A leftover that it names as postponed before gets its second and last try: ffprobe has
    // four times as long, and a segment still not read is kept as it is, as an unreadable one.
    QString journal = QString();
};

struct Result
{
    QStringList recovered; // the files written into a save folder
    int removed = 0;       // leftovers without anything playable, removed
    QStringList left;      // leftovers that no save folder takes now, kept for the next start
    QStringList damaged;   // segments that could not be read, kept as they were in a save folder
    QStringList postponed; // leftovers that could not be read in time (a busy machine), kept for the next start
    bool cancelled = false; // the program quit before the recovery ended
    QList<RecoveryJournal::Entry> entries; // what was placed and postponed, as the journal notes it
};

// Looks at what in each temporary folder was last changed before `before`: every leftover that
// ffprobe can read becomes a file "<prefix>_recovered_<time>" in the first save folder that can
// be written and has room for it (segments are joined, in order, into one MP4, with the sound
// the recording's description names); leftovers that hold nothing are removed. A segment that
// ffprobe cannot read is never removed: it goes as it is beside the recovered file, under a
// name that says it could not be read. Sources are removed only once the file made of them is
// complete, decodes and is in place; a leftover whose recovery fails, or one of whose segments
// ffprobe did not read in time, stays for the next start. Links are never followed to a file of the
// folder's; a folder another recovery works on is left alone.
// Blocks while ffmpeg works: run it off the GUI thread. Once `cancel` is set, the ffmpeg that
// runs is ended, what it wrote is removed and the recovery returns, keeping what is left.
// `progress`, when given, is called (on the calling thread) after each leftover that put files in
// place.
Result recoverLeftovers(const Request &request, const std::atomic_bool *cancel = nullptr, std::function<void()> progress = {});
Result recoverLeftovers(const QString &tempDir, const QString &saveDir, const QString &prefix, const QDateTime &before);

// The same on the thread pool; `done` runs on `context`'s thread afterwards, unless `context`
// is gone by then, and `progress` (when given) on that thread whenever a leftover put files in
// place. The program's quit (or `context`'s end) cancels the recovery.
void recoverLeftoversAsync(QObject *context, const Request &request, std::function<void(const Result &)> done,
                           std::function<void()> progress = {});

} // namespace RecordingRecovery
