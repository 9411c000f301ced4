/*
 * Shows a darkened, frameless window over the captured area with a small busy card in its middle.
 * The constructor fixes the geometry once, builds the card and starts a timer that drives the
 * spinner until destruction. Painting has two modes: a translucent window only lays the dark tint
 * over the desktop, while otherwise the stored capture is painted below the tint and the window's
 * shape is cut to what is painted. Closing the window also deletes it.
 */
#include "ocr/OcrProgressOverlay.h"

#include "ui/theme/SeeThroughWindow.h"

#include <QDebug>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QStringList>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QStringList &spinnerFrames()
{
    static const QStringList frames = {QStringLiteral("◐"), QStringLiteral("◓"), QStringLiteral("◑"),
                                       QStringLiteral("◒")};
    return frames;
}

} // namespace

OcrProgressOverlay::OcrProgressOverlay(const QPixmap &pixmap, const QRect &captureRect, const QString &message,
                                       QWidget *parent)
    : QWidget(parent), m_captureRect(captureRect), m_message(message)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Where nothing blends the darkened area with the desktop, the capture itself (what the
    // desktop shows there) is painted under the darkening instead.
    if (!SeeThroughWindow::setUp(this))
        m_capture = pixmap;
    // The object is gone soon after close, so a holder of a plain pointer must not use it
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);

    // A capture whose centre lies on no screen falls back to the primary one. With no screen at
    // all the invalid rectangle passed on makes overlayGeometry skip the clamping.
    QScreen *screen = QGuiApplication::screenAt(captureRect.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    setGeometry(overlayGeometry(captureRect, screen ? screen->availableGeometry() : QRect()));

    setupUi();

    m_spinnerTimer = new QTimer(this);
    connect(m_spinnerTimer, &QTimer::timeout, this, &OcrProgressOverlay::advanceSpinner);
    // Each tick adds 30 degrees and a glyph covers 90, so the picture changes every third tick,
    // 450 ms, and a full turn takes 1.8 s.
    m_spinnerTimer->start(150);
    qInfo() << "[OcrProgressOverlay] Created at" << geometry();
}

OcrProgressOverlay::~OcrProgressOverlay()
{
    m_spinnerTimer->stop();
    qInfo() << "[OcrProgressOverlay] Destroyed";
}

QRect OcrProgressOverlay::overlayGeometry(const QRect &captureRect, const QRect &available)
{
    QRect r = captureRect;
    // A small capture grows around its centre: 50 x 40 at (100, 100) has its centre at (124, 119)
    // and becomes 200 x 100 at (24, 69).
    if (r.width() < 200 || r.height() < 100) {
        const QPoint c = r.center();
        const int w = std::max(r.width(), 200);
        const int h = std::max(r.height(), 100);
        r = QRect(c.x() - (w >> 1), c.y() - (h >> 1), w, h);
    }
    if (available.isValid()) {
        // Right is corrected before left, and bottom before top, so a rectangle larger than the
        // screen ends up with its top left corner visible. The size is not changed here.
        if (r.right() > available.right())
            r.moveRight(available.right());
        if (r.left() < available.left())
            r.moveLeft(available.left());
        if (r.bottom() > available.bottom())
            r.moveBottom(available.bottom());
        if (r.top() < available.top())
            r.moveTop(available.top());
    }
    return r;
}

