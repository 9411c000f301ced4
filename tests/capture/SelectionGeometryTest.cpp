/*
 * Checks the pure geometry behind selecting a screen region: limits read from settings, hit
 * testing around a selection, dragging, resizing, stamping, edge jumps and clamping, plus the
 * mask's alpha and the place of the highlight label. Most tests come in pairs: Qt Test calls the
 * function ending in _data to fill a table, then runs its partner once per row, where QFETCH and
 * QTEST read the columns by name. No window is opened and no state passes between tests; they
 * share just the constant constraints and one selection. Expected values are exact pixels, so a
 * changed rounding or edge rule shows up as a failed row.
 */
#include "support/TestMain.h"

#include "capture/BackgroundOverlay.h"
#include "capture/RegionSelector.h"
#include "capture/SelectionGeometry.h"

using namespace SelectionGeometry;

// Test columns hold their values through Qt's meta-type system, so the optional rectangle is
// registered here for the adjustments table. The macro has to stay outside any namespace and ahead
// of the first use of the type.
Q_DECLARE_METATYPE(std::optional<QRect>)

namespace {
// A default-constructed Constraint has to mean no limit, since the free rows of the drag and
// adjustment tests rely on it.
const Constraint kFree;
const Constraint kWide = constraintFromSettings(AspectRatio, 4, 0, 0);     // 16:9
const Constraint kFixed = constraintFromSettings(FixedSize, 0, 800, 600);
const QRect kSel(100, 100, 200, 100); // right 299, bottom 199
} // namespace

// Q_OBJECT and the private slots are what let Qt Test find the test functions, so a function moved
// out of the slots section would silently stop running.
class SelectionGeometryTest : public QObject
{
    Q_OBJECT
private slots:
    void settings_data()
    {
        // Values are streamed into a row in the order of these columns and with exactly their
        // types, which is why the enum values are wrapped in int().
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("aspect");
        QTest::addColumn<int>("fixedW");
        QTest::addColumn<int>("fixedH");
        QTest::addColumn<int>("expectedMode");
        QTest::addColumn<QSize>("expectedRatio");
        QTest::addColumn<QSize>("expectedFixed");
        // An unknown mode falls back to Free, yet the fixed size is still carried over; the aspect
        // code is ignored and the ratio stays 1:1.
        QTest::newRow("constraint 5 is none") << 5 << 1 << 800 << 600 << int(Free) << QSize(1, 1) << QSize(800, 600);
        // Zero width and height give the default fixed size of 800 x 600, which differs from the
        // small nonzero width below that is raised to 10.
        QTest::newRow("aspect code 0 turns it off") << 1 << 0 << 0 << 0 << int(Free) << QSize(1, 1) << QSize(800, 600);
        QTest::newRow("aspect code 7 turns it off") << 1 << 7 << 0 << 0 << int(Free) << QSize(1, 1) << QSize(800, 600);
        QTest::newRow("4:3") << 1 << 2 << 0 << 0 << int(AspectRatio) << QSize(4, 3) << QSize(800, 600);
        QTest::newRow("9:16") << 1 << 3 << 0 << 0 << int(AspectRatio) << QSize(9, 16) << QSize(800, 600);
        QTest::newRow("fixed width 4 becomes 10") << 2 << 0 << 4 << 300 << int(FixedSize) << QSize(1, 1) << QSize(10, 300);
    }
    void settings()
    {
        QFETCH(int, mode);
        QFETCH(int, aspect);
        QFETCH(int, fixedW);
        QFETCH(int, fixedH);
        const Constraint c = constraintFromSettings(mode, aspect, fixedW, fixedH);
        QTEST(c.mode, "expectedMode");
        QTEST(QSize(c.aspectWidth, c.aspectHeight), "expectedRatio");
        QTEST(c.fixedSize, "expectedFixed");
    }

