#pragma once

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPoint>
#include <QString>
#include <QVector>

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

// One committed annotation.
struct DrawItem
{
    ToolType tool = ToolType::None;
    QPoint start;
    QPoint end;
    QPainterPath path;
    QVector<QPoint> points;
    QColor color = Qt::red;
    int thickness = 3;
    int opacity = 100; // percent
    ArrowStyle arrowStyle = ArrowStyle::Classic;
    NumberStyle numberStyle = NumberStyle::Circled;
    QString text;
    int serialNumber = 0;
    QFont font;
    bool curved = false;
    QPoint controlPoint;
    double rotation = 0.0; // degrees
};
