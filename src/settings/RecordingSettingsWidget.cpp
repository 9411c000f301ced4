// The recording page: its controls, their reactions, and loading and saving the "recorder"
// settings (and the two GIF settings of "video").

#include "settings/RecordingSettingsWidget.h"

#include "config/JsonConfigManager.h"
#include "settings/ScrollingPage.h"
#include "settings/SettingsPageLayout.h"
#include "ui/theme/ThemeManager.h"

#include <QAudioOutput>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMediaPlayer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Builds the recording page, ties its controls together and moves their values to and from the
// JSON settings. The constructor creates the controls, connects them and then loads, so a loaded
// value could set off reactions meant for the user. loadSettings therefore mutes the format, mode
// and picture-in-picture controls and applies the side effects of the format by hand. A changed
// control stays on the page until saveSettings reads the controls back in one pass. The encoder
// status label is shared with the encoder detection, which writes its own setting.
JsonConfigManager *config()
{
    return JsonConfigManager::instance();
}

// QColor::name gives the #rrggbb form, so an alpha value in the theme colour is dropped.
QString colorStyle(const QColor &color, int fontSize)
{
    return QStringLiteral("color: %1; font-size: %2px; background: transparent;").arg(color.name()).arg(fontSize);
}

// While the picture-in-picture reaction runs, its own toggles do not run it again.
bool s_pipReactionRunning = false;

} // namespace

// The order matters: setupConnections uses the controls that setupUi creates, and loadSettings
// relies on the slider connections to refresh the percent labels.
RecordingSettingsWidget::RecordingSettingsWidget(QWidget *parent)
    : QWidget(parent)
{
    setupUi();
    setupConnections();
    loadSettings();
}

// The controls and the media player made on demand have Qt parents within the page, so they are
// deleted along with it.
RecordingSettingsWidget::~RecordingSettingsWidget() = default;

