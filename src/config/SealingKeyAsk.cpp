#include "config/SealingKeyAsk.h"

#include "platform/SecretProtector.h"

#include <QMetaObject>
#include <QObject>

#include <algorithm>
#include <mutex>
#include <thread>

struct SealingKeyAsk::Shared
{
    std::mutex mutex;
    bool answered = false;
    // Cleared when the ask is dropped: nobody is told any more.
    QObject *context = nullptr;
    std::function<void(const Answer &)> notify;
};

namespace {

using Answer = SealingKeyAsk::Answer;

// Keeps `key` as the profile's item and reads it back; items that the lookup passed over
// (their key opens nothing here, but may open something elsewhere) stay as they are.
Answer storeKey(SecretKeyring &keyring, const SecretKeyring::Profile &profile, const QByteArray &key, const QString &label,
                SecretKeyring::Replace replace)
{
    if (key.isEmpty())
        return {Answer::Refused, {}, false, QStringLiteral("no random key")};
    QString detail;
    if (!keyring.store(profile, key, label, replace, &detail))
        return {Answer::Refused, {}, false, QStringLiteral("not stored: ") + detail};
    // The keyring keeps the key only when it reads back as written.
    const SecretKeyring::Lookup back =
        keyring.lookup(profile, [key](const QByteArray &candidate) { return candidate == key; });
    if (back.status != SecretKeyring::Status::Found)
        return {Answer::Refused, {}, false, QStringLiteral("the stored key does not read back ") + back.detail};
    return {Answer::Key, key, true, {}};
}

Answer askKeyring(SecretKeyring &keyring, const SecretKeyring::Profile &profile, const QByteArray &fileKey,
                  const QStringList &sealed, const QString &label)
{
    using Status = SecretKeyring::Status;
    using Replace = SecretKeyring::Replace;
    // Nothing sealed yet that an item could prove itself on: none is taken, whatever it is
    // filed under, and the key that is to seal goes in beside any of them.
    if (sealed.isEmpty())
        return storeKey(keyring, profile, fileKey.isEmpty() ? SecretProtector::newKey() : fileKey, label, Replace::Nothing);
    const SecretKeyring::KeyCheck check = [sealed](const QByteArray &key) {
        const SecretProtector protector(QString(), key, true);
        return std::any_of(sealed.cbegin(), sealed.cend(),
                           [&](const QString &v) { return !protector.unprotect(v, nullptr, true).isEmpty(); });
    };
    const SecretKeyring::Lookup found = keyring.lookup(profile, check);
    const Replace replace = found.passedOver > 0 ? Replace::Nothing : Replace::Same;
    switch (found.status) {
    case Status::Found:
        // Found by the folder or by what it opens (a profile of an earlier version, or one that
        // moved): kept under the profile's identifier too, where the next start looks first.
        if (!found.byIdentifier && !profile.id.isEmpty()) {
            QString detail;
            if (!keyring.store(profile, found.key, label, replace, &detail))
                qWarning("[SealingKeyAsk] The key could not be filed under the profile's identifier: %s", qPrintable(detail));
        }
        return {Answer::Key, found.key, false, {}};
    case Status::Unavailable:
        return {Answer::NoKeyring, {}, false, found.detail};
    case Status::Locked:
    case Status::Failed:
        return {Answer::Refused, {}, false, found.detail};
    case Status::NoItem:
        break;
    }
    // Keys sealed with a key the keyring does not have: a new key would only hide that.
    if (fileKey.isEmpty() || !check(fileKey))
        return {Answer::NoKey, {}, false, QStringLiteral("no key of the keyring opens the saved keys")};
    return storeKey(keyring, profile, fileKey, label, replace);
}

} // namespace

SealingKeyAsk::SealingKeyAsk(std::shared_ptr<SecretKeyring> keyring, const SecretKeyring::Profile &profile,
                             const QByteArray &fileKey, const QStringList &sealed, const QString &label,
                             QObject *context,
                             std::function<void(const Answer &)> answered)
    : m_shared(std::make_shared<Shared>())
    , m_keyring(std::move(keyring))
{
    m_shared->context = context;
    m_shared->notify = std::move(answered);
    std::thread([shared = m_shared, keyring = m_keyring, profile, fileKey, sealed, label] {
        const Answer answer = askKeyring(*keyring, profile, fileKey, sealed, label);
        std::lock_guard<std::mutex> lock(shared->mutex);
        shared->answered = true;
        if (shared->context) {
            auto notify = shared->notify;
            QMetaObject::invokeMethod(shared->context, [notify, answer] { notify(answer); }, Qt::QueuedConnection);
        }
    }).detach();
}

SealingKeyAsk::~SealingKeyAsk()
{
    bool pending = false;
    {
        std::lock_guard<std::mutex> lock(m_shared->mutex);
        m_shared->context = nullptr;
        pending = !m_shared->answered;
    }
    if (pending)
        m_keyring->cancel();
}

bool SealingKeyAsk::answered() const
{
    std::lock_guard<std::mutex> lock(m_shared->mutex);
    return m_shared->answered;
}
