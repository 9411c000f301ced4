/*
 * Builds the page for capture behaviour, pinned images, image processing, the watermark and the
 * visible toolbar buttons. The constructor creates and connects the controls, then loads their
 * values; saveSettings writes them back. Most values live in the JSON configuration, while mask
 * opacity goes through RegionSelector and the watermark through WatermarkManager. Combo items
 * carry the stored value as data, and some choices show, hide or enable dependent rows. The
 * detection mode is the exception to saving on request: a change is written at once.
 */
#include "settings/ScreenshotSettingsWidget.h"

#include "annotation/WatermarkManager.h"
#include "capture/HdrCapturer.h"
#include "capture/RegionSelector.h"
#include "config/JsonConfigManager.h"
#include "settings/ScrollingPage.h"
#include "settings/SettingsPageLayout.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDebug>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSize>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

JsonConfigManager *config()
{
    return JsonConfigManager::instance();
}

// Gives the titles of neighbouring rows one width, so their fields line up. The label has no
// parent until a layout adopts it.
QLabel *fixedLabel(const QString &text, int width)
{
    auto *label = new QLabel(text);
    // The given width, or wider when a translated text needs it.
    label->setFixedWidth(qMax(width, label->sizeHint().width()));
    return label;
}

// The range also limits values set from code, so a stored number outside it is pulled to the
// nearer end on loading.
QSpinBox *spin(int min, int max, const QString &suffix, int width)
{
    auto *box = new QSpinBox;
    box->setRange(min, max);
    box->setSuffix(suffix);
    box->setFixedWidth(width);
    return box;
}

// In a row of widgets, each label with words names the field that follows it.
void labelFields(std::initializer_list<QWidget *> widgets)
{
    // Holds the label still waiting for its field, or null when there is none.
    QLabel *pending = nullptr;
    for (QWidget *w : widgets) {
        auto *label = qobject_cast<QLabel *>(w);
        if (pending && !label)
            SettingsPageLayout::labelField(pending, w);
        // Reset after each field, so one label names one field. In the fixed-size row the size
        // title goes to the preset combo, and the width box next to it gets nothing here, which is
        // why it has an accessible name of its own.
        pending = (label && !SettingsPageLayout::spokenLabel(label->text()).isEmpty()) ? label : nullptr;
    }
}

// A value that is not in the list leaves the current choice alone, so after an unknown stored
// number the combo keeps what it showed before, at start the choice made in setupUi.
void selectData(QComboBox *combo, const QVariant &data)
{
    const int index = combo->findData(data);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

} // namespace

// The order matters: entry i belongs to m_toolbarChecks at i for loading and saving. Each name is
// also the end of a configuration key, such as toolbar/show_pen, so renaming one loses the stored
// choice. The flag is the state used when nothing is stored; the separate AI buttons other than
// ocr start hidden.
const QList<ScreenshotSettingsWidget::ToolbarKey> &ScreenshotSettingsWidget::toolbarKeys()
{
    static const QList<ToolbarKey> keys{
        {"pen", true},        {"line", true},         {"arrow", true},          {"circle", true},
        {"rect", true},       {"mosaic", true},       {"text", true},           {"number", true},
        {"polyline", true},   {"undo", true},         {"crop", true},           {"scrollingCapture", true},
        {"ocr", true},        {"qrCode", true},       {"ai", true},             {"translate", false},
        {"extractTable", false}, {"extractFormula", false}, {"analyze", false}, {"aiDialog", false},
        {"watermark", true},  {"sticky", true}};
    return keys;
}

// Loading needs the finished controls, and it runs with the signals already connected.
ScreenshotSettingsWidget::ScreenshotSettingsWidget(QWidget *parent)
    : QWidget(parent)
{
    setupUi();
    loadSettings();
}

