/*
 * Simulates the desktop keyring in memory, with a list of items and switches that make calls hang,
 * fail or refuse. Lookups and stores first pass waitWhileHanging, then the configured answer
 * decides, and only Found lets them reach the items. One mutex guards the shared state, and the
 * getters copy their result while they hold it.
 */
#include "platform/SecretKeyring.h"

#include <algorithm>

SecretKeyring::~SecretKeyring() = default;

// Called with `lock` held; the wait releases it, so setHangs() and cancel() can get in, and takes
// it again before returning. Nothing resets m_cancelled, so after one cancel() every later call
// gives up here, even when no hang is set.
bool FakeSecretKeyring::waitWhileHanging(std::unique_lock<std::mutex> &lock)
{
    m_wake.wait(lock, [this] { return !m_hangs || m_cancelled; });
    return !m_cancelled;
}

SecretKeyring::Lookup FakeSecretKeyring::lookup(const Profile &profile, const KeyCheck &check)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Counted before the wait, so a test can see that a call has begun while it still hangs.
    ++m_lookups;
    if (!waitWhileHanging(lock))
        return {Status::Failed, {}, QStringLiteral("cancelled")};
    // Read after the wait: an answer set while the call hangs is the one it returns.
    if (m_answer != Status::Found)
        return {m_answer, {}, QStringLiteral("fake keyring")};
    // The search runs on a copy with the mutex released, because `check` is the caller's code: it
    // may take long or call back into this keyring, which would deadlock on the non-recursive
    // mutex.
    const QList<Item> items = m_items;
    lock.unlock();
    // As the real keyring searches: by identifier, by folder, then (with a check) everything;
    // each item is read once.
    QList<int> tried;
    int passedOver = 0;
    // Returns the first untried item that matches and passes the check. `tried` carries over
    // between the searches: an item that matches by identifier and by folder but fails the check
    // is checked once and adds 1 to passedOver, not 2. The pointer refers to the local copy, so
    // `found` copies the key out before lookup returns.
    const auto pick = [&](auto matches) -> const Item * {
        for (int i = 0; i < items.size(); ++i) {
            if (!matches(items[i]) || tried.contains(i))
                continue;
            tried.append(i);
            if (!check || check(items[i].key))
                return &items[i];
            ++passedOver;
        }
        return nullptr;
    };
    const auto found = [&](const Item *item, bool byIdentifier) {
        return Lookup{Status::Found, item->key, {}, byIdentifier, passedOver};
    };
    // Items added by setItem have an empty identifier; without this test a profile that has none
    // would match them here and be reported as found by identifier.
    if (!profile.id.isEmpty()) {
        if (const Item *item = pick([&](const Item &i) { return i.id == profile.id; }))
            return found(item, true);
    }
    if (const Item *item = pick([&](const Item &i) { return i.folder == profile.folder; }))
        return found(item, false);
    // Without a check nothing would tell whether an unrelated item belongs to this profile, so the
    // search ends at the folder.
    if (check) {
        if (const Item *item = pick([](const Item &) { return true; }))
            return found(item, false);
    }
    return {Status::NoItem, {}, {}, false, passedOver};
}

bool FakeSecretKeyring::store(const Profile &profile, const QByteArray &key, const QString &label, Replace replace,
                              QString *detail)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    ++m_stores;
    if (!waitWhileHanging(lock) || m_refusesStore || m_answer != Status::Found) {
        if (detail)
            *detail = QStringLiteral("refused by the fake keyring");
        return false;
    }
    // Both fields must match: an item with the same folder but an empty or different identifier
    // stays. The new item goes to the end, where lastOf finds it first.
    if (replace == Replace::Same)
        m_items.erase(std::remove_if(m_items.begin(), m_items.end(),
                                     [&](const Item &i) { return i.id == profile.id && i.folder == profile.folder; }),
                      m_items.end());
    m_items.append({profile.id, profile.folder, key, label});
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
    addItem(QString(), profileFolder, key);
}

void FakeSecretKeyring::addItem(const QString &id, const QString &profileFolder, const QByteArray &key, const QString &label)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_items.append({id, profileFolder, key, label});
}

// The caller must hold m_mutex, and use the pointer before releasing it, since a change to m_items
// can invalidate it.
const FakeSecretKeyring::Item *FakeSecretKeyring::lastOf(const QString &profileFolder) const
{
    for (auto it = m_items.crbegin(); it != m_items.crend(); ++it) {
        if (it->folder == profileFolder)
            return &*it;
    }
    return nullptr;
}

QByteArray FakeSecretKeyring::item(const QString &profileFolder) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Item *item = lastOf(profileFolder);
    return item ? item->key : QByteArray();
}

QString FakeSecretKeyring::label(const QString &profileFolder) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Item *item = lastOf(profileFolder);
    return item ? item->label : QString();
}

QString FakeSecretKeyring::itemId(const QString &profileFolder) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Item *item = lastOf(profileFolder);
    return item ? item->id : QString();
}

int FakeSecretKeyring::itemCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_items.size();
}

QList<QByteArray> FakeSecretKeyring::keys() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    QList<QByteArray> keys;
    for (const Item &item : m_items)
        keys.append(item.key);
    return keys;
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
