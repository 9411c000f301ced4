// Language codes, loading the saved language and switching, against the program's real
// translation files.
#include "config/JsonConfigManager.h"
#include "support/TestMain.h"
#include "ui/language/LanguageManager.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// Asks Qt's installed translators, not the manager, so it shows what the interface would really
// display. With no translator that knows the text, translate() hands back the Chinese source,
// which is how the tests tell that nothing is loaded.
QString quitText()
{
    return QCoreApplication::translate("MainWindow", "退出");
}

} // namespace

// The manager and the settings object are shared by the whole process, so init() resets both
// before every test function and data row; a test that changes the folder or the saved language
// needs no clean-up of its own.
class TestLanguageManager : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        LanguageManager::setTranslationsFolder(qEnvironmentVariable("SKARBO_TEST_BIN_DIR") +
                                               QStringLiteral("/translations"));
        // Dropping the old manager also takes its translators out of the application, so a text
        // loaded by the previous test can't satisfy the next one. The next instance() call starts
        // afresh.
        LanguageManager::destroyInstance();
        JsonConfigManager::instance()->setValue(QStringLiteral("general/language"), QString());
    }

    // init() only cleans up before a test, so the last manager is removed here, while the
    // application still exists.
    void cleanupTestCase() { LanguageManager::destroyInstance(); }

    // The numbers pin the enum's values as well as the mapping: 0 is Chinese, 1 English, up to 7
    // for Portuguese. "written" is the code that goes back out, so regional forms shrink: "pt_BR"
    // gives 7 and then "pt", while an unknown "de" gives 0 and "zh_CN".
    void codes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("written");
        QTest::newRow("empty") << "" << 0 << "zh_CN";
        QTest::newRow("zh_CN") << "zh_CN" << 0 << "zh_CN";
        QTest::newRow("zh_TW") << "zh_TW" << 0 << "zh_CN";
        QTest::newRow("de") << "de" << 0 << "zh_CN";
        QTest::newRow("en") << "en" << 1 << "en";
        QTest::newRow("en_US") << "en_US" << 1 << "en";
        QTest::newRow("case-sensitive EN") << "EN" << 0 << "zh_CN";
        // A code matches whole or followed by an underscore; a shared beginning is not enough.
        QTest::newRow("english is not en_") << "english" << 0 << "zh_CN";
        QTest::newRow("ja") << "ja" << 2 << "ja";
        QTest::newRow("ko_KR") << "ko_KR" << 3 << "ko";
        QTest::newRow("fr") << "fr" << 4 << "fr";
        QTest::newRow("es_MX") << "es_MX" << 5 << "es";
        QTest::newRow("ru") << "ru" << 6 << "ru";
        QTest::newRow("pt_BR") << "pt_BR" << 7 << "pt";
    }

    void codes()
    {
        QFETCH(QString, code);
        QFETCH(int, language);
        QFETCH(QString, written);
        const LanguageManager::Language mapped = LanguageManager::codeToLanguage(code);
        QCOMPARE(int(mapped), language);
        QCOMPARE(LanguageManager::languageToCode(mapped), written);
    }

    void everyLanguageHasItsTranslation()
    {
        // Relies on the enum running without gaps from English to Portuguese; Chinese lies outside
        // the range, since it is the source language.
        for (int language = LanguageManager::English; language <= LanguageManager::Portuguese; ++language) {
            LanguageManager *manager = LanguageManager::instance();
            QVERIFY2(manager->loadTranslation(LanguageManager::Language(language)),
                     qPrintable(LanguageManager::languageToCode(LanguageManager::Language(language))));
            QVERIFY(quitText() != QStringLiteral("退出"));
        }
        QVERIFY(LanguageManager::instance()->loadTranslation(LanguageManager::Chinese));
        QCOMPARE(quitText(), QStringLiteral("退出"));
    }

    // Qt's standard dialogs follow the interface language, Portuguese included, which the
    // distribution ships only as regional files, and Chinese, for which the program loads no
    // file of its own.
    void qtOwnTextsFollowTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("fr") << int(LanguageManager::French) << QStringLiteral("Annuler");
        QTest::newRow("ru") << int(LanguageManager::Russian) << QStringLiteral("Отмена");
        QTest::newRow("pt") << int(LanguageManager::Portuguese) << QStringLiteral("Cancelar");
        QTest::newRow("zh") << int(LanguageManager::Chinese) << QStringLiteral("取消");
    }

    void qtOwnTextsFollowTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, cancel);
        // The simplified Chinese file stands for the whole set of Qt's translations: without it
        // the test is skipped rather than failed.
        if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_zh_CN.qm")))
            QSKIP("Qt's translations are not installed");
        // English goes first so that the expected word can't be there already and must come from
        // the second load, for Chinese too.
        QVERIFY(LanguageManager::instance()->loadTranslation(LanguageManager::English));
        QVERIFY(LanguageManager::instance()->loadTranslation(LanguageManager::Language(language)));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    }

    // At start-up, without a saved language, and when the saved language's file is missing.
    void chineseStartLoadsQtsChinese()
    {
        if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_zh_CN.qm")))
            QSKIP("Qt's translations are not installed");
        LanguageManager::instance()->loadSavedLanguage();
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("是(&Y)"));

        LanguageManager::destroyInstance();
        // Shows that the first half left nothing behind; otherwise the check at the end could pass
        // on the old translator.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
        QTemporaryDir empty;
        LanguageManager::setTranslationsFolder(empty.path());
        JsonConfigManager::instance()->setValue(QStringLiteral("general/language"), QStringLiteral("ja"));
        // The warning is required, not just tolerated: QtTest fails a test whose expected message
        // never arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Failed to load:.*skarbo_ja"));
        LanguageManager::instance()->loadSavedLanguage();
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("是(&Y)"));
    }

    void savedRegionalCodeLoadsItsLanguage()
    {
        JsonConfigManager::instance()->setValue(QStringLiteral("general/language"), QStringLiteral("en_US"));
        LanguageManager *manager = LanguageManager::instance();
        manager->loadSavedLanguage();
        QCOMPARE(manager->currentLanguage(), LanguageManager::English);
        QCOMPARE(quitText(), QStringLiteral("Quit"));
        QSignalSpy spy(manager, &LanguageManager::languageChanged);
        // "en_US" was already mapped to English, so "en" names the current language: the switch
        // answers false and sends no signal.
        QVERIFY(!manager->switchLanguage(QStringLiteral("en")));
        QCOMPARE(spy.count(), 0);
    }

    void unknownSavedCodeStaysChinese()
    {
        JsonConfigManager::instance()->setValue(QStringLiteral("general/language"), QStringLiteral("de"));
        LanguageManager::instance()->loadSavedLanguage();
        QCOMPARE(LanguageManager::instance()->currentLanguage(), LanguageManager::Chinese);
        QCOMPARE(quitText(), QStringLiteral("退出"));
    }

    // Here currentLanguage() must tell what is really shown, not what was saved: "ja" is in the
    // settings, but without its file the manager reports Chinese.
    void savedLanguageWithoutFileFallsBackToChinese()
    {
        QTemporaryDir empty;
        LanguageManager::setTranslationsFolder(empty.path());
        JsonConfigManager::instance()->setValue(QStringLiteral("general/language"), QStringLiteral("ja"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Failed to load:.*skarbo_ja"));
        LanguageManager::instance()->loadSavedLanguage();
        QCOMPARE(LanguageManager::instance()->currentLanguage(), LanguageManager::Chinese);
    }

    void switchingBackToChineseRemovesTranslations()
    {
        LanguageManager *manager = LanguageManager::instance();
        QVERIFY(manager->switchLanguage(QStringLiteral("en")));
        QCOMPARE(quitText(), QStringLiteral("Quit"));
        // Created after the switch to English, so the count covers only the switch back.
        QSignalSpy spy(manager, &LanguageManager::languageChanged);
        QVERIFY(manager->switchLanguage(QStringLiteral("zh_CN")));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<LanguageManager::Language>(), LanguageManager::Chinese);
        QCOMPARE(quitText(), QStringLiteral("退出"));
        QCOMPARE(JsonConfigManager::instance()->value(QStringLiteral("general/language")).toString(),
                 QStringLiteral("zh_CN"));
    }

    // Unlike a saved language at start-up, a switch keeps its choice when the file is missing: the
    // manager reports French, sends the signal and saves "fr", while the program's own texts stay
    // Chinese.
    void switchWithMissingFileIsStillRecordedAndAnnounced()
    {
        QTemporaryDir empty;
        LanguageManager::setTranslationsFolder(empty.path());
        LanguageManager *manager = LanguageManager::instance();
        QSignalSpy spy(manager, &LanguageManager::languageChanged);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Failed to load:.*skarbo_fr"));
        QVERIFY(manager->switchLanguage(QStringLiteral("fr_CA")));
        QCOMPARE(manager->currentLanguage(), LanguageManager::French);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(quitText(), QStringLiteral("退出"));
        // Written as the normalised code, and saved to the file at once.
        QCOMPARE(JsonConfigManager::instance()->value(QStringLiteral("general/language")).toString(),
                 QStringLiteral("fr"));
        // A second settings object on the same folder reads the file itself, so the value can't
        // come from the first one's memory.
        JsonConfigManager reread(QFileInfo(JsonConfigManager::instance()->configPath()).path());
        QCOMPARE(reread.value(QStringLiteral("general/language")).toString(), QStringLiteral("fr"));
    }
};

SKARBO_TEST_MAIN(TestLanguageManager)
#include "test_languagemanager.moc"
