/*
 * Builds the widget tree of a tabbed video editor dialog and connects its controls to the dialog's
 * handlers. setupUi runs the page builders, adds their pages as tabs, then loads the video into
 * the timeline and sets the first trim range. The builders hand controls to one another through
 * member pointers, so their order matters: the player group comes first because its media player
 * is also wired up by the dubbing page. Choices in the combo boxes carry a value as item data
 * beside the translated text, so code can read a setting without parsing the label.
 */
#include "videoeditor/VideoTrimDialog.h"

#include "videoeditor/VideoCommands.h"
#include "videoeditor/VideoEditorStyles.h"
#include "videoeditor/VideoTimelineWidget.h"

#include "ui/theme/SvgIconRecolor.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QStackedLayout>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QVideoWidget>

namespace {

// Icons are drawn white on the editor's coloured buttons.
QIcon buttonIcon(const QString &path)
{
    // The function-local static is built on the first call and then shared by later ones, so
    // buttons in this file draw on a single icon cache.
    static RecoloredIconCache cache(QStringLiteral("[VideoTrimDialog]"));
    return cache.icon(path, QColor(Qt::white));
}

// Returns a button without a parent; the layout it is added to gives it one and with it an owner.
// An empty icon path leaves a text-only button, in which case iconSize has no effect.
QPushButton *makeButton(const QString &text, const QString &icon, int iconSize, const QSize &fixed)
{
    auto *button = new QPushButton(text);
    if (!icon.isEmpty()) {
        button->setIcon(buttonIcon(icon));
        button->setIconSize(QSize(iconSize, iconSize));
    }
    // A default QSize is -1 by -1 and counts as invalid, so passing QSize() leaves the size to the
    // layout.
    if (fixed.isValid())
        button->setFixedSize(fixed);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QLabel *formLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setStyleSheet(VideoEditorStyles::formLabel());
    return label;
}

QGroupBox *styledGroup(const QString &title)
{
    auto *group = new QGroupBox(title);
    group->setStyleSheet(VideoEditorStyles::groupBox());
    return group;
}

// The combo comes back empty. AdjustToContents lets its width follow the items the caller adds
// later, so nothing has to be measured here.
QComboBox *toolCombo(bool withArrow = false)
{
    auto *combo = new QComboBox;
    combo->setMinimumHeight(28);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    combo->setStyleSheet(VideoEditorStyles::toolCombo(withArrow));
    return combo;
}

// The common frame of the compression, speed, conversion and split pages.
QVBoxLayout *toolPageLayout(QWidget *page)
{
    // Handing the page to the constructor installs this as the page's own layout, so widgets added
    // to it later become children of the page.
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(12, 15, 12, 15);
    layout->setSpacing(12);
    return layout;
}

// Call this last on a page. The vertical stretch takes the leftover height and pushes the row to
// the bottom, and the stretch inside the row pushes the button to the right; widgets added
// afterwards would land below the button.
void addActionRow(QVBoxLayout *layout, QPushButton *button)
{
    layout->addStretch();
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(button);
    layout->addLayout(row);
}

// The fixed width makes the controls that follow the captions start at the same x position in
// every settings row that uses one.
QLabel *dubbingCaption(const QString &text)
{
    auto *label = new QLabel(text);
    label->setFixedWidth(80);
    label->setStyleSheet(VideoEditorStyles::dubbingCaption());
    return label;
}

} // namespace

// Expects m_videoPath and m_duration to be set already, since both go to the timeline below. The
// work runs in three stages: build the pages, add the tabs, then fill in the timeline and the
// state that depends on it.
void VideoTrimDialog::setupUi()
{
    auto *mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);

    m_tabWidget = new QTabWidget(this);
    m_tabWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    mainLayout->addWidget(m_tabWidget, 1);

    // Must come before the pages. buildTrimPage places this group in its layout, and
    // buildDubbingPage connects to the m_mediaPlayer created inside it.
    QWidget *playerGroup = buildPlayerGroup();
    // Qt style sheets cascade to child widgets, so the pages added below inherit these rules,
    // while a sheet set directly on a widget wins where the two conflict.
    m_tabWidget->setStyleSheet(VideoEditorStyles::contents() + VideoEditorStyles::tabWidget());

    QWidget *trimPage = buildTrimPage(playerGroup);
    QWidget *compressPage = buildCompressPage();
    QWidget *speedPage = buildSpeedPage();
    QWidget *convertPage = buildConvertPage();
    QWidget *splitPage = buildSplitPage();
    QWidget *dubbingPage = buildDubbingPage();
    // Both calls wait until buildDubbingPage has created the microphone combo and the mode radios.
    // The replace radio starts unchecked and has not toggled yet, so no signal has run
    // onDubbingModeChanged; this direct call brings the page in line with the initial mode.
    populateMicrophoneDevices();
    onDubbingModeChanged();

    // The tab order is set here and differs from the build order: dubbing goes in ahead of audio
    // splitting.
    m_tabWidget->addTab(trimPage, tr("✂️ 裁剪"));
    m_tabWidget->addTab(compressPage, tr("🗜️ 压缩"));
    m_tabWidget->addTab(speedPage, tr("⚡ 变速"));
    m_tabWidget->addTab(convertPage, tr("🔄 格式转换"));
    m_tabWidget->addTab(dubbingPage, tr("🎙️ 配音"));
    m_tabWidget->addTab(splitPage, tr("🔪 音频切分"));
    // Looked up instead of written as a number, which gives 4 with the present order. The lambda
    // captures it by value, so inserting or moving tabs after this point would leave it pointing
    // at the wrong page.
    const int dubbingIndex = m_tabWidget->indexOf(dubbingPage);
    // Connected after the addTab calls on purpose: adding the first tab to an empty QTabWidget
    // makes it current and emits currentChanged, which would run onTabChanged in the middle of
    // setup.
    connect(m_tabWidget, &QTabWidget::currentChanged, this,
            [this, dubbingIndex](int index) { onTabChanged(index, dubbingIndex); });

    // m_timeline exists from buildTrimPage on, so these connections cannot move above that call.
    connect(m_timeline, &VideoTimelineWidget::trimRangeChanged, this, &VideoTrimDialog::onTimelineRangeChanged);
    connect(m_timeline, &VideoTimelineWidget::currentTimeHovered, this, &VideoTrimDialog::onTimelineTimeHovered);
    connect(m_timeline, &VideoTimelineWidget::playTimeRequested, this, &VideoTrimDialog::onPlayTimeRequested);
    m_timeline->setKeyStep(0.1, 1.0);
    // StrongFocus accepts focus by Tab key as well as by click. Asking for focus before the dialog
    // is shown marks the timeline as the widget to receive key presses once the window is active.
    m_timeline->setFocusPolicy(Qt::StrongFocus);
    m_timeline->setFocus();
    m_timeline->setVideoInfo(m_videoPath, m_duration);
    // Reset after setVideoInfo, so an entry pushed by a range signal during loading would be
    // dropped. The index of -1 goes with the empty list, and the push that follows records the
    // whole video as the first state.
    m_rangeHistory.clear();
    m_rangeHistoryIndex = -1;
    pushRangeHistory(0.0, m_duration);
    // Keeps the stored selection equal to the range just pushed to the history, from 0 to the full
    // duration.
    m_trimStart = 0.0;
    m_trimEnd = m_duration;

    // Read back from the timeline instead of reusing m_duration, so the button state reflects the
    // range the widget really holds.
    const double start = m_timeline->startTime();
    const double end = m_timeline->endTime();
    // The selection must be longer than 0.5 by more than the tolerance, so one of exactly 0.5 does
    // not pass. A clip with a total length of 0.3 therefore opens with the export button disabled,
    // while one of 10 opens with it enabled.
    const bool canTrim = end - start > 0.5 + VideoCommands::kTimeTolerance;
    // Goes to the log and nowhere else here; the button depends on canTrim alone.
    const bool hasChanges = start > 0 || end < m_duration;
    m_exportTrimButton->setEnabled(canTrim);
    // Replaces the longer text that buildTrimPage gave the button.
    m_exportTrimButton->setText(tr(" 裁剪..."));
    qDebug() << "[VideoTrimDialog] Preview updated:" << start << "-" << end << "hasChanges:" << hasChanges
             << "canTrim:" << canTrim;
}

