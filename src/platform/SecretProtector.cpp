/*
 * Seals short texts with AES-256-GCM and opens them again, using a given key or one kept in a key
 * file. protect() takes the given key if there is one, else has fileKey() read or create the
 * file's key. unprotect() tries the given key first and then, unless told otherwise, the file's
 * key, which it never creates. Failures come back as empty results, so callers must tell them
 * apart from empty input themselves.
 */
#include "platform/SecretProtector.h"

#include "platform/AtomicFile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {
const QLatin1String kPrefix("enc:v1:");
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

// The plain bytes of `blob` (nonce, cipher text, tag) under `key`; false when they do not open.
bool openSealed(const QByteArray &key, const QByteArray &blob, QByteArray *plain)
{
    // Also turns away the empty key that stands for "no key", so callers can pass it without
    // testing. A blob of exactly 28 bytes is accepted: it holds an empty text.
    if (key.size() != SecretProtector::kKeySize || blob.size() < kNonceSize + kTagSize)
        return false;
    const QByteArray nonce = blob.left(kNonceSize);
    const QByteArray tag = blob.right(kTagSize);
    const QByteArray cipher = blob.mid(kNonceSize, blob.size() - kNonceSize - kTagSize);
    QByteArray out(cipher.size(), '\0');
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    int len = 0;
    int finalLen = 0;
    // The order matters: the nonce length is set before the key and nonce are loaded, and the tag
    // before the final step, which compares it. A wrong key or a changed byte shows only in that
    // final step, so `out` must not be used until the whole chain has succeeded. A failed step
    // skips the rest.
    const bool ok = ctx
        && EVP_DecryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
        && EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1
        && EVP_DecryptInit_ex(ctx, nullptr, nullptr, reinterpret_cast<const unsigned char *>(key.constData()),
                              reinterpret_cast<const unsigned char *>(nonce.constData())) == 1
        && EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char *>(out.data()), &len,
                             reinterpret_cast<const unsigned char *>(cipher.constData()), cipher.size()) == 1
        && EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, kTagSize, const_cast<char *>(tag.constData())) == 1
        && EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char *>(out.data()) + len, &finalLen) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (ok)
        *plain = out.left(len + finalLen);
    return ok;
}
} // namespace

SecretProtector::SecretProtector(const QString &keyFolder)
    : m_keyPath(keyFolder + QStringLiteral("/secret.key"))
{
}

SecretProtector::SecretProtector(const QString &keyFolder, const QByteArray &key, bool keyOnly)
    : m_keyPath(keyFolder + QStringLiteral("/secret.key"))
    , m_key(key)
    , m_keyOnly(keyOnly)
{
}

QByteArray SecretProtector::newKey()
{
    QByteArray k(kKeySize, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char *>(k.data()), kKeySize) != 1)
        return QByteArray();
    return k;
}

bool SecretProtector::isSealed(const QString &stored)
{
    return stored.startsWith(kPrefix);
}

// Returns the file's key, or an empty array. With `create`, a key is made only when the file is
// missing or empty; replacing any other content would make values sealed under the old key
// impossible to open.
QByteArray SecretProtector::fileKey(bool create) const
{
    const auto privateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // Consulted if opening fails: exists() follows links and is false for a dangling one, so
    // isSymLink() is needed to count that as present too.
    const QFileInfo info(m_keyPath);
    QFile file(m_keyPath);
    QByteArray k;
    const bool opened = file.open(QIODevice::ReadOnly);
    if (opened)
        k = file.readAll();
    if (opened && file.error() == QFileDevice::NoError) {
        if (k.size() == kKeySize) {
            // The mask covers the group and other bits of Qt's permission flags. A key file with
            // any of them set, such as one copied with mode 0644, is narrowed to its owner when
            // read.
            if ((QFile::permissions(m_keyPath) & 0x0077).toInt() != 0)
                QFile::setPermissions(m_keyPath, privateFile);
            return k;
        }
        // An empty file holds no key and opens nothing: a new key may take its place. Any
        // other content may be a key damaged by hand, which the sealed values still need.
        if (!k.isEmpty() || !create) {
            if (create)
                qWarning() << "[Secrets] Key file has the wrong size, not replacing it:" << m_keyPath;
            return QByteArray();
        }
    } else if (opened || info.exists() || info.isSymLink()) {
        // There but unreadable: whatever it holds is never replaced.
        if (create)
            qWarning() << "[Secrets] Key file cannot be read, not replacing it:" << m_keyPath << file.errorString();
        return QByteArray();
    }
    if (!create)
        return QByteArray();
    k = newKey();
    if (k.isEmpty())
        return QByteArray();
    QDir().mkpath(info.absolutePath());
    const AtomicFile::Result written = AtomicFile::write(m_keyPath, k, privateFile);
    if (!written) {
        qWarning() << "[Secrets] Failed to write the key file:" << m_keyPath << written.error;
        // A key that did not reach the disk is not handed out, since values sealed with it could
        // not be opened later.
        return QByteArray();
    }
    return k;
}

QString SecretProtector::protect(const QString &plain) const
{
    if (plain.isEmpty())
        return QString();
    const QByteArray k = m_key.isEmpty() ? fileKey(true) : m_key;
    if (k.isEmpty())
        return QString();
    const QByteArray in = plain.toUtf8();
    // Each value gets a fresh random nonce: repeating one under the same key breaks GCM's
    // protection. Sealing the same text twice therefore gives different results.
    QByteArray nonce(kNonceSize, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char *>(nonce.data()), kNonceSize) != 1)
        return QString();
    QByteArray cipher(in.size(), '\0');
    QByteArray tag(kTagSize, '\0');
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    int len = 0;
    bool ok = ctx
        && EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
        && EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1
        && EVP_EncryptInit_ex(ctx, nullptr, nullptr, reinterpret_cast<const unsigned char *>(k.constData()),
                              reinterpret_cast<const unsigned char *>(nonce.constData())) == 1
        && EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char *>(cipher.data()), &len,
                             reinterpret_cast<const unsigned char *>(in.constData()), in.size()) == 1;
    int finalLen = 0;
    // The tag exists only after the final step, so it is fetched last.
    ok = ok && EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char *>(cipher.data()) + len, &finalLen) == 1
        && EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok)
        return QString();
    // openSealed cuts the blob by these fixed sizes. A text of 5 bytes gives 12 + 5 + 16 = 33
    // bytes, which is 44 Base64 characters after the prefix.
    return kPrefix + QString::fromLatin1((nonce + cipher + tag).toBase64());
}

QString SecretProtector::unprotect(const QString &stored, bool *byKeyFileOnly, bool quiet) const
{
    if (byKeyFileOnly)
        *byKeyFileOnly = false;
    if (!isSealed(stored))
        return stored;
    const QByteArray blob = QByteArray::fromBase64(stored.mid(kPrefix.size()).toLatin1());
    QByteArray plain;
    // With no given key this fails at the size test and the key file's key is tried.
    if (!openSealed(m_key, blob, &plain)) {
        if (m_keyOnly || !openSealed(fileKey(false), blob, &plain)) {
            if (!quiet)
                qWarning() << "[Secrets] A protected value cannot be opened";
            return QString();
        }
        // Stays false when there was no given key, as the file's key is then the expected one.
        if (byKeyFileOnly)
            *byKeyFileOnly = !m_key.isEmpty();
    }
    return QString::fromUtf8(plain);
}
