#pragma once

#include <QString>

// An output file that ffmpeg writes under a hidden name beside its final place and that
// replaces the final file only when the run has succeeded: a failed or cancelled run never
// leaves a partial file and never destroys a file that was there before.
class StagedOutput
{
public:
    explicit StagedOutput(const QString &finalPath);
    ~StagedOutput();
    StagedOutput(const StagedOutput &) = delete;
    StagedOutput &operator=(const StagedOutput &) = delete;

    // Where ffmpeg writes: the same folder and suffix, so that the format is still chosen
    // by the suffix.
    QString stagingPath() const { return m_stagingPath; }
    QString finalPath() const { return m_finalPath; }
    bool stagedFileExists() const;
    // Moves the staged file into place (replacing in one step); false when it fails.
    bool commit();
    // Removes the staged file; also done by the destructor when nothing was committed.
    void discard();

private:
    QString m_finalPath;
    QString m_stagingPath;
    bool m_done = false;
};
