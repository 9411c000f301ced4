/*
 * Tests how FrameworkProfiler names the framework behind a window. classify() is given class,
 * process and title directly, while identify() takes a window id and looks these up through the
 * fake WindowTree and ProcessFacts, so a test changes the answer by swapping the fake window or
 * process. Each test makes its own profiler and counts from an empty cache.
 */
#include "support/TestMain.h"

#include "detection/FrameworkProfiler.h"
#include "platform/ProcessFacts.h"
#include "platform/WindowTree.h"

// Test data columns carry their values through Qt's meta-type system, which this declares the enum
// to.
Q_DECLARE_METATYPE(FrameworkType)

class FrameworkProfilerTest : public QObject
{
    Q_OBJECT
private:
    std::shared_ptr<FakeWindowTree> m_tree;
    std::shared_ptr<FakeProcessFacts> m_facts;

private slots:
    void init()
    {
        m_tree = std::make_shared<FakeWindowTree>();
        m_facts = std::make_shared<FakeProcessFacts>();
        WindowTree::setInstance(m_tree);
        ProcessFacts::setInstance(m_facts);
    }

    void cleanup()
    {
        WindowTree::setInstance(nullptr);
        ProcessFacts::setInstance(nullptr);
    }

    void scoring_data()
    {
        QTest::addColumn<QString>("windowClass");
        QTest::addColumn<QString>("process");
        QTest::addColumn<QString>("title");
        QTest::addColumn<FrameworkType>("type");
        QTest::addColumn<int>("confidence");
        QTest::newRow("notepad: fallback") << "Notepad" << "notepad" << "a.txt" << FrameworkType::Win32 << 35;
        // This row and the next share one window class, so process and title have to tell Electron
        // from Chromium.
        QTest::newRow("vs code") << "Chrome_WidgetWin_1" << "Code" << "main.cpp - Visual Studio Code"
                                 << FrameworkType::Electron << 100;
        QTest::newRow("chrome") << "Chrome_WidgetWin_1" << "chrome" << "News - Google Chrome"
                                << FrameworkType::Chromium << 100;
        // Both names contain "pp", inside "Application".
        QTest::newRow("uwp beats office's pp") << "ApplicationFrameWindow" << "ApplicationFrameHost" << ""
                                               << FrameworkType::UWP << 75;
        QTest::newRow("tie goes to the lower type") << "Chrome_RenderWidgetHostHWND" << "zzz" << "zzz"
                                                    << FrameworkType::Electron << 40;
        QTest::newRow("qt class, case-sensitive fallback") << "Qt6Thing" << "" << "" << FrameworkType::Qt << 40;
        // With nothing to match, the answer is Win32 and not Unknown; the confidence of 0 shows
        // that no rule scored.
        QTest::newRow("no match: win32") << "xterm" << "xterm" << "shell" << FrameworkType::Win32 << 0;
        // The fallback can choose a type without adding to the score: Electron here, still with
        // confidence 0.
        QTest::newRow("fallback: chrome in class") << "MyChromeHost" << "" << "" << FrameworkType::Electron << 0;
        QTest::newRow("fallback: explorer process") << "x" << "EXPLORER" << "" << FrameworkType::Explorer << 35;
    }

    void scoring()
    {
        QFETCH(QString, windowClass);
        QFETCH(QString, process);
        QFETCH(QString, title);
        QFETCH(FrameworkType, type);
        QFETCH(int, confidence);
        FrameworkProfiler profiler;
        // Starts at a value that no row expects, so the rows with confidence 0 also prove that
        // classify() writes the score.
        int score = -1;
        QCOMPARE(profiler.classify(windowClass, process, title, &score), type);
        QCOMPARE(score, confidence);
    }

