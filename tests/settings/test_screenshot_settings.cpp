// The screenshot settings page: its keys through a load and a save, the detection mode that is
// stored at once, the fixed-size presets, the watermark colour button and the toolbar keys.
#include "annotation/WatermarkManager.h"
#include "capture/RegionSelector.h"
#include "config/JsonConfigManager.h"
#include "settings/ScreenshotSettingsWidget.h"
#include "support/TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>

// Tests for the screenshot settings page, run against the shared config and the shared
// WatermarkManager. A test stores values, builds a ScreenshotSettingsWidget, which loads them
// while it is constructed, then changes controls or calls saveSettings() and reads the stores
// again. The access class hands out the page's private controls, so a test can look at a single
// box or slider without showing the page. Config, watermark and mask opacity outlive each page, so
// a test has to store what it depends on before it builds one.
class ScreenshotSettingsTestAccess
{
public:
    explicit ScreenshotSettingsTestAccess(ScreenshotSettingsWidget &page) : p(page) {}
    // A plain reference that owns nothing, so the page has to be declared before the access object
    // and live at least as long.
    ScreenshotSettingsWidget &p;
    QComboBox *detection() const { return p.m_detectionCombo; }
    QComboBox *preset() const { return p.m_fixedSizePresetCombo; }
    QSpinBox *width() const { return p.m_fixedWidthSpin; }
    QSpinBox *height() const { return p.m_fixedHeightSpin; }
    QWidget *hdrRow() const { return p.m_hdrRow; }
    QSlider *hdr() const { return p.m_hdrSlider; }
    QLabel *hdrLabel() const { return p.m_hdrValueLabel; }
    QSlider *mask() const { return p.m_maskSlider; }
    QComboBox *position() const { return p.m_watermarkPositionCombo; }
    QWidget *tileRow() const { return p.m_tileSpacingRow; }
    QComboBox *dateFormat() const { return p.m_dateFormatCombo; }
    QList<QCheckBox *> toolbar() const { return p.m_toolbarChecks; }
};
using Access = ScreenshotSettingsTestAccess;

namespace {

// The same instance serves the tests and the page, which is how a value set here reaches the
// controls. It also keeps what an earlier test left behind.
JsonConfigManager *config()
{
    return JsonConfigManager::instance();
}

} // namespace

// QTest calls the private slots as tests, in the order they are declared. A slot ending in _data
// fills the rows for the slot of the same name.
class TestScreenshotSettings : public QObject
{
    Q_OBJECT

private slots:
    // Load and save are proved apart: the values are stored, loaded by a page, wiped from the
    // stores, and must then come back from the page's controls alone.
    void keysSurviveALoadAndASave()
    {
        const QList<QPair<QString, QVariant>> stored{
            {"settings/uiDetectionMode", 2},       {"screenshot/fullScreenMode", true},
            {"screenshot/crossScreenCapture", true}, {"settings/hideStickyBorder", true},
            {"settings/autoScaleLargeImage", false}, {"settings/ocrIndexEnabled", false},
            {"screenshot/hdrExposureCompensation", 70}, {"settings/colorPickerEnabled", false},
            {"screenshot/copyAndExit", false},     {"screenshot/selectionConstraint", 1},
            {"screenshot/aspectRatio", 4},         {"screenshot/fixedWidth", 1024},
            {"screenshot/fixedHeight", 768},       {"screenshot/doubleClickCopy", false},
            {"screenshot/showSaveNotification", true}, {"crop/tolerance", 77},
            {"crop/padding", 9},                   {"screenshot/maskOpacity", 35},
            {"toolbar/show_mosaic", false},        {"toolbar/show_translate", true}};
        for (const auto &[key, value] : stored)
            config()->setValue(key, value);
        WatermarkConfig wm = WatermarkManager::instance()->config();
        wm.enabled = true;
        wm.text = QStringLiteral("机密");
        wm.fontSize = 40;
        wm.color = QColor(10, 20, 30, 200);
        wm.position = WatermarkPosition::Tiled;
        wm.margin = 33;
        wm.tileSpacing = 222;
        wm.showDateTime = true;
        wm.dateTimeFormat = QStringLiteral("MM-dd HH:mm");
        WatermarkManager::instance()->setConfig(wm);
        // Set to the same 35 as the screenshot/maskOpacity key, so the selector and the config
        // agree before the page loads.
        RegionSelector::setMaskOpacity(35);

        ScreenshotSettingsWidget page;
        Access a(page);
        // The page is never shown, so isVisible() would be false for any row. isVisibleTo() asks
        // whether the row would appear if the page did.
        QVERIFY(!a.hdrRow()->isVisibleTo(&page)); // no HDR screen here
        QVERIFY(a.tileRow()->isVisibleTo(&page));
        // Overwrites the keys with an invalid QVariant, whose string form is empty. A width of
        // 1024 found after the save can then only have come from the spin box.
        for (const auto &[key, value] : stored)
            config()->setValue(key, QVariant());
        WatermarkManager::instance()->setConfig(WatermarkConfig{});
        // The manager now holds defaults except for enabled, so the text, colour and spacing
        // compared below have to be written by the save, while enabled has to pass through it
        // untouched.
        WatermarkConfig enabledOnly;
        enabledOnly.enabled = true;
        WatermarkManager::instance()->setConfig(enabledOnly);
        page.saveSettings();
        // Compared as strings so that the number or bool type a value has after storage doesn't
        // matter: 70 matches "70" and true matches "true". The key is printed on failure to tell
        // which of the pairs differed.
        for (const auto &[key, value] : stored)
            QVERIFY2(config()->value(key).toString() == value.toString(), qPrintable(key));
        const WatermarkConfig saved = WatermarkManager::instance()->config();
        QCOMPARE(saved.text, wm.text);
        QCOMPARE(saved.fontSize, 40);
        QCOMPARE(saved.color, wm.color);
        QCOMPARE(saved.position, WatermarkPosition::Tiled);
        QCOMPARE(saved.margin, 33);
        QCOMPARE(saved.tileSpacing, 222);
        QVERIFY(saved.showDateTime);
        QCOMPARE(saved.dateTimeFormat, wm.dateTimeFormat);
        QVERIFY(saved.enabled); // never changed by the page
        // The colour is stored with alpha first: alpha 200 is c8, then 10, 20 and 30 are 0a, 14
        // and 1e.
        QCOMPARE(config()->value(QStringLiteral("screenshot/watermark/color")).toString(), QStringLiteral("#c80a141e"));
    }

