#include "config/JsonConfigManager.h"

#include "config/SealingKeyAsk.h"
#include "platform/AtomicFile.h"
#include "platform/RegularFile.h"
#include "platform/SecretKeyring.h"
#include "platform/SecretProtector.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTimer>
#include <QUuid>
#include <QVersionNumber>

#include <utility>

namespace {

const char *const kVideoPrefix = "Skarbo_录屏";
// Members of "aiServices" in "config.json" where an earlier layout kept the credentials.
const char *const kOldAiMembers[] = {"llmServices", "baiduOcr", "baiduTable", "deepseek", "qwen"};
const QFileDevice::Permissions kPrivateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
const QFileDevice::Permissions kPrivateFolder = kPrivateFile | QFileDevice::ExeOwner;

// Qt's normalisation sorts each run of combining marks by insertion and decomposes in place,
// both quadratic: a long run of marks, or many decomposable characters in a large text,
// would stall the start for minutes. Real text stays within the stream-safe limit of 30
// marks in a row (UAX #15) and is small; anything else is parsed as it stands.
bool isCheapToNormalize(const QString &text)
{
    constexpr int kMaxRun = 30;
    constexpr qint64 kMaxWork = 50'000'000; // characters moved, roughly
    qint64 changing = 0;
    int run = 0;
    for (auto it = text.cbegin(); it != text.cend(); ++it) {
        char32_t c = it->unicode();
        if (it->isHighSurrogate() && it + 1 != text.cend() && (it + 1)->isLowSurrogate()) {
            c = QChar::surrogateToUcs4(*it, *(it + 1));
            ++it;
        }
        if (c < 0x80) {
            run = 0;
            continue;
        }
        const bool mark = QChar::combiningClass(c) != 0;
        const bool decomposes = QChar::decompositionTag(c) == QChar::Canonical;
        run = mark || decomposes ? run + 1 : 0;
        if (run > kMaxRun)
            return false;
        if (mark || decomposes)
            ++changing;
    }
    return changing * text.size() <= kMaxWork;
}

// Every "apiKey"/"secretKey" member of the credentials object, wherever it sits. `fn` gets
// the member's place ("baiduOcr/apiKey", "llmServices/<id>/apiKey") and its text.
template <typename Fn>
QJsonObject mapSecrets(QJsonObject object, Fn fn)
{
    auto mapService = [&](QJsonObject service, const QString &place) {
        for (const char *member : {"apiKey", "secretKey"}) {
            const QString name = QLatin1String(member);
            if (service.contains(name) && service.value(name).isString())
                service.insert(name, fn(place + QLatin1Char('/') + name, service.value(name).toString()));
        }
        return service;
    };
    for (const char *name : {"baiduOcr", "baiduTable"}) {
        if (object.value(QLatin1String(name)).isObject())
            object.insert(QLatin1String(name), mapService(object.value(QLatin1String(name)).toObject(), QLatin1String(name)));
    }
    if (object.value(QStringLiteral("llmServices")).isArray()) {
        QJsonArray services = object.value(QStringLiteral("llmServices")).toArray();
        for (int i = 0; i < services.size(); ++i) {
            if (!services.at(i).isObject())
                continue;
            // A service is known by its id, which stays when the user reorders the list.
            const QJsonObject service = services.at(i).toObject();
            const QString id = service.value(QStringLiteral("id")).toString();
            const QString place = QStringLiteral("llmServices/") + (id.isEmpty() ? QStringLiteral("#%1").arg(i) : id);
            services.replace(i, mapService(service, place));
        }
        object.insert(QStringLiteral("llmServices"), services);
    }
    return object;
}

} // namespace

