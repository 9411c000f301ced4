// Annotations of the viewer: geometry, painting, drawing and selecting by mouse, number markers,
// texts, the mosaic and undo.
#include "ViewerEvents.h"
#include "ViewerFixtures.h"

#include "annotation/AnnotationGeometry.h"
#include "annotation/EditableTextBox.h"
#include "config/JsonConfigManager.h"
#include "support/TestMain.h"

#include <QLabel>
#include <QPainter>
#include <QTextEdit>
#include <QtTest>

using namespace viewer_events;
using DrawItem = ImageViewerWindow::DrawItem;

Q_DECLARE_METATYPE(DrawItem)

namespace {

DrawItem makeItem(ToolType type, QPointF start, QPointF end, int thickness = 2, QList<QPointF> points = {})
{
    DrawItem item;
    item.toolType = int(type);
    item.startPoint = start;
    item.endPoint = type == ToolType::Number ? start : end;
    item.points = points;
    item.thickness = thickness;
    item.color = Qt::blue;
    item.number = type == ToolType::Number ? 1 : 0;
    item.text = type == ToolType::Text ? QStringLiteral("Text") : type == ToolType::Number ? QStringLiteral("1")
                                                                                             : QString();
    return item;
}

// What an annotation is, without its identity.
QString describe(const DrawItem &i)
{
    QString points;
    for (const QPointF &p : i.points)
        points += QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y());
    return QStringLiteral("%1 (%2,%3)-(%4,%5) %6 %7 t%8 o%9 '%10'")
        .arg(i.toolType)
        .arg(i.startPoint.x())
        .arg(i.startPoint.y())
        .arg(i.endPoint.x())
        .arg(i.endPoint.y())
        .arg(points, i.color.name())
        .arg(i.thickness)
        .arg(i.opacity)
        .arg(i.text);
}

QStringList describeAll(const QList<DrawItem> &items)
{
    QStringList out;
    for (const DrawItem &i : items)
        out << describe(i);
    return out;
}

// The count of pixels in a column (or row) whose colour is close to the given one.
int coloredRun(const QImage &image, int fixed, bool column, const QColor &color)
{
    int count = 0;
    const int length = column ? image.height() : image.width();
    for (int i = 0; i < length; ++i) {
        const QColor c = image.pixelColor(column ? fixed : i, column ? i : fixed);
        if (std::abs(c.red() - color.red()) < 60 && std::abs(c.green() - color.green()) < 60 &&
            std::abs(c.blue() - color.blue()) < 60 && c.alpha() > 128)
            ++count;
    }
    return count;
}

QImage transparentImage(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// An image whose every pixel differs from its neighbours, so that a mosaic shows.
QImage gradientImage(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixelColor(x, y, QColor((x * 5) % 256, (y * 3) % 256, (x + y) % 256));
    return image;
}

// Checks that the block is grey, uniform inside each cell, and that neighbouring cells differ.
void verifyMosaicCells(const QImage &image, const QRect &block, int cell)
{
    for (int cy = block.top(); cy < block.top() + block.height(); cy += cell) {
        for (int cx = block.left(); cx < block.left() + block.width(); cx += cell) {
            const QRgb first = image.pixel(cx, cy);
            QCOMPARE(qRed(first), qGreen(first));
            QCOMPARE(qGreen(first), qBlue(first));
            for (int y = cy; y < cy + cell; ++y)
                for (int x = cx; x < cx + cell; ++x)
                    QCOMPARE(image.pixel(x, y), first);
        }
    }
    if (block.width() > cell)
        QVERIFY(image.pixel(block.left(), block.top()) != image.pixel(block.left() + cell, block.top()));
}

} // namespace

class TestImageViewerAnnotation : public QObject
{
    Q_OBJECT

