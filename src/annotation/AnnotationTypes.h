#pragma once

// Kinds and styles of annotations, shared by the editor, its toolbar, the viewer and the recorder.

enum class ToolType { None = 0, Pen = 1, Line = 2, Arrow = 3, Circle = 4, Rect = 5, Mosaic = 6, Text = 7, Number = 8, Polyline = 9 };

enum class ArrowStyle { Classic = 0, Tapered = 1 };
enum class MosaicMode { Brush = 0, Rectangle = 1 };
enum class NumberStyle { Circled = 0, Plain = 1 };

// What one undo step takes back: an annotation, or the image as it was.
enum class UndoType { DrawItem = 0, Screenshot = 1 };
