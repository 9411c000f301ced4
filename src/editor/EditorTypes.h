#pragma once

#include "annotation/AnnotationGeometry.h"
#include "annotation/AnnotationTypes.h"

#include <QColor>
#include <QFont>
#include <QLine>
#include <QList>
#include <QRect>
#include <QPoint>
#include <QString>

// Types of the editor, its toolbar and the selector.

// An editor action asked for from the selector, sent as a negative tool index.
enum class SpecialAction {
    Ocr = 2,
    Translate = 3,
    ExtractTable = 4,
    ExtractFormula = 5,
    Analyze = 6,
    AddWatermark = 7,
    RemoveWatermark = 8,
    CropBorders = 9,
    AIDialog = 10,
    QrCode = 11
};

// One annotation item of the editor. All coordinates are integer logical pixels of the
// image, origin at its top-left corner.
struct DrawItem
{
    int toolType = int(ToolType::None);
    QPoint startPoint;
    QPoint endPoint;
    QList<QLine> penSamples;      // Pen: each sample stored as a segment of one point; the first end is used
    QList<QPoint> polylinePoints; // Polyline: the vertices in order
    QColor color;
    int thickness = 0;
    int opacity = 100; // percent
    int arrowStyle = int(ArrowStyle::Classic);
    int numberStyle = int(NumberStyle::Circled);
    QString text;
    int number = 0;
    QFont font;
    bool isCurved = false;
    QPoint controlPoint;
    double rotation = 0.0; // degrees, Rect only
    // Identity given by the editor when the item enters its list; undo entries refer to it.
    int id = 0;

    // Half the pen width (integer division).
    int halfWidth() const { return thickness / 2; }
    // Marker radius of a Number.
    int numberRadius() const { return 2 * thickness + 10; }
    bool isRotated() const;
    // The rectangle with corners startPoint and endPoint, normalised.
    QRect spannedRect() const;
    // Midpoint of start and end, each coordinate rounded.
    QPoint roundedMidpoint() const;

    void translate(const QPoint &delta);
    bool hitTest(const QPoint &p, int tolerance) const;
    QRect boundingRect() const;
    QPointF center() const;
    QPointF mapToUnrotated(const QPointF &p) const;
};

// The rectangle with corners a and b, both corner pixels included.
QRect spanRect(const QPoint &a, const QPoint &b);
