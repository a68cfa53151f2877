/*
 * Moves actions from any thread to the one that ran InitThread, through two queues that trade
 * places on each pass. Two dispatchers call Execute from their frame callbacks, while the
 * end-of-frame one drives it from a coroutine. RunOnThread bypasses the queue when it is already
 * on the right thread, and RunOnThreadAsync builds on it.
 */
#include "studio/core/threading/VexaThreadDispatcher.h"

#include "runtime/async/TaskCompletionSource.h"
#include "runtime/engine/core/Debug.h"

namespace studio {

HF_REGISTER_COMPONENT(studio::VexaThreadUpdateDispatcher)
HF_REGISTER_COMPONENT(studio::VexaThreadLateUpdateDispatcher)
HF_REGISTER_COMPONENT(studio::VexaThreadEndOfFrameDispatcher)

bool VexaThreadDispatcher::IsOnThread() const {
    // The acquire load pairs with the release store in InitThread, so thread_ is read only after
    // it has been written.
    return hasThread_.load(std::memory_order_acquire) && thread_ == std::this_thread::get_id();
}

void VexaThreadDispatcher::Enqueue(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    pendingActions_.push_back(std::move(action));
}

void VexaThreadDispatcher::InitThread() {
    thread_ = std::this_thread::get_id();
    hasThread_.store(true, std::memory_order_release);
}

void VexaThreadDispatcher::Execute() {
    {
        std::lock_guard lock(mutex_);
        if (pendingActions_.empty()) {
            return;
        }
        // The previous pass drained executingActions_, so the swap leaves an empty queue for new
        // actions.
        std::swap(pendingActions_, executingActions_);
    }
    while (!executingActions_.empty()) {
        std::function<void()> action = std::move(executingActions_.front());
        executingActions_.pop_front();
        // Calling an empty std::function throws, which would log an error for an action that has
        // nothing to do.
        if (!action) {
            continue;
        }
        // One failing action must not hold back the ones queued after it.
        try {
            action();
        } catch (const std::exception& e) {
            engine::Debug::LogError(GetTypeName() + "->Execute: action failed: " + e.what());
        } catch (...) {
            engine::Debug::LogError(GetTypeName() + "->Execute: action failed with a non-standard exception");
        }
    }
}

void VexaThreadEndOfFrameDispatcher::InitThread() {
    VexaThreadDispatcher::InitThread();
    StartCoroutine(RunAtEndOfFrames(), "VexaThreadEndOfFrameDispatcher");
}

engine::Routine VexaThreadEndOfFrameDispatcher::RunAtEndOfFrames() {
    for (;;) {
        // Yielding first keeps the opening pass out of InitThread and puts it at the end of a
        // frame.
        co_yield engine::WaitForEndOfFrame{};
        Execute();
    }
}

void ThreadExtensions::RunOnThread(IThreadDispatcher& dispatcher, std::function<void()> action) {
    // A direct call overtakes actions still queued, and its exceptions reach the caller instead of
    // Execute's log.
    if (dispatcher.IsOnThread()) {
        if (action) {
            action();
        }
        return;
    }
    dispatcher.Enqueue(std::move(action));
}

async::Task<void> ThreadExtensions::RunOnThreadAsync(IThreadDispatcher& dispatcher,
                                                     std::function<void(std::function<void()> done)> work) {
    async::TaskCompletionSource<void> tcs;
    // On the dispatcher's thread the work runs before the task is returned, so the task may
    // already be complete. Otherwise the lambda outlives this call, which is why it owns copies.
    RunOnThread(dispatcher, [tcs, work = std::move(work)]() {
        if (!work) {
            return;
        }
        try {
            work([tcs]() mutable { tcs.TrySetResult(); });
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("ThreadExtensions->RunOnThreadAsync: work failed: ") +
                                    e.what());
        }
    });
    return tcs.Task();
}

} // namespace studio
