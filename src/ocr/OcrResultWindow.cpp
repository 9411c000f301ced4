/*
 * Presents a captured image beside its recognised text, in a window that can be created empty and
 * filled later or created with the text at hand. A new result is stored in the members first, then
 * the whole widget tree is deleted and built again from them, themed, sized, placed and shown.
 * Text lines with boxes come in a separate call afterwards, which scales them to the image and can
 * supply the HTML view. The user's choices of view and overlay go to the shared configuration and
 * are read back at the next build. On destruction the image path and text are announced if both
 * exist.
 */
#include "ocr/OcrResultWindow.h"

#include "config/AIServiceConfig.h"
#include "config/JsonConfigManager.h"
#include "ocr/ImageDisplayWidget.h"
#include "ocr/ResultWindowWidgets.h"
#include "ocr/ResultImageFile.h"
#include "ui/theme/ThemeManager.h"

#include <QApplication>
#include <QClipboard>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// These keys are shared by all windows of this kind, so a choice made in one applies to the next
// result shown in another.
const QString kShowHtmlKey = QStringLiteral("window/ocrShowHtml");
const QString kOverlayKey = QStringLiteral("window/ocrOverlayVisible");
const QString kImageVisibleKey = QStringLiteral("window/ocrImageVisible");
const QString kTextVisibleKey = QStringLiteral("window/ocrTextVisible");

JsonConfigManager *config()
{
    return JsonConfigManager::instance();
}

QString hexName(const QColor &colour)
{
    return colour.name(QColor::HexRgb);
}

// The recognition source the title names when the creator gave none.
QString defaultServiceLabel()
{
    const AIServiceConfig *ai = AIServiceConfig::instance();
    // The custom service comes first, but only with its OCR part enabled; otherwise the choice
    // falls through to the next source and finally to the local one.
    if (ai->useCustomService() && ai->isBaiduOcrEnabled())
        return OcrResultWindow::tr("🔧 自定义");
    if (ai->useSkarboAI())
        return QStringLiteral("☁️ Skarbo AI");
    return OcrResultWindow::tr("💻 本地OCR服务");
}

} // namespace

// Used when the result is still to come: the window is built and placed but stays hidden, and
// showText makes it visible.
OcrResultWindow::OcrResultWindow(const QPixmap &pixmap, const QRect &captureRect, QWidget *parent)
    : QWidget(parent), m_pixmap(pixmap), m_captureRect(captureRect),
      m_placement(this, QStringLiteral("[OcrResultWindow]"), QStringLiteral("window/ocrPosition/x"),
                  QStringLiteral("window/ocrPosition/y"), &m_suppressMoveTracking)
{
    setUpdatesEnabled(false);
    hide();
    // Must run before setupResultUi, because the pin button takes its checked state from the
    // window flags set here.
    initWindow();
    setupResultUi();
    m_placement.place(m_captureRect, ResultWindowPlacement::Centre::AvailableGeometry, false);
    setUpdatesEnabled(true);
    // m_placement holds a pointer to this flag, so it is cleared only after the window has been
    // put in its place.
    m_suppressMoveTracking = false;
}

// Used when the text is already known: everything is built in one go and the window shows itself
// at the end. No text is copied to the clipboard on this path.
OcrResultWindow::OcrResultWindow(const QPixmap &pixmap, const QString &ocrText, const QRect &captureRect,
                                 QWidget *parent)
    : QWidget(parent), m_pixmap(pixmap), m_ocrText(ocrText), m_captureRect(captureRect),
      m_placement(this, QStringLiteral("[OcrResultWindow]"), QStringLiteral("window/ocrPosition/x"),
                  QStringLiteral("window/ocrPosition/y"), &m_suppressMoveTracking)
{
    setUpdatesEnabled(false);
    hide();
    qInfo() << "[OcrResultWindow] Created in RESULT mode";
    // Read before the widgets exist, since setupResultUi shows the image button only while the
    // image pane is hidden.
    m_imageVisible = config()->value(kImageVisibleKey, true).toBool();
    initWindow();
    updateWindowTitle();
    setWindowIcon(QIcon(QStringLiteral(":/icons/resources/icons/app.ico")));

    resizeProgrammatically(blendWithSavedSize(calculateContentSize(primaryAvailableSize())));
    updateMinimumSize();
    setupResultUi();
    updateTheme();
    // Dividing the splitter needs both the final window size and the panes, so it follows the
    // resize and the build.
    applySplitterSizes();
    m_imageDisplay->setPixmap(m_pixmap);
    m_imageDisplay->clearHighlightRect();
    applyPaneVisibility();
    m_placement.place(m_captureRect);

    setUpdatesEnabled(true);
    m_suppressMoveTracking = false;
    show();
    raise();
    activateWindow();
}

