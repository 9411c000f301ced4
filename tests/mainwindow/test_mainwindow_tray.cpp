// The tray icon and its menu on a real X server with a tray host (trayer).
#include "config/JsonConfigManager.h"
#include "hotkeys/GlobalHotkey.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/TrayMenuEntries.h"
#include "mainwindow/UpdateChecker.h"
#include "platform/AutoStartEntry.h"
#include "platform/FakeKeyGrabber.h"
#include "support/LocalHttpServer.h"
#include "support/MessageBoxAnswerer.h"
#include "support/OpenboxSession.h"
#include "support/ScopedEnv.h"
#include "support/TestMain.h"
#include "ui/language/LanguageManager.h"
#include "ui/theme/ThemeManager.h"

#include "capture/ScreenshotTool.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

using skarbo::test::HttpRequestRecord;
using skarbo::test::HttpScriptedReply;
using skarbo::test::LocalHttpServer;

namespace {

// The menu as text: entries in order, separators as "-", submenus as "name[entry|entry]".
QStringList describe(const QMenu *menu)
{
    QStringList entries;
    for (QAction *action : menu->actions()) {
        // A submenu is described by this same function, so an entry "More" that holds a, a
        // separator and b becomes "More[a|-|b]". Visibility is not looked at, so hidden entries
        // are listed too.
        if (action->isSeparator())
            entries << QStringLiteral("-");
        else if (action->menu())
            entries << action->text() + QLatin1Char('[') + describe(action->menu()).join(QLatin1Char('|')) +
                           QLatin1Char(']');
        else
            entries << action->text();
    }
    return entries;
}

// Searches depth first in menu order and returns the first action whose text matches exactly, or
// nullptr. An action's own text is compared before its submenu is entered. Hidden and disabled
// actions are found as well, which the checks on the stop entry rely on. The text must be in the
// language the menu was built in.
QAction *findAction(const QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
        if (action->menu()) {
            if (QAction *inner = findAction(action->menu(), text))
                return inner;
        }
    }
    return nullptr;
}

// The tray's balloon while it is shown, and the texts of its labels joined by "|".
QWidget *shownBalloon()
{
    // QBalloonTip is a private class of Qt without a public header, so it is recognised by its
    // class name. The visibility check leaves out a balloon that is closed but not yet deleted.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QBalloonTip") && widget->isVisible())
            return widget;
    }
    return nullptr;
}

// Looks through the whole child tree, so title and message are found however deep the balloon
// nests them. Callers test with contains() and so do not depend on the order of the labels. The
// balloon must not be null.
QString balloonTexts(const QWidget *balloon)
{
    QStringList texts;
    for (const QLabel *label : balloon->findChildren<QLabel *>())
        texts << label->text();
    return texts.join(QLatin1Char('|'));
}

} // namespace

