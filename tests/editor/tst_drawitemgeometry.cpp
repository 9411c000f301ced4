/*
 * Checks the geometry of annotation items against worked numbers: hit testing, bounding boxes,
 * handles, moving, rotation and the smoothing of pen strokes. Small builders make the items, which
 * go straight to DrawItem or to static functions of ScreenshotEditWindow, so no editor window is
 * created. For the table-driven tests, Qt Test calls the function ending in _data first and then
 * runs the slot of the same name once per row. Many rows come in pairs on either side of a limit,
 * so a change of one pixel in a tolerance shows up.
 */
#include "editor/EditorTypes.h"
#include "editor/ScreenshotEditWindow.h"
#include "support/TestMain.h"

#include <QTest>

// Lets a DrawItem travel in a QVariant, which the test table columns and QFETCH rely on.
Q_DECLARE_METATYPE(DrawItem)

namespace {

// The points are stored as given, without sorting, so a row can also describe an item drawn
// backwards.
DrawItem make(ToolType kind, QPoint s, QPoint e, int thickness)
{
    DrawItem d;
    d.toolType = int(kind);
    d.startPoint = s;
    d.endPoint = e;
    d.thickness = thickness;
    d.color = Qt::red;
    return d;
}

// The control point belongs to a quadratic curve, which is pulled towards it without reaching it:
// from (0, 0) to (100, 0) with control (50, 100), the middle lies at (50, 50).
DrawItem curved(ToolType kind, QPoint s, QPoint e, QPoint c, int thickness)
{
    DrawItem d = make(kind, s, e, thickness);
    d.isCurved = true;
    d.controlPoint = c;
    return d;
}

// Accepts an empty list: value() then gives a default point where first() would not be allowed.
// The row "pen without samples" needs this.
DrawItem pen(const QList<QPoint> &pts, int thickness)
{
    DrawItem d = make(ToolType::Pen, pts.value(0), pts.value(pts.size() - 1), thickness);
    for (const QPoint &p : pts)
        d.penSamples.append(QLine(p, p));
    return d;
}

// Needs at least one point, because first() and last() must not be called on an empty list.
DrawItem polyline(const QList<QPoint> &pts, int thickness)
{
    DrawItem d = make(ToolType::Polyline, pts.first(), pts.last(), thickness);
    d.polylinePoints = pts;
    return d;
}

DrawItem rotatedRect(double degrees)
{
    DrawItem d = make(ToolType::Rect, {10, 10}, {110, 60}, 2);
    d.rotation = degrees;
    return d;
}

// Style 0 is the classic arrow and 1 the tapered one; handleAt_data() expects them to differ at
// the middle of the shaft.
DrawItem arrow(int style)
{
    DrawItem d = make(ToolType::Arrow, {0, 0}, {100, 0}, 2);
    d.arrowStyle = style;
    return d;
}

} // namespace

