// The live annotation window: drag geometry, undo, Esc, the excluded rectangle and how the
// window meets the desktop with and without a compositor (through the fake shape layer).
#include "support/TestMain.h"

#include "annotation/AnnotationTypes.h"
#include "platform/OverlayWindowShape.h"
#include "recording/RecordingAnnotationWindow.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// Placed away from the desktop's origin, so a mix-up of global and window coordinates changes the
// results. Inside the window the pixels run from (0, 0) to (299, 199), the limits the clamping
// rows rely on.
const QRect kArea(50, 40, 300, 200);

// Sends one left-button mouse event straight to the widget. sendEvent returns after the handlers
// have run, so the next line of a test can already check the effect. Positions are in window
// coordinates; the global one is worked out from them.
void send(QWidget *w, QEvent::Type type, QPoint pos, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Qt's convention: a move names no button of its own but reports the left one as held, while a
    // release names the left button and reports none as held.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, buttons, modifiers);
    QCoreApplication::sendEvent(w, &event);
}

// Plays a whole stroke in four events. The extra move halfway matters to the pen test: from (20,
// 20) to (120, 20) it passes (70, 20), and the stored path is expected to have three points, so
// the release must not add a fourth.
void drag(QWidget *w, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    send(w, QEvent::MouseButtonPress, from, modifiers);
    send(w, QEvent::MouseMove, (from + to) / 2, modifiers);
    send(w, QEvent::MouseMove, to, modifiers);
    send(w, QEvent::MouseButtonRelease, to, modifiers);
}

