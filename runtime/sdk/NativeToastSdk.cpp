/*
 * Stores each toast before passing the stored entry to the listener, if one is set, so the
 * listener finds it already in the list.
 */
#include "runtime/sdk/NativeToastSdk.h"

#include "runtime/engine/core/Engine.h"

namespace sdk {

NativeToastSdk& NativeToastSdk::Current() {
    if (engine::Engine* e = engine::Engine::Current()) {
        return e->Service<NativeToastSdk>();
    }
    static NativeToastSdk fallback;
    return fallback;
}

void NativeToastSdk::ShowToast(const std::string& text, bool shortDuration) {
    toasts_.push_back({text, shortDuration});
    if (listener_) {
        listener_(toasts_.back());
    }
}

} // namespace sdk
