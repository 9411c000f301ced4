#pragma once

#include "recording/RecordingRecovery.h"
#include "recording/RecoveryNotice.h"

#include <QElapsedTimer>
#include <QObject>

#include <functional>

// Tells the user, through `show` (the tray's message), of what the recovery of interrupted
// recordings did: what an earlier run placed without telling, each file as the recovery places
// it (one message at most every `intervalMs`, so that one does not hide the last before it can
// be read), and at the end what was postponed or could not be placed. What was told leaves the
// journal; `show` returns false when it could not show the message, which keeps it for later.
class RecoveryTeller : public QObject
{
    Q_OBJECT

public:
    using Show = std::function<bool(const RecoveryNotice &)>;

    RecoveryTeller(const QString &journal, Show show, int intervalMs, QObject *parent = nullptr);

    // A recovery placed files, or one of an earlier run (that the program's end cut short) did:
    // the files the user was not told of.
    void tellPlaced();
    // A recovery ended.
    void tellFinished(const RecordingRecovery::Result &result);

private:
    void tellWhenDue();
    void tell();

    QString m_journal;
    Show m_show;
    int m_intervalMs;
    QElapsedTimer m_lastTold;
    bool m_due = false;
    // What the recovery that ended reported beyond the placed files.
    QStringList m_left;
    QList<RecoveryJournal::Entry> m_finished;
    bool m_ended = false;
    QList<RecoveryJournal::Entry> m_told; // in this run of the program
};
