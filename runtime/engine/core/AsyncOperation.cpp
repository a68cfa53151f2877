/*
 * Delivers an operation's completion to its handlers: those added earlier wait in a list, later
 * ones run at once.
 */
#include "runtime/engine/core/AsyncOperation.h"

#include "runtime/engine/core/Debug.h"

namespace engine {

void AsyncOperation::completed(std::function<void(AsyncOperation&)> handler) {
    if (!handler) {
        return;
    }
    if (done_) {
        handler(*this);
        return;
    }
    handlers_.push_back(std::move(handler));
}

void AsyncOperation::Finish() {
    if (done_) {
        return;
    }
    // Set before the handlers run, so a handler that adds another has it run at once and a nested
    // Finish returns.
    done_ = true;
    progress_ = 1.0f;
    auto handlers = std::move(handlers_);
    handlers_.clear();
    for (auto& h : handlers) {
        try {
            h(*this);
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
}

} // namespace engine
