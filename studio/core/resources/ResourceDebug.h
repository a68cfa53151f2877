#pragma once
// ResourceDebug: the one log call of the resource manager, its requests and holders. It writes
// only while the studio debug settings' IsResourceLogEnabled is true (which a release build never
// answers), so its messages are there for a debug build to switch on.

#include "runtime/base/Format.h"

#include <string>

namespace studio {

class ResourceDebug {
public:
    static bool IsEnabled();
    template <class... Args> static void Log(std::string_view format, const Args&... args) {
        if (IsEnabled()) {
            Write(base::Format(format, args...));
        }
    }

private:
    static void Write(const std::string& text);
};

} // namespace studio
