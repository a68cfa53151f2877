#pragma once
// MirraNative: the studio's native bridge as far as this build has it: its log, which writes to
// the engine's error log (the native side would pass it on to the device log), the native alert
// with two buttons and the short native prompt (the alert and toast stand-ins of runtime/sdk
// record them). Static, stateless.
#include "runtime/base/Format.h"
#include "runtime/engine/routines/Routine.h"

#include <functional>
#include <string>
#include <string_view>

namespace platform {

struct MirraNative {
    static void Log(std::string_view message);
    // Composite format ("{0} of {1}") with the arguments, then as Log.
    template <class... Args> static void Log(std::string_view format, const Args&... args) {
        Log(std::string_view(base::Format(format, args...)));
    }
    // Shows the alert and runs the pressed button's action; the routine ends once a button was
    // pressed.
    static engine::Routine ShowAlertView(std::string title, std::string message, std::string firstButton,
                                         std::function<void()> firstAction, std::string secondButton,
                                         std::function<void()> secondAction);
    // A short native toast.
    static void ShowPrompt(const std::string& message);
};

} // namespace platform
