// The editor driven as a user drives it: mouse and key events on an offscreen editor.
#include "config/JsonConfigManager.h"
#include "annotation/EditableTextBox.h"
#include "editor/ScreenshotEditWindow.h"
#include "editor/ScreenshotToolbar.h"
#include "support/MessageBoxAnswerer.h"
#include "support/TestMain.h"

#include <QKeySequence>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QWheelEvent>

#include <memory>

using Points = QList<QPoint>;
// The data tables below use point lists and whole items as columns, and QTest carries column
// values by their meta type.
Q_DECLARE_METATYPE(Points)
Q_DECLARE_METATYPE(DrawItem)

class ScreenshotEditWindowTestAccess
{
public:
    // Tests read the state of an unfinished polyline or number through here; the list of points
    // comes back as a copy, so later clicks do not change a value already taken.
    static bool drawingPolyline(const ScreenshotEditWindow &e) { return e.m_isDrawingPolyline; }
    static QList<QPoint> polylinePoints(const ScreenshotEditWindow &e) { return e.m_polylinePoints; }
    static bool editingNumber(const ScreenshotEditWindow &e) { return e.m_isEditingNumber; }
};
using Access = ScreenshotEditWindowTestAccess;

namespace {

// A Qt message handler is a plain function with no object behind it, so the captured lines have to
// live in a global. The test that uses it clears it before installing the handler.
QStringList g_log;

void captureLog(QtMsgType, const QMessageLogContext &, const QString &msg) { g_log << msg; }

// Red follows x, green follows y and blue stays 200, so a pixel turned grey can be told from an
// untouched one. At (70, 60) red is 490 % 256 = 234 against blue 200; at (30, 30) red is 210 and
// green 330 % 256 = 74.
QPixmap gradient(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb((x * 7) % 256, (y * 11) % 256, 200));
    return QPixmap::fromImage(img);
}

// The capture and the rectangle given to the editor have the same size, and the editor is not
// shown here: tests that depend on visibility call show() themselves.
std::unique_ptr<ScreenshotEditWindow> editor(int w = 200, int h = 150)
{
    return std::make_unique<ScreenshotEditWindow>(gradient(w, h), QPoint(40, 30), QRect(40, 30, w, h));
}

// Fields not set here keep the defaults of DrawItem, so a test that needs a style, a label or
// polyline points adds them afterwards.
DrawItem item(ToolType kind, QPoint s, QPoint e, int thickness = 3)
{
    DrawItem d;
    d.toolType = int(kind);
    d.startPoint = s;
    d.endPoint = e;
    d.color = Qt::red;
    d.thickness = thickness;
    return d;
}

// sendEvent() delivers straight to the widget and returns when its handler is done, so a test can
// check the result on the next line. Without `global` the screen position is worked out from `p`;
// because a null QPoint is (0, 0), passing exactly that position also falls back to the computed
// one.
void mouse(QWidget *w, QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held,
           Qt::KeyboardModifiers mods = {}, QPoint global = QPoint())
{
    QMouseEvent ev(type, QPointF(p), QPointF(global.isNull() ? w->mapToGlobal(p) : global), button, held, mods);
    QApplication::sendEvent(w, &ev);
}

void press(QWidget *w, QPoint p, Qt::MouseButton b = Qt::LeftButton)
{
    // As in Qt's own events, the held buttons include the button that has just gone down; in
    // release() below they no longer include the one let go.
    mouse(w, QEvent::MouseButtonPress, p, b, b);
}

void release(QWidget *w, QPoint p, Qt::MouseButton b = Qt::LeftButton)
{
    mouse(w, QEvent::MouseButtonRelease, p, b, Qt::NoButton);
}

void hover(QWidget *w, QPoint p) { mouse(w, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton); }

// Press at the first point, move through the rest with the left button held, release at the last.
void drag(QWidget *w, const QList<QPoint> &path, Qt::KeyboardModifiers mods = {})
{
    // The path needs at least one point; with exactly one, no move is sent and the drag is a plain
    // click. The modifiers go with the moves only, so a shape snapped by Shift has to survive a
    // release that arrives without Shift. The last move is already at the release point.
    press(w, path.first());
    for (int i = 1; i < path.size(); ++i)
        mouse(w, QEvent::MouseMove, path[i], Qt::NoButton, Qt::LeftButton, mods);
    release(w, path.last());
}

void click(QWidget *w, QPoint p)
{
    press(w, p);
    release(w, p);
}

// Qt reports a double click as press, release, double-click, release. The editor therefore first
// sees an ordinary click and has to take back or ignore whatever that click began; the text and
// polyline tests depend on this order.
void doubleClick(QWidget *w, QPoint p, Qt::MouseButton b = Qt::LeftButton)
{
    press(w, p, b);
    release(w, p, b);
    mouse(w, QEvent::MouseButtonDblClick, p, b, b);
    release(w, p, b);
}

// Types keys written as "Ctrl+Z, Esc, 1".
void keys(QWidget *w, const QString &text)
{
    // Each comma-separated token is parsed on its own and sent as a full press and release with
    // its modifiers. Since the comma separates tokens, it cannot itself be typed this way.
    for (const QString &token : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QKeyCombination k = QKeySequence::fromString(token.trimmed(), QKeySequence::PortableText)[0];
        QTest::keyClick(w, k.key(), k.keyboardModifiers());
    }
}

} // namespace