    void detectionModeIsStoredAtOnce()
    {
        // 3 matches no mode the page offers. It is shown as the window-only mode, and the save
        // then replaces the stored 3 with that mode's value, 1.
        config()->setValue(QStringLiteral("settings/uiDetectionMode"), 3);
        ScreenshotSettingsWidget page;
        Access a(page);
        QCOMPARE(a.detection()->currentText(), QStringLiteral("仅窗口模式（快速）"));
        page.saveSettings();
        QCOMPARE(config()->value(QStringLiteral("settings/uiDetectionMode")).toInt(), 1);
        // A change is stored without a save of the page (a cancelled dialog keeps it).
        a.detection()->setCurrentIndex(0);
        QCOMPARE(config()->value(QStringLiteral("settings/uiDetectionMode")).toInt(), 0);
        // The mask is stored only by a save.
        a.mask()->setValue(80);
        // The slider stands at 80, yet the config and the selector still agree on the older value.
        // The next check makes sure that this value isn't 80 by chance, which would make the
        // comparison meaningless.
        QCOMPARE(config()->value(QStringLiteral("screenshot/maskOpacity")).toInt(), RegionSelector::maskOpacity());
        QVERIFY(RegionSelector::maskOpacity() != 80);
    }

    // Each row gives a stored size, the preset it must select, whether the width can be edited,
    // and the width that is shown and saved.
    void fixedSizePresets_data()
    {
        QTest::addColumn<int>("storedWidth");
        QTest::addColumn<int>("storedHeight");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<bool>("editable");
        QTest::addColumn<int>("shownWidth");
        // Both numbers match a preset, so its name is selected and the width box is locked.
        QTest::newRow("720p") << 1280 << 720 << QStringLiteral("1280 × 720 (720p)") << false << 1280;
        QTest::newRow("custom") << 1000 << 700 << QStringLiteral("自定义") << true << 1000;
        // 5 is below what the width box accepts, so it is raised to 10. The save writes 10 back,
        // while the height of 700 stays as stored.
        QTest::newRow("too narrow") << 5 << 700 << QStringLiteral("自定义") << true << 10;
    }
    void fixedSizePresets()
    {
        QFETCH(int, storedWidth);
        QFETCH(int, storedHeight);
        QFETCH(QString, preset);
        QFETCH(bool, editable);
        QFETCH(int, shownWidth);
        config()->setValue(QStringLiteral("screenshot/fixedWidth"), storedWidth);
        config()->setValue(QStringLiteral("screenshot/fixedHeight"), storedHeight);
        ScreenshotSettingsWidget page;
        Access a(page);
        QCOMPARE(a.preset()->currentText(), preset);
        QCOMPARE(a.width()->isEnabled(), editable);
        QCOMPARE(a.width()->value(), shownWidth);
        QCOMPARE(a.height()->value(), storedHeight);
        page.saveSettings();
        QCOMPARE(config()->value(QStringLiteral("screenshot/fixedWidth")).toInt(), shownWidth);
        // A preset sets the numbers; "自定义" keeps them and lets them be edited.
        a.preset()->setCurrentIndex(1);
        QCOMPARE(a.width()->value(), 1024);
        // The custom entry is the last one. Choosing it after the 1024 preset leaves 1024 in place
        // and only unlocks the box, also in the 720p row where it started out locked.
        a.preset()->setCurrentIndex(a.preset()->count() - 1);
        QCOMPARE(a.width()->value(), 1024);
        QVERIFY(a.width()->isEnabled());
    }

