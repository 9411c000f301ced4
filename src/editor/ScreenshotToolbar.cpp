/*
 * Builds the button bar for screenshots and recordings and keeps its look in step with mode, theme
 * and settings. The constructor creates the buttons, connects them and then applies shortcut
 * tooltips and visibility; later changes show, hide, relabel or move the same widgets. Clicks
 * either leave as signals or run one of the bar's own toggles. Mode and scope live in members,
 * while the output format is kept in the configuration and reread when its button is refreshed.
 * The mode setters and the mode toggle all end in updateModeUI, which also puts the bar back
 * beside a known selection.
 */
#include "editor/ScreenshotToolbar.h"

#include "config/JsonConfigManager.h"
#include "annotation/StylePopover.h"
#include "ui/placement/ScreenLayoutWatcher.h"
#include "ui/theme/SeeThroughWindow.h"
#include "ui/theme/ThemeManager.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QMetaType>
#include <QPushButton>

// Construction, buttons, visibility and the two capture modes.

namespace {

// The leading ":/" points into Qt's resource system. The trailing slash is required because
// iconPath simply joins the two parts.
const char *const kIconDir = ":/icons/resources/icons/";

// For example, "recorder.svg" becomes ":/icons/resources/icons/recorder.svg".
QString iconPath(const char *file)
{
    return QLatin1String(kIconDir) + QLatin1String(file);
}

// The fallback is only the default handed to the lookup: a stored value that cannot be turned into
// text gives an empty string instead.
QString configString(const QString &key, const QString &fallback)
{
    return JsonConfigManager::instance()->value(key, fallback).toString();
}

bool configBool(const QString &key, bool fallback)
{
    return JsonConfigManager::instance()->value(key, fallback).toBool();
}

} // namespace

// Static, so toolbars share one count instead of each starting its own.
int ScreenshotToolbar::s_numberCounter = 0;

ScreenshotToolbar::ScreenshotToolbar(QWidget *parent)
    : QWidget(parent)
{
    // Registration lets queued connections carry the two enums, which captureModeChanged and
    // recordingScopeChanged send out.
    qRegisterMetaType<ScreenshotToolbar::CaptureMode>("ScreenshotToolbar::CaptureMode");
    qRegisterMetaType<ScreenshotToolbar::RecordingScope>("ScreenshotToolbar::RecordingScope");
    // Keyboard focus stays with the window being edited; the buttons made in setupUI follow the
    // same rule, except for the AI arrow.
    setFocusPolicy(Qt::NoFocus);

    readStyleMemory();
    bool ok = false;
    // A stored text such as "abc" fails the conversion and 0 is not accepted, so both become 1.
    // Other numbers pass unchanged: a stored 9 stays 9 and ends in the default case of
    // updateTooltipsWithHotkeys.
    m_defaultAIFunction = JsonConfigManager::instance()->value(QStringLiteral("screenshot/defaultAIFunction"), 1).toInt(&ok);
    if (!ok || m_defaultAIFunction == 0)
        m_defaultAIFunction = 1;
    loadToolStyles();

    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    SeeThroughWindow::keepRounded(this, 6);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Qt normally shows tooltips only in an active window, and the attribute above lets this bar
    // appear without becoming active.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    // Placed beside its selection or editor, which follow the monitors.
    ScreenLayoutWatcher::placesItself(this);

    // The order matters: the three calls after setupUI use the button pointers without checking
    // them.
    setupUI();
    setupConnections();
    updateTooltipsWithHotkeys();
    applyButtonVisibility();
}

// The popover is removed while the toolbar is still a complete object, before the QWidget
// destructor deletes the child widgets. Clearing the pointer keeps the rest of the teardown from
// using it.
ScreenshotToolbar::~ScreenshotToolbar()
{
    if (m_stylePopover) {
        m_stylePopover->hide();
        delete m_stylePopover;
        m_stylePopover = nullptr;
    }
    m_toolStyles.clear();
}

