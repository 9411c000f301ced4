// The visible side of the scrolling capture and its last phase: the control bar, its keys, and
// the adjust phase in which the user stretches the framed area downwards with the wheel or the
// arrow keys before the result is taken.

#include "capture/ScrollingCapture.h"

#include "capture/ScrollingBorderWindow.h"
#include "platform/ScrollWheel.h"
#include "ui/theme/SeeThroughWindow.h"
#include "ui/theme/SvgIconRecolor.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kWheelStep = 30;
constexpr int kStripDelayMs = 150;

} // namespace

void ScrollingCapture::buildBar()
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    SeeThroughWindow::keepRounded(this, 10);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *container = new QWidget(this);
    container->setStyleSheet(QStringLiteral("QWidget { background-color: rgba(245, 245, 250, 240); border-radius: 6px; }"));
    outer->addWidget(container);

    auto *row = new QHBoxLayout(container);
    row->setContentsMargins(8, 4, 8, 4);
    row->setSpacing(6);
    m_statusLabel = new QLabel(tr("正在滚动截图..."), container);
    m_statusLabel->setStyleSheet(
        QStringLiteral("QLabel { color: #333; font-size: 12px; font-weight: 500; padding: 0px 4px; }"));
    m_statusLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(m_statusLabel);
    row->addStretch();

    m_stopButton = new QPushButton(container);
    m_stopButton->setObjectName(QStringLiteral("scrollingStopButton"));
    m_stopButton->setIcon(loadColoredSvgIcon(QStringLiteral(":/icons/resources/icons/scrolling_screenshot_finish.svg")));
    m_stopButton->setIconSize(QSize(28, 28));
    m_stopButton->setToolTip(tr("停止滚动截图 (Enter)"));
    m_stopButton->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: transparent; color: #333; border: none; padding: 2px 6px; border-radius: 4px; "
        "font-size: 11px; } QPushButton:hover { background-color: rgba(0, 0, 0, 50); } QPushButton:pressed { "
        "background-color: rgba(0, 0, 0, 80); } QPushButton:disabled { color: #999; }"));
    m_stopButton->setMinimumSize(24, 24);
    connect(m_stopButton, &QPushButton::clicked, this, &ScrollingCapture::onStopButtonClicked);
    row->addWidget(m_stopButton);

    adjustSize();
}

QIcon ScrollingCapture::loadColoredSvgIcon(const QString &path)
{
    // In the theme's icon colour as it is when the bar is built.
    RecoloredIconCache icons(QStringLiteral("[ScrollingCapture]"));
    return icons.themedIcon(path);
}

void ScrollingCapture::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 40, 40, 230));
    painter.drawRoundedRect(rect(), 10, 10, Qt::AbsoluteSize);
    painter.end();
    QWidget::paintEvent(event);
}

void ScrollingCapture::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A longer text (another language, a long status) widens the bar after it was placed at the
    // area's right edge: it moves left as far as it must to stay inside its screen.
    if (!isVisible())
        return;
    QScreen *screen = QGuiApplication::screenAt(m_logicalRect.topLeft());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    if (x() + width() > area.right())
        move(std::max(area.left() + 10, area.right() - width() - 10), y());
}

void ScrollingCapture::showAdjustPhase()
{
    if (m_borderWindow && !m_borderWindow->wheelHint())
        m_borderWindow->setWheelHint(true);

    if (!s_wheelHook) {
        s_hookTarget = this;
        std::unique_ptr<ScrollWheel> hook = ScrollWheel::create();
        const bool installed = hook->grabWheel([](int delta) { wheelHookProc(delta); });
        if (installed)
            s_wheelHook = std::move(hook);
        // A refused grab leaves the arrow keys.
        qDebug() << "[ScrollingCapture] Installed global wheel hook:" << installed;
    }

    m_statusLabel->setText(tr("滚轮扩展区域 ↑↓微调 (Enter完成)"));
    m_stopButton->setToolTip(tr("完成截图 (Enter)"));

    QScreen *screen = QGuiApplication::screenAt(m_logicalRect.topLeft());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : m_logicalRect;
    adjustSize();
    int y = m_logicalRect.top() - height() - 2;
    if (y < area.top())
        y = area.top() + 2;
    int x = m_logicalRect.right() + 2 - width();
    if (x + width() > area.right())
        x = area.right() - width() - 10;
    if (x < area.left())
        x = area.left() + 10;
    move(x, y);
    raise();
    setFocus(Qt::OtherFocusReason);
    activateWindow();
}

void ScrollingCapture::wheelHookProc(int delta)
{
    // A notch towards the user (negative) extends the area by 30 logical pixels.
    const int step = (-delta * kWheelStep) / 120;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [step] {
            if (s_hookTarget)
                s_hookTarget->adjustExtension(step);
        },
        Qt::QueuedConnection);
}

void ScrollingCapture::removeWheelHook()
{
    s_hookTarget = nullptr;
    if (!s_wheelHook)
        return;
    s_wheelHook->releaseWheel();
    s_wheelHook.reset();
    qDebug() << "[ScrollingCapture] Removed global wheel hook";
}

void ScrollingCapture::adjustExtension(int delta)
{
    if (!m_borderWindow || !m_manualAdjusting)
        return;
    // Never shorter than the selected area; no upper bound.
    QRect area = m_borderWindow->area();
    area.setBottom(std::max(area.bottom() + delta, m_logicalRect.bottom()));
    m_borderWindow->setArea(area);
    const int extension = area.bottom() - m_logicalRect.bottom();
    m_statusLabel->setText(extension < 1 ? tr("滚轮扩展区域 ↑↓微调 (Enter完成)")
                                         : tr("已扩展 %1 px (Enter完成)").arg(extension));
    adjustSize();
}

void ScrollingCapture::finishManualAdjust()
{
    qDebug() << "[ScrollingCapture] Finishing manual adjust";
    m_manualAdjusting = false;
    removeWheelHook();
    const int extra = m_borderWindow ? std::max(0, m_borderWindow->area().bottom() - m_logicalRect.bottom()) : 0;
    hide();
    if (m_borderWindow)
        m_borderWindow->hide();
    if (extra <= 0) {
        finishCapture();
        return;
    }
    qDebug() << "[ScrollingCapture] Extra logical height to capture:" << extra;
    // The hidden bar and frame leave the screen before the strip below the area is grabbed.
    QTimer::singleShot(kStripDelayMs, this, [this, extra] { captureExtraStrip(extra); });
}

void ScrollingCapture::escape()
{
    // Before the page moved there is nothing to keep: Esc cancels. Once frames were stitched,
    // Esc keeps them and goes on to the adjust phase.
    if (m_capturing && !m_anyStitched)
        cancelCapture();
    else if (m_capturing)
        enterManualAdjustMode();
    else if (m_manualAdjusting)
        finishCapture(); // without the extension
}

void ScrollingCapture::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        escape();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        onStopButtonClicked();
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (m_manualAdjusting) {
            const int step = event->modifiers() & Qt::ShiftModifier ? 50 : 5;
            adjustExtension(event->key() == Qt::Key_Up ? -step : step);
        }
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}
