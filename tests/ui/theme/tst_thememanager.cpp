#include "config/JsonConfigManager.h"
#include "ui/theme/ThemeManager.h"

#include "support/Contrast.h"
#include "support/TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRadioButton>
#include <QSignalSpy>
#include <QVBoxLayout>

namespace {

// For each row of the drop-down part of a combo box (its right 30 px, clear of the rounded
// frame), the number of pixels that stand out from the box's background: the shape of its arrow.
QList<int> arrowRows(const QImage &combo, const QColor &background)
{
    QList<int> rows;
    for (int y = 5; y < combo.height() - 5; ++y) {
        int count = 0;
        for (int x = combo.width() - 30; x < combo.width() - 5; ++x) {
            const QColor c = combo.pixelColor(x, y);
            const int difference = std::max({std::abs(c.red() - background.red()), std::abs(c.green() - background.green()),
                                             std::abs(c.blue() - background.blue())});
            count += difference > 40 ? 1 : 0;
        }
        if (count > 0)
            rows << count;
    }
    return rows;
}

// The strongest contrast of an indicator (the left 20 px of a check box or radio button)
// against the dialog's background.
double indicatorContrast(const QImage &button, const QColor &background)
{
    double best = 1.0;
    for (int y = 0; y < button.height(); ++y)
        for (int x = 0; x < std::min(20, button.width()); ++x)
            best = std::max(best, skarbo::test::contrast(button.pixelColor(x, y), background));
    return best;
}

} // namespace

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

    // A combo box shows a triangle, wide at the top and narrow at the bottom: in a dialog with the
    // application's sheet alone, and with the sheet of the history and AI windows in a dialog and
    // in another window. In the dark theme an unchecked check box and radio button stand out
    // from the dialog.
    void controlsAreDrawnVisibly_data()
    {
        QTest::addColumn<int>("theme");
        QTest::newRow("light") << int(ThemeManager::Light);
        QTest::newRow("dark") << int(ThemeManager::Dark);
    }
    void controlsAreDrawnVisibly()
    {
        QFETCH(int, theme);
        JsonConfigManager::instance()->setValue("settings/theme", theme == ThemeManager::Dark ? "dark" : "light");
        ThemeManager *manager = ThemeManager::instance();
        manager->applyThemeGlobally();
        QDialog dialog;
        auto *layout = new QVBoxLayout(&dialog);
        auto *plain = new QComboBox;
        auto *styled = new QComboBox;
        styled->setStyleSheet(manager->comboBoxStyleSheet());
        for (QComboBox *combo : {plain, styled}) {
            combo->addItem(QString());
            combo->setFixedWidth(160);
            layout->addWidget(combo);
        }
        auto *check = new QCheckBox(QStringLiteral("x"));
        auto *radio = new QRadioButton(QStringLiteral("x"));
        layout->addWidget(check);
        layout->addWidget(radio);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The history and AI windows' sheet also in a window that is no dialog.
        QWidget window;
        auto *alone = new QComboBox(&window);
        alone->setStyleSheet(manager->comboBoxStyleSheet());
        alone->addItem(QString());
        alone->setFixedWidth(160);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        for (QComboBox *combo : {plain, styled, alone}) {
            const QList<int> rows = arrowRows(combo->grab().toImage(), manager->surfaceColor());
            QStringList shape;
            for (int count : rows)
                shape << QString::number(count);
            QVERIFY2(rows.size() >= 3 && rows.first() >= rows.last() + 3, qPrintable(shape.join(' ')));
        }
        if (theme == ThemeManager::Dark) {
            for (QWidget *button : QList<QWidget *>{check, radio}) {
                const double seen = indicatorContrast(button->grab().toImage(), manager->backgroundColor());
                QVERIFY2(seen >= 3.0, qPrintable(QString::number(seen)));
            }
        }
        qApp->setStyleSheet(QString());
        ThemeManager::destroyInstance();
    }
};

SKARBO_TEST_MAIN(TestThemeManager)
#include "tst_thememanager.moc"