// Gives the controls their defaults while nothing is connected yet, so no reaction runs. The
// defaults equal the fallbacks in loadSettings, for example 15 fps, 800 px and volumes of 100 and
// 250; a changed default has to be changed in both places.
void RecordingSettingsWidget::setupUi()
{
    ThemeManager *theme = ThemeManager::instance();
    const QColor secondary = theme->textSecondaryColor();
    const QColor accent = theme->primaryColor();
    const QString hintStyle = colorStyle(secondary, 11);

    // The widget that carries the layout becomes the parent of the group boxes and of the two
    // sections that are shown and hidden.
    QVBoxLayout *layout = makeScrollingPage(this, 12);
    QWidget *content = layout->parentWidget();

    // Returns the layout inside the new box, so what the caller adds lands in the box and not
    // directly on the page.
    auto group = [&](const QString &title) {
        auto *box = new QGroupBox(title, content);
        layout->addWidget(box);
        return new QVBoxLayout(box);
    };
    // A button gets its parent from the layout it is added to. Qt makes radio buttons with the
    // same parent exclusive, so each group box forms its own set, and choosing a format does not
    // clear the chosen quality.
    auto radio = [](const QString &text, QVBoxLayout *into) {
        auto *button = new QRadioButton(text);
        into->addWidget(button);
        return button;
    };
    auto check = [](const QString &text, QVBoxLayout *into, bool checked) {
        auto *box = new QCheckBox(text);
        box->setChecked(checked);
        into->addWidget(box);
        return box;
    };
    // Unlike radio and check, this only creates the label. The caller places it, since some hints
    // stand in a row beside a control and others below one.
    auto hint = [&](const QString &text, const QString &style) {
        auto *label = new QLabel(text);
        label->setWordWrap(true);
        label->setStyleSheet(style);
        return label;
    };

    // 1. Quality.
    QVBoxLayout *quality = group(tr("🎬 视频质量"));
    m_qualityClearRadio = radio(tr("清晰（文件较大，质量最好）"), quality);
    m_qualityBalancedRadio = radio(tr("均衡（推荐，文件适中）"), quality);
    m_qualityCompressedRadio = radio(tr("压缩（文件最小，质量稍降）"), quality);
    m_qualityBalancedRadio->setChecked(true);

    // 2. Sound, with the microphone tools.
    QVBoxLayout *audio = group(tr("🔊 录制声音"));
    m_audioNoneRadio = radio(tr("静音（无声音）"), audio);
    m_audioSystemRadio = radio(tr("系统声音（推荐）"), audio);
    m_audioMicRadio = radio(tr("麦克风"), audio);
    m_audioBothRadio = radio(tr("系统声音 + 麦克风"), audio);
    m_audioSystemRadio->setChecked(true);
    auto *micRow = new QHBoxLayout;
    m_detectMicButton = new QPushButton(tr("检测麦克风"));
    m_micTestButton = new QPushButton(tr("录音测试"));
    m_micPlayButton = new QPushButton(tr("播放"));
    // The two-argument arg fills both colours in one pass; lighter(120) makes the hover colour 20
    // percent brighter than the accent.
    const QString linkStyle = QStringLiteral("QPushButton {  border: none;  color: %1;  text-decoration: underline;  "
                                             "background: transparent;  padding: 0 6px;}QPushButton:hover { color: %2; }")
                                  .arg(accent.name(), accent.lighter(120).name());
    for (QPushButton *button : {m_detectMicButton, m_micTestButton, m_micPlayButton}) {
        button->setFixedHeight(28);
        micRow->addWidget(button);
    }
    // These two start hidden and look like links. playMicrophoneTest hides the play button again
    // when its recording is gone.
    for (QPushButton *button : {m_micTestButton, m_micPlayButton}) {
        button->hide();
        button->setCursor(Qt::PointingHandCursor);
        button->setStyleSheet(linkStyle);
    }
    m_micStatusLabel = hint(tr("未检测"), colorStyle(secondary, 12));
    micRow->addWidget(m_micStatusLabel, 1);
    audio->addLayout(micRow);

    // 3. Format, 4. GIF options.
    QVBoxLayout *format = group(tr("📼 输出格式"));
    m_formatMp4Radio = radio(tr("MP4 视频（推荐，兼容性好）"), format);
    m_formatMkvRadio = radio(tr("MKV 视频（高级，可靠性更好）"), format);
    m_formatGifRadio = radio(tr("GIF 动图（仅区域录制）"), format);
    m_formatMp4Radio->setChecked(true);

    // The group box sits in a widget of its own, so one call shows or hides the whole section. The
    // zero margins keep it in line with the other boxes.
    m_gifSettingsWidget = new QWidget(content);
    auto *gifOuter = new QVBoxLayout(m_gifSettingsWidget);
    gifOuter->setContentsMargins(0, 0, 0, 0);
    gifOuter->setSpacing(12);
    auto *gifBox = new QGroupBox(tr("🎨 GIF 高级设置"), m_gifSettingsWidget);
    gifOuter->addWidget(gifBox);
    auto *gif = new QVBoxLayout(gifBox);
    gif->setSpacing(12);
    auto *widthRow = new QHBoxLayout;
    auto *widthLabel = new QLabel(tr("GIF 最大宽度："));
    widthLabel->setMinimumWidth(100);
    m_gifMaxWidthSpin = new QSpinBox;
    m_gifMaxWidthSpin->setRange(0, 1920);
    m_gifMaxWidthSpin->setSingleStep(1);
    m_gifMaxWidthSpin->setValue(800);
    m_gifMaxWidthSpin->setSuffix(QStringLiteral(" px"));
    // QSpinBox shows this text in place of the number at the minimum of its range: 0 reads as no
    // limit, 800 reads as 800 px. With another minimum the text would move to that value.
    m_gifMaxWidthSpin->setSpecialValueText(tr("不限制"));
    m_gifMaxWidthSpin->setFixedWidth(120);
    SettingsPageLayout::labelField(widthLabel, m_gifMaxWidthSpin);
    widthRow->addWidget(widthLabel);
    widthRow->addWidget(m_gifMaxWidthSpin);
    widthRow->addWidget(hint(tr("(0 = 不限制，原始尺寸)"), hintStyle));
    widthRow->addStretch();
    gif->addLayout(widthRow);
    m_gifHighQualityPaletteCheck = check(tr("启用高质量调色板（色彩更好，文件稍大）"), gif, true);
    gif->addWidget(hint(tr("💡 说明：\n• 限制宽度可以减小 GIF 文件大小\n• 高质量调色板会让 GIF 色彩更丰富，但文件稍大\n"
                           "• 0（不限制）会根据视频质量自动选择最佳分辨率\n  - 压缩: 最大 800px\n  - 均衡: 最大 1280px (推荐)\n"
                           "  - 清晰: 最大 1920px"),
                        QStringLiteral("color: %1; font-size: 11px; background: transparent; padding: 5px;")
                            .arg(secondary.name())));
    layout->addWidget(m_gifSettingsWidget);
    // MP4 is the default, so the section starts hidden; the GIF reaction and loadSettings decide
    // from then on.
    m_gifSettingsWidget->hide();

    // 5. Mode.
    QVBoxLayout *mode = group(tr("🎯 录制模式"));
    m_regionModeRadio = radio(tr("区域录制（选择特定区域）"), mode);
    m_fullScreenModeRadio = radio(tr("全屏录制（整个屏幕）"), mode);
    m_regionModeRadio->setChecked(true);

    // 6. Frame rate and encoder.
    QVBoxLayout *fps = group(tr("🎞️ 帧率（每秒帧数）"));
    fps->addWidget(new QLabel(tr("帧率：")));
    m_fpsCombo = new QComboBox;
    m_fpsCombo->setMinimumWidth(250);
    // The second argument is the item data, the plain rate. Loading, saving and the GIF reaction
    // go by this number, so the texts may be translated freely. The default below goes by position
    // instead: index 2, counted from 0, is 15 fps, and an item inserted before it would shift
    // that.
    m_fpsCombo->addItem(tr("6fps（超低帧率，文件最小）"), 6);
    m_fpsCombo->addItem(tr("10 fps（省性能）"), 10);
    m_fpsCombo->addItem(tr("15 fps（✨视频推荐，清晰流畅）"), 15);
    m_fpsCombo->addItem(tr("20 fps（更流畅）"), 20);
    m_fpsCombo->addItem(tr("30 fps（最流畅，高性能）"), 30);
    m_fpsCombo->setCurrentIndex(2);
    fps->addWidget(m_fpsCombo, 1);
    fps->addWidget(hint(tr("💡 提示：15fps适合大多数场景，音视频自动同步保证流畅"), hintStyle));
    m_disableAdaptiveFpsCheck = check(tr("禁用自适应帧率（强制保持设定帧率）"), fps, false);
    m_disableAdaptiveFpsCheck->setToolTip(tr("默认情况下，如果系统性能不足，会自动降低帧率以保证录制流畅。\n"
                                             "启用此选项可强制保持设定的帧率，但可能导致掉帧或卡顿。\n"
                                             "推荐：性能较好的电脑可以启用此选项以获得稳定帧率。"));
    m_preferHardwareCheck = check(tr("优先使用硬件编码（推荐，降低CPU占用）"), fps, true);
    m_preferHardwareCheck->setToolTip(tr("如遇花屏/黑屏/启动失败，可关闭后使用兼容模式（CPU编码）"));
    auto *encoderRow = new QHBoxLayout;
    encoderRow->setContentsMargins(0, 4, 0, 0);
    m_detectEncoderButton = new QPushButton(tr("🔍 检测可用编码器"));
    m_detectEncoderButton->setFixedHeight(28);
    m_detectEncoderButton->setCursor(Qt::PointingHandCursor);
    m_encoderStatusLabel = hint(tr("未检测"), colorStyle(secondary, 12));
    encoderRow->addWidget(m_detectEncoderButton);
    encoderRow->addWidget(m_encoderStatusLabel, 1);
    fps->addLayout(encoderRow);

    // 7. Effects.
    QVBoxLayout *effects = group(tr("录制效果"));
    m_showMouseCursorCheck = check(tr("录制时显示鼠标光标"), effects, true);
    m_showMouseCursorCheck->setToolTip(tr("在录制的视频中绘制鼠标光标，关闭后视频中不显示鼠标"));
    m_showMouseClicksCheck = check(tr("录制时显示鼠标点击位置（圆圈动画）"), effects, true);
    m_showKeyPressesCheck = check(tr("录制时显示键盘按键（底部居中大字显示）"), effects, false);
    m_showHotkeyHintCheck = check(tr("全屏录制时显示快捷键提示窗口"), effects, true);
    m_showControlWindowCheck = check(tr("全屏录制时显示控制工具栏（不被录入）"), effects, true);

    // 8. Screenshots while recording.
    QVBoxLayout *shots = group(tr("📸 录制时截图"));
    m_allowScreenshotCheck = check(tr("录制时允许截图"), shots, false);
    shots->addWidget(hint(tr("💡 说明：\n• ✅ 截图UI会被录制到视频中\n• ✅ 适合制作软件教程\n• ⚠️ 视频标注功能将不可用"),
                          QStringLiteral("color: %1; font-size: 11px; padding: 5px; background: transparent;")
                              .arg(secondary.name())));

    // 9. Camera.
    QVBoxLayout *camera = group(tr("📹 摄像头（画中画）"));
    m_pipEnabledCheck = check(tr("启用画中画（仅全屏录制）"), camera, false);
    auto *cameraRow = new QHBoxLayout;
    auto *cameraLabel = new QLabel(tr("选择摄像头:"));
    cameraRow->addWidget(cameraLabel);
    m_cameraCombo = new QComboBox;
    SettingsPageLayout::labelField(cameraLabel, m_cameraCombo);
    m_cameraCombo->setMinimumWidth(250);
    m_cameraCombo->setPlaceholderText(tr("请先检测摄像头"));
    // The picture-in-picture reaction enables the list. While it has no entries, it shows the
    // placeholder text.
    m_cameraCombo->setEnabled(false);
    cameraRow->addWidget(m_cameraCombo);
    cameraRow->addStretch();
    camera->addLayout(cameraRow);
    auto *cameraTools = new QHBoxLayout;
    m_detectCameraButton = new QPushButton(tr("🔍 检测摄像头"));
    m_detectCameraButton->setFixedWidth(120);
    m_previewCameraButton = new QPushButton(tr("👁️ 预览摄像头"));
    m_previewCameraButton->setFixedWidth(120);
    m_previewCameraButton->setEnabled(false);
    m_cameraStatusLabel = new QLabel(tr("未检测"));
    m_cameraStatusLabel->setStyleSheet(colorStyle(secondary, 12));
    cameraTools->addWidget(m_detectCameraButton);
    cameraTools->addWidget(m_previewCameraButton);
    cameraTools->addWidget(m_cameraStatusLabel);
    cameraTools->addStretch();
    camera->addLayout(cameraTools);

    // 10. Volumes, for system sound plus microphone.
    m_volumeWidget = new QWidget(content);
    auto *volumeOuter = new QVBoxLayout(m_volumeWidget);
    volumeOuter->setContentsMargins(0, 0, 0, 0);
    auto *volumeBox = new QGroupBox(tr("🔉 音量控制"), m_volumeWidget);
    volumeOuter->addWidget(volumeBox);
    auto *volumes = new QVBoxLayout(volumeBox);
    // Takes the addresses of the member pointers, because it creates the slider and the label and
    // has to hand both back. The label gets its first text here, as the connection that updates it
    // does not exist yet: a value of 250 gives 250%.
    auto volumeRow = [&](const QString &text, int value, const QColor &color, QSlider **slider, QLabel **label) {
        auto *row = new QHBoxLayout;
        auto *name = new QLabel(text);
        row->addWidget(name);
        *slider = new QSlider(Qt::Horizontal);
        SettingsPageLayout::labelField(name, *slider);
        (*slider)->setRange(0, 500);
        (*slider)->setValue(value);
        (*slider)->setTickPosition(QSlider::TicksBelow);
        (*slider)->setTickInterval(50);
        (*slider)->setMinimumWidth(200);
        *label = new QLabel(QStringLiteral("%1%").arg(value));
        (*label)->setMinimumWidth(60);
        (*label)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        (*label)->setStyleSheet(
            QStringLiteral("font-weight: bold; color: %1; background: transparent;").arg(color.name()));
        row->addWidget(*slider);
        row->addWidget(*label);
        volumes->addLayout(row);
    };
    volumeRow(tr("🔊 系统声音:"), 100, accent, &m_systemVolumeSlider, &m_systemVolumeLabel);
    volumeRow(tr("🎤 麦克风:"), 250, theme->warningColor(), &m_micVolumeSlider, &m_micVolumeLabel);
    layout->addWidget(m_volumeWidget);
    m_volumeWidget->hide();
    // The stretch takes up spare height, so the groups stay together at the top.
    layout->addStretch();
}

