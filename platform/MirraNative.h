#pragma once
// MirraNative: the studio's native bridge as far as this build has it: its log, which writes to
// the engine's error log (the native side would pass it on to the device log). Static, stateless.
#include "runtime/base/Format.h"

#include <string>
#include <string_view>

namespace platform {

struct MirraNative {
    static void Log(std::string_view message);
    // Composite format ("{0} of {1}") with the arguments, then as Log.
    template <class... Args> static void Log(std::string_view format, const Args&... args) {
        Log(std::string_view(base::Format(format, args...)));
    }
};

} // namespace platform