// Returns the group without a parent for buildTrimPage to place. As a side effect it creates the
// media player and audio output, which other parts of the dialog reach through members.
QWidget *VideoTrimDialog::buildPlayerGroup()
{
    // Player group: the frame preview and the video output share one stacked area.
    auto *playerGroup = new QGroupBox;
    playerGroup->setStyleSheet(VideoEditorStyles::groupBox());
    playerGroup->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    playerGroup->setMinimumHeight(150);
    auto *playerLayout = new QVBoxLayout(playerGroup);
    playerLayout->setContentsMargins(6, 6, 6, 4);

    auto *playerArea = new QWidget;
    playerArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    playerArea->setMinimumHeight(150);
    m_playerStack = new QStackedLayout(playerArea);
    // StackOne shows just the current widget, so swapping between still frame and running video is
    // a matter of changing the stack's current widget.
    m_playerStack->setStackingMode(QStackedLayout::StackOne);
    m_playerStack->setContentsMargins(0, 0, 0, 0);

    m_framePreviewLabel = new QLabel(tr("🎬\n\n移动鼠标到时间轴查看视频帧 "));
    // Ignored makes the layout disregard the label's size hint. Otherwise a large frame set as
    // pixmap would raise the hint to the size of the picture and push the dialog wider.
    m_framePreviewLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // With scaling off, a pixmap is drawn at its own size and not stretched to the label, which
    // would distort the picture. Whoever sets a frame has to scale it first.
    m_framePreviewLabel->setScaledContents(false);
    m_framePreviewLabel->setAlignment(Qt::AlignCenter);
    QFont previewFont(QStringLiteral("Arial"), 16);
    previewFont.setBold(true);
    m_framePreviewLabel->setFont(previewFont);
    m_framePreviewLabel->setStyleSheet(VideoEditorStyles::framePreview());
    m_playerStack->addWidget(m_framePreviewLabel);

    m_videoWidget = new QVideoWidget;
    m_videoWidget->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_videoWidget->setAspectRatioMode(Qt::KeepAspectRatio);
    m_playerStack->addWidget(m_videoWidget);
    // The dialog opens on the still preview; the video surface stays hidden until the stack is
    // switched.
    m_playerStack->setCurrentWidget(m_framePreviewLabel);

    // Owned by the dialog and not by the player group, because the dubbing page uses the same
    // player. A change to its source, position or output is therefore felt on both pages.
    m_mediaPlayer = new QMediaPlayer(this);
    // Takes the device that is the system default at this moment. Volume runs on a scale from 0 to
    // 1, so 0.8 is slightly below full.
    m_audioOutput = new QAudioOutput(QMediaDevices::defaultAudioOutput(), this);
    m_audioOutput->setVolume(0.8f);
    m_mediaPlayer->setAudioOutput(m_audioOutput);
    m_mediaPlayer->setVideoOutput(m_videoWidget);

    // Playing to the end also moves the player to the stopped state, so stopRangePreview can be
    // reached from here and from the next handler for a single ending. It has to cope with a
    // second call.
    connect(m_mediaPlayer, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia)
            stopRangePreview();
    });
    connect(m_mediaPlayer, &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState state) {
        qDebug() << "[VideoTrimDialog] Playback state changed:" << state;
        // The flag check matters because the player is shared: a stop that has nothing to do with
        // a running range preview is ignored here.
        if (state == QMediaPlayer::StoppedState && m_isPreviewPlaying)
            stopRangePreview();
    });
    // The message shows the numeric error code on its first line and Qt's own description on the
    // second, so the code stays readable whatever language the description is in.
    connect(m_mediaPlayer, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error error, const QString &errorString) {
                qDebug() << "[VideoTrimDialog] Media player error:" << error << errorString;
                showMessage(QMessageBox::Warning, tr("播放器错误"),
                            tr("播放器错误: %1\n%2").arg(static_cast<int>(error)).arg(errorString),
                            VideoEditorStyles::plainBox());
            });
    // The dubbing page connects a second slot to this same signal. Both run on every position
    // update, whichever page started playback, so each has to decide for itself whether the update
    // concerns it.
    connect(m_mediaPlayer, &QMediaPlayer::positionChanged, this, &VideoTrimDialog::onRangePreviewPosition);

    // Stretch 1 here against 0 for the time label gives extra height to the picture, while the
    // label keeps its natural height.
    playerLayout->addWidget(playerArea, 1);
    m_currentTimeLabel = new QLabel(tr("当前时间: 00:00.0"));
    m_currentTimeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_currentTimeLabel->setStyleSheet(VideoEditorStyles::currentTime());
    playerLayout->addWidget(m_currentTimeLabel, 0);
    return playerGroup;
}

