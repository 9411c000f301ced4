/*
 * Checks how elements under a point are collected from a window, using in-memory fakes for the
 * window tree and the accessible elements, so no desktop or accessibility bus is needed. Each test
 * builds a small element tree, runs CollectUIAutomationElementsFromWindow with a query from
 * queryAt, and compares the list, which runs from the innermost element outwards. One pair of
 * tests covers the parent walk from a hit-tested element, another the breadth-first search used
 * when hit testing is off. The window tree is shared by the tests and refilled before each data
 * row.
 */
#include "support/TestMain.h"

#include "detection/ElementBackend.h"
#include "detection/WindowDetector.h"
#include "platform/AccessibleElements.h"
#include "platform/WindowTree.h"

namespace {

constexpr qint64 kPid = 500;
// The query point (500, 400) used by most rows is the centre of this rectangle.
const QRect kWindow(0, 0, 1000, 800);

// Target and top-level window are both id 1, the id that init() and the desktop test give their
// only window, so a window added under another id would not be the one queried.
ElementQuery queryAt(const QPoint &p)
{
    ElementQuery q;
    q.target = 1;
    q.topLevel = 1;
    q.point = p;
    return q;
}

// Keeps the order of the list, so comparing the result also checks that inner elements come before
// outer ones.
QList<QRect> rectsOf(const QList<UIElementInfo> &list)
{
    QList<QRect> rects;
    for (const UIElementInfo &e : list)
        rects.append(e.rect);
    return rects;
}

} // namespace

class ElementCollectionTest : public QObject
{
    Q_OBJECT
private:
    FakeWindowTree m_tree;

private slots:
    // Qt Test calls this before every data row, so a window changed by one row, as the desktop
    // test does, never reaches the next.
    void init()
    {
        m_tree.clear();
        m_tree.add({1, 0, kWindow, {}, kPid, "w", "QWidget"});
    }

    // Nested squares around (500, 400), outermost first, under the window element.
    void fastPath_data()
    {
        QTest::addColumn<QList<int>>("sides");
        QTest::addColumn<int>("count");
        // Side of the innermost square returned. In the first row 5 is skipped and 20, 30, 40 and
        // 50 are kept, which gives a count of 4 and a first side of 20.
        QTest::addColumn<int>("firstSide");
        // 5 px is below the minimum size: passed through, not returned. 50 x 50 at level 4 is
        // small enough to stop.
        QTest::newRow("small elements stop from level 4") << QList<int>{600, 500, 400, 300, 200, 50, 40, 30, 20, 5} << 4 << 20;
        // Ten squares give eight results counted from the innermost, 250 up to 600, so 650, 700
        // and the window itself are not reached.
        QTest::newRow("large elements: at most 8 levels") << QList<int>{700, 650, 600, 550, 500, 450, 400, 350, 300, 250}
                                                           << 8 << 250;
    }

    void fastPath()
    {
        QFETCH(QList<int>, sides);
        QFETCH(int, count);
        QFETCH(int, firstSide);
        FakeAccessibleElements source;
        source.add({1, 0, kWindow, "w", {}, ControlTypeId::Window, kPid});
        int parent = 1;
        for (int i = 0; i < sides.size(); ++i) {
            const int s = sides.at(i);
            // Ids start at 2 because the window element is 1, and each square becomes the parent
            // of the next. Halving drops the remainder, so side 5 starts at (498, 398) and still
            // covers the point.
            source.add({i + 2, parent, QRect(500 - s / 2, 400 - s / 2, s, s), QString::number(s), {}, ControlTypeId::Button, kPid});
            parent = i + 2;
        }
        const QList<UIElementInfo> result = CollectUIAutomationElementsFromWindow(&source, m_tree, queryAt(QPoint(500, 400)));
        QCOMPARE(result.size(), count);
        // The size check above returns from the test on a mismatch, so first() is not called on an
        // empty list.
        QCOMPARE(result.first().rect.size(), QSize(firstSide, firstSide));
        QCOMPARE(result.first().controlType, QStringLiteral("Button"));
    }

    void desktopIsNeverSearched_data()
    {
        QTest::addColumn<QString>("windowClass");
        QTest::addColumn<bool>("desktopType");
        QTest::addColumn<bool>("empty");
        QTest::newRow("Progman") << "Progman" << false << true;
        QTest::newRow("WorkerW") << "WorkerW" << false << true;
        QTest::newRow("other case is no desktop") << "progman" << false << false;
        QTest::newRow("desktop window type") << "xfdesktop" << true << true;
    }

