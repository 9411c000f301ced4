/*
 * Builds the dialog, fills its model list, keeps its look in step with the theme, and restores and
 * saves its place and size. The constructor relies on its order: encode the capture, create the
 * widgets in setupUI, style and fill them, resize, and position last. Entries of m_models run
 * parallel to those of the model box, so a box index picks the model, and changing it drops a
 * running request and starts an empty conversation. Moves made by the program go through
 * moveByProgram, which lets moveEvent recognise the user's own moves; closeEvent stores the
 * position only after one of those.
 */
#include "ai/AIDialogWindow.h"

#include "ai/ConversationView.h"
#include "ai/SkarboAIService.h"
#include "config/JsonConfigManager.h"
#include "ui/theme/ThemeManager.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDebug>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {

JsonConfigManager *config()
{
    return JsonConfigManager::instance();
}

// Falls back to a 1280x800 area at the origin when there is no primary screen, so callers can
// compute sizes without a null check.
QRect primaryAvailable()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
}

} // namespace

AIDialogWindow::AIDialogWindow(const QPixmap &image, const QRect &captureArea, QWidget *parent)
    : QWidget(parent)
    , m_image(image)
    , m_captureArea(captureArea)
{
    // Raised until the constructor ends, so that moveEvent does not take the placements made below
    // for the user's.
    m_constructing = true;
    m_networkManager = new QNetworkAccessManager(this);
    m_service = SkarboAIService::instance();

    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    setWindowTitle(tr("AI 对话"));
    // Closing the window also deletes it, so whoever creates it must not use the pointer after a
    // close or delete it a second time.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("AIDialogWindow"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/resources/icons/app.ico")));

    m_imagePayload = m_service->encodeImageBase64(m_image);
    // Fits the image into 400x400 and keeps its proportions: 1600x800 becomes 400x200, and a
    // 100x50 capture is enlarged to the same size. A null image leaves m_thumbnail null.
    if (!m_image.isNull())
        m_thumbnail = m_image.toImage().scaled(400, 400, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    // Has to follow the thumbnail, which setupUI hands to the view, and to precede updateTheme,
    // which uses the widgets without null checks.
    setupUI();
    updateTheme();
    loadPromptTemplates();
    showScreenshotPreview();
    // The user types the question right away: the input, not the model list, takes the keys.
    m_inputEdit->setFocus();

    connect(ThemeManager::instance(), &ThemeManager::themeChanged, this, &AIDialogWindow::updateTheme);

    const QRect available = primaryAvailable();
    // The default of -1 stands for "no size stored yet" and leads to the computed size below.
    int width = config()->value(QStringLiteral("window/aiDialog/width"), -1).toInt();
    int height = config()->value(QStringLiteral("window/aiDialog/height"), -1).toInt();
    if (width < 1 || height < 1) {
        // First use takes 60% of the width and 80% of the height, capped at 550x650. An available
        // area of 1920x1040 gives 1152 and 832, so the caps apply; one of 800x700 gives 480x560.
        width = qMin(available.width() * 60 / 100, 550);
        height = qMin(available.height() * 80 / 100, 650);
    } else {
        // A stored size is cut to the present screen, then raised to at least 400x350. With
        // 1280x800 available, a stored 2000x300 becomes 1280x350. The minimum is applied last, so
        // it wins on a very small screen.
        width = qMax(qMin(width, available.width()), 400);
        height = qMax(qMin(height, available.height()), 350);
    }
    resize(width, height);

    // The size must be set by now, because the overlap test and the placement both use it.
    // loadUserPreferredPosition has already moved the window when it returns true, so pos() is the
    // restored place; it is given up when the window would cover part of the capture.
    if (loadUserPreferredPosition()) {
        if (m_captureArea.isValid() && QRect(pos(), size()).intersects(m_captureArea)) {
            qInfo().noquote() << "[AIDialogWindow] User preferred position overlaps with capture area, using smart positioning";
            positionNearCaptureArea();
        }
    } else if (m_captureArea.isValid()) {
        positionNearCaptureArea();
    } else {
        moveByProgram(available.center() - QPoint(width / 2, height / 2));
    }
    m_constructing = false;
}

// Ends both kinds of request and cuts the connections while the object is still whole. The service
// and the theme manager are shared instances that can go on emitting, and a late signal must not
// reach a partly destroyed window.
AIDialogWindow::~AIDialogWindow()
{
    qInfo().noquote() << "[AIDialogWindow] Destroying window, cleaning up...";
    abortCustomReply();
    abandonOwnRequest();
    disconnect(m_service, nullptr, this, nullptr);
    disconnect(ThemeManager::instance(), nullptr, this, nullptr);
    qInfo().noquote() << "[AIDialogWindow] Window destroyed";
}

// Creates the widgets from top to bottom: model bar, then a splitter with the conversation above
// and the templates, input and buttons below. Called once from the constructor; the colours and
// most of the final heights come later from updateTheme.
void AIDialogWindow::setupUI()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);

    auto *topBar = new QWidget(this);
    auto *topLayout = new QHBoxLayout(topBar);
    topLayout->setContentsMargins(4, 0, 4, 0);
    topLayout->setSpacing(10);
    auto *modelLabel = new QLabel(tr("🤖 选择AI模型:"), topBar);
    modelLabel->setStyleSheet(QStringLiteral("font-size: 10pt; color: #444; font-weight: bold;"));
    m_modelSelector = new QComboBox(topBar);
    m_modelSelector->setMinimumWidth(200);
    m_modelSelector->setMaximumWidth(320);
    m_modelSelector->setToolTip(tr("选择要使用的AI模型"));
    m_newChatButton = new QPushButton(tr("🗑️ 新对话"), topBar);
    m_newChatButton->setFixedHeight(28);
    m_newChatButton->setToolTip(tr("清除对话历史，开始新的对话"));
    topLayout->addWidget(modelLabel);
    topLayout->addWidget(m_modelSelector);
    topLayout->addStretch();
    topLayout->addWidget(m_newChatButton);
    layout->addWidget(topBar);
    // Connected before the list is filled, which is why loadAvailableModels blocks the box's
    // signals. Otherwise the first added entry would count as a choice and overwrite the stored
    // last model.
    connect(m_modelSelector, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &AIDialogWindow::onModelSelectorChanged);
    connect(m_newChatButton, &QPushButton::clicked, this, &AIDialogWindow::onNewChatClicked);

    loadAvailableModels();

    m_splitter = new QSplitter(Qt::Vertical, this);
    m_splitter->setHandleWidth(2);
    auto *topPane = new QWidget(m_splitter);
    auto *topPaneLayout = new QVBoxLayout(topPane);
    topPaneLayout->setContentsMargins(0, 0, 0, 0);
    topPaneLayout->setSpacing(6);
    m_replyView = new ConversationView(topPane);
    m_replyView->setThumbnail(m_thumbnail);
    m_replyView->setOpenLinks(false);
    m_replyView->setPlaceholderText(tr("截图后，输入问题开始对话..."));
    m_replyView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_replyView, &QWidget::customContextMenuRequested, this, &AIDialogWindow::onReplyContextMenu);
    topPaneLayout->addWidget(m_replyView);

    auto *bottomPane = new QWidget(m_splitter);
    auto *bottomLayout = new QVBoxLayout(bottomPane);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    bottomLayout->setSpacing(6);

    auto *templateRow = new QHBoxLayout;
    templateRow->setSpacing(6);
    m_templateCombo = new QComboBox(bottomPane);
    m_manageTemplatesButton = new QPushButton(tr("管理"), bottomPane);
    m_manageTemplatesButton->setFixedWidth(60);
    m_saveTemplateButton = new QPushButton(tr("保存"), bottomPane);
    m_saveTemplateButton->setFixedWidth(70);
    templateRow->addWidget(new QLabel(tr("📋 模板:"), bottomPane));
    templateRow->addWidget(m_templateCombo, 1);
    templateRow->addWidget(m_manageTemplatesButton);
    templateRow->addWidget(m_saveTemplateButton);
    bottomLayout->addLayout(templateRow);
    connect(m_templateCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, &AIDialogWindow::onTemplateSelected);
    connect(m_manageTemplatesButton, &QPushButton::clicked, this, &AIDialogWindow::onManageTemplatesClicked);
    connect(m_saveTemplateButton, &QPushButton::clicked, this, &AIDialogWindow::onSaveTemplateClicked);

    m_inputEdit = new QTextEdit(bottomPane);
    // Pasted text loses its formatting, so the question stays plain text.
    m_inputEdit->setAcceptRichText(false);
    m_inputEdit->setPlaceholderText(tr("请输入您的问题...\nEnter 发送，Shift+Enter 换行"));
    m_inputEdit->setMinimumHeight(45);
    // Lets eventFilter see Enter before the editor turns it into a line break.
    m_inputEdit->installEventFilter(this);
    bottomLayout->addWidget(m_inputEdit);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(8);
    m_sendButton = new QPushButton(tr("📤 发送"), bottomPane);
    m_sendButton->setMinimumWidth(100);
    m_stopButton = new QPushButton(tr("⏹ 停止"), bottomPane);
    m_stopButton->setMinimumWidth(100);
    m_stopButton->hide();
    m_clearButton = new QPushButton(tr("🔄 清空"), bottomPane);
    m_thinkingToggle = new QPushButton(tr("💡 深度思考"), bottomPane);
    m_thinkingToggle->setCheckable(true);
    m_thinkingToggle->setToolTip(tr("开启后AI会先进行推理思考再回答，适合复杂问题（会消耗更多时间和Token）"));
    buttonRow->addWidget(m_sendButton);
    buttonRow->addWidget(m_stopButton);
    buttonRow->addWidget(m_clearButton);
    buttonRow->addStretch();
    buttonRow->addWidget(m_thinkingToggle);
    bottomLayout->addLayout(buttonRow);
    connect(m_sendButton, &QPushButton::clicked, this, &AIDialogWindow::onSendClicked);
    connect(m_stopButton, &QPushButton::clicked, this, &AIDialogWindow::onStopClicked);
    connect(m_clearButton, &QPushButton::clicked, this, &AIDialogWindow::onClearClicked);

    m_splitter->addWidget(topPane);
    m_splitter->addWidget(bottomPane);
    // Height gained or lost when the window is resized is shared 7 to 3 between the conversation
    // and the input pane.
    m_splitter->setStretchFactor(0, 7);
    m_splitter->setStretchFactor(1, 3);
    // Neither pane can be dragged down to nothing, so the conversation and the input both stay
    // reachable.
    m_splitter->setCollapsible(0, false);
    m_splitter->setCollapsible(1, false);
    layout->addWidget(m_splitter, 1);
    // Records the ratio while the handle is dragged but does not call save() for each step;
    // closeEvent does that.
    connect(m_splitter, &QSplitter::splitterMoved, this, [this] {
        const QList<int> sizes = m_splitter->sizes();
        if (sizes.size() == 2 && sizes[0] + sizes[1] > 0)
            config()->setValue(QStringLiteral("window/aiDialog/contentSplitRatio"),
                               double(sizes[0]) / double(sizes[0] + sizes[1]));
    });
    restoreSplitRatio();
}

