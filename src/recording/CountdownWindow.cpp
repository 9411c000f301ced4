#include "recording/CountdownWindow.h"

#include "recording/RecordingWindows.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

CountdownWindow::CountdownWindow(int seconds, QWidget *parent)
    : QWidget(parent)
    , m_initialSeconds(seconds)
    , m_remainingSeconds(seconds)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(300, 300);
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect g = screen->geometry();
        move((g.width() - 300) / 2, (g.height() - 300) / 2);
    }
    // Without a compositor the transparent corners would show black: only the disc remains.
    maskUnlessComposited(this, QRegion(rect().adjusted(20, 20, -20, -20), QRegion::Ellipse));
    connect(&m_timer, &QTimer::timeout, this, &CountdownWindow::updateCountdown);
}

void CountdownWindow::startCountdown()
{
    m_remainingSeconds = m_initialSeconds;
    m_timer.start(1000);
    update();
}

void CountdownWindow::updateCountdown()
{
    --m_remainingSeconds;
    if (m_remainingSeconds > 0) {
        update();
        return;
    }
    m_timer.stop();
    emit countdownFinished();
    close();
}

void CountdownWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 180));
    p.drawEllipse(rect().adjusted(20, 20, -20, -20));

    p.setPen(Qt::white);
    QFont font = p.font();
    font.setPixelSize(120);
    font.setWeight(QFont::Bold);
    p.setFont(font);
    p.drawText(rect(), Qt::AlignCenter, QString::number(m_remainingSeconds));

    font.setPixelSize(16);
    font.setWeight(QFont::Normal);
    p.setFont(font);
    p.drawText(rect().adjusted(0, 180, 0, 0), Qt::AlignHCenter | Qt::AlignTop, tr("即将开始录制..."));
}