// Widgets are created without a parent and get one when their layout is placed in the page. Start
// values are set before the connections near the end, so they trigger no reactions and no write to
// the configuration.
void ScreenshotSettingsWidget::setupUi()
{
    QVBoxLayout *layout = makeScrollingPage(this, 15);
    QWidget *content = layout->parentWidget();

    // Adds a titled box to the page and returns its inner layout for the rows. A negative spacing
    // leaves the spacing of the style.
    auto group = [&](const QString &title, int spacing) {
        auto *box = new QGroupBox(title, content);
        layout->addWidget(box);
        auto *v = new QVBoxLayout(box);
        if (spacing >= 0)
            v->setSpacing(spacing);
        return v;
    };
    auto check = [](const QString &text, const QString &tip, QVBoxLayout *into) {
        auto *box = new QCheckBox(text);
        if (!tip.isEmpty())
            box->setToolTip(tip);
        into->addWidget(box);
        return box;
    };
    // Names the fields, lays the widgets out from the left and returns the layout, so the caller
    // can insert more items later. A negative margin keeps the default margins.
    auto row = [](QVBoxLayout *into, std::initializer_list<QWidget *> widgets, int leftMargin = -1) {
        labelFields(widgets);
        auto *h = new QHBoxLayout;
        if (leftMargin >= 0)
            h->setContentsMargins(leftMargin, 0, 0, 0);
        for (QWidget *w : widgets)
            h->addWidget(w);
        h->addStretch();
        into->addLayout(h);
        return h;
    };
    // A row in a widget of its own, so that it can be shown and hidden.
    auto rowWidget = [](QVBoxLayout *into, std::initializer_list<QWidget *> widgets, int leftMargin) {
        labelFields(widgets);
        // Has no parent at first; addWidget below puts it into the page, and hiding it hides the
        // whole row with its children.
        auto *w = new QWidget;
        auto *h = new QHBoxLayout(w);
        h->setContentsMargins(leftMargin, 0, 0, 0);
        for (QWidget *child : widgets)
            h->addWidget(child);
        h->addStretch();
        into->addWidget(w);
        return w;
    };

    // Capture.
    QVBoxLayout *capture = group(tr("截图设置"), 10);
    m_maskSlider = new QSlider(Qt::Horizontal);
    m_maskSlider->setRange(0, 100);
    m_maskSlider->setFixedWidth(150);
    // Stays empty here; loadSettings writes the first text.
    m_maskValueLabel = new QLabel;
    m_maskValueLabel->setMinimumWidth(40);
    m_maskValueLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row(capture, {new QLabel(tr("遮罩透明度：")), m_maskSlider, m_maskValueLabel});
    m_detectionCombo = new QComboBox;
    // The numbers are what the configuration stores, so the texts can be translated or reordered
    // but the numbers must keep their meaning.
    m_detectionCombo->addItem(tr("无（不框选）"), 0);
    m_detectionCombo->addItem(tr("仅窗口模式（快速）"), 1);
    m_detectionCombo->addItem(tr("仅元素模式（精细）"), 2);
    // Matches the fallback in loadSettings, and remains selected at start when the stored number
    // is not in the list.
    m_detectionCombo->setCurrentIndex(1);
    row(capture, {new QLabel(tr("窗口检测：")), m_detectionCombo});
    m_fullScreenCheck = check(tr("全屏截图（按快捷键直接截取整个屏幕）"),
                              tr("启用后，按下截图快捷键将直接截取整个屏幕，\n而不是显示区域选择工具。"), capture);
    m_crossScreenCheck = check(tr("允许跨屏截图"),
                               tr("启用后，截图区域可跨越多个屏幕。\n关闭时，只能在鼠标所在的屏幕上截图（推荐多屏不同缩放比例时关闭）。"),
                               capture);
    m_selectionModeCombo = new QComboBox;
    // updateSelectionRows compares these numbers: 1 shows the ratio row, 2 the size row, 0
    // neither.
    m_selectionModeCombo->addItem(tr("自由选区"), 0);
    m_selectionModeCombo->addItem(tr("固定比例"), 1);
    m_selectionModeCombo->addItem(tr("固定尺寸（印章模式）"), 2);
    auto *modeLabel = new QLabel(tr("选区模式："));
    modeLabel->setToolTip(tr("自由选区：自由拖拽选择任意大小\n固定比例：拖拽时保持宽高比\n固定尺寸：点击即放置固定大小的截图框"));
    row(capture, {modeLabel, m_selectionModeCombo});
    m_aspectRatioCombo = new QComboBox;
    // The data is a number for the entry, not the ratio itself: 16:9 is stored as 4.
    m_aspectRatioCombo->addItem(tr("1:1（正方形）"), 1);
    m_aspectRatioCombo->addItem(QStringLiteral("4:3"), 2);
    m_aspectRatioCombo->addItem(tr("9:16（竖屏）"), 3);
    m_aspectRatioCombo->addItem(tr("16:9（横屏）"), 4);
    m_aspectRatioRow = rowWidget(capture, {new QLabel(tr("比例：")), m_aspectRatioCombo}, 20);
    m_fixedSizePresetCombo = new QComboBox;
    m_fixedSizePresetCombo->addItem(QStringLiteral("800 × 600"), QSize(800, 600));
    m_fixedSizePresetCombo->addItem(QStringLiteral("1024 × 768"), QSize(1024, 768));
    m_fixedSizePresetCombo->addItem(QStringLiteral("1280 × 720 (720p)"), QSize(1280, 720));
    m_fixedSizePresetCombo->addItem(QStringLiteral("1920 × 1080 (1080p)"), QSize(1920, 1080));
    m_fixedSizePresetCombo->addItem(QStringLiteral("500 × 500"), QSize(500, 500));
    // The size 0 by 0 marks the custom entry. It has to stay last, because loadSettings finds it
    // at count minus one, and a new preset belongs above it.
    m_fixedSizePresetCombo->addItem(tr("自定义"), QSize(0, 0));
    // A preset has to fit this range of 10 to 9999, or the boxes would clamp it and loadSettings
    // would no longer recognise it.
    m_fixedWidthSpin = spin(10, 9999, QStringLiteral(" px"), 90);
    m_fixedHeightSpin = spin(10, 9999, QStringLiteral(" px"), 90);
    m_fixedWidthSpin->setValue(800);
    m_fixedHeightSpin->setValue(600);
    // The row has one title for three fields, so the two number boxes are named here for screen
    // readers.
    m_fixedWidthSpin->setAccessibleName(tr("宽度"));
    m_fixedHeightSpin->setAccessibleName(tr("高度"));
    auto *sizeLabel = new QLabel(tr("尺寸："));
    sizeLabel->setToolTip(tr("选择预设尺寸或输入自定义尺寸"));
    m_fixedSizeRow = rowWidget(
        capture, {sizeLabel, m_fixedSizePresetCombo, m_fixedWidthSpin, new QLabel(QStringLiteral("×")), m_fixedHeightSpin},
        20);
    m_colorPickerCheck = check(tr("启用拾色器"), tr("启用后，截图时可以点击屏幕拾取颜色。\n拾取的颜色会显示在截图的左上角。"),
                               capture);
    m_copyAndExitCheck = check(tr("复制后关闭窗口"), tr("启用后，按 Ctrl+C 或点击复制按钮时自动关闭窗口"), capture);
    m_doubleClickCopyCheck =
        check(tr("双击复制截图且关闭窗口"), tr("启用后，在截图区域内双击会自动复制截图到剪贴板并关闭窗口"), capture);
    m_doubleClickCopyCheck->setChecked(true);
    m_saveNotificationCheck = check(tr("截图保存提示窗口"), tr("启用后，截图保存成功时显示系统通知"), capture);
    m_hdrSlider = new QSlider(Qt::Horizontal);
    // Percent, with 100 as neutral. A stored value below 30 or above 150 is clamped to that end
    // when loaded.
    m_hdrSlider->setRange(30, 150);
    m_hdrSlider->setValue(100);
    m_hdrSlider->setFixedWidth(150);
    m_hdrSlider->setToolTip(tr("调整 HDR 截图的整体亮度\n\n• 100%：默认亮度\n• <100%：降低亮度（解决过曝）\n"
                               "• >100%：提高亮度（解决偏暗）\n\n双击滑块恢复默认值"));
    // Lets eventFilter see the double click that restores 100.
    m_hdrSlider->installEventFilter(this);
    m_hdrValueLabel = new QLabel(QStringLiteral("100%"));
    m_hdrValueLabel->setMinimumWidth(45);
    m_hdrValueLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Kept in a widget of its own because loadSettings shows it just when an HDR screen is
    // present.
    m_hdrRow = rowWidget(capture, {new QLabel(tr("HDR曝光补偿：")), m_hdrSlider, m_hdrValueLabel}, 0);

    // Pinned images.
    QVBoxLayout *pins = group(tr("贴图设置"), -1);
    m_hideStickyBorderCheck = check(tr("隐藏贴图边框（不显示蓝色发光边框）"),
                                    tr("启用后，创建的贴图窗口将不显示蓝色发光边框效果。"), pins);
    m_autoScaleCheck = check(tr("大图自动缩放（超过屏幕70%时缩放）"), tr("启用后，当贴图尺寸超过屏幕70%时，\n会自动缩放并居中显示。"),
                             pins);

    // Image processing.
    QVBoxLayout *processing = group(tr("图像处理"), 10);
    m_ocrIndexCheck = check(tr("启用 OCR 索引（可通过文字搜索历史截图）"),
                            tr("启用后，每次截图会在后台进行 OCR 识别，\n提取图片中的文字并建立索引。"), processing);
    m_cropToleranceSpin = spin(0, 100, QString(), 80);
    QLabel *toleranceLabel = fixedLabel(tr("裁剪容差："), 70);
    toleranceLabel->setToolTip(tr("裁剪纯色边框时的颜色容差\n值越大，裁剪越宽松"));
    row(processing, {toleranceLabel, m_cropToleranceSpin});
    m_cropPaddingSpin = spin(0, 50, QStringLiteral(" px"), 80);
    QLabel *paddingLabel = fixedLabel(tr("裁剪边距："), 70);
    paddingLabel->setToolTip(tr("裁剪后在内容周围保留的边距"));
    row(processing, {paddingLabel, m_cropPaddingSpin});

    // Watermark.
    QVBoxLayout *watermark = group(tr("水印设置"), 10);
    m_watermarkTextEdit = new QLineEdit;
    m_watermarkTextEdit->setPlaceholderText(tr("输入水印文字"));
    m_watermarkTextEdit->setMaxLength(100);
    m_watermarkTextEdit->setMinimumWidth(150);
    row(watermark, {fixedLabel(tr("水印文字："), 70), m_watermarkTextEdit});
    m_watermarkFontSizeSpin = spin(8, 72, QStringLiteral(" px"), 80);
    m_watermarkFontSizeSpin->setValue(24);
    m_watermarkColorButton = new QPushButton;
    m_watermarkColorButton->setFixedSize(80, 26);
    m_watermarkColorButton->setToolTip(tr("点击选择水印颜色（支持透明度）"));
    m_watermarkColorButton->setStyleSheet(QStringLiteral(
        "QPushButton { border: 2px solid #555; border-radius: 3px; }QPushButton:hover { border: 2px solid #888; }"));
    QHBoxLayout *sizeRow = row(watermark, {fixedLabel(tr("字号："), 70), m_watermarkFontSizeSpin});
    // The row holds the label at 0, the box at 1 and the stretch at 2. The gap goes in at 2, then
    // the colour title at 3 and the button at 4, which pushes the stretch to 5, so everything
    // stays at the left.
    sizeRow->insertSpacing(2, 30);
    QLabel *colorLabel = fixedLabel(tr("颜色："), 45);
    // These two widgets join the row after labelFields has run over it, so they have to be paired
    // by hand.
    SettingsPageLayout::labelField(colorLabel, m_watermarkColorButton);
    sizeRow->insertWidget(3, colorLabel);
    sizeRow->insertWidget(4, m_watermarkColorButton);
    m_watermarkPositionCombo = new QComboBox;
    m_watermarkPositionCombo->setMinimumWidth(130);
    // The numbers are converted to and from WatermarkPosition in loading and saving, so they must
    // agree with that enumeration. The value 4, tiling, also controls the spacing row.
    m_watermarkPositionCombo->addItem(tr("左上角"), 0);
    m_watermarkPositionCombo->addItem(tr("右上角"), 1);
    m_watermarkPositionCombo->addItem(tr("左下角"), 2);
    m_watermarkPositionCombo->addItem(tr("右下角"), 3);
    m_watermarkPositionCombo->addItem(tr("平铺（倾斜45°）"), 4);
    m_watermarkPositionCombo->setCurrentIndex(3);
    m_watermarkMarginSpin = spin(0, 200, QStringLiteral(" px"), 80);
    m_watermarkMarginSpin->setValue(20);
    QHBoxLayout *positionRow = row(watermark, {fixedLabel(tr("位置："), 70), m_watermarkPositionCombo});
    // Same positions as in the font-size row: gap at 2, title at 3, box at 4, stretch moved to 5.
    positionRow->insertSpacing(2, 30);
    QLabel *marginLabel = fixedLabel(tr("边距："), 45);
    SettingsPageLayout::labelField(marginLabel, m_watermarkMarginSpin);
    positionRow->insertWidget(3, marginLabel);
    positionRow->insertWidget(4, m_watermarkMarginSpin);
    m_watermarkTileSpacingSpin = spin(50, 500, QStringLiteral(" px"), 80);
    m_watermarkTileSpacingSpin->setValue(150);
    m_tileSpacingRow = rowWidget(watermark, {fixedLabel(tr("平铺间距："), 70), m_watermarkTileSpacingSpin}, 0);
    m_watermarkDateTimeCheck = new QCheckBox(tr("同时添加日期时间"));
    m_watermarkDateTimeCheck->setFixedWidth(150);
    watermark->addWidget(m_watermarkDateTimeCheck);
    m_dateFormatCombo = new QComboBox;
    m_dateFormatCombo->setMinimumWidth(180);
    // The visible samples are fixed texts and do not follow the clock; the pattern in the data is
    // what gets stored.
    for (const auto &[sample, format] : QList<QPair<QString, QString>>{
             {QStringLiteral("2026-05-30 19:35:00"), QStringLiteral("yyyy-MM-dd HH:mm:ss")},
             {QStringLiteral("2026/05/30 19:35:00"), QStringLiteral("yyyy/MM/dd HH:mm:ss")},
             {QStringLiteral("2026-05-30 19:35"), QStringLiteral("yyyy-MM-dd HH:mm")},
             {QStringLiteral("2026-05-30"), QStringLiteral("yyyy-MM-dd")},
             {QStringLiteral("05-30 19:35"), QStringLiteral("MM-dd HH:mm")},
             {QStringLiteral("19:35:00"), QStringLiteral("HH:mm:ss")}})
        m_dateFormatCombo->addItem(sample, format);
    m_dateFormatRow = rowWidget(watermark, {fixedLabel(tr("时间格式："), 70), m_dateFormatCombo}, 0);

    // Toolbar buttons.
    QVBoxLayout *toolbar = group(tr("工具栏按钮"), 6);
    auto *note = new QLabel(tr("取消勾选可隐藏工具栏上对应按钮，使界面更简洁。\n保存、复制、关闭按钮始终显示。"));
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color: gray; font-size: 11px;"));
    toolbar->addWidget(note);
    // One check box of a grid: the name ties it to an entry of toolbarKeys, the rest is its text
    // and its place in the grid.
    struct Cell
    {
        const char *name;
        QString text;
        int row;
        int column;
    };
    // The grids decide where a box appears, toolbarKeys decides its default and its place in
    // m_toolbarChecks. A new button needs an entry in both, with the same spelling.
    const QList<QPair<QString, QList<Cell>>> grids{
        {tr("绘图工具："),
         {{"arrow", tr("箭头"), 0, 0}, {"pen", tr("画笔"), 0, 1}, {"rect", tr("矩形"), 0, 2}, {"circle", tr("圆形"), 0, 3},
          {"line", tr("直线"), 1, 0}, {"polyline", tr("折线"), 1, 1}, {"text", tr("文字"), 1, 2}, {"number", tr("序号"), 1, 3},
          {"mosaic", tr("马赛克"), 2, 0}}},
        {tr("功能按钮："),
         {{"undo", tr("撤销"), 0, 0}, {"crop", tr("裁剪边框"), 0, 1}, {"scrollingCapture", tr("滚动截图"), 0, 2},
          {"qrCode", tr("二维码识别"), 0, 3}, {"ai", tr("AI下拉菜单"), 1, 0}, {"watermark", tr("水印"), 1, 1},
          {"sticky", tr("贴图"), 1, 2}}},
        {tr("AI功能独立按钮（勾选后直接显示在工具栏上）："),
         {{"ocr", tr("文字识别"), 0, 0}, {"translate", tr("翻译"), 0, 1}, {"extractTable", tr("提取表格"), 0, 2},
          {"extractFormula", tr("LaTeX公式"), 0, 3}, {"analyze", tr("LLM解读"), 1, 0}, {"aiDialog", tr("AI对话"), 1, 1}}}};
    // Collects the boxes in grid order, so that they can then be picked in the different order of
    // toolbarKeys.
    QHash<QByteArray, QCheckBox *> byName;
    for (const auto &[heading, cells] : grids) {
        auto *title = new QLabel(heading);
        title->setStyleSheet(QStringLiteral("font-weight: bold; margin-top: 4px;"));
        toolbar->addWidget(title);
        auto *grid = new QGridLayout;
        grid->setSpacing(4);
        for (const Cell &cell : cells) {
            auto *box = new QCheckBox(cell.text);
            // A stable name such as toolbar_pen, independent of the translated text, by which the
            // box can be looked up.
            box->setObjectName(QStringLiteral("toolbar_%1").arg(QLatin1String(cell.name)));
            grid->addWidget(box, cell.row, cell.column);
            byName.insert(cell.name, box);
        }
        toolbar->addLayout(grid);
    }
    // Puts the boxes into key order. A key without a cell would give a null pointer here, which
    // loadSettings and saveSettings would then dereference.
    for (const ToolbarKey &key : toolbarKeys())
        m_toolbarChecks.append(byName.value(key.name));
    layout->addStretch();

    // Initial state and reactions.
    m_aspectRatioRow->hide();
    m_fixedSizeRow->hide();
    m_fixedWidthSpin->setEnabled(false);
    m_fixedHeightSpin->setEnabled(false);
    m_tileSpacingRow->hide();
    m_dateFormatRow->hide();
    // Both slider labels follow valueChanged, so they are right for dragging, for keys and for
    // values set from code.
    connect(m_maskSlider, &QSlider::valueChanged, this,
            [this](int value) { m_maskValueLabel->setText(QStringLiteral("%1%").arg(value)); });
    connect(m_hdrSlider, &QSlider::valueChanged, this,
            [this](int value) { m_hdrValueLabel->setText(QStringLiteral("%1%").arg(value)); });
    // Connected after the start choice, so building the page writes nothing. Loading can still
    // trigger it: a stored 2 moves the combo from 1 to 2 and is written back unchanged.
    connect(m_detectionCombo, &QComboBox::currentIndexChanged, this, [this](int) {
        // Takes effect at once, whatever becomes of the other edits.
        const int mode = m_detectionCombo->currentData().toInt();
        config()->setValue(QStringLiteral("settings/uiDetectionMode"), mode);
        config()->save();
        qDebug() << "[ScreenshotSettings] UI detection mode changed:" << mode;
    });
    connect(m_selectionModeCombo, &QComboBox::currentIndexChanged, this, [this](int) { updateSelectionRows(); });
    // Choosing a preset copies its numbers into the boxes and locks them; choosing the custom
    // entry unlocks them and keeps the numbers as a starting point.
    connect(m_fixedSizePresetCombo, &QComboBox::currentIndexChanged, this, [this](int) {
        const QSize size = m_fixedSizePresetCombo->currentData().toSize();
        const bool custom = size.width() == 0 && size.height() == 0;
        m_fixedWidthSpin->setEnabled(custom);
        m_fixedHeightSpin->setEnabled(custom);
        if (!custom) {
            // saveSettings stores just width and height, not the preset, so the boxes have to hold
            // the numbers even while they are disabled.
            m_fixedWidthSpin->setValue(size.width());
            m_fixedHeightSpin->setValue(size.height());
        }
    });
    // Hangs on toggled, which also fires when loading changes the state, not just on a click.
    connect(m_watermarkDateTimeCheck, &QCheckBox::toggled, m_dateFormatRow, &QWidget::setVisible);
    connect(m_watermarkColorButton, &QPushButton::clicked, this, &ScreenshotSettingsWidget::onWatermarkColorClicked);
    connect(m_watermarkPositionCombo, &QComboBox::currentIndexChanged, this,
            &ScreenshotSettingsWidget::onWatermarkPositionChanged);
}