// Takes over playerGroup, which must not be null, by adding it to the page's layout. It also
// creates m_timeline and m_exportTrimButton, which setupUi uses after the pages are built.
QWidget *VideoTrimDialog::buildTrimPage(QWidget *playerGroup)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(8, 4, 8, 6);
    layout->setSpacing(4);

    auto *topRow = new QHBoxLayout;
    topRow->setSpacing(6);
    auto *leftColumn = new QVBoxLayout;
    leftColumn->setContentsMargins(0, 0, 0, 0);
    leftColumn->setSpacing(4);
    auto *rightColumn = new QHBoxLayout;
    rightColumn->setContentsMargins(0, 0, 0, 0);
    rightColumn->setSpacing(0);
    // Width is shared 1 to 3 between the cut list and the player: about 200 and 600 pixels out of
    // 800. Minimum widths, such as the 200 pixels of the list, can shift that split in a narrow
    // window.
    topRow->addLayout(leftColumn, 1);
    topRow->addLayout(rightColumn, 3);
    layout->addLayout(topRow, 1);
    rightColumn->addWidget(playerGroup, 1);

    auto *cutGroup = styledGroup(tr("✂️ 删除中间段"));
    auto *cutLayout = new QVBoxLayout(cutGroup);
    cutLayout->setContentsMargins(8, 8, 8, 8);
    cutLayout->setSpacing(6);
    auto *cutButtons = new QHBoxLayout;
    cutButtons->setSpacing(6);
    m_addCutButton = new QPushButton(tr("➕ 添加"));
    m_removeCutButton = new QPushButton(tr("➖ 移除"));
    m_clearCutsButton = new QPushButton(tr("🗑️ 清空"));
    m_addCutButton->setStyleSheet(VideoEditorStyles::button(
        QStringLiteral("#E53935"), QStringLiteral("#D32F2F"), QStringLiteral("#C62828"),
        QStringLiteral("border-radius: 3px; font-size: 11px; padding: 4px 12px; min-width: 65px;")));
    // Shared settings are applied in one pass. The add button already has its own red style, so
    // the comparison keeps the common style of the other two from overwriting it.
    for (QPushButton *b : {m_addCutButton, m_removeCutButton, m_clearCutsButton}) {
        b->setFixedHeight(28);
        b->setCursor(Qt::PointingHandCursor);
        if (b != m_addCutButton)
            b->setStyleSheet(VideoEditorStyles::removeCutButton());
        cutButtons->addWidget(b);
    }
    cutButtons->addStretch();
    // The list starts empty, so there is nothing to remove or clear. The selection handler further
    // down switches the remove button; it does not touch the clear button.
    m_removeCutButton->setEnabled(false);
    m_clearCutsButton->setEnabled(false);
    cutLayout->addLayout(cutButtons);

    m_cutSegmentList = new QListWidget;
    m_cutSegmentList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_cutSegmentList->setMinimumSize(200, 80);
    m_cutSegmentList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_cutSegmentList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_cutSegmentList->setStyleSheet(VideoEditorStyles::cutSegmentList());
    cutLayout->addWidget(m_cutSegmentList, 1);
    leftColumn->addWidget(cutGroup, 1);

    // Timeline.
    auto *timelineGroup = new QGroupBox;
    timelineGroup->setStyleSheet(VideoEditorStyles::groupBox());
    timelineGroup->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // primaryScreen can return null when no screen is present. A height of 0 is passed in that
    // case, so timelineHeightsFor must return usable values for 0 as well. The available geometry
    // leaves out space reserved by the system, such as a taskbar.
    QScreen *screen = QGuiApplication::primaryScreen();
    const TimelineHeights heights = timelineHeightsFor(screen ? screen->availableGeometry().height() : 0);
    // The group is capped separately from the timeline inside it. groupMax has to leave room for
    // the layout margins and the group's frame on top of the timeline's own height, or the
    // timeline gets squeezed.
    timelineGroup->setMaximumHeight(heights.groupMax);
    if (screen)
        qDebug() << "[VideoTrimDialog] Timeline group maxHeight:" << heights.groupMax;
    auto *timelineLayout = new QVBoxLayout(timelineGroup);
    timelineLayout->setContentsMargins(6, 4, 6, 4);
    // The dialog is a parent for the moment only; adding the widget to timelineLayout moves it
    // under timelineGroup. The member pointer stays valid through that move.
    m_timeline = new VideoTimelineWidget(this);
    m_timeline->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_timeline->setMinimumHeight(heights.minimum);
    m_timeline->setMaximumHeight(heights.maximum);
    qDebug() << "[VideoTrimDialog] Timeline widget height range:" << heights.minimum << "-" << heights.maximum;
    timelineLayout->addWidget(m_timeline, 1);
    // Stretch 0 against 1 for the top row: when the dialog grows taller, the extra height goes to
    // the player and the cut list.
    layout->addWidget(timelineGroup, 0);

    // Action row.
    auto *actionRow = new QHBoxLayout;
    actionRow->setContentsMargins(8, 4, 8, 6);
    actionRow->addStretch();
    m_playRangeButton = makeButton(tr(" 播放选区"), QStringLiteral(":/icons/resources/icons/recorder.svg"), 14,
                                   QSize(110, 32));
    m_playRangeButton->setStyleSheet(VideoEditorStyles::button(QStringLiteral("#546E7A"), QStringLiteral("#455A64"),
                                                               QStringLiteral("#37474F"),
                                                               QStringLiteral("border-radius: 4px; font-size: 11px;"
                                                                              " font-weight: bold;")));
    actionRow->addWidget(m_playRangeButton);
    actionRow->addSpacing(10);
    m_exportTrimButton = makeButton(tr(" 导出裁剪视频"), QStringLiteral(":/icons/resources/icons/save_video.svg"), 16,
                                    QSize(140, 32));
    m_exportTrimButton->setStyleSheet(VideoEditorStyles::button(QStringLiteral("#2196F3"), QStringLiteral("#1E88E5"),
                                                                QStringLiteral("#1976D2"),
                                                                QStringLiteral("border-radius: 4px; font-size: 11px;"
                                                                               " font-weight: bold;")));
    actionRow->addWidget(m_exportTrimButton);
    layout->addLayout(actionRow);

    connect(m_playRangeButton, &QPushButton::clicked, this, &VideoTrimDialog::onPlayRangeClicked);
    connect(m_addCutButton, &QPushButton::clicked, this, &VideoTrimDialog::onAddCutSegment);
    connect(m_removeCutButton, &QPushButton::clicked, this, &VideoTrimDialog::onRemoveCutSegment);
    connect(m_clearCutsButton, &QPushButton::clicked, this, &VideoTrimDialog::onClearAllCutSegments);
    // Mirrors the list selection to the timeline. With the third entry selected, remove is enabled
    // and the timeline receives 2; with nothing selected, remove is disabled and it receives -1.
    // The row number is used directly as the segment index, so list and timeline must keep their
    // segments in the same order.
    connect(m_cutSegmentList, &QListWidget::itemSelectionChanged, this, [this]() {
        const QList<QListWidgetItem *> selected = m_cutSegmentList->selectedItems();
        m_removeCutButton->setEnabled(!selected.isEmpty());
        m_timeline->setSelectedSegment(selected.isEmpty() ? -1 : m_cutSegmentList->row(selected.first()));
    });
    connect(m_cutSegmentList, &QListWidget::itemDoubleClicked, this, &VideoTrimDialog::onCutSegmentDoubleClicked);
    connect(m_exportTrimButton, &QPushButton::clicked, this, &VideoTrimDialog::onTrimVideo);
    return page;
}

