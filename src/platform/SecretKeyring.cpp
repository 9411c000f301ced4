#include "platform/SecretKeyring.h"

SecretKeyring::~SecretKeyring() = default;

bool FakeSecretKeyring::waitWhileHanging(std::unique_lock<std::mutex> &lock)
{
    m_wake.wait(lock, [this] { return !m_hangs || m_cancelled; });
    return !m_cancelled;
}

SecretKeyring::Lookup FakeSecretKeyring::lookup(const QString &profileFolder)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    ++m_lookups;
    if (!waitWhileHanging(lock))
        return {Status::Failed, {}, QStringLiteral("cancelled")};
    if (m_answer != Status::Found)
        return {m_answer, {}, QStringLiteral("fake keyring")};
    if (!m_items.contains(profileFolder))
        return {Status::NoItem, {}, {}};
    return {Status::Found, m_items.value(profileFolder), {}};
}

bool FakeSecretKeyring::store(const QString &profileFolder, const QByteArray &key, const QString &label, QString *detail)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    ++m_stores;
    if (!waitWhileHanging(lock) || m_refusesStore || m_answer != Status::Found) {
        if (detail)
            *detail = QStringLiteral("refused by the fake keyring");
        return false;
    }
    m_items.insert(profileFolder, key);
    m_labels.insert(profileFolder, label);
    return true;
}

void FakeSecretKeyring::cancel()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cancelled = true;
    m_wake.notify_all();
}

void FakeSecretKeyring::setAnswer(Status status)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answer = status;
}

void FakeSecretKeyring::setRefusesStore(bool refuses)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_refusesStore = refuses;
}

void FakeSecretKeyring::setHangs(bool hangs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_hangs = hangs;
    m_wake.notify_all();
}

void FakeSecretKeyring::setItem(const QString &profileFolder, const QByteArray &key)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_items.insert(profileFolder, key);
}

QByteArray FakeSecretKeyring::item(const QString &profileFolder) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_items.value(profileFolder);
}

QString FakeSecretKeyring::label(const QString &profileFolder) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_labels.value(profileFolder);
}

int FakeSecretKeyring::lookups() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lookups;
}

int FakeSecretKeyring::stores() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_stores;
}

bool FakeSecretKeyring::cancelled() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_cancelled;
}
