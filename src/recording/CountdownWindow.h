#pragma once

#include <QTimer>
#include <QWidget>

// The 3-2-1 count before a recording: a dark disc with the remaining seconds and a caption.
// It ignores the mouse, deletes itself when it closes and signals countdownFinished when the
// count runs out; closing it earlier cancels without the signal.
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
    void paintEvent(QPaintEvent *event) override;

private slots:
    void updateCountdown();

private:
    int m_initialSeconds;
    int m_remainingSeconds;
    QTimer m_timer;
};