void OcrResultWindow::initWindow()
{
    setObjectName(QStringLiteral("OcrResultWindow"));
    Qt::WindowFlags flags = Qt::Window;
    // The configuration gives only the starting state. Pinning or unpinning later changes this
    // window's flag and leaves the setting alone.
    if (config()->value(QStringLiteral("ocr/defaultAlwaysOnTop"), true).toBool())
        flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowOpacity(1.0);
    // A theme change that arrives before the content is built does no harm, as updateTheme returns
    // when there is no text pane.
    connect(ThemeManager::instance(), &ThemeManager::themeChanged, this, &OcrResultWindow::updateTheme);
}

OcrResultWindow::~OcrResultWindow()
{
    qInfo() << "[OCR Result Window] Window destroyed" << m_imagePath << m_ocrText.size();
    // Receivers are called from within the destructor, so they should work with the two arguments
    // and not with the window. The text sent is m_ocrText, not the present content of the edit
    // pane. A window without a path, or without text, sends nothing.
    if (!m_imagePath.isEmpty() && !m_ocrText.isEmpty()) {
        qInfo() << "[OCR Result Window] Triggering OCR index with existing text for:" << m_imagePath
                << m_ocrText.left(50);
        emit windowClosed(m_imagePath, m_ocrText);
    } else {
        qInfo() << "[OCR Result Window] Skipping OCR index - missing imagePath or ocrText";
    }
}

void OcrResultWindow::setImagePath(const QString &path)
{
    // Without this call the path stays empty and the destructor does not emit windowClosed.
    m_imagePath = path;
    qInfo() << "[OCR Result Window] Set image path:" << path;
}

// ---- content ----------------------------------------------------------------------------