    // 500 x 400 in a 1000 x 800 window: zoom 2, the image at the window's origin.
    static std::unique_ptr<ImageViewerWindow> viewer(const QImage &image = QImage())
    {
        QImage source = image;
        if (source.isNull()) {
            source = QImage(500, 400, QImage::Format_ARGB32);
            source.fill(Qt::white);
        }
        auto w = settle(std::make_unique<ImageViewerWindow>(QPixmap::fromImage(source)), QSize(1000, 800));
        if (!qFuzzyCompare(ViewerTestAccess(w.get()).scale(), 2.0) && image.isNull())
            qWarning() << "unexpected zoom" << ViewerTestAccess(w.get()).scale();
        return w;
    }
    static QPoint at(double x, double y) { return QPoint(int(x * 2), int(y * 2)); }

private slots:
    void hitTest_data()
    {
        QTest::addColumn<DrawItem>("item");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("hit");
        const DrawItem line = makeItem(ToolType::Line, {0, 0}, {100, 0}, 4); // band 2 + 10
        QTest::newRow("line: inside the band") << line << QPointF(50, 12) << true;
        QTest::newRow("line: beyond the band") << line << QPointF(50, 12.5) << false;
        QTest::newRow("line: past its end, round") << line << QPointF(108, 8) << true;
        QTest::newRow("line: past its end, out") << line << QPointF(110, 8) << false;
        const DrawItem arrow = makeItem(ToolType::Arrow, {100, 100}, {0, 100}, 2);
        QTest::newRow("arrow: on it") << arrow << QPointF(30, 110) << true;
        const DrawItem ellipse = makeItem(ToolType::Circle, {200, 100}, {0, 0}, 2); // a 100, b 50, band 11
        QTest::newRow("ellipse: on the outline") << ellipse << QPointF(200, 50) << true;
        QTest::newRow("ellipse: outside the outline, in the band") << ellipse << QPointF(100, -10.5) << true;
        QTest::newRow("ellipse: beyond the band") << ellipse << QPointF(100, -11.5) << false;
        QTest::newRow("ellipse: centre") << ellipse << QPointF(100, 50) << false;
        const DrawItem rect = makeItem(ToolType::Rect, {110, 60}, {10, 10}, 4); // band 12
        QTest::newRow("rect: on the edge") << rect << QPointF(10, 35) << true;
        QTest::newRow("rect: outside edge of the band") << rect << QPointF(-2, 35) << true;
        QTest::newRow("rect: beyond the band") << rect << QPointF(-3, 35) << false;
        QTest::newRow("rect: inside") << rect << QPointF(60, 35) << false;
        const DrawItem text = makeItem(ToolType::Text, {0, 0}, {100, 30}, 30);
        QTest::newRow("text: inside") << text << QPointF(50, 15) << true;
        QTest::newRow("text: tolerance") << text << QPointF(110, 15) << true;
        QTest::newRow("text: outside") << text << QPointF(111, 15) << false;
        const DrawItem marker = makeItem(ToolType::Number, {50, 50}, {}, 3); // radius 16, + 10
        QTest::newRow("marker: centre") << marker << QPointF(50, 50) << true;
        QTest::newRow("marker: disc and tolerance") << marker << QPointF(76, 50) << true;
        QTest::newRow("marker: outside") << marker << QPointF(77, 50) << false;
        const DrawItem dot = makeItem(ToolType::Pen, {5, 5}, {5, 5}, 4, {{5, 5}});
        QTest::newRow("pen: one point never") << dot << QPointF(5, 5) << false;
        const DrawItem stroke = makeItem(ToolType::Pen, {0, 0}, {0, 0}, 2, {{0, 0}, {0, 100}, {100, 100}});
        QTest::newRow("pen: along a segment") << stroke << QPointF(11, 50) << true;
        QTest::newRow("pen: off the segments") << stroke << QPointF(12, 50) << false;
        QTest::newRow("pen: second segment") << stroke << QPointF(50, 89) << true;
    }
    void hitTest()
    {
        QFETCH(DrawItem, item);
        QFETCH(QPointF, point);
        QFETCH(bool, hit);
        QCOMPARE(item.hitTest(point, 10), hit);
    }

