/*
 * Shows a table recognised from a picture in a window split between that picture and a text view,
 * and lets the user copy the table. The constructor builds the widgets, places the window and
 * leaves the saved layout to a timer; setTableData or setTableHtml supply the result afterwards.
 * showTable keeps the HTML as it came, and the themed view is rebuilt from that copy when the
 * theme changes or the picture is toggled. Size, split and picture visibility are kept in the
 * shared configuration. Closing stores them and deletes the window, and the destructor then passes
 * the table's plain text on through windowClosed.
 */
#include "ocr/TableResultWindow.h"

#include "config/JsonConfigManager.h"
#include "ocr/ImageDisplayWidget.h"
#include "ocr/InertTextViews.h"
#include "ocr/ResultWindowWidgets.h"
#include "ui/theme/ThemeManager.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDebug>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Resetting the layout stores -1 under the width, height and split ratio keys but leaves the
// visibility key alone.
const QString kWidthKey = QStringLiteral("window/tableResult/width");
const QString kHeightKey = QStringLiteral("window/tableResult/height");
const QString kImageVisibleKey = QStringLiteral("window/tableResult/imageVisible");
const QString kSplitRatioKey = QStringLiteral("window/tableResult/splitRatio");

JsonConfigManager *config()
{
    return JsonConfigManager::instance();
}

// A stored size or ratio that is not above 0 (a layout reset stores -1) counts as absent.
double storedPositive(const QString &key, double fallback)
{
    const double value = config()->value(key, fallback).toDouble();
    return value > 0 ? value : fallback;
}

// Parses the HTML in a document of its own, so the text comes from the HTML as received and not
// from the view's themed copy.
QString plainTextOf(const QString &html)
{
    InertTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

} // namespace

TableResultWindow::TableResultWindow(const QPixmap &pixmap, const QRect &captureRect, QWidget *parent)
    : QWidget(parent), m_pixmap(pixmap), m_captureRect(captureRect),
      m_placement(this, QStringLiteral("[TableResultWindow]"), QStringLiteral("window/tableResult/x"),
                  QStringLiteral("window/tableResult/y"), &m_suppressMoveTracking)
{
    // The style sheet set in updateTheme selects the window by this name, so the two must stay the
    // same.
    setObjectName(QStringLiteral("TableResultWindow"));
    connect(ThemeManager::instance(), &ThemeManager::themeChanged, this, &TableResultWindow::updateTheme);
    setWindowTitle(tr("表格提取结果"));
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    // close() destroys the object, so the window must be created with new, and a pointer to it
    // must not be used after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    const int width = int(storedPositive(kWidthKey, 1000));
    const int height = int(storedPositive(kHeightKey, 650));
    // Stored sizes are held to 600 to 1600 by 400 to 1000: a stored width of 480 opens at 600.
    resize(std::max(600, std::min(1600, width)), std::max(400, std::min(1000, height)));
    setupUi();
    // Runs once control is back in the event loop, because applySavedLayout divides up the
    // splitter's width and the layout has not set that width yet.
    QTimer::singleShot(0, this, &TableResultWindow::applySavedLayout);
    updateTheme();
    m_placement.place(m_captureRect, ResultWindowPlacement::Centre::ScreenSize, false);
    // From here on moveEvent may count a move as the user's; moves made while the flag is set are
    // ignored.
    m_suppressMoveTracking = false;
}

// The signal is sent while the object is being destroyed, so a receiver should use only the two
// strings and not the window. Without an image path or without table text nothing is sent.
TableResultWindow::~TableResultWindow()
{
    if (!m_imagePath.isEmpty() && !m_tableText.isEmpty()) {
        qInfo() << "[Table Result Window] Triggering OCR index with existing text for:" << m_imagePath;
        emit windowClosed(m_imagePath, m_tableText);
    }
}

