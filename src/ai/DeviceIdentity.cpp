/*
 * Derives a stable id for the machine by hashing five hardware and system identifiers, and builds
 * the signed registration message around them. The identifiers come from the installed
 * DeviceIdentitySource; the hash is kept for the life of the process behind a mutex, while the
 * description reads the identifiers again on each call. Registration adds a time to that
 * description, encodes it and signs the encoded text.
 */
#include "ai/DeviceIdentity.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonDocument>
#include <QMessageAuthenticationCode>
#include <QMutex>
#include <QMutexLocker>

#ifndef SKARBO_AI_SIGNING_KEY
#define SKARBO_AI_SIGNING_KEY ""
#endif

namespace {

// Guards s_cachedDeviceId, where an empty string means "not computed yet"; a computed id has 64
// characters and is never empty.
QMutex s_cacheMutex;
QString s_cachedDeviceId;

const QString kZeroMac = QStringLiteral("00:00:00:00:00:00");

bool hasUsableAddress(const NetworkInterfaceInfo &info)
{
    return !info.hardwareAddress.isEmpty() && info.hardwareAddress != kZeroMac;
}

bool looksVirtual(const QString &humanName)
{
    const QString name = humanName.toLower();
    for (const char *word : {"virtual", "vmware", "vbox", "hyper-v", "docker", "wsl"}) {
        if (name.contains(QLatin1String(word)))
            return true;
    }
    return false;
}

std::shared_ptr<DeviceIdentitySource> source()
{
    return DeviceIdentitySource::instance();
}

} // namespace

namespace DeviceIdentity {

QString machineGuid()
{
    return source()->machineGuid();
}

QString primaryMacAddress(const QList<NetworkInterfaceInfo> &interfaces)
{
    // First choice: an interface in use that is neither loopback nor named like a virtual adapter.
    // The source's order breaks ties.
    for (const NetworkInterfaceInfo &info : interfaces) {
        if (info.isLoopback || !info.isUp || !info.isRunning)
            continue;
        if (!hasUsableAddress(info) || looksVirtual(info.humanName))
            continue;
        return info.hardwareAddress;
    }
    // Nothing qualified, for instance while offline: state and name no longer count, just a
    // non-empty, non-zero address.
    for (const NetworkInterfaceInfo &info : interfaces) {
        if (hasUsableAddress(info))
            return info.hardwareAddress;
    }
    return QString();
}

QString primaryMacAddress()
{
    return primaryMacAddress(source()->networkInterfaces());
}

QString computeDeviceId()
{
    const auto src = source();
    // Order and separators are part of the id: changing either gives every machine a new one. A
    // missing identifier keeps its place, so G, no address, C, B, U join as "G||C|B|U".
    const QString joined = src->machineGuid() + QLatin1Char('|') + primaryMacAddress(src->networkInterfaces()) +
                           QLatin1Char('|') + src->processorId() + QLatin1Char('|') + src->boardSerialNumber() +
                           QLatin1Char('|') + src->machineUniqueId();
    return QString::fromLatin1(QCryptographicHash::hash(joined.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString deviceId()
{
    // Held during the computation, so simultaneous first callers get one result. The mutex is not
    // recursive: computeDeviceId must not call deviceId.
    QMutexLocker lock(&s_cacheMutex);
    if (s_cachedDeviceId.isEmpty())
        s_cachedDeviceId = computeDeviceId();
    return s_cachedDeviceId;
}

void resetCachedDeviceId()
{
    QMutexLocker lock(&s_cacheMutex);
    s_cachedDeviceId.clear();
}

QJsonObject deviceInfo()
{
    const auto src = source();
    QJsonObject info;
    info.insert(QStringLiteral("mg"), src->machineGuid());
    info.insert(QStringLiteral("ma"), primaryMacAddress(src->networkInterfaces()));
    info.insert(QStringLiteral("ci"), src->processorId());
    info.insert(QStringLiteral("mb"), src->boardSerialNumber());
    info.insert(QStringLiteral("mu"), src->machineUniqueId());
    // Comes from the cache, so an address that changed since the first call shows in "ma" but not
    // here.
    info.insert(QStringLiteral("device_id"), deviceId());
    return info;
}

QJsonObject registrationPayload(qint64 timestamp)
{
    QJsonObject description = deviceInfo();
    description.insert(QStringLiteral("ts"), timestamp);
    // "ts" is already in, so the signature covers it. What is signed is the Base64 text, not the
    // JSON, so member order and spacing cannot matter to a verifier.
    const QByteArray payload = QJsonDocument(description).toJson(QJsonDocument::Compact).toBase64();
    const QByteArray signature =
        QMessageAuthenticationCode::hash(payload, signingKey(), QCryptographicHash::Sha256).toHex();
    QJsonObject body;
    body.insert(QStringLiteral("payload"), QString::fromLatin1(payload));
    body.insert(QStringLiteral("signature"), QString::fromLatin1(signature));
    body.insert(QStringLiteral("timestamp"), timestamp);
    return body;
}

QJsonObject registrationPayload()
{
    return registrationPayload(QDateTime::currentSecsSinceEpoch());
}

QByteArray signingKey()
{
    // Unset and empty variables look the same here, and both fall back to the compiled-in key.
    QByteArray key = qgetenv("SKARBO_AI_SIGNING_KEY");
    if (key.isEmpty())
        key = QByteArrayLiteral(SKARBO_AI_SIGNING_KEY);
    return key.left(28);
}

} // namespace DeviceIdentity
