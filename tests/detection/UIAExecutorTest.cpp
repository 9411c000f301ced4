/*
 * Tests the task queue of UIAExecutor: its order, the time-out of runSync(), exceptions, nested
 * calls and the bounded wait on destruction. A Gate blocks the worker where a test needs a task
 * that does not end by itself. Tasks that can outlive the call or the executor hold their state
 * through shared_ptr copies, because an abandoned task still runs to its end after the caller has
 * moved on.
 */
#include "support/TestMain.h"

#include "detection/UIAExecutor.h"

#include <QElapsedTimer>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>

using namespace std::chrono_literals;

namespace {

// A gate the worker waits at until the test opens it.
struct Gate
{
    std::mutex mutex;
    std::condition_variable condition;
    // Stays true once set, so a task that reaches the gate after release() passes straight
    // through.
    bool open = false;
    void wait()
    {
        std::unique_lock<std::mutex> lock(mutex);
        // The predicate covers both spurious wake-ups and a release() that came before the wait.
        condition.wait(lock, [this] { return open; });
    }
    void release()
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Changed under the mutex, so it cannot slip in between a waiter's check and its going to
        // sleep, which would lose the notification.
        open = true;
        condition.notify_all();
    }
};

QList<UIElementInfo> named(const QString &name)
{
    return {UIElementInfo{QRect(1, 2, 3, 4), name, {}, QStringLiteral("Button")}};
}

// A Qt message handler is a plain function pointer and cannot capture, so the messages are
// gathered in a variable at file level.
QStringList s_messages;
void collect(QtMsgType, const QMessageLogContext &, const QString &message)
{
    s_messages.append(message);
}

} // namespace

class UIAExecutorTest : public QObject
{
    Q_OBJECT
private slots:
    void highTasksRunNewestFirstAheadOfNormal()
    {
        UIAExecutor executor;
        auto gate = std::make_shared<Gate>();
        auto order = std::make_shared<QStringList>();
        auto mutex = std::make_shared<std::mutex>();
        // Returns a task that appends its label. Just the pointer is kept, which is fine for
        // string literals.
        auto note = [order, mutex](const char *s) {
            return [order, mutex, s] {
                std::lock_guard<std::mutex> lock(*mutex);
                order->append(QString::fromLatin1(s));
            };
        };
        executor.post([gate] { gate->wait(); }, UIATaskPriority::Normal);
        executor.post(note("normal"), UIATaskPriority::Normal);
        executor.post(note("high 1"), UIATaskPriority::High);
        executor.post(note("high 2"), UIATaskPriority::High);
        gate->release();
        // A Normal task queued last runs after all of them.
        const QList<UIElementInfo> last = executor.runSync([] { return named("last"); }, UIATaskPriority::Normal);
        QCOMPARE(last.first().name, QStringLiteral("last"));
        std::lock_guard<std::mutex> lock(*mutex);
        // Posted as normal, high 1, high 2. High tasks are taken last in, first out, and the
        // normal one follows. runSync() has returned by now, so all three notes are in.
        QCOMPARE(*order, (QStringList{"high 2", "high 1", "normal"}));
    }

    void timeoutGivesEmptyListAndLogsOnce()
    {
        UIAExecutor executor(150ms);
        auto gate = std::make_shared<Gate>();
        auto finished = std::make_shared<std::atomic<bool>>(false);
        s_messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collect);
        QElapsedTimer timer;
        timer.start();
        const QList<UIElementInfo> result = executor.runSync(
            [gate, finished] {
                // The gate is still closed, so nothing but the time-out can end the caller's wait;
                // "late" reaches nobody.
                gate->wait();
                finished->store(true);
                return named("late");
            },
            UIATaskPriority::High);
        const qint64 waited = timer.elapsed();
        // Restored before the first check, since a failing QVERIFY leaves the function at once and
        // would leave the handler installed.
        qInstallMessageHandler(previous);
        QVERIFY(result.isEmpty());
        QVERIFY2(waited >= 140, qPrintable(QString::number(waited)));
        // Comparing the whole list also proves that there was exactly one message.
        QCOMPARE(s_messages, QStringList{"[UIAExecutor] ⚠️ UIA task timed out after 150 ms"});

        // The abandoned task still completes; a task queued behind it then has its turn.
        gate->release();
        QCOMPARE(executor.runSync([] { return named("next"); }, UIATaskPriority::High).first().name,
                 QStringLiteral("next"));
        QVERIFY(finished->load());
    }

    void exceptionReachesTheCaller()
    {
        UIAExecutor executor;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, executor.runSync(
                                                         []() -> QList<UIElementInfo> {
                                                             // The lambda spells out its return type because a
                                                             // body that only throws would be deduced as void.
                                                             throw std::runtime_error("provider fault");
                                                         },
                                                         UIATaskPriority::High));
        // The worker has to survive the exception and serve the next task.
        QCOMPARE(executor.runSync([] { return named("after"); }, UIATaskPriority::Normal).size(), 1);
    }

    void nestedCallRunsInline()
    {
        // Queued behind itself, the inner task would wait for the outer one until the time-out
        // and come back empty.
        UIAExecutor executor(30s);
        bool onWorker = false;
        const QList<UIElementInfo> result = executor.runSync(
            [&executor, &onWorker] {
                onWorker = executor.isWorkerThread();
                return executor.runSync([] { return named("inner"); }, UIATaskPriority::Normal);
            },
            UIATaskPriority::High);
        QCOMPARE(result.size(), 1);
        QCOMPARE(result.first().name, QStringLiteral("inner"));
        QVERIFY(onWorker);
        QVERIFY(!executor.isWorkerThread());
    }

    void exitDrainsQueuedTasks()
    {
        auto ran = std::make_shared<std::atomic<int>>(0);
        {
            UIAExecutor executor;
            // Keeps the worker busy while the five counting tasks queue up, so that the destructor
            // at the end of the scope meets a queue with work in it.
            executor.post([] { std::this_thread::sleep_for(50ms); }, UIATaskPriority::Normal);
            for (int i = 0; i < 5; ++i)
                executor.post([ran] { ++*ran; }, UIATaskPriority::Normal);
        }
        QCOMPARE(ran->load(), 5);
    }

    void exitWaitIsBounded()
    {
        auto gate = std::make_shared<Gate>();
        auto after = std::make_shared<std::atomic<bool>>(false);
        QElapsedTimer timer;
        timer.start();
        {
            // The first duration limits runSync(), the second how long the destructor waits for
            // the worker.
            UIAExecutor executor(4000ms, 300ms);
            executor.post([gate] { gate->wait(); }, UIATaskPriority::Normal);
            executor.post([after] { after->store(true); }, UIATaskPriority::Normal);
            std::this_thread::sleep_for(20ms);
        }
        const qint64 waited = timer.elapsed();
        // The lower bound shows that the destructor did wait for its 300 ms; the upper one is
        // loose and just rules out waiting for the gate.
        QVERIFY2(waited >= 290 && waited < 20000, qPrintable(QString::number(waited)));
        // The abandoned worker finishes its queue once unblocked, on memory it owns.
        gate->release();
        QTRY_VERIFY_WITH_TIMEOUT(after->load(), 30000);
    }
};

SKARBO_TEST_MAIN(UIAExecutorTest)
#include "UIAExecutorTest.moc"
