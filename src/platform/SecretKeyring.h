#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

// The desktop's per-user secret store (the login keyring) as a home for the key that seals
// the saved AI service keys of one profile: one item per profile. Every call but cancel() may
// block for long (a locked keyring asks for its password, a keyring may not answer at all):
// call them off the GUI thread.
class SecretKeyring
{
public:
    enum class Status {
        Found,       // the profile's key
        NoItem,      // the keyring answers and holds no key of this profile
        Unavailable, // no keyring on the session bus (or no session bus)
        Locked,      // locked, and not unlocked when asked
        Failed,      // refused or broken; see the detail
    };
    struct Lookup
    {
        Status status = Status::Failed;
        QByteArray key;
        QString detail;
        // Found under the profile's identifier (not only under its folder, or by its key).
        bool byIdentifier = false;
        // Items found on the way that were not taken: their key failed the check, or they hold
        // no key. Something else may need them; a store then leaves them in place.
        int passedOver = 0;
    };
    // Whose key: the identifier kept inside the profile (empty for a profile that has none
    // yet) and the profile's folder, which names the items of earlier versions.
    struct Profile
    {
        QString id;
        QString folder;
    };
    // Whether a key opens what the profile holds sealed. Called on the caller's thread.
    using KeyCheck = std::function<bool(const QByteArray &key)>;

    virtual ~SecretKeyring();

    // The profile's key: an item of its identifier, else one of its folder, else (only with a
    // check) any item of this program. Of the items found, the first whose key passes `check`
    // (or the first, without a check); NoItem when none passes: an item that belongs to
    // something else (another collection, a copy of the profile) is never taken for it.
    virtual Lookup lookup(const Profile &profile, const KeyCheck &check) = 0;
    // Saves `key` as the profile's item under `label`, the name a user sees in the keyring's own
    // manager: with Replace::Same, in place of an item of the same identifier and folder; with
    // Replace::Nothing, beside it. True once the keyring confirmed the write.
    enum class Replace { Same, Nothing };
    virtual bool store(const Profile &profile, const QByteArray &key, const QString &label, Replace replace,
                       QString *detail) = 0;
    // From any thread: the call in progress, and every later one, gives up at once.
    virtual void cancel() = 0;

    // The freedesktop Secret Service on the session bus, through libsecret.
    static std::shared_ptr<SecretKeyring> createSystem();
};

// An in-memory keyring for tests. Safe from any thread.
class FakeSecretKeyring : public SecretKeyring
{
public:
    Lookup lookup(const Profile &profile, const KeyCheck &check) override;
    bool store(const Profile &profile, const QByteArray &key, const QString &label, Replace replace,
               QString *detail) override;
    void cancel() override;

    // What every lookup answers instead of the items (Unavailable, Locked, Failed); Found
    // answers from the items.
    void setAnswer(Status status);
    void setRefusesStore(bool refuses);
    // Calls wait until released (setHangs(false)) or cancel().
    void setHangs(bool hangs);

    // An item as an earlier version stored it: under the folder alone.
    void setItem(const QString &profileFolder, const QByteArray &key);
    // Any item, such as one of another program's profile with the same attributes.
    void addItem(const QString &id, const QString &profileFolder, const QByteArray &key, const QString &label = {});
    // The key of the last item stored under the folder; empty when none.
    QByteArray item(const QString &profileFolder) const;
    QString label(const QString &profileFolder) const;
    // The identifier of the last item stored under the folder.
    QString itemId(const QString &profileFolder) const;
    int itemCount() const;
    // The keys of all items, oldest first.
    QList<QByteArray> keys() const;
    int lookups() const;
    int stores() const;
    bool cancelled() const;

private:
    struct Item
    {
        QString id;
        QString folder;
        QByteArray key;
        QString label;
    };
    bool waitWhileHanging(std::unique_lock<std::mutex> &lock);
    const Item *lastOf(const QString &profileFolder) const;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    Status m_answer = Status::Found;
    bool m_refusesStore = false;
    bool m_hangs = false;
    bool m_cancelled = false;
    QList<Item> m_items;
    int m_lookups = 0;
    int m_stores = 0;
};
