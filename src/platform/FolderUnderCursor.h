#pragma once

#include <QString>

// The local folder that a file manager window under the mouse cursor shows. X11 offers no
// way to ask a file manager that, so the desktop's answer is always empty; tests set a fake.
class FolderUnderCursor
{
public:
    virtual ~FolderUnderCursor() = default;
    virtual QString folder() const = 0;

    static FolderUnderCursor *instance();
    // Replaces the process-wide answer (not owned); null restores the desktop's.
    static void setInstance(FolderUnderCursor *source);
};

class FakeFolderUnderCursor : public FolderUnderCursor
{
public:
    explicit FakeFolderUnderCursor(QString folder = {}) : m_folder(std::move(folder)) {}
    QString folder() const override { return m_folder; }

private:
    QString m_folder;
};