JsonConfigManager *JsonConfigManager::instance()
{
    static JsonConfigManager store(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    return &store;
}

JsonConfigManager::JsonConfigManager(const QString &folder, QObject *parent)
    : JsonConfigManager(folder, SecretKeyring::createSystem(), kKeyringLimit, parent)
{
}

JsonConfigManager::JsonConfigManager(const QString &folder, std::shared_ptr<SecretKeyring> keyring,
                                     std::chrono::milliseconds keyringLimit, QObject *parent)
    : QObject(parent)
    , m_keyring(std::move(keyring))
    , m_keyringLimit(keyringLimit)
{
    m_configPath = folder + QStringLiteral("/config.json");
    m_credentialsPath = folder + QStringLiteral("/ai_credentials.json");

    QDir dir(QFileInfo(m_configPath).absolutePath());
    if (!dir.exists()) {
        if (dir.mkpath(QStringLiteral(".")))
            qDebug() << "[JsonConfigManager] Created config directory:" << dir.absolutePath();
        else
            qWarning() << "[JsonConfigManager] Failed to create config directory:" << dir.absolutePath();
    }
    // The folder holds the user's keys, history and logs: only the user may enter it.
    if (dir.exists())
        QFile::setPermissions(dir.absolutePath(), kPrivateFolder);

    QJsonObject loaded;
    const LoadResult configResult = loadJsonFile(m_configPath, loaded);
    if (configResult == LoadResult::Loaded) {
        m_config = mergeWithDefaults(loaded, defaultConfig());
        upgradeOlderProfile(loaded);
        if (m_config.contains(QStringLiteral("general")))
            qDebug() << "[JsonConfigManager] general section:" << m_config.value(QStringLiteral("general"));
        const QString prefix = value(QStringLiteral("video/fileNamePrefix")).toString();
        if (!prefix.isEmpty() && prefix != QString::fromUtf8(kVideoPrefix)
            && prefix.startsWith(QStringLiteral("Skarbo_"))) {
            setValue(QStringLiteral("video/fileNamePrefix"), QString::fromUtf8(kVideoPrefix));
            writeJsonFile(m_configPath, m_config);
            qDebug() << "[JsonConfigManager] Migrated garbled video prefix to correct value";
        }
    } else {
        m_config = defaultConfig();
        m_configWritable = configResult != LoadResult::KeptAside;
        if (m_configWritable)
            writeJsonFile(m_configPath, m_config);
    }

    // The credentials' keys that the key file opens (or that were written in the clear) open
    // now; those sealed with the keyring's key open when the keyring answers.
    QJsonObject loadedCredentials;
    m_credentialsLoad = loadJsonFile(m_credentialsPath, loadedCredentials);
    if (m_credentialsLoad != LoadResult::Loaded) {
        m_credentials = defaultCredentials();
        m_credentialsWritable = m_credentialsLoad != LoadResult::KeptAside;
        if (m_credentialsWritable)
            writeCredentialsFile();
    } else {
        m_sealedCredentials = loadedCredentials;
        openWithKeyFile();
    }
    // Keys that an earlier layout kept in "config.json" move sealed (with the key file until
    // the keyring takes its key).
    if (migrationDue())
        migrateAICredentials();
}

JsonConfigManager::~JsonConfigManager() = default;

namespace {
QString keyringLabel(const QString &folder)
{
    return JsonConfigManager::tr("Skarbo：加密已保存的 AI 服务密钥所用的密钥（%1）").arg(QDir::toNativeSeparators(folder));
}
} // namespace

bool JsonConfigManager::holdsAnySecret() const
{
    if (!m_unopenedSecrets.isEmpty())
        return true;
    bool any = false;
    mapSecrets(m_credentials, [&any](const QString &, const QString &v) {
        any = any || !v.isEmpty();
        return v;
    });
    return any;
}

// The identifier that finds the profile's item in the keyring wherever the profile's folder
// is; made when first needed and kept in the credentials file.
QString JsonConfigManager::profileId()
{
    QString id = m_credentials.value(QStringLiteral("sealingKeyId")).toString();
    if (id.isEmpty()) {
        id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        m_credentials.insert(QStringLiteral("sealingKeyId"), id);
    }
    return id;
}

void JsonConfigManager::startOpeningCredentials()
{
    // Nothing to seal or to open: the keyring (and its password prompt) is left alone.
    if (m_keyAsk || !holdsAnySecret())
        return;
    const QString folder = QFileInfo(m_credentialsPath).absolutePath();
    const int generation = ++m_askGeneration;
    m_keyringAnswered = false;
    m_keyAsk = std::make_unique<SealingKeyAsk>(
        m_keyring, SecretKeyring::Profile{profileId(), folder}, SecretProtector(folder).keyFileKey(),
        sealedForKeyring(), keyringLabel(folder), this,
        [this, generation](const SealingKeyAsk::Answer &answer) { onKeyringAnswer(generation, answer); });
    // A keyring that takes long (its password prompt waits for the user, or it does not answer
    // at all): the user hears why the keys are not there; the answer is still taken when it comes.
    QTimer::singleShot(m_keyringLimit, this, [this, generation] {
        if (generation != m_askGeneration || m_keyringAnswered || m_keyringSilenceReported)
            return;
        qWarning() << "[JsonConfigManager] The desktop keyring has not answered yet; still waiting for it";
        m_keyringSilenceReported = true;
        reportProblem(Problem::KeyringRefused);
    });
}

// What a key of the keyring must open to be this profile's: the keys that wait for it, or,
// when none waits, every key sealed in the credentials file (with the key file's key). An
// item that opens none of them is not the profile's, whatever it is filed under.
QStringList JsonConfigManager::sealedForKeyring() const
{
    if (!m_unopenedSecrets.isEmpty())
        return m_unopenedSecrets.values();
    QStringList sealed;
    bool read = false;
    const QByteArray bytes = RegularFile::read(m_credentialsPath, &read);
    if (read) {
        mapSecrets(QJsonDocument::fromJson(bytes).object(), [&sealed](const QString &, const QString &v) {
            if (SecretProtector::isSealed(v))
                sealed.append(v);
            return v;
        });
    }
    return sealed;
}

void JsonConfigManager::askKeyringAgain()
{
    if (m_keyAsk && !m_keyAsk->answered())
        return;
    m_keyAsk.reset();
    m_keyringSilenceReported = false;
    if (m_secretsState == SecretsState::Refused)
        setSecretsState(SecretsState::Waiting);
    startOpeningCredentials();
}

SecretProtector JsonConfigManager::sealer() const
{
    const QString folder = QFileInfo(m_credentialsPath).absolutePath();
    return m_sealingKey.isEmpty() ? SecretProtector(folder) : SecretProtector(folder, m_sealingKey);
}

void JsonConfigManager::setSecretsState(SecretsState state)
{
    if (state == m_secretsState)
        return;
    m_secretsState = state;
    emit secretsStateChanged();
}

// At load: the keys written in the clear and those the key file opens are there at once;
// the others wait for the keyring's key.
void JsonConfigManager::openWithKeyFile()
{
    const SecretProtector protector = sealer();
    bool plainKeyFound = false;
    const QJsonObject opened = mapSecrets(std::exchange(m_sealedCredentials, {}), [&](const QString &place, const QString &v) {
        plainKeyFound = plainKeyFound || (!v.isEmpty() && !SecretProtector::isSealed(v));
        const QString plain = protector.unprotect(v, nullptr, true);
        // Not open (yet): its sealed text goes back into the file until it opens or the user
        // types a new key.
        if (plain.isEmpty() && SecretProtector::isSealed(v))
            m_unopenedSecrets.insert(place, v);
        return plain;
    });
    m_credentials = mergeWithDefaults(opened, defaultCredentials());
    // A key written in the clear (by hand, or by an older version) is sealed at once.
    if (plainKeyFound) {
        qWarning() << "[JsonConfigManager] Protecting keys stored in the clear:" << m_credentialsPath;
        writeCredentialsFile();
    } else if (QFile::permissions(m_credentialsPath) != kPrivateFile) {
        QFile::setPermissions(m_credentialsPath, kPrivateFile);
    }
    m_secretsState = m_unopenedSecrets.isEmpty() ? SecretsState::Open : SecretsState::Waiting;
}

void JsonConfigManager::onKeyringAnswer(int generation, const SealingKeyAsk::Answer &answer)
{
    if (generation != m_askGeneration)
        return;
    m_keyringAnswered = true;
    switch (answer.kind) {
    case SealingKeyAsk::Answer::Key:
        m_sealingKey = answer.key;
        qDebug() << "[JsonConfigManager] The desktop keyring keeps the key of the AI service keys"
                 << (answer.storedNow ? "(stored now)" : "");
        openWithKeyringKey();
        break;
    case SealingKeyAsk::Answer::NoKeyring:
        qDebug() << "[JsonConfigManager] No desktop keyring (" << answer.detail << "), the key file seals the AI service keys";
        break;
    case SealingKeyAsk::Answer::Refused:
        qWarning() << "[JsonConfigManager] The desktop keyring did not give its key:" << answer.detail;
        break;
    case SealingKeyAsk::Answer::NoKey:
        qWarning() << "[JsonConfigManager] No key of the desktop keyring opens the saved AI service keys; none is made"
                   << "while they wait sealed";
        break;
    }

    if (m_unopenedSecrets.isEmpty()) {
        setSecretsState(SecretsState::Open);
        if (answer.kind == SealingKeyAsk::Answer::Refused && !m_keyringSilenceReported)
            reportProblem(Problem::KeyringRefused); // the key file serves, which the user may want to know
        return;
    }
    if (answer.kind == SealingKeyAsk::Answer::Refused) {
        // Asked again when an action needs the keys (askKeyringAgain); the user hears of it once.
        setSecretsState(SecretsState::Refused);
        if (!m_keyringSilenceReported)
            reportProblem(Problem::KeyringRefused);
        m_keyringSilenceReported = true;
        return;
    }
    // Sealed with a key that is neither in the keyring nor in the key file (gone, damaged or
    // unreadable): they read empty, and their sealed text stays in the file.
    for (int i = 0; i < m_unopenedSecrets.size(); ++i)
        qWarning() << "[Secrets] A protected value cannot be opened";
    qWarning() << "[JsonConfigManager] Protected keys that cannot be opened:" << m_unopenedSecrets.keys();
    setSecretsState(SecretsState::Unopened);
    reportProblem(Problem::SecretsUnopened);
}

// The keyring gave its key: the keys that waited for it open, everything sealed with the key
// file is sealed again with the keyring's key, and then the key file goes.
void JsonConfigManager::openWithKeyringKey()
{
    const SecretProtector protector = sealer();
    const QHash<QString, QString> waiting = m_unopenedSecrets;
    m_unopenedSecrets.clear();
    m_credentials = mapSecrets(m_credentials, [&](const QString &place, const QString &v) {
        const auto sealed = waiting.constFind(place);
        if (!v.isEmpty() || sealed == waiting.constEnd())
            return v; // open already, or typed anew meanwhile
        const QString plain = protector.unprotect(sealed.value(), nullptr, true);
        if (plain.isEmpty())
            m_unopenedSecrets.insert(place, sealed.value());
        return plain;
    });
    // The identifier that finds the item goes into the file with the first write.
    const bool idOnDisk = [this] {
        QFile file(m_credentialsPath);
        return file.open(QIODevice::ReadOnly)
               && QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("sealingKeyId")).toString()
                      == m_credentials.value(QStringLiteral("sealingKeyId")).toString();
    }();
    bool keyFileNeeded = m_credentialsLoad == LoadResult::Loaded || m_credentialsLoad == LoadResult::Missing
                             ? !credentialsFileHolds(m_credentials, true)
                             : true;
    if ((keyFileNeeded || !idOnDisk) && m_credentialsWritable) {
        if (writeCredentialsFile())
            keyFileNeeded = !credentialsFileHolds(m_credentials, true);
    }
    retireKeyFile(keyFileNeeded);
}