// Creates the widgets first and places them afterwards, so the order of creation says nothing
// about the order on screen; the list near the end decides that.
void ScreenshotToolbar::setupUI()
{
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(4, 3, 4, 3);
    m_layout->setSpacing(2);

    // The spoken name is the tooltip's words without the shortcut; a screen reader reads the
    // tooltip only as a description.
    auto makeButton = [this](const QString &name, const QString &tip, const QString &spoken = QString()) {
        // An empty spoken name falls back to the tooltip. Buttons whose tooltip is filled in later
        // must therefore pass one, or a screen reader would have no name for them.
        auto *button = new QPushButton(this);
        button->setObjectName(name);
        button->setToolTip(tip);
        button->setAccessibleName(spoken.isEmpty() ? tip : spoken);
        button->setFocusPolicy(Qt::NoFocus);
        button->setMinimumSize(24, 24);
        return button;
    };

    m_modeSwitchBtn = makeButton(QStringLiteral("modeSwitchButton"), tr("切换到录制模式"));
    m_separator = new QFrame(this);
    m_separator->setObjectName(QStringLiteral("modeSeparator"));
    m_separator->setFrameShape(QFrame::VLine);
    m_separator->setFrameShadow(QFrame::Plain);
    m_separator->setFixedSize(1, 16);

    m_penBtn = makeButton(QStringLiteral("penButton"), tr("画笔"));
    m_lineBtn = makeButton(QStringLiteral("lineButton"), tr("直线"));
    m_arrowBtn = makeButton(QStringLiteral("arrowButton"), tr("箭头"));
    m_circleBtn = makeButton(QStringLiteral("circleButton"), tr("圆形"));
    m_rectBtn = makeButton(QStringLiteral("rectButton"), tr("矩形"));
    m_mosaicBtn = makeButton(QStringLiteral("mosaicButton"), tr("马赛克"));
    m_textBtn = makeButton(QStringLiteral("textButton"), tr("文字"));
    // The tooltip starts empty because updateNumberToolTooltip, called below, supplies it.
    m_numberBtn = makeButton(QStringLiteral("numberButton"), QString(), tr("序号标注"));
    m_polylineBtn = makeButton(QStringLiteral("polylineButton"), tr("折线"));
    updateNumberToolTooltip();

    m_toolGroup = new QButtonGroup(this);
    // In an exclusive group, checking one tool unchecks the previous one, and clicking the checked
    // tool again leaves it checked.
    m_toolGroup->setExclusive(true);
    // The position in this list fixes each tool's id, from 1 for the pen to 9 for the polyline.
    // Both onToolButtonClicked and toolButton work with these ids, so reordering the list changes
    // what a number means, while the visible order is unaffected.
    const QList<QPushButton *> tools = {m_penBtn, m_lineBtn, m_arrowBtn, m_circleBtn, m_rectBtn,
                                        m_mosaicBtn, m_textBtn, m_numberBtn, m_polylineBtn};
    for (int i = 0; i < tools.size(); ++i) {
        tools[i]->setCheckable(true);
        m_toolGroup->addButton(tools[i], i + 1);
    }

    m_undoBtn = makeButton(QStringLiteral("undoButton"), tr("撤销 (Ctrl+Z)"), tr("撤销"));
    m_cropBtn = makeButton(QStringLiteral("cropButton"), tr("裁剪纯色边框"));
    m_scrollingBtn = makeButton(QStringLiteral("scrollingCaptureButton"), tr("滚动截图 (右键: 手动滚动)"),
                                tr("滚动截图"));
    // Makes a right click emit customContextMenuRequested, which setupConnections ties to the
    // scrolling menu.
    m_scrollingBtn->setContextMenuPolicy(Qt::CustomContextMenu);
    // This button and the other AI buttons below with an empty tooltip get it from
    // updateTooltipsWithHotkeys, since the text includes the configured shortcut.
    m_ocrBtn = makeButton(QStringLiteral("ocrButton"), QString(), tr("文字识别"));
    m_qrCodeBtn = makeButton(QStringLiteral("qrCodeButton"), tr("识别二维码/条形码"));
    m_translateBtn = makeButton(QStringLiteral("translateButton"), QString(), tr("翻译"));
    m_tableBtn = makeButton(QStringLiteral("extractTableButton"), QString(), tr("提取表格"));
    m_formulaBtn = makeButton(QStringLiteral("extractFormulaButton"), QString(), tr("提取LaTeX公式"));
    m_analyzeBtn = makeButton(QStringLiteral("analyzeButton"), QString(), tr("LLM解读"));
    m_aiDialogBtn = makeButton(QStringLiteral("aiDialogButton"), QString(), tr("AI对话"));
    m_watermarkBtn = makeButton(QStringLiteral("watermarkButton"), tr("添加/取消水印\n选中：显示水印\n取消：隐藏水印"),
                                tr("添加/取消水印"));
    // Checkable but left out of the tool group, so the watermark stays on or off whichever tool is
    // chosen.
    m_watermarkBtn->setCheckable(true);

    // The main button and its arrow share a container without gaps, so they look like one control
    // and are shown or hidden through a single widget.
    m_aiMenuContainer = new QWidget(this);
    m_aiMenuContainer->setObjectName(QStringLiteral("aiMenuContainer"));
    auto *aiLayout = new QHBoxLayout(m_aiMenuContainer);
    aiLayout->setSpacing(0);
    aiLayout->setContentsMargins(0, 0, 0, 0);
    m_aiMainBtn = new QPushButton(m_aiMenuContainer);
    m_aiMainBtn->setObjectName(QStringLiteral("aiMainButton"));
    m_aiMainBtn->setFocusPolicy(Qt::NoFocus);
    m_aiMainBtn->setMinimumSize(24, 24);
    m_aiArrowBtn = new QPushButton(QStringLiteral("▼"), m_aiMenuContainer);
    m_aiArrowBtn->setObjectName(QStringLiteral("AIMenuButton"));
    m_aiArrowBtn->setFixedWidth(16);
    // Adds the minimum height; the width repeats the fixed 16, so the arrow still cannot grow
    // sideways.
    m_aiArrowBtn->setMinimumSize(16, 24);
    m_aiArrowBtn->setFocusPolicy(Qt::StrongFocus);
    m_aiArrowBtn->setToolTip(tr("点击下拉箭头选择其他功能"));
    m_aiArrowBtn->setAccessibleName(tr("选择其他功能"));
    aiLayout->addWidget(m_aiMainBtn);
    aiLayout->addWidget(m_aiArrowBtn);

    m_saveBtn = makeButton(QStringLiteral("saveButton"), tr("保存 (Ctrl+S)"), tr("保存"));
    m_copyBtn = makeButton(QStringLiteral("copyButton"), tr("复制 (Ctrl+C)"), tr("复制"));
    m_pinBtn = makeButton(QStringLiteral("pinButton"), QString(), tr("贴图"));
    m_closeBtn = makeButton(QStringLiteral("closeButton"), tr("关闭 (Esc)"), tr("关闭"));
    m_scopeBtn = makeButton(QStringLiteral("recordingScopeButton"), tr("切换录制范围：区域/全屏"));
    m_scopeBtn->setText(tr("区域"));
    // Replaces the 24 pixel minimum from makeButton, because this button shows a word instead of
    // an icon.
    m_scopeBtn->setMinimumSize(40, 24);
    m_formatBtn = makeButton(QStringLiteral("recordingFormatButton"), tr("切换录制格式：视频/GIF"));
    m_formatBtn->setMinimumSize(40, 24);
    // These two show their state as text: a screen reader reads that text.
    m_scopeBtn->setAccessibleName(QString());
    m_formatBtn->setAccessibleName(QString());
    updateFormatButton();
    m_startRecordBtn = makeButton(QStringLiteral("startRecordingButton"), tr("开始录制"));

    applyStyleSheets();

    m_layout->addWidget(m_modeSwitchBtn);
    m_layout->addSpacing(6);
    m_layout->addWidget(m_separator);
    m_layout->addSpacing(6);
    // This is the order on screen. The close button stands directly before the recording controls,
    // and updateModeUI depends on finding the scope button there when it restores screenshot mode.
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_arrowBtn, m_penBtn, m_rectBtn, m_circleBtn, m_lineBtn, m_polylineBtn, m_textBtn, m_numberBtn,
             m_mosaicBtn, m_undoBtn, m_cropBtn, m_scrollingBtn, m_ocrBtn, m_translateBtn, m_tableBtn, m_formulaBtn,
             m_analyzeBtn, m_aiDialogBtn, m_qrCodeBtn, m_aiMenuContainer, m_watermarkBtn, m_copyBtn, m_saveBtn,
             m_pinBtn, m_closeBtn, m_scopeBtn, m_formatBtn, m_startRecordBtn})
        m_layout->addWidget(w);

    updateIcons();
    updateModeUI();
    adjustSize();
}

