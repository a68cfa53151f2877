/*
 * Collects actions from any thread under one mutex and runs them in batches on the thread that
 * calls Drain. Once Close has set closed_, Post refuses everything.
 */
#include "runtime/engine/core/MainThreadQueue.h"

#include "runtime/engine/core/Debug.h"

namespace engine {

bool MainThreadQueue::Post(Action action) {
    std::lock_guard lock(mutex_);
    if (closed_) {
        return false;
    }
    pending_.push_back(std::move(action));
    return true;
}

std::size_t MainThreadQueue::Drain() {
    std::vector<Action> batch;
    {
        std::lock_guard lock(mutex_);
        // The batch is taken under the lock but run without it; an action that calls Post would
        // otherwise deadlock on mutex_.
        batch.swap(pending_);
    }
    for (auto& action : batch) {
        try {
            action();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
    return batch.size();
}

void MainThreadQueue::Close() {
    std::vector<Action> dropped;
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
        dropped.swap(pending_);
    }
    // Destroyed outside the lock: an action's captures may post (and be refused) as they go.
}

std::size_t MainThreadQueue::PendingCount() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

} // namespace engine