// The key file goes once the keyring keeps the key that seals, and nothing in the
// credentials file needs the file's key any more.
void JsonConfigManager::retireKeyFile(bool keyFileNeeded)
{
    const SecretProtector fileRoad(QFileInfo(m_credentialsPath).absolutePath());
    const QByteArray fileKey = fileRoad.keyFileKey();
    // A key file that cannot be read, or holds no key, is not ours to judge.
    if (fileKey.isEmpty() || keyFileNeeded)
        return;
    // Another key may still open a credentials file that could not be read, or one kept aside.
    if (fileKey != m_sealingKey && m_credentialsLoad != LoadResult::Loaded && m_credentialsLoad != LoadResult::Missing)
        return;
    if (QFile::remove(fileRoad.keyFilePath()))
        qDebug() << "[JsonConfigManager] The desktop keyring keeps the key, removed the key file:" << fileRoad.keyFilePath();
    else
        qWarning() << "[JsonConfigManager] Failed to remove the key file:" << fileRoad.keyFilePath();
}

JsonConfigManager::LoadResult JsonConfigManager::loadJsonFile(const QString &path, QJsonObject &out)
{
    QFile file(path);
    if (!file.exists() && !QFileInfo(path).isSymLink())
        return LoadResult::Missing;
    // A file that is there but cannot be read (permissions, an I/O error, not a regular file)
    // is never replaced: the program runs on defaults and leaves it as it is.
    QByteArray bytes;
    const bool regular = QFileInfo(path).isFile();
    if (regular && file.open(QIODevice::ReadOnly)) {
        bytes = file.readAll();
        if (file.error() == QFileDevice::NoError) {
            file.close();
        } else {
            qWarning() << "[JsonConfigManager] Cannot read config file, running on defaults without saving:" << path
                       << file.errorString();
            return LoadResult::KeptAside;
        }
    } else {
        qWarning() << "[JsonConfigManager] Cannot open config file, running on defaults without saving:" << path
                   << (regular ? file.errorString() : QStringLiteral("not a regular file"));
        return LoadResult::KeptAside;
    }

    QJsonParseError error{};
    QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (doc.isNull()) {
        // Text saved in a local 8-bit code page: read it as UTF-8 with replacement
        // characters, in composed form, and try once more. Only a file whose first failure
        // was a string with invalid UTF-8 can be mended that way.
        QJsonParseError second = error;
        if (error.error == QJsonParseError::IllegalUTF8String) {
            QString text = QString::fromUtf8(bytes);
            if (isCheapToNormalize(text))
                text = text.normalized(QString::NormalizationForm_C);
            else
                qWarning() << "[JsonConfigManager] Config text left unnormalized (too costly):" << path;
            doc = QJsonDocument::fromJson(text.toUtf8(), &second);
        }
        if (doc.isNull()) {
            qWarning() << "[JsonConfigManager] Failed to parse config file:" << path << error.errorString();
            const QString backup = path + QStringLiteral(".corrupted.")
                + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
            // The user's file is never deleted: it is renamed, or copied when renaming fails.
            if (QFile::rename(path, backup) || QFile::copy(path, backup)) {
                qWarning() << "[JsonConfigManager] Corrupted config backed up to:" << backup;
                return LoadResult::Corrupt;
            }
            qWarning() << "[JsonConfigManager] Failed to backup corrupted config, keeping it untouched:" << path;
            return LoadResult::KeptAside;
        }
    }
    if (!doc.isObject()) {
        qWarning() << "[JsonConfigManager] Config file is not a JSON object:" << path;
        const QString backup = path + QStringLiteral(".corrupted.")
            + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
        if (QFile::rename(path, backup) || QFile::copy(path, backup)) {
            qWarning() << "[JsonConfigManager] Corrupted config backed up to:" << backup;
            return LoadResult::NotObject;
        }
        qWarning() << "[JsonConfigManager] Failed to backup corrupted config, keeping it untouched:" << path;
        return LoadResult::KeptAside;
    }
    out = doc.object();
    return LoadResult::Loaded;
}