void TableResultWindow::setupUi()
{
    auto *windowLayout = new QVBoxLayout(this);
    windowLayout->setContentsMargins(0, 0, 0, 0);
    windowLayout->setSpacing(0);
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setHandleWidth(1);
    m_splitter->setOpaqueResize(true);
    windowLayout->addWidget(m_splitter);

    m_imagePanel = new QWidget(m_splitter);
    auto *imageLayout = new QVBoxLayout(m_imagePanel);
    imageLayout->setContentsMargins(0, 0, 0, 0);
    imageLayout->setSpacing(0);
    m_imageDisplay = new ImageDisplayWidget(m_imagePanel);
    m_imageDisplay->setPixmap(m_pixmap);
    imageLayout->addWidget(m_imageDisplay);
    m_imagePanel->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_imagePanel, &QWidget::customContextMenuRequested, this, &TableResultWindow::showImagePanelMenu);

    m_textPanel = new QWidget(m_splitter);
    m_textPanel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *textLayout = new QVBoxLayout(m_textPanel);
    textLayout->setContentsMargins(0, 0, 0, 0);
    textLayout->setSpacing(6);
    m_textBrowser = new InertTextBrowser(m_textPanel);
    m_textBrowser->setOpenExternalLinks(false);
    // The view follows no link by itself, so clicking one in the recognised HTML does not replace
    // the table.
    m_textBrowser->setOpenLinks(false);
    m_textBrowser->setReadOnly(true);
    m_textBrowser->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_textBrowser->setLineWrapMode(QTextEdit::WidgetWidth);
    m_textBrowser->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_textBrowser->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_textBrowser->setContentsMargins(0, 0, 0, 0);
    m_textBrowser->document()->setDocumentMargin(0);
    m_textBrowser->setContextMenuPolicy(Qt::CustomContextMenu);
    m_textBrowser->setAccessibleName(tr("表格提取结果"));
    connect(m_textBrowser, &QWidget::customContextMenuRequested, this, &TableResultWindow::showTextMenu);
    // Stays hidden until showAdaptedHtml has something to show.
    m_textBrowser->hide();
    textLayout->addWidget(m_textBrowser, 1);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->setContentsMargins(0, 0, 0, 0);
    m_showImageButton = makeIconButton(QStringLiteral("📷"), tr("显示图片区域"), tr("显示图片区域"), m_textPanel);
    m_showImageButton->hide();
    buttons->addWidget(m_showImageButton);
    buttons->addStretch();
    m_copyButton = makeIconButton(QStringLiteral("📋"), tr("复制到剪贴板（可完美粘贴到Excel，保留合并单元格）"),
                                  tr("复制到剪贴板"), m_textPanel);
    m_copyButton->setEnabled(false);
    buttons->addWidget(m_copyButton);
    textLayout->addLayout(buttons);
    connect(m_copyButton, &QPushButton::clicked, this, &TableResultWindow::onCopyTable);
    connect(m_showImageButton, &QPushButton::clicked, this, &TableResultWindow::onToggleImageClicked);

    // The order of these two calls fixes the indexes used throughout: 0 is the picture, 1 is the
    // text. The sizes, stretch factors and stored ratio all rely on it.
    m_splitter->addWidget(m_imagePanel);
    m_splitter->addWidget(m_textPanel);
    // The picture can be dragged shut, the text cannot.
    m_splitter->setCollapsible(0, true);
    m_splitter->setCollapsible(1, false);
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 6);
    connect(m_splitter, &QSplitter::splitterMoved, this, &TableResultWindow::onSplitterMoved);
}

void TableResultWindow::applySavedLayout()
{
    m_imageVisible = config()->value(kImageVisibleKey, true).toBool();
    const double ratio = std::min(0.6, storedPositive(kSplitRatioKey, 0.25));
    const int total = std::max(1, m_splitter->width());
    if (m_imageVisible) {
        m_imagePanel->show();
        m_showImageButton->hide();
        m_splitter->setStretchFactor(0, 1);
        m_splitter->setStretchFactor(1, 6);
        // The picture gets at least a tenth of the width and leaves 200 pixels to the text. With a
        // total of 1000 and a ratio of 0.25 it gets 250 and the text 750. Below a total of 210 the
        // lower limit of 10 decides, which also keeps the size from going negative.
        const int imageWidth = std::max(10, std::min(total - 200, int(std::max(ratio, 0.1) * total)));
        m_splitter->setSizes({imageWidth, total - imageWidth});
    } else {
        m_imagePanel->hide();
        m_showImageButton->show();
        m_splitter->setStretchFactor(0, 0);
        m_splitter->setStretchFactor(1, 1);
        m_splitter->setSizes({0, total});
        const int half = width() / 2;
        // Without the picture the window narrows to about half: a width of 1000 gives 600, 1400
        // gives 750, and 600 would give 400 but is held at 480.
        resize(std::max(480, half <= 650 ? half + 100 : 750), height());
    }
    followViewportWidth();
    refreshImagePaneSoon();
}

// Hands the same pixmap to the display again after the pane may have changed size; while the
// picture is hidden it does nothing.
void TableResultWindow::refreshImagePane()
{
    if (m_imageVisible)
        m_imageDisplay->setPixmap(m_pixmap);
}

void TableResultWindow::refreshImagePaneSoon()
{
    // The delay lets the splitter and window sizes settle first. The timer belongs to the window,
    // so it lapses if the window is destroyed earlier.
    QTimer::singleShot(50, this, &TableResultWindow::refreshImagePane);
}

