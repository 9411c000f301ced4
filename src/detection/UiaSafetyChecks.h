#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The safety checks of the element queries, for the hierarchy query that already knows the
// window's process and class.
struct WindowDetectorLists
{
    static const QStringList s_uiaProcessBlacklist;
    static const QStringList s_uiaWindowClassBlacklist;
};

bool uiaSafetySkip(quint64 window, qint64 pid, const QString &className, qint64 nowMs);
void uiaRecordFailure(qint64 pid, qint64 nowMs);
// The detector's clock (ms since the epoch; replaceable by tests).
qint64 detectionNow();
// This program's process id (replaceable by tests).
qint64 detectionOwnPid();
// The logical top-left of the screen that holds a logical point; (0, 0) off every screen.
class QPoint;
QPoint detectionScreenOrigin(const QPoint &point);
// Removes the recent-window records at least five minutes old; `before` gets the count first.
int removeOldRecentWindows(qint64 nowMs, int *before);
void markIdleSlimmed();
