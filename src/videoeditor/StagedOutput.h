#pragma once

#include "platform/PartialFileJournal.h"

#include <QString>

// An output file that ffmpeg writes under a hidden name beside its final place and that
// reaches that place only when the run has succeeded: a failed or cancelled run never leaves a
// partial file and never destroys a file that was there before. A file at the final place is
// replaced only when `replace` is given (the user said yes to replacing it); otherwise a file
// there stays, even one that appeared during the run, and the result takes a free name beside
// it ("name_2.mp4"). The staged file is listed in the process's journal of partial files while
// it may exist, so that the next start removes what a killed run left.
class StagedOutput
{
public:
    StagedOutput(const QString &finalPath, bool replace);
    ~StagedOutput();
    StagedOutput(const StagedOutput &) = delete;
    StagedOutput &operator=(const StagedOutput &) = delete;

    // Where ffmpeg writes: the same folder and suffix, so that the format is still chosen
    // by the suffix.
    QString stagingPath() const { return m_stagingPath; }
    // Where the result is, once committed.
    QString finalPath() const { return m_finalPath; }
    bool stagedFileExists() const;
    // Moves the staged file into place in one step; false when it fails.
    bool commit();
    // Removes the staged file; also done by the destructor when nothing was committed.
    void discard();

private:
    QString m_finalPath;
    QString m_stagingPath;
    bool m_replace = false;
    bool m_done = false;
    PartialFileJournal::Entry m_listed;
};
