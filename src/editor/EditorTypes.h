#pragma once

#include <QColor>
#include <QFont>
#include <QLine>
#include <QList>
#include <QRect>
#include <QPoint>
#include <QString>

// Types shared by the editor, its toolbar, the selector, the viewer and the recorder.

enum class ToolType { None = 0, Pen = 1, Line = 2, Arrow = 3, Circle = 4, Rect = 5, Mosaic = 6, Text = 7, Number = 8, Polyline = 9 };

enum class ArrowStyle { Classic = 0, Tapered = 1 };
enum class MosaicMode { Brush = 0, Rectangle = 1 };
enum class NumberStyle { Circled = 0, Plain = 1 };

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

enum class UndoType { DrawItem = 0, Screenshot = 1 };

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

// Distance from p to the nearest point of the segment a-b.
double distanceToSegment(const QPointF &p, const QPointF &a, const QPointF &b);