    void boundingRect_data()
    {
        QTest::addColumn<DrawItem>("item");
        QTest::addColumn<QRectF>("box");
        QTest::newRow("pen") << makeItem(ToolType::Pen, {}, {}, 4, {{10, 20}, {50, 5}, {30, 8}})
                             << QRectF(3, -2, 54, 29);
        QTest::newRow("pen without points") << makeItem(ToolType::Pen, {}, {}, 4) << QRectF();
        QTest::newRow("marker") << makeItem(ToolType::Number, {100, 100}, {}, 3) << QRectF(79, 79, 42, 42);
        QTest::newRow("rect drawn backwards") << makeItem(ToolType::Rect, {30, 40}, {10, 10}, 2)
                                              << QRectF(4, 4, 32, 42);
    }
    void boundingRect()
    {
        QFETCH(DrawItem, item);
        QFETCH(QRectF, box);
        QCOMPARE(item.boundingRect(), box);
    }

    // Handles clockwise from the top-left corner of the bounding box, on screen at zoom 2; lines
    // and arrows have their start, end and middle.
    void handles()
    {
        auto w = viewer();
        ViewerTestAccess v(w.get());
        const DrawItem rect = makeItem(ToolType::Rect, {50, 50}, {150, 100}, 2); // box 44..156 x 44..106
        const QPoint centres[] = {{88, 88}, {200, 88}, {312, 88}, {312, 150}, {312, 212}, {200, 212}, {88, 212}, {88, 150}};
        for (int h = 1; h <= 8; ++h) {
            const QPoint c = centres[h - 1];
            QCOMPARE(v.handleRect(rect, h), QRect(c.x() - 2, c.y() - 2, 4, 4));
            QCOMPARE(v.itemHandleAt(rect, c + QPoint(7, 7)), h);
            QCOMPARE(v.itemHandleAt(rect, c + QPoint(9, 0)), 0);
        }
        const DrawItem arrow = makeItem(ToolType::Arrow, {200, 150}, {100, 50}, 2);
        QCOMPARE(v.itemHandleAt(arrow, QPoint(400, 300)), 1);
        QCOMPARE(v.itemHandleAt(arrow, QPoint(200, 100)), 5);
        QCOMPARE(v.itemHandleAt(arrow, QPoint(300, 200)), 9);
        QCOMPARE(v.itemHandleAt(arrow, QPoint(250, 150)), 0);
        const DrawItem pen = makeItem(ToolType::Pen, {}, {}, 2, {{50, 50}, {150, 100}});
        QCOMPARE(v.itemHandleAt(pen, QPoint(100, 100)), 0);
    }

    // Widths follow the zoom on screen; saving draws at scale 1 with the real width.
    void lineWidths()
    {
        auto w = viewer();
        ViewerTestAccess v(w.get());
        const DrawItem line = makeItem(ToolType::Line, {50, 100}, {250, 100}, 3);
        QImage screen = transparentImage(w->size());
        {
            QPainter p(&screen);
            v.paintItem(&p, line);
        }
        QCOMPARE(coloredRun(screen, 300, true, Qt::blue), 6);

        DrawItem thin = makeItem(ToolType::Line, {50, 100}, {250, 100}, 2);
        v.scale() = 0.25; // a pen of width 0: one cosmetic pixel
        screen.fill(Qt::transparent);
        {
            QPainter p(&screen);
            v.paintItem(&p, thin);
        }
        const QPoint mid = v.imageToWidget(QPointF(150, 100)).toPoint();
        QCOMPARE(coloredRun(screen, mid.x(), true, Qt::blue), 1);

        v.items() = {thin};
        QImage saved = transparentImage(QSize(500, 400));
        v.renderDrawItems(&saved);
        QCOMPARE(coloredRun(saved, 150, true, Qt::blue), 2);
    }