// Applies the stored share of the upper pane. With no stored value the default of -1 returns early
// and the stretch factors decide.
void AIDialogWindow::restoreSplitRatio()
{
    double ratio = config()->value(QStringLiteral("window/aiDialog/contentSplitRatio"), -1.0).toDouble();
    if (ratio <= 0.0)
        return;
    // Keeps both panes usable whatever was stored: 0.95 becomes 0.9 and 0.1 becomes 0.3.
    ratio = qBound(0.3, ratio, 0.9);
    // The splitter has no final height while the window is being constructed, so the sizes are set
    // on a later turn of the event loop. Passing this as the context cancels the call if the
    // window is destroyed first. A height of 600 and a ratio of 0.75 give 450 and 150.
    QTimer::singleShot(0, this, [this, ratio] {
        const int total = m_splitter->height();
        if (total <= 0)
            return;
        const int first = int(total * ratio);
        m_splitter->setSizes({first, total - first});
    });
}

// Derives the ratio from the current pane sizes, so 450 and 150 store 0.75. Sizes that add up to
// zero are ignored, which leaves the earlier ratio in place and avoids a division by zero.
void AIDialogWindow::storeSplitRatio()
{
    const QList<int> sizes = m_splitter->sizes();
    if (sizes.size() != 2 || sizes[0] + sizes[1] <= 0)
        return;
    const double ratio = double(sizes[0]) / double(sizes[0] + sizes[1]);
    config()->setValue(QStringLiteral("window/aiDialog/contentSplitRatio"), ratio);
    qInfo().noquote() << "[AIDialogWindow] Saved content splitter ratio:" << ratio;
}