// Fills the page with defaults and leaves the work to onCompressVideo. Layout and action row come
// from the same helpers as the other tool pages.
QWidget *VideoTrimDialog::buildCompressPage()
{
    auto *page = new QWidget;
    auto *layout = toolPageLayout(page);
    auto *group = styledGroup(tr("压缩设置"));
    auto *form = new QFormLayout(group);
    form->setContentsMargins(15, 15, 15, 15);
    form->setSpacing(12);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_compressQualityCombo = toolCombo(true);
    // The item data is the CRF value, where a lower number means better quality and a larger file.
    // The number appears again in the label, and the percentages there are rough estimates, so a
    // change to one has to be carried over to the other by hand.
    m_compressQualityCombo->addItem(tr("高质量 (CRF 23, 体积约压缩30%)"), 23);
    m_compressQualityCombo->addItem(tr("均衡质量 (CRF 28, 体积约压缩50%)"), 28);
    m_compressQualityCombo->addItem(tr("高压缩 (CRF 32, 体积约压缩70%)"), 32);
    // Index 1 is the balanced entry, CRF 28. The index counts the addItem calls above, so
    // reordering them changes the default.
    m_compressQualityCombo->setCurrentIndex(1);
    form->addRow(formLabel(tr("压缩质量:")), m_compressQualityCombo);

    m_compressResolutionCombo = toolCombo();
    // The data is a short name, not a pixel size: "original" stands for no scaling, and the width
    // and height shown in the labels are not stored. The first item added to an empty combo
    // becomes current, so this is the default.
    m_compressResolutionCombo->addItem(tr("保持原分辨率"), QStringLiteral("original"));
    m_compressResolutionCombo->addItem(QStringLiteral("480p (854x480)"), QStringLiteral("480p"));
    m_compressResolutionCombo->addItem(QStringLiteral("720p (1280x720)"), QStringLiteral("720p"));
    m_compressResolutionCombo->addItem(QStringLiteral("1080p (1920x1080)"), QStringLiteral("1080p"));
    m_compressResolutionCombo->addItem(QStringLiteral("4K (3840x2160)"), QStringLiteral("4K"));
    form->addRow(formLabel(tr("输出分辨率:")), m_compressResolutionCombo);

    m_compressFormatCombo = toolCombo();
    m_compressFormatCombo->addItem(tr("MP4 (推荐)"), QStringLiteral("mp4"));
    m_compressFormatCombo->addItem(QStringLiteral("AVI"), QStringLiteral("avi"));
    m_compressFormatCombo->addItem(QStringLiteral("MOV"), QStringLiteral("mov"));
    m_compressFormatCombo->addItem(QStringLiteral("MKV"), QStringLiteral("mkv"));
    form->addRow(formLabel(tr("输出格式:")), m_compressFormatCombo);
    layout->addWidget(group);

    m_compressButton = makeButton(tr(" 导出压缩视频"), QStringLiteral(":/icons/resources/icons/compress_video.svg"), 16,
                                  QSize(160, 36));
    m_compressButton->setStyleSheet(VideoEditorStyles::button(QStringLiteral("#FF9800"), QStringLiteral("#FB8C00"),
                                                              QStringLiteral("#EF6C00"),
                                                              QStringLiteral("border-radius: 4px; font-size: 11px;"
                                                                             " font-weight: bold;")));
    addActionRow(layout, m_compressButton);
    connect(m_compressButton, &QPushButton::clicked, this, &VideoTrimDialog::onCompressVideo);
    return page;
}

