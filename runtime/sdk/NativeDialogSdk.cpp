/*
 * Appends each toast with its duration to a list that only grows until ClearToasts, and displays
 * nothing.
 */
#include "runtime/sdk/NativeDialogSdk.h"

#include "runtime/engine/core/Engine.h"

namespace sdk {

NativeDialogSdk& NativeDialogSdk::Current() {
    if (engine::Engine* e = engine::Engine::Current()) {
        return e->Service<NativeDialogSdk>();
    }
    static NativeDialogSdk fallback;
    return fallback;
}

void NativeDialogSdk::ShowToast(const std::string& message, ToastDuration duration) {
    toasts_.push_back({message, duration});
}

} // namespace sdk
