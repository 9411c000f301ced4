// Widgets, size, split, panes, placement and theme of the translation window, and what it
// remembers of them.

#include "ai/TranslationResultWindow.h"

#include "ai/RenderPacer.h"
#include "ai/ReplyMarkdown.h"
#include "ai/ScrollFollower.h"
#include "ai/StreamingMarkdownView.h"
#include "config/JsonConfigManager.h"
#include "ocr/ImageDisplayWidget.h"
#include "ui/theme/ThemeManager.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDebug>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Settings keys for what the window remembers. The splitter and pane handlers write them as the
// user acts, closeEvent writes the size and both ratios, and construct and restoreSplitRatios read
// them back. For the size and ratio keys a value of zero or below means that nothing is saved;
// onResetLayoutClicked relies on this when it stores -1.
const QString kImageVisibleKey = QStringLiteral("window/translationImageVisible");
const QString kOriginalVisibleKey = QStringLiteral("window/translationOriginalVisible");
const QString kTextVisibleKey = QStringLiteral("window/translationTextVisible");
const QString kWidthKey = QStringLiteral("window/translation/width");
const QString kHeightKey = QStringLiteral("window/translation/height");
const QString kMainRatioKey = QStringLiteral("window/translation/mainSplitRatio");
const QString kTextRatioKey = QStringLiteral("window/translation/textSplitRatio");

const QString kHeadingSheet = QStringLiteral(
    "h1 { font-size: 16px; font-weight: bold; margin: 8px 0 4px 0; }"
    "h2 { font-size: 15px; font-weight: bold; margin: 6px 0 3px 0; }"
    "h3 { font-size: 14px; font-weight: bold; margin: 4px 0 2px 0; }"
    "h4 { font-size: 13px; font-weight: bold; margin: 3px 0 2px 0; }"
    "h5 { font-size: 12px; font-weight: bold; margin: 2px 0 1px 0; }"
    "h6 { font-size: 11px; font-weight: bold; margin: 2px 0 1px 0; }"
    "p { margin: 4px 0; }"
    "ul, ol { margin: 4px 0; padding-left: 20px; }");

JsonConfigManager *config()
{
    return JsonConfigManager::instance();
}

// Without a primary screen a 1920 x 1080 area at the origin stands in, so the size calculations
// have something to work with. `available` leaves out the room that task bars and docks take.
QRect primaryGeometry(bool available)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QRect(0, 0, 1920, 1080);
    return available ? screen->availableGeometry() : screen->geometry();
}

// A saved size, held between 600 x 280 and 90 % of `screen`.
QSize clampSavedSize(int width, int height, const QSize &screen)
{
    // The minimum is applied last and therefore wins over the 90 % limit on a very small screen.
    // On 1920 x 1080 a saved 3000 x 200 becomes 1728 x 280: the width is cut to 90 %, the height
    // raised to the minimum. On a screen 640 wide the limit would be 576, yet the result is 600.
    return QSize(std::max(600, std::min(width, int(screen.width() * 0.9))),
                 std::max(280, std::min(height, int(screen.height() * 0.9))));
}

// The first size as a share of both, when the splitter has exactly two parts.
bool splitRatio(const QSplitter *splitter, double *ratio)
{
    const QList<int> sizes = splitter->sizes();
    // The sum is checked because it is the divisor below. QSplitter reports 0 for a hidden part,
    // so sizes of 400 and 600 give 0.4, a hidden first part gives 0 and a hidden second part gives
    // 1. On false `ratio` is left untouched.
    if (sizes.size() != 2 || sizes[0] + sizes[1] <= 0)
        return false;
    *ratio = double(sizes[0]) / (sizes[0] + sizes[1]);
    return true;
}

int lineCount(const QString &text)
{
    // Counts line breaks plus one: an empty text is one line, and a trailing break adds another.
    return int(text.count(QLatin1Char('\n'))) + 1;
}

} // namespace

