#pragma once

#include <QString>

// Hidden partial files that this process writes beside the user's files (an export staged
// beside the chosen name, a copy that becomes a saved file): each is listed, while it is
// written, in a journal of this process in the profile. A process that was killed (or
// crashed, or was logged out) never removes its partial files; the next start does, from its
// journal. A journal belongs to its process while that process lives (it holds a lock on it),
// so that one process never removes a file that another one is still writing. A process that
// has no partial file left has no journal.
namespace PartialFileJournal {

// The folder of the journals: "partial-files" in the per-user data folder.
QString folder();

// Only partial files under these names are ever removed: ".skarbo-part-…", ".skarbo-save-…".
bool isPartialFileName(const QString &fileName);

// Lists `path` in this process's journal, before the file is made.
void add(const QString &path);
// Takes `path` off the journal, once it has been moved into place or removed.
void remove(const QString &path);

// Removes the files listed in the journals of processes that have ended, and those journals.
// Returns the number of files removed.
int sweep();

// A partial file listed for as long as it lives.
class Entry
{
public:
    explicit Entry(const QString &path = QString());
    ~Entry();
    Entry(const Entry &) = delete;
    Entry &operator=(const Entry &) = delete;
    void reset(const QString &path = QString());

private:
    QString m_path;
};

} // namespace PartialFileJournal