class TestDrawItemGeometry : public QObject
{
    Q_OBJECT
private slots:
    // The expected values assume the tolerance of 10 that hitTest() passes. A line adds half its
    // thickness: at thickness 4 it reaches 12 px, so y = 12 hits and y = 13 misses, and the same
    // reach holds past its end.
    void hitTest_data()
    {
        QTest::addColumn<DrawItem>("item");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("hit");
        const DrawItem line = make(ToolType::Line, {0, 0}, {100, 0}, 4);
        QTest::newRow("line within tol+h") << line << QPoint(50, 12) << true;
        QTest::newRow("line just beyond") << line << QPoint(50, 13) << false;
        QTest::newRow("line past its end") << line << QPoint(105, 0) << true;
        QTest::newRow("line far past its end") << line << QPoint(113, 0) << false;
        // The curve passes through (50, 50). The middle of the chord is over 40 px from the curve,
        // so a hit there would mean that the bend was ignored.
        const DrawItem arc = curved(ToolType::Line, {0, 0}, {100, 0}, {50, 100}, 2);
        QTest::newRow("curved line on curve") << arc << QPoint(50, 50) << true;
        QTest::newRow("curved line on chord") << arc << QPoint(50, 0) << false;
        const DrawItem arcArrow = curved(ToolType::Arrow, {0, 0}, {100, 0}, {50, 100}, 2);
        QTest::newRow("curved arrow on curve") << arcArrow << QPoint(52, 55) << true;
        QTest::newRow("straight arrow") << arrow(1) << QPoint(60, -8) << true;
        // A rectangle is hit near its outline, not in its middle, and here the thickness adds
        // nothing: x = 0 is 10 px from the left edge and hits, x = -1 misses.
        const DrawItem rect = make(ToolType::Rect, {10, 10}, {110, 60}, 2);
        QTest::newRow("rect on edge") << rect << QPoint(10, 35) << true;
        QTest::newRow("rect outside by tol") << rect << QPoint(0, 35) << true;
        QTest::newRow("rect outside beyond tol") << rect << QPoint(-1, 35) << false;
        QTest::newRow("rect middle") << rect << QPoint(60, 35) << false;
        // Turned back by 90 degrees, (60, -15) becomes (10, 36), on the left edge. Without
        // rotation it lies 25 px above the top edge.
        QTest::newRow("rotated rect on turned edge") << rotatedRect(90) << QPoint(60, -15) << true;
        QTest::newRow("unrotated rect same point") << rotatedRect(0) << QPoint(60, -15) << false;
        // The outline of the enclosing square is what counts: its corner hits although it is about
        // 20 px away from the circle itself.
        const DrawItem circle = make(ToolType::Circle, {0, 0}, {100, 100}, 2);
        QTest::newRow("circle band corner") << circle << QPoint(0, 0) << true;
        QTest::newRow("circle middle") << circle << QPoint(50, 50) << false;
        const DrawItem stroke = pen({{0, 0}, {50, 0}, {100, 0}}, 2);
        QTest::newRow("pen near") << stroke << QPoint(50, 11) << true;
        QTest::newRow("pen far") << stroke << QPoint(50, 12) << false;
        // One sample makes no segment, so even its own position misses.
        QTest::newRow("pen of one sample") << pen({{0, 0}}, 2) << QPoint(0, 0) << false;
        const DrawItem poly = polyline({{0, 0}, {100, 0}, {100, 100}}, 2);
        QTest::newRow("polyline second segment") << poly << QPoint(105, 50) << true;
        QTest::newRow("polyline inside the bend") << poly << QPoint(50, 50) << false;
        // The radius is 20 at thickness 5, and the tolerance brings the reach to 30: y = 80 hits,
        // y = 81 misses.
        DrawItem number = make(ToolType::Number, {50, 50}, {50, 50}, 5);
        QTest::newRow("number within radius+tol") << number << QPoint(50, 80) << true;
        QTest::newRow("number beyond") << number << QPoint(50, 81) << false;
        // Text is hit anywhere in its box and has a wider margin than the tolerance passed in: 14
        // px outside still hits, 16 misses.
        const DrawItem text = make(ToolType::Text, {10, 10}, {110, 40}, 12);
        QTest::newRow("text inside") << text << QPoint(30, 30) << true;
        QTest::newRow("text 14 outside") << text << QPoint(-4, 20) << true;
        QTest::newRow("text 16 outside") << text << QPoint(-6, 20) << false;
        QTest::newRow("mosaic never") << make(ToolType::Mosaic, {0, 0}, {100, 100}, 3) << QPoint(0, 0) << false;
    }
    void hitTest()
    {
        QFETCH(DrawItem, item);
        QFETCH(QPoint, point);
        QFETCH(bool, hit);
        QCOMPARE(item.hitTest(point, 10), hit);
    }

