#pragma once

#include <QDateTime>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QNetworkAccessManager;
class QNetworkReply;
class QSettings;
class QTimer;

// One package of a release, as the manifest lists it.
struct DownloadOption
{
    QString name;
    QString description;
    QString size;
    QString githubUrl;
    QString giteeUrl;
    QString key;
};
Q_DECLARE_METATYPE(DownloadOption)

// Looks for a newer release in the manifest "latest.json" on the two mirrors (Gitee first, then
// GitHub), on a schedule and on demand, and offers it in a dialog whose buttons open the
// chosen address in the browser. Nothing is downloaded or installed by the program itself.
class UpdateChecker : public QObject
{
    Q_OBJECT

public:
    explicit UpdateChecker(QObject *parent = nullptr);
    ~UpdateChecker() override;

    void setCurrentVersion(const QString &version);
    QString currentVersion() const { return m_currentVersion; }
    // A check 60 s from now unless the last successful one is younger than `hours`, then one
    // every `hours`; nothing without a manifest address.
    void startAutoCheck(int hours);
    void checkForUpdates();

    // 1, 0 or -1 as `a` is newer, equal or older than `b`, part by part; parts that are
    // missing or not numbers count as 0.
    static int compareVersions(const QString &a, const QString &b);
    // Whether the check at start runs, given the last successful check (invalid: never).
    static bool isCheckDue(const QDateTime &lastCheck, const QDateTime &now, int hours);

    // The manifest addresses, Gitee's first; deployment settings that the environment
    // variables SKARBO_UPDATE_MANIFEST_GITEE and SKARBO_UPDATE_MANIFEST_GITHUB override. An
    // empty one is left out; with none this build checks nothing, automatically or on demand.
    QStringList sources() const { return m_sources; }
    bool isConfigured() const { return !m_sources.isEmpty(); }
    QString preferredRepo() const { return m_preferredRepo; }
    bool isChecking() const { return m_checking; }

    // For tests: the clock and the delay of the first automatic check.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    void setStartDelay(int ms) { m_startDelayMs = ms; }

    // Only https addresses are opened from a manifest; anything else is refused and logged.
    static bool isOpenableAddress(const QString &address);

signals:
    void updateAvailable(const QString &version, const QMap<QString, DownloadOption> &downloadOptions,
                         const QString &releaseNotes);
    void noUpdateAvailable();
    void checkFailed(const QString &errorMessage);
    void checkStarted();
    void checkFinished();

private slots:
    void onNetworkReply(QNetworkReply *reply);
    void onTimerTriggered();

private:
    void tryNextSource();
    bool parseManifest(const QByteArray &body);
    void showUpdateDialog();
    void finishWithFailure(const QString &message);

    QString m_currentVersion = QStringLiteral("0.1.4");
    QStringList m_sources;
    int m_currentSourceIndex = 0;
    QNetworkAccessManager *m_networkManager = nullptr;
    QTimer *m_autoCheckTimer = nullptr;
    QSettings *m_settings = nullptr;
    int m_checkIntervalHours = 24;
    bool m_checking = false;
    QString m_latestVersion;
    QMap<QString, DownloadOption> m_downloadOptions;
    QString m_releaseNotes;
    QString m_githubReleaseUrl;
    QString m_giteeReleaseUrl;
    QString m_preferredRepo;
    QPointer<QDialog> m_dialog; // the offer on the screen

    std::function<QDateTime()> m_clock;
    int m_startDelayMs = 60000;
};
