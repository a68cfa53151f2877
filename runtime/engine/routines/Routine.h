#pragma once
// A resumable sequence of steps written as a C++20 coroutine:
//     engine::Routine Walk() { co_yield nullptr; co_yield engine::WaitForSeconds{1.0f}; }
// It starts suspended. It is also a pull generator: MoveNext() runs the next step (to the next
// co_yield) and reports whether more steps follow; Current() is what that step yielded. An
// exception thrown in a step leaves MoveNext. Destroying an unfinished routine destroys its frame,
// so the destructors of its locals run (RAII cleanups). Move-only; owned by whoever advances it,
// usually the RoutineRunner after Start.

#include "runtime/engine/routines/YieldValue.h"

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Routine {
public:
    struct promise_type {
        YieldValue current = nullptr;
        std::exception_ptr exception;
        bool running = false;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void unhandled_exception() { exception = std::current_exception(); }
        void return_void() {}

        template <class T>
        requires std::constructible_from<YieldValue, T&&> std::suspend_always yield_value(T&& value) {
            current = YieldValue(std::forward<T>(value));
            return {};
        }
        // A nested routine: the runner runs it to its end before this routine goes on.
        std::suspend_always yield_value(Routine&& nested);
    };
    using Handle = std::coroutine_handle<promise_type>;

    // An empty routine: MoveNext() reports no step.
    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Runs the next step. True when the step yielded (more steps follow), false when the routine
    // finished (or is empty). Rethrows an exception thrown by the step; the routine is then finished.
    // Calling it from inside the routine's own step is a programmer error (std::logic_error).
    bool MoveNext();
    // The value the last step yielded; nullptr before the first step and after the end.
    const YieldValue& Current() const;

    // True while the routine has a frame that has not finished.
    bool IsRunnable() const { return handle_ && !handle_.done(); }
    bool IsEmpty() const { return !handle_; }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void DestroyFrame();
    Handle handle_{};
};

// Makes a fresh routine on each call.
using RoutineFactory = std::function<Routine()>;

} // namespace engine
