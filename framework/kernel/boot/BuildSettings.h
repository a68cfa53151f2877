#pragma once
// The build's own settings that the kernel reads: whether this is a development build (log
// everything, allow the debug canvas). Fixed by the build (NDEBUG off means development); tests
// and tools may override it. Process-wide, main thread only.
namespace fw {

class BuildSettings {
public:
    static bool IsDevelopmentBuild();
    static void set_DevelopmentBuild(bool development);
    // Back to what the build says.
    static void Reset();
};

} // namespace fw