// The speed factors are stored as doubles. Duration is divided by the factor, so a clip of 10
// seconds lasts 20 at 0.5 and about 3.3 at 3.0.
QWidget *VideoTrimDialog::buildSpeedPage()
{
    auto *page = new QWidget;
    auto *layout = toolPageLayout(page);
    auto *group = styledGroup(tr("变速设置"));
    auto *form = new QFormLayout(group);
    form->setContentsMargins(15, 15, 15, 15);
    form->setSpacing(12);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_speedCombo = toolCombo();
    m_speedCombo->addItem(tr("🐌 0.5倍速（慢速）"), 0.5);
    m_speedCombo->addItem(tr("🐢 0.75倍速"), 0.75);
    m_speedCombo->addItem(tr("▶️ 1.0倍速（正常）"), 1.0);
    m_speedCombo->addItem(tr("🐇 1.5倍速"), 1.5);
    m_speedCombo->addItem(tr("🚀 2.0倍速（快速）"), 2.0);
    m_speedCombo->addItem(tr("⚡ 3.0倍速（极速）"), 3.0);
    // Index 2 is the 1.0 entry, so the page opens with the speed unchanged.
    m_speedCombo->setCurrentIndex(2);
    form->addRow(formLabel(tr("播放速度:")), m_speedCombo);

    auto *tip = new QLabel(tr("💡 提示：\n• 0.5倍速：视频/GIF时长变为原来的2倍（慢动作）\n• 2.0倍速：视频/GIF时长变为原来的0.5倍（快进）\n"
                              "• 3.0倍速：视频/GIF时长变为原来的1/3（极速快进）\n• 视频音频音调会保持不变\n• 支持 MP4/AVI/MOV/GIF 等格式"));
    tip->setWordWrap(true);
    tip->setStyleSheet(VideoEditorStyles::tipLabel());
    // The empty label fills the caption column, so the tip lines up beneath the combo instead of
    // spanning the whole row. The split page does the same.
    form->addRow(new QLabel, tip);
    layout->addWidget(group);

    m_speedButton = makeButton(tr(" 导出变速视频"), QStringLiteral(":/icons/resources/icons/recorder.svg"), 16,
                               QSize(160, 36));
    m_speedButton->setStyleSheet(VideoEditorStyles::button(QStringLiteral("#9C27B0"), QStringLiteral("#8E24AA"),
                                                           QStringLiteral("#7B1FA2"),
                                                           QStringLiteral("border-radius: 4px; font-size: 11px;"
                                                                          " font-weight: bold;")));
    addActionRow(layout, m_speedButton);
    connect(m_speedButton, &QPushButton::clicked, this, &VideoTrimDialog::onSpeedVideo);
    return page;
}

// Offers video and audio targets in one combo. The GIF options sit in a group of their own that
// starts hidden, and a change of format calls onConvertFormatChanged with that group.
QWidget *VideoTrimDialog::buildConvertPage()
{
    auto *page = new QWidget;
    auto *layout = toolPageLayout(page);

    auto *targetGroup = styledGroup(tr("🎬 目标格式"));
    auto *targetForm = new QFormLayout(targetGroup);
    targetForm->setContentsMargins(15, 20, 15, 15);
    targetForm->setSpacing(12);
    m_convertFormatCombo = toolCombo();
    m_convertFormatCombo->addItem(tr("📹 MP4 (H.264)"), QStringLiteral("mp4"));
    m_convertFormatCombo->addItem(tr("🎞️ AVI (无损)"), QStringLiteral("avi"));
    m_convertFormatCombo->addItem(tr("🎬 MOV (QuickTime)"), QStringLiteral("mov"));
    m_convertFormatCombo->addItem(tr("🎨 GIF 动图"), QStringLiteral("gif"));
    m_convertFormatCombo->addItem(tr("🎥 WebM (Web)"), QStringLiteral("webm"));
    // Inserted at the current count of 5, the separator takes up index 5 itself, so MP3 is at 6
    // and not 5. Find a format by its data and not by position.
    m_convertFormatCombo->insertSeparator(m_convertFormatCombo->count());
    m_convertFormatCombo->addItem(tr("🎵 MP3 (通用)"), QStringLiteral("mp3"));
    m_convertFormatCombo->addItem(tr("🎼 WAV (无损)"), QStringLiteral("wav"));
    m_convertFormatCombo->addItem(tr("🎧 FLAC (无损压缩)"), QStringLiteral("flac"));
    m_convertFormatCombo->addItem(tr("🔊 AAC (高质量)"), QStringLiteral("aac"));
    m_convertFormatCombo->addItem(tr("🎶 OGG (开源)"), QStringLiteral("ogg"));
    targetForm->addRow(formLabel(tr("转换为:")), m_convertFormatCombo);
    layout->addWidget(targetGroup);

    auto *gifGroup = styledGroup(tr("🎨 GIF 设置"));
    gifGroup->setObjectName(QStringLiteral("gifSettingsGroup"));
    auto *gifForm = new QFormLayout(gifGroup);
    gifForm->setContentsMargins(15, 20, 15, 15);
    gifForm->setSpacing(12);
    m_gifFpsCombo = toolCombo();
    m_gifFpsCombo->addItem(tr("10 FPS (小文件)"), 10);
    m_gifFpsCombo->addItem(tr("15 FPS (推荐)"), 15);
    m_gifFpsCombo->addItem(tr("20 FPS (流畅)"), 20);
    m_gifFpsCombo->addItem(tr("30 FPS (高质量)"), 30);
    m_gifFpsCombo->setCurrentIndex(1);
    gifForm->addRow(formLabel(tr("帧率:")), m_gifFpsCombo);
    m_gifSizeCombo = toolCombo();
    m_gifSizeCombo->addItem(tr("原始尺寸"), QStringLiteral("original"));
    // These values are bare heights without the "p" used on the compression page, so the two sets
    // of names cannot be swapped for one another.
    m_gifSizeCombo->addItem(QStringLiteral("720p (1280x720)"), QStringLiteral("720"));
    m_gifSizeCombo->addItem(QStringLiteral("480p (854x480)"), QStringLiteral("480"));
    m_gifSizeCombo->addItem(QStringLiteral("360p (640x360)"), QStringLiteral("360"));
    // Index 2 selects 480p, just as index 1 above selects 15 FPS, so a GIF does not start out at
    // full size and frame rate.
    m_gifSizeCombo->setCurrentIndex(2);
    gifForm->addRow(formLabel(tr("尺寸:")), m_gifSizeCombo);
    // MP4 is the first format and therefore the current one, so the GIF group has no use yet. Qt
    // layouts skip hidden widgets, so no gap is left on the page.
    gifGroup->hide();
    m_gifSettingsGroup = gifGroup;
    layout->addWidget(gifGroup);

    m_formatTipLabel = new QLabel(tr("💡 提示：转换为 MP4 格式兼容性最好，GIF 适合制作动图分享。"));
    m_formatTipLabel->setWordWrap(true);
    m_formatTipLabel->setStyleSheet(VideoEditorStyles::formatTip());
    layout->addWidget(m_formatTipLabel);

    m_convertButton = makeButton(tr(" 导出转换文件"), QStringLiteral(":/icons/resources/icons/save.svg"), 16,
                                 QSize(160, 36));
    m_convertButton->setStyleSheet(VideoEditorStyles::button(QStringLiteral("#00897B"), QStringLiteral("#00796B"),
                                                             QStringLiteral("#00695C"),
                                                             QStringLiteral("border-radius: 4px; padding: 8px 16px;"
                                                                            " font-size: 13px; font-weight: bold;")));
    addActionRow(layout, m_convertButton);
    connect(m_convertButton, &QPushButton::clicked, this, &VideoTrimDialog::onConvertFormat);
    // Connected after the combo is filled, because the first addItem on an empty combo changes the
    // current index and would call the handler before the page is complete. The captured pointer
    // refers to a child of the page and lives as long as the page does.
    connect(m_convertFormatCombo, &QComboBox::currentIndexChanged, this,
            [this, gifGroup]() { onConvertFormatChanged(gifGroup); });
    return page;
}

