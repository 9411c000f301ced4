// Size, split and pane visibility of the OCR result window, and what it remembers of them.

#include "ocr/OcrResultWindow.h"

#include "config/JsonConfigManager.h"
#include "ocr/ImageDisplayWidget.h"

#include <QCloseEvent>
#include <QDebug>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTimer>

#include <algorithm>

namespace {

// Computes the window's size and the split between image and text, and stores the user's choices
// through JsonConfigManager. calculateContentSize works from the text, the pixmap and the two pane
// flags, so the toggles flip a flag first and resize after. A stored split ratio takes precedence
// over the computed one. Two flags tell the code's own changes from the user's:
// m_programmaticResize keeps resizeEvent from marking a user resize, and m_adjustingSplitter keeps
// onSplitterMoved from storing a ratio. The window size is written on close.
const QString kWidthKey = QStringLiteral("window/ocr/width");
const QString kHeightKey = QStringLiteral("window/ocr/height");
const QString kUserResizedKey = QStringLiteral("window/ocr/userResized");
const QString kSplitRatioKey = QStringLiteral("window/ocr/splitRatio");
const QString kImageVisibleKey = QStringLiteral("window/ocrImageVisible");
const QString kTextVisibleKey = QStringLiteral("window/ocrTextVisible");
constexpr int kRefreshDelayMs = 50;

JsonConfigManager *config()
{
    return JsonConfigManager::instance();
}

int widestLine(const QString &text)
{
    const QFontMetrics metrics(QFont(QStringLiteral("Microsoft YaHei"), 10));
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

} // namespace

QSize OcrResultWindow::primaryAvailableSize() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize(1920, 1080);
}

QSize OcrResultWindow::calculateContentSize(const QSize &screenSize) const
{
    const int maxW = int(screenSize.width() * 0.85);
    const int maxH = int(screenSize.height() * 0.85);

    const int textLines = std::max(int(m_ocrText.count(QLatin1Char('\n'))) + 1, 1);
    const int htmlRows = m_ocrHtml.isEmpty() ? 0 : int(m_ocrHtml.count(QLatin1String("<a href=\"hl:")));
    const int used = std::max({textLines, htmlRows, 1});

    const int textW = std::clamp(widestLine(m_ocrText) + 130, 250, 600);
    // A row counts 24, or 30 with HTML, for at most 25 rows, plus 80: ten plain lines give 320,
    // while a single one gives 104 and is raised to 120.
    const int textH = std::max((m_ocrHtml.isEmpty() ? 24 : 30) * std::min(used, 25) + 80, 120);

    int w = 0, h = 0;
    if (m_imageVisible && !m_pixmap.isNull() && m_pixmap.height() > 0) {
        w = m_pixmap.width();
        h = m_pixmap.height();
        // The image gets what the text column leaves: with maxW 1632 and textW 400 that is 1222,
        // so a 2000x1000 capture shrinks to about 1222x611.
        const int availW = m_textVisible ? std::max(maxW - textW - 10, 200) : int(maxW * 0.9);
        const int availH = int(maxH * 0.9);
        if (w > availW || h > availH) {
            const double s = std::min(double(availW) / w, double(availH) / h);
            w = int(w * s);
            h = int(h * s);
        }
        // Enlarges only if both sides are under 150, and at most threefold: 120x100 grows by 1.5
        // to 180x150, while 100x40 would need 3.75 and stops at 300x120.
        if (w < 150 && h < 150 && std::min(w, h) > 0) {
            const double s = std::min(150.0 / std::min(w, h), 3.0);
            w = int(w * s);
            h = int(h * s);
        }
        h += 25;
    }

    int width, height;
    if (m_imageVisible && m_textVisible) {
        width = w + textW + 10;
        height = std::max(h, textH);
    } else if (m_imageVisible) {
        width = w;
        height = h;
    } else {
        // Also reached with both panes hidden.
        width = textW;
        height = textH;
    }
    // The lower bounds are applied last, so they win over the cap on a very small screen.
    return QSize(std::max(std::min(maxW, width), 200), std::max(std::min(maxH, height), 120));
}

// Keeps the fitted width and lets a saved height only make the window taller: 800x400 with a saved
// 900x600 gives 800x600. The saved width merely has to be positive.
QSize OcrResultWindow::blendWithSavedSize(const QSize &optimal)
{
    const int savedW = config()->value(kWidthKey, -1).toInt();
    const int savedH = config()->value(kHeightKey, -1).toInt();
    const bool userResized = config()->value(kUserResizedKey, false).toBool();
    if (userResized && savedW > 0 && savedH > 0) {
        // Carried forward so that closeEvent stores true again even if the user does not resize
        // this time.
        m_userResized = true;
        return QSize(optimal.width(), std::max(optimal.height(), savedH));
    }
    return optimal;
}