    // Pen and polyline grow by half the thickness on each side: x from 10 to 30 at thickness 4
    // gives 8 and a width of 20 + 4. A rectangle also counts its last pixel, as QRect does between
    // two corners, so 10 to 20 gives 10 + 4 + 1 = 15.
    void boundingRect_data()
    {
        QTest::addColumn<DrawItem>("item");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("pen") << pen({{10, 20}, {30, 5}}, 4) << QRect(8, 3, 24, 19);
        QTest::newRow("pen without samples") << pen({}, 4) << QRect();
        QTest::newRow("polyline") << polyline({{0, 0}, {40, 10}}, 2) << QRect(-1, -1, 42, 12);
        QTest::newRow("number") << make(ToolType::Number, {50, 50}, {50, 50}, 5) << QRect(30, 30, 40, 40);
        QTest::newRow("rect") << make(ToolType::Rect, {10, 10}, {20, 30}, 4) << QRect(8, 8, 15, 25);
        QTest::newRow("rect drawn backwards") << make(ToolType::Rect, {20, 30}, {10, 10}, 4) << QRect(8, 8, 15, 25);
        // The box follows the curve, whose lowest point is y = 50, and not the control point at y
        // = 100. The margin is 3 px on each side, hence 100 + 6 by 50 + 6.
        QTest::newRow("curved line") << curved(ToolType::Line, {0, 0}, {100, 0}, {50, 100}, 2)
                                     << QRect(-3, -3, 106, 56);
    }
    void boundingRect()
    {
        QFETCH(DrawItem, item);
        QFETCH(QRect, rect);
        QCOMPARE(item.boundingRect(), rect);
    }

    // A line reuses the corner names for its ends: start is HandleTopLeft, end is
    // HandleBottomRight.
    void handleAt_data()
    {
        QTest::addColumn<DrawItem>("item");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("handle");
        const DrawItem line = make(ToolType::Line, {0, 0}, {100, 0}, 2);
        QTest::newRow("line start") << line << QPoint(3, 3) << int(HandleTopLeft);
        QTest::newRow("line end") << line << QPoint(100, -7) << int(HandleBottomRight);
        QTest::newRow("line middle bends") << line << QPoint(50, 0) << int(HandleCurve);
        QTest::newRow("line elsewhere") << line << QPoint(30, 0) << int(HandleNone);
        QTest::newRow("classic arrow middle bends") << arrow(0) << QPoint(50, 2) << int(HandleCurve);
        QTest::newRow("tapered arrow middle moves") << arrow(1) << QPoint(50, 2) << int(HandleMove);
        // The handle sits at the control point (50, 60), away from the curve, which passes through
        // (50, 30).
        const DrawItem bent = curved(ToolType::Line, {0, 0}, {100, 0}, {50, 60}, 2);
        QTest::newRow("curved line control") << bent << QPoint(52, 58) << int(HandleCurve);
        const DrawItem rect = make(ToolType::Rect, {10, 10}, {110, 60}, 2);
        QTest::newRow("rect corner handle") << rect << QPoint(13, 13) << int(HandleTopLeft);
        QTest::newRow("rect right edge") << rect << QPoint(107, 35) << int(HandleRight);
        QTest::newRow("rect rotation zone") << rect << QPoint(0, 0) << int(HandleRotate);
        QTest::newRow("rect far outside") << rect << QPoint(-40, -40) << int(HandleNone);
        QTest::newRow("rect middle") << rect << QPoint(60, 35) << int(HandleNone);
        // Handles keep the names they have before rotation: half a turn about (60.5, 35.5) takes
        // (107, 57) to (14, 14), beside the original top left corner.
        QTest::newRow("rotated rect turned corner") << rotatedRect(180) << QPoint(107, 57) << int(HandleTopLeft);
        QTest::newRow("pen has none") << pen({{0, 0}, {10, 10}}, 2) << QPoint(0, 0) << int(HandleNone);
        // The corner comes from the box around the number, which starts at (30, 30), not from its
        // start point (50, 50).
        QTest::newRow("number corner") << make(ToolType::Number, {50, 50}, {50, 50}, 5) << QPoint(30, 30)
                                       << int(HandleTopLeft);
    }
    void handleAt()
    {
        QFETCH(DrawItem, item);
        QFETCH(QPoint, point);
        QFETCH(int, handle);
        QCOMPARE(ScreenshotEditWindow::handleAt(item, point), handle);
    }

