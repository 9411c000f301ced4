/*
 * Reads the identifiers of a Linux machine from small system files, QSysInfo and
 * QNetworkInterface, and hands out the shared object that does so. Callers reach it through
 * instance(), which prefers a source given to setInstance and otherwise makes the system one on
 * first use and keeps it. One mutex guards both pointers, but the reads run outside it. The class
 * caches no values, so each call asks again.
 */
#include "platform/DeviceIdentitySource.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkInterface>
#include <QSysInfo>

namespace {

// First line of a small system file; empty when it is missing or unreadable (the DMI
// serial numbers are readable by root only on most systems).
QString readSystemValue(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // The cap bounds the read when a file has no line break. readLine keeps the newline, which
    // trimmed() drops below, so a blank line comes back empty just like a missing file.
    const QByteArray line = file.readLine(256);
    return QString::fromUtf8(line).trimmed();
}

class LinuxDeviceIdentitySource : public DeviceIdentitySource
{
public:
    QString machineGuid() override
    {
        const QString id = readSystemValue(QStringLiteral("/etc/machine-id"));
        // A blank file counts as missing here, so the D-Bus copy is tried next; if that fails too,
        // the result is empty.
        if (!id.isEmpty())
            return id;
        return readSystemValue(QStringLiteral("/var/lib/dbus/machine-id"));
    }
    QString processorId() override { return readSystemValue(QStringLiteral("/sys/class/dmi/id/product_uuid")); }
    QString boardSerialNumber() override { return readSystemValue(QStringLiteral("/sys/class/dmi/id/board_serial")); }
    QString machineUniqueId() override { return QString::fromUtf8(QSysInfo::machineUniqueId()); }
    QList<NetworkInterfaceInfo> networkInterfaces() override
    {
        QList<NetworkInterfaceInfo> result;
        const auto all = QNetworkInterface::allInterfaces();
        for (const QNetworkInterface &iface : all) {
            NetworkInterfaceInfo info;
            info.humanName = iface.humanReadableName();
            info.hardwareAddress = iface.hardwareAddress();
            const auto flags = iface.flags();
            info.isLoopback = flags.testFlag(QNetworkInterface::IsLoopBack);
            info.isUp = flags.testFlag(QNetworkInterface::IsUp);
            info.isRunning = flags.testFlag(QNetworkInterface::IsRunning);
            result.append(info);
        }
        return result;
    }
};

QMutex s_mutex;
std::shared_ptr<DeviceIdentitySource> s_override;
std::shared_ptr<DeviceIdentitySource> s_system;

} // namespace

DeviceIdentitySource::~DeviceIdentitySource() = default;

std::shared_ptr<DeviceIdentitySource> DeviceIdentitySource::instance()
{
    QMutexLocker lock(&s_mutex);
    if (s_override)
        return s_override;
    if (!s_system)
        s_system = std::make_shared<LinuxDeviceIdentitySource>();
    return s_system;
}

void DeviceIdentitySource::setInstance(std::shared_ptr<DeviceIdentitySource> source)
{
    QMutexLocker lock(&s_mutex);
    // A null source clears the override, and instance() goes back to the system source.
    s_override = std::move(source);
}
