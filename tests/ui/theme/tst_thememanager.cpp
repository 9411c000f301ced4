#include "config/JsonConfigManager.h"
#include "ui/theme/ThemeManager.h"

#include "support/TestMain.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

class TestThemeManager : public QObject
{
    Q_OBJECT

    static QString savedTheme()
    {
        QFile f(JsonConfigManager::instance()->configPath());
        if (!f.open(QIODevice::ReadOnly))
            return QString();
        return QJsonDocument::fromJson(f.readAll()).object().value("settings").toObject().value("theme").toString();
    }

private slots:
    void storedThemeIsReadCaseInsensitively_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("theme");
        QTest::newRow("dark") << "dark" << int(ThemeManager::Dark);
        QTest::newRow("DaRk") << "DaRk" << int(ThemeManager::Dark);
        QTest::newRow("light") << "light" << int(ThemeManager::Light);
        QTest::newRow("empty") << "" << int(ThemeManager::Light);
        QTest::newRow("other word") << "solarized" << int(ThemeManager::Light);
    }
    void storedThemeIsReadCaseInsensitively()
    {
        QFETCH(QString, stored);
        QFETCH(int, theme);
        JsonConfigManager::instance()->setValue("settings/theme", stored);
        ThemeManager::destroyInstance();
        ThemeManager *manager = ThemeManager::instance();
        QCOMPARE(int(manager->currentTheme()), theme);
        const bool dark = theme == ThemeManager::Dark;
        QCOMPARE(manager->backgroundColor(), dark ? QColor("#1c1c1e") : QColor("#f5f7fa"));
        QCOMPARE(manager->iconColor(), dark ? QColor("#32d74b") : QColor("#303133"));
        QVERIFY(manager->primaryHoverColor().isValid());
        QVERIFY(manager->primaryPressedColor().isValid());
        ThemeManager::destroyInstance();
        ThemeManager::destroyInstance(); // a second call does nothing
    }

    void switchingSavesAppliesAndSignalsOnce()
    {
        JsonConfigManager::instance()->setValue("settings/theme", "light");
        ThemeManager *manager = ThemeManager::instance();
        manager->applyThemeGlobally();
        QSignalSpy spy(manager, &ThemeManager::themeChanged);
        QSignalSpy saves(JsonConfigManager::instance(), &JsonConfigManager::configChanged);

        QString sheetWhenSignalled;
        connect(manager, &ThemeManager::themeChanged, this, [&] { sheetWhenSignalled = qApp->styleSheet(); });
        manager->setTheme(ThemeManager::Dark);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(saves.count(), 1);
        QCOMPARE(savedTheme(), QString("dark"));
        QVERIFY(sheetWhenSignalled.contains("#1c1c1e")); // the new sheet is in place before the signal
        QCOMPARE(qApp->styleSheet(), manager->globalStyleSheet());

        manager->setTheme(ThemeManager::Dark); // the current theme: nothing happens
        QCOMPARE(spy.count(), 1);
        QCOMPARE(saves.count(), 1);
        manager->setTheme(ThemeManager::Light);
        QCOMPARE(savedTheme(), QString("light"));
        ThemeManager::destroyInstance();
    }

    void builders()
    {
        JsonConfigManager::instance()->setValue("settings/theme", "light");
        ThemeManager *manager = ThemeManager::instance();
        QVERIFY(manager->textEditStyleSheet().contains("background-color: #ffffff"));
        QVERIFY(manager->textEditStyleSheet("#123456").contains("background-color: #123456"));
        QCOMPARE(manager->toolbarBackgroundStyleSheet(),
                 QString("QWidget { background-color: rgba(245, 245, 250, 240); border-radius: 8px; }"));
        QVERIFY(manager->toolbarToolButtonStyleSheet().contains("QPushButton:checked"));
        const QString sheet = manager->globalStyleSheet();
        QVERIFY(!sheet.contains('@')); // every placeholder filled
        manager->setTheme(ThemeManager::Dark);
        QVERIFY(manager->textBrowserStyleSheet().contains("#505052"));
        QVERIFY(manager->textBrowserStyleSheet().contains("QScrollBar"));
        ThemeManager::destroyInstance();
    }
};

SKARBO_TEST_MAIN(TestThemeManager)
#include "tst_thememanager.moc"