void TableResultWindow::followViewportWidth()
{
    // Wraps the document to the visible width. It has to be repeated whenever the view's width or
    // content changes.
    m_textBrowser->document()->setTextWidth(m_textBrowser->viewport()->width());
}

bool TableResultWindow::isDark() const
{
    return ThemeManager::instance()->currentTheme() == ThemeManager::Dark;
}

// ---- results ----------------------------------------------------------------------------

void TableResultWindow::setTableData(const QJsonObject &tableData)
{
    const QString html = buildTableHtml(tableData);
    // Empty HTML means no table was found; showTable is not reached, so this call does not enable
    // copying.
    if (html.isEmpty()) {
        setError(tr("未能识别到表格内容，请确保图片中包含清晰的表格"));
        return;
    }
    showTable(html);
}

void TableResultWindow::setTableHtml(const QString &html)
{
    showTable(html);
}

void TableResultWindow::showTable(const QString &html)
{
    // Kept without theme colours: each theme change adapts this original afresh instead of an
    // already adapted copy, and onCopyTable takes its HTML from here.
    m_tableHtml = html;
    m_tableText = plainTextOf(html);
    showAdaptedHtml(html);
    m_copyButton->setEnabled(true);
}

void TableResultWindow::showAdaptedHtml(const QString &html)
{
    // setHtml replaces the whole content, so the user's selection is lost and the text width must
    // be set again below.
    m_textBrowser->setHtml(adaptTableHtmlForTheme(html, isDark()));
    m_textBrowser->show();
    followViewportWidth();
}

// ---- copy -------------------------------------------------------------------------------

void TableResultWindow::onCopyTable()
{
    // setTableHtml accepts an empty string and still enables the button, so this case can be
    // reached.
    if (m_tableHtml.isEmpty()) {
        QMessageBox::warning(this, tr("复制失败"), tr("没有可复制的表格数据"));
        return;
    }
    // Spreadsheets read the table, merged cells and all, from the HTML form.
    auto *mime = new QMimeData;
    // The charset tag tells the receiving program to read the text as UTF-8, without which Chinese
    // cell text could be garbled.
    mime->setHtml(QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>") + tableFragment(m_tableHtml) +
                  QStringLiteral("</body></html>"));
    // For programs that take no HTML from the clipboard.
    mime->setText(m_textBrowser->toPlainText());
    // The clipboard takes ownership of mime, so it must not be deleted here.
    QApplication::clipboard()->setMimeData(mime);
    m_copyButton->setText(tr("✓ 已复制!"));
    // Leaves the confirmation readable for a moment, then closes and thereby deletes the window.
    // If the user closes it sooner, the timer goes with it.
    QTimer::singleShot(800, this, &QWidget::close);
}

// ---- layout -----------------------------------------------------------------------------

void TableResultWindow::onSplitterMoved()
{
    if (m_imageVisible) {
        refreshImagePane();
        const QList<int> sizes = m_splitter->sizes();
        const int sum = sizes.value(0) + sizes.value(1);
        if (sum > 0) {
            // The picture's share of both panes: sizes of 300 and 900 store 0.25. A picture
            // dragged shut stores 0, which storedPositive treats as absent, so the next window
            // starts from the default ratio.
            config()->setValue(kSplitRatioKey, double(sizes.value(0)) / sum);
            config()->save();
        }
    }
    followViewportWidth();
}

void TableResultWindow::onToggleImageClicked()
{
    m_imageVisible = !m_imageVisible;
    // Only set here; the save follows with the next splitter move, layout reset or close.
    config()->setValue(kImageVisibleKey, m_imageVisible);
    const int total = m_splitter->width();
    if (m_imageVisible) {
        m_imagePanel->show();
        m_showImageButton->hide();
        m_splitter->setStretchFactor(0, 1);
        m_splitter->setStretchFactor(1, 6);
        // Showing the picture again uses a fixed split and not the stored ratio: a total of 900
        // gives 150 and 750.
        m_splitter->setSizes({total / 6, total * 5 / 6});
        refreshImagePaneSoon();
    } else {
        m_imagePanel->hide();
        m_showImageButton->show();
        m_splitter->setStretchFactor(0, 0);
        m_splitter->setStretchFactor(1, 1);
        m_splitter->setSizes({0, total});
    }
    if (!m_tableHtml.isEmpty()) {
        showAdaptedHtml(m_tableHtml);
        m_textBrowser->document()->adjustSize();
    }
    m_splitter->update();
}

