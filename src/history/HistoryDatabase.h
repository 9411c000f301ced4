#pragma once

#include <QObject>

// The capture history over "history.db".
class HistoryDatabase : public QObject
{
    Q_OBJECT
public:
    static HistoryDatabase *instance();
    bool initialize();
};
