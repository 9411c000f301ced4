/*
 * Runs tasks one after another on a single worker thread and keeps the accessibility source that
 * only this thread may use. Callers queue a task under the mutex, and the worker takes it from the
 * front and runs it with the mutex released, so queueing goes on meanwhile. The source is created
 * on first use by a task, and dropping it is itself a task.
 */
#include "detection/UIAExecutor.h"

#include "platform/AccessibleElements.h"

struct UIAExecutor::State
{
    std::mutex mutex;
    std::condition_variable condition;
    std::deque<Task> tasks;
    bool stop = false;
    bool finished = false;
    std::condition_variable finishedCondition;
    // Atomic because other threads compare it without the mutex. Until the worker stores its id,
    // the default value matches no running thread.
    std::atomic<std::thread::id> workerId{};
};

UIAExecutor::UIAExecutor(std::chrono::milliseconds timeout, std::chrono::milliseconds exitWait)
    : m_timeout(timeout), m_exitWait(exitWait), m_state(std::make_shared<State>())
{
    // The worker owns a share of the state, so an abandoned worker never touches freed memory.
    m_thread = std::thread(&UIAExecutor::workerLoop, m_state);
}

UIAExecutor::~UIAExecutor()
{
    std::unique_lock<std::mutex> lock(m_state->mutex);
    // The worker looks at this flag only once the queue is empty, so all queued tasks together,
    // not just the current one, must end within the exit wait.
    m_state->stop = true;
    m_state->condition.notify_one();
    const bool done = m_state->finishedCondition.wait_for(lock, m_exitWait, [this] { return m_state->finished; });
    lock.unlock();
    if (!m_thread.joinable())
        return;
    if (done) {
        m_thread.join();
    } else {
        qWarning() << "[UIAExecutor] A UIA task is still running at exit; leaving its thread behind";
        m_thread.detach();
    }
}

UIAExecutor &UIAExecutor::instance()
{
    static UIAExecutor executor;
    return executor;
}

bool UIAExecutor::isWorkerThread() const
{
    return m_state->workerId.load() == std::this_thread::get_id();
}

bool UIAExecutor::onSharedWorker()
{
    return instance().isWorkerThread();
}

void UIAExecutor::enqueue(Task task, UIATaskPriority priority)
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    if (priority == UIATaskPriority::High)
        m_state->tasks.push_front(std::move(task));
    else
        m_state->tasks.push_back(std::move(task));
    // Waking one is enough: only the worker waits on this condition, while the destructor has its
    // own.
    m_state->condition.notify_one();
}

void UIAExecutor::workerLoop(std::shared_ptr<State> state)
{
    state->workerId.store(std::this_thread::get_id());
    for (;;) {
        Task task;
        {
            std::unique_lock<std::mutex> lock(state->mutex);
            state->condition.wait(lock, [&] { return state->stop || !state->tasks.empty(); });
            if (state->tasks.empty()) {
                // Stop requested and everything queued before it has run.
                state->finished = true;
                state->finishedCondition.notify_all();
                return;
            }
            task = std::move(state->tasks.front());
            state->tasks.pop_front();
        }
        // An exception leaving the thread function would terminate the process, so it ends here
        // and the next task runs.
        try {
            task();
        } catch (...) {
            // Tasks queued with post() report nothing; runSync's wrapper never throws.
        }
    }
}

namespace {

// Lives on the shared worker only: the accessibility library is used from that one thread.
std::unique_ptr<AccessibleElements> &workerSource()
{
    // Never destroyed: at exit the worker may already be gone or abandoned.
    static auto *source = new std::unique_ptr<AccessibleElements>();
    return *source;
}

std::atomic<bool> s_sourceReady{false};

} // namespace

bool AccessibilityStarted()
{
    return s_sourceReady.load();
}

AccessibleElements *GetCachedAutomation()
{
    // This check is what lets the source go without a lock.
    if (!UIAExecutor::onSharedWorker())
        return nullptr;
    std::unique_ptr<AccessibleElements> &source = workerSource();
    if (!source) {
        source = AccessibleElements::create();
        s_sourceReady.store(true);
    }
    return source.get();
}

void ResetCachedAutomation()
{
    // High priority puts the reset ahead of tasks already queued, so they get a new source. Called
    // on the worker, it runs at once.
    UIAExecutor::instance().runSyncFor<bool>(
        [] {
            workerSource().reset();
            s_sourceReady.store(false);
            return true;
        },
        UIATaskPriority::High);
}