void OcrResultWindow::setupResultUi()
{
    // Expects a window without a layout, so a rebuild has to call removeResultUi first. Everything
    // made here hangs below m_contentWidget, which lets a single delete take it all away. Text,
    // HTML and the image visibility must be in the members already.
    qDebug() << "[OcrResultWindow] Initializing result UI";
    auto *windowLayout = new QVBoxLayout(this);
    windowLayout->setContentsMargins(0, 0, 0, 0);
    windowLayout->setSpacing(0);
    m_contentWidget = new QWidget(this);
    windowLayout->addWidget(m_contentWidget);
    auto *contentLayout = new QVBoxLayout(m_contentWidget);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(0);
    m_splitter = new QSplitter(Qt::Horizontal, m_contentWidget);
    m_splitter->setHandleWidth(1);
    contentLayout->addWidget(m_splitter);

    m_imagePanel = new QWidget(m_splitter);
    m_imagePanel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_imagePanel->setMinimumWidth(200);
    auto *imageLayout = new QVBoxLayout(m_imagePanel);
    imageLayout->setContentsMargins(0, 0, 0, 0);
    imageLayout->setSpacing(0);
    m_imageDisplay = new ImageDisplayWidget(m_imagePanel);
    imageLayout->addWidget(m_imageDisplay, 1);
    m_imageDisplay->setPixmap(m_pixmap);
    m_imagePanel->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_imagePanel, &QWidget::customContextMenuRequested, this, &OcrResultWindow::showImageContextMenu);
    connect(m_splitter, &QSplitter::splitterMoved, this, &OcrResultWindow::onSplitterMoved);

    m_textPanel = new QWidget(m_splitter);
    m_textPanel->setMinimumWidth(200);
    auto *textLayout = new QVBoxLayout(m_textPanel);
    textLayout->setContentsMargins(6, 6, 6, 6);
    textLayout->setSpacing(6);
    QFont textFont(QStringLiteral("Microsoft YaHei"), 10);
    textFont.setWeight(QFont::Normal);

    m_textEdit = new QTextEdit(m_textPanel);
    m_textEdit->setReadOnly(false);
    m_textEdit->setLineWrapMode(QTextEdit::WidgetWidth);
    m_textEdit->setFont(textFont);
    m_textEdit->setAccessibleName(tr("识别结果"));
    m_textBrowser = new QTextBrowser(m_textPanel);
    m_textBrowser->setReadOnly(true);
    // With link opening off, a click only emits anchorClicked. Otherwise the browser would try to
    // load the target and replace the result text.
    m_textBrowser->setOpenLinks(false);
    m_textBrowser->setOpenExternalLinks(false);
    m_textBrowser->setFont(textFont);
    m_textBrowser->setAccessibleName(tr("识别结果"));
    connect(m_textBrowser, &QTextBrowser::anchorClicked, this, &OcrResultWindow::onHighlightClicked);
    // Both views share one place in the layout and at most one is visible, as m_showingHtml tells.
    // They are kept side by side so that switching needs no reload.
    textLayout->addWidget(m_textBrowser);
    textLayout->addWidget(m_textEdit);

    m_textEdit->setPlainText(m_ocrText);
    // Without HTML the plain view is used whatever the saved preference says, and the preference
    // itself stays as it is. setOcrLines can still switch over when it generates HTML from the
    // lines.
    if (m_ocrHtml.isEmpty()) {
        m_textBrowser->hide();
        m_showingHtml = false;
    } else {
        m_textBrowser->setHtml(adaptHtmlToTheme(m_ocrHtml, ThemeManager::instance()->currentTheme() ==
                                                               ThemeManager::Dark));
        m_showingHtml = config()->value(kShowHtmlKey, false).toBool();
        m_textBrowser->setVisible(m_showingHtml);
        m_textEdit->setVisible(!m_showingHtml);
    }

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->setContentsMargins(0, 0, 0, 0);
    m_showImageButton = makeIconButton(QStringLiteral("📷"), tr("显示图片区域"), tr("显示图片区域"), m_textPanel);
    // A hidden image pane takes its context menu with it, so this button in the text pane offers
    // the way back.
    m_showImageButton->setVisible(!m_imageVisible);
    connect(m_showImageButton, &QPushButton::clicked, this, &OcrResultWindow::onToggleImageClicked);
    buttons->addWidget(m_showImageButton);
    buttons->addStretch();
    m_copyButton =
        makeIconButton(QStringLiteral("📋"), tr("复制文本到剪贴板 (Ctrl+C)"), tr("复制文本到剪贴板"), m_textPanel);
    connect(m_copyButton, &QPushButton::clicked, this, &OcrResultWindow::onCopyClicked);
    buttons->addWidget(m_copyButton);
    // Letter and tooltip are only starting values; updateViewToggleButton, called further down,
    // sets them for the actual view or hides the button.
    m_viewToggleButton = new QPushButton(QStringLiteral("H"), m_textPanel);
    m_viewToggleButton->setObjectName(QStringLiteral("iconButton"));
    m_viewToggleButton->setToolTip(tr("切换到HTML（保留格式）"));
    m_viewToggleButton->setMinimumSize(32, 26);
    m_viewToggleButton->setFixedHeight(26);
    QFont bold = m_viewToggleButton->font();
    bold.setBold(true);
    m_viewToggleButton->setFont(bold);
    connect(m_viewToggleButton, &QPushButton::clicked, this, &OcrResultWindow::onToggleViewClicked);
    buttons->addWidget(m_viewToggleButton);
    m_pinButton =
        makeIconButton(QStringLiteral("📌"), tr("窗口置顶/取消置顶 (Ctrl+T)"), tr("窗口置顶/取消置顶"), m_textPanel);
    m_pinButton->setCheckable(true);
    // The flags are the source of truth for pinning, so a rebuilt button shows the right state
    // without a member of its own.
    m_pinButton->setChecked(isOnTop());
    connect(m_pinButton, &QPushButton::clicked, this, &OcrResultWindow::onToggleAlwaysOnTopClicked);
    buttons->addWidget(m_pinButton);
    m_saveButton = makeIconButton(QStringLiteral("💾"), tr("保存图片到本地"), tr("保存图片到本地"), m_textPanel);
    connect(m_saveButton, &QPushButton::clicked, this, &OcrResultWindow::onSaveImageClicked);
    buttons->addWidget(m_saveButton);
    textLayout->addLayout(buttons);

    m_textEdit->setContextMenuPolicy(Qt::CustomContextMenu);
    m_textBrowser->setContextMenuPolicy(Qt::CustomContextMenu);
    // The panes take the copy key for their own selection; without one it copies it all.
    m_textEdit->installEventFilter(this);
    m_textBrowser->installEventFilter(this);
    connect(m_textEdit, &QWidget::customContextMenuRequested, this, &OcrResultWindow::showTextContextMenu);
    connect(m_textBrowser, &QWidget::customContextMenuRequested, this, &OcrResultWindow::showTextContextMenu);

    // Adding the panes explicitly fixes their order: index 0 is the image and index 1 the text,
    // which the calls below rely on.
    m_splitter->addWidget(m_imagePanel);
    m_splitter->addWidget(m_textPanel);
    // Each pane has a minimum width of 200, so dragging cannot make it narrower than that, but
    // dragging further collapses it completely.
    m_splitter->setCollapsible(0, true);
    m_splitter->setCollapsible(1, true);
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 1);

    updateViewToggleButton();
    connect(m_imageDisplay, &ImageDisplayWidget::ocrLineClicked, this, &OcrResultWindow::onLineClicked);
    // Content rebuilt in a visible window is shown now, so that the layout gives it its size
    // before the splitter is divided.
    m_contentWidget->show();
}

