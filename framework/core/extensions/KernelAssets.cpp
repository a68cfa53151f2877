#include "framework/core/extensions/KernelAssets.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/resources/Resources.h"

namespace fw {

namespace {
KernelAssets::Loader& Current() {
    static KernelAssets::Loader loader;
    return loader;
}
} // namespace

void KernelAssets::Install(Loader loader) {
    Current() = std::move(loader);
}

void KernelAssets::Uninstall() {
    Current() = nullptr;
}

bool KernelAssets::Installed() {
    return static_cast<bool>(Current());
}

engine::GameObject* KernelAssets::Load(const std::string& path) {
    if (Current()) {
        return Current()(path);
    }
    return engine::Resources::Load<engine::GameObject>(path);
}

} // namespace fw
