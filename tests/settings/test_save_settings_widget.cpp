// The save page (previews, quality, prefixes, retention) and the mask dialog.
#include "config/JsonConfigManager.h"
#include "settings/MaskSettingsDialog.h"
#include "settings/SaveSettingsWidget.h"
#include "support/SpokenNames.h"
#include "support/TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSlider>

// Stores values, builds the save page or the mask dialog, works the private controls through the
// access classes, and compares labels and saved values. The page goes through the shared
// JsonConfigManager, the dialog through a QSettings store, which maskDialog() clears first. Both
// load while they are constructed, so a value has to be stored beforehand. The clock fixed in
// initTestCase() gives every preview the same time.
class SaveSettingsWidgetTestAccess
{
public:
    explicit SaveSettingsWidgetTestAccess(SaveSettingsWidget &page) : p(page) {}
    SaveSettingsWidget &p;
    QComboBox *format() { return p.m_formatCombo; }
    QSlider *quality() { return p.m_qualitySlider; }
    QLabel *qualityLabel() { return p.m_qualityLabel; }
    QWidget *qualityBlock() { return p.m_qualityWidget; }
    QLineEdit *imagePrefix() { return p.m_imagePrefixEdit; }
    QLineEdit *videoPrefix() { return p.m_videoPrefixEdit; }
    QComboBox *imageSeparator() { return p.m_imageSeparatorCombo; }
    QLabel *imagePreview() { return p.m_imagePreviewLabel; }
    QLabel *videoPreview() { return p.m_videoPreviewLabel; }
    QComboBox *retention() { return p.m_retentionCombo; }
};

class MaskSettingsDialogTestAccess
{
public:
    explicit MaskSettingsDialogTestAccess(MaskSettingsDialog &d) : d(d) {}
    MaskSettingsDialog &d;
    QCheckBox *enable() { return d.m_enableCheck; }
    QSlider *slider() { return d.m_opacitySlider; }
    QLabel *label() { return d.m_opacityValueLabel; }
    QPushButton *ok() { return d.m_okButton; }
    QPushButton *cancel() { return d.m_cancelButton; }
};

namespace {

JsonConfigManager *config()
{
    return JsonConfigManager::instance();
}

// A value that is not in the list gives index -1, which clears the selection without an error, so
// it shows only in the checks that follow.
void selectData(QComboBox *combo, const QVariant &data)
{
    combo->setCurrentIndex(combo->findData(data));
}

} // namespace

class TestSaveSettingsWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Runs once before the other slots; the previews write this time as 20240315_140509.
        SaveSettingsWidget::setClockForTesting(QDateTime(QDate(2024, 3, 15), QTime(14, 5, 9)));
    }

    void previewsFollowTheControls()
    {
        config()->setValue("image/fileNamePrefix", "");
        config()->setValue("image/defaultFormat", "png");
        SaveSettingsWidget page;
        SaveSettingsWidgetTestAccess a(page);
        QCOMPARE(a.imagePreview()->text(), QString("Skarbo_screenshot_20240315_140509.png"));
        a.imagePrefix()->setText("shot");
        // The empty separator joins the prefix and the date directly. It stays in force below,
        // where three blanks count as no prefix and bring back the default one.
        selectData(a.imageSeparator(), QString());
        QCOMPARE(a.imagePreview()->text(), QString("shot20240315_140509.png"));
        a.imagePrefix()->setText("   ");
        selectData(a.format(), "webp");
        QCOMPARE(a.imagePreview()->text(), QString("Skarbo_screenshot20240315_140509.webp"));
        a.videoPrefix()->setText("");
        // The video name keeps its underscore, as the separator chosen above belongs to images
        // only.
        QCOMPARE(a.videoPreview()->text(), QString("Skarbo_录屏_20240315_140509.mp4"));

        page.saveSettings();
        QCOMPARE(config()->value("image/fileNamePrefix").toString(), QString()); // blanks saved as ""
        QCOMPARE(config()->value("image/dateTimeSeparator").toString(), QString());
    }

    void qualityIsShownForLossyFormatsAndClamped_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");
        // Values out of range are pulled to the nearest end: 0 shows as 1 and 150 as 100, and the
        // save then stores the clamped number.
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("150") << 150 << 100;
        QTest::newRow("75") << 75 << 75;
    }

    void qualityIsShownForLossyFormatsAndClamped()
    {
        QFETCH(int, stored);
        QFETCH(int, shown);
        config()->setValue("image/defaultQuality", stored);
        config()->setValue("image/defaultFormat", "jpg");
        SaveSettingsWidget page;
        // isVisible() is true only inside a shown window, so the quality block could not be
        // checked without this.
        page.show();
        SaveSettingsWidgetTestAccess a(page);
        QCOMPARE(a.quality()->value(), shown);
        QCOMPARE(a.qualityLabel()->text(), QString("%1%").arg(shown));
        QVERIFY(a.qualityBlock()->isVisible());
        selectData(a.format(), "gif");
        QVERIFY(!a.qualityBlock()->isVisible());
        // The format is GIF by now and the quality hidden, yet its value is still saved.
        page.saveSettings();
        QCOMPARE(config()->value("image/defaultQuality").toInt(), shown);

        QTest::mouseDClick(a.quality(), Qt::LeftButton);
        QCOMPARE(a.quality()->value(), 90);
        QCOMPARE(a.qualityLabel()->text(), QString("90%"));
    }

    void prefixesThatLeaveTheFolderAreRefused()
    {
        config()->setValue("video/fileNamePrefix", "../up");
        SaveSettingsWidget page;
        SaveSettingsWidgetTestAccess a(page);
        QCOMPARE(a.videoPrefix()->text(), QString()); // a stored unsafe prefix is not offered
        a.imagePrefix()->clear();
        // Typed key by key, as a user does it, so refused characters are dropped one at a time and
        // the letters around them stay.
        QTest::keyClicks(a.imagePrefix(), ".a/b\\c:d*e?f\"g<h>i|j");
        QCOMPARE(a.imagePrefix()->text(), QString("abcdefghij"));
        page.saveSettings();
        QCOMPARE(config()->value("video/fileNamePrefix").toString(), QString());

        for (const QString &unsafe : QStringList{"a/b", "a\\b", ".hidden", "a:b", QString("a") + QChar(0x7), "a|b"})
            QVERIFY2(!JsonConfigManager::isSafeFileNamePrefix(unsafe), qPrintable(unsafe));
        // A leading dot is refused above, but one further in is allowed, like the space and the
        // Chinese characters.
        QVERIFY(JsonConfigManager::isSafeFileNamePrefix("Skarbo_录屏 1.x"));
        // Written past the page straight into the config, so the getter has to do its own check.
        config()->setValue("image/fileNamePrefix", "../../x");
        QCOMPARE(JsonConfigManager::fileNamePrefix("image"), QString());
    }

    void retentionMapping_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("saved");
        QTest::newRow("none") << QVariant(0) << "不保留" << 0;
        QTest::newRow("a month") << QVariant(30) << "保留一个月" << 30;
        QTest::newRow("not in the list") << QVariant(14) << "永久保留" << -1;
        // Both this text and the false below convert to the number 0, which would mean keeping
        // nothing. They have to be recognised as not being numbers, so that they end up as keeping
        // forever.
        QTest::newRow("not a number") << QVariant("seven") << "永久保留" << -1;
        QTest::newRow("false") << QVariant(false) << "永久保留" << -1;
        QTest::newRow("negative") << QVariant(-5) << "永久保留" << -1;
    }

    void retentionMapping()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, shown);
        QFETCH(int, saved);
        config()->setValue("history/retentionDays", stored);
        SaveSettingsWidget page;
        SaveSettingsWidgetTestAccess a(page);
        QCOMPARE(a.retention()->currentText(), shown);
        // The save writes what is shown, so a stored 14 becomes -1.
        page.saveSettings();
        QCOMPARE(config()->value("history/retentionDays").toInt(), saved);
    }

    void maskDialog()
    {
        QSettings("Skarbo", "Settings").clear();
        {
            MaskSettingsDialog dialog;
            MaskSettingsDialogTestAccess a(dialog);
            QVERIFY(a.enable()->isChecked());
            QCOMPARE(a.slider()->value(), 39);
            QCOMPARE(a.label()->text(), QString("39%"));
            const QStringList unnamed = skarbo::test::unnamedControls(&dialog); // the slider by its label
            QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
            a.enable()->setChecked(false);
            a.cancel()->click();
        }
        // Cancel drops the unticked box: the key is not even created.
        QVERIFY(!QSettings("Skarbo", "Settings").contains("mask/enable"));

        QSettings("Skarbo", "Settings").setValue("mask/opacity", 95);
        MaskSettingsDialog dialog;
        MaskSettingsDialogTestAccess a(dialog);
        // The slider ends at 90 and clamps the stored 95, so OK writes 90. It also writes the
        // enable key, which was not stored before and is on by default.
        QCOMPARE(a.slider()->value(), 90);
        QCOMPARE(a.label()->text(), QString("95%"));
        a.ok()->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(QSettings("Skarbo", "Settings").value("mask/opacity").toInt(), 90);
        QCOMPARE(QSettings("Skarbo", "Settings").value("mask/enable").toBool(), true);
    }
};

SKARBO_TEST_MAIN(TestSaveSettingsWidget)
#include "test_save_settings_widget.moc"
