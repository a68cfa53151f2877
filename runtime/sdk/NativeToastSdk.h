#pragma once
// NativeToastSdk: the stand-in of the native toast, the short message the device shows over the
// game. Nothing is shown in this build: every toast is recorded in order, and a listener (tests)
// hears each one as it is shown. One instance per engine world; main thread only.

#include <functional>
#include <string>
#include <vector>

namespace sdk {

class NativeToastSdk {
public:
    struct Toast {
        std::string text;
        bool shortDuration = true;
    };
    using Listener = std::function<void(const Toast& toast)>;

    // The stand-in of the current engine's world, or one process-wide fallback without an engine.
    static NativeToastSdk& Current();

    void ShowToast(const std::string& text, bool shortDuration);

    // --- Script ---
    void SetListener(Listener listener) { listener_ = std::move(listener); }
    const std::vector<Toast>& toasts() const { return toasts_; }

private:
    Listener listener_;
    std::vector<Toast> toasts_;
};

} // namespace sdk