// Common set-up for both modes; the texts, the pixmap and the capture rectangle must already be in
// their members. The order matters: the saved pane visibility is read before the size is
// calculated, the widgets exist before theme and visibility are applied to them, and the window is
// placed last.
void TranslationResultWindow::construct(bool resultMode)
{
    // Stays on until the end of the set-up, so that moves made while building and placing are not
    // taken for the user's.
    m_suppressMoveTracking = true;
    m_topLabel = tr("【原文】");
    m_bottomLabel = tr("【译文】");
    m_processingTitle = QStringLiteral("翻译中");
    setObjectName(QStringLiteral("TranslationResultWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    // In result mode the window is a top-level one even when it was given a parent; a child widget
    // would otherwise be embedded in that parent.
    if (resultMode)
        setWindowFlag(Qt::Window);

    m_imageVisible = config()->value(kImageVisibleKey, true).toBool();
    m_originalVisible = config()->value(kOriginalVisibleKey, false).toBool();
    m_textPanelVisible = config()->value(kTextVisibleKey, true).toBool();

    // Width and height count as saved only when both are positive. With one of them missing the
    // window gets a first-time size.
    const int savedWidth = config()->value(kWidthKey, -1).toInt();
    const int savedHeight = config()->value(kHeightKey, -1).toInt();
    const char *mode = resultMode ? "[Result Mode]" : "[Progress Mode]";
    if (resultMode) {
        // Result mode already has its text and can be sized for it, measured against the whole
        // screen. Progress mode has no text to measure yet: it takes the saved size, limited by
        // the available area, or waits for the size hint once the widgets are built.
        const QSize screen = primaryGeometry(false).size();
        resize(savedWidth > 0 && savedHeight > 0 ? clampSavedSize(savedWidth, savedHeight, screen)
                                                 : calculateContentSize(screen));
    } else if (savedWidth > 0 && savedHeight > 0) {
        resize(clampSavedSize(savedWidth, savedHeight, primaryGeometry(true).size()));
        qInfo() << "[TranslationResultWindow] [Progress Mode] Restored window size:" << size();
    }
    qInfo().nospace() << "[TranslationResultWindow] " << mode << " Loaded visibility settings: image=" << m_imageVisible
                      << " original=" << m_originalVisible << " text=" << m_textPanelVisible;

    setupResultUi();
    if (resultMode) {
        m_originalEdit->setPlainText(m_originalText);
        ReplyMarkdown::show(m_translatedEdit, m_translatedText);
    }
    updateTheme();
    applyVisibilitySettings();
    connect(ThemeManager::instance(), &ThemeManager::themeChanged, this, &TranslationResultWindow::updateTheme);
    if (resultMode)
        updateConfigInfo();
    else if (savedWidth <= 0 || savedHeight <= 0)
        // A first window starts at least at the smallest size a saved one is given.
        resize(sizeHint().expandedTo(QSize(600, 280)));

    // Comes after the last resize of the set-up, so the window is placed with its final size. Only
    // then does move tracking begin.
    placeWindow();
    m_suppressMoveTracking = false;
}

// The button is returned without a parent. It gets one when the header row it was added to joins a
// section's layout, and that section then owns it.
QPushButton *TranslationResultWindow::makeIconButton(const QString &icon, const QString &toolTip)
{
    auto *button = new QPushButton(icon);
    button->setToolTip(toolTip);
    button->setAccessibleName(toolTip); // the icon is an emoji: the tooltip's words name it
    button->setMinimumSize(26, 26);
    button->setMaximumSize(26, 26);
    button->setFixedHeight(26);
    button->setObjectName(QStringLiteral("iconButton"));
    return button;
}

// Builds the panes and connects them, with every pane still in its default state;
// applyVisibilitySettings decides afterwards which ones show. An existing layout means the widgets
// are already there, so a second call returns at once instead of building a second set.
void TranslationResultWindow::setupResultUi()
{
    if (layout())
        return;
    qInfo() << "[TranslationResultWindow] Initializing result UI";
    auto *windowLayout = new QVBoxLayout(this);
    windowLayout->setContentsMargins(0, 0, 0, 0);
    windowLayout->setSpacing(0);
    m_centralWidget = new QWidget(this);
    windowLayout->addWidget(m_centralWidget);
    auto *centralLayout = new QVBoxLayout(m_centralWidget);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    centralLayout->setSpacing(0);
    m_mainSplitter = new QSplitter(Qt::Horizontal, m_centralWidget);
    m_mainSplitter->setHandleWidth(1);
    centralLayout->addWidget(m_mainSplitter);

    // Created without a parent, like the other sections; the splitter takes ownership when they
    // are added to it further down.
    m_imageContainer = new QWidget;
    auto *imageLayout = new QVBoxLayout(m_imageContainer);
    imageLayout->setContentsMargins(10, 10, 10, 10);
    m_imageContainer->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_imageContainer, &QWidget::customContextMenuRequested, this,
            &TranslationResultWindow::showImageContextMenu);
    m_imageDisplay = new ImageDisplayWidget(m_imageContainer);
    imageLayout->addWidget(m_imageDisplay);
    m_imageDisplay->setPixmap(m_pixmap);

    m_textSplitter = new QSplitter(Qt::Vertical);
    m_textSplitter->setHandleWidth(1);

    // Source section.
    m_originalSection = new QWidget;
    auto *originalLayout = new QVBoxLayout(m_originalSection);
    originalLayout->setContentsMargins(10, 10, 10, 5);
    originalLayout->setSpacing(5);
    auto *originalHeader = new QHBoxLayout;
    m_originalLabel = new QLabel(m_topLabel);
    QFont bold = m_originalLabel->font();
    bold.setWeight(QFont::Bold);
    m_originalLabel->setFont(bold);
    originalHeader->addWidget(m_originalLabel);
    originalHeader->addStretch();
    m_retranslateButton = makeIconButton(QStringLiteral("🔁"), tr("重新翻译"));
    m_copyOriginalButton = makeIconButton(QStringLiteral("📋"), tr("复制原文"));
    originalHeader->addWidget(m_retranslateButton);
    originalHeader->addWidget(m_copyOriginalButton);
    originalLayout->addLayout(originalHeader);
    m_originalEdit = new QTextEdit;
    // Pasted text loses its formatting, so the source that the user edits stays plain text.
    m_originalEdit->setAcceptRichText(false);
    m_originalEdit->setPlainText(m_originalText);
    m_originalEdit->setContextMenuPolicy(Qt::CustomContextMenu);
    // Both text panes share one menu method; the lambda tells it which pane was clicked.
    connect(m_originalEdit, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { showTextContextMenu(m_originalEdit, pos); });
    originalLayout->addWidget(m_originalEdit);
    m_originalLabel->setBuddy(m_originalEdit); // the heading names the pane for a screen reader

    // Result section.
    m_translatedSection = new QWidget;
    auto *translatedLayout = new QVBoxLayout(m_translatedSection);
    translatedLayout->setContentsMargins(10, 5, 10, 10);
    translatedLayout->setSpacing(5);
    auto *translatedHeader = new QHBoxLayout;
    m_translatedLabel = new QLabel(m_bottomLabel);
    m_translatedLabel->setFont(bold);
    translatedHeader->addWidget(m_translatedLabel);
    QFont small = font();
    small.setPointSize(9);
    m_arrowLabel = new QLabel(QStringLiteral("→ "));
    m_arrowLabel->setFont(small);
    m_arrowLabel->setStyleSheet(QStringLiteral("color: #888; padding-left: 8px;"));
    translatedHeader->addWidget(m_arrowLabel);
    m_targetLangCombo = new QComboBox;
    m_targetLangCombo->setFont(small);
    m_targetLangCombo->setMaximumWidth(120);
    m_targetLangCombo->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    translatedHeader->addWidget(m_targetLangCombo);
    m_styleLabel = new QLabel;
    m_styleLabel->setFont(small);
    m_styleLabel->setStyleSheet(QStringLiteral("color: #888; padding-left: 4px;"));
    translatedHeader->addWidget(m_styleLabel);
    updateConfigInfo();
    translatedHeader->addStretch();
    // The two buttons that bring a pane back sit in the translation's header, because a hidden
    // pane takes its own menu and buttons with it. They start hidden and are shown only while
    // their pane is not.
    m_showImageButton = makeIconButton(QStringLiteral("📷"), tr("显示图片区域"));
    m_showImageButton->hide();
    m_showOriginalButton = makeIconButton(QStringLiteral("📄"), tr("显示原文区域"));
    m_showOriginalButton->hide();
    m_copyTranslatedButton = makeIconButton(QStringLiteral("📋"), tr("复制译文"));
    translatedHeader->addWidget(m_showImageButton);
    translatedHeader->addWidget(m_showOriginalButton);
    translatedHeader->addWidget(m_copyTranslatedButton);
    translatedLayout->addLayout(translatedHeader);
    m_translatedEdit = new QTextEdit;
    // Qt applies a document's default style sheet only to HTML inserted after it was set, so this
    // has to come before the first text is shown.
    m_translatedEdit->document()->setDefaultStyleSheet(kHeadingSheet);
    ReplyMarkdown::show(m_translatedEdit, m_translatedText);
    // The view writes the streamed answer into the edit, with toMarkdownLineBreaks as its text
    // conversion. As a member held by unique_ptr it is destroyed before the base class deletes the
    // child widgets, so it goes while the edit still exists.
    m_translationView = std::make_unique<StreamingMarkdownView>(m_translatedEdit, &toMarkdownLineBreaks);
    m_translationFollower = new ScrollFollower(m_translatedEdit->verticalScrollBar());
    // The pacer drives the streaming display through this callback; renderPendingTranslation
    // returns true as long as text is left, which tells the pacer that another step is needed.
    m_renderPacer = new RenderPacer([this] { return renderPendingTranslation(); }, this);
    m_translatedEdit->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_translatedEdit, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { showTextContextMenu(m_translatedEdit, pos); });
    translatedLayout->addWidget(m_translatedEdit);
    m_translatedLabel->setBuddy(m_translatedEdit);

    // The order fixes the indexes: source 0 and answer 1 here, image 0 and text 1 in the main
    // splitter. The stretch factors, the saved ratios and the setSizes calls all depend on it.
    m_textSplitter->addWidget(m_originalSection);
    m_textSplitter->addWidget(m_translatedSection);
    m_textSplitter->setStretchFactor(0, 1);
    m_textSplitter->setStretchFactor(1, 3);
    m_mainSplitter->addWidget(m_imageContainer);
    m_mainSplitter->addWidget(m_textSplitter);
    m_mainSplitter->setStretchFactor(0, 2);
    m_mainSplitter->setStretchFactor(1, 3);
    // Either side may be dragged shut. The stored ratio is then 0 or 1: restoreSplitRatios treats
    // 0 as not saved and pulls 1 back to 0.85, so the next window opens with both sides visible.
    m_mainSplitter->setCollapsible(0, true);
    m_mainSplitter->setCollapsible(1, true);

    connect(m_copyOriginalButton, &QPushButton::clicked, this, &TranslationResultWindow::onCopyOriginalClicked);
    connect(m_copyTranslatedButton, &QPushButton::clicked, this, &TranslationResultWindow::onCopyTranslatedClicked);
    connect(m_retranslateButton, &QPushButton::clicked, this, &TranslationResultWindow::onRetranslateClicked);
    connect(m_imageDisplay, &ImageDisplayWidget::translationLineClicked, this,
            &TranslationResultWindow::onTranslationLineClicked);
    connect(m_showImageButton, &QPushButton::clicked, this, &TranslationResultWindow::onToggleImageClicked);
    connect(m_showOriginalButton, &QPushButton::clicked, this, &TranslationResultWindow::onToggleOriginalClicked);
    connect(m_mainSplitter, &QSplitter::splitterMoved, this, &TranslationResultWindow::onMainSplitterMoved);
    connect(m_textSplitter, &QSplitter::splitterMoved, this, &TranslationResultWindow::onTextSplitterMoved);

    // Deferred to the event loop, because the splitters have no final width and height while the
    // window is still being built. With `this` as the context the call is dropped if the window is
    // destroyed first.
    QTimer::singleShot(0, this, &TranslationResultWindow::restoreSplitRatios);
    if (!m_pixmap.isNull())
        m_imageDisplay->setPixmap(m_pixmap);
}