// Gives the image the width its aspect ratio asks for at full height, at most 70% and at least
// 150. In a 1010x610 window a 2:1 image asks for 1200 and is cut to 700; text needing 250 still
// fits, so the result is 700 and 300.
QPair<int, int> OcrResultWindow::calculateSmartSplitterSizes() const
{
    const int aw = width() - 10;
    const int ah = height() - 10;
    const int rightMin = std::max(std::min(widestLine(m_ocrText) + 130, 600), 250);
    const double ratio =
        (!m_pixmap.isNull() && m_pixmap.height() >= 1) ? double(m_pixmap.width()) / m_pixmap.height() : 1.0;
    const int idealLeft = std::max(std::min(int(ah * ratio), int(aw * 0.7)), 150);
    if (idealLeft + rightMin <= aw) {
        qDebug() << "[OcrResultWindow] Smart layout (ideal) - left=" << idealLeft << "right=" << aw - idealLeft;
        return {idealLeft, aw - idealLeft};
    }
    // Here the text is served first, up to 60%: of 1000, text needing 500 takes 500. Of 300, text
    // needing 250 takes 180, and the left side is then raised from 120 to 150.
    int right = std::min(rightMin, int(aw * 0.6));
    int left = aw - right;
    if (left < 150) {
        left = 150;
        right = aw - 150;
    }
    qDebug() << "[OcrResultWindow] Smart layout (constrained) - left=" << left << "right=" << right;
    return {left, right};
}

bool OcrResultWindow::restoreSplitterRatio()
{
    if (!m_splitter)
        return false;
    double ratio = config()->value(kSplitRatioKey, -1.0).toDouble();
    const int width = m_splitter->width();
    // A ratio of -1 means none is stored, and a width of 0 that the splitter is not laid out yet;
    // either way applySplitterSizes falls back to the computed split.
    if (ratio <= 0 || width <= 0)
        return false;
    ratio = std::clamp(ratio, 0.15, 0.85);
    const int left = int(width * ratio);
    m_splitter->setSizes({left, width - left});
    qDebug() << "[OcrResultWindow] Loaded splitter ratio from config:" << ratio;
    return true;
}

void OcrResultWindow::applySplitterSizes()
{
    if (!m_splitter)
        return;
    // The splitter of freshly built content has no width until its layouts have run.
    if (layout())
        layout()->activate();
    if (m_contentWidget && m_contentWidget->layout())
        m_contentWidget->layout()->activate();
    m_adjustingSplitter = true;
    if (!restoreSplitterRatio()) {
        const auto [left, right] = calculateSmartSplitterSizes();
        m_splitter->setSizes({left, right});
    }
    m_adjustingSplitter = false;
}

void OcrResultWindow::applyPaneVisibility()
{
    if (!m_splitter)
        return;
    m_imagePanel->setVisible(m_imageVisible);
    m_showImageButton->setVisible(!m_imageVisible);
    m_splitter->setStretchFactor(0, m_imageVisible ? 1 : 0);
    m_splitter->setStretchFactor(1, 1);
    m_textPanel->setVisible(m_textVisible);
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, m_textVisible ? 1 : 0);
}

// The toggles call this before resizing, because Qt holds resize() to the minimum: with 350 still
// in force, an image alone could not shrink to 200.
void OcrResultWindow::updateMinimumSize()
{
    if (m_imageVisible && m_textVisible)
        setMinimumSize(350, 100);
    else if (m_imageVisible)
        setMinimumSize(150, 80);
    else
        setMinimumSize(200, 80);
}

// On a visible widget resize() delivers its resizeEvent before returning, so the flag is still set
// when that event is handled.
void OcrResultWindow::resizeProgrammatically(const QSize &size)
{
    m_programmaticResize = true;
    resize(size);
    m_programmaticResize = false;
}

void OcrResultWindow::adjustWindowSizeToContent()
{
    if (m_ocrText.isEmpty())
        return;
    const QSize target = calculateContentSize(primaryAvailableSize());
    // Both differences have to be under 50 to skip: from 640x480 a target of 680x500 is ignored,
    // 700x500 is applied.
    if (std::abs(target.width() - width()) < 50 && std::abs(target.height() - height()) < 50) {
        qDebug() << "[OcrResultWindow] Size difference too small, skipping adjustment";
        return;
    }
    resizeProgrammatically(target);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect a = screen->availableGeometry();
        if (!a.contains(QRect(pos(), target))) {
            // With a.right() at 1919 and a width of 800, x is held to 1119. Left and top win if
            // the window is larger than the area.
            move(std::max(a.left(), std::min(x(), a.right() - target.width())),
                 std::max(a.top(), std::min(y(), a.bottom() - target.height())));
        }
    }
    // With `this` as context, the call is dropped if the window is destroyed within the delay.
    QTimer::singleShot(kRefreshDelayMs, this, &OcrResultWindow::refreshImagePane);
}

