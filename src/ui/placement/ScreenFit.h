#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

class QWidget;

// Keeps a top-level window, frame included, inside the available area of the screen that holds
// its centre (or the primary screen): moved into that area, and first shrunk to it when larger.
// The title bar and borders are known only once the window manager has framed the window, so a
// window not shown yet is fitted once more when it first shows framed.
class ScreenFit : public QObject
{
public:
    // `move` moves the window (QWidget::move when empty); a change is logged under `logTag`.
    ScreenFit(QWidget *window, const QString &logTag, std::function<void(const QPoint &)> move = {});

    // Lets the window's minimum size give way, as far as needed, to a screen too small for it;
    // otherwise the minimum size holds.
    void setMinimumGivesWay(bool givesWay) { m_minimumGivesWay = givesWay; }
    // Fits the window now, and once more when it first shows framed if it is not shown yet.
    void keepOnScreen();

    // The window's frame as the toolkit knows it, never smaller than the window itself. The
    // toolkit reads the frame once, and a read that falls while the window manager is still
    // framing the window (the new frame is 1x1 until it is sized) stays for the window's life:
    // a full-screen window would seem to cover one pixel.
    static QRect frameArea(const QWidget *window);

    // The window's frame rectangle moved (and shrunk, down to `minimum` client size plus the
    // frame) into `available`; `frame` is the client rectangle grown by `margins`.
    static QRect fitted(const QRect &frame, const QMargins &margins, const QRect &available, const QSize &minimum);

private:
    void fitNow();
    bool eventFilter(QObject *watched, QEvent *event) override;

    QWidget *m_window;
    QString m_tag;
    std::function<void(const QPoint &)> m_move;
    bool m_minimumGivesWay = false;
    bool m_framedCheckDue = false;
};
