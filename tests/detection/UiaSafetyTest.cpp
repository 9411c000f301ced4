/*
 * Tests which windows WindowDetector::shouldSkipUIAutomation() keeps element queries away from: by
 * process name, window class, rights, loaded modules and recent failures. Fakes supply these facts
 * through a window's process id. Failure records and our own rights are kept in WindowDetector
 * between calls, so init() and cleanup() clear them. realProcesses() leaves the fakes aside and
 * checks ProcProcessFacts against the running system.
 */
#include "support/TestMain.h"

#include "detection/WindowDetector.h"
#include "platform/ProcessFacts.h"
#include "platform/WindowTree.h"

#include <QFileInfo>

#include <algorithm>

#include <unistd.h>

class UiaSafetyTest : public QObject
{
    Q_OBJECT
private:
    std::shared_ptr<FakeWindowTree> m_tree;
    std::shared_ptr<FakeProcessFacts> m_facts;
    // Not reset by init(), so a test's advances carry over to the next one. Tests should depend on
    // differences in time and not on the absolute value.
    qint64 m_now = 1000000000;

private slots:
    void init()
    {
        m_tree = std::make_shared<FakeWindowTree>();
        m_facts = std::make_shared<FakeProcessFacts>();
        WindowTree::setInstance(m_tree);
        ProcessFacts::setInstance(m_facts);
        WindowDetector::setClockForTesting([this] { return m_now; });
        WindowDetector::clearUiaFailuresForTesting();
    }

    void cleanup()
    {
        WindowTree::setInstance(nullptr);
        ProcessFacts::setInstance(nullptr);
        WindowDetector::setClockForTesting(nullptr);
        WindowDetector::clearUiaFailuresForTesting();
    }

    void rules_data()
    {
        QTest::addColumn<QString>("process");
        QTest::addColumn<QString>("windowClass");
        QTest::addColumn<bool>("elevated");
        QTest::addColumn<bool>("selfElevated");
        QTest::addColumn<QStringList>("modules");
        QTest::addColumn<bool>("skip");
        const QStringList plain{"libc.so.6", "libQt6Core.so.6"};
        QTest::newRow("ordinary") << "kate" << "kate" << false << false << plain << false;
        QTest::newRow("blacklisted process, other case") << "ACRORD32" << "x" << false << false << plain << true;
        QTest::newRow("blacklist needs the whole name") << "AcroRd32x" << "x" << false << false << plain << false;
        QTest::newRow("blacklisted class, other case") << "app" << "ieframe" << false << false << plain << true;
        // Higher rights of the target matter only while we lack them: the next row has both sides
        // elevated and is not skipped.
        QTest::newRow("elevated target") << "app" << "x" << true << false << plain << true;
        QTest::newRow("elevated both") << "app" << "x" << true << true << plain << false;
        // One matching module is enough, even with an ordinary process name and class.
        QTest::newRow("html engine loaded") << "app" << "x" << false << false << QStringList{"MSHTML.DLL"} << true;
    }

    void rules()
    {
        QFETCH(QString, process);
        QFETCH(QString, windowClass);
        QFETCH(bool, elevated);
        QFETCH(bool, selfElevated);
        QFETCH(QStringList, modules);
        QFETCH(bool, skip);
        m_tree->add({5, 0, QRect(0, 0, 300, 200), {}, 500, "title", windowClass});
        m_facts->set(500, {process, elevated, modules});
        // Has to be set before the query, because our own rights are computed once and kept until
        // clearUiaFailuresForTesting(). init() calls that before each data row, so every row
        // starts afresh.
        m_facts->self = selfElevated;
        QCOMPARE(WindowDetector::shouldSkipUIAutomation(5), skip);
    }

