#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

class QObject;
class SecretKeyring;

// One question to the desktop's keyring, on a thread of its own: the key that seals the
// saved AI service keys of a profile folder. When the keyring holds none, it is given the
// key of the folder's key file (or a new key) and read back. The question never holds up
// the process: it has a time limit, after which (and when the ask is dropped) the keyring
// call in progress is cancelled; nobody ever waits for the thread itself.
class SealingKeyAsk
{
public:
    struct Answer
    {
        enum Kind {
            Key,       // the keyring keeps `key`
            NoKeyring, // no keyring on the session bus
            Refused,   // locked, refused, broken or too slow; see the detail
        };
        Kind kind = Refused;
        QByteArray key;
        bool storedNow = false; // the key went into the keyring with this ask
        QString detail;
    };

    // Starts at once. `answered` runs on `context`'s thread when the answer comes, unless the
    // ask was dropped before.
    SealingKeyAsk(std::shared_ptr<SecretKeyring> keyring, const QString &profileFolder, const QByteArray &fileKey,
                  const QString &label, std::chrono::milliseconds limit, QObject *context, std::function<void()> answered);
    ~SealingKeyAsk();

    // The answer, waiting for it until the time limit at most; past the limit the keyring is
    // cancelled and the answer is Refused.
    Answer wait();

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
    std::shared_ptr<SecretKeyring> m_keyring;
    std::chrono::steady_clock::time_point m_deadline;
};