void OcrResultWindow::removeResultUi()
{
    // On the first build there is no layout and nothing to remove.
    if (!layout())
        return;
    qDebug() << "[OcrResultWindow] Removing old layout";
    // The deletion is immediate and takes all child widgets with it, so this must not run from a
    // signal handler of one of them.
    delete m_contentWidget;
    // A widget accepts no second layout, so the old one has to go before setupResultUi can install
    // its own.
    delete layout();
    // The other methods test these pointers to learn whether the content exists, so none may be
    // left pointing at a deleted widget.
    m_contentWidget = nullptr;
    m_splitter = nullptr;
    m_imagePanel = nullptr;
    m_imageDisplay = nullptr;
    m_textEdit = nullptr;
    m_textBrowser = nullptr;
    m_copyButton = nullptr;
    m_saveButton = nullptr;
    m_viewToggleButton = nullptr;
    m_showImageButton = nullptr;
    m_pinButton = nullptr;
    m_textPanel = nullptr;
}

void OcrResultWindow::onLineClicked(int lineIndex)
{
    // The index comes from the overlays on the image and refers to m_ocrLines, so it is checked
    // against the current list.
    if (lineIndex < 0 || lineIndex >= m_ocrLines.size())
        return;
    // QTextBrowser derives from QTextEdit, which lets one code path serve whichever view is
    // showing.
    QTextEdit *view = m_showingHtml ? static_cast<QTextEdit *>(m_textBrowser) : m_textEdit;
    if (!view)
        return;
    // The line is looked up by its text, not its position. If the user has edited it away, the
    // search gives a null cursor and the present selection remains.
    const QTextCursor found = view->document()->find(m_ocrLines[lineIndex].text);
    if (found.isNull())
        return;
    view->setTextCursor(found);
    view->ensureCursorVisible();
    qDebug() << "[OcrResultWindow] Highlighted line" << lineIndex;
}

void OcrResultWindow::setOcrResult(const QString &ocrText, const QString &ocrHtml, int ocrWidth, int ocrHeight)
{
    // The size is that of the image the recogniser worked on, which may differ from the pixmap;
    // setOcrLines needs it to scale the boxes.
    showText(ocrText, ocrHtml, ocrWidth, ocrHeight, true);
}

void OcrResultWindow::setOcrFailure(const QString &text)
{
    // A failure message is shown like a result, but without HTML or image size, and it leaves the
    // user's clipboard untouched.
    showText(text, QString(), 0, 0, false);
}

void OcrResultWindow::showText(const QString &ocrText, const QString &ocrHtml, int ocrWidth, int ocrHeight,
                               bool copyToClipboard)
{
    qInfo() << "[OcrResultWindow] Setting OCR result" << ocrText.size() << ocrHtml.size() << ocrWidth << ocrHeight;
    // Updates stay off through the rebuild so that the intermediate states are not painted; the
    // repaint near the end shows the finished window at once.
    setUpdatesEnabled(false);
    // The moves and resizes below are the program's own. The flag marks them for m_placement, and
    // it must be reset on the way out.
    m_suppressMoveTracking = true;

    // Stored before the rebuild, because setupResultUi fills both views from these members.
    m_ocrText = ocrText;
    m_ocrImageWidth = ocrWidth;
    m_ocrImageHeight = ocrHeight;
    m_ocrHtml = ocrHtml;
    m_imageVisible = config()->value(kImageVisibleKey, true).toBool();
    m_textVisible = config()->value(kTextVisibleKey, true).toBool();
    // Hiding both panes would leave an empty window, so the text pane is brought back. Only the
    // member changes, not the saved settings.
    if (!m_imageVisible && !m_textVisible)
        m_textVisible = true;

    removeResultUi();
    updateWindowTitle();
    // Computed from the new content here but applied only after the widgets are rebuilt and the
    // hidden panes are hidden.
    const QSize size = blendWithSavedSize(calculateContentSize(primaryAvailableSize()));
    qDebug() << "[OcrResultWindow] Initializing result UI after layout cleanup";
    setupResultUi();
    updateTheme();
    m_overlayVisible = config()->value(kOverlayKey, false).toBool();
    applyPaneVisibility();
    // The order matters from here: the size first, then the position, which has to suit that size,
    // and last the splitter, which divides the final width.
    resizeProgrammatically(size);
    updateMinimumSize();
    m_placement.place(m_captureRect);
    applySplitterSizes();
    refreshImagePane();

    // An empty result must not wipe what the user has on the clipboard.
    if (copyToClipboard && !m_ocrText.isEmpty()) {
        QApplication::clipboard()->setText(m_ocrText);
        qInfo() << "[OcrResultWindow] Text auto-copied to clipboard";
    }

    setUpdatesEnabled(true);
    m_suppressMoveTracking = false;
    repaint();
    // Only a hidden window is raised and activated. One that is already visible gets its new
    // content without taking the focus.
    if (!isVisible()) {
        show();
        raise();
        activateWindow();
        qInfo() << "[OcrResultWindow] Window shown after OCR result ready";
    }
}

