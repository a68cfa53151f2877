#include "debug/DebugLayer2.h"

#include "studio/core/singleton/SingletonWorld.h"

#include <algorithm>

namespace debugtools {

namespace {
struct DebugLayer2State {
    std::vector<std::string> layers;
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

} // namespace debugtools
