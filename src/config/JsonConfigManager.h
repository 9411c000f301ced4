#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <chrono>
#include <memory>

#include "config/SealingKeyAsk.h"

class SecretKeyring;
class SecretProtector;

// The one settings store of the process: "config.json" and "ai_credentials.json" in the
// per-user data folder, held in memory and addressed by slash-separated key paths.
class JsonConfigManager : public QObject
{
    Q_OBJECT
public:
    static JsonConfigManager *instance();

    // A store over the two files in `folder`. The process-wide store uses the writable
    // AppDataLocation; tests build their own over a temporary folder.
    explicit JsonConfigManager(const QString &folder, QObject *parent = nullptr);
    // The same, with the keyring that keeps the key sealing the credentials' keys (the
    // desktop's login keyring for the constructor above) and how long it is waited for.
    JsonConfigManager(const QString &folder, std::shared_ptr<SecretKeyring> keyring, std::chrono::milliseconds keyringLimit,
                      QObject *parent = nullptr);
    ~JsonConfigManager() override;

    QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const;
    void setValue(const QString &key, const QVariant &value);
    bool save();

    // The credentials as far as they are open: nothing here waits for the keyring. Keys sealed
    // with the keyring's key read empty until it has answered (see secretsState).
    QVariant credentialValue(const QString &key, const QVariant &defaultValue = QVariant());
    void setCredentialValue(const QString &key, const QVariant &value);
    // Writes the credentials, sealed with the keyring's key when it has given it, else with
    // the key file's (which moves into the keyring once it answers).
    bool saveCredentials();
    // Asks the keyring, off this thread, for the key that seals the credentials' keys, when
    // there is a key to seal or to open; never for a profile without any (once per store: a
    // locked keyring asks for its password once). Its answer is taken whenever it comes.
    void startOpeningCredentials();
    // Asks again after the keyring refused (the user dismissed its password prompt).
    void askKeyringAgain();
    // How long the keyring may take to answer before the user hears that the keys wait for it.
    static constexpr std::chrono::milliseconds kKeyringLimit{15000};

    // Whether the saved keys are open.
    enum class SecretsState {
        Open,     // every saved key opened
        Waiting,  // keys wait for the keyring, which has not answered yet (locked, asking for its password, silent)
        Refused,  // keys wait for the keyring, which refused (locked and not unlocked); see askKeyringAgain
        Unopened, // some keys cannot be opened: their key is neither in the keyring nor in the key file
    };
    SecretsState secretsState() const { return m_secretsState; }

    static QString makeTimestamp(const QString &section);
    // Whether a stored file-name prefix can only name a file inside the chosen folder: no
    // folder separators, none of :*?"<>|, no control characters, no leading dot.
    static bool isSafeFileNamePrefix(const QString &prefix);
    // "<section>/fileNamePrefix", trimmed; empty when unset or unsafe (callers then use their
    // own default prefix).
    static QString fileNamePrefix(const QString &section, const QString &defaultValue = QString());
    static QString defaultHistoryFolder();

    static QJsonObject defaultConfig();
    static QJsonObject defaultCredentials();

    QString configPath() const { return m_configPath; }
    QString credentialsPath() const { return m_credentialsPath; }
    QJsonObject config() const { return m_config; }
    QJsonObject credentials();

    // What went wrong with the files, for the user: a save that could not be written (the
    // old file stays; reported once until a later save succeeds), protected keys that could
    // not be opened at start (they read empty and stay sealed in the file), or a keyring that
    // did not give its key (locked, refused or silent: the key file serves this run).
    enum class Problem { SaveFailed, SecretsUnopened, KeyringRefused };
    // The problems found since the last call, oldest first.
    QList<Problem> takeProblems();

    // Exposed for tests of the merge rule.
    static QJsonObject mergeWithDefaults(const QJsonObject &loaded, const QJsonObject &defaults);

signals:
    void configChanged();
    // The saved keys' state changed: keys that waited for the keyring opened (or are known
    // not to open). Readers of the credentials read them again.
    void secretsStateChanged();
    // A problem was added to those takeProblems() returns.
    void problemFound();

private:
    enum class LoadResult { Loaded, Missing, Corrupt, NotObject, KeptAside };
    LoadResult loadJsonFile(const QString &path, QJsonObject &out);
    bool writeJsonFile(const QString &path, const QJsonObject &object);
    bool writeCredentialsFile();
    void migrateAICredentials();
    bool migrationDue() const;
    void upgradeOlderProfile(const QJsonObject &loaded);
    void openWithKeyFile();
    void onKeyringAnswer(int generation, const SealingKeyAsk::Answer &answer);
    void openWithKeyringKey();
    bool holdsAnySecret() const;
    QStringList sealedForKeyring() const;
    QString profileId();
    void setSecretsState(SecretsState state);
    void retireKeyFile(bool keyFileNeeded);
    SecretProtector sealer() const;
    // Whether "ai_credentials.json" reads back, keys opened, as `expected`; with
    // `keyringKeyOnly`, without the key file's help.
    bool credentialsFileHolds(const QJsonObject &expected, bool keyringKeyOnly = false) const;
    void reportProblem(Problem problem);

    static QStringList splitKey(const QString &key);
    static QVariant valueAtPath(const QJsonObject &object, const QStringList &parts, int depth);
    static void setValueAtPath(QJsonObject &object, const QStringList &parts, int depth, const QVariant &value);

    QString m_configPath;
    QJsonObject m_config;
    QString m_credentialsPath;
    QJsonObject m_credentials;
    // The credentials file as read, its keys still sealed, until they are opened.
    QJsonObject m_sealedCredentials;
    LoadResult m_credentialsLoad = LoadResult::Missing;
    std::shared_ptr<SecretKeyring> m_keyring;
    std::chrono::milliseconds m_keyringLimit;
    std::unique_ptr<SealingKeyAsk> m_keyAsk;
    int m_askGeneration = 0;
    bool m_keyringAnswered = false;
    bool m_keyringSilenceReported = false;
    SecretsState m_secretsState = SecretsState::Open;
    // The keyring's key, which seals; empty while the key file does.
    QByteArray m_sealingKey;
    // False when a file could not be read, or an unparsable one could not be kept aside: the
    // program then runs on defaults in memory and never writes over the user's file.
    bool m_configWritable = true;
    bool m_credentialsWritable = true;
    // Sealed keys that did not open (yet), by their place in the credentials (see mapSecrets).
    QHash<QString, QString> m_unopenedSecrets;
    QList<Problem> m_problems;
    bool m_saveFailureReported = false;
};