// Needs all buttons to exist, since the lists are used without null checks. The checkable buttons
// and the mode switch take the tool sheet, the remaining ones the plain button sheet.
void ScreenshotToolbar::applyStyleSheets()
{
    ThemeManager *theme = ThemeManager::instance();
    setStyleSheet(theme->toolbarBackgroundStyleSheet());
    const QString toolSheet = theme->toolbarToolButtonStyleSheet();
    const QString buttonSheet = theme->toolbarButtonStyleSheet();
    for (QPushButton *b : {m_modeSwitchBtn, m_penBtn, m_lineBtn, m_arrowBtn, m_circleBtn, m_rectBtn, m_mosaicBtn,
                           m_textBtn, m_numberBtn, m_polylineBtn, m_watermarkBtn})
        b->setStyleSheet(toolSheet);
    for (QPushButton *b : {m_undoBtn, m_cropBtn, m_ocrBtn, m_qrCodeBtn, m_translateBtn, m_tableBtn, m_formulaBtn,
                           m_analyzeBtn, m_aiDialogBtn, m_aiMainBtn, m_aiArrowBtn, m_scrollingBtn, m_saveBtn,
                           m_copyBtn, m_pinBtn, m_closeBtn, m_scopeBtn, m_formatBtn, m_startRecordBtn})
        b->setStyleSheet(buttonSheet);
    if (m_separator) {
        const bool dark = theme->currentTheme() == ThemeManager::Dark;
        // An alpha of 60 out of 255 is about 24 percent, which gives a faint light line on the
        // dark theme and a faint dark line otherwise.
        m_separator->setStyleSheet(QStringLiteral("QFrame { border: none; background: %1; }")
                                       .arg(dark ? QStringLiteral("rgba(255, 255, 255, 60)")
                                                 : QStringLiteral("rgba(0, 0, 0, 60)")));
    }
}

