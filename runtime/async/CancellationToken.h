#pragma once
// Cooperative cancellation. A CancellationTokenSource owns the request to cancel; the tokens it hands
// out let operations ask whether cancellation was requested and register callbacks for it. Sources and
// tokens are cheap handles to one shared state; a default token (None) can never be cancelled.
// Cancel may be called from any thread; its callbacks run on that thread, once, in registration order.
//
//     async::CancellationTokenSource cts;
//     auto wait = async::Delay(5.0, clock, cts.Token());   // ends Canceled once cts.Cancel() runs
//     cts.CancelAfter(1.0, clock);

#include "runtime/async/IDelayClock.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace async {

// What awaiting a cancelled task raises, and what an operation throws to report that it stopped
// because of a cancellation request. A task coroutine that lets it escape ends Canceled.
class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
    explicit OperationCanceledException(const std::string& message) : std::runtime_error(message) {}
};

namespace detail {
struct CancellationState {
    std::mutex mutex; // guards everything below
    bool canceled = false;
    std::uint64_t nextId = 1;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
};
} // namespace detail

// Undoes one Register. Dispose after the token was cancelled (or twice) does nothing.
class CancellationRegistration {
public:
    CancellationRegistration() = default;
    void Dispose();

private:
    friend class CancellationToken;
    CancellationRegistration(std::weak_ptr<detail::CancellationState> state, std::uint64_t id)
        : state_(std::move(state)), id_(id) {}
    std::weak_ptr<detail::CancellationState> state_;
    std::uint64_t id_ = 0;
};

class CancellationToken {
public:
    // The None token.
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool CanBeCanceled() const { return state_ != nullptr; }
    bool IsCancellationRequested() const;
    // Throws OperationCanceledException when cancellation was requested.
    void ThrowIfCancellationRequested() const;
    // Runs `callback` when cancellation is requested; at once (on this thread) when it already was.
    // A callback that throws is logged; the other callbacks still run.
    CancellationRegistration Register(std::function<void()> callback) const;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::CancellationState> state_;
};

class CancellationTokenSource {
public:
    CancellationTokenSource() : state_(std::make_shared<detail::CancellationState>()) {}

    CancellationToken Token() const { return CancellationToken(state_); }
    bool IsCancellationRequested() const;
    // Requests cancellation; the first call runs the registered callbacks, later calls do nothing.
    void Cancel();
    // Cancels once `seconds` have passed on `clock`. The clock may outlive the source or not.
    void CancelAfter(double seconds, IDelayClock& clock);

private:
    std::shared_ptr<detail::CancellationState> state_;
};

} // namespace async