// ---- size ------------------------------------------------------------------------------------

QSize TranslationResultWindow::calculateContentSize(const QSize &screenSize) const
{
    // Example on 1920 x 1080 with a capture 300 high, the source hidden and a translation of 300
    // characters in 4 lines: 300 characters make 5 rows of 60, so 5 * 22 + 35 + 60 = 205. The
    // capture raises this to 300 + 100 = 400. Below 600 characters the width is the base of 900,
    // and the result is 900 x 400.
    const int maxWidth = int(screenSize.width() * 0.9);
    const int maxHeight = int(screenSize.height() * 0.9);
    const int base = m_imageVisible ? 900 : 700;
    // A hidden source takes no room, so neither its characters nor its lines count.
    const int originalChars = m_originalVisible ? int(m_originalText.size()) : 0;
    const int total = originalChars + int(m_translatedText.size());
    // Rows of 60 characters, rounded up: 60 characters give 1, 61 give 2. An empty text still
    // counts as one row.
    const int estimated = std::max((total + 59) / 60, 1);
    const int originalLines = m_originalVisible ? lineCount(m_originalText) : 0;
    const int translatedLines = lineCount(m_translatedText);
    // Takes the larger of wrapped rows and real line breaks, so both one long paragraph and many
    // short lines get enough height; never fewer than two.
    const int lines = std::max({estimated, originalLines + translatedLines, 2});
    const int sections = m_originalVisible ? 2 : 1;
    int contentHeight = lines * 22 + sections * 35 + 60;
    // The capture counts with at most 400 pixels of height plus 100 for its surroundings, so a
    // tall capture alone asks for no more than 500.
    if (m_imageVisible && !m_pixmap.isNull())
        contentHeight = std::max(contentHeight, std::min(m_pixmap.height(), 400) + 100);

    int width = 0;
    int height = contentHeight;
    // Longer texts get a wider window, and from 200 characters on also a minimum height. The
    // limits belong to the upper step: 50 characters already use 0.85 of the base.
    if (total < 50) {
        width = int(0.75 * base);
    } else if (total < 200) {
        width = int(0.85 * base);
    } else if (total < 600) {
        width = base;
        height = std::max(contentHeight, 380);
    } else if (total < 1500) {
        width = int(1.15 * base);
        height = std::max(contentHeight, 480);
    } else {
        width = int(1.25 * base);
        height = std::max(contentHeight, 580);
    }
    const QSize result(std::max(600, std::min(width, maxWidth)), std::max(280, std::min(height, maxHeight)));
    qDebug() << "[TranslationWindow] Content analysis: original" << originalChars << "chars" << originalLines
             << "lines, translation" << m_translatedText.size() << "chars" << translatedLines << "lines, total lines"
             << lines << "content height" << contentHeight << "size" << result;
    return result;
}