QJsonObject JsonConfigManager::mergeWithDefaults(const QJsonObject &loaded, const QJsonObject &defaults)
{
    QJsonObject result = loaded;
    for (auto it = defaults.constBegin(); it != defaults.constEnd(); ++it) {
        if (!result.contains(it.key())) {
            result.insert(it.key(), it.value());
        } else if (it.value().isObject() && result.value(it.key()).isObject()) {
            result.insert(it.key(), mergeWithDefaults(result.value(it.key()).toObject(), it.value().toObject()));
        }
    }
    return result;
}

QStringList JsonConfigManager::splitKey(const QString &key)
{
    return key.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

QVariant JsonConfigManager::valueAtPath(const QJsonObject &object, const QStringList &parts, int depth)
{
    const QString &part = parts.at(depth);
    if (!object.contains(part))
        return QVariant();
    const QJsonValue member = object.value(part);
    if (depth == parts.size() - 1) {
        if (member.isNull())
            return QVariant::fromValue(nullptr);
        return member.toVariant();
    }
    if (!member.isObject())
        return QVariant();
    return valueAtPath(member.toObject(), parts, depth + 1);
}

void JsonConfigManager::setValueAtPath(QJsonObject &object, const QStringList &parts, int depth, const QVariant &value)
{
    const QString &part = parts.at(depth);
    if (depth == parts.size() - 1) {
        object.insert(part, QJsonValue::fromVariant(value));
        return;
    }
    QJsonObject child = object.value(part).isObject() ? object.value(part).toObject() : QJsonObject();
    setValueAtPath(child, parts, depth + 1, value);
    object.insert(part, child);
}

namespace {
bool isNumber(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}
} // namespace

QVariant JsonConfigManager::value(const QString &key, const QVariant &defaultValue) const
{
    const QStringList parts = splitKey(key);
    if (parts.isEmpty())
        return defaultValue;
    const QVariant v = valueAtPath(m_config, parts, 0);
    if (!v.isValid())
        return defaultValue;
    // A reader that asks for a number gets one: a value of another kind ("seven", true, a list,
    // null) reads as the reader's default, not as the 0 or 1 it would convert to, which may
    // mean something else entirely (a retention of 0 days keeps no history). A text that
    // spells a number is that number.
    if (isNumber(defaultValue) && !isNumber(v)) {
        if (v.typeId() == QMetaType::QString) {
            bool ok = false;
            const double number = v.toString().trimmed().toDouble(&ok);
            if (ok && qIsFinite(number))
                return number;
        }
        return defaultValue;
    }
    return v;
}

void JsonConfigManager::setValue(const QString &key, const QVariant &value)
{
    const QStringList parts = splitKey(key);
    if (parts.isEmpty())
        return;
    setValueAtPath(m_config, parts, 0, value);
}

QVariant JsonConfigManager::credentialValue(const QString &key, const QVariant &defaultValue)
{
    startOpeningCredentials();
    const QStringList parts = splitKey(key);
    if (parts.isEmpty())
        return defaultValue;
    const QVariant v = valueAtPath(m_credentials, parts, 0);
    return v.isValid() ? v : defaultValue;
}

void JsonConfigManager::setCredentialValue(const QString &key, const QVariant &value)
{
    const QStringList parts = splitKey(key);
    if (parts.isEmpty())
        return;
    setValueAtPath(m_credentials, parts, 0, value);
}

bool JsonConfigManager::writeJsonFile(const QString &path, const QJsonObject &object)
{
    const AtomicFile::Result result =
        AtomicFile::write(path, QJsonDocument(object).toJson(QJsonDocument::Indented), kPrivateFile);
    if (!result) {
        if (result.failure == AtomicFile::Result::Open)
            qWarning() << "[JsonConfigManager] Failed to open file for writing:" << path << result.error;
        else
            qWarning() << "[JsonConfigManager] Failed to write complete data to:" << path << result.error;
        // The old file stays as it was; the user hears of it once, not at every later save.
        if (!m_saveFailureReported) {
            m_saveFailureReported = true;
            reportProblem(Problem::SaveFailed);
        }
        return false;
    }
    m_saveFailureReported = false;
    return true;
}

bool JsonConfigManager::writeCredentialsFile()
{
    if (!m_credentialsWritable) {
        qWarning() << "[JsonConfigManager] Not overwriting unreadable file:" << m_credentialsPath;
        return false;
    }
    const SecretProtector protector = sealer();
    bool ok = true;
    const QJsonObject atRest = mapSecrets(m_credentials, [&](const QString &place, const QString &v) {
        if (v.isEmpty())
            return m_unopenedSecrets.value(place);
        const QString sealed = protector.protect(v);
        ok = ok && !sealed.isEmpty();
        return sealed;
    });
    // A key that cannot be sealed is never written in the clear.
    if (!ok) {
        qWarning() << "[JsonConfigManager] Failed to protect credentials, not writing:" << m_credentialsPath;
        return false;
    }
    return writeJsonFile(m_credentialsPath, atRest);
}

void JsonConfigManager::reportProblem(Problem problem)
{
    m_problems.append(problem);
    emit problemFound();
}

QList<JsonConfigManager::Problem> JsonConfigManager::takeProblems()
{
    return std::exchange(m_problems, {});
}

bool JsonConfigManager::save()
{
    if (!m_configWritable) {
        qWarning() << "[JsonConfigManager] Not overwriting unreadable file:" << m_configPath;
        return false;
    }
    if (!writeJsonFile(m_configPath, m_config))
        return false;
    emit configChanged();
    return true;
}

bool JsonConfigManager::saveCredentials()
{
    const bool written = writeCredentialsFile();
    // A first key to seal: the keyring is asked to keep the key that sealed it.
    startOpeningCredentials();
    return written;
}

QJsonObject JsonConfigManager::credentials()
{
    startOpeningCredentials();
    return m_credentials;
}

QString JsonConfigManager::makeTimestamp(const QString &section)
{
    JsonConfigManager *store = instance();
    QString format = store->value(section + QStringLiteral("/dateFormat"), QString()).toString();
    if (format.isEmpty()) {
        const QString separator = store->value(section + QStringLiteral("/dateTimeSeparator"), QStringLiteral("_")).toString();
        format = QStringLiteral("yyyyMMdd%1HHmmss").arg(separator);
    }
    return QDateTime::currentDateTime().toString(format);
}

bool JsonConfigManager::isSafeFileNamePrefix(const QString &prefix)
{
    if (prefix.startsWith(QLatin1Char('.')))
        return false;
    for (const QChar c : prefix) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || QStringLiteral("/\\:*?\"<>|").contains(c))
            return false;
    }
    return true;
}

