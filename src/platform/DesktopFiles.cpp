/*
 * Hands files and addresses to the desktop over D-Bus, through xdg-open or through Qt's own
 * opener. Each opening call first checks a replaceable handler; when one is set it takes the
 * request and the desktop is not touched. showInFolder blocks for its answer, while openAddress
 * returns at once and learns the outcome from the signals of the process it started. The handlers
 * are plain statics without a lock, so setting one must not overlap with a call on another thread.
 */
#include "platform/DesktopFiles.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace DesktopFiles {

namespace {
// Returns a reference, so the setter assigns to the same function that the callers test for null.
std::function<void(const QString &, const QString &)> &testHandler()
{
    static std::function<void(const QString &, const QString &)> handler;
    return handler;
}

std::function<bool(const QUrl &)> &addressHandler()
{
    static std::function<bool(const QUrl &)> handler;
    return handler;
}
} // namespace

void showInFolder(const QString &filePath)
{
    if (testHandler()) {
        testHandler()(QStringLiteral("show"), filePath);
        return;
    }
    const QString absolute = QFileInfo(filePath).absoluteFilePath();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
        call << QStringList{QUrl::fromLocalFile(absolute).toString()} << QString();
        // Holds the caller for up to 3 seconds. A timeout or an absent service comes back as an
        // error message, which leads to the fallback below.
        const QDBusMessage reply = bus.call(call, QDBus::Block, 3000);
        if (reply.type() == QDBusMessage::ReplyMessage)
            return;
        qInfo() << "[DesktopFiles] No file manager answered ShowItems:" << reply.errorMessage();
    }
    // Opens the parent, not the file: for /tmp/a/b.txt this is /tmp/a.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(absolute).absolutePath()));
}

void openFile(const QString &filePath)
{
    if (testHandler()) {
        testHandler()(QStringLiteral("open"), filePath);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(filePath));
}

void setHandlerForTesting(std::function<void(const QString &, const QString &)> handler)
{
    testHandler() = std::move(handler);
}

void openAddress(const QUrl &address, QObject *context, std::function<void()> failed)
{
    // Queued, so `failed` does not run inside openAddress, even when the opener refuses at once.
    auto report = [context, failed = std::move(failed)] {
        QMetaObject::invokeMethod(context, failed, Qt::QueuedConnection);
    };
    if (addressHandler()) {
        if (!addressHandler()(address))
            report();
        return;
    }

    // The desktop's opener tells by its exit code whether it found an application; Qt starts
    // it detached and would never know. Without it, Qt looks for a browser or launcher itself.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        if (!QDesktopServices::openUrl(address))
            report();
        return;
    }
    // The opener may wait for the application it started: it keeps no pipe of ours, so that
    // the application never writes into a closed one.
    auto *process = new QProcess(context);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process,
                     [process, address, report](int exitCode, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || exitCode != 0) {
                             qInfo() << "[DesktopFiles] xdg-open found no application for" << address
                                     << "exit code" << exitCode;
                             report();
                         }
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, report](QProcess::ProcessError error) {
        // A crash also emits finished, which reports it; reporting here too would run `failed`
        // twice. After FailedToStart no finished follows, so this branch must report and delete
        // the process itself.
        if (error != QProcess::FailedToStart)
            return;
        qInfo() << "[DesktopFiles] xdg-open could not be started:" << process->errorString();
        report();
        process->deleteLater();
    });
    process->start(opener, {address.isLocalFile() ? address.toLocalFile() : address.toString()});
}

void setAddressHandlerForTesting(std::function<bool(const QUrl &)> handler)
{
    addressHandler() = std::move(handler);
}

} // namespace DesktopFiles
