/*
 * Feeds visibleWindowRects one fixed X window geometry with optional frame and shadow extents, and
 * compares the client and frame rectangles it returns. Frame extents widen the outer rectangle,
 * shadow extents shrink the client, and an unusable shadow counts as none. The data rows hold both
 * inputs and both expected results.
 */
#include "support/TestMain.h"

#include "platform/WindowExtents.h"

#include <optional>
#include <array>

using Extents = std::optional<std::array<quint32, 4>>; // left, right, top, bottom

// The alias keeps the comma of the array type out of the macro's argument. QFETCH and addColumn
// need the type known to Qt's meta-type system.
Q_DECLARE_METATYPE(Extents)

class WindowExtentsTest : public QObject
{
    Q_OBJECT
private slots:
    void rectangles_data()
    {
        QTest::addColumn<Extents>("frame");
        QTest::addColumn<Extents>("shadow");
        QTest::addColumn<QRect>("client");
        QTest::addColumn<QRect>("outer");

        // The X window: 852x699 at (100, 50).
        const QRect g(100, 50, 852, 699);
        QTest::newRow("no extents") << Extents() << Extents() << g << g;
        QTest::newRow("server frame") << Extents({{4, 6, 30, 8}}) << Extents() << g
                                      << QRect(96, 20, 862, 737);
        // Left, right, top and bottom all differ: a swapped pair lands elsewhere.
        QTest::newRow("own shadow") << Extents() << Extents({{26, 20, 23, 29}}) << QRect(126, 73, 806, 647)
                                    << QRect(126, 73, 806, 647);
        QTest::newRow("own shadow, no server frame")
            << Extents({{0, 0, 0, 0}}) << Extents({{26, 20, 23, 29}}) << QRect(126, 73, 806, 647)
            << QRect(126, 73, 806, 647);
        // The shadow comes off first, then the frame goes around what is left: x is 100 + 26 - 4 =
        // 122, width 852 - 46 + 10 = 816.
        QTest::newRow("server frame around an own shadow")
            << Extents({{4, 6, 30, 8}}) << Extents({{26, 20, 23, 29}}) << QRect(126, 73, 806, 647)
            << QRect(122, 43, 816, 685);
        QTest::newRow("negative shadow") << Extents() << Extents({{0xffffffffu, 20, 23, 29}}) << g << g;
        // 426 + 426 = 852 would leave a client of no width, so the shadow is ignored.
        QTest::newRow("shadow as wide as the window") << Extents() << Extents({{426, 426, 23, 29}}) << g << g;
        QTest::newRow("shadow taller than the window") << Extents() << Extents({{26, 20, 700, 0}}) << g << g;
        QTest::newRow("nonsense shadow, server frame kept")
            << Extents({{4, 6, 30, 8}}) << Extents({{26, 20, 0x80000000u, 29}}) << g << QRect(96, 20, 862, 737);
    }

    void rectangles()
    {
        QFETCH(Extents, frame);
        QFETCH(Extents, shadow);
        QFETCH(QRect, client);
        QFETCH(QRect, outer);
        // Absent extents go in as null, which is a different case from four zeros.
        const WindowRects rects = visibleWindowRects(QRect(100, 50, 852, 699), frame ? frame->data() : nullptr,
                                                     shadow ? shadow->data() : nullptr);
        QCOMPARE(rects.client, client);
        QCOMPARE(rects.frame, outer);
    }
};

SKARBO_TEST_MAIN(WindowExtentsTest)
#include "tst_windowextents.moc"