void TranslationResultWindow::placeWindow()
{
    // The previous value is put back instead of simply clearing the flag: construct calls this
    // with tracking still suppressed and ends that itself.
    const bool suppressed = m_suppressMoveTracking;
    m_suppressMoveTracking = true;
    m_placement.place(m_captureRect, ResultWindowPlacement::Centre::ScreenSize, false);
    m_suppressMoveTracking = suppressed;
}

// ---- panes ---------------------------------------------------------------------------------------

void TranslationResultWindow::setImageShown(bool shown)
{
    // Changes only the widgets; the callers update m_imageVisible and the settings. A hidden pane
    // gets stretch factor 0, so that extra width goes to the text side, and its button appears in
    // the translation's header.
    m_imageContainer->setVisible(shown);
    m_showImageButton->setVisible(!shown);
    m_mainSplitter->setStretchFactor(0, shown ? 2 : 0);
    m_mainSplitter->setStretchFactor(1, shown ? 3 : 1);
}

void TranslationResultWindow::setOriginalShown(bool shown)
{
    m_originalSection->setVisible(shown);
    m_showOriginalButton->setVisible(!shown);
    m_textSplitter->setStretchFactor(0, shown ? 1 : 0);
    m_textSplitter->setStretchFactor(1, shown ? 3 : 1);
}