// Paints the window into an image of its own size, so pixel positions equal window positions.
QImage rendered(QWidget *w)
{
    QImage image(w->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // DrawChildren alone leaves out DrawWindowBackground. On the transparent image the alpha then
    // comes from what the window paints itself, which lets tests tell 0 (nothing) from 1 (the
    // veil).
    w->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace

// Each test builds its own window after init() has put the fake shape layer in place, drives it
// with synthetic events, then reads two things: the window's own state and drawing, and the
// regions the window handed to the fake. The order counts: a window built before the factory is
// set would not report to m_shape.
class AnnotationWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void shiftMakesSquaresAndPointsStayInside_data();
    void shiftMakesSquaresAndPointsStayInside();
    void arrowHeadStandsOnBothSides();
    void undoAndColoursOfDrawnShapes();
    void escapeAbandonsTheDragAndTheTool();
    void excludedRectangleTakesNoPressAndNoPaint();
    void withoutCompositorShowsOnlyStrokesAndCatchesTheMouse();

private:
    // Shared between the test and the fake that the factory makes. Tests set compositing here
    // before building the window and afterwards read the regions and the catcher from it.
    std::shared_ptr<FakeOverlayWindowShape::State> m_shape;
    // Created by the test, deleted in cleanup(); null in between.
    RecordingAnnotationWindow *m_window = nullptr;
};

void AnnotationWindowTest::init()
{
    m_shape = std::make_shared<FakeOverlayWindowShape::State>();
    auto state = m_shape;
    // The lambda holds its own shared pointer to the state, so it does not depend on this test
    // object's member.
    OverlayWindowShape::setFactory([state] { return std::make_unique<FakeOverlayWindowShape>(state); });
}

void AnnotationWindowTest::cleanup()
{
    // Deleted here and not at the end of each test, because a failing QVERIFY or QCOMPARE returns
    // from the test function at once. Deleting null is harmless if the test got no window.
    delete m_window;
    m_window = nullptr;
    OverlayWindowShape::setFactory(nullptr);
}

void AnnotationWindowTest::shiftMakesSquaresAndPointsStayInside_data()
{
    // The press is at (100, 100) in each row; "to" is where the mouse goes and "end" is the corner
    // the window should make of it.
    QTest::addColumn<int>("tool");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QPoint>("end");
    // With Shift the longer of the two distances counts for both axes: 60 across and 30 down
    // become 60 and 60.
    QTest::newRow("rect square") << int(ToolType::Rect) << true << QPoint(160, 130) << QPoint(160, 160);
    // The directions survive: 60 to the left and 30 down become 60 left and 60 down, so (40, 160).
    QTest::newRow("circle square up-left") << int(ToolType::Circle) << true << QPoint(40, 130) << QPoint(40, 160);
    QTest::newRow("rect square upwards") << int(ToolType::Rect) << true << QPoint(130, 40) << QPoint(160, 40);
    QTest::newRow("line keeps its end") << int(ToolType::Line) << true << QPoint(160, 130) << QPoint(160, 130);
    QTest::newRow("no shift") << int(ToolType::Rect) << false << QPoint(160, 130) << QPoint(160, 130);
    // Each axis is clamped by itself: 520 becomes 299, the last column, and -30 becomes 0.
    QTest::newRow("clamped") << int(ToolType::Line) << false << QPoint(520, -30) << QPoint(299, 0);
    // The distances 80 and 10 give (180, 180), which still lies within the 200 rows.
    QTest::newRow("square then clamped") << int(ToolType::Rect) << true << QPoint(180, 110) << QPoint(180, 180);
    // The square would end at (230, 230). Clamping comes after squaring and cuts y to 199, so the
    // shape is then 130 by 99 and no longer square.
    QTest::newRow("square past the edge") << int(ToolType::Rect) << true << QPoint(230, 120) << QPoint(230, 199);
}

void AnnotationWindowTest::shiftMakesSquaresAndPointsStayInside()
{
    QFETCH(int, tool);
    QFETCH(bool, shift);
    QFETCH(QPoint, to);
    QFETCH(QPoint, end);
    m_window = new RecordingAnnotationWindow(kArea);
    m_window->show();
    m_window->setTool(tool);
    const Qt::KeyboardModifiers mods = shift ? Qt::ShiftModifier : Qt::NoModifier;
    send(m_window, QEvent::MouseButtonPress, QPoint(100, 100), mods);
    send(m_window, QEvent::MouseMove, to, mods);
    QCOMPARE(m_window->currentPoint(), end); // the preview
    // The release carries the raw mouse position, so the window has to apply the Shift and
    // clamping rules again here; otherwise the stored shape would differ from the preview.
    send(m_window, QEvent::MouseButtonRelease, to, mods);
    QCOMPARE(m_window->annotations().size(), 1);
    QCOMPARE(m_window->annotations().first().start, QPoint(100, 100));
    QCOMPARE(m_window->annotations().first().end, end);
    QVERIFY(!m_window->isDrawing());
    QVERIFY(!QWidget::mouseGrabber());
}

void AnnotationWindowTest::arrowHeadStandsOnBothSides()
{
    // The expected numbers fit a head 15 long at 30 degrees to the shaft: 15 * cos 30 = 12.99, so
    // x = 100 - 12.99 = 87.01, and 15 * sin 30 = 7.5 to either side. Point 0 lies above the shaft
    // (y = -7.5), point 1 below it.
    const QPolygonF right = RecordingAnnotationWindow::arrowHead(QPoint(0, 0), QPoint(100, 0));
    QVERIFY(qAbs(right[0].x() - 87.01) < 0.01 && qAbs(right[0].y() + 7.5) < 0.01);
    QVERIFY(qAbs(right[1].x() - 87.01) < 0.01 && qAbs(right[1].y() - 7.5) < 0.01);
    // The same head turned by a quarter: the offset (-12.99, -7.5) of point 0 becomes (7.5,
    // -12.99), hence (17.5, 87.01). The order of the two points turns with the arrow.
    const QPolygonF down = RecordingAnnotationWindow::arrowHead(QPoint(10, 0), QPoint(10, 100));
    QVERIFY(qAbs(down[0].x() - 17.5) < 0.01 && qAbs(down[0].y() - 87.01) < 0.01);
    QVERIFY(qAbs(down[1].x() - 2.5) < 0.01 && qAbs(down[1].y() - 87.01) < 0.01);
}

void AnnotationWindowTest::undoAndColoursOfDrawnShapes()
{
    m_window = new RecordingAnnotationWindow(kArea);
    m_window->show();
    m_window->setTool(int(ToolType::Pen));
    m_window->setColor(QColor(0, 0, 255));
    m_window->setThickness(6);
    drag(m_window, QPoint(20, 20), QPoint(120, 20));
    m_window->setTool(int(ToolType::Line));
    m_window->setColor(QColor(0, 200, 0));
    drag(m_window, QPoint(20, 100), QPoint(120, 100));
    m_window->setTool(int(ToolType::Rect));
    // No colour is set for the rectangle, which is there as the third shape to undo.
    drag(m_window, QPoint(200, 50), QPoint(250, 150));
    QCOMPARE(m_window->annotations().size(), 3);
    // The pen keeps the points it passed; a line is described by start and end alone and leaves
    // the path empty.
    QCOMPARE(m_window->annotations()[0].path.size(), 3);
    QVERIFY(m_window->annotations()[1].path.isEmpty());

    // A later colour leaves drawn shapes alone: the pen stroke stays blue on screen.
    m_window->setColor(Qt::yellow);
    QImage image = rendered(m_window);
    QCOMPARE(image.pixelColor(70, 20).rgb(), QColor(0, 0, 255).rgb());
    QCOMPARE(image.pixelColor(70, 100).rgb(), QColor(0, 200, 0).rgb());
    QCOMPARE(m_window->annotations()[0].thickness, 6);

    // One undo more than there are shapes: the fourth meets an empty list and must do nothing.
    for (int i = 0; i < 4; ++i)
        m_window->undoLastAnnotation();
    QVERIFY(m_window->annotations().isEmpty());
    image = rendered(m_window);
    QCOMPARE(qAlpha(image.pixel(70, 20)), 1); // only the hit-test veil of the chosen tool
}

void AnnotationWindowTest::escapeAbandonsTheDragAndTheTool()
{
    m_window = new RecordingAnnotationWindow(kArea);
    m_window->show();
    QVERIFY(m_shape->inputRegion.isEmpty()); // no tool: clicks pass through
    m_window->setTool(int(ToolType::Arrow));
    // The input region is in window coordinates and starts at (0, 0), not at kArea's corner.
    QCOMPARE(m_shape->inputRegion, QRegion(0, 0, 300, 200));
    send(m_window, QEvent::MouseButtonPress, QPoint(30, 30));
    send(m_window, QEvent::MouseMove, QPoint(90, 60));
    QVERIFY(m_window->isDrawing());
    // While a drag runs the window holds the mouse grab, so Esc has to give it back as well as
    // drop the shape.
    QCOMPARE(QWidget::mouseGrabber(), static_cast<QWidget *>(m_window));

    QTest::keyClick(m_window, Qt::Key_Escape);
    QVERIFY(!m_window->isDrawing());
    QCOMPARE(m_window->tool(), 0);
    QVERIFY(!QWidget::mouseGrabber());
    QVERIFY(m_shape->inputRegion.isEmpty());
    QVERIFY(m_window->testAttribute(Qt::WA_TransparentForMouseEvents));
    // These events go directly to the widget and so bypass the input region. The window itself
    // must ignore the late release of the abandoned drag, and a new press while no tool is chosen.
    send(m_window, QEvent::MouseButtonRelease, QPoint(90, 60));
    send(m_window, QEvent::MouseButtonPress, QPoint(30, 30));
    QVERIFY(m_window->annotations().isEmpty());
    QVERIFY(!m_window->isDrawing());
}

void AnnotationWindowTest::excludedRectangleTakesNoPressAndNoPaint()
{
    m_window = new RecordingAnnotationWindow(kArea);
    m_window->show();
    m_window->setTool(int(ToolType::Line));
    // The control bar, in global coordinates: window pixels (100..179, 150..189).
    const QRect bar(kArea.topLeft() + QPoint(100, 150), QSize(80, 40));
    // The window takes the rectangle in global coordinates and subtracts its own corner: (150,
    // 190) - (50, 40) = (100, 150).
    m_window->setExcludeRect(bar);
    QCOMPARE(m_shape->inputRegion, QRegion(0, 0, 300, 200) - QRegion(100, 150, 80, 40));

    send(m_window, QEvent::MouseButtonPress, QPoint(120, 160));
    QVERIFY(!m_window->isDrawing());
    // The press at x = 10 is outside the bar, so the stroke is accepted although it crosses the
    // bar on its way to x = 290. Exclusion stops the press and the paint, not the path of a drag.
    drag(m_window, QPoint(10, 170), QPoint(290, 170));
    QCOMPARE(m_window->annotations().size(), 1);
    const QImage image = rendered(m_window);
    // No colour was set, so red is the colour a new window starts with.
    QCOMPARE(image.pixelColor(50, 170).rgb(), QColor(Qt::red).rgb());
    QCOMPARE(qAlpha(image.pixel(140, 170)), 0); // neither the line nor the veil over the bar
    QCOMPARE(qAlpha(image.pixel(140, 100)), 1);
}

void AnnotationWindowTest::withoutCompositorShowsOnlyStrokesAndCatchesTheMouse()
{
    // Set before the window exists, so that it finds no compositor from the start.
    m_shape->compositing = false;
    m_window = new RecordingAnnotationWindow(kArea);
    m_window->show();
    // Shaped with an empty visible region: before anything is drawn the window shows nothing, and
    // without a tool there is no catcher.
    QVERIFY(m_shape->shaped);
    QVERIFY(m_shape->visibleRegion.isEmpty());
    QVERIFY(!m_shape->catcher);

    m_window->setExcludeRect(QRect(kArea.topLeft() + QPoint(250, 0), QSize(50, 50)));
    m_window->setTool(int(ToolType::Rect));
    // The window itself takes nothing (it shows only its strokes); the catcher covers the area
    // but the bar, in global coordinates.
    QVERIFY(m_shape->inputRegion.isEmpty());
    QCOMPARE(m_shape->catcherRegion, QRegion(kArea) - QRegion(kArea.x() + 250, kArea.y(), 50, 50));
    QVERIFY(m_shape->catcher);

    // The test calls the stored callback itself, in place of the mouse delivery of a real catcher.
    auto catcher = m_shape->catcher;
    // Builds what the catcher reports: global positions, which the window must turn back into its
    // own, from the local ones used in the checks.
    auto at = [](QEvent::Type type, QPoint local, Qt::MouseButtons buttons) {
        OverlayPointerEvent e;
        e.type = type;
        e.globalPos = kArea.topLeft() + local;
        e.button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        e.buttons = buttons;
        return e;
    };
    catcher(at(QEvent::MouseButtonPress, QPoint(40, 60), Qt::LeftButton));
    catcher(at(QEvent::MouseMove, QPoint(100, 90), Qt::LeftButton));
    QVERIFY(m_shape->visibleRegion.contains(QPoint(70, 60))); // the preview shows
    // No move precedes this release, so the end (140, 120) has to come from the release event and
    // not from the last move at (100, 90).
    catcher(at(QEvent::MouseButtonRelease, QPoint(140, 120), Qt::NoButton));
    QCOMPARE(m_window->annotations().size(), 1);
    QCOMPARE(m_window->annotations().first().end, QPoint(140, 120));

    // The outline shows, its inside and the rest of the area do not.
    for (const QPoint &p : {QPoint(40, 90), QPoint(90, 60), QPoint(140, 90), QPoint(90, 120)})
        QVERIFY2(m_shape->visibleRegion.contains(p), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    // (90, 90) is the middle of the rectangle from (40, 60) to (140, 120); the other two points
    // lie outside it.
    for (const QPoint &p : {QPoint(90, 90), QPoint(10, 10), QPoint(200, 150)})
        QVERIFY(!m_shape->visibleRegion.contains(p));

    // Dropping the tool removes the catcher, so clicks reach the desktop again, but leaves the
    // annotations and their visible region.
    m_window->setTool(0);
    QVERIFY(!m_shape->catcher);
    QVERIFY(m_shape->inputRegion.isEmpty());
    QVERIFY(m_shape->visibleRegion.contains(QPoint(40, 90))); // strokes stay
}

SKARBO_TEST_MAIN(AnnotationWindowTest)
#include "tst_annotationwindow.moc"
