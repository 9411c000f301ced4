/*
 * Sends Qt's messages to standard error and to one log file per start. Messages that arrive before
 * the file is open are formatted and queued by earlyMessageHandler; setupLogging writes them after
 * the header, and from then on messageHandler appends directly. A single mutex guards the file,
 * the stream and the queue. Both message handlers lock it, so code that holds it must not log, or
 * it would wait for itself. closeLogging writes the trailer and clears the pointers, after which
 * messages go to standard error only.
 */
#include "app/Logging.h"

#include "app/CrashHandler.h"
#include "config/JsonConfigManager.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QStandardPaths>
#include <QTextStream>

#include <cstdio>

namespace {
QMutex g_logMutex;
QFile *g_logFile = nullptr;
QTextStream *g_logStream = nullptr;
QStringList g_earlyLines; // messages sent before the log file was open
// The first 500 lines are kept and later ones dropped, so the queue stays bounded if no log file
// is ever opened.
constexpr int kMaxEarlyLines = 500;
const QString kRule(40, QLatin1Char('='));

QString levelText(QtMsgType type)
{
    // The names are padded to five characters to keep the columns aligned. Debug has none, because
    // both handlers leave debug messages out before formatting.
    switch (type) {
    case QtWarningMsg:
        return QStringLiteral("WARN ");
    case QtCriticalMsg:
        return QStringLiteral("ERROR");
    case QtFatalMsg:
        return QStringLiteral("FATAL");
    case QtInfoMsg:
        return QStringLiteral("INFO ");
    case QtDebugMsg:
        break;
    }
    return QString();
}
QString formatLine(QtMsgType type, const QString &message)
{
    // All three values go in with one arg() call, so a "%1" inside the message itself is left as
    // it is. Chained calls would replace it.
    return QStringLiteral("[%1] [%2] %3")
        .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")), levelText(type), message);
}

void writeToStderr(const QString &text)
{
    const QByteArray local = text.toLocal8Bit();
    std::fwrite(local.constData(), 1, size_t(local.size()), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

} // namespace

QString logFolderPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/logs");
}

QString currentLogFilePath()
{
    QMutexLocker locker(&g_logMutex);
    return g_logFile ? g_logFile->fileName() : QString();
}

// Expects that no log is open, as the pointers are simply overwritten. On failure it returns false
// with the queue and the pointers unchanged, so messages still reach standard error.
bool setupLogging()
{
    const QString folder = logFolderPath();
    if (!QDir().mkpath(folder)) {
        qWarning() << "Failed to create log directory:" << folder;
        return false;
    }
    const QString stamp = JsonConfigManager::makeTimestamp(QStringLiteral("image"));
    const QString separator =
        JsonConfigManager::instance()->value(QStringLiteral("image/dateTimeSeparator"), QStringLiteral("_")).toString();
    const QString path = folder + QLatin1Char('/') + QStringLiteral("Skarbo%1%2.log").arg(separator, stamp);

    auto *file = new QFile(path);
    // Created for the user alone; an existing file (a second start in the same second) keeps its mode.
    if (!file->exists() && file->open(QIODevice::WriteOnly | QIODevice::NewOnly))
        file->close();
    // Applied to a file that was already there as well, and before the file is reopened for the
    // header and the messages.
    file->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Append keeps the text of an earlier start that produced the same file name.
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        qWarning() << "Failed to open log file:" << path;
        delete file;
        return false;
    }
    auto *stream = new QTextStream(file);
    stream->setEncoding(QStringConverter::Utf8);
    {
        // The lock covers the header and the queued lines together, so no message from another
        // thread lands between them.
        QMutexLocker locker(&g_logMutex);
        g_logFile = file;
        g_logStream = stream;
        *g_logStream << kRule << "\n"
                     << "Skarbo Log File\n"
                     << "Started: " << QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) << "\n"
                     << "Install Path: " << QCoreApplication::applicationDirPath() << "\n"
                     << "Config File: "
                     << QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/config.json")
                     << "\n"
                     << "Log File: " << path << "\n"
                     << kRule << "\n";
        for (const QString &line : qAsConst(g_earlyLines))
            *g_logStream << line << "\n";
        // The lines already carry the time at which they were sent. Emptying the queue keeps them
        // from being written twice.
        g_earlyLines.clear();
        g_logStream->flush();
        // The crash handler writes to this descriptor past the stream's buffer. Its line comes out
        // in order because the stream is flushed after every message.
        setCrashLogDescriptor(file->handle());
    }
    // Logged only after the lock is released, since the message handler takes the same mutex.
    qDebug() << "[Log] Logging initialized";
    qDebug() << "[Log] Log file:" << path;
    qDebug() << "[Log] Log directory:" << folder;
    cleanupOldLogs(folder);
    return true;
}

void cleanupOldLogs(const QString &folder)
{
    QDir dir(folder);
    if (!dir.exists())
        return;
    // Age goes by the last write, not by the name: a file last written eight days ago is removed,
    // one of six days stays.
    const QDateTime limit = QDateTime::currentDateTime().addDays(-7);
    int removed = 0;
    const QFileInfoList files = dir.entryInfoList({QStringLiteral("Skarbo_*.log")}, QDir::Files);
    for (const QFileInfo &info : files) {
        // A file that cannot be removed is left out of the count and tried again at the next
        // cleanup.
        if (info.lastModified() < limit && QFile::remove(info.absoluteFilePath())) {
            ++removed;
            qDebug() << "[Log] Removed old log file:" << info.fileName();
        }
    }
    if (removed > 0)
        qDebug() << "[Log] Cleaned up" << removed << "old log file(s)";
}

void messageHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    QMutexLocker locker(&g_logMutex);
    // Drops debug messages for standard error and the file alike.
    if (type == QtDebugMsg)
        return;
    const QString line = formatLine(type, message);
    writeToStderr(line);
    if (g_logStream) {
        *g_logStream << line << "\n";
        g_logStream->flush();
    }
}

void earlyMessageHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    QMutexLocker locker(&g_logMutex);
    writeToStderr(message);
    // Debug messages are shown on standard error but not queued.
    if (type != QtDebugMsg && g_earlyLines.size() < kMaxEarlyLines)
        g_earlyLines << formatLine(type, message);
}

void closeLogging()
{
    QMutexLocker locker(&g_logMutex);
    if (g_logStream) {
        *g_logStream << kRule << "\n"
                     << "Skarbo Shutting Down\n"
                     << "Ended: " << QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) << "\n"
                     << kRule << "\n";
        g_logStream->flush();
        // The stream goes first because it still refers to the file.
        delete g_logStream;
        g_logStream = nullptr;
    }
    if (g_logFile) {
        // Withdrawn before the close, so that a crash from here on does not write to a closed
        // descriptor. A second call finds null pointers and does nothing.
        setCrashLogDescriptor(-1);
        g_logFile->close();
        delete g_logFile;
        g_logFile = nullptr;
    }
}