    void desktopIsNeverSearched()
    {
        QFETCH(QString, windowClass);
        QFETCH(bool, desktopType);
        QFETCH(bool, empty);
        // Drops the window from init() so that id 1 can be added again with the class under test.
        m_tree.clear();
        FakeWindowTree::Node node{1, 0, kWindow, {}, kPid, "w", windowClass};
        node.desktop = desktopType;
        m_tree.add(node);
        FakeAccessibleElements source;
        source.add({1, 0, kWindow, "w", {}, ControlTypeId::Window, kPid});
        QCOMPARE(CollectUIAutomationElementsFromWindow(&source, m_tree, queryAt(QPoint(500, 400))).isEmpty(), empty);
    }

    // Without hit testing the window's tree is searched breadth-first for the smallest element
    // under the point: S (20 x 20) with its child T (10 x 10), after a subtree far off screen
    // that holds an even smaller element and siblings of S that lie elsewhere.
    void breadthFirstSearch_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("siblings");
        QTest::addColumn<QList<QRect>>("expected");
        // The edge row relies on 490 + 20 = 510 and 390 + 20 = 410. QRect::contains would reject
        // that point, since the last pixel inside is (509, 409).
        const QRect s(490, 390, 20, 20);
        const QRect t(495, 395, 10, 10);
        QTest::newRow("smaller child found before the countdown ends") << QPoint(500, 400) << 20 << QList<QRect>{t, s, kWindow};
        QTest::newRow("countdown ends the search") << QPoint(500, 400) << 40 << QList<QRect>{s, kWindow};
        QTest::newRow("right and bottom edges count as inside") << QPoint(510, 410) << 40 << QList<QRect>{s, kWindow};
    }

    void breadthFirstSearch()
    {
        QFETCH(QPoint, point);
        QFETCH(int, siblings);
        QFETCH(QList<QRect>, expected);
        FakeAccessibleElements source;
        source.hitTesting = false;
        source.add({1, 0, kWindow, "w", {}, ControlTypeId::Window, kPid});
        source.add({2, 1, QRect(10001, 0, 50, 50), "far", {}, ControlTypeId::Pane, kPid});
        // Its 9 x 9 area of 81 is below T's 100 and it covers (500, 400), so it would be the
        // smallest match if the search entered the far subtree.
        source.add({3, 2, QRect(498, 398, 9, 9), "under far", {}, ControlTypeId::Button, kPid});
        source.add({4, 1, QRect(490, 390, 0, 20), "no area", {}, ControlTypeId::Pane, kPid});
        // Another trap: 8 x 8 and under the point, but below a parent of zero width, whose subtree
        // must be skipped too.
        source.add({5, 4, QRect(499, 399, 8, 8), "under no area", {}, ControlTypeId::Button, kPid});
        source.add({6, 1, QRect(490, 390, 20, 20), "S", {}, ControlTypeId::Pane, kPid});
        // These are children of the window like S, so breadth-first order visits them all before
        // T, one level deeper. Twenty leave the countdown time to reach T, forty use it up.
        for (int i = 0; i < siblings; ++i)
            source.add({100 + i, 1, QRect(10 * i, 700, 9, 9), "sibling", {}, ControlTypeId::Button, kPid});
        source.add({7, 6, QRect(495, 395, 10, 10), "T", {}, ControlTypeId::Button, kPid});
        QCOMPARE(rectsOf(CollectUIAutomationElementsFromWindow(&source, m_tree, queryAt(point))), expected);

        // A cancelled search answers nothing.
        ElementQuery cancelled = queryAt(point);
        // The flag is set before the call, and the same tree has just given results, so an empty
        // list can only come from the cancellation.
        cancelled.cancel = std::make_shared<std::atomic<bool>>(true);
        QVERIFY(CollectUIAutomationElementsFromWindow(&source, m_tree, cancelled).isEmpty());
    }

    void controlTypeNames_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("button") << 50000 << "Button";
        QTest::newRow("edit") << 50004 << "Edit";
        QTest::newRow("tree") << 50023 << "Tree";
        QTest::newRow("pane") << 50033 << "Pane";
        // An id without a known name becomes "Type" followed by the number.
        QTest::newRow("unknown") << 50026 << "Type50026";
    }

    void controlTypeNames()
    {
        QFETCH(int, id);
        QFETCH(QString, name);
        QCOMPARE(WindowDetector::controlTypeName(id), name);
    }
};

SKARBO_TEST_MAIN(ElementCollectionTest)
#include "ElementCollectionTest.moc"