    void translateMovesEveryPart()
    {
        DrawItem c = curved(ToolType::Arrow, {0, 0}, {10, 0}, {5, 5}, 2);
        c.translate({3, 4});
        QCOMPARE(c.startPoint, QPoint(3, 4));
        QCOMPARE(c.endPoint, QPoint(13, 4));
        QCOMPARE(c.controlPoint, QPoint(8, 9));

        DrawItem straight = make(ToolType::Line, {0, 0}, {10, 0}, 2);
        // The control point of a straight item is not in use and must stay where it is; only a
        // curved item carries it along.
        straight.controlPoint = {5, 5};
        straight.translate({3, 4});
        QCOMPARE(straight.controlPoint, QPoint(5, 5));

        DrawItem p = pen({{1, 1}, {2, 2}}, 2);
        p.translate({10, 0});
        QCOMPARE(p.penSamples[1], QLine(12, 2, 12, 2));
        DrawItem poly = polyline({{0, 0}, {5, 5}}, 2);
        poly.translate({0, -5});
        QCOMPARE(poly.polylinePoints, (QList<QPoint>{{0, -5}, {5, 0}}));
    }

    void rotationMapping()
    {
        DrawItem r = rotatedRect(90);
        const QPointF c = r.center();
        // The centre has halves because the box from 10 to 110 is 101 px wide and the one from 10
        // to 60 is 51 px high: 10 + 50.5 and 10 + 25.5.
        QCOMPARE(c, QPointF(60.5, 35.5));
        const QPointF back = r.mapToUnrotated(QPointF(60, -15));
        // Compared with a small tolerance because the sine and cosine of a right angle are not
        // exact in floating point.
        QVERIFY(qAbs(back.x() - 10.0) < 1e-9);
        QVERIFY(qAbs(back.y() - 36.0) < 1e-9);
        // Other kinds ignore a rotation value.
        DrawItem circle = make(ToolType::Circle, {0, 0}, {10, 10}, 2);
        circle.rotation = 45;
        QCOMPARE(circle.mapToUnrotated(QPointF(3, 4)), QPointF(3, 4));
    }

    void smoothPenPath()
    {
        auto samples = [](const QList<QPoint> &pts) {
            QList<QLine> s;
            for (const QPoint &p : pts)
                s.append(QLine(p, p));
            return s;
        };
        // Smoothing needs three samples: one alone gives an empty path, and two come back
        // unchanged.
        QVERIFY(ScreenshotEditWindow::smoothPenPath(samples({{1, 1}})).isEmpty());
        QCOMPARE(ScreenshotEditWindow::smoothPenPath(samples({{1, 1}, {9, 9}})),
                 (QList<QPointF>{{1, 1}, {9, 9}}));
        const QList<QPointF> pts = ScreenshotEditWindow::smoothPenPath(samples({{0, 0}, {30, 0}, {60, 0}}));
        // P0, one curve of 15 steps (16 points), a tail of 5 steps.
        QCOMPARE(pts.size(), 1 + 16 + 5);
        QCOMPARE(pts[0], QPointF(0, 0));
        // The curve includes its own starting point, so the first sample appears twice. It ends at
        // index 16, halfway between the second and third samples, and the tail runs from there to
        // the last sample.
        QCOMPARE(pts[1], QPointF(0, 0));
        QCOMPARE(pts[16], QPointF(45, 0));
        QCOMPARE(pts.last(), QPointF(60, 0));
        // Short strokes take at least 5 steps per curve and 3 for the tail.
        QCOMPARE(ScreenshotEditWindow::smoothPenPath(samples({{0, 0}, {1, 0}, {2, 0}})).size(), 1 + 6 + 3);
    }
};

SKARBO_TEST_MAIN(TestDrawItemGeometry)
#include "tst_drawitemgeometry.moc"
