#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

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
    ~JsonConfigManager() override;

    QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const;
    void setValue(const QString &key, const QVariant &value);
    bool save();

    QVariant credentialValue(const QString &key, const QVariant &defaultValue = QVariant()) const;
    void setCredentialValue(const QString &key, const QVariant &value);
    bool saveCredentials();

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
    QJsonObject credentials() const { return m_credentials; }

    // What went wrong with the files, for the user: a save that could not be written (the
    // old file stays; reported once until a later save succeeds), or protected keys that
    // could not be opened at start (they read empty and stay sealed in the file).
    enum class Problem { SaveFailed, SecretsUnopened };
    // The problems found since the last call, oldest first.
    QList<Problem> takeProblems();

    // Exposed for tests of the merge rule.
    static QJsonObject mergeWithDefaults(const QJsonObject &loaded, const QJsonObject &defaults);

signals:
    void configChanged();
    // A problem was added to those takeProblems() returns.
    void problemFound();

private:
    enum class LoadResult { Loaded, Missing, Corrupt, NotObject, KeptAside };
    LoadResult loadJsonFile(const QString &path, QJsonObject &out);
    bool writeJsonFile(const QString &path, const QJsonObject &object);
    bool writeCredentialsFile();
    void migrateAICredentials();
    // Whether "ai_credentials.json" reads back, keys opened, as `expected`.
    bool credentialsFileHolds(const QJsonObject &expected) const;
    void reportProblem(Problem problem);

    static QStringList splitKey(const QString &key);
    static QVariant valueAtPath(const QJsonObject &object, const QStringList &parts, int depth);
    static void setValueAtPath(QJsonObject &object, const QStringList &parts, int depth, const QVariant &value);

    QString m_configPath;
    QJsonObject m_config;
    QString m_credentialsPath;
    QJsonObject m_credentials;
    // False when a file could not be read, or an unparsable one could not be kept aside: the
    // program then runs on defaults in memory and never writes over the user's file.
    bool m_configWritable = true;
    bool m_credentialsWritable = true;
    // Sealed keys that did not open, by their place in the credentials (see mapSecrets).
    QHash<QString, QString> m_unopenedSecrets;
    QList<Problem> m_problems;
    bool m_saveFailureReported = false;
};
