#include "history/HistoryDatabase.h"

HistoryDatabase *HistoryDatabase::instance()
{
    static HistoryDatabase db;
    return &db;
}

bool HistoryDatabase::initialize()
{
    return true;
}