    // On screen a text is at least 8 points; the saved image keeps its own size.
    void textSizes()
    {
        auto w = viewer();
        ViewerTestAccess v(w.get());
        v.scale() = 1.0;
        auto paint = [&](int points, bool onScreen) {
            DrawItem text = makeItem(ToolType::Text, {10, 10}, {200, 60}, points);
            text.text = QStringLiteral("Hg");
            text.font.setPointSize(points);
            QImage image = transparentImage(onScreen ? w->size() : QSize(500, 400));
            if (onScreen) {
                QPainter p(&image);
                v.paintItem(&p, text);
            } else {
                v.items() = {text};
                v.renderDrawItems(&image);
            }
            return image;
        };
        QCOMPARE(paint(6, true), paint(8, true));
        QVERIFY(paint(6, false) != paint(8, false));
        v.scale() = 2.0;
        const QImage twice = paint(10, true);
        v.scale() = 1.0;
        const QImage once = paint(10, true);
        auto rows = [](const QImage &image) {
            int count = 0;
            for (int y = 0; y < image.height(); ++y)
                count += coloredRun(image, y, false, Qt::blue) > 0 ? 1 : 0;
            return count;
        };
        QVERIFY2(rows(twice) >= rows(once) * 2 - 3 && rows(twice) <= rows(once) * 2 + 3,
                 qPrintable(QStringLiteral("%1 vs %2 rows").arg(rows(twice)).arg(rows(once))));
    }

    // A marker of thickness 3 has radius 16; the plain style draws the number only, larger.
    void markers()
    {
        auto w = viewer();
        ViewerTestAccess v(w.get());
        auto render = [&](int style) {
            DrawItem marker = makeItem(ToolType::Number, {100, 100}, {}, 3);
            marker.numberStyle = style;
            marker.number = 8;
            marker.text = QStringLiteral("8");
            v.items() = {marker};
            QImage image = transparentImage(QSize(500, 400));
            v.renderDrawItems(&image);
            return image;
        };
        auto digitRows = [](const QImage &image) {
            int rows = 0;
            for (int y = 89; y <= 111; ++y) { // inside the ring
                bool any = false;
                for (int x = 95; x <= 105; ++x)
                    any = any || qAlpha(image.pixel(x, y)) > 128;
                rows += any ? 1 : 0;
            }
            return rows;
        };
        const QImage circled = render(int(NumberStyle::Circled));
        QVERIFY(qAlpha(circled.pixel(116, 100)) > 128);
        QVERIFY(qAlpha(circled.pixel(100, 116)) > 128);
        QCOMPARE(qAlpha(circled.pixel(120, 100)), 0);
        const QImage plain = render(int(NumberStyle::Plain));
        QCOMPARE(qAlpha(plain.pixel(116, 100)), 0);
        const double ratio = double(digitRows(plain)) / digitRows(circled);
        QVERIFY2(ratio > 1.2 && ratio < 1.6, qPrintable(QString::number(ratio)));
    }

    // Strokes of more than 3 points run through smoothed pieces; up to 3 points stay straight.
    void smoothedStrokes()
    {
        // Pieces of 12 and 8 points (lengths 33.5 and 21.2), a tail of 5 steps, after the first point.
        const QList<QPointF> four = {{0, 0}, {30, 0}, {30, 30}, {60, 30}};
        const QList<QPointF> smooth = smoothPathPoints(four);
        QCOMPARE(smooth.size(), 1 + 12 + 8 + 5);
        QCOMPARE(smooth.first(), QPointF(0, 0));
        QCOMPARE(smooth.last(), QPointF(60, 30));
        QCOMPARE(smoothPathPoints({{0, 0}, {300, 0}, {300, 2}}).size(), 1 + 16 + 3); // capped at 15 steps
        QCOMPARE(smoothPathPoints({{0, 0}, {1, 0}}).size(), 2);
        QVERIFY(smoothPathPoints({{0, 0}}).isEmpty());

        auto w = viewer();
        ViewerTestAccess v(w.get());
        auto render = [&](const QList<QPointF> &points) {
            v.items() = {makeItem(ToolType::Pen, {}, {}, 3, points)};
            QImage image = transparentImage(QSize(500, 400));
            v.renderDrawItems(&image);
            return image;
        };
        // The corner at (100, 20): a straight stroke passes through it, a smoothed one cuts it.
        QVERIFY(qAlpha(render({{20, 20}, {100, 20}, {100, 100}}).pixel(100, 20)) > 100);
        QCOMPARE(qAlpha(render({{20, 20}, {60, 20}, {100, 20}, {100, 100}}).pixel(100, 20)), 0);
        QVERIFY(render({{50, 50}}) == transparentImage(QSize(500, 400)));
    }