void OcrResultWindow::onToggleImageClicked()
{
    m_imageVisible = !m_imageVisible;
    updateMinimumSize();
    if (m_imagePanel) {
        m_imagePanel->setVisible(m_imageVisible);
        m_showImageButton->setVisible(!m_imageVisible);
        m_splitter->setStretchFactor(0, m_imageVisible ? 1 : 0);
        m_splitter->setStretchFactor(1, 1);
    }
    if (QGuiApplication::primaryScreen()) {
        const QSize size = calculateContentSize(primaryAvailableSize());
        resizeProgrammatically(size);
        qDebug() << "[OCR Result Window] Image toggled, resized to:" << size;
    }
    config()->setValue(kImageVisibleKey, m_imageVisible);
}

void OcrResultWindow::onToggleTextClicked()
{
    m_textVisible = !m_textVisible;
    updateMinimumSize();
    if (m_textPanel) {
        m_textPanel->setVisible(m_textVisible);
        m_splitter->setStretchFactor(0, 1);
        m_splitter->setStretchFactor(1, m_textVisible ? 1 : 0);
    }
    if (QGuiApplication::primaryScreen()) {
        const QSize size = calculateContentSize(primaryAvailableSize());
        resizeProgrammatically(size);
        qDebug() << "[OCR Result Window] Text toggled, resized to:" << size;
    }
    // Runs after the resize, since the split is worked out from the new width.
    if (m_textVisible)
        applySplitterSizes();
    config()->setValue(kTextVisibleKey, m_textVisible);
    QTimer::singleShot(kRefreshDelayMs, this, &OcrResultWindow::refreshImagePane);
}

void OcrResultWindow::onResetLayoutClicked()
{
    if (!m_splitter)
        return;
    m_imageVisible = true;
    m_textVisible = true;
    m_imagePanel->show();
    m_textPanel->show();
    m_showImageButton->hide();
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 1);
    JsonConfigManager *c = config();
    c->setValue(kImageVisibleKey, true);
    c->setValue(kTextVisibleKey, true);
    // Values of -1 read as unset in restoreSplitterRatio and blendWithSavedSize.
    c->setValue(kSplitRatioKey, -1);
    c->setValue(kWidthKey, -1);
    c->setValue(kHeightKey, -1);
    c->setValue(kUserResizedKey, false);
    c->save();
    // Otherwise closeEvent would write the old flag back and undo part of the reset.
    m_userResized = false;
    const auto [left, right] = calculateSmartSplitterSizes();
    m_adjustingSplitter = true;
    m_splitter->setSizes({left, right});
    m_adjustingSplitter = false;
    resizeProgrammatically(calculateContentSize(primaryAvailableSize()));
    refreshImagePane();
    qInfo() << "[OcrResultWindow] Layout and window size reset to smart defaults - left=" << left << "right=" << right;
}

void OcrResultWindow::onSplitterMoved()
{
    refreshImagePane();
    // A split with the image hidden says nothing about the two-pane layout. isHidden() is used
    // because isVisible() is also false while the window itself is not shown.
    if (m_adjustingSplitter || !m_imagePanel || m_imagePanel->isHidden())
        return;
    const QList<int> sizes = m_splitter->sizes();
    const int sum = sizes.value(0) + sizes.value(1);
    if (sum <= 0)
        return;
    const double ratio = double(sizes.value(0)) / sum;
    config()->setValue(kSplitRatioKey, ratio);
    qDebug() << "[OcrResultWindow] Splitter moved, saved ratio:" << ratio;
}

void OcrResultWindow::closeEvent(QCloseEvent *event)
{
    JsonConfigManager *c = config();
    // The position is stored only after a tracked move; clearing the flag keeps a repeated close
    // from storing it again.
    if (m_userMoved && !m_suppressMoveTracking) {
        m_placement.saveUserPosition();
        m_userMoved = false;
        qInfo() << "[OcrResultWindow] Saved user position to JSON:" << pos();
    }
    // The size is written on every close, but blendWithSavedSize uses it only when the flag is
    // set.
    c->setValue(kWidthKey, width());
    c->setValue(kHeightKey, height());
    c->setValue(kUserResizedKey, m_userResized);
    c->save();
    qInfo() << "[OcrResultWindow] Saved window size:" << size();
    QWidget::closeEvent(event);
}

void OcrResultWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // Tracking starts out suppressed, and a position that m_placement reports as its own does not
    // count as a move by the user.
    if (!m_suppressMoveTracking && !m_placement.isOwnPosition(pos()))
        m_userMoved = true;
}

void OcrResultWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_imageDisplay)
        refreshImagePane();
    // A resize that arrives while the window is not visible is not taken for the user's.
    if (!m_programmaticResize && isVisible())
        m_userResized = true;
}