QString JsonConfigManager::fileNamePrefix(const QString &section, const QString &defaultValue)
{
    const QString prefix = instance()->value(section + QStringLiteral("/fileNamePrefix"), defaultValue).toString().trimmed();
    if (isSafeFileNamePrefix(prefix))
        return prefix;
    qWarning() << "[JsonConfigManager] Ignoring a file-name prefix that names another folder:" << prefix;
    return QString();
}

QString JsonConfigManager::defaultHistoryFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/ScreenshotHistory");
}

// Profiles before 1.1.0 hold "aiServices/useSkabroAI" on as the first start wrote it, which
// was never the user's choice: it goes off once, the profile takes the current version, and
// whatever the user sets afterwards stays. Text recognition keeps its road: the local engine
// comes last, as on a fresh profile (Baidu OCR, when chosen, still comes first). Every
// profile the program wrote names its version; a file without one was written by hand and
// is taken as it stands.
void JsonConfigManager::upgradeOlderProfile(const QJsonObject &loaded)
{
    const QString current = defaultConfig().value(QStringLiteral("version")).toString();
    const QVersionNumber stored = QVersionNumber::fromString(loaded.value(QStringLiteral("version")).toString());
    if (stored.isNull() || !(stored < QVersionNumber::fromString(current)))
        return;
    QJsonObject ai = m_config.value(QStringLiteral("aiServices")).toObject();
    ai.insert(QStringLiteral("useSkabroAI"), false);
    ai.insert(QStringLiteral("useLocalOnly"), true);
    m_config.insert(QStringLiteral("aiServices"), ai);
    m_config.insert(QStringLiteral("version"), current);
    writeJsonFile(m_configPath, m_config);
    qInfo() << "[JsonConfigManager] Profile of version" << stored.toString() << "upgraded to" << current
            << "- the maker's AI service is off until chosen";
}

