#pragma once

#include "recording/RecoveryJournal.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// What the user is told, in the tray, of the recovery of interrupted recordings.
class RecoveryNotice
{
    Q_DECLARE_TR_FUNCTIONS(RecoveryNotice)

public:
    QString title;
    QString text;
    bool warning = false; // something was not recovered whole
    bool isEmpty() const { return text.isEmpty(); }

    // The message for these journal entries and the leftovers that no save folder takes now
    // (`left`, still in their temporary folder); empty when there is nothing to tell.
    static RecoveryNotice compose(const QList<RecoveryJournal::Entry> &entries, const QStringList &left = {});
};