// Rebuilds m_models and the box together; each option is appended along with its box entry, and
// this equal order must be kept because the index is the only link between them. With the built-in
// service on and one enabled multimodal service, the entries are vision 0, text 1 and the user's
// service 2.
void AIDialogWindow::loadAvailableModels()
{
    // Holds back currentIndexChanged for the whole rebuild, including the final selection, so
    // loading neither stores a model choice nor resets a conversation.
    QSignalBlocker blocker(m_modelSelector);
    m_models.clear();
    m_modelSelector->clear();
    AIServiceConfig *ai = AIServiceConfig::instance();
    // Reads the service settings afresh, so changes made since they were last loaded show up in
    // this window.
    ai->reload();
    if (ai->useSkarboAI()) {
        ModelOption vision;
        vision.displayName = tr("Skarbo AI - 视觉模型");
        vision.serviceId = QStringLiteral("skarbo-vision");
        vision.supportsVision = true;
        vision.isSkarboAI = true;
        m_models << vision;
        m_modelSelector->addItem(vision.displayName);
        m_modelSelector->setItemData(m_modelSelector->count() - 1, tr("Skarbo AI（支持图片识别）"), Qt::ToolTipRole);
        ModelOption text;
        text.displayName = tr("Skarbo AI - 语言模型");
        text.serviceId = QStringLiteral("skarbo-text");
        text.isSkarboAI = true;
        m_models << text;
        m_modelSelector->addItem(text.displayName);
        m_modelSelector->setItemData(m_modelSelector->count() - 1, tr("Skarbo AI（仅文本，自动识别文字）"), Qt::ToolTipRole);
    }
    if (ai->useCustomService()) {
        const QList<LLMServiceConfig> services = ai->llmServices();
        for (const LLMServiceConfig &service : services) {
            if (!service.enabled)
                continue;
            // Only services that accept images are offered here, since the conversation is about a
            // capture; the others are logged and skipped.
            if (service.capability != LLMServiceConfig::Multimodal) {
                qInfo().noquote() << "[AIDialogWindow] Skipping text-only model for AI Dialog:" << service.name;
                continue;
            }
            ModelOption option;
            option.displayName = service.name;
            option.serviceId = service.id;
            option.supportsVision = true;
            // The option holds its own copy of the service settings, so it does not depend on the
            // local list, which ends with this block.
            option.config = service;
            m_models << option;
            m_modelSelector->addItem(option.displayName);
            m_modelSelector->setItemData(m_modelSelector->count() - 1,
                                         QStringLiteral("%1（支持图片识别）").arg(service.name), Qt::ToolTipRole);
        }
    }
    // The hint takes index 0 without a matching option, so m_models stays empty and index 0 must
    // not be used to look one up; onModelSelectorChanged rejects it by its range check.
    if (m_models.isEmpty()) {
        m_modelSelector->addItem(tr("⚠️ 请配置支持图片识别的AI模型"));
        m_modelSelector->setEnabled(false);
        qInfo().noquote() << "[AIDialogWindow] No multimodal models available - AI Dialog requires vision models";
        return;
    }
    m_modelSelector->setEnabled(true);
    // The model used last is preferred, found by its id because positions shift as services are
    // added or removed. If the id is empty or no longer listed, the first option with vision is
    // taken.
    const QString lastId = config()->value(QStringLiteral("ai/lastModelServiceId"), QString()).toString();
    int chosen = -1;
    for (int i = 0; i < m_models.size() && !lastId.isEmpty(); ++i) {
        if (m_models[i].serviceId == lastId) {
            chosen = i;
            break;
        }
    }
    for (int i = 0; i < m_models.size() && chosen < 0; ++i) {
        if (m_models[i].supportsVision)
            chosen = i;
    }
    if (chosen < 0)
        chosen = 0;
    m_modelSelector->setCurrentIndex(chosen);
    // Set by hand because the blocked signal does not reach onModelSelectorChanged, which
    // otherwise updates the title.
    setWindowTitle(QStringLiteral("AI 对话 - %1").arg(m_models[chosen].displayName));
}

