#pragma once

#include <QByteArray>
#include <QString>

// Per-user protection of secrets at rest: AES-256-GCM. The sealed form is "enc:v1:"
// followed by Base64 of nonce, cipher text and tag. The key is either given (the one the
// desktop's keyring keeps) or a random one kept in a 0600 key file ("secret.key") in the
// given folder.
class SecretProtector
{
public:
    static constexpr int kKeySize = 32;

    // Seals with the key file's key, made at the first value to seal.
    explicit SecretProtector(const QString &keyFolder);
    // Seals with `key` and never makes a key file. Values open with `key` and, unless
    // `keyOnly`, with the key file's key.
    SecretProtector(const QString &keyFolder, const QByteArray &key, bool keyOnly = false);

    // Empty input stays empty; an empty result means the value could not be sealed.
    QString protect(const QString &plain) const;
    // A value that is not in sealed form (an older file, or edited by hand) is returned
    // as it stands; a sealed value that does not open is returned empty. `byKeyFileOnly`
    // tells whether only the key file's key opened it. A value that does not open is logged
    // unless `quiet` (a key being tried, not a key that should open it).
    QString unprotect(const QString &stored, bool *byKeyFileOnly = nullptr, bool quiet = false) const;
    static bool isSealed(const QString &stored);

    QString keyFilePath() const { return m_keyPath; }
    // The key file's key; empty when there is no key file, or it cannot be read or holds no key.
    QByteArray keyFileKey() const { return fileKey(false); }
    // A new random key; empty when the system's random source failed.
    static QByteArray newKey();

private:
    QByteArray fileKey(bool create) const;
    QString m_keyPath;
    QByteArray m_key;
    bool m_keyOnly = false;
};
