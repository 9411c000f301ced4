#pragma once

#include "platform/DeviceIdentitySource.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

// The identity by which the maker's AI service knows this installation, and the signed
// description of the machine that registers it. Identifiers come from DeviceIdentitySource.
namespace DeviceIdentity {

// 64 lowercase hexadecimal characters; computed on the first call of the process.
QString deviceId();
QString computeDeviceId();
// Forgets the cached id (tests that install another identity source).
void resetCachedDeviceId();

// {"mg", "ma", "ci", "mb", "mu", "device_id"} with the identifiers read afresh.
QJsonObject deviceInfo();
// {"payload": Base64 of the description with "ts", "signature": HMAC-SHA256 hex, "timestamp"}.
QJsonObject registrationPayload();
// The same at a given time (seconds since 1970 UTC).
QJsonObject registrationPayload(qint64 timestamp);

QString machineGuid();
QString primaryMacAddress();
// The MAC address of the primary interface among `interfaces`.
QString primaryMacAddress(const QList<NetworkInterfaceInfo> &interfaces);

// The key shared with the service that verifies registrations (a deployment setting,
// overridable by the environment variable SKARBO_AI_SIGNING_KEY); at most 28 bytes.
QByteArray signingKey();

} // namespace DeviceIdentity