// A change of radio button emits toggled twice, first from the button that loses the check and
// then from the one that gains it. Reactions that concern one direction therefore test the flag.
// Going from GIF to MP4 first restores the sound buttons and 15 fps, then selects system sound.
void RecordingSettingsWidget::setupConnections()
{
    // A rate that is not offered leaves the selection alone, since findData then returns -1. The
    // GIF reaction captures this lambda by value, because the local one is gone by the time a
    // signal arrives.
    auto selectFps = [this](int fps) {
        const int index = m_fpsCombo->findData(fps);
        if (index >= 0)
            m_fpsCombo->setCurrentIndex(index);
    };
    connect(m_formatGifRadio, &QRadioButton::toggled, this, [this, selectFps](bool checked) {
        // Silence is selected before the other sources are disabled, so the checked button is
        // never one that the user cannot reach.
        if (checked)
            m_audioNoneRadio->setChecked(true);
        for (QRadioButton *r : {m_audioSystemRadio, m_audioMicRadio, m_audioBothRadio})
            r->setEnabled(!checked);
        // The rate chosen before is not kept: 30 fps becomes 6 on entering GIF and 15 on leaving
        // it.
        selectFps(checked ? 6 : 15);
        m_gifSettingsWidget->setVisible(checked);
    });
    for (QRadioButton *video : {m_formatMp4Radio, m_formatMkvRadio}) {
        // Applies to a change between the two video formats as well: a microphone source chosen
        // under MP4 goes back to system sound when MKV is picked. The m_loading test keeps the
        // stored source from being replaced during a load.
        connect(video, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked && !m_loading)
                m_audioSystemRadio->setChecked(true);
        });
    }
    // The volume sliders belong to the mix of both sources. Only the newly checked button acts, so
    // the one losing its check cannot hide a section that is about to be shown.
    for (QRadioButton *r : {m_audioNoneRadio, m_audioSystemRadio, m_audioMicRadio}) {
        connect(r, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                m_volumeWidget->hide();
        });
    }
    connect(m_audioBothRadio, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            m_volumeWidget->show();
    });
    connect(m_regionModeRadio, &QRadioButton::toggled, this, [this](bool checked) {
        if (!checked)
            return;
        // Clearing a ticked box runs its own reaction, which also disables the camera list.
        // Disabling the box alone would leave the tick in place, and saveSettings would store it
        // together with region mode.
        m_pipEnabledCheck->setChecked(false);
        m_pipEnabledCheck->setEnabled(false);
        qDebug() << "[RecordingSettings] Region mode selected, PiP disabled";
    });
    connect(m_fullScreenModeRadio, &QRadioButton::toggled, this, [this](bool checked) {
        if (!checked)
            return;
        // Only makes the box available again; a tick that region mode removed does not come back.
        m_pipEnabledCheck->setEnabled(true);
        qDebug() << "[RecordingSettings] Fullscreen mode selected, PiP enabled";
    });
    connect(m_pipEnabledCheck, &QCheckBox::toggled, this, [this](bool on) {
        if (s_pipReactionRunning)
            return;
        s_pipReactionRunning = true;
        // The box can be ticked in region mode, because loadSettings selects the mode with signals
        // blocked and the reaction that disables the box does not run then. The mode follows the
        // tick here. The region button, losing its check, returns at once, so the tick survives.
        if (on && !m_fullScreenModeRadio->isChecked()) {
            m_fullScreenModeRadio->setChecked(true);
            qDebug() << "[RecordingSettings] PiP enabled, auto-switched to fullscreen mode";
        }
        m_cameraCombo->setEnabled(on);
        s_pipReactionRunning = false;
    });
    // Only the label follows the slider; the value itself is read when the settings are saved.
    connect(m_systemVolumeSlider, &QSlider::valueChanged, this,
            [this](int value) { m_systemVolumeLabel->setText(QStringLiteral("%1%").arg(value)); });
    connect(m_micVolumeSlider, &QSlider::valueChanged, this,
            [this](int value) { m_micVolumeLabel->setText(QStringLiteral("%1%").arg(value)); });
    connect(m_micPlayButton, &QPushButton::clicked, this, &RecordingSettingsWidget::playMicrophoneTest);
    connect(m_detectEncoderButton, &QPushButton::clicked, this, &RecordingSettingsWidget::detectEncoders);
    connect(m_detectMicButton, &QPushButton::clicked, this, &RecordingSettingsWidget::detectMicrophone);
    connect(m_micTestButton, &QPushButton::clicked, this, &RecordingSettingsWidget::testMicrophoneRecording);
    connect(m_detectCameraButton, &QPushButton::clicked, this, &RecordingSettingsWidget::detectCameras);
    connect(m_previewCameraButton, &QPushButton::clicked, this, &RecordingSettingsWidget::previewCamera);
}

