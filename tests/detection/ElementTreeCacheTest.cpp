/*
 * Exercises the per-window element tree cache through WindowDetector, on top of fake window,
 * process and accessibility sources. A case either lets a query build the tree or writes entries
 * straight into wpfCache() under wpfCacheMutex(), then calls the detector and reads the map again.
 * The lock is held in narrow scopes and is released before each detector call. Time comes from
 * m_now, so entries age by backdating createdAt or by moving m_now on, without real waiting.
 */
#include "support/TestMain.h"

#include "detection/ElementTreeCache.h"
#include "detection/UIAExecutor.h"
#include "detection/WindowDetector.h"
#include "platform/AccessibleElements.h"
#include "platform/ProcessFacts.h"
#include "platform/WindowTree.h"

namespace {

constexpr qint64 kPid = 500;
constexpr qint64 kStart = 1000000000;
// A Qt window: its framework keeps element trees, fresh for 10 s.
const QRect kWindow(100, 100, 400, 300);
const QRect kButton(120, 120, 100, 30);

// Builds a finished entry with one element that fills the window. The title follows the same
// "w<id>" pattern as addWindow(), so an entry agrees with its fake window until a test changes one
// of the two.
WPFCacheEntry entryFor(quint64 window, const QRect &rect, qint64 createdAt)
{
    WPFCacheEntry e;
    WindowInfo element;
    element.rect = rect;
    element.isUIElement = true;
    e.elements = {element};
    e.rootWindow = window;
    e.createdAt = createdAt;
    e.windowRect = rect;
    e.windowTitle = QStringLiteral("w%1").arg(window);
    return e;
}

} // namespace

class ElementTreeCacheTest : public QObject
{
    Q_OBJECT
private:
    std::shared_ptr<FakeWindowTree> m_tree;
    std::shared_ptr<FakeProcessFacts> m_facts;
    FakeAccessibleElements m_model;
    // In milliseconds. The clock lambda reads it at each call, so a change takes effect at once.
    qint64 m_now = kStart;

    void addWindow(quint64 id, const QRect &rect) { m_tree->add({id, 0, rect, {}, kPid, QStringLiteral("w%1").arg(id), "QWidget"}); }

private slots:
    void init()
    {
        m_now = kStart;
        m_tree = std::make_shared<FakeWindowTree>();
        m_facts = std::make_shared<FakeProcessFacts>();
        m_facts->set(kPid, {QStringLiteral("fixture"), false, {}});
        WindowTree::setInstance(m_tree);
        ProcessFacts::setInstance(m_facts);
        WindowDetector::setClockForTesting([this] { return m_now; });
        // Must differ from kPid, because windows of our own process are looked through.
        WindowDetector::setOwnProcessIdForTesting(1);
        WindowDetector::clearElementTreeCacheForTesting();
        WindowDetector::clearRecentWindowsForTesting();
        addWindow(1, kWindow);
        m_model = FakeAccessibleElements();
        m_model.add({1, 0, kWindow, "w1", {}, ControlTypeId::Window, kPid});
        m_model.add({2, 1, kButton, "OK", {}, ControlTypeId::Button, kPid});
        m_model.add({3, 1, QRect(300, 200, 50, 20), "label", {}, ControlTypeId::Text, kPid});
        // Each source gets its own copy of the model. The factory is set before
        // ResetCachedAutomation(), so that whatever is created after the reset comes from the
        // fake.
        AccessibleElements::setFactoryForTesting([this] { return std::make_unique<FakeAccessibleElements>(m_model); });
        ResetCachedAutomation();
    }

    void cleanup()
    {
        // The factory and clock lambdas capture this, so both have to be taken out again before
        // the test object goes away.
        AccessibleElements::setFactoryForTesting(nullptr);
        ResetCachedAutomation();
        WindowDetector::clearElementTreeCacheForTesting();
        WindowTree::setInstance(nullptr);
        ProcessFacts::setInstance(nullptr);
        WindowDetector::setClockForTesting(nullptr);
        WindowDetector::setOwnProcessIdForTesting(0);
    }

    // The first element query builds the tree in the background and answers live; once built,
    // queries answer from the tree alone.
    void buildThenHit()
    {
        const QPoint onButton(130, 130);
        QList<WindowInfo> live = WindowDetector::getHierarchyAt(onButton, 1.0, 0, UIDetectionMode::ElementOnly, {});
        QVERIFY(!live.isEmpty());
        QCOMPARE(live.first().rect, kButton);
        QCOMPARE(live.last().hwnd, quint64(1)); // the native window follows
        QTRY_VERIFY_WITH_TIMEOUT(WindowDetector::isCacheValid(1), 30000);
        // False once the tree is finished. markersAndForce() sees it true for an entry that is
        // still marked as building, even one 10 s old.
        QVERIFY(!WindowDetector::hasCachedTreeAt(onButton, 1.0));

        const QList<WindowInfo> hit = WindowDetector::getHierarchyAt(onButton, 1.0, 0, UIDetectionMode::ElementOnly, {});
        // The label at (300, 200) is in the tree too, but does not contain (130, 130).
        QCOMPARE(hit.size(), 2); // the button, then the window element; no native windows
        QCOMPARE(hit.at(0).rect, kButton);
        QCOMPARE(hit.at(1).rect, kWindow);
        QVERIFY(hit.at(0).isUIElement && hit.at(1).isUIElement && hit.at(1).hwnd == 0);
        QMutexLocker lock(&wpfCacheMutex());
        // Just the second query counts as a hit: neither the live answer nor the two checks in
        // between raise the number.
        QCOMPARE(wpfCache().value(1).hitCount, 1);
    }

