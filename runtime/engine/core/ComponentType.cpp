/*
 * Keeps the process-wide map from full type name to factory. Registrars fill it during static
 * initialisation, and a lookup tries the exact name before it scans for a bare class name.
 */
#include "runtime/engine/core/ComponentType.h"

#include "runtime/engine/core/Debug.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, ComponentTypeInfo, std::less<>>& Table() {
    // Local to the function, so the map is built when the first registrar asks for it, whatever
    // order the static initialisers run in.
    static std::map<std::string, ComponentTypeInfo, std::less<>> table;
    return table;
}

std::string_view BareName(std::string_view full) {
    // "game::Spinner" gives "Spinner"; a name without "::" comes back whole.
    auto pos = full.rfind("::");
    return pos == std::string_view::npos ? full : full.substr(pos + 2);
}
} // namespace

void ComponentTypes::Register(std::string name, std::function<std::unique_ptr<Component>()> factory) {
    auto& table = Table();
    if (table.count(name) != 0) {
        Debug::LogError("Component type '" + name + "' is registered twice; keep one HF_REGISTER_COMPONENT");
        return;
    }
    // The name is copied here because the next line moves it into the key.
    ComponentTypeInfo info{name, std::move(factory)};
    table.emplace(std::move(name), std::move(info));
}

const ComponentTypeInfo* ComponentTypes::Find(std::string_view name) {
    auto& table = Table();
    if (auto it = table.find(name); it != table.end()) {
        return &it->second;
    }
    // A qualified name that missed is final; the scan below is for bare names.
    if (name.find("::") != std::string_view::npos) {
        return nullptr;
    }
    const ComponentTypeInfo* found = nullptr;
    for (const auto& [full, info] : table) {
        if (BareName(full) == name) {
            if (found != nullptr) {
                return nullptr; // ambiguous
            }
            found = &info;
        }
    }
    return found;
}

std::vector<std::string> ComponentTypes::Names() {
    std::vector<std::string> out;
    for (const auto& [name, info] : Table()) {
        out.push_back(name);
    }
    return out;
}

} // namespace engine