void TranslationResultWindow::applyVisibilitySettings()
{
    if (!m_mainSplitter || !m_textSplitter)
        return;
    setImageShown(m_imageVisible);
    setOriginalShown(m_originalVisible);
    // Comes after setImageShown, which sets the same stretch factors: with the text panel hidden
    // these values must replace the 2 to 3 split and give all the width to the image.
    if (m_textPanelVisible) {
        m_textSplitter->show();
        qInfo() << "[Translation Result Window] Applied saved setting: text panel shown";
    } else {
        m_textSplitter->hide();
        m_mainSplitter->setStretchFactor(0, 1);
        m_mainSplitter->setStretchFactor(1, 0);
        qInfo() << "[Translation Result Window] Applied saved setting: text panel hidden";
    }
    // Whether the translated lines are painted over the capture has a setting of its own and is
    // off until that is stored.
    if (m_imageDisplay)
        m_imageDisplay->setTranslationOverlayVisible(
            config()->value(QStringLiteral("window/translationOverlayVisible"), false).toBool());
}

void TranslationResultWindow::onToggleImageClicked()
{
    m_imageVisible = !m_imageVisible;
    setImageShown(m_imageVisible);
    // Only updates the stored value. The explicit save() follows in closeEvent or when the layout
    // is reset.
    config()->setValue(kImageVisibleKey, m_imageVisible);
}

