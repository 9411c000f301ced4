#pragma once

#include <QObject>
#include <QString>

// The OCR text index of history images ("ocr_index.db").
class OcrIndexManager : public QObject
{
    Q_OBJECT
public:
    static OcrIndexManager *instance();
    void cleanupOrphanedEntries();
    void addToIndex(const QString &imagePath, const QString &ocrText);
};
