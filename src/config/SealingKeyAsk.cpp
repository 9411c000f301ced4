#include "config/SealingKeyAsk.h"

#include "platform/SecretKeyring.h"
#include "platform/SecretProtector.h"

#include <QMetaObject>
#include <QObject>

#include <condition_variable>
#include <mutex>
#include <thread>

struct SealingKeyAsk::Shared
{
    std::mutex mutex;
    std::condition_variable done;
    bool answered = false;
    Answer answer;
    // Cleared when the ask is dropped or its time is up: nobody is told any more.
    QObject *context = nullptr;
    std::function<void()> notify;
};

namespace {

using Answer = SealingKeyAsk::Answer;

Answer askKeyring(SecretKeyring &keyring, const QString &folder, const QByteArray &fileKey, const QString &label)
{
    using Status = SecretKeyring::Status;
    const SecretKeyring::Lookup found = keyring.lookup(folder);
    switch (found.status) {
    case Status::Found:
        return {Answer::Key, found.key, false, {}};
    case Status::Unavailable:
        return {Answer::NoKeyring, {}, false, found.detail};
    case Status::Locked:
    case Status::Failed:
        return {Answer::Refused, {}, false, found.detail};
    case Status::NoItem:
        break;
    }
    const QByteArray key = fileKey.isEmpty() ? SecretProtector::newKey() : fileKey;
    if (key.isEmpty())
        return {Answer::Refused, {}, false, QStringLiteral("no random key")};
    QString detail;
    if (!keyring.store(folder, key, label, &detail))
        return {Answer::Refused, {}, false, QStringLiteral("not stored: ") + detail};
    // The keyring keeps the key only when it reads back as written.
    const SecretKeyring::Lookup back = keyring.lookup(folder);
    if (back.status != Status::Found || back.key != key)
        return {Answer::Refused, {}, false, QStringLiteral("the stored key does not read back ") + back.detail};
    return {Answer::Key, key, true, {}};
}

} // namespace

SealingKeyAsk::SealingKeyAsk(std::shared_ptr<SecretKeyring> keyring, const QString &profileFolder,
                             const QByteArray &fileKey, const QString &label, std::chrono::milliseconds limit,
                             QObject *context, std::function<void()> answered)
    : m_shared(std::make_shared<Shared>())
    , m_keyring(std::move(keyring))
    , m_deadline(std::chrono::steady_clock::now() + limit)
{
    m_shared->context = context;
    m_shared->notify = std::move(answered);
    std::thread([shared = m_shared, keyring = m_keyring, profileFolder, fileKey, label] {
        const Answer answer = askKeyring(*keyring, profileFolder, fileKey, label);
        std::lock_guard<std::mutex> lock(shared->mutex);
        shared->answer = answer;
        shared->answered = true;
        if (shared->context)
            QMetaObject::invokeMethod(shared->context, shared->notify, Qt::QueuedConnection);
        shared->done.notify_all();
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

SealingKeyAsk::Answer SealingKeyAsk::wait()
{
    std::unique_lock<std::mutex> lock(m_shared->mutex);
    if (m_shared->done.wait_until(lock, m_deadline, [this] { return m_shared->answered; }))
        return m_shared->answer;
    m_shared->context = nullptr;
    lock.unlock();
    m_keyring->cancel();
    return {Answer::Refused, {}, false, QStringLiteral("no answer within the time limit")};
}