// Each test builds its own editor, so state passes from one test to another through the
// configuration singleton, the toolbar's static number counter and Qt's global message handler,
// not through a window.
class TestEditorInput : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this after each test function and each data row, also after a failed check has
    // left the function early. Without it a changed hotkey or double-click setting would reach the
    // next row, and a failure during log capture would leave the handler installed.
    void cleanup()
    {
        auto *cfg = JsonConfigManager::instance();
        cfg->setValue(QStringLiteral("screenshot/doubleClickCopy"), true);
        cfg->setValue(QStringLiteral("hotkeys/ocr"), QStringLiteral("Ctrl+O"));
        cfg->setValue(QStringLiteral("hotkeys/translate"), QStringLiteral("Ctrl+T"));
        qInstallMessageHandler(nullptr);
    }

    void drawEachTool_data()
    {
        // `end` is the end point expected after snapping and `samples` the number of pen samples
        // kept: a pen stroke has one for each point of its path, while the other tools keep a
        // single one. Both are read only for rows where `created` is true.
        QTest::addColumn<int>("tool");
        QTest::addColumn<Points>("path");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<bool>("created");
        QTest::addColumn<QPoint>("end");
        QTest::addColumn<int>("samples");
        const int pen = int(ToolType::Pen), line = int(ToolType::Line), arrow = int(ToolType::Arrow);
        const int circle = int(ToolType::Circle), rect = int(ToolType::Rect);
        QTest::newRow("pen stroke") << pen << Points{{10, 10}, {20, 15}, {30, 30}} << false << true << QPoint(30, 30) << 3;
        QTest::newRow("pen click keeps one sample") << pen << Points{{10, 10}} << false << true << QPoint(10, 10) << 1;
        QTest::newRow("line") << line << Points{{10, 10}, {60, 30}, {110, 60}} << false << true << QPoint(110, 60) << 1;
        // The drag runs at about 11.3 degrees (20 down over 100 across), which is nearest to 15.
        // The expected end lies at about 15 degrees, at nearly the drag's own length of 102 px.
        QTest::newRow("arrow snapped to 15 degrees") << arrow << Points{{0, 0}, {100, 20}} << true << true
                                                      << QPoint(98, 26) << 1;
        QTest::newRow("circle") << circle << Points{{20, 20}, {80, 70}} << false << true << QPoint(80, 70) << 1;
        // The drag is 30 px across and 60 px up. Shift takes the longer side for both and keeps
        // each direction, so the end is (10 + 60, 10 - 60) = (70, -50).
        QTest::newRow("rect squared by shift") << rect << Points{{10, 10}, {40, -50}} << true << true
                                               << QPoint(70, -50) << 1;
        // Drags this short leave neither an item nor an undo step, unlike the single pen click
        // above. The line in the next row is 3 px each way, about 4.2 px long.
        QTest::newRow("rect of 4 px is dropped") << rect << Points{{10, 10}, {14, 10}} << false << false << QPoint() << 0;
        QTest::newRow("line of 4 px is dropped") << line << Points{{10, 10}, {13, 13}} << false << false << QPoint() << 0;
    }
    void drawEachTool()
    {
        QFETCH(int, tool);
        QFETCH(Points, path);
        QFETCH(bool, shift);
        QFETCH(bool, created);
        auto e = editor();
        e->switchTool(tool);
        QSignalSpy selection(e.get(), &ScreenshotEditWindow::annotationSelectionChanged);
        drag(e.get(), path, shift ? Qt::ShiftModifier : Qt::NoModifier);
        // A dropped shape must leave the undo list empty as well, or the next Ctrl+Z would seem to
        // do nothing.
        if (!created) {
            QVERIFY(e->drawItems().isEmpty());
            QVERIFY(e->undoTypes().isEmpty());
            return;
        }
        QCOMPARE(e->drawItems().size(), 1);
        const DrawItem &d = e->drawItems().first();
        QCOMPARE(d.toolType, tool);
        QCOMPARE(d.startPoint, path.first());
        QTEST(d.endPoint, "end");
        QTEST(int(d.penSamples.size()), "samples");
        QCOMPARE(d.color, e->currentColor());
        QCOMPARE(d.thickness, e->currentThickness());
        QCOMPARE(d.arrowStyle, e->arrowStyle());
        // A newly drawn item becomes the selection, and that is announced exactly once, however
        // many moves the drag had.
        QCOMPARE(e->selectedIndex(), 0);
        QCOMPARE(selection.count(), 1);
        QCOMPARE(e->undoTypes(), QList<UndoType>{UndoType::DrawItem});
    }

    void pressOnAnItemSelectsItWhateverTheTool()
    {
        auto e = editor();
        e->setDrawItems({item(ToolType::Rect, {20, 20}, {80, 60})});
        // With the Rect tool on, a drag over empty space would add a second rectangle, so a count
        // still at one shows that the item took the press.
        e->switchTool(int(ToolType::Rect));
        drag(e.get(), {{28, 40}, {120, 120}}); // 8 px inside the left edge
        QCOMPARE(e->drawItems().size(), 1);
        QCOMPARE(e->selectedIndex(), 0);
        QCOMPARE(e->drawItems()[0].startPoint, QPoint(20, 20)); // that press only selected
        // A press on the selected item's outline (away from its handles) moves it.
        drag(e.get(), {{35, 20}, {45, 30}});
        // The whole item follows the pointer's offset of (10, 10): the start goes from (20, 20) to
        // (30, 30) and the end from (80, 60) to (90, 70).
        QCOMPARE(e->drawItems()[0].startPoint, QPoint(30, 30));
        QCOMPARE(e->drawItems()[0].endPoint, QPoint(90, 70));
        // Away from every item the tool draws again.
        drag(e.get(), {{150, 100}, {190, 140}});
        QCOMPARE(e->drawItems().size(), 2);
        QCOMPARE(e->selectedIndex(), 1);
    }

    void mosaicByMouse()
    {
        auto e = editor();
        // The mosaic changes the pixels of the screenshot itself and adds no item, so the test
        // compares images, and undo has to bring back a stored image.
        const QImage original = e->screenshot().toImage();
        e->switchTool(int(ToolType::Mosaic));
        drag(e.get(), {{60, 60}, {70, 60}, {80, 60}});
        QImage now = e->screenshot().toImage();
        QVERIFY(now != original);
        // The gradient has red 234 and blue 200 here, so equal channels can only come from the
        // mosaic.
        QCOMPARE(qRed(now.pixel(70, 60)), qBlue(now.pixel(70, 60)));
        QCOMPARE(e->undoImageCount(), 1);
        QVERIFY(e->drawItems().isEmpty());
        keys(e.get(), "Ctrl+Z");
        QCOMPARE(e->screenshot().toImage(), original);

        // Rectangle mode: a rectangle 4 px wide changes nothing, a larger one is greyed.
        e->onMosaicModeChanged(int(MosaicMode::Rectangle));
        // From x = 10 to 13 is 4 px counting both ends. The height of 31 px does not make up for
        // that: one side being too short is enough to drop the rectangle.
        drag(e.get(), {{10, 10}, {13, 40}});
        QCOMPARE(e->screenshot().toImage(), original);
        drag(e.get(), {{10, 10}, {60, 60}});
        now = e->screenshot().toImage();
        // (30, 30) lies inside the dragged rectangle, where the gradient had red 210 and green 74.
        // The pixel at (100, 100) lies outside and must keep its value.
        QCOMPARE(qRed(now.pixel(30, 30)), qGreen(now.pixel(30, 30)));
        QCOMPARE(now.pixel(100, 100), original.pixel(100, 100));
    }

    void handleEdits_data()
    {
        // Each row clicks at `selectAt` to select the item, then drags along `path`, and
        // `expected` is the item after the drag. The row must start its path on the handle or
        // outline it means to test.
        QTest::addColumn<DrawItem>("start");
        QTest::addColumn<QPoint>("selectAt");
        QTest::addColumn<Points>("path");
        QTest::addColumn<DrawItem>("expected");

        const DrawItem rect = item(ToolType::Rect, {20, 20}, {80, 60});
        DrawItem r = rect;
        r.endPoint = {90, 65};
        // The press is 3 px inside the corner at (80, 60) and the drag goes (10, 5). The corner
        // moves by that offset to (90, 65) and does not jump to the pointer, which ends at (87,
        // 62).
        QTest::newRow("rect bottom-right handle") << rect << QPoint(20, 40) << Points{{77, 57}, {87, 62}} << r;
        r = rect;
        r.translate({15, 10});
        // Two moves in one drag: the item must end at the total offset from the press, (50, 30) -
        // (35, 20) = (15, 10), without adding the first move twice.
        QTest::newRow("rect moved") << rect << QPoint(20, 40) << Points{{35, 20}, {45, 25}, {50, 30}} << r;

        const DrawItem reversed = item(ToolType::Rect, {80, 60}, {20, 20});
        r = reversed;
        r.startPoint = {75, 55};
        // The item runs from bottom right to top left, so its end point is the one at (20, 20). A
        // press beside that corner still moves the start point, by the drag's (-5, -5) from (80,
        // 60) to (75, 55), and the end point stays.
        QTest::newRow("handle 1 moves the start point") << reversed << QPoint(20, 40) << Points{{23, 23}, {18, 18}} << r;

        const DrawItem number = item(ToolType::Number, {100, 100}, {100, 100});
        r = number;
        r.thickness = 12;
        // The size of a number follows the pointer's distance from its centre at (100, 100). At 40
        // px the thickness becomes 12, at 10 px it becomes 1, and at 90 px it is held at the upper
        // limit of 30.
        QTest::newRow("number grows to 40 px") << number << QPoint(100, 100) << Points{{115, 100}, {140, 100}} << r;
        r.thickness = 1;
        QTest::newRow("number shrinks to 1") << number << QPoint(100, 100) << Points{{115, 100}, {110, 100}} << r;
        r.thickness = 30;
        QTest::newRow("number stops at 30") << number << QPoint(100, 100) << Points{{115, 100}, {190, 100}} << r;

        const DrawItem line = item(ToolType::Line, {20, 100}, {120, 100});
        r = line;
        r.isCurved = true;
        r.controlPoint = {70, 70};
        // (70, 100) is the middle of the line. Dragging it 30 px up makes that spot the control
        // point and leaves both ends where they were.
        QTest::newRow("line bent") << line << QPoint(40, 100) << Points{{70, 100}, {70, 70}} << r;
        r.isCurved = false;
        r.controlPoint = {70, 97};
        // A pull of 3 px still records the control point at (70, 97) but does not turn the line
        // into a curve, so the two fields have to be checked separately.
        QTest::newRow("line bent less than 5 px stays straight") << line << QPoint(40, 100) << Points{{70, 100}, {70, 97}}
                                                                 << r;
        DrawItem tapered = item(ToolType::Arrow, {20, 100}, {120, 100});
        tapered.arrowStyle = int(ArrowStyle::Tapered);
        r = tapered;
        r.translate({0, -30});
        // The same middle drag that bends a line shifts a tapered arrow as a whole by (0, -30),
        // and the arrow stays straight.
        QTest::newRow("tapered arrow middle moves it") << tapered << QPoint(40, 100) << Points{{70, 100}, {70, 70}} << r;

        DrawItem poly = item(ToolType::Polyline, {20, 20}, {100, 20}, 2);
        poly.polylinePoints = {{20, 20}, {60, 60}, {100, 20}};
        r = poly;
        r.polylinePoints = {{21, 20}, {101, 60}, {181, 20}};
        r.startPoint = {21, 20};
        r.endPoint = {181, 20};
        // The expected points are scaled by two about x = 19: 20 becomes 21, 60 becomes 101 and
        // 100 becomes 181, with y unchanged. That fits a box from 19 to 101, one pixel beyond the
        // points on each side, whose width of 82 is doubled by a drag of 82 px.
        QTest::newRow("polyline stretched by its right handle") << poly << QPoint(40, 40) << Points{{100, 39}, {182, 39}}
                                                                << r;
    }
    void handleEdits()
    {
        QFETCH(DrawItem, start);
        QFETCH(QPoint, selectAt);
        QFETCH(Points, path);
        QFETCH(DrawItem, expected);
        auto e = editor();
        e->setDrawItems({start});
        // The item has to be selected first: a press on an unselected item only selects it, and
        // the drag would then change nothing.
        click(e.get(), selectAt);
        QCOMPARE(e->selectedIndex(), 0);
        drag(e.get(), path);
        const DrawItem &got = e->drawItems()[0];
        QCOMPARE(got.startPoint, expected.startPoint);
        QCOMPARE(got.endPoint, expected.endPoint);
        QCOMPARE(got.thickness, expected.thickness);
        QCOMPARE(got.isCurved, expected.isCurved);
        // The control point is compared for lines even when they stay straight, which the 3 px row
        // needs. For other straight items the test leaves its value open.
        if (expected.isCurved || start.toolType == int(ToolType::Line))
            QCOMPARE(got.controlPoint, expected.controlPoint);
        QCOMPARE(got.polylinePoints, expected.polylinePoints);
        // The edit is one undo step back to the item as it was.
        keys(e.get(), "Ctrl+Z");
        // Undo can also remove an item given through setDrawItems(), as keysByState shows. A count
        // still at one proves that the step taken back was the edit and not the item.
        QCOMPARE(e->drawItems().size(), 1);
        QCOMPARE(e->drawItems()[0].startPoint, start.startPoint);
        QCOMPARE(e->drawItems()[0].endPoint, start.endPoint);
        QCOMPARE(e->drawItems()[0].thickness, start.thickness);
        QCOMPARE(e->drawItems()[0].polylinePoints, start.polylinePoints);
    }

    void rotateRect_data()
    {
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<double>("rotation");
        // The centre of the pixels (40, 40) to (100, 80) is (70.5, 60.5); the press is at (110, 90).
        QTest::newRow("quarter turn") << QPoint(41, 100) << false << 90.0;
        // Seen from the centre, the press is at about 36.75 degrees and the release, 2.5 px right
        // and 49.5 px down, at about 87.11. The difference is 50.36, positive for a clockwise turn
        // because y grows downwards. With Shift the nearest multiple of 15 is 45.
        QTest::newRow("free angle") << QPoint(73, 110) << false << 50.36;
        QTest::newRow("shift snaps to 15 degrees") << QPoint(73, 110) << true << 45.0;
    }
    void rotateRect()
    {
        QFETCH(QPoint, to);
        QFETCH(bool, shift);
        QFETCH(double, rotation);
        auto e = editor();
        e->setDrawItems({item(ToolType::Rect, {40, 40}, {100, 80})});
        click(e.get(), {40, 60});
        hover(e.get(), {110, 90});
        // The point is 10 px outside the corner at (100, 80) both ways, and the cursor shows that
        // a drag from here turns the item instead of resizing it.
        QCOMPARE(e->cursor().shape(), Qt::CrossCursor);
        drag(e.get(), {{110, 90}, to}, shift ? Qt::ShiftModifier : Qt::NoModifier);
        // The free angle in the table is rounded to two decimals, so the comparison allows a small
        // difference.
        QVERIFY2(qAbs(e->drawItems()[0].rotation - rotation) < 0.05,
                 qPrintable(QString::number(e->drawItems()[0].rotation)));
        // Rotation is kept apart from the geometry: the corners stay those of the unturned
        // rectangle.
        QCOMPARE(e->drawItems()[0].startPoint, QPoint(40, 40));
        QCOMPARE(e->drawItems()[0].endPoint, QPoint(100, 80));
    }

    void tabCyclesStackedItemsThenAll()
    {
        auto e = editor();
        DrawItem num = item(ToolType::Number, {50, 20}, {50, 20});
        e->setDrawItems({item(ToolType::Rect, {20, 20}, {80, 60}), item(ToolType::Circle, {20, 20}, {80, 60}), num,
                         item(ToolType::Line, {150, 120}, {190, 140})});
        // Three items meet at (50, 20): the top edges of the rectangle and the circle, and the
        // number. Tab goes from the topmost down, 2, 1, 0, and then round to 2 again; the line
        // elsewhere is never reached.
        hover(e.get(), {50, 20});
        QList<int> order;
        for (int i = 0; i < 4; ++i) {
            keys(e.get(), "Tab");
            order << e->selectedIndex();
        }
        QCOMPARE(order, (QList<int>{2, 1, 0, 2}));
        // Nothing lies under the pointer now, so Tab steps through all items by index. It
        // continues from the selected item 2 to 3 and then wraps to 0 and 1.
        hover(e.get(), {180, 40});
        order.clear();
        for (int i = 0; i < 3; ++i) {
            keys(e.get(), "Tab");
            order << e->selectedIndex();
        }
        QCOMPARE(order, (QList<int>{3, 0, 1}));
    }

    void numbersArePlacedAndRetyped()
    {
        auto e = editor();
        e->switchTool(int(ToolType::Number));
        // The toolbar's counter is static and outlives an editor, so only its growth is compared,
        // whereas the numbers in a new editor start at 1.
        const int toolbarBefore = ScreenshotToolbar::s_numberCounter;
        click(e.get(), {40, 40});
        click(e.get(), {120, 40});
        QCOMPARE(e->drawItems().size(), 2);
        QCOMPARE(e->drawItems()[0].number, 1);
        QCOMPARE(e->drawItems()[1].number, 2);
        QCOMPARE(e->drawItems()[1].thickness, e->currentThickness());
        QCOMPARE(ScreenshotToolbar::s_numberCounter, toolbarBefore + 2);
        QCOMPARE(e->selectedIndex(), 1);

        // The number just placed is selected and takes the digits. The first digit replaces the
        // old value instead of being added to it: 2 becomes 1 and then 12, not 212.
        keys(e.get(), "1, 2");
        QCOMPARE(e->drawItems()[1].number, 12);
        keys(e.get(), "Backspace, Return");
        QCOMPARE(e->drawItems()[1].number, 1);
        // The item's text has to follow the number when typing ends.
        QCOMPARE(e->drawItems()[1].text, QStringLiteral("1"));
        QVERIFY(!Access::editingNumber(*e));

        keys(e.get(), "7, Esc");
        QCOMPARE(e->drawItems()[1].number, 1);
        QCOMPARE(e->currentTool(), int(ToolType::Number)); // that Esc only ended the typing

        // Digits typed and then a click on the other number: the typing is kept.
        keys(e.get(), "4");
        // The Number tool is still on, yet this click lands on an existing number, so it selects
        // that one and places no third.
        click(e.get(), {40, 40});
        QCOMPARE(e->drawItems()[1].number, 4);
        QCOMPARE(e->selectedIndex(), 0);
        // Tab also ends the typing and keeps the 9 before the selection moves on, so the digit
        // goes to item 0 and item 1 keeps its 4.
        keys(e.get(), "9, Tab");
        QCOMPARE(e->drawItems()[0].number, 9);
        QCOMPARE(e->selectedIndex(), 1);
        QCOMPARE(e->drawItems()[1].number, 4);
    }

    void polylineByClicks()
    {
        auto e = editor();
        e->switchTool(int(ToolType::Polyline));
        // (0, 0) is what Qt calls a null point, yet it has to count as a real first vertex.
        click(e.get(), {0, 0});
        click(e.get(), {100, 0});
        // The double click lands 2 px from the last vertex and includes two presses of its own.
        // None of them may leave a vertex, so the finished line has just the two points clicked
        // before.
        doubleClick(e.get(), {102, 0});
        QVERIFY(!Access::drawingPolyline(*e));
        QCOMPARE(e->drawItems().size(), 1);
        QCOMPARE(e->drawItems()[0].polylinePoints, (QList<QPoint>{{0, 0}, {100, 0}}));

        // Keys while building: Backspace drops the last vertex, Return needs two.
        click(e.get(), {10, 100});
        click(e.get(), {60, 100});
        click(e.get(), {60, 140});
        keys(e.get(), "Backspace");
        QCOMPARE(Access::polylinePoints(*e), (QList<QPoint>{{10, 100}, {60, 100}}));
        // One vertex is left after the Backspace, so Return is refused and building goes on. The
        // next Backspace removes that last vertex and ends the drawing without an item.
        keys(e.get(), "Backspace, Return");
        QVERIFY(Access::drawingPolyline(*e));
        keys(e.get(), "Backspace");
        QVERIFY(!Access::drawingPolyline(*e));
        QCOMPARE(e->drawItems().size(), 1);

        // A right click finalises instead of closing.
        QSignalSpy closed(e.get(), &ScreenshotEditWindow::closeRequested);
        click(e.get(), {10, 100});
        click(e.get(), {150, 120});
        // Without a polyline in progress a right press closes the editor, as mouseCloses shows.
        // Here it must finish the line instead, and must not add its own position as a third
        // point.
        press(e.get(), {150, 120}, Qt::RightButton);
        QCOMPARE(closed.count(), 0);
        QCOMPARE(e->drawItems().size(), 2);
        QCOMPARE(e->drawItems()[1].polylinePoints, (QList<QPoint>{{10, 100}, {150, 120}}));
    }

    void keysByState_data()
    {
        // A `tool` of 0 means that no tool is chosen and a `selected` of -1 that nothing is
        // selected. `itemsAfter` lists the labels left, so it shows which item went and whether a
        // restored one is back in its old place.
        QTest::addColumn<int>("tool");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("closes");
        QTest::addColumn<int>("copies");
        QTest::addColumn<int>("toolAfter");
        QTest::addColumn<QStringList>("itemsAfter");
        const int rect = int(ToolType::Rect);
        const QStringList all{"a", "b", "c"};
        QTest::newRow("esc with a tool deselects it") << rect << -1 << "Esc" << 0 << 0 << 0 << all;
        QTest::newRow("second esc closes") << rect << -1 << "Esc, Esc" << 1 << 0 << 0 << all;
        QTest::newRow("return copies and closes") << 0 << -1 << "Return" << 1 << 1 << 0 << all;
        QTest::newRow("ctrl+x copies and closes") << 0 << -1 << "Ctrl+X" << 1 << 1 << 0 << all;
        QTest::newRow("ctrl+c copies and stays") << 0 << -1 << "Ctrl+C" << 0 << 1 << 0 << all;
        QTest::newRow("letters without ctrl do nothing") << 0 << 1 << "C, X, Z, S" << 0 << 0 << 0 << all;
        QTest::newRow("ctrl+z undoes the newest item") << 0 << -1 << "Ctrl+Z" << 0 << 0 << 0 << QStringList{"a", "b"};
        QTest::newRow("delete removes the selection") << 0 << 1 << "Delete" << 0 << 0 << 0 << QStringList{"a", "c"};
        QTest::newRow("delete then undo restores it") << 0 << 1 << "Backspace, Ctrl+Z" << 0 << 0 << 0 << all;
        // The first undo brings back b; the second goes one step further and removes c, the newest
        // item.
        QTest::newRow("delete, undo twice") << 0 << 1 << "Delete, Ctrl+Z, Ctrl+Z" << 0 << 0 << 0
                                            << QStringList{"a", "b"};
        QTest::newRow("delete without a selection") << 0 << -1 << "Delete" << 0 << 0 << 0 << all;
        // The first Esc already closes the editor, so the undo must not remove an item and Return
        // must not copy.
        QTest::newRow("keys after closing are ignored") << 0 << -1 << "Esc, Ctrl+Z, Return" << 1 << 0 << 0 << all;
    }
    void keysByState()
    {
        QFETCH(int, tool);
        QFETCH(int, selected);
        QFETCH(QString, typed);
        auto e = editor();
        QList<DrawItem> items;
        for (const char *label : {"a", "b", "c"}) {
            // The rectangles are 30 px wide and start 40 px apart, at x = 10, 50 and 90, so they
            // do not overlap. Their text serves only as a label to recognise them by.
            DrawItem d = item(ToolType::Rect, {10 + 40 * int(items.size()), 10}, {40 + 40 * int(items.size()), 40});
            d.text = QString::fromLatin1(label);
            items << d;
        }
        e->setDrawItems(items);
        if (tool)
            e->switchTool(tool);
        if (selected >= 0)
            e->selectItem(selected);
        QSignalSpy closeSpy(e.get(), &ScreenshotEditWindow::closeRequested);
        QSignalSpy copies(e.get(), &ScreenshotEditWindow::copyRequested);
        keys(e.get(), typed);
        QFETCH(int, closes);
        QTRY_COMPARE_WITH_TIMEOUT(int(closeSpy.count()), closes, 1000); // Return closes 100 ms later
        QTEST(int(copies.count()), "copies");
        QTEST(e->currentTool(), "toolAfter");
        // The editor and its bar each report a current tool, and both have to agree after the
        // keys.
        QTEST(e->toolbar()->currentTool(), "toolAfter");
        QStringList labels;
        for (const DrawItem &d : e->drawItems())
            labels << d.text;
        QTEST(labels, "itemsAfter");
    }

    void escapeUnchecksTheToolButton()
    {
        auto e = editor();
        // Stands in for a click on the pen button: the signal tells the editor, and
        // setCurrentTool() then makes the bar show the tool.
        emit e->toolbar()->toolChanged(int(ToolType::Pen));
        e->toolbar()->setCurrentTool(int(ToolType::Pen));
        QPushButton *checked = nullptr;
        // Only buttons that belong to a group are looked at, which leaves out checkable buttons
        // that stand alone.
        for (QPushButton *b : e->toolbar()->findChildren<QPushButton *>())
            if (b->isCheckable() && b->isChecked() && b->group())
                checked = b;
        QVERIFY(checked);
        keys(e.get(), "Esc");
        // An exclusive QButtonGroup, Qt's default, does not let its checked button simply be
        // unchecked, so the button itself is asked and not just the current tool.
        QVERIFY(!checked->isChecked());
    }

    void aiHotkeys_data()
    {
        // `logged` is the start of the one hotkey line expected in the log; an empty value means
        // that no hotkey may fire. The log shows which action was chosen without running it to its
        // end.
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("logged");
        QTest::newRow("ctrl+o by default") << "hotkeys/ocr" << "Ctrl+O" << "Ctrl+O" << "[KeyPress] OCR hotkey triggered:";
        QTest::newRow("ctrl+t by default") << "hotkeys/ocr" << "Ctrl+O" << "Ctrl+T"
                                           << "[KeyPress] Translate hotkey triggered:";
        // OCR keeps Ctrl+O while Translate moves to Alt+O, so the modifier has to be compared as
        // well as the letter.
        QTest::newRow("moved to another letter of the set") << "hotkeys/translate" << "Alt+O" << "Alt+O"
                                                            << "[KeyPress] Translate hotkey triggered:";
        QTest::newRow("a key outside the set does nothing") << "hotkeys/ocr" << "Ctrl+P" << "Ctrl+P" << "";
        QTest::newRow("the old key no longer runs it") << "hotkeys/ocr" << "Ctrl+P" << "Ctrl+O" << "";
        QTest::newRow("an empty setting never matches") << "hotkeys/ocr" << "" << "Ctrl+O" << "";
    }
    void aiHotkeys()
    {
        QFETCH(QString, setting);
        QFETCH(QString, value);
        QFETCH(QString, typed);
        QFETCH(QString, logged);
        // Set before the editor is built, so the row holds whether the setting is read on
        // construction or at the key press.
        JsonConfigManager::instance()->setValue(setting, value);
        auto e = editor();
        // The action the key runs may refuse in a box (no AI service chosen): it is answered.
        skarbo::test::MessageBoxAnswerer answerer(QMessageBox::Cancel);
        g_log.clear();
        // Capture covers only the key press, so messages from building the editor are not counted.
        // The filter below then drops any unrelated line logged meanwhile.
        qInstallMessageHandler(captureLog);
        keys(e.get(), typed);
        qInstallMessageHandler(nullptr);
        const QStringList hits = g_log.filter(QStringLiteral("hotkey triggered:"));
        if (logged.isEmpty()) {
            QVERIFY2(hits.isEmpty(), qPrintable(hits.join('|')));
        } else {
            QCOMPARE(hits.size(), 1);
            QVERIFY(hits.first().startsWith(logged));
        }
    }

    void mouseCloses_data()
    {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<bool>("doubleClickCopy");
        QTest::addColumn<int>("copies");
        QTest::addColumn<int>("closes");
        QTest::newRow("double-click copies and closes") << "double" << true << 1 << 1;
        // With copying turned off a double click does not close the editor either.
        QTest::newRow("double-click with copy off") << "double" << false << 0 << 0;
        QTest::newRow("right click discards") << "right" << true << 0 << 1;
    }
    void mouseCloses()
    {
        QFETCH(QString, gesture);
        QFETCH(bool, doubleClickCopy);
        JsonConfigManager::instance()->setValue(QStringLiteral("screenshot/doubleClickCopy"), doubleClickCopy);
        auto e = editor();
        e->show();
        QSignalSpy closes(e.get(), &ScreenshotEditWindow::closeRequested);
        QSignalSpy copies(e.get(), &ScreenshotEditWindow::copyRequested);
        if (gesture == "double")
            doubleClick(e.get(), {50, 50});
        else
            press(e.get(), {50, 50}, Qt::RightButton);
        QTEST(int(copies.count()), "copies");
        QTEST(int(closes.count()), "closes");
        // The editor's own closing flag has to match the signal: set when a close was requested
        // and clear when not.
        QCOMPARE(e->isClosing(), closes.count() > 0);
    }

    void textToolWaitsForADoubleClick()
    {
        auto e = editor();
        e->show();
        e->switchTool(int(ToolType::Text));
        doubleClick(e.get(), {30, 30});
        // The first half of the double click is an ordinary click, which on its own would schedule
        // a text box. The wait outlasts that delay of 200 ms, so a box that was not called off
        // would be there by now.
        QTest::qWait(300);
        QVERIFY(!e->textBox());

        click(e.get(), {30, 30});
        QTRY_VERIFY_WITH_TIMEOUT(e->textBox(), 1000);
        e->textBox()->textEdit()->setPlainText(QStringLiteral("note"));
        // A click outside the box keeps the text as an item.
        click(e.get(), {190, 140});
        QCOMPARE(e->drawItems().size(), 1);
        QCOMPARE(e->drawItems()[0].text, QStringLiteral("note"));
        QTRY_VERIFY_WITH_TIMEOUT(e->textBox(), 1000); // that click scheduled the next box
        keys(e.get(), "Esc");
        QCOMPARE(e->currentTool(), int(ToolType::None));
        QVERIFY(!e->isEditingText());

        // A press on the selected text opens it again for typing.
        const QPoint onText = QRect(e->drawItems()[0].startPoint, e->drawItems()[0].endPoint).center();
        click(e.get(), {150, 100}); // an empty spot without a tool clears the selection
        QCOMPARE(e->selectedIndex(), -1);
        // The first click on the text only selects it, and the second one, on the selected item,
        // opens it for typing.
        click(e.get(), onText);
        QCOMPARE(e->selectedIndex(), 0);
        QVERIFY(!e->textBox());
        click(e.get(), onText);
        QVERIFY(e->isEditingText());
        QCOMPARE(e->textBox()->text(), QStringLiteral("note"));
    }

    // With a text selected and the Text tool on, a click on an empty spot schedules a new box;
    // a click on the text within the 200 ms reopens it. The scheduled box must not replace the
    // reopened one, or the text taken back for editing is lost for good.
    void reopenedTextSurvivesAPendingNewBox()
    {
        auto e = editor();
        e->show();
        e->switchTool(int(ToolType::Text));
        click(e.get(), {30, 30});
        QTRY_VERIFY_WITH_TIMEOUT(e->textBox(), 1000);
        e->textBox()->textEdit()->setPlainText(QStringLiteral("note"));
        // Committing directly, rather than by a click outside the box, keeps the text without
        // scheduling another box, so the only one pending later is the one this test asks for.
        e->commitTextBox();
        QCOMPARE(e->selectedIndex(), 0);
        const QPoint onText = QRect(e->drawItems()[0].startPoint, e->drawItems()[0].endPoint).center();

        click(e.get(), {150, 120});
        click(e.get(), onText);
        QVERIFY(e->isEditingText());
        // A QPointer becomes null when its object is deleted, so a replaced box is noticed even if
        // the new one were given the same address.
        QPointer<EditableTextBox> reopened = e->textBox();
        QTest::qWait(350);
        QCOMPARE(e->textBox(), reopened.data());
        QCOMPARE(e->textBox()->text(), QStringLiteral("note"));

        // Cancelling puts the text back where it was.
        keys(e->textBox()->textEdit(), "Ctrl+Z");
        QVERIFY(!e->isEditingText());
        QCOMPARE(e->drawItems().size(), 1);
        QCOMPARE(e->drawItems()[0].text, QStringLiteral("note"));
    }

    // The wheel's size is what the next text box opens with, and what is remembered.
    void nextTextBoxOpensAtTheWheeledSize()
    {
        // A known starting size, so the first box can be checked exactly and any growth comes from
        // the wheel.
        JsonConfigManager::instance()->setValue(QStringLiteral("screenshot/lastTextFontSize"), 21);
        auto e = editor();
        e->show();
        e->switchTool(int(ToolType::Text));
        click(e.get(), {30, 30});
        QTRY_VERIFY_WITH_TIMEOUT(e->textBox(), 1000);
        QCOMPARE(e->textBox()->textFont().pixelSize(), 21);
        // An angle delta of 120 is one notch of an ordinary mouse wheel, here turned away from the
        // user.
        QWheelEvent up(QPointF(10, 10), e->textBox()->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120),
                       Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(e->textBox(), &up);
        const int wheeled = e->textBox()->textFont().pixelSize();
        QVERIFY(wheeled > 21);
        QCOMPARE(JsonConfigManager::instance()->value(QStringLiteral("screenshot/lastTextFontSize")).toInt(), wheeled);
        e->textBox()->textEdit()->setPlainText(QStringLiteral("big"));

        click(e.get(), {30, 100}); // keeps the text and schedules the next box
        QTRY_VERIFY_WITH_TIMEOUT(e->textBox(), 1000);
        QCOMPARE(e->textBox()->textFont().pixelSize(), wheeled);
        QCOMPARE(e->textFontSize(), wheeled);
        // Puts the stored size back, so the wheeled one does not carry over to whatever opens a
        // text box next.
        JsonConfigManager::instance()->setValue(QStringLiteral("screenshot/lastTextFontSize"), 21);
    }

    // Each tool keeps its own opacity on the toolbar; what is drawn is what the bar shows.
    void drawnOpacityFollowsTheChosenTool()
    {
        auto e = editor();
        e->show();
        ScreenshotToolbar *bar = e->toolbar();
        QVERIFY(bar);
        auto tool = [bar](const char *name) { bar->findChild<QPushButton *>(QLatin1String(name))->click(); };
        tool("penButton");
        // The slot is called by its name as a string, so the compiler will not notice if it is
        // renamed; the comparison on the next line would fail instead.
        QMetaObject::invokeMethod(bar, "onOpacitySelected", Q_ARG(int, 50));
        QCOMPARE(e->currentOpacity(), 50);

        tool("rectButton");
        // The pen's 50 must not pass to the rectangle, neither on the bar nor in the editor. Going
        // back to the pen further down has to bring the 50 back.
        QCOMPARE(bar->currentOpacity(), 100);
        QCOMPARE(e->currentOpacity(), 100);
        drag(e.get(), {{20, 20}, {60, 50}, {90, 80}});
        QCOMPARE(e->drawItems().last().opacity, 100);

        tool("penButton");
        QCOMPARE(e->currentOpacity(), 50);
        drag(e.get(), {{20, 100}, {60, 110}, {90, 120}});
        QCOMPARE(e->drawItems().last().opacity, 50);

        auto *cfg = JsonConfigManager::instance();
        // Resets the stored opacities, so the 50 chosen here does not stay in the settings for
        // later tests.
        cfg->setValue(QStringLiteral("screenshot/tool_1_opacity"), 100);
        cfg->setValue(QStringLiteral("screenshot/lastOpacity"), 100);
    }

    void windowStaysAndMovesByHand()
    {
        auto e = editor();
        e->show();
        // A hidden editor shows itself again shortly afterwards unless it is closing; the end of
        // this test checks the other case.
        e->hide();
        QVERIFY(!e->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(e->isVisible(), 1000);

        // Space + drag moves the window with the mouse.
        const QPoint origin = e->pos();
        auto dragTo = [&](QPoint offset) {
            // The screen position is counted from the window's first place and given explicitly.
            // Worked out from the local point it would shift along with the window during the
            // drag.
            mouse(e.get(), QEvent::MouseMove, {10, 10}, Qt::NoButton, Qt::LeftButton, {}, origin + QPoint(10, 10) + offset);
        };
        QTest::keyPress(e.get(), Qt::Key_Space);
        press(e.get(), {10, 10});
        dragTo({30, 20});
        QCOMPARE(e->pos(), origin + QPoint(30, 20));
        // A key repeat seen as a release and a press does not end the drag.
        QTest::keyRelease(e.get(), Qt::Key_Space);
        // The press follows at once, and the drag must still be alive 60 ms later. The editor
        // therefore cannot end it on the release itself but has to wait briefly for a new press.
        QTest::keyPress(e.get(), Qt::Key_Space);
        QTest::qWait(60);
        dragTo({50, 40});
        QCOMPARE(e->pos(), origin + QPoint(50, 40));
        // A real release does.
        QTest::keyRelease(e.get(), Qt::Key_Space);
        QTest::qWait(60);
        // The left button is still held, but Space is not: this move must neither shift the window
        // nor start a drawing.
        dragTo({80, 80});
        release(e.get(), {10, 10});
        QCOMPARE(e->pos(), origin + QPoint(50, 40));
        QVERIFY(e->drawItems().isEmpty());

        // Marked as closing, the editor has to stay hidden, otherwise it would reappear after the
        // user has finished with it.
        e->markClosing();
        e->hide();
        QTest::qWait(50);
        QVERIFY(!e->isVisible());
    }
};

SKARBO_TEST_MAIN(TestEditorInput)
#include "tst_editorinput.moc"