void OcrResultWindow::setOcrLines(const QList<OcrTextLine> &ocrLines)
{
    // Call this after setOcrResult, which stores the image size used for scaling and builds the
    // display that receives the overlays.
    m_ocrLines = ocrLines;
    qInfo() << "[OcrResultWindow] setOcrLines called, count:" << ocrLines.size();
    if (!m_ocrLines.isEmpty() && !m_pixmap.isNull()) {
        const int pw = m_pixmap.width();
        const int ph = m_pixmap.height();
        int fw = m_ocrImageWidth;
        int fh = m_ocrImageHeight;
        // Without a usable size from the result, the first line that carries both a positive width
        // and height supplies it for all lines.
        if (fw <= 0 || fh <= 0) {
            fw = fh = 0;
            for (const OcrTextLine &line : std::as_const(m_ocrLines)) {
                if (line.sourceWidth > 0 && line.sourceHeight > 0) {
                    fw = line.sourceWidth;
                    fh = line.sourceHeight;
                    break;
                }
            }
        }
        // With no size from either source the boxes are kept as they came, taken as pixmap
        // coordinates.
        if (fw <= 0 || fh <= 0) {
            qWarning() << "[OcrResultWindow] ⚠ OCR image size unknown! ocrW:" << m_ocrImageWidth
                       << "ocrH:" << m_ocrImageHeight << "— cannot map coordinates, overlay may be offset!";
        } else if (fw != pw || fh != ph) {
            // Boxes are brought from the recogniser's image to the pixmap. For a 3000 x 2000
            // pixmap recognised at 1500 x 1000 both factors are 2, and a box at (10, 20) of 100 x
            // 30 becomes (20, 40) of 200 x 60.
            const double sx = double(pw) / fw;
            const double sy = double(ph) / fh;
            // Writing through the member detaches it from the caller's list, whose boxes keep
            // their original coordinates.
            for (OcrTextLine &line : m_ocrLines) {
                const QRect b = line.boundingBox;
                line.boundingBox = QRect(int(std::lround(b.x() * sx)), int(std::lround(b.y() * sy)),
                                         int(std::lround(b.width() * sx)), int(std::lround(b.height() * sy)));
            }
        }
        // Every box grows by one pixel above and below, scaled or not: the example's top moves
        // from 40 to 39 and its height from 60 to 62.
        for (OcrTextLine &line : m_ocrLines)
            line.boundingBox.adjust(0, -1, 0, 1);
    }
    if (m_ocrLines.isEmpty())
        return;

    if (m_imageDisplay) {
        m_imageDisplay->setOcrOverlays(m_ocrLines);
        m_imageDisplay->setOcrOverlayVisible(m_overlayVisible);
    }
    // HTML delivered with the result takes precedence; it is built from the lines only when there
    // was none.
    if (m_ocrHtml.isEmpty()) {
        m_ocrHtml = buildHtmlFromLines(m_ocrLines);
        qDebug() << "[OcrResultWindow] Generated HTML from lines, length:" << m_ocrHtml.size();
        if (m_textBrowser) {
            m_textBrowser->setHtml(
                adaptHtmlToTheme(m_ocrHtml, ThemeManager::instance()->currentTheme() == ThemeManager::Dark));
            // When the browser was last filled the HTML was missing and the plain view was forced,
            // so the saved preference is applied now.
            if (config()->value(kShowHtmlKey, false).toBool() && m_textEdit) {
                m_textBrowser->show();
                m_textEdit->hide();
                m_showingHtml = true;
            }
        }
    }
    // Newly generated HTML makes switching possible, so a button hidden until now has to appear.
    updateViewToggleButton();
}

void OcrResultWindow::setServiceSource(const QString &source)
{
    m_serviceSource = source;
    updateWindowTitle();
}

void OcrResultWindow::updateWindowTitle()
{
    // A source named by the creator wins. Otherwise the label follows the configuration at the
    // moment the title is set.
    const QString label = m_serviceSource.isEmpty() ? defaultServiceLabel() : m_serviceSource;
    setWindowTitle(QStringLiteral("OCR 识别结果 | %1").arg(label));
}

