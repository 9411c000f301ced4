#pragma once

#include <QColor>
#include <QList>
#include <QPoint>
#include <QPolygonF>
#include <QRect>
#include <QRegion>
#include <QWidget>

#include <memory>

class OverlayWindowShape;
struct OverlayPointerEvent;
class QPainter;

// A see-through window over the recorded area on which the user draws live: pen strokes, lines,
// arrows, ellipses and rectangles. The screen capture records it like any other window. With no
// tool chosen the mouse passes through to the windows below; with a tool it takes the mouse over
// the area except the control bar's rectangle.
class RecordingAnnotationWindow : public QWidget
{
    Q_OBJECT
public:
    struct PathPoint
    {
        QPoint pos;       // widget coordinates
        qint64 time = 0;  // ms since the epoch
    };
    struct Annotation
    {
        int tool = 0;
        QColor color;
        int thickness = 3;
        QPoint start;
        QPoint end;
        QList<PathPoint> path; // pen strokes only
    };

    explicit RecordingAnnotationWindow(const QRect &area, QWidget *parent = nullptr);
    ~RecordingAnnotationWindow() override;

    void setTool(int tool);
    void setColor(const QColor &color);
    void setThickness(int thickness);
    void setExcludeRect(const QRect &globalRect);
    void undoLastAnnotation();

    int tool() const { return m_tool; }
    bool isDrawing() const { return m_drawing; }
    const QList<Annotation> &annotations() const { return m_annotations; }
    QPoint currentPoint() const { return m_currentPoint; }

    // The two far corners of an arrow head at `end` of a shaft from `start`.
    static QPolygonF arrowHead(const QPoint &start, const QPoint &end);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    static bool drawsShape(int tool);
    void updateMouseTransparency();
    void abandonDrag();
    QPoint constrainedPoint(const QPoint &pos, Qt::KeyboardModifiers modifiers) const;
    QRegion paintableRegion() const;
    void paintAnnotations(QPainter &painter) const;
    static void drawAnnotation(QPainter &painter, const Annotation &annotation);
    void refresh();
    void updateShape();
    void onCatcherEvent(const OverlayPointerEvent &event);

    QRect m_excludeRect;
    int m_tool = 0;
    QColor m_color = Qt::red;
    int m_thickness = 3;
    bool m_drawing = false;
    bool m_mouseGrabbed = false;
    QPoint m_startPoint;
    QPoint m_currentPoint;
    QList<PathPoint> m_currentPath;
    QList<Annotation> m_annotations;

    // Without a compositor, translucent pixels show black: the window then shows only what it
    // paints, and a catcher takes the mouse while a tool is chosen.
    std::unique_ptr<OverlayWindowShape> m_shape;
    bool m_compositing = true;
};
