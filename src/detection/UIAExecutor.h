#pragma once

#include "detection/UIElementInfo.h"

#include <QDebug>
#include <QList>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>

class AccessibleElements;

enum class UIATaskPriority : int {
    High = 0,  // runs next, ahead of every queued task: High tasks run newest first
    Normal = 1 // queued at the tail
};

// One worker thread that runs every accessibility query of the process. The accessibility
// library is not thread-safe, so no other thread touches it: callers hand tasks to the
// worker and wait for their answer at most `timeout()` (4000 ms).
class UIAExecutor
{
public:
    using Task = std::function<void()>;

    explicit UIAExecutor(std::chrono::milliseconds timeout = std::chrono::milliseconds(4000),
                         std::chrono::milliseconds exitWait = std::chrono::milliseconds(1000));
    // Stops the worker once the queue is drained. A task still running after `exitWait` is
    // abandoned with its thread, so that the program never hangs on exit.
    ~UIAExecutor();
    UIAExecutor(const UIAExecutor &) = delete;
    UIAExecutor &operator=(const UIAExecutor &) = delete;

    // The process-wide executor, started by the first call.
    static UIAExecutor &instance();

    // Runs `task` on the worker and returns its list; an empty list when it did not finish in
    // time (the task still runs, its answer is dropped). An exception escaping the task is
    // rethrown here. Called on the worker itself, the task runs inline.
    template<typename F>
    QList<UIElementInfo> runSync(F &&task, UIATaskPriority priority)
    {
        return runSyncFor<QList<UIElementInfo>>(std::forward<F>(task), priority);
    }

    // The same for a task of any result type; `R()` on time-out.
    template<typename R, typename F>
    R runSyncFor(F &&task, UIATaskPriority priority)
    {
        return runSyncWithin<R>(std::forward<F>(task), priority, m_timeout);
    }

    // The same with a wait of its own; a short wait (the GUI thread's) gives up silently.
    template<typename R, typename F>
    R runSyncWithin(F &&task, UIATaskPriority priority, std::chrono::milliseconds wait, bool logTimeout = true)
    {
        if (isWorkerThread())
            return task();
        auto promise = std::make_shared<std::promise<R>>();
        std::future<R> future = promise->get_future();
        enqueue(
            [t = std::decay_t<F>(std::forward<F>(task)), promise]() mutable {
                try {
                    if constexpr (std::is_void_v<R>) {
                        t();
                        promise->set_value();
                    } else {
                        promise->set_value(t());
                    }
                } catch (...) {
                    promise->set_exception(std::current_exception());
                }
            },
            priority);
        if (future.wait_for(wait) == std::future_status::ready)
            return future.get();
        if (logTimeout)
            qWarning() << "[UIAExecutor] ⚠️ UIA task timed out after" << wait.count() << "ms";
        return R();
    }

    // Queues a task without waiting for it.
    void post(Task task, UIATaskPriority priority) { enqueue(std::move(task), priority); }

    std::chrono::milliseconds timeout() const { return m_timeout; }
    // Whether the calling thread is this executor's worker.
    bool isWorkerThread() const;
    // Whether the calling thread is the worker of the process-wide executor.
    static bool onSharedWorker();

private:
    struct State;
    void enqueue(Task task, UIATaskPriority priority);
    static void workerLoop(std::shared_ptr<State> state);

    std::chrono::milliseconds m_timeout;
    std::chrono::milliseconds m_exitWait;
    std::shared_ptr<State> m_state;
    std::thread m_thread;
};

// The accessibility access of the calling thread: the process-wide accessible-element source
// on the shared executor's worker (set up there on first use), null on every other thread,
// which must submit its work to the executor instead.
AccessibleElements *GetCachedAutomation();
// Drops the worker's element source, so that the next use chooses a backend again.
void ResetCachedAutomation();
// Whether the worker's element source has been set up (the accessibility connection made).
// Any thread.
bool AccessibilityStarted();