void OcrResultWindow::updateViewToggleButton()
{
    if (!m_viewToggleButton)
        return;
    // With a single view there is nothing to switch to.
    if (m_ocrHtml.isEmpty()) {
        m_viewToggleButton->hide();
        return;
    }
    m_viewToggleButton->show();
    // The button names the view a click leads to, not the current one: T while HTML is showing, H
    // while plain text is.
    if (m_showingHtml) {
        m_viewToggleButton->setText(QStringLiteral("T"));
        m_viewToggleButton->setToolTip(tr("切换到纯文本（可编辑）"));
    } else {
        m_viewToggleButton->setText(QStringLiteral("H"));
        m_viewToggleButton->setToolTip(tr("切换到HTML（保留格式）"));
    }
    // The letter on the button says little; it is named by what it does.
    m_viewToggleButton->setAccessibleName(m_viewToggleButton->toolTip());
}

// ---- actions ----------------------------------------------------------------------------

void OcrResultWindow::onCopyClicked()
{
    // The edit pane is preferred because it holds the user's corrections. In the HTML view, or
    // with the text pane hidden, the stored text is copied instead. isVisibleTo asks about the
    // pane's state within the window, whether or not the window itself is on screen.
    const QString text = (m_textEdit && m_textEdit->isVisibleTo(this)) ? m_textEdit->toPlainText() : m_ocrText;
    if (text.isEmpty()) {
        QMessageBox::information(this, tr("提示"), tr("没有可复制的内容"), QMessageBox::Ok);
        return;
    }
    QApplication::clipboard()->setText(text);
    if (m_copyButton) {
        m_copyButton->setText(tr("✓ 已复制"));
        m_copyButton->setEnabled(false);
    }
    // The short delay lets the confirmation on the button be seen. The timer is tied to the
    // window, so it does nothing if the window is deleted sooner.
    QTimer::singleShot(400, this, &QWidget::close);
}

void OcrResultWindow::onSaveImageClicked()
{
    JsonConfigManager *c = config();
    const QString format = c->value(QStringLiteral("image/defaultFormat"), QStringLiteral("png")).toString();
    const int quality = c->value(QStringLiteral("image/defaultQuality"), 90).toInt();
    const QString separator = c->value(QStringLiteral("image/dateTimeSeparator"), QStringLiteral("_")).toString();
    // With the default settings the proposed name is OCR_Screenshot_, then the timestamp, then
    // .png, placed in the home folder.
    const QString name = QStringLiteral("OCR_Screenshot%1%2.%3")
                             .arg(separator, JsonConfigManager::makeTimestamp(QStringLiteral("image")), format);
    const QString proposed = QDir::homePath() + QLatin1Char('/') + name;

    const QString png = tr("PNG图片 (*.png)");
    const QString jpeg = tr("JPEG图片 (*.jpg *.jpeg)");
    const QString webp = tr("WebP图片 (*.webp)");
    const QString bmp = tr("BMP图片 (*.bmp)");
    const QString filters = QStringList{png, jpeg, webp, bmp, tr("所有文件 (*.*)")}.join(QStringLiteral(";;"));
    // The dialog opens on the filter matching the configured format; a format not tested below
    // keeps the PNG filter.
    QString selected = png;
    if (format == QLatin1String("jpg"))
        selected = jpeg;
    else if (format == QLatin1String("webp"))
        selected = webp;
    else if (format == QLatin1String("bmp"))
        selected = bmp;

    // Written beside the target and renamed into place, so a failed save leaves no partial file.
    const SaveTarget::Result saved = SaveTarget::saveImage(
        this, {tr("保存图片"), proposed, filters, selected, format}, SaveTarget::namesImageFormat,
        resultImageWrite([this] { return m_pixmap; }, quality));
    // Cancelling is the user's choice and gets no message, unlike a failed write.
    if (saved.outcome == SaveTarget::Result::Cancelled)
        return;
    if (saved.outcome == SaveTarget::Result::Failed) {
        QMessageBox::warning(this, tr("保存失败"), tr("无法保存图片，请检查文件路径是否有效"), QMessageBox::Ok);
        qWarning() << "[OCR Result Window] Failed to save image to:" << saved.path;
        return;
    }
    qInfo() << "[OCR Result Window] Image saved to:" << saved.path;
}

void OcrResultWindow::onToggleOverlayClicked()
{
    // Without lines there is nothing to overlay, so the saved preference is not touched either.
    if (!m_imageDisplay || m_ocrLines.isEmpty())
        return;
    m_overlayVisible = !m_overlayVisible;
    if (m_overlayVisible) {
        // The display is given the lines again before they are shown, so that it works with the
        // current list.
        m_imageDisplay->setOcrOverlays(m_ocrLines);
        m_imageDisplay->setOcrOverlayVisible(true);
        qInfo() << "[OcrResultWindow] OCR overlay enabled, lines:" << m_ocrLines.size();
    } else {
        m_imageDisplay->setOcrOverlayVisible(false);
        qInfo() << "[OcrResultWindow] OCR overlay disabled";
    }
    // Saved at once; showText reads it back for the next result.
    config()->setValue(kOverlayKey, m_overlayVisible);
    config()->save();
}