// Puts the stored values into the controls and so discards changes on the page that were not
// saved. It may run again later, so it also sets states that an earlier load could have left
// different.
void RecordingSettingsWidget::loadSettings()
{
    m_loading = true;
    // With their signals blocked, these controls take the stored values without altering sound,
    // frame rate or one another. The radio buttons stay exclusive all the same, since that does
    // not depend on signals.
    const QList<QObject *> blocked{m_pipEnabledCheck, m_fullScreenModeRadio, m_regionModeRadio,
                                   m_formatMp4Radio,  m_formatMkvRadio,      m_formatGifRadio};
    for (QObject *o : blocked)
        o->blockSignals(true);

    // The fallback goes only into the lookup. A stored text that is not a number becomes 0 through
    // toInt.
    auto intValue = [](const char *key, int fallback) {
        return config()->value(QLatin1String(key), fallback).toInt();
    };
    auto boolValue = [](const char *key, bool fallback) {
        return config()->value(QLatin1String(key), fallback).toBool();
    };

    // The numbers are those that saveSettings writes: 0 clear, 1 balanced, 2 compressed. Any other
    // number, such as 7, ends in the last branch as balanced.
    const int quality = intValue("recorder/videoQuality", 1);
    (quality == 0 ? m_qualityClearRadio : quality == 2 ? m_qualityCompressedRadio : m_qualityBalancedRadio)
        ->setChecked(true);
    // Here 0 is silent, 1 system sound, 2 microphone and 3 both, with system sound for any other
    // number.
    const int audio = intValue("recorder/audioSource", 1);
    (audio == 0 ? m_audioNoneRadio : audio == 2 ? m_audioMicRadio : audio == 3 ? m_audioBothRadio : m_audioSystemRadio)
        ->setChecked(true);

    const int format = intValue("recorder/outputFormat", 0);
    const bool gif = format == 2;
    // The GIF reaction is muted, so its effects are repeated here. The stored sound source gives
    // way: a stored 2 shows as silent, and the next save writes 0.
    if (gif) {
        m_formatGifRadio->setChecked(true);
        m_audioNoneRadio->setChecked(true);
        const int six = m_fpsCombo->findData(6);
        if (six >= 0)
            m_fpsCombo->setCurrentIndex(six);
    } else {
        (format == 1 ? m_formatMkvRadio : m_formatMp4Radio)->setChecked(true);
    }
    // Runs for video formats too, because an earlier load of GIF would have left these buttons
    // disabled.
    for (QRadioButton *r : {m_audioSystemRadio, m_audioMicRadio, m_audioBothRadio})
        r->setEnabled(!gif);
    // The spin box clamps to its range: a stored 2500 shows as 1920, and that is what the next
    // save writes.
    m_gifMaxWidthSpin->setValue(intValue("video/gifMaxWidth", 800));
    m_gifHighQualityPaletteCheck->setChecked(boolValue("video/gifHighQualityPalette", true));
    m_gifSettingsWidget->setVisible(gif);

    (intValue("recorder/recordMode", 0) == 1 ? m_fullScreenModeRadio : m_regionModeRadio)->setChecked(true);
    // Comes after the GIF branch, so the stored rate wins over its 6 fps. With GIF and a stored 10
    // the list shows 10; with a stored 25, which is not offered, the 6 remains.
    const int fpsIndex = m_fpsCombo->findData(intValue("recorder/frameRate", 15));
    if (fpsIndex >= 0)
        m_fpsCombo->setCurrentIndex(fpsIndex);
    m_disableAdaptiveFpsCheck->setChecked(boolValue("recorder/disableAdaptiveFps", false));
    m_preferHardwareCheck->setChecked(boolValue("recorder/preferHardwareEncoding", true));

    ThemeManager *theme = ThemeManager::instance();
    // An empty name means that no detection has run or that the last one found nothing. Software
    // is shown in the neutral colour, and any other name counts as hardware and gets the success
    // colour.
    const QString encoder = config()->value(QStringLiteral("recorder/cachedEncoder"), QString()).toString();
    if (encoder.isEmpty())
        setEncoderStatus(tr("未检测（点击按钮检测可用编码器）"), theme->textSecondaryColor());
    else if (encoder == QLatin1String("libx264"))
        setEncoderStatus(tr("当前：%1").arg(encoderDisplayName(encoder)), theme->textSecondaryColor());
    else
        setEncoderStatus(tr("✅ 当前：%1").arg(encoderDisplayName(encoder)), theme->successColor());

    m_showMouseCursorCheck->setChecked(boolValue("recorder/showMouseCursor", true));
    m_showMouseClicksCheck->setChecked(boolValue("recorder/showMouseClicks", true));
    m_showKeyPressesCheck->setChecked(boolValue("recorder/showKeyPresses", false));
    m_showHotkeyHintCheck->setChecked(boolValue("recorder/showHotkeyHint", true));
    m_showControlWindowCheck->setChecked(boolValue("recorder/showControlWindowInFullscreen", true));
    m_pipEnabledCheck->setChecked(boolValue("recorder/pipEnabled", false));
    m_allowScreenshotCheck->setChecked(boolValue("recorder/allowScreenshotDuringRecording", false));

    // Every path has to reach this loop: a control left blocked would no longer react to clicks.
    // An early return added above would have to unblock them first.
    for (QObject *o : blocked)
        o->blockSignals(false);

    // The sliders are not muted, so a changed value updates its label through the connection. An
    // equal value emits nothing, but then the label is already right. Values outside 0 to 500 are
    // clamped.
    m_systemVolumeSlider->setValue(intValue("recorder/systemVolume", 100));
    m_micVolumeSlider->setValue(intValue("recorder/microphoneVolume", 250));
    // Set directly, because toggled comes only with a change of check and would not cover a button
    // that was already in its state.
    m_volumeWidget->setVisible(m_audioBothRadio->isChecked());

    const QString cameraId = config()->value(QStringLiteral("recorder/cameraDeviceId"), QString()).toString();
    if (!cameraId.isEmpty()) {
        // An entry can be found only once the camera list has been filled; setupUi adds none.
        // Without a match the selection stays as it is and the stored id is not touched here.
        const int index = m_cameraCombo->findData(cameraId);
        if (index >= 0) {
            m_cameraCombo->setCurrentIndex(index);
            qDebug() << "[RecordingSettings] ✅ Restored saved camera:" << m_cameraCombo->itemText(index);
        } else {
            qDebug() << "[RecordingSettings] ⚠️ Saved camera not found:" << cameraId;
        }
    }
    qDebug() << "[RecordingSettings] Settings loaded from JSON";
    m_loading = false;
}