    void vanishedAndUnreadable()
    {
        // Any warning fails this test, so windows and processes that cannot be looked up must be
        // handled silently.
        QTest::failOnWarning(QRegularExpression(".*"));
        QVERIFY(WindowDetector::shouldSkipUIAutomation(0));
        QVERIFY(WindowDetector::shouldSkipUIAutomation(99)); // no such window
        // A process that can't be inspected counts as elevated, unless we are.
        m_tree->add({6, 0, QRect(0, 0, 300, 200), {}, 600, "t", "c"});
        QVERIFY(WindowDetector::shouldSkipUIAutomation(6));
        m_facts->self = true;
        WindowDetector::clearUiaFailuresForTesting(); // computes our own rights again
        QVERIFY(!WindowDetector::shouldSkipUIAutomation(6));
    }

    void repeatedFailures()
    {
        // Two windows of processes whose names differ in case count against one record.
        m_tree->add({7, 0, QRect(0, 0, 300, 200), {}, 700, "a", "c"});
        m_tree->add({8, 0, QRect(400, 0, 300, 200), {}, 800, "b", "c"});
        m_facts->set(700, {"App", false, {}});
        m_facts->set(800, {"app", false, {}});
        WindowDetector::recordUiaFailure(7);
        QVERIFY(!WindowDetector::shouldSkipUIAutomation(8)); // one failure is forgiven
        m_now += 1000;
        WindowDetector::recordUiaFailure(8);
        // Window 7 failed only once itself; the second failure came from window 8 and counts
        // through the shared process name.
        QVERIFY(WindowDetector::shouldSkipUIAutomation(7));
        // The block runs from the latest failure and not from the first: 299999 ms after it the
        // window is still skipped, and at 300000 ms it is free again.
        m_now += 299999;
        QVERIFY(WindowDetector::shouldSkipUIAutomation(7));
        m_now += 1; // five minutes after the latest failure
        QVERIFY(!WindowDetector::shouldSkipUIAutomation(7));
        WindowDetector::recordUiaFailure(7); // the count never falls back: blocked at once
        QVERIFY(WindowDetector::shouldSkipUIAutomation(7));

        // A process without a readable name records nothing.
        m_tree->add({9, 0, QRect(0, 300, 300, 200), {}, 900, "c", "c"});
        m_facts->set(900, {QString(), false, {}});
        WindowDetector::recordUiaFailure(9);
        // Two failures would block a named process, as they did above.
        WindowDetector::recordUiaFailure(9);
        QVERIFY(!WindowDetector::shouldSkipUIAutomation(9));
    }

    void realProcesses()
    {
        ProcProcessFacts proc;
        const qint64 self = QCoreApplication::applicationPid();
        QCOMPARE(proc.processName(self), QFileInfo(QCoreApplication::applicationFilePath()).fileName());
        // Elevated means an effective user id of 0, so the expected value depends on who runs the
        // test.
        QCOMPARE(proc.isElevated(self), geteuid() == 0);
        QCOMPARE(proc.selfElevated(), geteuid() == 0);
        const QStringList modules = proc.loadedModules(self);
        // The test itself uses Qt Core, so its own module list must include that library.
        // Comparing just the start of the name allows for any version suffix.
        QVERIFY2(std::any_of(modules.cbegin(), modules.cend(),
                             [](const QString &m) { return m.startsWith(QLatin1String("libQt6Core.so")); }),
                 qPrintable(modules.join(' ')));
        QVERIFY(proc.isElevated(1)); // init runs as root
        // Process id 0 counts as elevated and has no name, so it falls on the skipping side when
        // we are not elevated.
        QVERIFY(proc.isElevated(0));
        QVERIFY(proc.processName(0).isEmpty());
        // The directory goes first, so the dot in "My.App" has no effect, and then the last
        // suffix: "run.sh" becomes "run".
        QCOMPARE(ProcProcessFacts::baseNameOf("/opt/My.App/run.sh"), QStringLiteral("run"));
        // Only the part after the last dot is cut, so the 3 of "python3.11" stays.
        QCOMPARE(ProcProcessFacts::baseNameOf("/usr/bin/python3.11"), QStringLiteral("python3"));
    }
};

SKARBO_TEST_MAIN(UiaSafetyTest)
#include "UiaSafetyTest.moc"
