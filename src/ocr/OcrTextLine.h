#pragma once

#include <QList>
#include <QMetaType>
#include <QPoint>
#include <QRect>
#include <QString>

// One recognised text line, from any recogniser (the local engine or a cloud service).
// Boxes and points are in pixels of the recognised image, origin top-left.
struct OcrTextLine
{
    QString text;
    QRect boundingBox;
    float confidence = 0.f; // 0.0 to 1.0; 1.0 for cloud results
    QList<QPoint> points;   // polygon corners; may be empty
    int sourceWidth = 0;    // size of the recognised image (0 when not given)
    int sourceHeight = 0;
    QString translatedText; // filled only by the translation step for image overlays
};

Q_DECLARE_METATYPE(OcrTextLine)
