#pragma once

#include <QPixmap>
#include <QTimer>
#include <QWidget>

// The 3-2-1 count before a recording: a dark disc with the remaining seconds and a caption.
// It ignores the mouse, deletes itself when it closes and signals countdownFinished when the
// count runs out; closing it earlier cancels without the signal.
//
// The disc darkens the desktop under it. Where no compositor blends translucent windows, the
// window paints what the desktop showed under it when it was shown: place it before showing it.
// When countdownFinished comes, the window is already off the screen, so that a recording
// started then does not show it.
class CountdownWindow : public QWidget
{
    Q_OBJECT
public:
    explicit CountdownWindow(int seconds, QWidget *parent = nullptr);

    void startCountdown();
    int remainingSeconds() const { return m_remainingSeconds; }

signals:
    void countdownFinished();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void updateCountdown();

private:
    void leaveScreen();

    int m_initialSeconds;
    int m_remainingSeconds;
    QTimer m_timer;
    bool m_seeThrough = false;
    // While countdownFinished is emitted, and whether the window was closed meanwhile.
    bool m_finishing = false;
    bool m_deleteWhenFinished = false;
    // What the desktop showed under the window, without a compositor.
    QPixmap m_desktop;
};