// At most one of the two rows is visible. It is called for changes by the user and again from
// loadSettings.
void ScreenshotSettingsWidget::updateSelectionRows()
{
    const int mode = m_selectionModeCombo->currentData().toInt();
    m_aspectRatioRow->setVisible(mode == 1);
    m_fixedSizeRow->setVisible(mode == 2);
}

// Several labels and rows are set by hand after their control, because a control that already
// holds the loaded value sends no signal and its connected reaction would not run.
void ScreenshotSettingsWidget::loadSettings()
{
    JsonConfigManager *c = config();
    auto flag = [c](const char *key, bool fallback) { return c->value(QLatin1String(key), fallback).toBool(); };
    auto number = [c](const char *key, int fallback) { return c->value(QLatin1String(key), fallback).toInt(); };

    // The opacity is owned by RegionSelector, so it is asked there and not read from the
    // configuration.
    m_maskSlider->setValue(RegionSelector::maskOpacity());
    // A new slider already stands at 0, so an opacity of 0 would cause no change and leave this
    // label empty.
    m_maskValueLabel->setText(QStringLiteral("%1%").arg(m_maskSlider->value()));
    selectData(m_detectionCombo, number("settings/uiDetectionMode", 1));
    m_fullScreenCheck->setChecked(flag("screenshot/fullScreenMode", false));
    m_crossScreenCheck->setChecked(flag("screenshot/crossScreenCapture", false));
    m_hideStickyBorderCheck->setChecked(flag("settings/hideStickyBorder", false));
    m_autoScaleCheck->setChecked(flag("settings/autoScaleLargeImage", true));
    m_ocrIndexCheck->setChecked(flag("settings/ocrIndexEnabled", true));
    m_hdrSlider->setValue(number("screenshot/hdrExposureCompensation", 100));

    bool hdr = false;
    const QList<QScreen *> screens = QGuiApplication::screens();
    // Stops at the first HDR screen, since one is enough to offer the setting. The index passed on
    // is the position in the screen list of Qt.
    for (int i = 0; i < screens.size() && !hdr; ++i) {
        if (HdrCapturer::isHdrScreen(i)) {
            hdr = true;
            qDebug() << "[ScreenshotSettings] HDR screen detected:" << screens.at(i)->name();
        }
    }
    // Looked up at each load, so a screen connected later counts from the next loadSettings. The
    // hidden slider keeps its value and is still saved.
    m_hdrRow->setVisible(hdr);

    m_copyAndExitCheck->setChecked(flag("screenshot/copyAndExit", true));
    selectData(m_selectionModeCombo, number("screenshot/selectionConstraint", 0));
    updateSelectionRows();
    selectData(m_aspectRatioCombo, number("screenshot/aspectRatio", 1));

    m_fixedWidthSpin->setValue(number("screenshot/fixedWidth", 800));
    m_fixedHeightSpin->setValue(number("screenshot/fixedHeight", 600));
    // Built from the boxes, not from the raw settings, so the comparison uses the clamped numbers
    // the user sees.
    const QSize stored(m_fixedWidthSpin->value(), m_fixedHeightSpin->value());
    // Starts as the custom entry, which stands unless a preset matches. A stored 1280 by 720 ends
    // with index 2, while 640 by 480 matches nothing and stays custom.
    int preset = m_fixedSizePresetCombo->count() - 1; // "自定义"
    for (int i = 0; i < m_fixedSizePresetCombo->count() - 1; ++i)
        if (m_fixedSizePresetCombo->itemData(i).toSize() == stored)
            preset = i;
    // Keeps the preset handler out while the entry is chosen to fit the boxes; the enabled state
    // it would have set follows below.
    m_fixedSizePresetCombo->blockSignals(true);
    m_fixedSizePresetCombo->setCurrentIndex(preset);
    m_fixedSizePresetCombo->blockSignals(false);
    const bool custom = preset == m_fixedSizePresetCombo->count() - 1;
    m_fixedWidthSpin->setEnabled(custom);
    m_fixedHeightSpin->setEnabled(custom);

    m_doubleClickCopyCheck->setChecked(flag("screenshot/doubleClickCopy", true));
    m_saveNotificationCheck->setChecked(flag("screenshot/showSaveNotification", false));
    m_colorPickerCheck->setChecked(flag("settings/colorPickerEnabled", true));

    const WatermarkConfig wm = WatermarkManager::instance()->config();
    m_watermarkTextEdit->setText(wm.text);
    m_watermarkFontSizeSpin->setValue(wm.fontSize);
    m_watermarkMarginSpin->setValue(wm.margin);
    m_watermarkTileSpacingSpin->setValue(wm.tileSpacing);
    // The button merely displays the colour; this member is what the dialog starts from and what
    // saveSettings writes, so updateColorButton has to follow each change.
    m_watermarkColor = wm.color;
    updateColorButton();
    selectData(m_watermarkPositionCombo, int(wm.position));
    // Position 4 is tiling, where the spacing between the repeated texts matters.
    m_tileSpacingRow->setVisible(m_watermarkPositionCombo->currentData().toInt() == 4);
    m_watermarkDateTimeCheck->setChecked(wm.showDateTime);
    m_dateFormatRow->setVisible(wm.showDateTime);
    selectData(m_dateFormatCombo, wm.dateTimeFormat);

    m_cropToleranceSpin->setValue(number("crop/tolerance", 30));
    m_cropPaddingSpin->setValue(number("crop/padding", 5));
    // Box and key are matched by index, which relies on m_toolbarChecks having been filled in the
    // order of toolbarKeys.
    for (int i = 0; i < m_toolbarChecks.size(); ++i) {
        const ToolbarKey &key = toolbarKeys().at(i);
        m_toolbarChecks.at(i)->setChecked(
            c->value(QStringLiteral("toolbar/show_%1").arg(QLatin1String(key.name)), key.defaultShown).toBool());
    }
}

