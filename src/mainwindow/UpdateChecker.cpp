/*
 * Fetches a small JSON manifest from a list of sources and reports by signal whether it names a
 * newer version than the running one. checkForUpdates() opens a round at the first source,
 * tryNextSource() sends one request, and onNetworkReply() either accepts the manifest or moves on
 * to the next source. m_checking is set for the whole round so that rounds can't overlap, and
 * m_currentSourceIndex tells which source the pending reply belongs to. The current version has to
 * be set before a round ends, because an empty one compares as 0 and makes nearly any release look
 * newer.
 */
#include "mainwindow/UpdateChecker.h"

#include "ai/StreamReading.h"

#include "config/Deployment.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QTimer>
#include <QUrl>

namespace {

// Counts for each request and for time without any data, so two silent sources take about 20
// seconds before the round fails.
const int kTransferTimeoutMs = 10000;

// A value of another JSON type counts as missing: "version": 1.2 without quotes gives an empty
// string, and parseManifest() then rejects the manifest.
QString stringAt(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

} // namespace

UpdateChecker::UpdateChecker(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<DownloadOption>("DownloadOption");
    qRegisterMetaType<QMap<QString, DownloadOption>>("QMap<QString,DownloadOption>");
    // The order here is the order in which sources are tried. Blank addresses are left out, and if
    // both are blank checkForUpdates() fails without a request.
    for (const QString &source : {deploymentAddress("SKARBO_UPDATE_MANIFEST_GITEE", SKARBO_UPDATE_MANIFEST_GITEE),
                                  deploymentAddress("SKARBO_UPDATE_MANIFEST_GITHUB", SKARBO_UPDATE_MANIFEST_GITHUB)}) {
        if (!source.trimmed().isEmpty())
            m_sources << source.trimmed();
    }
    m_networkManager = new QNetworkAccessManager(this);
    connect(m_networkManager, &QNetworkAccessManager::finished, this, &UpdateChecker::onNetworkReply);
    m_autoCheckTimer = new QTimer(this);
    connect(m_autoCheckTimer, &QTimer::timeout, this, &UpdateChecker::onTimerTriggered);
    m_settings = new QSettings(QStringLiteral("Skarbo"), QStringLiteral("UpdateChecker"), this);
    m_preferredRepo = m_settings->value(QStringLiteral("preferredRepo"), QStringLiteral("gitee")).toString();
    // The due test and the saved check time both read the clock through this function, so they
    // stay comparable if it is replaced.
    m_clock = [] { return QDateTime::currentDateTime(); };
}

UpdateChecker::~UpdateChecker()
{
    if (m_autoCheckTimer->isActive())
        m_autoCheckTimer->stop();
}

void UpdateChecker::setCurrentVersion(const QString &version)
{
    m_currentVersion = version;
}

// Compares part by part as numbers, not as text: "1.10" beats "1.9" because 10 > 9, and "1.2"
// equals "1.2.0". Returns 1, 0 or -1.
int UpdateChecker::compareVersions(const QString &a, const QString &b)
{
    const QStringList left = a.split(QLatin1Char('.'));
    const QStringList right = b.split(QLatin1Char('.'));
    const int count = std::max(left.size(), right.size());
    for (int i = 0; i < count; ++i) {
        // toInt gives 0 for a missing, empty or non-numeric part.
        const int l = left.value(i).toInt();
        const int r = right.value(i).toInt();
        if (l != r)
            return l > r ? 1 : -1;
    }
    return 0;
}

// Whole hours count: 23 h 59 min gives 23, which is not yet due for an interval of 24. An invalid
// time, as on the first run with nothing saved, is due at once.
bool UpdateChecker::isCheckDue(const QDateTime &lastCheck, const QDateTime &now, int hours)
{
    if (!lastCheck.isValid())
        return true;
    const qint64 elapsedHours = lastCheck.secsTo(now) / 3600;
    return elapsedHours >= hours;
}

bool UpdateChecker::isOpenableAddress(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

void UpdateChecker::startAutoCheck(int hours)
{
    m_checkIntervalHours = hours;
    if (!isConfigured()) {
        qInfo() << "[UpdateChecker] No update manifest configured in this build, no automatic check";
        return;
    }
    // The interval is read from the member when the delay is over, so a later startAutoCheck()
    // call also decides this test.
    QTimer::singleShot(m_startDelayMs, this, [this] {
        const QDateTime last = m_settings->value(QStringLiteral("lastCheckTime")).toDateTime();
        if (!isCheckDue(last, m_clock(), m_checkIntervalHours)) {
            qDebug() << "[UpdateChecker] Last check at" << last << "- skipping the check at start";
            return;
        }
        QTimer::singleShot(0, this, &UpdateChecker::checkForUpdates);
    });
    // Started whether or not the check at start is due. Its ticks don't ask isCheckDue(), and one
    // that falls into a running round is ignored by checkForUpdates().
    m_autoCheckTimer->start(std::chrono::milliseconds(qint64(hours) * 3600 * 1000));
}

void UpdateChecker::onTimerTriggered()
{
    checkForUpdates();
}

void UpdateChecker::checkForUpdates()
{
    if (m_checking)
        return;
    // This failure comes without checkStarted or checkFinished, since no round was opened.
    if (m_sources.isEmpty()) {
        emit checkFailed(QStringLiteral("Update URL not configured"));
        return;
    }
    m_checking = true;
    m_currentSourceIndex = 0;
    emit checkStarted();
    tryNextSource();
}

void UpdateChecker::tryNextSource()
{
    if (m_currentSourceIndex >= m_sources.size()) {
        qWarning() << "[UpdateChecker] No more update sources to try";
        finishWithFailure(QStringLiteral("所有更新源均已尝试失败"));
        return;
    }
    QNetworkRequest request{QUrl(m_sources.at(m_currentSourceIndex))};
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Skarbo-UpdateChecker/1.0"));
    // Bypasses any cache, so an old manifest can't hide a new release.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(kTransferTimeoutMs);
    QNetworkReply *reply = m_networkManager->get(request);
    // A manifest is a few hundred bytes: a source that sends more than a reply may hold (a
    // wrong address that lands on a download) is cut off instead of read into memory.
    collectReplyBody(reply, this, [reply] { reply->abort(); });
}

void UpdateChecker::finishWithFailure(const QString &message)
{
    // Cleared before the signals, so a slot that calls checkForUpdates() again isn't turned away.
    m_checking = false;
    emit checkFinished();
    emit checkFailed(message);
}

// Handles the end of each request, including timeouts and aborted oversized replies, which arrive
// as errors. With two sources, a failure at index 0 moves to 1 and sends the next request; a
// failure there moves to 2 and ends the round.
void UpdateChecker::onNetworkReply(QNetworkReply *reply)
{
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        const QString error = reply->errorString();
        qWarning() << "[UpdateChecker] Source failed:" << m_sources.value(m_currentSourceIndex) << error;
        ++m_currentSourceIndex;
        if (m_currentSourceIndex < m_sources.size()) {
            tryNextSource();
            return;
        }
        finishWithFailure(QStringLiteral("所有更新源均无法访问。最后尝试的错误: %1").arg(error));
        return;
    }
    // A source can answer without a network error and still send something else, such as an HTML
    // page, so an unusable body moves on to the next source just as an error does.
    if (!parseManifest(replyBody(reply))) {
        ++m_currentSourceIndex;
        if (m_currentSourceIndex < m_sources.size()) {
            tryNextSource();
            return;
        }
        finishWithFailure(QStringLiteral("所有更新源的数据格式均无效"));
        return;
    }

    m_checking = false;
    emit checkFinished();
    const QDateTime now = m_clock();
    // Saved only after a usable manifest, so a failed round leaves the check due at the next
    // start.
    m_settings->setValue(QStringLiteral("lastCheckTime"), now);
    m_settings->sync();
    qDebug() << "[UpdateChecker] Saved last check time:" << now;
    if (compareVersions(m_latestVersion, m_currentVersion) <= 0) {
        emit noUpdateAvailable();
        return;
    }
    emit updateAvailable(m_latestVersion, m_downloadOptions, m_releaseNotes);
    showUpdateDialog();
}

// Fills the members while reading, before the required fields are tested. After a false result
// they hold parts of the rejected manifest, so they may be used only after true. A version and at
// least one download are required; other missing texts become empty strings.
bool UpdateChecker::parseManifest(const QByteArray &body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError) {
        qWarning() << "[UpdateChecker] JSON parse error:" << error.errorString();
        return false;
    }
    if (!document.isObject()) {
        qWarning() << "[UpdateChecker] Invalid JSON format";
        return false;
    }
    const QJsonObject root = document.object();
    m_latestVersion = stringAt(root, "version");
    m_releaseNotes = stringAt(root, "releaseNotes");
    const QJsonObject releaseUrls = root.value(QLatin1String("releaseUrls")).toObject();
    m_githubReleaseUrl = stringAt(releaseUrls, "github");
    m_giteeReleaseUrl = stringAt(releaseUrls, "gitee");
    m_downloadOptions.clear();
    const QJsonObject downloads = root.value(QLatin1String("downloads")).toObject();
    for (auto it = downloads.begin(); it != downloads.end(); ++it) {
        const QJsonObject entry = it.value().toObject();
        DownloadOption option;
        option.name = stringAt(entry, "name");
        option.description = stringAt(entry, "description");
        option.size = stringAt(entry, "size");
        option.githubUrl = stringAt(entry, "github");
        option.giteeUrl = stringAt(entry, "gitee");
        option.key = it.key();
        m_downloadOptions.insert(it.key(), option);
    }
    if (m_latestVersion.isEmpty() || m_downloadOptions.isEmpty()) {
        qWarning() << "[UpdateChecker] Missing required fields in JSON";
        return false;
    }
    return true;
}