// Makes the choice permanent at once, then starts over with an empty conversation, since the
// record so far belongs to the previous model.
void AIDialogWindow::onModelSelectorChanged(int index)
{
    if (index < 0 || index >= m_models.size()) {
        qWarning().noquote() << "[AIDialogWindow] Invalid model index:" << index;
        return;
    }
    setWindowTitle(QStringLiteral("AI 对话 - %1").arg(m_models[index].displayName));
    config()->setValue(QStringLiteral("ai/lastModelServiceId"), m_models[index].serviceId);
    config()->save();
    // The answer of the other model would land in the new conversation: abandon it.
    if (m_busy) {
        // Either a user's service or the built-in one may be answering, so both are ended before
        // the busy state is cleared.
        abortCustomReply();
        abandonOwnRequest();
        setIdle();
    }
    // The partial answer, the reasoning and the flags for the image already sent belong to the old
    // conversation and have to be reset with it.
    m_conversation.clear();
    m_answerSoFar.clear();
    m_reasoningSoFar.clear();
    m_imageSentToVision = false;
    m_imageSentToText = false;
    // The slot is connected in setupUI before the view is created, hence the check.
    if (m_replyView)
        showScreenshotPreview();
    qInfo().noquote() << "[AIDialogWindow] Conversation reset due to model switch";
}

