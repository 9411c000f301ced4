#pragma once

#include "support/ScopedEnv.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace skarbo::test {

// An ffmpeg that takes a while before it runs (as on a busy machine), first on the search path
// while this lives.
class SlowFfmpeg
{
public:
    bool install(double seconds)
    {
        const QString real = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        QFile script(m_dir.filePath(QStringLiteral("ffmpeg")));
        if (real.isEmpty() || !script.open(QIODevice::WriteOnly))
            return false;
        script.write(QStringLiteral("#!/bin/sh\nsleep %1\nexec '%2' \"$@\"\n").arg(seconds).arg(real).toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_path = std::make_unique<ScopedEnv>("PATH", m_dir.path().toUtf8() + ':' + qgetenv("PATH"));
        return true;
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<ScopedEnv> m_path;
};

} // namespace skarbo::test