void OcrProgressOverlay::setupUi()
{
    auto *layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignCenter);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *card = new QWidget(this);
    m_card = card;
    // The fixed card fits into the smallest overlay of 200 x 100. Its corner radius of 12 is
    // repeated in paintedRegion, and the two must agree.
    card->setFixedSize(180, 90);
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(QStringLiteral("QWidget { background-color: rgba(30, 30, 30, 0.85); border-radius: 12px; }"));
    auto *shadow = new QGraphicsDropShadowEffect(card);
    shadow->setBlurRadius(20);
    shadow->setColor(QColor(0, 0, 0, 100));
    shadow->setOffset(0, 4);
    card->setGraphicsEffect(shadow);
    layout->addWidget(card);

    auto *cardLayout = new QVBoxLayout(card);
    cardLayout->setAlignment(Qt::AlignCenter);
    cardLayout->setSpacing(10);
    cardLayout->setContentsMargins(20, 15, 20, 15);

    auto *row = new QHBoxLayout;
    row->setAlignment(Qt::AlignCenter);
    row->setSpacing(8);
    m_spinnerLabel = new QLabel(QStringLiteral("◌"), card);
    m_spinnerLabel->setStyleSheet(
        QStringLiteral("color: #4CAF50; font-size: 20px; font-weight: bold; background: transparent;"));
    m_spinnerLabel->setAlignment(Qt::AlignCenter);
    m_spinnerLabel->setFixedSize(24, 24);
    m_messageLabel = new QLabel(m_message, card);
    m_messageLabel->setStyleSheet(
        QStringLiteral("color: #FFFFFF; font-size: 14px; font-weight: 500; background: transparent;"));
    m_messageLabel->setAlignment(Qt::AlignCenter);
    row->addWidget(m_spinnerLabel);
    row->addWidget(m_messageLabel);
    cardLayout->addLayout(row);

    m_progressBar = new QProgressBar(card);
    // An equal minimum and maximum makes the bar run as a busy indicator without a value.
    m_progressBar->setRange(0, 0);
    m_progressBar->setFixedHeight(4);
    m_progressBar->setTextVisible(false);
    m_progressBar->setStyleSheet(QStringLiteral(
        "QProgressBar { border: none; border-radius: 2px; background-color: rgba(255, 255, 255, 0.2); }"
        "QProgressBar::chunk { background-color: #4CAF50; border-radius: 2px; }"));
    cardLayout->addWidget(m_progressBar);
}

void OcrProgressOverlay::setRotationAngle(int angle)
{
    m_rotationAngle = angle;
    update();
}

QString OcrProgressOverlay::spinnerText() const
{
    return m_spinnerLabel ? m_spinnerLabel->text() : QString();
}

void OcrProgressOverlay::advanceSpinner()
{
    // Angles 0 to 89 select the first glyph, 90 to 179 the second and so on. The hollow circle set
    // by setupUi is replaced at the first tick.
    m_rotationAngle = (m_rotationAngle + 30) % 360;
    m_spinnerLabel->setText(spinnerFrames().at((m_rotationAngle / 90) % 4));
}

// Subtracting pos() turns desktop coordinates into the window's own: a capture at (100, 100) under
// an overlay at (24, 69) starts at (76, 31).
QRegion OcrProgressOverlay::paintedRegion() const
{
    // The capture area where the capture is painted under the darkening, else all of it.
    QRegion region(m_capture.isNull() ? rect() : m_captureRect.translated(-pos()).intersected(rect()));
    if (m_card)
        region += SeeThroughWindow::roundedRect(m_card->geometry(), 12);
    return region;
}

bool OcrProgressOverlay::event(QEvent *event)
{
    // Without translucency every repaint first brings the window's shape in line with what it paints.
    if (event->type() == QEvent::UpdateRequest && !testAttribute(Qt::WA_TranslucentBackground))
        SeeThroughWindow::showOnly(this, paintedRegion());
    return QWidget::event(event);
}

void OcrProgressOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!m_capture.isNull())
        painter.drawPixmap(m_captureRect.translated(-pos()), m_capture);
    // The tint covers the whole window in both modes. The card is a child widget and is drawn
    // after it, so it stays undimmed.
    painter.fillRect(rect(), QColor(0, 0, 0, 80));
}

void OcrProgressOverlay::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        qInfo() << "[OcrProgressOverlay] User pressed Escape, cancelling";
        // The signal goes out before close, while the overlay is certainly still alive for its
        // receivers.
        emit cancelled();
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
