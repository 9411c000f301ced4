#pragma once

#include <QString>
#include <QStringList>

// One row of the capture history as the page query returns it.
struct HistoryEntry
{
    int id = -1;
    QString entryType;
    QString contentType;
    QString previewText;
    QString filePath;
    QString sourceApp;
    QString contentHash;
    qint64 dataSize = 0;
    int imageWidth = 0;
    int imageHeight = 0;
    QString ocrText;
    QStringList tags;
    bool pinned = false;
    bool isFavorite = false;
    int viewCount = 0;
    double sortOrder = 0;
    qint64 createdAt = 0;
    qint64 lastUsedAt = 0;
};