    // Brush squares on the 6-pixel grid with 6-pixel cells; the rectangle's cells follow the
    // thickness. The mosaic is grey and touches nothing else.
    void mosaic_data()
    {
        QTest::addColumn<int>("thickness");
        QTest::addColumn<bool>("brush");
        QTest::addColumn<QRectF>("input"); // brush: its centre in the top left
        QTest::addColumn<QRect>("block");
        QTest::addColumn<int>("cell");
        QTest::newRow("brush, thickness 1") << 1 << true << QRectF(30, 30, 0, 0) << QRect(24, 24, 6, 6) << 6;
        QTest::newRow("brush, thickness 5") << 5 << true << QRectF(30, 30, 0, 0) << QRect(12, 12, 30, 30) << 6;
        QTest::newRow("brush at the image edge") << 2 << true << QRectF(498, 2, 0, 0) << QRect(492, 0, 8, 12) << 6;
        QTest::newRow("rectangle, thickness 5") << 5 << false << QRectF(10, 20, 60, 60) << QRect(10, 20, 60, 60) << 30;
        QTest::newRow("rectangle, thickness 1") << 1 << false << QRectF(10, 20, 24, 12) << QRect(10, 20, 24, 12) << 6;
    }
    void mosaic()
    {
        QFETCH(int, thickness);
        QFETCH(bool, brush);
        QFETCH(QRectF, input);
        QFETCH(QRect, block);
        QFETCH(int, cell);
        const QImage before = gradientImage(QSize(500, 400));
        auto w = viewer(before);
        ViewerTestAccess v(w.get());
        v.currentThickness() = thickness;
        if (brush)
            v.applyMosaicBrush(input.topLeft());
        else
            v.applyMosaicRect(input);
        const QImage after = v.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        if (block.width() % cell == 0)
            verifyMosaicCells(after, block, cell);
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 500; ++x) {
                if (block.contains(x, y))
                    QCOMPARE(qRed(after.pixel(x, y)), qBlue(after.pixel(x, y)));
                else if (after.pixel(x, y) != before.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 changed outside the block").arg(x).arg(y)));
            }
    }

    // Lines shorter than 5 image pixels are dropped, a pen dot is kept; a click on an annotation
    // selects the topmost one under it, whatever the tool, and draws nothing.
    void drawingAndSelecting()
    {
        auto w = viewer();
        ViewerTestAccess v(w.get());
        v.toolButton(int(ToolType::Line))->click();
        drag(w.get(), at(100, 100), at(104, 100));
        QVERIFY(v.items().isEmpty());
        drag(w.get(), at(100, 100), at(200, 100));
        QCOMPARE(v.items().size(), 1);
        QCOMPARE(v.items().at(0).startPoint, QPointF(100, 100));
        QCOMPARE(v.items().at(0).endPoint, QPointF(200, 100));

        v.toolButton(int(ToolType::Pen))->click();
        press(w.get(), at(300, 300));
        release(w.get(), at(300, 300));
        QCOMPARE(v.items().size(), 2);
        QCOMPARE(v.items().at(1).points, QList<QPointF>{QPointF(300, 300)});

        v.toolButton(int(ToolType::Rect))->click();
        drag(w.get(), at(120, 80), at(180, 160)); // crosses the line: a new rectangle
        QCOMPARE(v.items().size(), 3);
        v.toolButton(int(ToolType::Circle))->click(); // deselects
        QCOMPARE(v.selectedIndex(), -1);
        press(w.get(), at(150, 100)); // on the line, inside the rectangle: the line
        release(w.get(), at(150, 100));
        QCOMPARE(v.selectedIndex(), 0);
        QCOMPARE(v.items().size(), 3);
        v.toolButton(int(ToolType::Rect))->click();
        press(w.get(), at(120, 100)); // on both outlines: the rectangle, drawn last
        release(w.get(), at(120, 100));
        QCOMPARE(v.selectedIndex(), 2);
        QCOMPARE(v.items().size(), 3);
    }