// Tries the right of the capture, then the left, then below, with a gap of 20 pixels, and clamps
// the result. With 1920x1040 available at the origin, a 550x650 window and a 300x200 capture at
// (100,100), right() is 399, so the window goes to (419,100).
QPoint AIDialogWindow::placementBesideCapture(const QRect &capture, const QSize &windowSize, const QRect &available)
{
    const int w = windowSize.width();
    const int h = windowSize.height();
    int x = capture.right() + 20;
    int y = capture.top();
    // No room on the right: a 300 wide capture at x 1500 would need 1799 + 20 + 550 = 2369, beyond
    // 1919, so the window goes to 1500 - 20 - 550 = 930.
    if (available.right() < capture.right() + 20 + w)
        x = capture.left() - 20 - w;
    // No room on the left either, so the window lines up with the capture's left edge and goes
    // below it.
    if (x < available.left()) {
        x = capture.left();
        y = capture.bottom() + 20;
    }
    // Applies to the side placements too. A 650 high window beside a capture at y 500 would end at
    // 1150, past 1039, so y becomes 500 - 20 - 650 = -170, which the clamp below raises to 0.
    if (available.bottom() < y + h)
        y = capture.top() - 20 - h;
    // Staying on the screen outranks staying clear of the capture, so a large capture may end up
    // partly covered. The left and top limits are applied last and win when the window is larger
    // than the area.
    x = qMax(available.left(), qMin(x, available.right() - w));
    y = qMax(available.top(), qMin(y, available.bottom() - h));
    return QPoint(x, y);
}

