#pragma once
// Where the framework's components load template objects by resource path: the kernel installs its
// asset manager's lookup here when it starts. Without it, loads fall back to the engine's resources;
// Installed() tells components that need the kernel whether it is up. Main thread only.

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace fw {

struct KernelAssets {
    // Returns the template at the path, or null.
    using Loader = std::function<engine::GameObject*(const std::string& path)>;

    static void Install(Loader loader);
    static void Uninstall();
    static bool Installed();
    // Through the installed loader, else the engine's resources; null when nothing is there.
    static engine::GameObject* Load(const std::string& path);
};

} // namespace fw