    // Handle drags: the tail of an arrow drawn right to left, and a rectangle flipped by its
    // top-left handle.
    void reshaping()
    {
        auto w = viewer();
        ViewerTestAccess v(w.get());
        v.toolButton(int(ToolType::Arrow))->click();
        drag(w.get(), at(300, 100), at(100, 100));
        QCOMPARE(v.selectedIndex(), 0);
        drag(w.get(), at(300, 100), at(320, 150));
        QCOMPARE(v.items().at(0).startPoint, QPointF(320, 150));
        QCOMPARE(v.items().at(0).endPoint, QPointF(100, 100));

        v.toolButton(int(ToolType::Rect))->click();
        drag(w.get(), at(100, 200), at(200, 300));
        QCOMPARE(v.selectedIndex(), 1);
        const QRect tl = v.handleRect(v.items().at(1), 1);
        drag(w.get(), tl.center(), at(250, 250));
        QCOMPARE(v.items().at(1).startPoint, QPointF(250, 250));
        QCOMPARE(v.items().at(1).box(), QRectF(QPointF(200, 250), QPointF(250, 300)));

        // A drag on the selected annotation away from its handles moves it.
        const DrawItem before = v.items().at(1);
        drag(w.get(), at(250, 280), at(260, 290));
        QCOMPARE(v.items().at(1).startPoint, before.startPoint + QPointF(10, 10));
        QCOMPARE(v.items().at(1).endPoint, before.endPoint + QPointF(10, 10));
    }

    // Markers count 1, 2, 3; undo does not lower the count; the repeat click resets it; each
    // window has its own count.
    void numberMarkers()
    {
        auto w = viewer();
        ViewerTestAccess v(w.get());
        v.toolButton(int(ToolType::Number))->click();
        for (int i = 0; i < 3; ++i) {
            press(w.get(), at(100 + 60 * i, 100));
            release(w.get(), at(100 + 60 * i, 100));
        }
        QCOMPARE(v.items().size(), 3);
        QCOMPARE(v.items().at(2).number, 3);
        QCOMPARE(v.items().at(2).text, QStringLiteral("3"));
        v.undo();
        QCOMPARE(v.items().size(), 2);

        auto other = viewer();
        ViewerTestAccess(other.get()).toolButton(int(ToolType::Number))->click();
        press(other.get(), at(50, 50));
        release(other.get(), at(50, 50));
        QCOMPARE(ViewerTestAccess(other.get()).items().at(0).number, 1);

        press(w.get(), at(100, 300));
        release(w.get(), at(100, 300));
        QCOMPARE(v.items().last().number, 4);
        QCOMPARE(v.toolButton(int(ToolType::Number))->toolTip(), QStringLiteral("序号标注 [下一个: 5] (再次点击重置)"));

        v.toolButton(int(ToolType::Number))->click();
        QCOMPARE(v.currentTool(), int(ToolType::Number));
        QVERIFY(v.toolButton(int(ToolType::Number))->isChecked());
        bool flashed = false;
        for (QLabel *label : w->findChildren<QLabel *>())
            flashed = flashed || (label->text() == QStringLiteral("序号已重置为 1") && label->isVisible());
        QVERIFY(flashed);
        press(w.get(), at(300, 300));
        release(w.get(), at(300, 300));
        QCOMPARE(v.items().last().number, 1);
    }

