#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "platform/SecretKeyring.h"

class QObject;

// One question to the desktop's keyring, on a thread of its own: the key that seals the
// saved AI service keys of a profile, taken only from an item whose key opens what is sealed.
// When the keyring holds none, and nothing sealed waits for one, it is given the key of the
// profile's key file (or a new key) and read back. The question never holds anybody up: the
// answer comes by a call on the asker's thread whenever the keyring gives it (a locked keyring
// waits for its password as long as the user takes); dropping the ask cancels a keyring call
// still in progress.
class SealingKeyAsk
{
public:
    struct Answer
    {
        enum Kind {
            Key,       // the keyring keeps `key`
            NoKeyring, // no keyring on the session bus
            Refused,   // locked, refused or broken; see the detail
            NoKey,     // the keyring answers, but none of its keys opens what waits sealed
        };
        Kind kind = Refused;
        QByteArray key;
        bool storedNow = false; // the key went into the keyring with this ask
        QString detail;
    };

    // Starts at once. `sealed` are the values the key sought must open (one of them at least)
    // to be the profile's: those that wait for it, or, when none waits, all that are sealed.
    // With none, no item of the keyring is taken: the key file's key (or a new key) goes in.
    // `answered` runs on `context`'s thread with the answer, unless the ask was dropped before.
    SealingKeyAsk(std::shared_ptr<SecretKeyring> keyring, const SecretKeyring::Profile &profile, const QByteArray &fileKey,
                  const QStringList &sealed, const QString &label, QObject *context,
                  std::function<void(const Answer &)> answered);
    ~SealingKeyAsk();

    bool answered() const;

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
    std::shared_ptr<SecretKeyring> m_keyring;
};