// Reads the controls into the configuration and then writes it out. The remembered encoder is left
// out, since the encoder detection stores it itself.
void RecordingSettingsWidget::saveSettings()
{
    JsonConfigManager *c = config();
    // Each of these chains ends in the default, and its numbers must stay the same as in
    // loadSettings. With neither clear nor compressed checked, the value is 1, balanced.
    c->setValue(QStringLiteral("recorder/videoQuality"),
                m_qualityClearRadio->isChecked() ? 0 : m_qualityCompressedRadio->isChecked() ? 2 : 1);
    c->setValue(QStringLiteral("recorder/audioSource"), m_audioNoneRadio->isChecked()  ? 0
                                                        : m_audioMicRadio->isChecked() ? 2
                                                        : m_audioBothRadio->isChecked() ? 3
                                                                                        : 1);
    c->setValue(QStringLiteral("recorder/outputFormat"),
                m_formatGifRadio->isChecked() ? 2 : m_formatMkvRadio->isChecked() ? 1 : 0);
    c->setValue(QStringLiteral("recorder/recordMode"), m_fullScreenModeRadio->isChecked() ? 1 : 0);
    // Stores the rate and not the position: the first item is saved as 6, not 0.
    c->setValue(QStringLiteral("recorder/frameRate"), m_fpsCombo->currentData().toInt());
    // Pairs each key with its check box. A new switch needs a row here and a line with the same
    // key and a fallback in loadSettings, otherwise it is saved but not restored.
    const QList<QPair<const char *, QCheckBox *>> switches{
        {"recorder/disableAdaptiveFps", m_disableAdaptiveFpsCheck},
        {"recorder/preferHardwareEncoding", m_preferHardwareCheck},
        {"recorder/showMouseCursor", m_showMouseCursorCheck},
        {"recorder/showMouseClicks", m_showMouseClicksCheck},
        {"recorder/showKeyPresses", m_showKeyPressesCheck},
        {"recorder/showHotkeyHint", m_showHotkeyHintCheck},
        {"recorder/showControlWindowInFullscreen", m_showControlWindowCheck},
        {"recorder/pipEnabled", m_pipEnabledCheck},
        {"recorder/allowScreenshotDuringRecording", m_allowScreenshotCheck}};
    for (const auto &s : switches)
        c->setValue(QLatin1String(s.first), s.second->isChecked());
    c->setValue(QStringLiteral("recorder/systemVolume"), m_systemVolumeSlider->value());
    c->setValue(QStringLiteral("recorder/microphoneVolume"), m_micVolumeSlider->value());
    // A camera list that was not filled while the page showed says nothing about the stored
    // camera: keep it.
    if (m_camerasListed)
        c->setValue(QStringLiteral("recorder/cameraDeviceId"),
                    m_cameraCombo->currentIndex() >= 0 ? m_cameraCombo->currentData().toString() : QString());
    c->setValue(QStringLiteral("video/gifMaxWidth"), m_gifMaxWidthSpin->value());
    c->setValue(QStringLiteral("video/gifHighQualityPalette"), m_gifHighQualityPaletteCheck->isChecked());
    // The values above are already set in the configuration when save runs. A failure is only
    // logged; the caller gets no result.
    if (c->save()) {
        qDebug() << "[RecordingSettings] Settings saved to JSON";
        qDebug() << "[RecordingSettings] GIF MaxWidth:" << m_gifMaxWidthSpin->value()
                 << "HighQuality:" << m_gifHighQualityPaletteCheck->isChecked();
    } else {
        qWarning() << "[RecordingSettings] Failed to save settings to JSON file";
    }
}

