/*
 * Keeps the recovery's notices in a small JSON file. Each public function that touches the journal
 * locks one mutex, loads the whole list, and writes it back whole if it changes it; nothing is
 * cached between calls. load() and store() do not lock, as the mutex is not recursive and their
 * callers already hold it. add() puts an entry in, untold() lists what is still to be told, and
 * markTold() settles it afterwards.
 */
#include "recording/RecoveryJournal.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QSaveFile>
#include <QStandardPaths>

namespace RecoveryJournal {

namespace {

// A function-local static, so it is constructed on first use, and that construction is itself
// thread-safe.
QMutex &journalMutex()
{
    static QMutex mutex;
    return mutex;
}

// load() compares against these same words, so a change here has to be made there too. Recovered
// is what load() falls back to for a word it does not know.
const char *kindName(Entry::Kind kind)
{
    switch (kind) {
    case Entry::Damaged:
        return "damaged";
    case Entry::Unread:
        return "unread";
    case Entry::Postponed:
        return "postponed";
    case Entry::Recovered:
        break;
    }
    return "recovered";
}

// A journal that is absent, cannot be opened or does not parse gives an empty list.
QList<Entry> load(const QString &journal)
{
    QList<Entry> entries;
    QFile file(journal);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    const QJsonArray array = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("entries")).toArray();
    for (const QJsonValue &value : array) {
        const QJsonObject o = value.toObject();
        Entry e;
        const QString kind = o.value(QStringLiteral("kind")).toString();
        e.kind = kind == QLatin1String("damaged")     ? Entry::Damaged
                 : kind == QLatin1String("unread")    ? Entry::Unread
                 : kind == QLatin1String("postponed") ? Entry::Postponed
                                                      : Entry::Recovered;
        e.path = o.value(QStringLiteral("path")).toString();
        e.recordedSeconds = o.value(QStringLiteral("recordedSeconds")).toDouble();
        e.missingSeconds = o.value(QStringLiteral("missingSeconds")).toDouble();
        e.told = o.value(QStringLiteral("told")).toBool();
        // An entry without a path points at nothing, so it is dropped.
        if (!e.path.isEmpty())
            entries << e;
    }
    return entries;
}

bool store(const QString &journal, const QList<Entry> &entries)
{
    // An empty journal is kept as no file at all. Success is judged by the file's absence, so
    // removing one that was not there also counts.
    if (entries.isEmpty()) {
        QFile::remove(journal);
        return !QFileInfo::exists(journal);
    }
    QJsonArray array;
    for (const Entry &e : entries) {
        QJsonObject o{{QStringLiteral("kind"), QString::fromLatin1(kindName(e.kind))},
                      {QStringLiteral("path"), e.path},
                      {QStringLiteral("told"), e.told}};
        // Left out when nothing is missing; load() then reads both as 0.
        if (e.missingSeconds > 0) {
            o.insert(QStringLiteral("recordedSeconds"), e.recordedSeconds);
            o.insert(QStringLiteral("missingSeconds"), e.missingSeconds);
        }
        array.append(o);
    }
    QDir().mkpath(QFileInfo(journal).path());
    // The data goes to a temporary file that takes the journal's name only at commit(), so a
    // failed write leaves the previous journal as it was.
    QSaveFile file(journal);
    // Unbuffered: a full disk fails the write instead of committing an empty file.
    const QByteArray json = QJsonDocument(QJsonObject{{QStringLiteral("entries"), array}}).toJson();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(json) != json.size() || !file.commit()) {
        qWarning() << "[RecoveryJournal] Could not write" << journal << file.errorString();
        return false;
    }
    return true;
}

// A postponed leftover that is gone (recovered since, or removed) has nothing left to tell.
bool isStale(const Entry &e)
{
    return e.kind == Entry::Postponed && !QFileInfo::exists(e.path);
}

} // namespace

QString defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/recovery-notices.json");
}

bool add(const QString &journal, const Entry &entry)
{
    QMutexLocker locker(&journalMutex());
    QList<Entry> entries = load(journal);
    Entry added = entry;
    // A leftover postponed again is not told of again.
    const qsizetype known = entries.indexOf(entry);
    // Entries are equal by kind and path alone, so `known` finds the earlier notice whatever its
    // times or told mark. Only a postponed one hands its mark on: postponed, told, then postponed
    // again stays told, while a file placed again is untold.
    added.told = known >= 0 && entry.kind == Entry::Postponed && entries.at(known).told;
    // The old copy goes and the new one is appended, so a path stands once per kind, at its latest
    // place in the order.
    entries.removeAll(entry);
    entries << added;
    return store(journal, entries);
}

QList<Entry> untold(const QString &journal)
{
    QMutexLocker locker(&journalMutex());
    QList<Entry> entries = load(journal);
    // Written back only when something was dropped. The entries returned stay untold until
    // markTold() is called.
    if (entries.removeIf(isStale) > 0)
        store(journal, entries);
    QList<Entry> result;
    for (const Entry &e : std::as_const(entries)) {
        if (!e.told)
            result << e;
    }
    return result;
}

void markTold(const QString &journal, const QList<Entry> &told)
{
    QMutexLocker locker(&journalMutex());
    QList<Entry> entries = load(journal);
    // The iterator advances only when nothing was erased, because erase() already returns the next
    // entry.
    for (auto it = entries.begin(); it != entries.end();) {
        if (told.contains(*it)) {
            if (it->kind != Entry::Postponed) {
                it = entries.erase(it);
                continue;
            }
            it->told = true;
        }
        ++it;
    }
    entries.removeIf(isStale);
    store(journal, entries);
}

// Entries already told count as well; the mark concerns the notice, not the number of tries.
bool wasPostponed(const QString &journal, const QString &folder)
{
    QMutexLocker locker(&journalMutex());
    const QList<Entry> entries = load(journal);
    return std::any_of(entries.cbegin(), entries.cend(),
                       [&folder](const Entry &e) { return e.kind == Entry::Postponed && e.path == folder; });
}

} // namespace RecoveryJournal