// The tests build their own MainWindow and act on its tray icon and menu, looking entries up by
// their visible text. The tray host is shared by the whole run, while the key grabber is replaced
// before each test and the language is set back after it. Hotkey filter, language, theme and
// configuration are reached through singletons that outlive a window, so a test that changes one
// has to prepare or restore it around the window it builds.
class TestMainWindowTray : public QObject
{
    Q_OBJECT

private:
    // Started in initTestCase and stopped in cleanupTestCase. It has to live through all the
    // tests, because the icons are docked in it.
    QProcess m_trayHost;

private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips every test of the class. It comes before the tray host is
        // started, so cleanupTestCase then finds nothing to stop.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        m_trayHost.start(QStringLiteral("trayer"), {QStringLiteral("--edge"), QStringLiteral("top"),
                                                    QStringLiteral("--align"), QStringLiteral("right"),
                                                    QStringLiteral("--widthtype"), QStringLiteral("request"),
                                                    QStringLiteral("--height"), QStringLiteral("24")});
        QVERIFY(m_trayHost.waitForStarted(5000));
        // A started process is not yet a tray: the host first has to announce itself on the X
        // server. Without this wait the first window could find no tray.
        QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 10000);
        LanguageManager::setTranslationsFolder(qEnvironmentVariable("SKARBO_TEST_BIN_DIR") +
                                               QStringLiteral("/translations"));
    }

    void cleanupTestCase()
    {
        // The host is not running after a skip or a failed start, and then there is nothing to
        // wait for.
        if (m_trayHost.state() != QProcess::NotRunning) {
            m_trayHost.terminate();
            m_trayHost.waitForFinished(3000);
        }
    }

    // Runs before each test and each data row. The grabber has to be in place before a MainWindow
    // is built, since the window takes its keys at construction; with the fake, no real key of the
    // desktop is grabbed.
    void init() { GlobalHotkeyFilter::instance()->setGrabber(std::make_unique<FakeKeyGrabber>()); }

    // Runs after failed tests too. The language belongs to a singleton, so an English run would
    // otherwise leave the next test searching for Chinese entries in an English menu.
    void cleanup() { LanguageManager::instance()->switchLanguage(QStringLiteral("zh_CN")); }

    void menuHasEveryEntry()
    {
        MainWindow window;
        QVERIFY(window.trayIcon());
        QVERIFY(window.trayIcon()->isVisible());
        QVERIFY(!window.isVisible()); // the tray keeps the program reachable
        QCOMPARE(window.trayIcon()->toolTip(), QStringLiteral("Skarbo v1.13.10"));
        QCOMPARE(describe(window.trayMenu()), skarbo::test::trayMenuAtStart());
        QVERIFY(findAction(window.trayMenu(), QStringLiteral("中文"))->isChecked());
        QVERIFY(!findAction(window.trayMenu(), QStringLiteral("English"))->isChecked());
        // The stop and pause entries are part of the menu even when idle, only hidden. That is why
        // they can be looked up here without a null result.
        QVERIFY(!findAction(window.trayMenu(), QStringLiteral("⏹ 停止录制 (F3)"))->isVisible());
        QVERIFY(!findAction(window.trayMenu(), QStringLiteral("⏸️ 暂停录制"))->isVisible());

        // The window's own show and hide tick the entry.
        QAction *showMain = findAction(window.trayMenu(), QStringLiteral("显示主界面"));
        window.show();
        QVERIFY(showMain->isChecked());
        window.hide();
        QVERIFY(!showMain->isChecked());
    }

    void entriesFollowTheState_data()
    {
        // One row per state: the number is cast to MainWindow::AppState, and the other columns say
        // what the menu must then allow. Only the idle row keeps the history folder and the update
        // check, and only the recording row offers stop.
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("historyFolder");
        QTest::addColumn<bool>("checkUpdate");
        QTest::addColumn<bool>("stop");
        QTest::newRow("idle") << 0 << true << true << false;
        QTest::newRow("capturing") << 1 << false << false << false;
        QTest::newRow("selecting region") << 2 << false << false << false;
        QTest::newRow("recording") << 3 << false << false << true;
        QTest::newRow("stopping") << 4 << false << false << false;
        QTest::newRow("mixing") << 5 << false << false << false;
    }

    void entriesFollowTheState()
    {
        QFETCH(int, state);
        QFETCH(bool, historyFolder);
        QFETCH(bool, checkUpdate);
        QFETCH(bool, stop);
        MainWindow window;
        // Leave Idle first so that every row really goes through a change.
        window.transitionToState(MainWindow::Mixing, QStringLiteral("setup"));
        window.transitionToState(MainWindow::AppState(state), QStringLiteral("test"));
        const QMenu *menu = window.trayMenu();
        QCOMPARE(findAction(menu, QStringLiteral("📂 打开历史文件夹"))->isEnabled(), historyFolder);
        QCOMPARE(findAction(menu, QStringLiteral("检查更新"))->isEnabled(), checkUpdate);
        QAction *stopAction = findAction(menu, QStringLiteral("⏹ 停止录制 (F3)"));
        QCOMPARE(stopAction->isVisible(), stop);
        QCOMPARE(stopAction->isEnabled(), stop);
        // These entries must stay usable in all six states, so that settings, quick browse and
        // quit are within reach even during a recording.
        for (const QString &text : {QStringLiteral("设置中心..."), QStringLiteral("退出"), QStringLiteral("🖼️ 快速浏览")})
            QVERIFY(findAction(menu, text)->isEnabled());
    }

    void languageSwitchRebuildsTheMenu()
    {
        MainWindow window;
        QMenu *before = window.trayMenu();
        findAction(before, QStringLiteral("English"))->trigger();
        QCOMPARE(LanguageManager::instance()->currentLanguage(), LanguageManager::English);
        // The switch replaces the menu object, and the new pointer is the sign that this has
        // happened. The old pointer is only compared from here on, never dereferenced, and every
        // entry has to be looked up again in the new menu.
        QTRY_VERIFY(window.trayMenu() != before);
        const QStringList texts = describe(window.trayMenu());
        QCOMPARE(texts.first(), QStringLiteral("Screenshot history[🖼️ Quick browse|📂 Open history folder|"
                                               "📁 Change save location...|-|🗑️ Clear history]"));
        QVERIFY(texts.contains(QStringLiteral("Settings...")));
        QVERIFY(texts.contains(QStringLiteral("Show main window")));
        QVERIFY(texts.contains(QStringLiteral("🌙 Dark theme")));
        QCOMPARE(texts.last(), QStringLiteral("Quit"));
        QVERIFY(findAction(window.trayMenu(), QStringLiteral("English"))->isChecked());
        QVERIFY(!findAction(window.trayMenu(), QStringLiteral("中文"))->isChecked());
        // The window was never shown in this test, so the rebuilt entry must start without a tick.
        QVERIFY(!findAction(window.trayMenu(), QStringLiteral("Show main window"))->isChecked());

        // Choosing the current language again changes nothing.
        QMenu *english = window.trayMenu();
        findAction(english, QStringLiteral("English"))->trigger();
        // Comparing at once would prove nothing, as a rebuild could still be waiting in the event
        // loop. The pause gives it time to run.
        QTest::qWait(200);
        QCOMPARE(window.trayMenu(), english);
    }

    // A language switch during a recording rebuilds the menu with the entries the state asks
    // for: stop shown (with the record key), history folder and update check disabled.
    void languageSwitchDuringARecordingKeepsTheStateEntries()
    {
        MainWindow window;
        window.transitionToState(MainWindow::Recording, QStringLiteral("test"));
        QMenu *before = window.trayMenu();
        findAction(before, QStringLiteral("English"))->trigger();
        QTRY_VERIFY(window.trayMenu() != before);
        const QMenu *menu = window.trayMenu();
        QAction *stop = findAction(menu, QStringLiteral("⏹ Stop recording (F3)"));
        QVERIFY(stop);
        QVERIFY(stop->isVisible() && stop->isEnabled());
        QVERIFY(!findAction(menu, QStringLiteral("📂 Open history folder"))->isEnabled());
        QVERIFY(!findAction(menu, QStringLiteral("Check for updates"))->isEnabled());
    }

    void autoStartEntrySwitchesAndSpringsBack()
    {
        // The file that the desktop reads at login. The test checks it on disk, so the tick in the
        // menu is compared with what was really written.
        const QString entry = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                              QStringLiteral("/autostart/Skarbo.desktop");
        MainWindow window;
        QAction *autoStart = findAction(window.trayMenu(), QStringLiteral("开机自动启动"));
        QVERIFY(autoStart && autoStart->isCheckable() && !autoStart->isChecked());

        autoStart->trigger();
        // The entry being enabled is taken as the sign that the change is over. Only then are the
        // tick and the file read.
        QTRY_VERIFY(autoStart->isEnabled());
        QVERIFY(autoStart->isChecked());
        QFile file(entry);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains(
            "Exec=\"" + QCoreApplication::applicationFilePath().toUtf8() + "\" --autostart\n"));
        file.close();

        // A change that fails leaves the entry where it was, and the menu springs back.
        FakeAutoStartEntry failing(true);
        failing.failChanges = true;
        AutoStartEntry::setInstance(&failing);
        autoStart->trigger();
        // Triggering a checkable action flips its tick at once, before the outcome is known. So
        // the entry first shows "off" and returns to "on" when the failure is reported.
        QVERIFY(!autoStart->isChecked());
        QTRY_VERIFY(autoStart->isEnabled());
        QVERIFY(autoStart->isChecked());
        // The fake lives on this function's stack and must not stay installed after it. With it
        // gone, the next trigger works on the desktop file again and removes it.
        AutoStartEntry::setInstance(nullptr);

        autoStart->trigger();
        QTRY_VERIFY(autoStart->isEnabled());
        QVERIFY(!autoStart->isChecked());
        QVERIFY(!QFile::exists(entry));
    }

    void themeEntrySwitchesAndRenames()
    {
        // The theme is set before the window is built, so that the entry starts unticked whatever
        // theme an earlier test left behind.
        ThemeManager::instance()->setTheme(ThemeManager::Light);
        MainWindow window;
        QAction *theme = findAction(window.trayMenu(), QStringLiteral("🌙 深色主题"));
        QVERIFY(!theme->isChecked());
        theme->trigger();
        QTRY_COMPARE(ThemeManager::instance()->currentTheme(), ThemeManager::Dark);
        QCOMPARE(theme->text(), QStringLiteral("🌙 深色主题"));
        theme->trigger();
        QTRY_COMPARE(ThemeManager::instance()->currentTheme(), ThemeManager::Light);
        // The entry already reads 深色主题 while the theme is still Light, so the first switch leaves
        // the text as it was. Only the way back to Light shows that the text follows the theme.
        QCOMPARE(theme->text(), QStringLiteral("☀️ 亮色主题"));
    }

    void customTrayIconIsUsedAndRefinedInTheBackground()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("mine.png"));
        // The picture is not square but red all over, so the centre pixel of any scaled size must
        // be red, whether or not the scaling leaves a margin.
        QImage image(300, 200, QImage::Format_ARGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(path));
        JsonConfigManager::instance()->setValue(QStringLiteral("general/customTrayIcon"), path);
        {
            // The inner scope destroys this window before the second one is built with the other
            // setting.
            MainWindow window;
            // Four fast sizes at once, eight smooth ones once the pool has scaled them.
            QTRY_COMPARE(window.trayIcon()->icon().availableSizes().size(), 8);
            const QImage shown = window.trayIcon()->icon().pixmap(32, 32).toImage();
            QCOMPARE(shown.pixelColor(16, 16), QColor(Qt::red));
        }
        // A missing file falls back to the program's icon.
        JsonConfigManager::instance()->setValue(QStringLiteral("general/customTrayIcon"),
                                                dir.filePath(QStringLiteral("gone.png")));
        MainWindow window;
        QVERIFY(!window.trayIcon()->icon().isNull());
        QVERIFY(window.trayIcon()->icon().pixmap(32, 32).toImage().pixelColor(16, 16) != QColor(Qt::red));
        // The configuration outlives the test, so the path is overwritten to keep it from the
        // windows of later tests.
        JsonConfigManager::instance()->setValue(QStringLiteral("general/customTrayIcon"), QString());
    }

    void middleClickOnTheIconStartsACapture()
    {
        MainWindow window;
        // The icon has a place on the screen only once the tray host has docked it, and the click
        // below is aimed at that place.
        QTRY_VERIFY(window.trayIcon()->geometry().isValid());
        QTest::qWait(250); // past the action guard's start-up throttle
        const QPoint centre = window.trayIcon()->geometry().center();
        // Button 2 is the middle one. The call blocks until xdotool has ended; the click itself is
        // handled when the QTRY below runs the event loop.
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(centre.x()),
                                                      QString::number(centre.y()), QStringLiteral("click"),
                                                      QStringLiteral("2")});
        QTRY_COMPARE(window.appState(), int(MainWindow::CapturingScreenshot));
        auto *tool = window.findChild<ScreenshotTool *>();
        QVERIFY(tool && tool->regionSelector());
        // The return to Idle is checked without waiting, so closing the selector must reset the
        // state before the call returns.
        tool->closeSelectorAndEditWindow();
        QCOMPARE(window.appState(), int(MainWindow::Idle));
    }

    // The tray's 退出 takes the icon away at once, not when the shutdown has ended.
    void quitHidesTheIconAtOnce()
    {
        MainWindow window;
        // The icon must have been visible first; otherwise the last check would pass without the
        // quit entry doing anything.
        QTRY_VERIFY(window.trayIcon()->isVisible());
        QAction *quit = findAction(window.trayMenu(), QStringLiteral("退出"));
        QVERIFY(quit);
        quit->trigger();
        QTRY_VERIFY(!window.trayIcon()->isVisible());
    }

    // Keys held by another program are listed in a tray balloon two seconds after start, in
    // the interface language.
    void conflictingKeysAreShownInTheTray_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("zh_CN") << QStringLiteral("zh_CN");
        QTest::newRow("en") << QStringLiteral("en");
    }

    void conflictingKeysAreShownInTheTray()
    {
        QFETCH(QString, language);
        LanguageManager::instance()->switchLanguage(language);
        auto fake = std::make_unique<FakeKeyGrabber>();
        fake->markTakenElsewhere(0x70, 0);    // F1
        fake->markTakenElsewhere(0x4F, 2);    // Ctrl+O
        // The taken keys are marked before the grabber is handed over and the window is built,
        // because the window tries its keys during construction.
        GlobalHotkeyFilter::instance()->setGrabber(std::move(fake));
        // Each ignoreMessage covers one message, so two taken keys need two. A message that never
        // comes fails the test, which makes these lines checks as well.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Hotkey already registered by another application"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Hotkey already registered by another application"));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("Some hotkeys failed to register:.* \\(F1\\).*OCR \\(Ctrl\\+O\\)"));
        MainWindow window;
        QTRY_VERIFY(window.trayIcon()->isVisible());
        // The balloon is due at two seconds. Nothing may show after 1.5, and the next wait of up
        // to three seconds covers the due time with room to spare.
        QTest::qWait(1500);
        QVERIFY(!shownBalloon()); // not before two seconds
        QTRY_VERIFY_WITH_TIMEOUT(shownBalloon(), 3000);
        const QString all = balloonTexts(shownBalloon());
        QVERIFY2(all.contains(MainWindow::tr("快捷键冲突")), qPrintable(all));
        QVERIFY2(all.contains(QStringLiteral("❌ ") + MainWindow::tr("截图 (%1)").arg(QStringLiteral("F1"))), qPrintable(all));
        QVERIFY2(all.contains(QStringLiteral("❌ OCR (Ctrl+O)")), qPrintable(all));
        QVERIFY2(all.contains(MainWindow::tr("\n💡 可在 设置 → 快捷键设置 中更改").trimmed()), qPrintable(all));
        // The checks above use tr() themselves and would also pass if a translation were absent.
        // This one does not: Chinese is compared with a literal, and English may contain no Han
        // character at all.
        if (language == QLatin1String("zh_CN"))
            QVERIFY2(all.contains(QStringLiteral("❌ 截图 (F1)")), qPrintable(all));
        else
            QVERIFY2(!all.contains(QRegularExpression(QStringLiteral("\\p{Han}"))), qPrintable(all));
    }

    // A key that another program took while a key field listened is told of as a conflict,
    // and comes back by itself once the other program lets go of it.
    void keyLostToAnotherProgramIsToldAndTakenBack()
    {
        auto owned = std::make_unique<FakeKeyGrabber>();
        // The filter takes ownership, so a plain pointer is kept to steer the fake. It is valid
        // while this grabber stays installed.
        FakeKeyGrabber *fake = owned.get();
        GlobalHotkeyFilter::instance()->setGrabber(std::move(owned));
        MainWindow window;
        QTRY_VERIFY(window.trayIcon()->isVisible());
        QVERIFY(fake->isGrabbed(0x70, 0));
        QTRY_VERIFY_WITH_TIMEOUT(!shownBalloon(), 6000); // one an earlier window left
        // The order makes the case: the filter lets go of its keys, the other program takes F1 in
        // the gap, and the filter's attempt to take it back then fails.
        GlobalHotkeyFilter::instance()->setKeysReleased(true);
        fake->markTakenElsewhere(0x70, 0);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Hotkey could not be taken back"));
        GlobalHotkeyFilter::instance()->setKeysReleased(false);
        QVERIFY(!fake->isGrabbed(0x70, 0));
        QTRY_VERIFY_WITH_TIMEOUT(shownBalloon(), 4000);
        const QString all = balloonTexts(shownBalloon());
        QVERIFY2(all.contains(QStringLiteral("快捷键冲突")), qPrintable(all));
        QVERIFY2(all.contains(QStringLiteral("❌ 截图 (F1)")), qPrintable(all));
        QVERIFY2(all.contains(QStringLiteral("⏳ 被其他程序占用的快捷键会在它放开后自动恢复")), qPrintable(all));
        // Only F1 was lost, so the record key must not be listed with it.
        QVERIFY2(!all.contains(QStringLiteral("录制")), qPrintable(all));

        fake->markFreedElsewhere(0x70, 0);
        QTRY_VERIFY(fake->isGrabbed(0x70, 0));
        QVERIFY(fake->press(0x70, 0));
    }

    // A build without an update manifest: the menu's check says so, in the user's language,
    // and nothing is asked.
    void updateCheckWithoutManifestSaysSo_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Chinese") << "zh_CN" << QString::fromUtf8("检查更新")
                                 << QString::fromUtf8("检查更新|此版本未配置更新检查地址，无法检查更新。");
        QTest::newRow("English") << "en" << "Check for updates"
                                 << "Check for updates|This build has no update address configured, so it cannot check for updates.";
    }
    void updateCheckWithoutManifestSaysSo()
    {
        QFETCH(QString, language);
        QFETCH(QString, entry);
        QFETCH(QString, shown);
        LanguageManager::instance()->switchLanguage(language);
        // The blank addresses are set before the window is built and stay in force until the test
        // ends.
        skarbo::test::ScopedEnv gitee("SKARBO_UPDATE_MANIFEST_GITEE", " ");
        skarbo::test::ScopedEnv github("SKARBO_UPDATE_MANIFEST_GITHUB", " ");
        MainWindow window;
        // It has to exist before the entry is triggered, since a modal box would otherwise wait
        // for an answer that nobody gives.
        skarbo::test::MessageBoxAnswerer answerer;
        QAction *check = findAction(window.trayMenu(), entry);
        QVERIFY(check && check->isEnabled());
        check->trigger();
        QTRY_COMPARE(answerer.seen, QStringList{shown});
    }

    // The new-version offer opens by itself while a box of ours has the keyboard: the box keeps
    // the keys, and while the offer is up the tray menu still opens.
    void updateOfferLeavesTheKeysAndTheTrayAlone()
    {
        skarbo::test::OpenboxSession openbox;
        QVERIFY2(openbox.isReady(), "openbox did not start");
        LocalHttpServer server;
        QVERIFY(server.listen());
        server.setHandler([](const HttpRequestRecord &) {
            // A package without an https address gets no button: a key the offer takes opens nothing.
            return HttpScriptedReply::json(200, "{\"version\":\"9.0.0\",\"releaseUrls\":{},\"downloads\":"
                                                "{\"portable_7z\":{\"size\":\"42 MB\",\"gitee\":\"http://gitee.example/p\"}}}");
        });
        const QByteArray manifest = server.url(QStringLiteral("/latest.json")).toUtf8();
        const QByteArray unreachable = qgetenv("SKARBO_UPDATE_MANIFEST_GITEE");
        qputenv("SKARBO_UPDATE_MANIFEST_GITEE", manifest);
        qputenv("SKARBO_UPDATE_MANIFEST_GITHUB", manifest);
        // The checker is built while both variables point at the local server. They are changed
        // back before MainWindow is built, so only this checker gets the server's address.
        UpdateChecker checker;
        qputenv("SKARBO_UPDATE_MANIFEST_GITEE", unreachable);
        qputenv("SKARBO_UPDATE_MANIFEST_GITHUB", unreachable);
        checker.setCurrentVersion(QStringLiteral("1.13.10"));
        // Looks the dialog up afresh on each call, so no pointer is kept to an offer that may have
        // been closed. It gives nullptr while none is visible.
        auto offer = [] () -> QWidget * {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (widget->objectName() == QLatin1String("updateDialog") && widget->isVisible())
                    return widget;
            }
            return nullptr;
        };

        MainWindow window;
        QTRY_VERIFY(window.trayIcon()->geometry().isValid());
        QMessageBox box(QMessageBox::Information, QStringLiteral("提示"), QStringLiteral("历史记录为空，无需清空。"),
                        QMessageBox::Ok, &window);
        QSignalSpy answered(&box, &QDialog::finished);
        box.open();
        // xdotool sends its key to the window that has the focus. Unless the box has it before the
        // offer opens, the test could not tell whether the offer took it away.
        QTRY_VERIFY(box.windowHandle() && QGuiApplication::focusWindow() == box.windowHandle());

        // The key is pressed from the event loop as soon as the offer is on the screen. A modal
        // offer would hold the test in an event loop of its own: it is noted and closed instead.
        bool pressed = false;
        bool modal = false;
        QTimer watch;
        watch.setInterval(20);
        connect(&watch, &QTimer::timeout, this, [&] {
            QWidget *shown = offer();
            // A window handle exists before the window is on the screen, so exposure is what
            // counts. Until then the timer tries again every 20 ms.
            if (!shown || !shown->windowHandle() || !shown->windowHandle()->isExposed())
                return;
            // Stopped before anything else, so that a later tick cannot press the key or close the
            // offer a second time.
            watch.stop();
            if (shown->isModal()) {
                modal = true;
                shown->close();
                return;
            }
            pressed = true;
            QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
        });
        watch.start();
        checker.checkForUpdates();
        QTRY_VERIFY(pressed || modal);
        QVERIFY(!modal);
        // Return reached the box and ended it, so the offer did not take the keyboard. The next
        // line makes sure the key did not close the offer either.
        QTRY_COMPARE(answered.count(), 1);
        QVERIFY(offer());

        const QPoint icon = window.trayIcon()->geometry().center();
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(icon.x()),
                                                      QString::number(icon.y()), QStringLiteral("click"),
                                                      QStringLiteral("3")});
        // Button 3 is the right one. A popup that is a QMenu shows that the open offer does not
        // block the tray menu.
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        QApplication::activePopupWidget()->close();
        offer()->close();
    }
};

SKARBO_TEST_MAIN(TestMainWindowTray)
#include "test_mainwindow_tray.moc"