void TranslationResultWindow::onToggleOriginalClicked()
{
    m_originalVisible = !m_originalVisible;
    setOriginalShown(m_originalVisible);
    config()->setValue(kOriginalVisibleKey, m_originalVisible);
}

void TranslationResultWindow::onToggleTextClicked()
{
    m_textPanelVisible = !m_textPanelVisible;
    if (!m_textPanelVisible) {
        m_textSplitter->hide();
        m_mainSplitter->setStretchFactor(0, 1);
        m_mainSplitter->setStretchFactor(1, 0);
        // The window narrows to the capture's proportions at the current height. A null pixmap
        // counts as square, which also avoids dividing by zero.
        const double aspect =
            (!m_pixmap.isNull() && m_pixmap.height() >= 1) ? double(m_pixmap.width()) / m_pixmap.height() : 1.0;
        // Held between 350 and 600: at a height of 500 a capture of 800 x 400 asks for 1000 and
        // gets 600, while one of 300 x 600 asks for 250 and gets 350.
        const int newWidth = std::max(std::min(int(height() * aspect), 600), 350);
        resize(newWidth, height());
        qInfo() << "[Translation Result Window] Text panel hidden, resized to:" << size();
    } else {
        m_textSplitter->show();
        m_mainSplitter->setStretchFactor(0, 2);
        m_mainSplitter->setStretchFactor(1, 3);
        // Makes room for the text again, up to 800: a width of 350 becomes 630, and 600 would be
        // 1080 but becomes 800. The width from before the panel was hidden is not remembered.
        resize(std::min(int(width() * 1.8), 800), height());
        qInfo() << "[Translation Result Window] Text panel shown, resized to:" << size();
    }
    config()->setValue(kTextVisibleKey, m_textPanelVisible);
}

void TranslationResultWindow::restoreSplitRatios()
{
    if (!m_mainSplitter || !m_textSplitter)
        return;
    const double mainRatio = config()->value(kMainRatioKey, -1.0).toDouble();
    const int totalWidth = m_mainSplitter->width();
    // Applies only with both sides visible. The second size is what remains after the first, so
    // rounding loses no pixel: 1001 gives 400 and 601.
    if (mainRatio <= 0 && totalWidth > 0 && m_imageVisible && m_textPanelVisible) {
        // The image pane asks for no size of its own: without a saved ratio the two sides
        // share the width by their stretch factors, 2 to 3.
        m_mainSplitter->setSizes({totalWidth * 2 / 5, totalWidth - totalWidth * 2 / 5});
    }
    if (mainRatio > 0 && totalWidth > 0) {
        // Keeps at least 15 % for each side. A saved ratio of 1, from a hidden or closed text
        // side, becomes 0.85, or 850 and 150 at a width of 1000.
        const double ratio = std::clamp(mainRatio, 0.15, 0.85);
        const int first = int(totalWidth * ratio);
        m_mainSplitter->setSizes({first, totalWidth - first});
        qInfo() << "[TranslationResultWindow] Restored main splitter ratio:" << ratio << "totalWidth:" << totalWidth;
    }
    const double textRatio = config()->value(kTextRatioKey, -1.0).toDouble();
    const int totalHeight = m_textSplitter->height();
    // There is no fallback here: without a saved ratio the text splitter keeps the division it was
    // laid out with.
    if (textRatio > 0 && totalHeight > 0) {
        const double ratio = std::clamp(textRatio, 0.15, 0.85);
        const int first = int(totalHeight * ratio);
        m_textSplitter->setSizes({first, totalHeight - first});
        qInfo() << "[TranslationResultWindow] Restored text splitter ratio:" << ratio << "totalHeight:" << totalHeight;
    }
}

// Runs when a handle is dragged; setSizes does not emit splitterMoved, so restoring a ratio does
// not write it back in clamped form.
void TranslationResultWindow::onMainSplitterMoved(int, int)
{
    double ratio = 0;
    if (!splitRatio(m_mainSplitter, &ratio))
        return;
    config()->setValue(kMainRatioKey, ratio);
    qDebug() << "[TranslationResultWindow] Main splitter moved, saved ratio:" << ratio;
}

