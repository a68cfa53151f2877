/*
 * Runs the stored loader at most once, and finishes the request even if it throws, logging the
 * exception and leaving the asset null.
 */
#include "runtime/engine/resources/ResourceRequest.h"

#include "runtime/engine/core/Debug.h"

namespace engine {

bool ResourceRequest::CompleteImmediately() {
    if (isDone()) {
        return true;
    }
    auto load = std::move(load_);
    load_ = nullptr;
    if (load) {
        try {
            asset_ = load();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
    Finish();
    return true;
}

} // namespace engine
