#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <condition_variable>
#include <memory>
#include <mutex>

// The desktop's per-user secret store (the login keyring) as a home for the key that seals
// the saved AI service keys of one profile folder: one item per folder. Every call but
// cancel() may block for long (a locked keyring asks for its password, a keyring may not
// answer at all): call them off the GUI thread.
class SecretKeyring
{
public:
    enum class Status {
        Found,       // the folder's key
        NoItem,      // the keyring answers and holds no key of this folder
        Unavailable, // no keyring on the session bus (or no session bus)
        Locked,      // locked, and not unlocked when asked
        Failed,      // refused or broken; see the detail
    };
    struct Lookup
    {
        Status status = Status::Failed;
        QByteArray key;
        QString detail;
    };

    virtual ~SecretKeyring();

    virtual Lookup lookup(const QString &profileFolder) = 0;
    // Saves `key` as the folder's item (replacing an earlier one) under `label`, the name a
    // user sees in the keyring's own manager. True once the keyring confirmed the write.
    virtual bool store(const QString &profileFolder, const QByteArray &key, const QString &label, QString *detail) = 0;
    // From any thread: the call in progress, and every later one, gives up at once.
    virtual void cancel() = 0;

    // The freedesktop Secret Service on the session bus, through libsecret.
    static std::shared_ptr<SecretKeyring> createSystem();
};

// An in-memory keyring for tests. Safe from any thread.
class FakeSecretKeyring : public SecretKeyring
{
public:
    Lookup lookup(const QString &profileFolder) override;
    bool store(const QString &profileFolder, const QByteArray &key, const QString &label, QString *detail) override;
    void cancel() override;

    // What every lookup answers instead of the items (Unavailable, Locked, Failed); Found
    // answers from the items.
    void setAnswer(Status status);
    void setRefusesStore(bool refuses);
    // Calls wait until cancel().
    void setHangs(bool hangs);

    void setItem(const QString &profileFolder, const QByteArray &key);
    QByteArray item(const QString &profileFolder) const;
    QString label(const QString &profileFolder) const;
    int lookups() const;
    int stores() const;
    bool cancelled() const;

private:
    bool waitWhileHanging(std::unique_lock<std::mutex> &lock);

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    Status m_answer = Status::Found;
    bool m_refusesStore = false;
    bool m_hangs = false;
    bool m_cancelled = false;
    QHash<QString, QByteArray> m_items;
    QHash<QString, QString> m_labels;
    int m_lookups = 0;
    int m_stores = 0;
};