void TranslationResultWindow::onTextSplitterMoved(int, int)
{
    double ratio = 0;
    if (!splitRatio(m_textSplitter, &ratio))
        return;
    config()->setValue(kTextRatioKey, ratio);
    qDebug() << "[TranslationResultWindow] Text splitter moved, saved ratio:" << ratio;
}

void TranslationResultWindow::onResetLayoutClicked()
{
    if (!m_mainSplitter || !m_textSplitter)
        return;
    // A reset shows all three panes, the source included, although that one is hidden when no
    // setting exists. The flags must be set before calculateContentSize below, which reads them to
    // choose the width and count the text.
    m_imageVisible = m_originalVisible = m_textPanelVisible = true;
    m_imageContainer->show();
    m_showImageButton->hide();
    m_originalSection->show();
    m_showOriginalButton->hide();
    m_textSplitter->show();
    for (const QString &key : {kImageVisibleKey, kOriginalVisibleKey, kTextVisibleKey})
        config()->setValue(key, true);
    // Marks ratios and size as not saved. That lasts until a splitter is dragged or the window
    // closes, when the current values are written again.
    for (const QString &key : {kMainRatioKey, kTextRatioKey, kWidthKey, kHeightKey})
        config()->setValue(key, -1);
    config()->save();
    m_mainSplitter->setStretchFactor(0, 2);
    m_mainSplitter->setStretchFactor(1, 3);
    m_textSplitter->setStretchFactor(0, 1);
    m_textSplitter->setStretchFactor(1, 3);
    resize(calculateContentSize(primaryGeometry(false).size()));
    if (!m_pixmap.isNull())
        m_imageDisplay->setPixmap(m_pixmap);
    qInfo() << "[TranslationResultWindow] Layout and window size reset to smart defaults";
}

void TranslationResultWindow::showImageContextMenu(const QPoint &pos)
{
    // The wording of each entry follows the current state, so the same slot serves for hiding and
    // for showing.
    QMenu menu(this);
    menu.addAction(m_imageVisible ? tr("✕ 隐藏图片") : tr("📷 显示图片"), this,
                   &TranslationResultWindow::onToggleImageClicked);
    menu.addAction(m_textPanelVisible ? tr("≡ 隐藏文本面板") : tr("☰ 显示文本面板"), this,
                   &TranslationResultWindow::onToggleTextClicked);
    menu.addSeparator();
    // The overlay entry is offered only when there are translated lines to paint; its check mark
    // is taken from the display itself, not from the stored setting.
    if (m_imageDisplay && m_imageDisplay->hasTranslationOverlays()) {
        QAction *overlay = menu.addAction(tr("译 显示译文叠加"), this,
                                          &TranslationResultWindow::onToggleTranslationOverlayClicked);
        overlay->setCheckable(true);
        overlay->setChecked(m_imageDisplay->isTranslationOverlayVisible());
        menu.addSeparator();
    }
    menu.addAction(tr("💾 保存图片"), this, &TranslationResultWindow::onSaveImageClicked);
    menu.addSeparator();
    menu.addAction(tr("↺ 重置布局"), this, &TranslationResultWindow::onResetLayoutClicked);
    // The position arrives in the image container's coordinates, since the request comes from that
    // widget, and the menu needs screen coordinates.
    menu.exec(m_imageContainer->mapToGlobal(pos));
}

// ---- window events -----------------------------------------------------------------------------------

void TranslationResultWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // The window manager moves a window once more after mapping it; that is no user's move.
    if (!m_suppressMoveTracking && !m_placement.isOwnPosition(pos()))
        m_userMoved = true;
}

void TranslationResultWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The display may not exist yet when the first events arrive. It is handed the full capture
    // again at each new size, so no scaled copy becomes the source of the next one.
    if (m_imageDisplay && !m_pixmap.isNull())
        m_imageDisplay->setPixmap(m_pixmap);
}

