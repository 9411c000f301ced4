#include "recording/RecoveryTeller.h"

#include <QTimer>

using RecoveryJournal::Entry;

RecoveryTeller::RecoveryTeller(const QString &journal, Show show, int intervalMs, QObject *parent)
    : QObject(parent)
    , m_journal(journal)
    , m_show(std::move(show))
    , m_intervalMs(intervalMs)
{
}

void RecoveryTeller::tellPlaced()
{
    tellWhenDue();
}

void RecoveryTeller::tellFinished(const RecordingRecovery::Result &result)
{
    m_ended = true;
    m_left += result.left;
    m_finished += result.entries;
    tellWhenDue();
}

void RecoveryTeller::tellWhenDue()
{
    if (m_due)
        return;
    m_due = true;
    const qint64 wait = m_lastTold.isValid() ? qMax<qint64>(0, m_intervalMs - m_lastTold.elapsed()) : 0;
    QTimer::singleShot(wait, this, [this] {
        m_due = false;
        tell();
    });
}

void RecoveryTeller::tell()
{
    QList<Entry> entries;
    for (const Entry &e : RecoveryJournal::untold(m_journal)) {
        // A leftover waiting from an earlier start is this run's to try: it is told of when
        // this run postpones it, not before.
        if (e.kind != Entry::Postponed || (m_ended && m_finished.contains(e)))
            entries << e;
    }
    if (m_ended) {
        // What the journal could not keep is still told once.
        for (const Entry &e : std::as_const(m_finished)) {
            if (!entries.contains(e) && !m_told.contains(e) && (e.kind != Entry::Postponed || !RecoveryJournal::wasPostponed(m_journal, e.path)))
                entries << e;
        }
    }
    const RecoveryNotice notice = RecoveryNotice::compose(entries, m_ended ? m_left : QStringList());
    if (notice.isEmpty() || !m_show(notice))
        return;
    RecoveryJournal::markTold(m_journal, entries);
    m_told += entries;
    if (m_ended) {
        m_left.clear();
        m_finished.clear();
    }
    m_lastTold.start();
}
