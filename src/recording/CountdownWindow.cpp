#include "recording/CountdownWindow.h"

#include "capture/ScreenGrab.h"
#include "platform/DesktopState.h"
#include "recording/RecordingWindows.h"
#include "ui/theme/SeeThroughWindow.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QThread>

namespace {
// How long the end of the count waits for the window to leave the screen.
constexpr int kLeaveScreenMs = 500;
} // namespace

CountdownWindow::CountdownWindow(int seconds, QWidget *parent)
    : QWidget(parent)
    , m_initialSeconds(seconds)
    , m_remainingSeconds(seconds)
{
    standOverRecording(this);
    m_seeThrough = SeeThroughWindow::setUp(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(300, 300);
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect g = screen->geometry();
        move((g.width() - 300) / 2, (g.height() - 300) / 2);
    }
    // Only the disc shows: the corners around it would not blend with the desktop.
    SeeThroughWindow::showOnly(this, QRegion(rect().adjusted(20, 20, -20, -20), QRegion::Ellipse));
    connect(&m_timer, &QTimer::timeout, this, &CountdownWindow::updateCountdown);
}

void CountdownWindow::startCountdown()
{
    m_remainingSeconds = m_initialSeconds;
    m_timer.start(1000);
    update();
}

void CountdownWindow::showEvent(QShowEvent *event)
{
    // Sent before the window is mapped: the desktop under it is still what the user sees.
    if (!m_seeThrough) {
        QScreen *screen = QGuiApplication::screenAt(geometry().center());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        m_desktop = screen ? grabScreenRect(screen, geometry()) : QPixmap();
    }
    QWidget::showEvent(event);
}

void CountdownWindow::updateCountdown()
{
    --m_remainingSeconds;
    if (m_remainingSeconds > 0) {
        update();
        return;
    }
    m_timer.stop();
    leaveScreen();
    // Gone from the X server before the recording starts, not only hidden: what is built around
    // the recording as it starts (a full-screen recording's frame and hints) may keep the event
    // loop from deleting the object for a while.
    destroy();
    QGuiApplication::sync();
    // Whoever hears the end may run events (a message box) in which the window is closed: it
    // is deleted only once the signal has returned.
    m_finishing = true;
    emit countdownFinished();
    m_finishing = false;
    if (m_deleteWhenFinished)
        deleteLater();
    else
        close();
}

bool CountdownWindow::event(QEvent *event)
{
    if (event->type() == QEvent::DeferredDelete && m_finishing) {
        m_deleteWhenFinished = true;
        return true;
    }
    return QWidget::event(event);
}

// Hides the window and waits (briefly) until the X server and the window manager took it off
// the screen.
void CountdownWindow::leaveScreen()
{
    const quint64 id = winId();
    hide();
    QGuiApplication::sync(); // the X server has the hide
    QElapsedTimer waited;
    waited.start();
    while (DesktopState::isOnScreen(id) && waited.elapsed() < kLeaveScreenMs)
        QThread::msleep(2);
}

void CountdownWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect disc = rect().adjusted(20, 20, -20, -20);
    if (!m_desktop.isNull())
        p.drawPixmap(rect(), m_desktop);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 180));
    p.drawEllipse(disc);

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
