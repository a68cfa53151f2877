#include "debug/DebugLayer2.h"

#include "studio/core/singleton/SingletonWorld.h"

#include <algorithm>

namespace debugtools {

namespace {
struct DebugLayer2State {
    std::vector<std::string> layers;
    bool open = false;
};
} // namespace

void DebugLayer2::Config::Add(const std::string& name) {
    auto& layers = studio::detail::World<DebugLayer2State>().layers;
    if (!name.empty() && std::find(layers.begin(), layers.end(), name) == layers.end()) {
        layers.push_back(name);
    }
}

const std::vector<std::string>& DebugLayer2::Config::Layers() { return studio::detail::World<DebugLayer2State>().layers; }

void DebugLayer2::Config::Clear() { studio::detail::World<DebugLayer2State>().layers.clear(); }

void DebugLayer2::Open() { studio::detail::World<DebugLayer2State>().open = true; }

bool DebugLayer2::IsOpen() { return studio::detail::World<DebugLayer2State>().open; }

bool DebugLayer2::DestroyIfOpen() {
    auto& state = studio::detail::World<DebugLayer2State>();
    const bool wasOpen = state.open;
    state.open = false;
    return wasOpen;
}

} // namespace debugtools
