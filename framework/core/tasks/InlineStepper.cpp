/*
 * Walks a routine and the routines it yields as a stack: each call resumes the top, and a finished
 * child hands control back to its parent one step later.
 */
#include "framework/core/tasks/InlineStepper.h"

#include "runtime/engine/routines/YieldValue.h"

namespace fw {

bool InlineStepper::Step() {
    ++steps_;
    engine::Routine& top = children_.empty() ? root_ : *children_.back();
    if (!top.MoveNext()) {
        if (children_.empty()) {
            return false;
        }
        children_.pop_back();
        return true;
    }
    const engine::YieldValue& value = top.Current();
    if (const auto* nested = std::get_if<std::shared_ptr<engine::Routine>>(&value)) {
        // A null or no longer runnable routine is not pushed, so the next step resumes the routine
        // that yielded it.
        if (*nested && (*nested)->IsRunnable()) {
            children_.push_back(*nested);
        }
    } else if (const auto* op = std::get_if<engine::AsyncOperationPtr>(&value)) {
        if (*op) {
            (*op)->CompleteImmediately();
        }
    }
    return true;
}

} // namespace fw
