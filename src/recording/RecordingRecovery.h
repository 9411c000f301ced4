#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// What recordings leave in the private temporary folder when the program ends during them (a
// crash, a kill, a power cut): the encoder's segment folders, a finished temporary output
// that waited for its save dialog, a joined video. At the next start they are put where the
// user saves recordings, under names that say they were recovered.
namespace RecordingRecovery {

struct Result
{
    QStringList recovered; // the files written into the save folder
    int removed = 0;       // leftovers without anything playable, removed
};

// Looks at what in `tempDir` was last changed before `before` (so nothing of a recording of
// this run): every leftover that ffprobe can read becomes a file "<prefix>_recovered_<time>"
// in `saveDir` (segments are joined, in order, into one MP4); empty or unreadable leftovers are
// removed. A leftover whose recovery fails for another reason stays for the next start.
// Blocks while ffmpeg works: run it off the GUI thread.
Result recoverLeftovers(const QString &tempDir, const QString &saveDir, const QString &prefix, const QDateTime &before);

// The same on the thread pool; `done` runs on `context`'s thread afterwards, unless `context`
// is gone by then.
void recoverLeftoversAsync(QObject *context, const QString &tempDir, const QString &saveDir, const QString &prefix,
                           const QDateTime &before, std::function<void(const Result &)> done);

} // namespace RecordingRecovery