// Uses the label without a null check, so it may be called only after setupUi has created it. Text
// and colour are set together, so a message does not keep the colour of the one before.
void RecordingSettingsWidget::setEncoderStatus(const QString &text, const QColor &color)
{
    m_encoderStatusLabel->setText(text);
    m_encoderStatusLabel->setStyleSheet(colorStyle(color, 12));
}

// The microphone counterpart of setEncoderStatus, with the same need for a finished setupUi.
void RecordingSettingsWidget::setMicStatus(const QString &text, const QColor &color)
{
    m_micStatusLabel->setText(text);
    m_micStatusLabel->setStyleSheet(colorStyle(color, 12));
}

void RecordingSettingsWidget::playMicrophoneTest()
{
    // The recording may have been deleted since the button was shown. Hiding the button then takes
    // away an action that has nothing left to play.
    if (m_micTestFile.isEmpty() || !QFile::exists(m_micTestFile)) {
        m_micPlayButton->hide();
        return;
    }
    // The player starts the media framework, which takes a while: only when first asked.
    if (!m_mediaPlayer) {
        // Both objects are children of the page and are kept for later plays. QMediaPlayer gives
        // no sound until an audio output is attached to it.
        m_mediaPlayer = new QMediaPlayer(this);
        m_audioOutput = new QAudioOutput(this);
        m_mediaPlayer->setAudioOutput(m_audioOutput);
    }
    m_mediaPlayer->setSource(QUrl::fromLocalFile(m_micTestFile));
    // play returns at once, and the sound goes on while the page stays usable.
    m_mediaPlayer->play();
}