    // Style changes reach the selection; opacity goes to the shapes only.
    void restyling()
    {
        auto w = viewer();
        ViewerTestAccess v(w.get());
        v.toolButton(int(ToolType::Pen))->click();
        v.thicknessSelected(6);
        v.toolButton(int(ToolType::Arrow))->click();
        v.thicknessSelected(9);
        QCOMPARE(JsonConfigManager::instance()->value(QStringLiteral("screenshot/lastArrowThickness")).toInt(), 9);
        QCOMPARE(JsonConfigManager::instance()->value(QStringLiteral("screenshot/lastThickness")).toInt(), 6);
        v.toolButton(int(ToolType::Pen))->click();
        QCOMPARE(v.currentThickness(), 6);
        v.toolButton(int(ToolType::Arrow))->click();
        QCOMPARE(v.currentThickness(), 9);

        v.opacitySelected(50);
        v.opacitySelected(30); // not one of the values
        QCOMPARE(v.currentOpacity(), 50);
        drag(w.get(), at(100, 100), at(200, 100));
        QCOMPARE(v.items().at(0).opacity, 50);
        v.toolButton(int(ToolType::Number))->click();
        press(w.get(), at(300, 300));
        release(w.get(), at(300, 300));
        QCOMPARE(v.items().at(1).opacity, 100);
        v.colorSelected(QColor(0, 200, 0));
        v.opacitySelected(25);
        QCOMPARE(v.items().at(1).color, QColor(0, 200, 0));
        QCOMPARE(v.items().at(1).opacity, 25);
        QCOMPARE(v.items().at(0).color, QColor(255, 0, 0));
    }

    // A new text, typed and committed by a click elsewhere, keeps the size it was typed at; a
    // reopened one comes back at that size; cancelling the reopened box puts the text back,
    // confirming makes it the topmost; a double click with the text tool opens no box.
    void texts()
    {
        auto w = viewer();
        ViewerTestAccess v(w.get());
        // The click that commits a text also schedules the next box; Esc closes that one.
        auto commitByClickElsewhere = [&] {
            press(w.get(), at(400, 300));
            release(w.get(), at(400, 300));
            QVERIFY(!v.textBox());
            QVERIFY(QTest::qWaitFor([&] { return v.textBox() != nullptr; }, 2000));
            key(w.get(), Qt::Key_Escape);
            QVERIFY(!v.textBox());
        };
        v.toolButton(int(ToolType::Rect))->click();
        drag(w.get(), at(20, 20), at(60, 60));
        v.toolButton(int(ToolType::Text))->click();
        press(w.get(), at(100, 100));
        release(w.get(), at(100, 100));
        QVERIFY(QTest::qWaitFor([&] { return v.textBox() != nullptr; }, 2000));
        QTest::keyClicks(v.textBox()->textEdit(), QStringLiteral("Hello"));
        commitByClickElsewhere();
        QCOMPARE(v.items().size(), 2);
        const DrawItem text = v.items().at(1);
        QCOMPARE(text.text, QStringLiteral("Hello"));
        QVERIFY2(QLineF(text.startPoint, QPointF(100, 100)).length() < 12, qPrintable(QStringLiteral("%1,%2").arg(text.startPoint.x()).arg(text.startPoint.y())));
        // Typed at 21 pixels at zoom 2: its points at image scale, rounded, at least 6.
        const double dpi = w->logicalDpiY();
        QCOMPARE(text.font.pointSize(), std::max(6, qRound(21 * 72.0 / dpi / 2)));
        QCOMPARE(text.thickness, text.font.pointSize());

        // A click selects the text, the next reopens it, at about the pixel size it was typed at.
        const QPoint onText = at(text.startPoint.x() + 2, text.startPoint.y() + 4);
        press(w.get(), onText);
        release(w.get(), onText);
        QCOMPARE(v.selectedIndex(), 1);
        QVERIFY(!v.textBox());
        press(w.get(), onText);
        release(w.get(), onText);
        QVERIFY(v.textBox());
        QCOMPARE(v.items().size(), 1);
        QCOMPARE(v.textBox()->text(), QStringLiteral("Hello"));
        const QFont reopened = v.textBox()->textFont();
        QCOMPARE(reopened.pointSize(), std::max(8, qRound(text.font.pointSize() * 2.0)));
        QVERIFY2(std::abs(reopened.pointSizeF() * dpi / 72.0 - 21) <= 1.5, qPrintable(reopened.toString()));
        key(w.get(), Qt::Key_Escape);
        QVERIFY(!v.textBox());
        QCOMPARE(describeAll(v.items()).at(1), describe(text));

        // Reopen the text, now behind the rectangle, and confirm it: it becomes the topmost.
        v.items().move(1, 0);
        v.selectedIndex() = 0;
        press(w.get(), onText);
        release(w.get(), onText);
        QVERIFY(v.textBox());
        QTest::keyClicks(v.textBox()->textEdit(), QStringLiteral("!"));
        commitByClickElsewhere();
        QCOMPARE(v.items().size(), 2);
        QCOMPARE(v.items().at(1).toolType, int(ToolType::Text));
        QVERIFY(v.items().at(1).text.contains(QLatin1Char('!')));
        v.undo(); // the text as it was, where it was
        QCOMPARE(describe(v.items().at(0)), describe(text));
        QCOMPARE(v.items().at(1).toolType, int(ToolType::Rect));

        press(w.get(), at(300, 200));
        doubleClick(w.get(), at(300, 200));
        release(w.get(), at(300, 200));
        QTest::qWait(400);
        QVERIFY(!v.textBox());
    }

