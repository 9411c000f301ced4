#pragma once

#include "ui/placement/ScreenFit.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

// One place beside the capture area where a result window may go.
struct PositionCandidate
{
    QPoint position; // top-left corner, global logical coordinates
    QString name;
};

// Where the OCR, table and translation result windows appear: where the user last left a
// window of that kind when a screen still holds that point and the window there does not
// cover the capture area; else beside the capture area, at the first of twelve candidate
// places that does not cover it (or the one that covers it least); else centred.
//
// Each window owns one of these, naming its log tag and its two position keys, and lets
// it read and set the window's move-tracking flag.
class ResultWindowPlacement : public QObject
{
public:
    // How a window without a stored position and without a capture area is centred.
    enum class Centre {
        AvailableGeometry, // on the primary screen's available area
        ScreenSize,        // ((W - w) / 2, (H - h) / 2) of the primary screen's full size
    };

    struct Choice
    {
        QPoint position;
        QString name;
        qint64 overlap = 0;
    };

    ResultWindowPlacement(QWidget *window, const QString &logTag, const QString &xKey, const QString &yKey,
                          bool *suppressMoveTracking);

    // Moves the window to the stored user position when a screen holds it; a position on
    // no screen is cleared (both keys -1, saved).
    bool restoreUserPosition();
    bool overlapsCaptureArea(const QPoint &position, const QRect &captureRect) const;
    void smartPosition(const QRect &captureRect);
    // The whole rule. logKeptPosition: log when a restored position stays. The window then
    // stays inside the available area of its screen (ScreenFit), also once the window
    // manager has framed it.
    void place(const QRect &captureRect, Centre centre = Centre::AvailableGeometry, bool logKeptPosition = true);
    // Stores the window's position as the user's and saves the configuration.
    void saveUserPosition();
    // Whether a window at `position` stands where the program last put it. The window
    // manager moves a window once more after it is mapped; such a move is not the user's.
    bool isOwnPosition(const QPoint &position) const { return m_placed && position == m_ownPosition; }

    // The twelve candidates in order, for a window of `size` beside `capture` in `available`.
    static QList<PositionCandidate> candidates(const QRect &available, const QRect &capture, const QSize &size);
    // The first candidate (clamped into `available`) that does not meet `capture`, else the
    // first of those that meet it least.
    static Choice choose(const QRect &available, const QRect &capture, const QSize &size);

private:
    void moveQuietly(const QPoint &position);

    QWidget *m_window;
    QString m_tag;
    QString m_xKey;
    QString m_yKey;
    bool *m_suppressMoveTracking;
    QPoint m_ownPosition;
    bool m_placed = false;
    ScreenFit m_screenFit;
};