// Writes all values, including those in hidden or disabled rows, so switching a mode off does not
// lose its details. Three owners take part: RegionSelector, WatermarkManager and the
// configuration.
void ScreenshotSettingsWidget::saveSettings()
{
    RegionSelector::setMaskOpacity(m_maskSlider->value());
    JsonConfigManager *c = config();
    c->setValue(QStringLiteral("settings/uiDetectionMode"), m_detectionCombo->currentData().toInt());
    c->setValue(QStringLiteral("screenshot/fullScreenMode"), m_fullScreenCheck->isChecked());
    c->setValue(QStringLiteral("screenshot/crossScreenCapture"), m_crossScreenCheck->isChecked());
    c->setValue(QStringLiteral("settings/hideStickyBorder"), m_hideStickyBorderCheck->isChecked());
    c->setValue(QStringLiteral("settings/autoScaleLargeImage"), m_autoScaleCheck->isChecked());
    c->setValue(QStringLiteral("settings/ocrIndexEnabled"), m_ocrIndexCheck->isChecked());
    c->setValue(QStringLiteral("screenshot/hdrExposureCompensation"), m_hdrSlider->value());
    c->setValue(QStringLiteral("settings/colorPickerEnabled"), m_colorPickerCheck->isChecked());
    c->setValue(QStringLiteral("screenshot/copyAndExit"), m_copyAndExitCheck->isChecked());
    c->setValue(QStringLiteral("screenshot/selectionConstraint"), m_selectionModeCombo->currentData().toInt());
    c->setValue(QStringLiteral("screenshot/aspectRatio"), m_aspectRatioCombo->currentData().toInt());
    c->setValue(QStringLiteral("screenshot/fixedWidth"), m_fixedWidthSpin->value());
    c->setValue(QStringLiteral("screenshot/fixedHeight"), m_fixedHeightSpin->value());
    c->setValue(QStringLiteral("screenshot/doubleClickCopy"), m_doubleClickCopyCheck->isChecked());
    c->setValue(QStringLiteral("screenshot/showSaveNotification"), m_saveNotificationCheck->isChecked());

    WatermarkManager *manager = WatermarkManager::instance();
    WatermarkConfig wm;
    // The page has no control for this switch. The configuration object is built from scratch, so
    // the present state is carried over; otherwise saving the page would replace it with the
    // default.
    wm.enabled = manager->config().enabled;
    wm.text = m_watermarkTextEdit->text();
    wm.fontSize = m_watermarkFontSizeSpin->value();
    wm.color = m_watermarkColor;
    wm.position = WatermarkPosition(m_watermarkPositionCombo->currentData().toInt());
    wm.margin = m_watermarkMarginSpin->value();
    wm.tileSpacing = m_watermarkTileSpacingSpin->value();
    wm.showDateTime = m_watermarkDateTimeCheck->isChecked();
    wm.dateTimeFormat = m_dateFormatCombo->currentData().toString();
    // Hands over the new values first, then has the manager store them.
    manager->setConfig(wm);
    manager->saveConfig();

    c->setValue(QStringLiteral("crop/tolerance"), m_cropToleranceSpin->value());
    c->setValue(QStringLiteral("crop/padding"), m_cropPaddingSpin->value());
    // Uses the same index pairing and key pattern as loadSettings; both must change together.
    for (int i = 0; i < m_toolbarChecks.size(); ++i)
        c->setValue(QStringLiteral("toolbar/show_%1").arg(QLatin1String(toolbarKeys().at(i).name)),
                    m_toolbarChecks.at(i)->isChecked());
    // Comes after the last setValue, so the toolbar and crop settings are part of what is saved.
    c->save();
    qDebug() << "[ScreenshotSettings] Settings saved to JSON (toolbar visibility will apply on next screenshot)";
}

