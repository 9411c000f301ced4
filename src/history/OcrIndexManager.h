#pragma once

#include <QObject>

// The OCR text index of history images ("ocr_index.db").
class OcrIndexManager : public QObject
{
    Q_OBJECT
public:
    static OcrIndexManager *instance();
    void cleanupOrphanedEntries();
};
