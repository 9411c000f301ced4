#include "history/OcrIndexManager.h"

OcrIndexManager *OcrIndexManager::instance()
{
    static OcrIndexManager manager;
    return &manager;
}

void OcrIndexManager::cleanupOrphanedEntries()
{
}

void OcrIndexManager::addToIndex(const QString &imagePath, const QString &ocrText)
{
    Q_UNUSED(imagePath)
    Q_UNUSED(ocrText)
}