    void strategiesAndNames()
    {
        FrameworkProfiler profiler;
        const DetectionStrategy defaults{300, 4, 6000, 8, false, 30000, false};
        QVERIFY(profiler.getStrategy(FrameworkType::Unknown) == defaults);
        // The value 11 is treated like Unknown, both for the strategy and for the name below.
        QVERIFY(profiler.getStrategy(FrameworkType(11)) == defaults);
        QVERIFY(profiler.getStrategy(FrameworkType::Qt) == (DetectionStrategy{400, 5, 4000, 10, true, 10000, true}));
        QVERIFY(profiler.getStrategy(FrameworkType::Explorer) ==
                (DetectionStrategy{600, 6, 2000, 12, true, 5000, false}));
        QCOMPARE(FrameworkProfiler::frameworkName(FrameworkType::WinForms), QStringLiteral("WinForms"));
        QCOMPARE(FrameworkProfiler::frameworkName(FrameworkType(11)), QStringLiteral("Unknown"));
    }

    void identifyCachesPerWindow()
    {
        FrameworkProfiler profiler;
        m_tree->add({1, 0, QRect(0, 0, 100, 100), {}, 10, "", ""});
        m_facts->set(10, {QString(), false, {}});
        QCOMPARE(profiler.identify(1), FrameworkType::Unknown); // nothing to go by: cached as unknown
        QCOMPARE(profiler.cacheSize(), 1);
        // Id 0 and an id without a window also give Unknown, but leave no cache entry, unlike
        // window 1, which exists and merely has no texts.
        QCOMPARE(profiler.identify(0), FrameworkType::Unknown);
        QCOMPARE(profiler.identify(404), FrameworkType::Unknown);
        QCOMPARE(profiler.cacheSize(), 1);

        // The same id reused by a window of another class is identified afresh.
        m_tree->add({2, 0, QRect(0, 0, 100, 100), {}, 20, "Inbox - Slack", "Chrome_WidgetWin_1"});
        m_facts->set(20, {"slack", false, {}});
        QCOMPARE(profiler.identify(2), FrameworkType::Electron);
        m_tree->remove(2);
        m_tree->add({2, 0, QRect(0, 0, 100, 100), {}, 30, "Untitled", "Notepad"});
        m_facts->set(30, {"notepad", false, {}});
        QCOMPARE(profiler.identify(2), FrameworkType::Win32);
        // The same window again is answered from the cache, even once its process is gone.
        m_facts->set(30, {QString(), false, {}});
        QCOMPARE(profiler.identify(2), FrameworkType::Win32);
    }

    void leastRecentlyUsedEviction()
    {
        FrameworkProfiler profiler;
        qint64 clock = 0;
        // Every reading is one higher than the last, so no two uses tie and the eviction order is
        // fixed.
        profiler.setClockForTesting([&clock] { return ++clock; });
        for (quint64 id = 1; id <= 101; ++id) {
            m_tree->add({id, 0, QRect(0, 0, 10, 10), {}, qint64(id), QStringLiteral("w%1").arg(id), "x"});
            // The cache holds windows 1 to 100 at this point. This hit makes window 1 the newest,
            // which leaves 2 as the oldest.
            if (id == 101)
                QCOMPARE(profiler.identify(1), FrameworkType::Win32); // window 1 used recently
            QCOMPARE(profiler.identify(id), FrameworkType::Win32);
            // The 101st window exceeds the limit of 100, and the 50 least recently used go in one
            // sweep: 101 - 50 = 51. Evicting one at a time would keep the size at 100.
            QCOMPARE(profiler.cacheSize(), id <= 100 ? int(id) : 51);
        }
        // Windows 2 to 51 were the least recently used; 1, 52…101 stay.
        profiler.identify(1);
        // A hit leaves the size alone, which shows that window 1 survived; window 2 was evicted,
        // so asking for it below adds an entry and gives 52.
        QCOMPARE(profiler.cacheSize(), 51);
        profiler.identify(2);
        QCOMPARE(profiler.cacheSize(), 52);
    }
};

SKARBO_TEST_MAIN(FrameworkProfilerTest)
#include "FrameworkProfilerTest.moc"
