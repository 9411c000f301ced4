#include "history/OcrIndexManager.h"

OcrIndexManager *OcrIndexManager::instance()
{
    static OcrIndexManager manager;
    return &manager;
}

void OcrIndexManager::cleanupOrphanedEntries()
{
}