    void hitTestCodes_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("constraint");
        QTest::addColumn<int>("code");
        // A corner wins where two edges are both within reach: x 95 is 5 px from the left edge and
        // y 110 is 10 px from the top one.
        QTest::newRow("top-left corner") << QPoint(95, 110) << int(Free) << int(TopLeft);
        // The grab band reaches 12 px outwards, inclusive: 100 - 88 = 12 still hits, while y 87 in
        // the later row is outside.
        QTest::newRow("top edge") << QPoint(200, 88) << int(Free) << int(Top);
        QTest::newRow("top-right corner") << QPoint(305, 95) << int(Free) << int(TopRight);
        QTest::newRow("right edge") << QPoint(311, 150) << int(Free) << int(Right);
        QTest::newRow("bottom-right corner") << QPoint(299, 199) << int(Free) << int(BottomRight);
        QTest::newRow("bottom edge") << QPoint(200, 205) << int(Free) << int(Bottom);
        QTest::newRow("bottom-left corner") << QPoint(100, 199) << int(Free) << int(BottomLeft);
        QTest::newRow("left edge") << QPoint(90, 150) << int(Free) << int(Left);
        QTest::newRow("inside") << QPoint(200, 150) << int(Free) << int(Inside);
        QTest::newRow("13 px out") << QPoint(200, 87) << int(Free) << int(Outside);
        // With a fixed size there are no resize handles, so the same band of 12 px counts as
        // Inside and leads to a move.
        QTest::newRow("fixed: near the edge moves") << QPoint(95, 110) << int(FixedSize) << int(Inside);
        QTest::newRow("fixed: beyond 12 px") << QPoint(87, 150) << int(FixedSize) << int(Outside);
    }
    void hitTestCodes()
    {
        QFETCH(QPoint, point);
        QFETCH(int, constraint);
        QTEST(hitTest(kSel, point, constraint), "code");
        // A null selection has nothing to grab, so whatever the point and constraint, the answer
        // must be Outside.
        QCOMPARE(hitTest(QRect(), point, constraint), int(Outside));
    }

    void drag_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("current");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("free, both points included") << QPoint(10, 20) << QPoint(110, 70) << false
                                                   << QRect(QPoint(10, 20), QPoint(110, 70));
        QTest::newRow("free, up and left") << QPoint(110, 70) << QPoint(10, 20) << false
                                           << QRect(QPoint(10, 20), QPoint(110, 70));
        // The ratio applies once the drag is 6 px wide. Both end points count, so 100 to 104 is 5
        // px and stays free, while 100 to 105 is 6 px and gets the height 6 * 9 / 16 = 3.375, cut
        // to 3.
        QTest::newRow("16:9, 5 x 40 stays") << QPoint(100, 100) << QPoint(104, 139) << true << QRect(100, 100, 5, 40);
        QTest::newRow("16:9, 6 x 40 snaps") << QPoint(100, 100) << QPoint(105, 139) << true << QRect(100, 100, 6, 3);
        // The drag is 400 x 100, too wide for 16:9, so the height stays and the width becomes 100
        // * 16 / 9 = 177.7, cut to 177.
        QTest::newRow("16:9, wide drag keeps height") << QPoint(0, 0) << QPoint(399, 99) << true << QRect(0, 0, 177, 100);
        // Dragging up and left gives 200 x 200; the height turns into 112.5, cut to 112. Left and
        // top are the press point minus that size.
        QTest::newRow("16:9, anchored at the press") << QPoint(500, 500) << QPoint(301, 301) << true
                                                     << QRect(500 - 200, 500 - 112, 200, 112);
    }
    void drag()
    {
        QFETCH(QPoint, press);
        QFETCH(QPoint, current);
        QFETCH(bool, wide);
        QTEST(dragRect(press, current, wide ? kWide : kFree), "expected");
    }

    void adjustments_data()
    {
        QTest::addColumn<int>("handle");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<int>("constraint");
        QTest::addColumn<std::optional<QRect>>("expected");
        // Takes left, top, right and bottom, with the last two inclusive, not a width and height.
        const auto r = [](int l, int t, int rt, int b) { return std::optional<QRect>(QRect(QPoint(l, t), QPoint(rt, b))); };
        QTest::newRow("top-left") << int(TopLeft) << QPoint(-10, -20) << int(Free) << r(90, 80, 299, 199);
        // An edge handle uses one axis of the offset: the 50 px across are dropped.
        QTest::newRow("top") << int(Top) << QPoint(50, 30) << int(Free) << r(100, 130, 299, 199);
        QTest::newRow("top-right") << int(TopRight) << QPoint(10, 10) << int(Free) << r(100, 110, 309, 199);
        QTest::newRow("right") << int(Right) << QPoint(-50, 0) << int(Free) << r(100, 100, 249, 199);
        QTest::newRow("bottom-right") << int(BottomRight) << QPoint(1, 1) << int(Free) << r(100, 100, 300, 200);
        QTest::newRow("bottom") << int(Bottom) << QPoint(0, 50) << int(Free) << r(100, 100, 299, 249);
        QTest::newRow("bottom-left") << int(BottomLeft) << QPoint(20, -20) << int(Free) << r(120, 100, 299, 179);
        QTest::newRow("left") << int(Left) << QPoint(-100, 0) << int(Free) << r(0, 100, 299, 199);
        // The left edge lands on 400, beyond the right edge at 299, so the two swap roles and both
        // columns stay in the result.
        QTest::newRow("left past the right edge flips") << int(Left) << QPoint(300, 0) << int(Free) << r(299, 100, 400, 199);
        QTest::newRow("move, also off screen") << int(Inside) << QPoint(-150, -120) << int(Free) << r(-50, -20, 149, 79);
        QTest::newRow("a side of 10 is taken") << int(Right) << QPoint(-190, 0) << int(Free) << r(100, 100, 109, 199);
        // The right edge would be 299 - 191 = 108, a width of 9. An empty optional means the
        // adjustment is refused, not clamped to the minimum.
        QTest::newRow("a side of 9 is refused") << int(Right) << QPoint(-191, 0) << int(Free) << std::optional<QRect>();
        // The pulled rectangle is 300 x 100; at 16:9 the height of 100 allows a width of 177, so
        // the right edge is 100 + 177 - 1 = 276.
        QTest::newRow("16:9 fits the width") << int(BottomRight) << QPoint(100, 0) << int(AspectRatio)
                                              << r(100, 100, 276, 199);
        QTest::newRow("fixed size: only moves") << int(Right) << QPoint(10, 0) << int(FixedSize) << std::optional<QRect>();
        // Moving keeps the selection's own 200 x 100 and does not force the constraint's 800 x 600
        // on it.
        QTest::newRow("fixed size: move") << int(Inside) << QPoint(10, 5) << int(FixedSize) << r(110, 105, 309, 204);
    }
    void adjustments()
    {
        QFETCH(int, handle);
        QFETCH(QPoint, offset);
        QFETCH(int, constraint);
        QFETCH(std::optional<QRect>, expected);
        const Constraint c = constraint == AspectRatio ? kWide : (constraint == FixedSize ? kFixed : kFree);
        QCOMPARE(adjust(kSel, handle, offset, c), expected);
    }

    void stampStaysOnTheScreen()
    {
        const QRect screen(0, 0, 1920, 1080);
        // The stamp is centred on the pointer: 960 - 400 = 560 and 540 - 300 = 240. Near a border
        // it is shifted, not shrunk.
        QCOMPARE(stampRect(QPoint(960, 540), QSize(800, 600), screen), QRect(560, 240, 800, 600));
        QCOMPARE(stampRect(QPoint(10, 10), QSize(800, 600), screen), QRect(0, 0, 800, 600));
        // The limit comes from the last pixel, 1919 and 1079, not from the screen's width and
        // height.
        QCOMPARE(stampRect(QPoint(1910, 1070), QSize(800, 600), screen).topLeft(), QPoint(1919 - 800, 1079 - 600));
    }

    void edgeJumps_data()
    {
        QTest::addColumn<QRect>("selection");
        QTest::addColumn<QPoint>("click");
        QTest::addColumn<QRect>("expected");
        QTest::addColumn<int>("handle");
        // The nearest side moves out to the click and includes it, and the handle names the side
        // or corner that moved.
        QTest::newRow("100 px right") << kSel << QPoint(399, 150) << QRect(QPoint(100, 100), QPoint(399, 199)) << int(Right);
        QTest::newRow("above and left") << kSel << QPoint(50, 20) << QRect(QPoint(50, 20), QPoint(299, 199)) << int(TopLeft);
        QTest::newRow("below") << kSel << QPoint(150, 400) << QRect(QPoint(100, 100), QPoint(299, 400)) << int(Bottom);
        QTest::newRow("below and right") << kSel << QPoint(500, 500) << QRect(QPoint(100, 100), QPoint(500, 500))
                                         << int(BottomRight);
    }
    void edgeJumps()
    {
        QFETCH(QRect, selection);
        QFETCH(QPoint, click);
        const std::optional<EdgeJump> jump = edgeJump(selection, click);
        // QVERIFY returns from the function on failure, so the empty optional is not dereferenced
        // below.
        QVERIFY(jump);
        QTEST(jump->rect, "expected");
        QTEST(jump->handle, "handle");
    }

    void edgeJumpTooSmall()
    {
        // A selection that is still too thin after the jump is left alone.
        QVERIFY(!edgeJump(QRect(100, 100, 5, 5), QPoint(103, 200)));
    }

    void clamp()
    {
        const QRect bounds(0, 0, 1920, 1080);
        QCOMPARE(clampToBounds(QPoint(-5, 2000), bounds), QPoint(0, 1079));
        // Null bounds mean there is nothing to clamp to, and the point comes back unchanged.
        QCOMPARE(clampToBounds(QPoint(-5, 2000), QRect()), QPoint(-5, 2000));
    }

    void maskAlpha_data()
    {
        QTest::addColumn<int>("opacity");
        QTest::addColumn<int>("alpha");
        // The setting is the brightness left over, so alpha runs the other way: half of 255 is
        // 127.5, rounded up to 128. Values outside 0 to 100 act like the nearer end.
        QTest::newRow("default 50") << 50 << 128;
        QTest::newRow("100: no dimming") << 100 << 0;
        QTest::newRow("0: black") << 0 << 255;
        QTest::newRow("hand-edited 150") << 150 << 0;
        QTest::newRow("hand-edited -20") << -20 << 255;
    }
    void maskAlpha()
    {
        QFETCH(int, opacity);
        QTEST(RegionSelector::maskAlphaFor(opacity), "alpha");
    }

    void highlightLabel()
    {
        const QSize overlay(1920, 1080);
        const QSize text(60, 17);
        // The label adds 16 px to the text's width and 8 px to its height, giving 76 x 25. It
        // starts 5 px in from the highlight's left and ends 5 px above it: 200 - 5 - 25 = 170.
        QCOMPARE(BackgroundOverlay::highlightLabelRect(QRect(100, 200, 300, 300), text, overlay), QRect(105, 170, 76, 25));
        // At the top edge the label moves inside the highlight.
        QCOMPARE(BackgroundOverlay::highlightLabelRect(QRect(100, 0, 300, 300), text, overlay).top(), 5);
        // At the right edge it ends 5 px before the overlay's edge.
        QCOMPARE(BackgroundOverlay::highlightLabelRect(QRect(1880, 200, 40, 40), text, overlay).right(), 1914);
    }
};

SKARBO_TEST_MAIN(SelectionGeometryTest)
#include "SelectionGeometryTest.moc"