// Meant to run once per toolbar: a second call would add every connection again, and each click
// would then act twice.
void ScreenshotToolbar::setupConnections()
{
    connect(m_modeSwitchBtn, &QPushButton::clicked, this, [this] { toggleCaptureMode(); });
    connect(m_scopeBtn, &QPushButton::clicked, this, [this] { toggleRecordingScope(); });
    connect(m_formatBtn, &QPushButton::clicked, this, [this] { toggleOutputFormat(); });
    connect(m_startRecordBtn, &QPushButton::clicked, this, &ScreenshotToolbar::recordStartClicked);

    // The number button's own slot must run before the group's: it looks at the tool that was
    // current before this click. QAbstractButton emits clicked before the group's idClicked.
    connect(m_numberBtn, &QPushButton::clicked, this, &ScreenshotToolbar::onNumberToolBtnClicked);
    connect(m_toolGroup, &QButtonGroup::idClicked, this, &ScreenshotToolbar::onToolButtonClicked);

    connect(m_undoBtn, &QPushButton::clicked, this, &ScreenshotToolbar::undoClicked);
    connect(m_cropBtn, &QPushButton::clicked, this, &ScreenshotToolbar::cropBordersClicked);
    connect(m_scrollingBtn, &QPushButton::clicked, this, &ScreenshotToolbar::scrollingCaptureClicked);
    connect(m_scrollingBtn, &QPushButton::customContextMenuRequested, this,
            [this](const QPoint &pos) { showScrollingCaptureMenu(pos); });
    connect(m_ocrBtn, &QPushButton::clicked, this, &ScreenshotToolbar::ocrClicked);
    connect(m_qrCodeBtn, &QPushButton::clicked, this, &ScreenshotToolbar::qrCodeClicked);
    // The language is read at the moment of the click, so a changed setting applies without
    // rebuilding the bar.
    connect(m_translateBtn, &QPushButton::clicked, this, [this] {
        requestTranslation(configString(QStringLiteral("translation/targetLanguage"), QStringLiteral("中文")));
    });
    // The lambda takes no argument, so the checked flag that clicked carries is not passed on.
    connect(m_tableBtn, &QPushButton::clicked, this, [this] { emit extractTableClicked(); });
    connect(m_formulaBtn, &QPushButton::clicked, this, [this] { emit extractFormulaClicked(); });
    connect(m_analyzeBtn, &QPushButton::clicked, this, [this] { emit analyzeContentClicked(); });
    connect(m_aiDialogBtn, &QPushButton::clicked, this, [this] { emit aiDialogClicked(); });
    connect(m_aiMainBtn, &QPushButton::clicked, this, [this] { executeAIFunction(m_defaultAIFunction); });
    connect(m_aiArrowBtn, &QPushButton::clicked, this, [this] { showAIMenu(); });
    // toggled also fires when code changes the state, not only on a click, which is why
    // setWatermarkChecked blocks the button's signals.
    connect(m_watermarkBtn, &QPushButton::toggled, this, &ScreenshotToolbar::watermarkToggled);
    connect(m_saveBtn, &QPushButton::clicked, this, &ScreenshotToolbar::saveClicked);
    connect(m_copyBtn, &QPushButton::clicked, this, &ScreenshotToolbar::copyClicked);
    connect(m_pinBtn, &QPushButton::clicked, this, &ScreenshotToolbar::stickyNoteClicked);
    connect(m_closeBtn, &QPushButton::clicked, this, &ScreenshotToolbar::closeClicked);

    connect(ThemeManager::instance(), &ThemeManager::themeChanged, this, [this] { updateTheme(); });
}

