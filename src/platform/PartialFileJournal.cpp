#include "platform/PartialFileJournal.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QSet>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PartialFileJournal {

namespace {

constexpr char kSuffix[] = ".journal";

// This process's journal: open and locked from the first partial file on, for the life of the
// process; the lock ends with the process, however it ends.
struct Journal
{
    QMutex mutex;
    QString folder;
    QByteArray path;
    int fd = -1;
    QSet<QByteArray> listed; // what may still be on disk
};

Journal &journal()
{
    static Journal j;
    return j;
}

bool writeLine(int fd, const QByteArray &line)
{
    const QByteArray bytes = line + '\n';
    // Appended in one write: a kill leaves whole lines, or a last line cut short.
    return ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
}

// Made under a name no sweep looks at, locked, then given its name: a sweep never sees a
// journal of a living process without its lock.
int openJournal(const QString &dir, QByteArray *path)
{
    if (!QDir().mkpath(dir))
        return -1;
    const QString base = dir + QStringLiteral("/%1-%2").arg(::getpid()).arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    const QByteArray making = QFile::encodeName(base + QStringLiteral(".new"));
    const int fd = ::open(making.constData(), O_RDWR | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0
        || ::rename(making.constData(), QFile::encodeName(base + QLatin1String(kSuffix)).constData()) != 0) {
        ::unlink(making.constData());
        ::close(fd);
        return -1;
    }
    *path = QFile::encodeName(base + QLatin1String(kSuffix));
    return fd;
}

void record(char sign, const QString &path)
{
    Journal &j = journal();
    QMutexLocker lock(&j.mutex);
    const QString dir = folder();
    if (j.fd >= 0 && j.folder != dir) {
        // The profile moved (tests): a new journal there.
        ::close(j.fd);
        j.fd = -1;
    }
    if (j.fd < 0) {
        if (sign == '-')
            return;
        j.fd = openJournal(dir, &j.path);
        j.folder = dir;
        j.listed.clear();
        if (j.fd < 0) {
            qWarning() << "[PartialFileJournal] Cannot keep a journal in" << dir;
            return;
        }
    }
    const QByteArray file = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    if (!writeLine(j.fd, sign + file))
        qWarning() << "[PartialFileJournal] Cannot write the journal in" << dir;
    if (sign == '+') {
        j.listed.insert(file);
    } else if (j.listed.remove(file) && j.listed.isEmpty()) {
        // Nothing of this process is partial any more: its journal goes until the next file.
        ::unlink(j.path.constData());
        ::close(j.fd);
        j.fd = -1;
    }
}

} // namespace

QString folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/partial-files");
}

bool isPartialFileName(const QString &fileName)
{
    return fileName.startsWith(QLatin1String(".skarbo-part-")) || fileName.startsWith(QLatin1String(".skarbo-save-"));
}

void add(const QString &path)
{
    record('+', path);
}

void remove(const QString &path)
{
    record('-', path);
}

int sweep()
{
    const QString dir = folder();
    int removed = 0;
    const QStringList journals = QDir(dir).entryList({QStringLiteral("*") + QLatin1String(kSuffix)}, QDir::Files | QDir::Hidden);
    for (const QString &name : journals) {
        const QByteArray path = QFile::encodeName(dir + QLatin1Char('/') + name);
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            continue;
        // Locked: its process still lives (this one's own journal among them).
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            continue;
        }
        QFile file;
        QSet<QByteArray> listed;
        if (file.open(fd, QIODevice::ReadOnly)) {
            for (const QByteArray &line : file.readAll().split('\n')) {
                if (line.size() < 2)
                    continue;
                if (line.at(0) == '+')
                    listed.insert(line.mid(1));
                else if (line.at(0) == '-')
                    listed.remove(line.mid(1));
            }
            file.close();
        }
        for (const QByteArray &partial : std::as_const(listed)) {
            // Only a file of ours, under one of our names; never a link, never anything else.
            struct stat st {};
            const QString partialPath = QFile::decodeName(partial);
            if (!partial.startsWith('/') || !isPartialFileName(QFileInfo(partialPath).fileName())
                || ::lstat(partial.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid())
                continue;
            if (::unlink(partial.constData()) == 0) {
                ++removed;
                qInfo() << "[PartialFileJournal] Removed the partial file of an ended run:" << partialPath;
            }
        }
        ::unlink(path.constData());
        ::close(fd);
    }
    return removed;
}

Entry::Entry(const QString &path)
{
    reset(path);
}

Entry::~Entry()
{
    reset();
}

void Entry::reset(const QString &path)
{
    if (!m_path.isEmpty())
        remove(m_path);
    m_path = path;
    if (!m_path.isEmpty())
        add(m_path);
}

} // namespace PartialFileJournal
