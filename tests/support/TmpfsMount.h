#pragma once

#include <QDir>
#include <QProcess>
#include <QString>

#include <unistd.h>

namespace skarbo::test {

// A file system of the test's own: an empty tmpfs mounted at `path` with `options` (such as
// "ro,size=64m" for a read-only folder, or "size=2m" for a disk that fills at once), unmounted
// again when the object goes (lazily: a file still open in it does not keep it mounted). File
// modes alone do not stop root, who runs the tests here and in CI; mounting needs root too, so
// elsewhere `isMounted` is false.
class TmpfsMount
{
public:
    TmpfsMount(const QString &path, const QString &options)
        : m_path(path)
    {
        QDir().mkpath(path);
        m_mounted = ::geteuid() == 0
                    && QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                                                  QStringLiteral("-o"), options, QStringLiteral("tmpfs"), path})
                           == 0;
    }
    ~TmpfsMount()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_path});
    }
    TmpfsMount(const TmpfsMount &) = delete;
    TmpfsMount &operator=(const TmpfsMount &) = delete;

    bool isMounted() const { return m_mounted; }
    QString path() const { return m_path; }

private:
    QString m_path;
    bool m_mounted = false;
};

} // namespace skarbo::test
