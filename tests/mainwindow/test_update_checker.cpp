// The update checker against a manifest server on 127.0.0.1 serving both mirror paths.
#include "mainwindow/UpdateChecker.h"
#include "platform/DesktopFiles.h"
#include "support/Contrast.h"
#include "support/LocalHttpServer.h"
#include "support/ScopedEnv.h"
#include "support/TestMain.h"
#include "ui/theme/ThemeManager.h"

#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>

using skarbo::test::contrast;
using skarbo::test::HttpRequestRecord;
using skarbo::test::HttpScriptedReply;
using skarbo::test::LocalHttpServer;

namespace {

// Each path is used twice: the server's handler matches requests against it, and the manifest
// address put into the environment ends in it. Changing the constant keeps the two in step.
const char *const kGiteePath = "/gitee/skarbo/raw/main/latest.json";
const char *const kGithubPath = "/github/skarbo/main/latest.json";

// Collects the addresses the program hands to the desktop, which opens them, or has no
// application for them.
class OpenedUrls
{
public:
    // The handler is one for the whole program and captures this object, so keep a single instance
    // at a time and let it outlive the clicks it is to record. `opens` is the answer the program
    // gets: true as if an application took the address, false as if none did. The address is
    // recorded either way.
    explicit OpenedUrls(bool opens = true)
    {
        DesktopFiles::setAddressHandlerForTesting([this, opens](const QUrl &url) {
            urls.append(url);
            return opens;
        });
    }
    // Takes the handler away before `urls` is gone, since the lambda would otherwise append to a
    // dead object.
    ~OpenedUrls() { DesktopFiles::setAddressHandlerForTesting(nullptr); }
    QList<QUrl> urls;
};

// The pieces are joined as they are, with no escaping: `version` and `notes` go inside quotes and
// must hold no quote or backslash, while `downloads` and `releaseUrls` must be whole JSON values.
// manifest("9.0", "{}") gives {"version":"9.0","releaseNotes":"","releaseUrls":{},"downloads":{}}.
QByteArray manifest(const QByteArray &version, const QByteArray &downloads, const QByteArray &releaseUrls = "{}",
                    const QByteArray &notes = "")
{
    return "{\"version\":\"" + version + "\",\"releaseNotes\":\"" + notes + "\",\"releaseUrls\":" + releaseUrls +
           ",\"downloads\":" + downloads + "}";
}

// A bare JSON member without outer braces, so that a test can wrap it alone or put more downloads
// after it. Both addresses are https, so whichever mirror serves the manifest has one to offer.
const QByteArray kPortable = "\"portable_7z\":{\"name\":\"P\",\"description\":\"d\",\"size\":\"42 MB\","
                             "\"github\":\"https://github.example/p.7z\",\"gitee\":\"https://gitee.example/p.7z\"}";

// Returns null while no box is on the screen, which lets a test poll it until one appears.
QMessageBox *visibleMessageBox()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
            return box;
    return nullptr;
}

// The new-version dialog on the screen, if any.
QDialog *updateDialog()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // A closed window stays among the top-level widgets until it is deleted, so without the
        // visibility check a dialog left by an earlier check could be taken for the new one.
        if (window->objectName() == QLatin1String("updateDialog") && window->isVisible())
            return qobject_cast<QDialog *>(window);
    }
    return nullptr;
}

// Runs `action` on the next new-version dialog, from the event loop.
void onNextDialog(std::function<void(QDialog *)> action)
{
    // The timer has no parent and polls until a dialog shows, then removes itself. Call this
    // before starting a check that ends in a dialog; whatever `action` captures by reference must
    // still be alive when it runs.
    auto *timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        if (QDialog *dialog = updateDialog()) {
            // Deletion is put off to the event loop because the timer is still emitting: deleting
            // it here would destroy the running lambda together with its `action`.
            timer->deleteLater();
            action(dialog);
        }
    });
    timer->start();
}

} // namespace

