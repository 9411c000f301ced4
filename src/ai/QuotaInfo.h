#pragma once

#include <QMetaType>
#include <QString>

// The free quota of the maker's AI service as its last reply reported it.
struct QuotaInfo
{
    int remaining = -1; // the service's total remaining when given, else the named service's
    int limit = 20;
    bool valid = false; // true once a reply carried "X-Quota-Remaining"
    QString service;    // the last service a reply named
};

Q_DECLARE_METATYPE(QuotaInfo)