    // The style is built from the colour alone, so it is checked without a page. A light colour
    // needs a dark border and text, a dark colour light ones, or the button's text couldn't be
    // read.
    void colorButtonContrast()
    {
        const QString white = ScreenshotSettingsWidget::colorButtonStyle(QColor(255, 255, 255));
        QVERIFY(white.contains(QStringLiteral("border: 2px solid #333")) && white.contains(QStringLiteral("color: #333")));
        QVERIFY(white.contains(QStringLiteral("#ffffffff")));
        const QString black = ScreenshotSettingsWidget::colorButtonStyle(QColor(0, 0, 0));
        QVERIFY(black.contains(QStringLiteral("border: 2px solid #aaa")) && black.contains(QStringLiteral("color: #fff")));
        // Fully transparent black still gets the light text of black, so alpha doesn't affect the
        // contrast choice. It does appear in the style, as the leading 00.
        const QString clear = ScreenshotSettingsWidget::colorButtonStyle(QColor(0, 0, 0, 0));
        QVERIFY(clear.contains(QStringLiteral("color: #fff")) && clear.contains(QStringLiteral("#00000000")));
    }

    void smallReactions()
    {
        config()->setValue(QStringLiteral("screenshot/watermark/dateTimeFormat"), QStringLiteral("yyyyMMdd"));
        WatermarkConfig wm = WatermarkManager::instance()->config();
        // The format is put into the manager as well as the config key, so both hold the unknown
        // one when the page loads.
        wm.dateTimeFormat = QStringLiteral("yyyyMMdd");
        wm.position = WatermarkPosition::TopLeft;
        WatermarkManager::instance()->setConfig(wm);
        ScreenshotSettingsWidget page;
        Access a(page);
        QCOMPARE(a.dateFormat()->currentIndex(), 0); // an unknown format leaves the first
        QVERIFY(!a.tileRow()->isVisibleTo(&page));
        // Index 4 is the tiled position. The spacing row, hidden for the top left corner, has to
        // appear at once, without a save.
        a.position()->setCurrentIndex(4);
        QVERIFY(a.tileRow()->isVisibleTo(&page));
        // Moved off 100 first, so that the double click has something to reset: 60 goes back to
        // 100 and the label follows.
        a.hdr()->setValue(60);
        QTest::mouseDClick(a.hdr(), Qt::LeftButton);
        QCOMPARE(a.hdr()->value(), 100);
        QCOMPARE(a.hdrLabel()->text(), QStringLiteral("100%"));
        page.saveSettings();
        // The unknown "yyyyMMdd" isn't kept: the save writes the first entry of the combo box,
        // which was selected in its place.
        QCOMPARE(WatermarkManager::instance()->config().dateTimeFormat, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }

    // The order is part of the contract, because the check boxes are matched to the keys by
    // position. A key inserted in the middle shifts the boxes after it.
    void toolbarKeys()
    {
        const QStringList order{"pen",  "line",          "arrow",    "circle",     "rect",         "mosaic",
                                "text", "number",        "polyline", "undo",       "crop",         "scrollingCapture",
                                "ocr",  "qrCode",        "ai",       "translate",  "extractTable", "extractFormula",
                                "analyze", "aiDialog",   "watermark", "sticky"};
        // These five start out hidden, so the other 17 of the 22 keys must be shown by default.
        const QStringList hidden{"translate", "extractTable", "extractFormula", "analyze", "aiDialog"};
        QCOMPARE(ScreenshotSettingsWidget::toolbarKeys().size(), 22);
        for (int i = 0; i < order.size(); ++i) {
            QCOMPARE(QString::fromLatin1(ScreenshotSettingsWidget::toolbarKeys().at(i).name), order.at(i));
            QCOMPARE(ScreenshotSettingsWidget::toolbarKeys().at(i).defaultShown, !hidden.contains(order.at(i)));
        }
        ScreenshotSettingsWidget page;
        const QList<QCheckBox *> boxes = Access(page).toolbar();
        QCOMPARE(boxes.size(), 22);
        // Position 11 is "scrollingCapture" and position 0 is "pen" in the list above, so the
        // labels prove that the boxes follow the key order.
        QCOMPARE(boxes.at(11)->text(), QStringLiteral("滚动截图"));
        QCOMPARE(boxes.at(0)->text(), QStringLiteral("画笔"));
    }
};

SKARBO_TEST_MAIN(TestScreenshotSettings)
#include "test_screenshot_settings.moc"