bool JsonConfigManager::migrationDue() const
{
    const QJsonObject s = m_config.value(QStringLiteral("aiServices")).toObject();
    for (const char *m : kOldAiMembers) {
        if (s.contains(QLatin1String(m)))
            return true;
    }
    return false;
}

void JsonConfigManager::migrateAICredentials()
{
    if (!migrationDue())
        return;
    QJsonObject s = m_config.value(QStringLiteral("aiServices")).toObject();

    const bool hasData = !m_credentials.value(QStringLiteral("llmServices")).toArray().isEmpty()
        || credentialValue(QStringLiteral("baiduOcr/enabled")).toBool()
        || !credentialValue(QStringLiteral("baiduOcr/apiKey")).toString().isEmpty();

    if (!hasData) {
        if (s.contains(QStringLiteral("llmServices"))) {
            m_credentials.insert(QStringLiteral("llmServices"), s.value(QStringLiteral("llmServices")));
        } else if (s.contains(QStringLiteral("deepseek")) || s.contains(QStringLiteral("qwen"))) {
            struct OldService {
                const char *member;
                QString name;
                QString baseUrl;
                QString model;
            };
            const OldService olds[] = {
                {"deepseek", QStringLiteral("DeepSeek"), QStringLiteral("https://api.deepseek.com/v1"), QStringLiteral("deepseek-chat")},
                {"qwen", QString::fromUtf8("通义千问"), QStringLiteral("https://dashscope.aliyuncs.com/compatible-mode/v1"),
                 QStringLiteral("qwen-max")},
            };
            QJsonArray services;
            bool anyEnabled = false;
            for (const OldService &old : olds) {
                const QJsonObject o = s.value(QLatin1String(old.member)).toObject();
                const bool enabled = o.value(QStringLiteral("enabled")).toBool();
                if (!enabled && o.value(QStringLiteral("apiKey")).toString().isEmpty())
                    continue;
                QJsonObject entry;
                entry.insert(QStringLiteral("id"), QUuid::createUuid().toString(QUuid::WithoutBraces));
                entry.insert(QStringLiteral("name"), old.name);
                entry.insert(QStringLiteral("enabled"), o.contains(QStringLiteral("enabled")) ? o.value(QStringLiteral("enabled")) : QJsonValue());
                entry.insert(QStringLiteral("capability"), QStringLiteral("multimodal"));
                entry.insert(QStringLiteral("apiKey"), o.contains(QStringLiteral("apiKey")) ? o.value(QStringLiteral("apiKey")) : QJsonValue());
                entry.insert(QStringLiteral("baseUrl"), o.value(QStringLiteral("baseUrl")).isString() ? o.value(QStringLiteral("baseUrl")).toString() : old.baseUrl);
                entry.insert(QStringLiteral("model"), o.value(QStringLiteral("model")).isString() ? o.value(QStringLiteral("model")).toString() : old.model);
                anyEnabled = anyEnabled || enabled;
                services.append(entry);
            }
            m_credentials.insert(QStringLiteral("llmServices"), services);
            if (anyEnabled)
                s.insert(QStringLiteral("useCustomService"), true);
        }
        for (const char *name : {"baiduOcr", "baiduTable"}) {
            if (s.contains(QLatin1String(name)))
                m_credentials.insert(QLatin1String(name), s.value(QLatin1String(name)));
        }
        qDebug() << "[JsonConfigManager] Migrated old AI credentials from config.json";
    }
    // The old members leave "config.json" only once "ai_credentials.json" holds them: when
    // it cannot be written (or reads back otherwise), they stay where they are and the
    // migration runs again at the next start. Memory holds the moved keys either way.
    if (!hasData && !(writeCredentialsFile() && credentialsFileHolds(m_credentials))) {
        qWarning() << "[JsonConfigManager] AI credentials could not be stored, keeping them in" << m_configPath;
        return;
    }
    for (const char *m : kOldAiMembers)
        s.remove(QLatin1String(m));
    m_config.insert(QStringLiteral("aiServices"), s);
    if (m_configWritable)
        writeJsonFile(m_configPath, m_config);
}

bool JsonConfigManager::credentialsFileHolds(const QJsonObject &expected, bool keyringKeyOnly) const
{
    QFile file(m_credentialsPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    if (!doc.isObject())
        return false;
    const SecretProtector protector(QFileInfo(m_credentialsPath).absolutePath(), m_sealingKey, keyringKeyOnly);
    return mapSecrets(doc.object(), [&](const QString &, const QString &v) { return protector.unprotect(v, nullptr, true); })
           == expected;
}