// Reads the shortcuts from the configuration on each call, so it has to run again after a shortcut
// or the default AI function changes. With no stored entry, text recognition shows Ctrl+O.
void ScreenshotToolbar::updateTooltipsWithHotkeys()
{
    const QString translateKey = configString(QStringLiteral("hotkeys/translate"), QStringLiteral("Ctrl+T"));
    const QString tableKey = configString(QStringLiteral("hotkeys/extractTable"), QStringLiteral("Ctrl+E"));
    const QString formulaKey = configString(QStringLiteral("hotkeys/extractFormula"), QStringLiteral("Ctrl+M"));
    const QString analyzeKey = configString(QStringLiteral("hotkeys/analyze"), QStringLiteral("Ctrl+I"));
    const QString aiDialogKey = configString(QStringLiteral("hotkeys/aiDialog"), QStringLiteral("Ctrl+D"));
    const QString ocrKey = configString(QStringLiteral("hotkeys/ocr"), QStringLiteral("Ctrl+O"));
    const QString screenshotKey = configString(QStringLiteral("hotkeys/screenshot"), QStringLiteral("F1"));

    m_ocrBtn->setToolTip(tr("文字识别 (%1)").arg(ocrKey));
    m_translateBtn->setToolTip(tr("翻译 (%1)").arg(translateKey));
    m_tableBtn->setToolTip(tr("提取表格 (%1)").arg(tableKey));
    m_formulaBtn->setToolTip(tr("提取LaTeX公式 (%1)").arg(formulaKey));
    m_analyzeBtn->setToolTip(tr("LLM解读 (%1)").arg(analyzeKey));
    m_aiDialogBtn->setToolTip(tr("AI对话 (%1)").arg(aiDialogKey));
    // The key shown here is the one stored for screenshots, F1 by default; pinning has no entry of
    // its own.
    m_pinBtn->setToolTip(tr("贴图 (%1)").arg(screenshotKey));

    QString aiTip;
    QString aiName;
    // Case 1 and the default show the same shortcut and differ only in wording. The spoken name is
    // set apart from the tooltip so that it leaves the shortcut out.
    switch (m_defaultAIFunction) {
    case 1: aiTip = tr("LLM翻译 (%1)").arg(translateKey); aiName = tr("LLM翻译"); break;
    case 2: aiTip = tr("提取表格 (%1)").arg(tableKey); aiName = tr("提取表格"); break;
    case 3: aiTip = tr("提取LaTeX公式 (%1)").arg(formulaKey); aiName = tr("提取LaTeX公式"); break;
    case 4: aiTip = tr("LLM解读 (%1)").arg(analyzeKey); aiName = tr("LLM解读"); break;
    case 5: aiTip = tr("AI对话 (%1)").arg(aiDialogKey); aiName = tr("AI对话"); break;
    default: aiTip = tr("翻译 (%1)").arg(translateKey); aiName = tr("翻译"); break;
    }
    m_aiMainBtn->setToolTip(aiTip);
    m_aiMainBtn->setAccessibleName(aiName);
}