// Each test sets the two mirrors' answers with serve(), builds an UpdateChecker and lets the event
// loop run until a signal or a dialog shows the outcome. The requests the server recorded then
// tell which mirrors were asked, and in what order. The server and the two manifest addresses are
// shared by all tests, while the stored settings are cleared before each one.
class TestUpdateChecker : public QObject
{
    Q_OBJECT

private:
    LocalHttpServer m_server;
    // The handler reads these members when a request arrives, so new answers need no new handler.
    QByteArray m_giteeReply;
    QByteArray m_githubReply;
    int m_giteeStatus = 200;
    int m_githubStatus = 200;

    // Call it before the check starts. It also empties the request record, so the counts a test
    // compares are those of its own check and not of the data row before.
    void serve(int giteeStatus, const QByteArray &gitee, int githubStatus, const QByteArray &github)
    {
        m_giteeStatus = giteeStatus;
        m_giteeReply = gitee;
        m_githubStatus = githubStatus;
        m_githubReply = github;
        m_server.requests.clear();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.listen());
        // One handler plays both mirrors, told apart by path; any other path gets a 404, so a
        // wrongly built address can't pass for a mirror's answer.
        m_server.setHandler([this](const HttpRequestRecord &request) {
            if (request.path() == kGiteePath)
                return HttpScriptedReply::json(m_giteeStatus, m_giteeReply);
            if (request.path() == kGithubPath)
                return HttpScriptedReply::json(m_githubStatus, m_githubReply);
            return HttpScriptedReply::json(404, "{}");
        });
        // Set once the server listens and before any checker exists: a checker takes its addresses
        // while it is constructed, which onlyConfiguredManifestsAreAsked() relies on.
        qputenv("SKARBO_UPDATE_MANIFEST_GITEE", m_server.url(QLatin1String(kGiteePath)).toUtf8());
        qputenv("SKARBO_UPDATE_MANIFEST_GITHUB", m_server.url(QLatin1String(kGithubPath)).toUtf8());
    }

    // Runs before every test and every data row. Without it a `lastCheckTime` or `preferredRepo`
    // saved by one check would still be there for the next.
    void init() { QSettings(QStringLiteral("Skarbo"), QStringLiteral("UpdateChecker")).clear(); }

    void versionsCompare_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("result");
        QTest::newRow("patch newer") << "1.13.10" << "1.13.9" << 1;
        QTest::newRow("missing part is 0") << "1.2" << "1.2.0" << 0;
        // Compared as text, "1.2" would come after "1.10" because '2' is greater than '1'; as
        // numbers the second parts are 2 and 10, so it is the older one.
        QTest::newRow("numeric, not text") << "1.2" << "1.10" << -1;
        // The parts are "2" and "0-beta"; the second is no number and counts as 0, so this suffix
        // makes the version neither older nor newer.
        QTest::newRow("non-number part is 0") << "2.0-beta" << "2.0" << 0;
        QTest::newRow("major decides") << "2.0" << "1.99.99" << 1;
        // Read as 1, 0, 3 against 1, 0, 2: the empty part keeps its place, and the third part
        // decides.
        QTest::newRow("empty part") << "1..3" << "1.0.2" << 1;
    }

    void versionsCompare()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, result);
        QCOMPARE(UpdateChecker::compareVersions(a, b), result);
        // Swapping the arguments must flip the sign, so every row also checks the opposite
        // direction; equal versions stay at 0.
        QCOMPARE(UpdateChecker::compareVersions(b, a), -result);
    }

    void openableAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("openable");
        QTest::newRow("https") << "https://gitee.example/p.7z" << true;
        QTest::newRow("http") << "http://gitee.example/p.7z" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        // The scheme is right but the host between the slashes is empty, so looking at the scheme
        // alone would let it pass.
        QTest::newRow("no host") << "https:///p.7z" << false;
        QTest::newRow("empty") << "" << false;
    }

    void openableAddresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, openable);
        QCOMPARE(UpdateChecker::isOpenableAddress(address), openable);
    }

    void failuresTryBothMirrorsInOrder_data()
    {
        QTest::addColumn<int>("giteeStatus");
        QTest::addColumn<QByteArray>("gitee");
        QTest::addColumn<int>("githubStatus");
        QTest::addColumn<QByteArray>("github");
        QTest::addColumn<QString>("message");
        // The message follows the last mirror's failure, not the first's: here the 500 comes
        // first, but the unreadable JSON comes last and is what gets reported.
        QTest::newRow("error, then invalid JSON") << 500 << QByteArray("{}") << 200 << QByteArray("{nope")
                                                  << QStringLiteral("所有更新源的数据格式均无效");
        // The second reply is valid JSON with a newer version, yet with empty `downloads` it
        // counts as an invalid manifest and not as an update.
        QTest::newRow("HTML, then missing fields") << 200 << QByteArray("<html></html>") << 200
                                                   << QByteArray("{\"version\":\"9.0\",\"downloads\":{}}")
                                                   << QStringLiteral("所有更新源的数据格式均无效");
        // The reverse order: the bad format comes first and the 404 last, so the sources are
        // reported as unreachable.
        QTest::newRow("invalid, then not found") << 200 << QByteArray("[1,2]") << 404 << QByteArray("{}")
                                                 << QStringLiteral("所有更新源均无法访问。最后尝试的错误: ");
        // More than a reply may hold is cut off, never read whole (a manifest after 17 MB of
        // spaces would parse if it were).
        QTest::newRow("error, then too long") << 500 << QByteArray("{}") << 200
                                              << QByteArray(17 * 1024 * 1024, ' ') + manifest("9.0", "{" + kPortable + "}")
                                              << QStringLiteral("所有更新源均无法访问。最后尝试的错误: ");
    }

    void failuresTryBothMirrorsInOrder()
    {
        QFETCH(int, giteeStatus);
        QFETCH(QByteArray, gitee);
        QFETCH(int, githubStatus);
        QFETCH(QByteArray, github);
        QFETCH(QString, message);
        serve(giteeStatus, gitee, githubStatus, github);
        UpdateChecker checker;
        checker.setCurrentVersion(QStringLiteral("1.13.10"));
        QSignalSpy failed(&checker, &UpdateChecker::checkFailed);
        QSignalSpy finished(&checker, &UpdateChecker::checkFinished);
        checker.checkForUpdates();
        // The replies arrive through the event loop, which this wait keeps running; the plain
        // comparisons after it hold only because both mirrors are done by then.
        QTRY_COMPARE(failed.count(), 1);
        // Only the beginning is compared, since the text of the last error may follow it.
        QVERIFY(failed.at(0).at(0).toString().startsWith(message));
        QCOMPARE(finished.count(), 1);
        // Exactly two requests: the second mirror is tried after the first fails, and neither is
        // asked again.
        QCOMPARE(m_server.requests.size(), 2);
        QCOMPARE(m_server.requests.at(0).path(), QByteArray(kGiteePath));
        QCOMPARE(m_server.requests.at(1).path(), QByteArray(kGithubPath));
        QCOMPARE(m_server.requests.at(0).header("User-Agent"), QByteArray("Skarbo-UpdateChecker/1.0"));
        // A failed check is not remembered as a check.
        QVERIFY(!QSettings(QStringLiteral("Skarbo"), QStringLiteral("UpdateChecker")).contains(QStringLiteral("lastCheckTime")));
        QVERIFY(!checker.isChecking());
    }

    void sameVersionIsNoUpdateButCounts()
    {
        // The second mirror would answer with an unusable manifest, but it must not be asked at
        // all: one valid reply ends the check, hence the single request expected below.
        serve(200, manifest("1.13.10", "{" + kPortable + "}"), 200, "{}");
        UpdateChecker checker;
        checker.setCurrentVersion(QStringLiteral("1.13.10"));
        // A fixed clock makes the saved check time predictable, so it can be compared exactly.
        const QDateTime now(QDate(2026, 3, 1), QTime(9, 30));
        checker.setClock([now] { return now; });
        QSignalSpy none(&checker, &UpdateChecker::noUpdateAvailable);
        QSignalSpy available(&checker, &UpdateChecker::updateAvailable);
        QSignalSpy started(&checker, &UpdateChecker::checkStarted);
        // The reply can't be handled before the event loop runs, so the second call surely falls
        // within the first check. `checkStarted` and the request count must both stay at 1.
        checker.checkForUpdates();
        // A second request during the check is dropped.
        checker.checkForUpdates();
        QTRY_COMPARE(none.count(), 1);
        QCOMPARE(available.count(), 0);
        QCOMPARE(started.count(), 1);
        QCOMPARE(m_server.requests.size(), 1);
        // There is no wait here: the time must already be stored when `noUpdateAvailable` has been
        // seen.
        QCOMPARE(QSettings(QStringLiteral("Skarbo"), QStringLiteral("UpdateChecker")).value(QStringLiteral("lastCheckTime")).toDateTime(),
                 now);
    }

    void newerVersionOffersOnlyHttpsAddressesOfTheServingMirror()
    {
        // Gitee answers with a web page, GitHub with the manifest: GitHub's links are offered.
        const QByteArray downloads = "{" + kPortable +
                                     ",\"setup\":{\"name\":\"S\",\"size\":\"50 MB\",\"github\":\"http://github.example/s.exe\","
                                     "\"gitee\":\"https://gitee.example/s.exe\"},"
                                     "\"other\":{\"name\":\"O\",\"github\":\"https://github.example/o\"}}";
        // The first mirror's status is 200, so only the content shows that its reply is no
        // manifest. In the second mirror's manifest, `setup` has a plain http address and the
        // release page is a file address, which leaves `portable_7z` as the one download to get a
        // button.
        serve(200, "<html>login</html>", 200,
              manifest("1.14.0", downloads, "{\"github\":\"file:///etc/passwd\",\"gitee\":\"https://gitee.example/rel\"}",
                       "<b>Faster</b> capture"));
        // With no release page of the serving mirror, the information names the first mirror's.
        skarbo::test::ScopedEnv mirror("SKARBO_MIRROR_PRIMARY", "https://mirror.example/o/r");
        UpdateChecker checker;
        checker.setCurrentVersion(QStringLiteral("1.13.10"));
        QSignalSpy available(&checker, &UpdateChecker::updateAvailable);
        OpenedUrls opened;
        QStringList buttons;
        QString source, notes, info;
        int notesFormat = -1;
        // The lambda runs later, inside the waits below, and fills the locals by reference. They
        // are therefore declared before it and compared only after those waits.
        onNextDialog([&](QDialog *dialog) {
            for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
                // Buttons without an object name are left out, so the comparison covers just the
                // named ones.
                if (!button->objectName().isEmpty())
                    buttons << button->objectName() + QLatin1Char('=') + button->text();
            }
            source = dialog->findChild<QLabel *>(QStringLiteral("downloadSource"))->text();
            auto *notesLabel = dialog->findChild<QLabel *>(QStringLiteral("releaseNotes"));
            notes = notesLabel->text();
            notesFormat = notesLabel->textFormat();
            info = dialog->findChild<QLabel *>(QStringLiteral("whitelistInfo"))->text();
            // The click comes last, after all texts are read, because it may close the dialog.
            dialog->findChild<QPushButton *>(QStringLiteral("portable_7z"))->click();
        });
        checker.checkForUpdates();
        QTRY_COMPARE(available.count(), 1);
        QTRY_COMPARE(opened.urls.size(), 1);

        QCOMPARE(available.at(0).at(0).toString(), QStringLiteral("1.14.0"));
        const auto options = available.at(0).at(1).value<QMap<QString, DownloadOption>>();
        // The signal carries all three downloads, in the key order of a QMap; the selection shows
        // only in the dialog. `other` has an https address but still gets no button there.
        QCOMPARE(options.keys(), (QStringList{"other", "portable_7z", "setup"}));
        QCOMPARE(source, QStringLiteral("🚀 下载源：GitHub"));
        // The http installer and the file release page get no button.
        QCOMPARE(buttons, (QStringList{QStringLiteral("portable_7z=📦 便携版 (42 MB)"), QStringLiteral("copyWhitelistInfo=复制"),
                                       QStringLiteral("later=稍后再说")}));
        QCOMPARE(notes, QStringLiteral("<b>Faster</b> capture"));
        // As plain text the tags in the notes are shown as typed, so a manifest can't put markup
        // into the dialog.
        QCOMPARE(notesFormat, int(Qt::PlainText));
        QVERIFY2(info.endsWith(QStringLiteral("下载地址：https://mirror.example/o/r/releases")), qPrintable(info));
        QCOMPARE(opened.urls, QList<QUrl>{QUrl(QStringLiteral("https://github.example/p.7z"))});
        // The mirror that delivered the manifest becomes the preferred one, both in the checker
        // and in the stored settings.
        QCOMPARE(checker.preferredRepo(), QStringLiteral("github"));
        QCOMPARE(QSettings(QStringLiteral("Skarbo"), QStringLiteral("UpdateChecker")).value(QStringLiteral("preferredRepo")).toString(),
                 QStringLiteral("github"));
    }

    // The release notes and the "later" button read on the dialog's background in both themes.
    void dialogTextsReadInBothThemes_data()
    {
        QTest::addColumn<int>("theme");
        QTest::newRow("light") << int(ThemeManager::Light);
        QTest::newRow("dark") << int(ThemeManager::Dark);
    }

    void dialogTextsReadInBothThemes()
    {
        QFETCH(int, theme);
        // The theme belongs to the whole program and must be applied before the dialog is built,
        // as the colours are read from the dialog's palette.
        ThemeManager::instance()->setTheme(ThemeManager::Theme(theme));
        ThemeManager::instance()->applyThemeGlobally();
        serve(200, manifest("1.14.0", "{" + kPortable + "}", "{}", "Faster capture"), 200, "{}");
        UpdateChecker checker;
        checker.setCurrentVersion(QStringLiteral("1.13.10"));
        // Zero means that the dialog hasn't been read yet; the wait below ends once the measured
        // value replaces it.
        double notesContrast = 0, laterContrast = 0;
        onNextDialog([&](QDialog *dialog) {
            const QColor background = dialog->palette().color(QPalette::Window);
            auto *notes = dialog->findChild<QLabel *>(QStringLiteral("releaseNotes"));
            auto *later = dialog->findChild<QPushButton *>(QStringLiteral("later"));
            notesContrast = contrast(notes->palette().color(QPalette::WindowText), background);
            laterContrast = contrast(later->palette().color(QPalette::ButtonText), background);
            dialog->reject();
        });
        checker.checkForUpdates();
        QTRY_VERIFY(notesContrast > 0);
        // The light theme and an empty style sheet are put back before the contrast is judged: a
        // failing QVERIFY2 leaves the function at once, and the tests after it would otherwise run
        // with the dark theme.
        ThemeManager::instance()->setTheme(ThemeManager::Light);
        qApp->setStyleSheet(QString());
        QVERIFY2(notesContrast >= 4.5, qPrintable(QString::number(notesContrast)));
        QVERIFY2(laterContrast >= 4.5, qPrintable(QString::number(laterContrast)));
    }

    void releasePageOfTheGiteeMirror()
    {
        // Both mirrors have a release page here, but only the one of the mirror that served the
        // manifest may open. The single download is `setup`, so there must be no portable button.
        serve(200, manifest("2.0", "{\"setup\":{\"size\":\"50 MB\",\"gitee\":\"https://gitee.example/s.exe\"}}",
                            "{\"github\":\"https://github.example/rel\",\"gitee\":\"https://gitee.example/rel\"}"),
              200, "{}");
        UpdateChecker checker;
        checker.setCurrentVersion(QStringLiteral("1.13.10"));
        OpenedUrls opened;
        QString source;
        // Starts as true so that the check at the end can pass only if the lambda really looked
        // for the button.
        bool portable = true;
        onNextDialog([&](QDialog *dialog) {
            source = dialog->findChild<QLabel *>(QStringLiteral("downloadSource"))->text();
            portable = dialog->findChild<QPushButton *>(QStringLiteral("portable_7z")) != nullptr;
            dialog->findChild<QPushButton *>(QStringLiteral("releasePage"))->click();
        });
        checker.checkForUpdates();
        QTRY_COMPARE(opened.urls, QList<QUrl>{QUrl(QStringLiteral("https://gitee.example/rel"))});
        QCOMPARE(source, QStringLiteral("🚀 下载源：Gitee（国内推荐）"));
        QVERIFY(!portable);
    }

    // Without a browser the address is shown in a box, from which it can be copied.
    void releasePageWithoutABrowser()
    {
        serve(200, manifest("2.0", "{" + kPortable + "}", "{\"gitee\":\"https://gitee.example/rel\"}"), 200, "{}");
        UpdateChecker checker;
        checker.setCurrentVersion(QStringLiteral("1.13.10"));
        // The handler records the address and then reports that nothing could open it, which is
        // what leads to the box.
        OpenedUrls opened(false);
        onNextDialog([](QDialog *dialog) { dialog->findChild<QPushButton *>(QStringLiteral("releasePage"))->click(); });
        checker.checkForUpdates();
        QMessageBox *box = nullptr;
        // The inner parentheses hold an assignment: each round stores the box found, so `box` is
        // set when the wait succeeds.
        QTRY_VERIFY((box = visibleMessageBox()));
        QCOMPARE(opened.urls, QList<QUrl>{QUrl(QStringLiteral("https://gitee.example/rel"))});
        QCOMPARE(box->windowTitle(), QStringLiteral("无法打开网页"));
        QVERIFY2(box->text().endsWith(QStringLiteral("\n\nhttps://gitee.example/rel")), qPrintable(box->text()));
        QVERIFY(box->textInteractionFlags() & Qt::TextSelectableByMouse);
        QCOMPARE(box->windowModality(), Qt::NonModal); // the tray menu stays usable meanwhile
        // Copying also closes and deletes the box, so `box` must not be used after the click; the
        // guard turns null when the box is gone.
        QPointer<QMessageBox> guard(box);
        box->findChild<QPushButton *>(QStringLiteral("copyAddress"))->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("https://gitee.example/rel"));
        QTRY_VERIFY(guard.isNull());
    }

    void scheduleLooksAtTheLastCheck_data()
    {
        QTest::addColumn<int>("hoursAgo");
        QTest::addColumn<bool>("checks");
        // -1 marks that no check was ever made and doesn't mean an hour in the future.
        QTest::newRow("never") << -1 << true;
        QTest::newRow("23 hours") << 23 << false;
        QTest::newRow("24 hours") << 24 << true;
        QTest::newRow("in the future") << -48 << false;
    }

    void scheduleLooksAtTheLastCheck()
    {
        QFETCH(int, hoursAgo);
        QFETCH(bool, checks);
        const QDateTime now(QDate(2026, 3, 1), QTime(9, 30));
        // The extra 59 seconds put each time slightly past the full hour: 23 gives 23 h 0 min 59 s
        // ago, still too early, and 24 gives 24 h 0 min 59 s, which is due. For -48 the sign
        // turns, and the time lies 59 seconds short of 48 hours ahead.
        const QDateTime last = hoursAgo == -1 ? QDateTime() : now.addSecs(-qint64(hoursAgo) * 3600 - 59);
        // The rule is tested first by itself, then through startAutoCheck() with the same stored
        // time and clock.
        QCOMPARE(UpdateChecker::isCheckDue(last, now, 24), checks);

        serve(200, manifest("1.13.10", "{" + kPortable + "}"), 200, "{}");
        // For "never" nothing is written, so the checker finds no stored time at all, as init()
        // has cleared it.
        if (last.isValid())
            QSettings(QStringLiteral("Skarbo"), QStringLiteral("UpdateChecker")).setValue(QStringLiteral("lastCheckTime"), last);
        UpdateChecker checker;
        checker.setCurrentVersion(QStringLiteral("1.13.10"));
        checker.setClock([now] { return now; });
        checker.setStartDelay(0);
        QSignalSpy finished(&checker, &UpdateChecker::checkFinished);
        checker.startAutoCheck(24);
        if (checks) {
            QTRY_COMPARE(finished.count(), 1);
        } else {
            // That nothing happens can't be waited for, so the event loop runs for a while: with a
            // start delay of 0, a wrongly scheduled check would send its request in this time.
            QTest::qWait(300);
            QCOMPARE(m_server.requests.size(), 0);
        }
    }

    // A build without manifest addresses asks nothing: not at start, not on the schedule, not on
    // demand. One address is enough for a check.
    void onlyConfiguredManifestsAreAsked_data()
    {
        QTest::addColumn<bool>("gitee");
        QTest::addColumn<bool>("github");
        QTest::newRow("none") << false << false;
        QTest::newRow("the second only") << false << true;
    }
    void onlyConfiguredManifestsAreAsked()
    {
        QFETCH(bool, gitee);
        QFETCH(bool, github);
        // Both mirrors could answer properly, so asking the one that isn't configured would show
        // up as a request to its path.
        serve(200, manifest("1.13.10", "{" + kPortable + "}"), 200, manifest("1.13.10", "{" + kPortable + "}"));
        // Held by pointer so that the checker outlives the block in which the environment is
        // changed; the old values are back before the check runs.
        std::unique_ptr<UpdateChecker> checker;
        {
            // Blank stands for a build without the address, whatever this build has.
            skarbo::test::ScopedEnv first("SKARBO_UPDATE_MANIFEST_GITEE", gitee ? qgetenv("SKARBO_UPDATE_MANIFEST_GITEE") : " ");
            skarbo::test::ScopedEnv second("SKARBO_UPDATE_MANIFEST_GITHUB", github ? qgetenv("SKARBO_UPDATE_MANIFEST_GITHUB") : " ");
            checker = std::make_unique<UpdateChecker>();
        }
        checker->setCurrentVersion(QStringLiteral("1.13.10"));
        checker->setStartDelay(0);
        QSignalSpy started(checker.get(), &UpdateChecker::checkStarted);
        QSignalSpy finished(checker.get(), &UpdateChecker::checkFinished);
        QSignalSpy failed(checker.get(), &UpdateChecker::checkFailed);
        checker->startAutoCheck(24);
        // One address of the two is enough to count as configured.
        QCOMPARE(checker->isConfigured(), gitee || github);
        if (github) {
            QTRY_COMPARE(finished.count(), 1);
            QCOMPARE(m_server.requests.size(), 1);
            QCOMPARE(m_server.requests.at(0).path(), QByteArray(kGithubPath));
            return;
        }
        // With no address, startAutoCheck() must leave no timer of the checker running, neither
        // for the first check nor for the repeated ones.
        const QList<QTimer *> timers = checker->findChildren<QTimer *>();
        QVERIFY(std::none_of(timers.cbegin(), timers.cend(), [](const QTimer *t) { return t->isActive(); }));
        checker->checkForUpdates();
        // Compared without a wait: with nothing to ask, the failure is signalled during the call
        // itself, and `checkStarted` is never sent.
        QCOMPARE(failed.count(), 1);
        QTest::qWait(300);
        QCOMPARE(started.count(), 0);
        QCOMPARE(m_server.requests.size(), 0);
    }
};

SKARBO_TEST_MAIN(TestUpdateChecker)
#include "test_update_checker.moc"