// Uses the screen under the capture's centre, so the window opens on the monitor where the capture
// was made; a centre outside every screen falls back to the primary one. The window must already
// have its final size.
void AIDialogWindow::positionNearCaptureArea()
{
    QScreen *screen = QGuiApplication::screenAt(m_captureArea.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : primaryAvailable();
    const QPoint target = placementBesideCapture(m_captureArea, size(), available);
    moveByProgram(target);
    qInfo().noquote() << "[AIDialogWindow] Window positioned at:" << target.x() << target.y();
}

// Returns true only after moving the window to the stored point. A value of -1 in either
// coordinate means that nothing is stored.
bool AIDialogWindow::loadUserPreferredPosition()
{
    const int x = config()->value(QStringLiteral("window/aiDialogPosition/x"), -1).toInt();
    const int y = config()->value(QStringLiteral("window/aiDialogPosition/y"), -1).toInt();
    if (x == -1 || y == -1)
        return false;
    const QPoint point(x, y);
    const auto screens = QGuiApplication::screens();
    for (QScreen *screen : screens) {
        // Only the window's top left corner is checked against the screens connected now.
        if (screen->geometry().contains(point)) {
            moveByProgram(point);
            qInfo().noquote() << "[AIDialogWindow] Loaded user preferred position:" << x << y;
            return true;
        }
    }
    // The point lies on no present screen, for example after a monitor was unplugged, so it is
    // forgotten and the caller chooses a place.
    config()->setValue(QStringLiteral("window/aiDialogPosition/x"), -1);
    config()->setValue(QStringLiteral("window/aiDialogPosition/y"), -1);
    config()->save();
    return false;
}

// Plain Enter sends the question and is consumed, so no line break is added. Shift+Enter fails the
// modifier test and reaches the editor, which breaks the line; Enter in an empty input is passed
// on as well.
bool AIDialogWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_inputEdit && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return && key->modifiers() == Qt::NoModifier &&
            !m_inputEdit->toPlainText().isEmpty()) {
            onSendClicked();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Keys pressed in a child widget arrive here only if that child leaves them unhandled. Escape goes
// through close(), so closeEvent still saves the geometry.
void AIDialogWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (event->key() == Qt::Key_Return && event->modifiers() == Qt::ControlModifier) {
        onSendClicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void AIDialogWindow::moveByProgram(const QPoint &position)
{
    // Must be set before move(), which can deliver moveEvent at once; that handler compares the
    // new position with this one.
    m_programPosition = position;
    move(position);
}

// Sets the flag by which closeEvent decides whether to store the position, so an automatic
// placement does not become the preferred one.
void AIDialogWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // Only the user's move counts: not the one delivered when the window is shown (it is not
    // visible yet then), nor one that leaves it where the program put it.
    if (!m_constructing && isVisible() && pos() != m_programPosition)
        m_userMoved = true;
}

void AIDialogWindow::closeEvent(QCloseEvent *event)
{
    if (m_userMoved) {
        // x() and y() include the window frame, as move() does, so the next window opens at the
        // same spot.
        config()->setValue(QStringLiteral("window/aiDialogPosition/x"), x());
        config()->setValue(QStringLiteral("window/aiDialogPosition/y"), y());
        config()->save();
        qInfo().noquote() << "[AIDialogWindow] Saved user position:" << x() << y();
        m_userMoved = false;
    }
    // Size and split ratio are stored at every close, unlike the position, which needs a move by
    // the user.
    config()->setValue(QStringLiteral("window/aiDialog/width"), width());
    config()->setValue(QStringLiteral("window/aiDialog/height"), height());
    storeSplitRatio();
    config()->save();
    qInfo().noquote() << "[AIDialogWindow] Window closing, saved geometry";
    // Sent while the window still exists; the deletion asked for by WA_DeleteOnClose follows once
    // the close event has been accepted.
    emit windowClosed();
    event->accept();
}

// Runs once from the constructor and again at each theme change, so it must be repeatable and
// needs every widget to exist.
void AIDialogWindow::updateTheme()
{
    ThemeManager *theme = ThemeManager::instance();
    const bool dark = theme->currentTheme() == ThemeManager::Dark;
    // The object name in the selector limits the background to this window instead of passing it
    // to the child widgets. The tooltip style is appended because setStyleSheet replaces the whole
    // sheet.
    setStyleSheet(QStringLiteral("#AIDialogWindow { background-color: %1; }").arg(theme->backgroundColor().name()) +
                  theme->toolTipStyleSheet());
    m_replyView->setStyleSheet(theme->largeTextBrowserStyleSheet());
    m_inputEdit->setStyleSheet(theme->textEditStyleSheet(QString()));
    m_sendButton->setStyleSheet(theme->primaryButtonStyleSheet());
    m_stopButton->setStyleSheet(theme->dangerButtonStyleSheet());
    m_clearButton->setStyleSheet(theme->outlineButtonStyleSheet());
    for (QPushButton *button : {m_newChatButton, m_manageTemplatesButton, m_saveTemplateButton})
        button->setStyleSheet(theme->secondaryButtonStyleSheet());
    // The order matters: background, text, border and hover background fill %1 to %4 below. The
    // checked colours are the same in both themes.
    const QStringList toggle = dark ? QStringList{QStringLiteral("#2d2d30"), QStringLiteral("#cccccc"), QStringLiteral("#555555"), QStringLiteral("#3e3e42")}
                                    : QStringList{QStringLiteral("#f0f0f0"), QStringLiteral("#555555"), QStringLiteral("#cccccc"), QStringLiteral("#e0e0e0")};
    m_thinkingToggle->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px solid %3; border-radius: 4px; "
                       "padding: 4px 12px; font-size: 12px; }QPushButton:hover { background-color: %4; }"
                       "QPushButton:checked { background-color: #e67e22; color: white; border-color: #d35400; }"
                       "QPushButton:checked:hover { background-color: #d35400; }")
            .arg(toggle[0], toggle[1], toggle[2], toggle[3]));
    m_splitter->setStyleSheet(theme->splitterStyleSheet());
    m_modelSelector->setStyleSheet(theme->comboBoxStyleSheet());
    // The model box holds its longest name (up to its maximum width); a longer interface text
    // makes the window wider rather than cutting the name.
    m_modelSelector->setMinimumWidth(qBound(200, m_modelSelector->minimumSizeHint().width(), m_modelSelector->maximumWidth()));
    m_templateCombo->setStyleSheet(theme->comboBoxStyleSheet());
    for (QPushButton *button : {m_sendButton, m_stopButton, m_clearButton, m_thinkingToggle})
        button->setFixedHeight(32);
    for (QWidget *widget : std::initializer_list<QWidget *>{m_manageTemplatesButton, m_saveTemplateButton, m_templateCombo})
        widget->setFixedHeight(30);
    // 60 and 70 pixels wide, or wider when a translated text needs it under this style.
    m_manageTemplatesButton->setFixedWidth(qMax(60, m_manageTemplatesButton->sizeHint().width()));
    m_saveTemplateButton->setFixedWidth(qMax(70, m_saveTemplateButton->sizeHint().width()));
    qInfo().noquote() << "[AIDialogWindow] Theme updated to:" << (dark ? "Dark" : "Light");
}
