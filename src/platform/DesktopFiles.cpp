#include "platform/DesktopFiles.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace DesktopFiles {

namespace {
std::function<void(const QString &, const QString &)> &testHandler()
{
    static std::function<void(const QString &, const QString &)> handler;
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
        const QDBusMessage reply = bus.call(call, QDBus::Block, 3000);
        if (reply.type() == QDBusMessage::ReplyMessage)
            return;
        qInfo() << "[DesktopFiles] No file manager answered ShowItems:" << reply.errorMessage();
    }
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

} // namespace DesktopFiles