    void markersAndForce_data()
    {
        QTest::addColumn<qint64>("markerAge");
        QTest::addColumn<bool>("force");
        QTest::addColumn<bool>("built");
        QTest::newRow("9 s old marker: a build is under way") << qint64(9000) << false << false;
        QTest::newRow("10 s old marker is abandoned") << qint64(10000) << false << true;
        QTest::newRow("forced") << qint64(9000) << true << true;
    }

    void markersAndForce()
    {
        QFETCH(qint64, markerAge);
        QFETCH(bool, force);
        QFETCH(bool, built);
        {
            WPFCacheEntry marker;
            marker.rootWindow = 1;
            marker.building = true;
            marker.createdAt = m_now - markerAge;
            QMutexLocker lock(&wpfCacheMutex());
            wpfCache().insert(1, marker);
        }
        QVERIFY(WindowDetector::hasCachedTreeAt(QPoint(130, 130), 1.0));
        // The outcome is read right after the call, so the build has to be complete on return. If
        // it is refused, the marker stays in place with building still set.
        WindowDetector::buildCacheForWindow(1, 1.0, force);
        QMutexLocker lock(&wpfCacheMutex());
        const WPFCacheEntry entry = wpfCache().value(1);
        QCOMPARE(!entry.building, built);
        if (built) {
            QCOMPARE(entry.elements.size(), 3);
            // The areas are 50 × 20 = 1000 for the label, 100 × 30 = 3000 for the button and 400 ×
            // 300 = 120000 for the window.
            QCOMPARE(entry.elements.first().rect, QRect(300, 200, 50, 20)); // smallest first
            QCOMPARE(entry.windowRect, kWindow);
        }
    }

    // Past its 10 s, a tree is still valid while its window is unchanged.
    void validityOfAnAgedTree()
    {
        {
            QMutexLocker lock(&wpfCacheMutex());
            wpfCache().insert(1, entryFor(1, kWindow, m_now - 20000));
        }
        QVERIFY(WindowDetector::isCacheValid(1));
        {
            QMutexLocker lock(&wpfCacheMutex());
            // entryFor() leaves lastAccessTime alone, so this value was written by the successful
            // validity check.
            QCOMPARE(wpfCache().value(1).lastAccessTime, m_now);
        }
        m_tree->remove(1);
        // Same id, size and title: a shift of 5 pixels is enough to make the tree invalid.
        addWindow(1, kWindow.translated(5, 0)); // moved
        QVERIFY(!WindowDetector::isCacheValid(1));
    }

    // 35 trees: the five idle longest per use go.
    void valueBasedCap()
    {
        // Marks detection as active, so that the cleanup below makes a normal pass and not the
        // idle one.
        WindowDetector::noteActivity();
        {
            QMutexLocker lock(&wpfCacheMutex());
            for (int i = 0; i < 35; ++i) {
                const quint64 id = 1000 + i;
                const QRect rect(i, 0, 200, 200);
                addWindow(id, rect);
                // Entry i is i seconds old. Each one matches its window, so none is dropped for
                // being out of date.
                WPFCacheEntry e = entryFor(id, rect, m_now - 1000 * i);
                e.hitCount = i == 34 ? 9 : 0; // much used: idle 34 s / 10
                wpfCache().insert(id, e);
            }
        }
        WindowDetector::cleanupExpiredWPFCache();
        QMutexLocker lock(&wpfCacheMutex());
        QCOMPARE(wpfCache().size(), 30);
        // These have been idle for 29 to 33 s with no hits. Window 1034 is older at 34 s, but its
        // 9 hits bring it to 34 / (9 + 1) = 3.4 s, so it stays with 1000 to 1028: 29 + 1 = 30
        // trees.
        for (quint64 id : {1029, 1030, 1031, 1032, 1033})
            QVERIFY2(!wpfCache().contains(id), qPrintable(QString::number(id)));
        QVERIFY(wpfCache().contains(1034));
    }

    // Ten minutes without detection: one slimming pass, then normal passes.
    void idleSlimmingThenNormalPass()
    {
        WindowDetector::noteActivity();
        addWindow(2, QRect(600, 100, 200, 200));
        WindowDetector::recordRecentWindow(2);
        {
            QMutexLocker lock(&wpfCacheMutex());
            wpfCache().insert(1, entryFor(1, kWindow, m_now));
            WPFCacheEntry changed = entryFor(2, QRect(600, 100, 200, 200), m_now);
            // The live window is titled "w2", so this entry no longer matches it. The slimming
            // pass drops it and keeps the tree of window 1, although that is ten minutes old by
            // then.
            changed.windowTitle = QStringLiteral("old title");
            wpfCache().insert(2, changed);
        }
        m_now += 600000;
        WindowDetector::cleanupExpiredWPFCache();
        QVERIFY(WindowDetector::idleSlimmed());
        QCOMPARE(WindowDetector::recentWindowCount(), 0);
        {
            QMutexLocker lock(&wpfCacheMutex());
            QVERIFY(wpfCache().contains(1));
            QVERIFY(!wpfCache().contains(2));
        }
        // Still idle: the normal pass, which drops the tree of a closed window.
        m_tree->remove(1);
        WindowDetector::cleanupExpiredWPFCache();
        QMutexLocker lock(&wpfCacheMutex());
        QVERIFY(wpfCache().isEmpty());
    }
};

SKARBO_TEST_MAIN(ElementTreeCacheTest)
#include "ElementTreeCacheTest.moc"
