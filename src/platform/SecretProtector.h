#pragma once

#include <QString>

// Per-user protection of secrets at rest: AES-256-GCM with a random key kept in a
// 0600 key file ("secret.key") in the given folder. The sealed form is
// "enc:v1:" followed by Base64 of nonce, cipher text and tag.
class SecretProtector
{
public:
    explicit SecretProtector(const QString &keyFolder);

    // Empty input stays empty; an empty result means the value could not be sealed.
    QString protect(const QString &plain) const;
    // A value that is not in sealed form (an older file, or edited by hand) is returned
    // as it stands; a sealed value that does not open is returned empty.
    QString unprotect(const QString &stored) const;
    static bool isSealed(const QString &stored);

private:
    QByteArray key(bool create) const;
    QString m_keyPath;
};