// Sets each listed widget to its configured state, which also reveals hidden ones. In recording
// mode that would bring the drawing tools back, so updateModeUI calls it only on the way to
// screenshot mode.
void ScreenshotToolbar::applyButtonVisibility()
{
    // The separate AI buttons are off by default, while the combined AI control is on. Save, copy
    // and close have no entry here and cannot be switched off through these settings.
    const struct
    {
        QWidget *widget;
        const char *key;
        bool fallback;
    } entries[] = {
        {m_penBtn, "toolbar/show_pen", true},
        {m_lineBtn, "toolbar/show_line", true},
        {m_polylineBtn, "toolbar/show_polyline", true},
        {m_arrowBtn, "toolbar/show_arrow", true},
        {m_circleBtn, "toolbar/show_circle", true},
        {m_rectBtn, "toolbar/show_rect", true},
        {m_mosaicBtn, "toolbar/show_mosaic", true},
        {m_textBtn, "toolbar/show_text", true},
        {m_numberBtn, "toolbar/show_number", true},
        {m_undoBtn, "toolbar/show_undo", true},
        {m_cropBtn, "toolbar/show_crop", true},
        {m_scrollingBtn, "toolbar/show_scrollingCapture", true},
        {m_ocrBtn, "toolbar/show_ocr", true},
        {m_qrCodeBtn, "toolbar/show_qrCode", true},
        {m_aiMenuContainer, "toolbar/show_ai", true},
        {m_translateBtn, "toolbar/show_translate", false},
        {m_tableBtn, "toolbar/show_extractTable", false},
        {m_formulaBtn, "toolbar/show_extractFormula", false},
        {m_analyzeBtn, "toolbar/show_analyze", false},
        {m_aiDialogBtn, "toolbar/show_aiDialog", false},
        {m_watermarkBtn, "toolbar/show_watermark", true},
        {m_pinBtn, "toolbar/show_sticky", true},
    };
    for (const auto &e : entries)
        e.widget->setVisible(configBool(QLatin1String(e.key), e.fallback));
    // Hidden widgets take no room in the layout, so the bar is resized to what remains visible.
    adjustSize();
}

