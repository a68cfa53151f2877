#pragma once
// The build's own settings that the kernel and its tools read: whether this is a development build
// (log everything, allow the debug canvas) and the support address that device-log reports are
// mailed to. Both are fixed by the build (NDEBUG off means development; HF_SUPPORT_EMAIL names the
// address), never by configuration or data the server can sync; tests and tools may override them.
// Process-wide, main thread only.
#include <string>

namespace fw {

class BuildSettings {
public:
    static bool IsDevelopmentBuild();
    static void set_DevelopmentBuild(bool development);
    static const std::string& SupportEmail();
    static void set_SupportEmail(std::string address);
    // Back to what the build says.
    static void Reset();
};

} // namespace fw
