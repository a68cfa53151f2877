/*
 * Sources, tokens and registrations work on one shared state guarded by its mutex. Register stores
 * a callback under an id, Dispose erases it by that id, and Cancel sets the flag and takes the
 * whole list. Callbacks run outside the lock, and what they throw is logged and goes no further.
 */
#include "runtime/async/CancellationToken.h"

#include "runtime/engine/core/Debug.h"

namespace async {

namespace {
void RunCallback(const std::function<void()>& callback) {
    try {
        callback();
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
    } catch (...) {
        engine::Debug::LogError("CancellationToken: a cancellation callback threw a non-standard exception");
    }
}

void CancelState(const std::shared_ptr<detail::CancellationState>& state) {
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
    {
        std::lock_guard lock(state->mutex);
        if (state->canceled) {
            return;
        }
        state->canceled = true;
        // Taken out under the lock and run after it, so a callback may use the same token without
        // deadlocking on the non-recursive mutex.
        callbacks.swap(state->callbacks);
    }
    for (auto& entry : callbacks) {
        RunCallback(entry.second);
    }
}
} // namespace

void CancellationRegistration::Dispose() {
    // The registration holds the state weakly, so there is nothing to undo once all sources and
    // tokens are gone.
    auto state = state_.lock();
    state_.reset();
    if (!state) {
        return;
    }
    std::lock_guard lock(state->mutex);
    std::erase_if(state->callbacks, [this](const auto& entry) { return entry.first == id_; });
}

bool CancellationToken::IsCancellationRequested() const {
    if (!state_) {
        return false;
    }
    std::lock_guard lock(state_->mutex);
    return state_->canceled;
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) {
        throw OperationCanceledException();
    }
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!state_ || !callback) {
        return {};
    }
    {
        std::lock_guard lock(state_->mutex);
        if (!state_->canceled) {
            std::uint64_t id = state_->nextId++;
            state_->callbacks.emplace_back(id, std::move(callback));
            return CancellationRegistration(state_, id);
        }
    }
    // Reached only when already cancelled, so the callback was not moved from.
    RunCallback(callback);
    return {};
}

bool CancellationTokenSource::IsCancellationRequested() const {
    return Token().IsCancellationRequested();
}

void CancellationTokenSource::Cancel() {
    CancelState(state_);
}

void CancellationTokenSource::CancelAfter(double seconds, IDelayClock& clock) {
    if (seconds <= 0) {
        Cancel();
        return;
    }
    // A weak pointer keeps the pending timer from prolonging the state's life.
    std::weak_ptr<detail::CancellationState> weak = state_;
    clock.ScheduleAt(clock.Now() + seconds, [weak] {
        if (auto state = weak.lock()) {
            CancelState(state);
        }
    });
}

} // namespace async
