/*
 * Owns a coroutine frame and steps it: MoveNext resumes it up to the next co_yield, and the
 * promise hands the yielded value or an exception back out.
 */
#include "runtime/engine/routines/Routine.h"

#include <memory>
#include <stdexcept>

namespace engine {

std::suspend_always Routine::promise_type::yield_value(Routine&& nested) {
    current = std::make_shared<Routine>(std::move(nested));
    return {};
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // Emptying other before the old frame is destroyed keeps the incoming handle intact even
        // if that frame's destructors touch other.
        Handle incoming = std::exchange(other.handle_, {});
        DestroyFrame();
        handle_ = incoming;
    }
    return *this;
}

Routine::~Routine() {
    DestroyFrame();
}

void Routine::DestroyFrame() {
    // Take the handle first: the frame's destructors may touch this object again.
    Handle h = std::exchange(handle_, {});
    if (h) {
        h.destroy();
    }
}

bool Routine::MoveNext() {
    if (!handle_ || handle_.done()) {
        return false;
    }
    promise_type& p = handle_.promise();
    if (p.running) {
        throw std::logic_error("Routine::MoveNext called from inside the routine's own step; a routine "
                               "cannot advance itself");
    }
    p.running = true;
    handle_.resume();
    p.running = false;
    if (p.exception) {
        p.current = nullptr;
        // The promise caught the exception during the step; rethrowing waits until running is
        // cleared, and the exchange ensures it is thrown once.
        std::rethrow_exception(std::exchange(p.exception, nullptr));
    }
    if (handle_.done()) {
        p.current = nullptr;
        return false;
    }
    return true;
}

const YieldValue& Routine::Current() const {
    // Static, so the reference returned for an empty routine stays valid.
    static const YieldValue none = nullptr;
    return handle_ ? handle_.promise().current : none;
}

} // namespace engine
