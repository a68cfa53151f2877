#pragma once
// NativeDialogSdk: the stand-in of the native dialog plug-in, as far as the game reaches it: the
// short toast message. There is no device here, so every toast is recorded in order (with the
// duration the plug-in would use) for tests and the program's log to read. One instance per
// engine world; main thread only.
//
//     sdk::NativeDialogSdk::Current().ShowToast("Saved");
//     sdk::NativeDialogSdk::Current().Toasts();   // [{"Saved", Short}]

#include <string>
#include <vector>

namespace sdk {

class NativeDialogSdk {
public:
    enum class ToastDuration { Short = 0, Long = 1 };
    struct Toast {
        std::string message;
        ToastDuration duration = ToastDuration::Short;
        bool operator==(const Toast&) const = default;
    };

    // The plug-in of the current engine's world, or one process-wide fallback without an engine.
    static NativeDialogSdk& Current();

    // Shows the message as a toast of the platform's length.
    void ShowToast(const std::string& message, ToastDuration duration = ToastDuration::Short);

    // --- Record ---
    const std::vector<Toast>& Toasts() const { return toasts_; }
    void ClearToasts() { toasts_.clear(); }

private:
    std::vector<Toast> toasts_;
};

} // namespace sdk