    // Every step undone in turn, the annotations back in place each time, including the image
    // edits that carry them.
    void undoSequence()
    {
        auto w = viewer(gradientImage(QSize(500, 400)));
        ViewerTestAccess v(w.get());
        QList<QStringList> items;
        QList<QImage> images;
        auto snapshot = [&] {
            items << describeAll(v.items());
            images << v.pixmap().toImage();
        };
        snapshot();
        v.toolButton(int(ToolType::Rect))->click();
        drag(w.get(), at(100, 100), at(200, 180)); // draw
        snapshot();
        v.toolButton(int(ToolType::Line))->click();
        drag(w.get(), at(50, 300), at(250, 300)); // draw
        snapshot();
        drag(w.get(), at(150, 300), at(170, 320)); // move the selected line
        snapshot();
        v.colorSelected(QColor(0, 128, 0)); // restyle it
        snapshot();
        v.selectedIndex() = 0;
        key(w.get(), Qt::Key_Delete); // delete the rectangle
        snapshot();
        v.toolButton(int(ToolType::Mosaic))->click();
        v.mosaicMode() = int(MosaicMode::Rectangle);
        drag(w.get(), at(300, 50), at(400, 150)); // mosaic
        snapshot();
        v.cropButton()->click();
        drag(w.get(), at(20, 20), at(420, 370));
        v.applyCrop(); // crop
        QCOMPARE(v.pixmap().size(), QSize(400, 350));
        QCOMPARE(v.items().at(0).startPoint, QPointF(50, 300)); // moved by (20, 20), cropped by as much
        snapshot();
        v.rotate(); // rotate
        snapshot();
        QCOMPARE(items.size(), 9);
        for (int i = items.size() - 1; i > 0; --i) {
            v.undo();
            QCOMPARE(describeAll(v.items()), items.at(i - 1));
            QVERIFY2(v.pixmap().toImage() == images.at(i - 1), qPrintable(QStringLiteral("image after undo %1").arg(i)));
        }
        v.undo(); // nothing left
        QCOMPARE(describeAll(v.items()), items.first());
    }

    // Only the last 20 images stay; trimming drops image steps only, never an annotation's.
    void undoKeepsTwentyImages()
    {
        auto w = viewer(gradientImage(QSize(500, 400)));
        ViewerTestAccess v(w.get());
        v.toolButton(int(ToolType::Line))->click();
        drag(w.get(), at(10, 390), at(200, 390));
        v.toolButton(int(ToolType::Mosaic))->click();
        v.mosaicMode() = int(MosaicMode::Brush);
        QList<QImage> images;
        for (int i = 0; i < 21; ++i) {
            images << v.pixmap().toImage();
            drag(w.get(), at(10 + 20 * i, 20), at(15 + 20 * i, 30), 2);
        }
        QCOMPARE(v.undoImageCount(), 20);
        for (int i = 0; i < 20; ++i)
            v.undo();
        QVERIFY(v.pixmap().toImage() == images.at(1)); // the first stroke stays
        QCOMPARE(v.items().size(), 1);
        v.undo();
        QVERIFY(v.items().isEmpty());
        QVERIFY(v.pixmap().toImage() == images.at(1));
    }
};

SKARBO_TEST_MAIN(TestImageViewerAnnotation)
#include "tst_imageviewer_annotation.moc"
