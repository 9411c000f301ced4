#pragma once

#include <QByteArray>
#include <QList>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <utility>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace skarbo::test {

// A folder in which file writes fail, the way they do on a full disk:
// - `FullTmpfs`: a 1 MB tmpfs mounted on the folder and filled up, so that writes fail with
//   ENOSPC (only as root, where the mount is allowed);
// - `FileSizeLimit`: RLIMIT_FSIZE of the whole process lowered to 0 with SIGXFSZ ignored, so
//   that any write to a regular file fails with EFBIG.
// Files are put into the folder before `start()`; from `start()` to `stop()` (or the end of the
// object) every new write there fails.
class FailingWrites
{
public:
    enum Kind { FullTmpfs, FileSizeLimit };

    // Both kinds with a name, for the rows of a data-driven test.
    static QList<std::pair<Kind, const char *>> kinds()
    {
        return {{FullTmpfs, "full tmpfs"}, {FileSizeLimit, "file size limit"}};
    }

    FailingWrites(Kind kind, const QString &folder)
        : m_kind(kind)
        , m_folder(folder)
    {
        QDir().mkpath(folder);
        if (kind == FullTmpfs && ::geteuid() == 0)
            m_mounted = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                                "size=1m,mode=0700") == 0;
    }
    ~FailingWrites()
    {
        stop();
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
    FailingWrites(const FailingWrites &) = delete;
    FailingWrites &operator=(const FailingWrites &) = delete;

    // Empty when writes can be made to fail here, else why not (for QSKIP).
    QString unavailable() const
    {
        if (m_kind == FileSizeLimit || m_mounted)
            return QString();
        return ::geteuid() == 0 ? QStringLiteral("the tmpfs could not be mounted here")
                                : QStringLiteral("mounting a tmpfs needs root");
    }
    QString folder() const { return m_folder; }

    void start()
    {
        if (m_kind == FullTmpfs) {
            fill();
            return;
        }
        ::getrlimit(RLIMIT_FSIZE, &m_oldLimit);
        m_oldSigxfsz = ::signal(SIGXFSZ, SIG_IGN);
        rlimit none = m_oldLimit;
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
        m_limited = true;
    }
    void stop()
    {
        if (m_kind == FullTmpfs) {
            QFile::remove(fillerPath());
        } else if (m_limited) {
            ::setrlimit(RLIMIT_FSIZE, &m_oldLimit);
            ::signal(SIGXFSZ, m_oldSigxfsz);
            m_limited = false;
        }
    }

private:
    QString fillerPath() const { return m_folder + QStringLiteral("/.filler"); }

    // Large blocks, then smaller ones, down to single bytes: not one byte is left.
    void fill()
    {
        const int fd = ::open(QFile::encodeName(fillerPath()).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd < 0)
            return;
        const QByteArray block(64 * 1024, 'f');
        for (const size_t size : {size_t(64 * 1024), size_t(4096), size_t(512), size_t(64), size_t(8), size_t(1)}) {
            while (::write(fd, block.constData(), size) == ssize_t(size)) {
            }
        }
        ::close(fd);
    }

    Kind m_kind;
    QString m_folder;
    bool m_mounted = false;
    bool m_limited = false;
    rlimit m_oldLimit{};
    void (*m_oldSigxfsz)(int) = SIG_DFL;
};

} // namespace skarbo::test

// Declares `name`, a FailingWrites of `kind` on `folder`, or skips the test where that kind
// cannot be had.
#define SKARBO_FAILING_WRITES(name, kind, folder)                                                                      \
    skarbo::test::FailingWrites name(skarbo::test::FailingWrites::Kind(kind), folder);                                 \
    if (const QString why = name.unavailable(); !why.isEmpty())                                                        \
    QSKIP(qPrintable(why))