void OcrResultWindow::onToggleViewClicked()
{
    if (!m_textEdit || !m_textBrowser || m_ocrHtml.isEmpty())
        return;
    // Only the visibility changes. Edits made in the plain view survive a change to HTML and back,
    // but do not appear in the HTML.
    m_showingHtml = !m_showingHtml;
    m_textBrowser->setVisible(m_showingHtml);
    m_textEdit->setVisible(!m_showingHtml);
    qInfo() << (m_showingHtml ? "[OcrResultWindow] Switched to HTML view" : "[OcrResultWindow] Switched to plain text view");
    config()->setValue(kShowHtmlKey, m_showingHtml);
    config()->save();
    updateViewToggleButton();
}

bool OcrResultWindow::isOnTop() const
{
    return windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void OcrResultWindow::setAlwaysOnTop(bool onTop)
{
    // Has to be read first: changing a window flag hides a visible window, which is then shown
    // again below. A window that was hidden stays hidden.
    const bool wasVisible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    qInfo() << (onTop ? "[OcrResultWindow] Window set to always on top" : "[OcrResultWindow] Window removed always on top");
    if (wasVisible)
        show();
    if (m_pinButton) {
        // Pinning can also come from the keyboard or a menu, so the button is brought in line
        // here. setChecked does not emit clicked, so this causes no second toggle.
        m_pinButton->setChecked(onTop);
        m_pinButton->setToolTip(onTop ? tr("窗口已置顶，点击取消置顶 (Ctrl+T)") : tr("窗口未置顶，点击置顶 (Ctrl+T)"));
    }
}

void OcrResultWindow::onToggleAlwaysOnTopClicked()
{
    setAlwaysOnTop(!isOnTop());
}

void OcrResultWindow::keyPressEvent(QKeyEvent *event)
{
    // Arrives here only when the focused child has not used the key itself; the text panes are
    // covered by eventFilter.
    if (event->matches(QKeySequence::Copy)) {
        onCopyClicked();
        return;
    }
    // The modifiers must be exactly Ctrl, so Ctrl+Shift+T is passed on.
    if (event->key() == Qt::Key_T && event->modifiers() == Qt::ControlModifier) {
        onToggleAlwaysOnTopClicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool OcrResultWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (watched == m_textEdit || watched == m_textBrowser)) {
        auto *key = static_cast<QKeyEvent *>(event);
        // With a selection the key goes on to the pane, which copies just that part. The cast is
        // valid because the condition above admits only the two text views.
        if (key->matches(QKeySequence::Copy) && !static_cast<QTextEdit *>(watched)->textCursor().hasSelection()) {
            onCopyClicked();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QWidget *OcrResultWindow::visibleTextWidget() const
{
    // Null while no content is built, which callers have to check.
    if (m_showingHtml)
        return m_textBrowser;
    return m_textEdit;
}

// The two last entries of both context menus: the layout reset and the pin.
void OcrResultWindow::addLayoutAndPinEntries(QMenu &menu)
{
    menu.addAction(tr("↺ 重置布局"), this, &OcrResultWindow::onResetLayoutClicked);
    menu.addSeparator();
    QAction *pin = menu.addAction(isOnTop() ? tr("📌 取消置顶") : tr("📌 置顶窗口"), this,
                                  &OcrResultWindow::onToggleAlwaysOnTopClicked);
    // The tick repeats the window's state at the time the menu is built; the menus are made anew
    // at each opening, so it cannot go stale.
    pin->setCheckable(true);
    pin->setChecked(isOnTop());
}

void OcrResultWindow::showTextContextMenu(const QPoint &pos)
{
    auto *view = qobject_cast<QTextEdit *>(visibleTextWidget());
    if (!view)
        return;
    QMenu menu(this);
    // A copy of the cursor, which the action below captures, so it copies the selection the menu
    // was opened on.
    const QTextCursor cursor = view->textCursor();
    if (cursor.hasSelection()) {
        menu.addAction(tr("📋 复制选中"), this, [cursor] {
            QString text = cursor.selectedText();
            // Qt separates paragraphs in a selection with U+2029, which other programs may not
            // treat as a line break; two selected paragraphs thus arrive as two ordinary lines.
            text.replace(QChar(0x2029), QLatin1Char('\n'));
            QApplication::clipboard()->setText(text);
        });
    }
    QAction *copyAll = menu.addAction(tr("📄 复制全部"), this, &OcrResultWindow::onCopyClicked);
    copyAll->setEnabled(!m_ocrText.isEmpty());
    menu.addSeparator();
    // Same condition as in onToggleViewClicked, so the menu offers no entry that would do nothing.
    if (!m_ocrHtml.isEmpty()) {
        menu.addAction(m_showingHtml ? tr("📝 切换到纯文本（可编辑）") : tr("🌐 切换到HTML（保留格式）"), this,
                       &OcrResultWindow::onToggleViewClicked);
        menu.addSeparator();
    }
    addLayoutAndPinEntries(menu);
    // exec returns only once the menu is closed, so the menu can live on the stack.
    menu.exec(view->mapToGlobal(pos));
}

void OcrResultWindow::showImageContextMenu(const QPoint &pos)
{
    if (!m_imagePanel)
        return;
    QMenu menu(this);
    menu.addAction(m_imageVisible ? tr("✕ 隐藏图片") : tr("📷 显示图片"), this, &OcrResultWindow::onToggleImageClicked);
    menu.addAction(m_textVisible ? tr("≡ 隐藏文本面板") : tr("☰ 显示文本面板"), this,
                   &OcrResultWindow::onToggleTextClicked);
    menu.addSeparator();
    // onToggleOverlayClicked ignores calls without lines, so the entry is left out then.
    if (!m_ocrLines.isEmpty()) {
        QAction *overlay = menu.addAction(tr("Aa 显示OCR叠加"), this, &OcrResultWindow::onToggleOverlayClicked);
        overlay->setCheckable(true);
        overlay->setChecked(m_overlayVisible);
        menu.addSeparator();
    }
    addLayoutAndPinEntries(menu);
    menu.exec(m_imagePanel->mapToGlobal(pos));
}

void OcrResultWindow::updateTheme()
{
    // The widgets styled below are created and removed together, so the text pane stands for all
    // of them. Each rebuild calls this again because new widgets start unstyled.
    if (!m_textEdit)
        return;
    ThemeManager *theme = ThemeManager::instance();
    const bool dark = theme->currentTheme() == ThemeManager::Dark;
    const QString background = hexName(theme->backgroundColor());
    const QString surface = hexName(theme->surfaceColor());
    const QString text = hexName(theme->textColor());

    QPalette pal = palette();
    // All three groups are set so that the background does not change when the window loses the
    // focus or is disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Window, theme->backgroundColor());
        pal.setColor(group, QPalette::Base, theme->backgroundColor());
    }
    setPalette(pal);
    setAutoFillBackground(true);
    setAttribute(Qt::WA_StyledBackground, true);

    // The rules select by the object name given in initWindow; with another name they would match
    // nothing.
    QString sheet = QStringLiteral("QWidget#OcrResultWindow { background-color: %1; }"
                                   "QWidget#OcrResultWindow QScrollArea { background-color: %2; border: none; }"
                                   "QWidget#OcrResultWindow QLabel { background-color: transparent; color: %3; "
                                   "border: none; margin: 0px; padding: 0px; }")
                        .arg(background, surface, text);
    m_textEdit->setStyleSheet(theme->textEditStyleSheet(QString()));
    m_textBrowser->setStyleSheet(theme->textBrowserStyleSheet());
    for (QPushButton *button : {m_copyButton, m_saveButton, m_viewToggleButton, m_showImageButton})
        button->setStyleSheet(theme->iconButtonStyleSheet());
    // Styled apart from the other buttons, as it alone has a checked state, which needs colours
    // for pinned.
    m_pinButton->setStyleSheet(
        theme->iconButtonStyleSheet() +
        QStringLiteral("QPushButton:checked { background-color: %1; color: white; border-color: %2; }")
            .arg(dark ? QStringLiteral("#6A1B9A") : QStringLiteral("#9C27B0"),
                 dark ? QStringLiteral("#4A148C") : QStringLiteral("#7B1FA2")));
    m_splitter->setStyleSheet(theme->splitterStyleSheet());
    m_imagePanel->setStyleSheet(QStringLiteral("background-color: %1; border: none;").arg(background));
    setStyleSheet(sheet + theme->toolTipStyleSheet());
    // The colours are adapted from the stored HTML, not from what the browser now holds, so
    // repeated theme changes do not build on each other.
    if (m_textBrowser->isVisibleTo(this) && !m_ocrHtml.isEmpty())
        m_textBrowser->setHtml(adaptHtmlToTheme(m_ocrHtml, dark));
    qInfo() << "[OcrResultWindow] Theme updated to:" << (dark ? "Dark" : "Light");
}