void TableResultWindow::onResetLayoutClicked()
{
    // closeEvent stores the actual width and height again, so after closing only the split ratio
    // can still be -1, unless the splitter was moved meanwhile.
    for (const QString &key : {kSplitRatioKey, kWidthKey, kHeightKey})
        config()->setValue(key, -1);
    config()->save();
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 6);
    const QList<int> sizes = m_splitter->sizes();
    const int sum = sizes.value(0) + sizes.value(1);
    if (sum > 0)
        m_splitter->setSizes({sum / 7, sum - sum / 7});
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // The default 1000 by 650, reduced to nine tenths of a small screen: 800 by 600 gives 720 by
    // 540. The lower limits still apply.
    resize(std::max(600, std::min(1000, int(0.9 * screen.width()))),
           std::max(400, std::min(650, int(0.9 * screen.height()))));
    refreshImagePane();
}

// ---- theme and menus --------------------------------------------------------------------

void TableResultWindow::updateTheme()
{
    ThemeManager *theme = ThemeManager::instance();
    const bool dark = isDark();
    const QString background = theme->backgroundColor().name(QColor::HexRgb);
    const QString surface = theme->surfaceColor().name(QColor::HexRgb);
    // Selecting by object name keeps this background off the child widgets, which get their own
    // sheets below.
    setStyleSheet(QStringLiteral("QWidget#TableResultWindow { background-color: %1; }").arg(background) +
                  theme->toolTipStyleSheet());
    const QString panelSheet = QStringLiteral("background-color: %1; border: none;").arg(surface);
    m_imagePanel->setStyleSheet(panelSheet);
    m_textPanel->setStyleSheet(panelSheet);
    m_imageDisplay->setStyleSheet(QStringLiteral("ImageDisplayWidget { background-color: %1; border: 1px solid %2; }")
                                      .arg(dark ? QStringLiteral("#2d2d30") : QStringLiteral("#f0f0f0"),
                                           dark ? QStringLiteral("#505052") : QStringLiteral("#ccc")));
    m_textBrowser->setStyleSheet(theme->textBrowserStyleSheet());
    m_copyButton->setStyleSheet(theme->iconButtonStyleSheet());
    m_showImageButton->setStyleSheet(theme->iconButtonStyleSheet());
    m_splitter->setStyleSheet(theme->splitterStyleSheet());
    // Table colours are part of the adapted HTML, so style sheets alone would not change them.
    // During construction there is no table yet and this is skipped.
    if (!m_tableHtml.isEmpty())
        showAdaptedHtml(m_tableHtml);
}

void TableResultWindow::showImagePanelMenu(const QPoint &pos)
{
    QMenu menu(this);
    menu.addAction(m_imageVisible ? tr("✕ 隐藏图片") : tr("📷 显示图片"), this, &TableResultWindow::onToggleImageClicked);
    menu.addSeparator();
    menu.addAction(tr("↺ 重置布局"), this, &TableResultWindow::onResetLayoutClicked);
    menu.exec(m_imagePanel->mapToGlobal(pos));
}

void TableResultWindow::showTextMenu(const QPoint &pos)
{
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The copy action holds its own cursor, taken as the menu opens.
    const QTextCursor cursor = m_textBrowser->textCursor();
    if (cursor.hasSelection()) {
        menu->addAction(tr("📋 复制选中内容"), this, [cursor] {
            QString text = cursor.selectedText();
            // Qt separates paragraphs in selectedText with U+2029, which other programs may not
            // show as a line break.
            text.replace(QChar(0x2029), QLatin1Char('\n'));
            QApplication::clipboard()->setText(text);
        });
        menu->addSeparator();
    }
    const QString all = m_textBrowser->toPlainText();
    QAction *copyAll = menu->addAction(tr("📄 复制全部内容"), this, [all] { QApplication::clipboard()->setText(all); });
    copyAll->setEnabled(!all.isEmpty());
    menu->exec(m_textBrowser->mapToGlobal(pos));
}

// ---- window events ----------------------------------------------------------------------

void TableResultWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // Only a move to a position that m_placement does not recognise as its own counts as the
    // user's, so closeEvent does not store a position the program chose.
    if (!m_suppressMoveTracking && !m_placement.isOwnPosition(pos()))
        m_userMoved = true;
}

void TableResultWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!m_tableHtml.isEmpty())
        followViewportWidth();
    refreshImagePane();
}

void TableResultWindow::closeEvent(QCloseEvent *event)
{
    // An unmoved window leaves the stored position as it was. Clearing the flag keeps a further
    // close event from saving it again.
    if (m_userMoved) {
        m_placement.saveUserPosition();
        qInfo() << "[TableResultWindow] Saved window position:" << pos();
        m_userMoved = false;
    }
    // The size is stored on every close, even when the user never resized the window.
    config()->setValue(kWidthKey, width());
    config()->setValue(kHeightKey, height());
    config()->save();
    QWidget::closeEvent(event);
}