void TranslationResultWindow::closeEvent(QCloseEvent *event)
{
    // The position is saved only after a move by the user; a window that stayed where it was
    // placed leaves an earlier saved position alone.
    if (m_userMoved && !m_suppressMoveTracking) {
        m_placement.saveUserPosition();
        qInfo() << "[TranslationResultWindow] Saved user position to JSON:" << pos();
        m_userMoved = false;
    }
    // Unlike the position, the size is stored on each close, whether the user changed it or not.
    config()->setValue(kWidthKey, width());
    config()->setValue(kHeightKey, height());
    double ratio = 0;
    // A pane hidden at this moment is stored as a ratio of 0 or 1, which restoreSplitRatios
    // handles when the next window opens.
    if (m_mainSplitter && splitRatio(m_mainSplitter, &ratio))
        config()->setValue(kMainRatioKey, ratio);
    if (m_textSplitter && splitRatio(m_textSplitter, &ratio))
        config()->setValue(kTextRatioKey, ratio);
    config()->save();
    QWidget::closeEvent(event);
}

// ---- theme --------------------------------------------------------------------------------------------

void TranslationResultWindow::updateTheme()
{
    // Called from construct and again on each theme change. The style sheets are set anew as a
    // whole, so nothing of the previous theme remains in them.
    if (!m_originalEdit || !m_translatedEdit)
        return;
    ThemeManager *theme = ThemeManager::instance();
    const bool dark = theme->currentTheme() == ThemeManager::Dark;
    const QString background = theme->backgroundColor().name();
    const QString secondary = theme->textSecondaryColor().name();

    QPalette pal = palette();
    pal.setBrush(QPalette::Window, QColor(background));
    pal.setBrush(QPalette::Base, QColor(background));
    setPalette(pal);
    setAutoFillBackground(true);
    // Qt paints a style sheet background on a QWidget subclass only with this attribute set; the
    // sheet set at the end of this method needs it.
    setAttribute(Qt::WA_StyledBackground, true);

    m_originalEdit->setStyleSheet(theme->textEditStyleSheet(dark ? QStringLiteral("#23364d") : QStringLiteral("#f5f7fa")));
    m_translatedEdit->setStyleSheet(theme->textEditStyleSheet(dark ? QStringLiteral("#223b23") : QStringLiteral("#ffffff")));
    // Without a selector this sheet also reaches the widgets inside each section, so the edits,
    // labels, language box and buttons get sheets of their own.
    const QString sectionSheet = QStringLiteral("background-color: %1; border: none;").arg(background);
    for (QWidget *section : {m_imageContainer, m_originalSection, m_translatedSection})
        section->setStyleSheet(sectionSheet);
    const QString captionSheet = QStringLiteral("color: %1; font-weight: bold; font-size: 11pt;")
                                     .arg(dark ? secondary : QStringLiteral("#555"));
    m_originalLabel->setStyleSheet(captionSheet);
    m_translatedLabel->setStyleSheet(captionSheet);
    const QString muted = dark ? QStringLiteral("#8e8e93") : QStringLiteral("#888");
    m_arrowLabel->setStyleSheet(QStringLiteral("color: %1; padding-left: 8px;").arg(muted));
    m_styleLabel->setStyleSheet(QStringLiteral("color: %1; padding-left: 4px;").arg(muted));
    // %1 is the text colour, used for both the box and its list, %2 the border, %3 the border
    // under the mouse and %4 the list's background.
    m_targetLangCombo->setStyleSheet(
        QStringLiteral("QComboBox { color: %1; background: transparent; border: 1px solid %2; padding: 1px 4px; "
                       "border-radius: 3px; }QComboBox:hover { border-color: %3; }QComboBox QAbstractItemView { "
                       "background: %4; color: %1; }")
            .arg(dark ? QStringLiteral("#e0e0e0") : QStringLiteral("#333"),
                 dark ? QStringLiteral("#555") : QStringLiteral("#ccc"),
                 dark ? QStringLiteral("#888") : QStringLiteral("#999"),
                 dark ? QStringLiteral("#2d2d2d") : QStringLiteral("#fff")));
    const QString buttonSheet = theme->iconButtonStyleSheet();
    for (QPushButton *button : {m_retranslateButton, m_copyOriginalButton, m_copyTranslatedButton, m_showImageButton,
                                m_showOriginalButton})
        button->setStyleSheet(buttonSheet);
    m_mainSplitter->setStyleSheet(theme->splitterStyleSheet());
    m_textSplitter->setStyleSheet(theme->splitterStyleSheet());
    // The selector uses the object name set in construct, so this background applies to the window
    // alone and not to its children. The tooltip rules are joined on because setStyleSheet
    // replaces the whole sheet.
    setStyleSheet(QStringLiteral("QWidget#TranslationResultWindow { background-color: %1; }").arg(background) +
                  theme->toolTipStyleSheet());
}