// Brings the whole bar in line with m_captureMode, m_recordingScope and m_recordingModeAvailable.
// Set those members first; calling it again without a change is harmless apart from closing the
// style popover.
void ScreenshotToolbar::updateModeUI()
{
    m_modeSwitchBtn->setVisible(m_recordingModeAvailable);
    m_modeSwitchBtn->setText(QString());
    const bool recording = m_captureMode == Recording;
    // The icon and the tooltip show the mode a click leads to, not the current one: in screenshot
    // mode the button carries the recorder icon.
    m_modeSwitchBtn->setIcon(createColoredIcon(iconPath(recording ? "area_screenshot.svg" : "recorder.svg")));
    m_modeSwitchBtn->setIconSize(QSize(20, 20));
    m_modeSwitchBtn->setToolTip(recording ? tr("切换到截图模式") : tr("切换到录制模式"));
    m_modeSwitchBtn->setAccessibleName(m_modeSwitchBtn->toolTip());
    m_separator->setVisible(m_recordingModeAvailable);

    if (recording) {
        // A new screenshot-only button must be added here, or it stays visible while recording. If
        // it has a visibility setting it also belongs in applyButtonVisibility, which brings it
        // back.
        for (QWidget *w : std::initializer_list<QWidget *>{
                 m_penBtn, m_lineBtn, m_arrowBtn, m_circleBtn, m_rectBtn, m_mosaicBtn, m_textBtn, m_numberBtn,
                 m_polylineBtn, m_undoBtn, m_cropBtn, m_scrollingBtn, m_ocrBtn, m_qrCodeBtn, m_aiMenuContainer,
                 m_translateBtn, m_tableBtn, m_formulaBtn, m_analyzeBtn, m_aiDialogBtn, m_watermarkBtn, m_saveBtn,
                 m_copyBtn, m_pinBtn})
            w->hide();
        m_scopeBtn->show();
        m_formatBtn->show();
        m_startRecordBtn->show();
        // Taking the button out and adding it again moves it to the end, behind the start button.
        // removeWidget only gives up the place in the layout; the button keeps its parent.
        m_layout->removeWidget(m_closeBtn);
        m_layout->addWidget(m_closeBtn);
    } else {
        m_scopeBtn->hide();
        m_formatBtn->hide();
        m_startRecordBtn->hide();
        applyButtonVisibility();
        // The recording branch hides these two and applyButtonVisibility does not cover them, so
        // they must be shown here.
        m_saveBtn->show();
        m_copyBtn->show();
        m_layout->removeWidget(m_closeBtn);
        // Looked up after the removal, which can shift the positions. In the initial layout close
        // is item 28 and scope 29, counting the spacings; once close is out, scope is at 28, and
        // inserting there puts close in front of it again. The earlier index 29 would place it
        // behind.
        const int scopeIndex = m_layout->indexOf(m_scopeBtn);
        if (scopeIndex >= 0)
            m_layout->insertWidget(scopeIndex, m_closeBtn);
        else
            m_layout->addWidget(m_closeBtn);
    }

    m_scopeBtn->setText(m_recordingScope == FullScreen ? tr("全屏") : tr("区域"));
    updateFormatButton();
    m_closeBtn->show();
    if (m_stylePopover)
        m_stylePopover->hide();
    adjustSize();

    // Comes after adjustSize so that the placement works with the new size. Until the bar has been
    // given a selection and a screen, for instance during construction, there is nothing to align
    // with.
    if (!m_selectionRect.isNull() && !m_screenRect.isNull())
        updatePosition(m_selectionRect, m_screenRect);
}