// The segment length comes from one of two inputs, a preset or the custom spin box, and the
// preset's data decides which applies.
QWidget *VideoTrimDialog::buildSplitPage()
{
    auto *page = new QWidget;
    auto *layout = toolPageLayout(page);
    auto *group = styledGroup(tr("✂️ 切分设置"));
    auto *form = new QFormLayout(group);
    form->setContentsMargins(15, 20, 15, 15);
    form->setSpacing(12);

    m_splitDurationCombo = new QComboBox;
    m_splitDurationCombo->setMinimumHeight(28);
    m_splitDurationCombo->setStyleSheet(VideoEditorStyles::splitCombo(120));
    // Lengths are stored in seconds. The custom entry stores -1, which cannot clash with a real
    // length because those are positive.
    for (int seconds : {1, 2, 3, 5, 10, 30, 60})
        m_splitDurationCombo->addItem(tr("%1 秒").arg(seconds), seconds);
    m_splitDurationCombo->addItem(tr("自定义..."), -1);
    // Index 1 is the preset of 2 seconds. The spin box holds 5 independently of that, so 5 is what
    // appears when the user first picks the custom entry.
    m_splitDurationCombo->setCurrentIndex(1);
    m_splitCustomSpin = new QSpinBox;
    // The lower bound of 1 rules out a segment length of zero, and 3600 allows up to one hour.
    // QSpinBox holds typed values to this range as well.
    m_splitCustomSpin->setRange(1, 3600);
    m_splitCustomSpin->setValue(5);
    m_splitCustomSpin->setSuffix(tr(" 秒"));
    m_splitCustomSpin->setMinimumHeight(28);
    m_splitCustomSpin->setStyleSheet(VideoEditorStyles::splitSpin());
    // Starts hidden to match the preset chosen above; the combo's handler shows it once the custom
    // entry is picked.
    m_splitCustomSpin->hide();
    auto *lengthRow = new QHBoxLayout;
    lengthRow->addWidget(m_splitDurationCombo);
    lengthRow->addWidget(m_splitCustomSpin);
    lengthRow->addStretch();
    form->addRow(formLabel(tr("每段时长:")), lengthRow);

    m_splitFormatCombo = new QComboBox;
    m_splitFormatCombo->setMinimumHeight(28);
    m_splitFormatCombo->setStyleSheet(VideoEditorStyles::splitCombo(150));
    m_splitFormatCombo->addItem(tr("保持原格式"), QStringLiteral("keep"));
    m_splitFormatCombo->addItem(tr("🎵 MP3"), QStringLiteral("mp3"));
    m_splitFormatCombo->addItem(tr("🎼 WAV"), QStringLiteral("wav"));
    m_splitFormatCombo->addItem(tr("🎧 FLAC"), QStringLiteral("flac"));
    m_splitFormatCombo->addItem(tr("🔊 AAC"), QStringLiteral("aac"));
    m_splitFormatCombo->addItem(tr("🎶 OGG"), QStringLiteral("ogg"));
    form->addRow(formLabel(tr("输出格式:")), m_splitFormatCombo);

    m_splitInfoLabel = new QLabel;
    m_splitInfoLabel->setWordWrap(true);
    m_splitInfoLabel->setStyleSheet(VideoEditorStyles::splitInfo());
    form->addRow(new QLabel, m_splitInfoLabel);
    auto *tip = new QLabel(tr("💡 提示：\n• 将音频按固定时长切分成多个小文件\n• 最后一个片段可能不足指定时长\n"
                              "• 文件将保存到原目录下的子文件夹中\n• 支持 MP3/WAV/FLAC/AAC/OGG/M4A 等格式"));
    tip->setWordWrap(true);
    tip->setStyleSheet(VideoEditorStyles::tipLabel());
    form->addRow(new QLabel, tip);
    layout->addWidget(group);

    m_splitButton = makeButton(tr(" 开始切分"), QStringLiteral(":/icons/resources/icons/save.svg"), 16, QSize(160, 36));
    m_splitButton->setStyleSheet(VideoEditorStyles::button(QStringLiteral("#FF9800"), QStringLiteral("#F57C00"),
                                                           QStringLiteral("#E65100"),
                                                           QStringLiteral("border-radius: 4px; font-size: 11px;"
                                                                          " font-weight: bold;")));
    addActionRow(layout, m_splitButton);

    connect(m_splitButton, &QPushButton::clicked, this, &VideoTrimDialog::onSplitAudio);
    // Visibility is settled before the recalculation. Choosing 10 seconds hides the spin box,
    // choosing the custom entry with its -1 shows it, and onSplitDurationChanged runs in both
    // cases.
    connect(m_splitDurationCombo, &QComboBox::currentIndexChanged, this, [this]() {
        m_splitCustomSpin->setVisible(m_splitDurationCombo->currentData().toInt() == -1);
        onSplitDurationChanged();
    });
    connect(m_splitCustomSpin, &QSpinBox::valueChanged, this, &VideoTrimDialog::onSplitDurationChanged);
    // The default index and spin value were set before the connections existed, so neither
    // triggered the handler. This call runs it once for the starting values, after the inputs and
    // the info label have been created.
    onSplitDurationChanged();
    return page;
}

