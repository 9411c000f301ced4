#pragma once

#include <QList>
#include <QString>

// What the recovery of interrupted recordings has put where the user saves recordings, kept in
// the profile as soon as it is there, until the user has been told of it: a program that ends
// while the recovery runs (a quit, a logout, a kill) tells of it at its next start. It also
// remembers which leftovers had to wait for a later start, so that the user hears of that once
// and the next start knows it is the second try.
// Safe to use from several threads of the program at once.
namespace RecoveryJournal {

struct Entry
{
    enum Kind {
        Recovered, // a recovered recording (or its sound alone) placed in a save folder
        Damaged,   // a segment that could not be read, placed as it was
        Unread,    // a segment ffprobe did not read in time at two starts, placed as it was
        Postponed, // a leftover not read in time, waiting in its temporary folder
    };
    Kind kind = Recovered;
    QString path; // the placed file; the leftover's folder for Postponed
    // Of a recovered video of which a part could not be read: how long the recording was, and
    // how much of it is missing. Both 0 when nothing is missing.
    double recordedSeconds = 0;
    double missingSeconds = 0;
    bool told = false;

    bool operator==(const Entry &other) const { return kind == other.kind && path == other.path; }
};

// "recovery-notices.json" in the per-user data folder.
QString defaultPath();

// Adds the entry, as not told. False when the journal could not be written.
bool add(const QString &journal, const Entry &entry);

// The entries the user has not been told of, in the order they were added. Entries of
// leftovers that are gone since are dropped.
QList<Entry> untold(const QString &journal);

// The user has been told of these: placed files leave the journal; a postponed leftover stays
// in it (as told) while it waits.
void markTold(const QString &journal, const QList<Entry> &entries);

// Whether the leftover at `folder` was postponed at an earlier start.
bool wasPostponed(const QString &journal, const QString &folder);

} // namespace RecoveryJournal