// A request for recording falls back to screenshot mode when recording is unavailable. Unlike
// toggleCaptureMode this emits no captureModeChanged, so a caller has to inform others itself.
void ScreenshotToolbar::setCaptureMode(ScreenshotToolbar::CaptureMode mode)
{
    m_captureMode = (mode == Recording && m_recordingModeAvailable) ? Recording : Screenshot;
    updateModeUI();
}

void ScreenshotToolbar::setRecordingModeAvailable(bool available)
{
    m_recordingModeAvailable = available;
    // Losing recording while it is the current mode returns the bar to screenshot mode, again
    // without a signal.
    if (!available && m_captureMode == Recording)
        m_captureMode = Screenshot;
    updateModeUI();
}

void ScreenshotToolbar::setWatermarkChecked(bool checked)
{
    // Without the block, setChecked would emit toggled and the change would look like a click by
    // the user. The previous blocking state is restored, so a block set by a caller stays in
    // force.
    const bool blocked = m_watermarkBtn->blockSignals(true);
    m_watermarkBtn->setChecked(checked);
    m_watermarkBtn->blockSignals(blocked);
}

void ScreenshotToolbar::toggleCaptureMode()
{
    const CaptureMode old = m_captureMode;
    // Only entering recording mode depends on availability; leaving it is always possible. A
    // refused switch refreshes the bar and emits nothing.
    if (old == Screenshot && !m_recordingModeAvailable) {
        updateModeUI();
        return;
    }
    m_captureMode = old == Screenshot ? Recording : Screenshot;
    updateModeUI();
    // Emitted last, so listeners find the bar already showing the new mode.
    emit captureModeChanged(m_captureMode);
}

// The scope is kept only in the member, whereas toggleOutputFormat writes its choice to the
// configuration.
void ScreenshotToolbar::toggleRecordingScope()
{
    m_recordingScope = m_recordingScope == Region ? FullScreen : Region;
    m_scopeBtn->setText(m_recordingScope == FullScreen ? tr("全屏") : tr("区域"));
    fitToTexts();
    emit recordingScopeChanged(m_recordingScope);
}

void ScreenshotToolbar::toggleOutputFormat()
{
    JsonConfigManager *config = JsonConfigManager::instance();
    const int old = config->value(QStringLiteral("recorder/outputFormat"), 0).toInt();
    // Switches between 0 and 2. Any other stored value counts as not 2, so a 1 becomes 2 on the
    // first click.
    config->setValue(QStringLiteral("recorder/outputFormat"), old == 2 ? 0 : 2);
    // Going from 2 back to 0 also overwrites the stored audio source with 1; the opposite
    // direction leaves it alone.
    if (old == 2)
        config->setValue(QStringLiteral("recorder/audioSource"), 1);
    // Must follow setValue, because the label is taken from the configuration and not from a
    // member.
    updateFormatButton();
    fitToTexts();
}

void ScreenshotToolbar::fitToTexts()
{
    // A translated scope or format name can be longer than the one it replaces: the bar grows to
    // it and keeps its place by the selection.
    adjustSize();
    if (!m_selectionRect.isNull() && !m_screenRect.isNull())
        updatePosition(m_selectionRect, m_screenRect);
}

void ScreenshotToolbar::updateFormatButton()
{
    if (!m_formatBtn)
        return;
    // A missing entry counts as 0, and every value except 2 is shown as video. Only the text
    // changes here; fitting the bar to it is left to the caller.
    const int format = JsonConfigManager::instance()->value(QStringLiteral("recorder/outputFormat"), 0).toInt();
    m_formatBtn->setText(format == 2 ? QStringLiteral("GIF") : tr("视频"));
}

// Valid ids run from 1 to 9, as given out in setupUI. Any other id yields a null pointer, so
// callers have to check the result.
QPushButton *ScreenshotToolbar::toolButton(int toolId) const
{
    return m_toolGroup ? qobject_cast<QPushButton *>(m_toolGroup->button(toolId)) : nullptr;
}