// Needs m_mediaPlayer from buildPlayerGroup, as the connections at the end use it as sender.
// setupUi follows up with populateMicrophoneDevices and onDubbingModeChanged.
QWidget *VideoTrimDialog::buildDubbingPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);

    auto *videoGroup = new QGroupBox(tr("📹 视频预览"));
    videoGroup->setStyleSheet(VideoEditorStyles::dubbingGroupBox(true));
    videoGroup->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *videoLayout = new QVBoxLayout(videoGroup);
    videoLayout->setContentsMargins(4, 4, 4, 4);
    videoLayout->setSpacing(0);
    // A second video surface for the same player. buildPlayerGroup set the output to
    // m_videoWidget, so no picture shows here until the player's video output is switched to this
    // widget.
    m_dubbingVideoWidget = new QVideoWidget;
    m_dubbingVideoWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_dubbingVideoWidget->setMinimumHeight(150);
    m_dubbingVideoWidget->setAspectRatioMode(Qt::KeepAspectRatio);
    videoLayout->addWidget(m_dubbingVideoWidget);
    auto *positionRow = new QHBoxLayout;
    positionRow->setContentsMargins(0, 6, 0, 0);
    positionRow->setSpacing(8);
    m_dubbingCurrentTimeLabel = new QLabel(QStringLiteral("00:00"));
    // A fixed width on both time labels keeps the slider from shifting as the digits change.
    m_dubbingCurrentTimeLabel->setFixedWidth(45);
    m_dubbingCurrentTimeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_dubbingCurrentTimeLabel->setStyleSheet(VideoEditorStyles::dubbingTime());
    m_dubbingPositionSlider = new QSlider(Qt::Horizontal);
    // With 1000 steps the slider shows a share of the video and not milliseconds: a quarter of the
    // way through is 250, whether the video lasts one minute or ten. Converting to or from a
    // player position therefore needs the duration.
    m_dubbingPositionSlider->setRange(0, 1000);
    m_dubbingPositionSlider->setFixedHeight(18);
    m_dubbingPositionSlider->setStyleSheet(VideoEditorStyles::dubbingPositionSlider());
    m_dubbingTotalTimeLabel = new QLabel(QStringLiteral("00:00"));
    m_dubbingTotalTimeLabel->setFixedWidth(45);
    m_dubbingTotalTimeLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_dubbingTotalTimeLabel->setStyleSheet(VideoEditorStyles::dubbingTime());
    positionRow->addWidget(m_dubbingCurrentTimeLabel);
    positionRow->addWidget(m_dubbingPositionSlider);
    positionRow->addWidget(m_dubbingTotalTimeLabel);
    videoLayout->addLayout(positionRow);
    layout->addWidget(videoGroup, 3);

    auto *settingsGroup = new QGroupBox(tr("⚙️ 配音设置"));
    settingsGroup->setStyleSheet(VideoEditorStyles::dubbingGroupBox(false) + VideoEditorStyles::radioAndCheck());
    // The Maximum policy keeps this group from growing past its size hint, and 220 caps it in any
    // case, so additional height goes to the video above.
    settingsGroup->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    settingsGroup->setMaximumHeight(220);
    auto *settingsLayout = new QVBoxLayout(settingsGroup);
    settingsLayout->setContentsMargins(8, 8, 8, 8);
    settingsLayout->setSpacing(6);

    auto *micRow = new QHBoxLayout;
    micRow->addWidget(dubbingCaption(tr("🎤 录音设备:")));
    m_micDeviceCombo = new QComboBox;
    m_micDeviceCombo->setFixedHeight(28);
    m_micDeviceCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_micDeviceCombo->setStyleSheet(VideoEditorStyles::dubbingCombo());
    micRow->addWidget(m_micDeviceCombo);
    settingsLayout->addLayout(micRow);

    auto *meterRow = new QHBoxLayout;
    meterRow->addWidget(dubbingCaption(tr("🔊 监控:")));
    m_volumeMeter = new QProgressBar;
    m_volumeMeter->setRange(0, 100);
    m_volumeMeter->setValue(0);
    m_volumeMeter->setTextVisible(false);
    m_volumeMeter->setFixedHeight(16);
    m_volumeMeter->setStyleSheet(VideoEditorStyles::volumeMeter());
    meterRow->addWidget(m_volumeMeter);
    settingsLayout->addLayout(meterRow);

    auto *modeRow = new QHBoxLayout;
    modeRow->addWidget(dubbingCaption(tr("⚙️ 模式:")));
    // Radio buttons under the same parent exclude one another automatically. Both end up inside
    // settingsGroup through the layouts, so no QButtonGroup is needed.
    m_replaceAudioRadio = new QRadioButton(tr("替换原声"));
    m_replaceAudioRadio->setToolTip(tr("只保留新录音，删除视频原有声音"));
    m_mixAudioRadio = new QRadioButton(tr("混合原声"));
    m_mixAudioRadio->setToolTip(tr("保留原声 + 新录音混合"));
    m_mixAudioRadio->setChecked(true);
    modeRow->addWidget(m_replaceAudioRadio);
    modeRow->addSpacing(15);
    modeRow->addWidget(m_mixAudioRadio);
    modeRow->addStretch();
    settingsLayout->addLayout(modeRow);

    auto *volumeRow = new QHBoxLayout;
    m_volumeTitleLabel = dubbingCaption(tr("📊 音量:"));
    volumeRow->addWidget(m_volumeTitleLabel);
    auto *originalCaption = new QLabel(tr("原声"));
    originalCaption->setStyleSheet(VideoEditorStyles::dubbingSmallCaption());
    volumeRow->addWidget(originalCaption);
    m_originalVolumeSlider = new QSlider(Qt::Horizontal);
    m_originalVolumeSlider->setRange(0, 100);
    // Mixing is the default mode, so the original sound starts at 30 percent, well under the
    // recording at 100, to keep the voice in front.
    m_originalVolumeSlider->setValue(30);
    m_originalVolumeSlider->setFixedWidth(80);
    m_originalVolumeSlider->setStyleSheet(VideoEditorStyles::volumeSlider());
    volumeRow->addWidget(m_originalVolumeSlider);
    // Written out by hand because the slider's value is set before its signal is connected. If the
    // starting value changes, this text must change with it; the same goes for the recording
    // label.
    m_originalVolumeLabel = new QLabel(QStringLiteral("30%"));
    m_originalVolumeLabel->setFixedWidth(32);
    m_originalVolumeLabel->setStyleSheet(VideoEditorStyles::dubbingSmallCaption());
    volumeRow->addWidget(m_originalVolumeLabel);
    volumeRow->addSpacing(15);
    auto *recordCaption = new QLabel(tr("录音"));
    recordCaption->setStyleSheet(VideoEditorStyles::dubbingSmallCaption());
    volumeRow->addWidget(recordCaption);
    m_recordVolumeSlider = new QSlider(Qt::Horizontal);
    m_recordVolumeSlider->setRange(0, 100);
    m_recordVolumeSlider->setValue(100);
    m_recordVolumeSlider->setFixedWidth(80);
    m_recordVolumeSlider->setStyleSheet(VideoEditorStyles::volumeSlider());
    volumeRow->addWidget(m_recordVolumeSlider);
    m_recordVolumeLabel = new QLabel(QStringLiteral("100%"));
    m_recordVolumeLabel->setFixedWidth(32);
    m_recordVolumeLabel->setStyleSheet(VideoEditorStyles::dubbingSmallCaption());
    volumeRow->addWidget(m_recordVolumeLabel);
    volumeRow->addStretch();
    settingsLayout->addLayout(volumeRow);

    auto *optionRow = new QHBoxLayout;
    optionRow->addWidget(dubbingCaption(tr("🔇 选项:")));
    m_muteDuringDubbingCheck = new QCheckBox(tr("配音时静音播放（防回音）"));
    m_muteDuringDubbingCheck->setToolTip(tr("勾选后配音时视频静音播放，避免麦克风录到扬声器声音导致回音"));
    m_muteDuringDubbingCheck->setChecked(true);
    optionRow->addWidget(m_muteDuringDubbingCheck);
    optionRow->addStretch();
    settingsLayout->addLayout(optionRow);
    layout->addWidget(settingsGroup, 0);

    auto *bottomRow = new QHBoxLayout;
    bottomRow->setContentsMargins(0, 8, 0, 4);
    m_dubbingStatusLabel = new QLabel(tr("<span style='color:#4CAF50;'>●</span> 就绪"));
    // Forces markup to be rendered, which the coloured dot needs. Any later status text is read as
    // markup too, so characters such as < or & in it must be escaped.
    m_dubbingStatusLabel->setTextFormat(Qt::RichText);
    m_dubbingStatusLabel->setStyleSheet(VideoEditorStyles::dubbingStatus());
    bottomRow->addWidget(m_dubbingStatusLabel);
    bottomRow->addStretch();
    m_stopDubbingButton = makeButton(tr(" 停止"), QStringLiteral(":/icons/resources/icons/end_recording.svg"), 16,
                                     QSize(90, 32));
    m_stopDubbingButton->setStyleSheet(VideoEditorStyles::stopDubbingButton());
    // Nothing is being recorded yet, so start is the one available action.
    m_stopDubbingButton->setEnabled(false);
    bottomRow->addWidget(m_stopDubbingButton);
    bottomRow->addSpacing(12);
    m_startDubbingButton = makeButton(tr(" 开始配音"), QStringLiteral(":/icons/resources/icons/start_recording.svg"),
                                      16, QSize(140, 36));
    m_startDubbingButton->setToolTip(tr("视频从头播放，同时录制麦克风\n播放结束自动合成，或点击[停止]提前结束"));
    m_startDubbingButton->setStyleSheet(VideoEditorStyles::startDubbingButton());
    bottomRow->addWidget(m_startDubbingButton);
    layout->addLayout(bottomRow);

    connect(m_startDubbingButton, &QPushButton::clicked, this, &VideoTrimDialog::onStartDubbing);
    connect(m_stopDubbingButton, &QPushButton::clicked, this, &VideoTrimDialog::onStopDubbing);
    // One connection is enough: toggled fires when this radio is switched on and again when the
    // other one switches it off. Connecting both would run the handler twice for each change.
    connect(m_replaceAudioRadio, &QRadioButton::toggled, this, &VideoTrimDialog::onDubbingModeChanged);
    // The slider itself is the context object, so the connection ends when the slider is
    // destroyed. In the pattern, %1 is replaced and the last percent sign stays, so 45 becomes
    // "45%".
    connect(m_originalVolumeSlider, &QSlider::valueChanged, m_originalVolumeSlider,
            [this](int value) { m_originalVolumeLabel->setText(QStringLiteral("%1%").arg(value)); });
    connect(m_recordVolumeSlider, &QSlider::valueChanged, m_recordVolumeSlider,
            [this](int value) { m_recordVolumeLabel->setText(QStringLiteral("%1%").arg(value)); });
    connect(m_mediaPlayer, &QMediaPlayer::positionChanged, this, &VideoTrimDialog::updateDubbingPosition);
    // Durations arrive in milliseconds and the division drops the fraction: 125000 becomes 125
    // seconds and is shown as "02:05". Both parts are padded to two digits. Minutes do not roll
    // over into hours, so 3725000 reads "62:05".
    connect(m_mediaPlayer, &QMediaPlayer::durationChanged, this, [this](qint64 duration) {
        const qint64 secs = duration / 1000;
        m_dubbingTotalTimeLabel->setText(QStringLiteral("%1:%2")
                                             .arg(secs / 60, 2, 10, QLatin1Char('0'))
                                             .arg(secs % 60, 2, 10, QLatin1Char('0')));
    });
    // sliderMoved is emitted while the user drags, not when code calls setValue. Moving the slider
    // to follow playback therefore does not trigger a seek, which valueChanged would do on every
    // update.
    connect(m_dubbingPositionSlider, &QSlider::sliderMoved, this, &VideoTrimDialog::onDubbingSeek);
    return page;
}
