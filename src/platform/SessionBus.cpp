/*
 * Takes the bus address from the environment, else from an existing "bus" entry in the runtime
 * folder, and only looks, never connects.
 */
#include "platform/SessionBus.h"

#include <QFileInfo>
#include <QString>

QByteArray SessionBus::address()
{
    const QByteArray set = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (!set.isEmpty())
        return set;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo::exists(QString::fromLocal8Bit(runtime) + QStringLiteral("/bus")))
        return "unix:path=" + runtime + "/bus";
    return {};
}