// Restores the neutral HDR value of 100 on a double click. Returning true keeps the slider from
// also treating the click as a press that moves the handle.
bool ScreenshotSettingsWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_hdrSlider && event->type() == QEvent::MouseButtonDblClick) {
        m_hdrSlider->setValue(100);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Opens the dialog without blocking and returns at once; the result arrives later through
// colorSelected. The page is the parent, so the dialog goes away with it at the latest.
void ScreenshotSettingsWidget::onWatermarkColorClicked()
{
    auto *dialog = new QColorDialog(m_watermarkColor, this);
    dialog->setOption(QColorDialog::ShowAlphaChannel, true);
    dialog->setOption(QColorDialog::DontUseNativeDialog, false);
    dialog->setWindowTitle(tr("选择水印颜色"));
    dialog->setModal(false);
    // Closing deletes the dialog, so no pointer to it is kept and each click creates a new one
    // with the current colour.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Fires when the user accepts a colour; cancelling leaves the old one. The choice reaches the
    // watermark settings when saveSettings runs, and the signal at the end tells listeners that
    // there is something new.
    connect(dialog, &QColorDialog::colorSelected, this, [this](const QColor &color) {
        m_watermarkColor = color;
        updateColorButton();
        qDebug() << "[ScreenshotSettings] Watermark color selected (non-modal):" << color.name(QColor::HexArgb);
        emit watermarkColorSelected();
    });
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

// Reads the data at the given index, so the test depends on the stored number and not on the place
// in the list. An index of -1 gives 0 and hides the row.
void ScreenshotSettingsWidget::onWatermarkPositionChanged(int index)
{
    m_tileSpacingRow->setVisible(m_watermarkPositionCombo->itemData(index).toInt() == 4);
}

// Builds the button style with the colour as background, plus a border and text colour that stand
// out from it.
QString ScreenshotSettingsWidget::colorButtonStyle(const QColor &color)
{
    // The weights add up to 1000, so this asks whether the weighted brightness is below 129. Pure
    // red gives 299 * 255 = 76245 and counts as dark, pure green gives 149685 and counts as light.
    // Transparency is not considered.
    const bool dark = 299 * color.red() + 587 * color.green() + 114 * color.blue() < 129000;
    return QStringLiteral("QPushButton {   background-color: %1;   border: 2px solid %2;   border-radius: 3px;   color: %3;   "
                          "font-size: 11px; }QPushButton:hover { border: 2px solid #0078d4; }")
        .arg(color.name(QColor::HexArgb), dark ? QStringLiteral("#aaa") : QStringLiteral("#333"),
             dark ? QStringLiteral("#fff") : QStringLiteral("#333"));
}

// Call it after each change of m_watermarkColor. The button carries no text, so its background is
// the whole display.
void ScreenshotSettingsWidget::updateColorButton()
{
    m_watermarkColorButton->setText(QString());
    m_watermarkColorButton->setStyleSheet(colorButtonStyle(m_watermarkColor));
}
