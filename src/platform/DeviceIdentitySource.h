#pragma once

#include <QList>
#include <QString>

#include <memory>

// One network interface as the device identity sees it.
struct NetworkInterfaceInfo
{
    QString humanName;
    QString hardwareAddress; // upper-case hexadecimal pairs separated by ":"; may be empty
    bool isLoopback = false;
    bool isUp = false;
    bool isRunning = false;
};

// The machine identifiers from which the device id of the AI service is derived. On Linux:
// /etc/machine-id, the DMI product UUID and board serial number where readable, and the
// network interfaces of the system.
class DeviceIdentitySource
{
public:
    virtual ~DeviceIdentitySource();

    virtual QString machineGuid() = 0;
    virtual QString processorId() = 0;
    virtual QString boardSerialNumber() = 0;
    virtual QString machineUniqueId() = 0;
    // In the order in which the system lists them.
    virtual QList<NetworkInterfaceInfo> networkInterfaces() = 0;

    // The process-wide source: the system's, or the one installed by setInstance.
    static std::shared_ptr<DeviceIdentitySource> instance();
    // Replaces the process-wide source (tests install a fake); null restores the system one.
    static void setInstance(std::shared_ptr<DeviceIdentitySource> source);
};

// Fixed identifiers for tests; counts how often the machine was asked.
class FakeDeviceIdentitySource : public DeviceIdentitySource
{
public:
    QString guid, processor, board, unique;
    QList<NetworkInterfaceInfo> interfaces;
    int queries = 0;

    QString machineGuid() override { ++queries; return guid; }
    QString processorId() override { ++queries; return processor; }
    QString boardSerialNumber() override { ++queries; return board; }
    QString machineUniqueId() override { ++queries; return unique; }
    QList<NetworkInterfaceInfo> networkInterfaces() override { ++queries; return interfaces; }
};
