#include "framework/core/extensions/ReflectionUtils.h"

#include <algorithm>

namespace fw {

namespace {
struct Module {
    std::string name;
    std::vector<TypeInfo> types;
};
std::vector<Module>& Modules() {
    static std::vector<Module> modules;
    return modules;
}
} // namespace

void ReflectionUtils::Register(TypeInfo type) {
    auto& modules = Modules();
    auto it =
        std::find_if(modules.begin(), modules.end(), [&](const Module& m) { return m.name == type.module; });
    if (it == modules.end()) {
        modules.push_back(Module{type.module, {}});
        it = modules.end() - 1;
    }
    it->types.push_back(std::move(type));
}

std::any ReflectionUtils::Create(const std::string& typeName) {
    for (const Module& m : Modules()) {
        auto it = std::find_if(m.types.begin(), m.types.end(),
                               [&](const TypeInfo& t) { return t.name == typeName; });
        if (it != m.types.end() && it->factory) {
            return it->factory();
        }
    }
    return {};
}

std::vector<TypeInfo> ReflectionUtils::FindTypes(const std::string& name) {
    std::vector<TypeInfo> out;
    for (const Module& m : Modules()) {
        auto it =
            std::find_if(m.types.begin(), m.types.end(), [&](const TypeInfo& t) { return t.name == name; });
        if (it != m.types.end()) {
            out.push_back(*it);
        }
    }
    return out;
}

std::vector<TypeInfo> ReflectionUtils::FindTypes(const std::string& name, const std::string& baseType) {
    std::vector<TypeInfo> out;
    for (const Module& m : Modules()) {
        auto it = std::find_if(m.types.begin(), m.types.end(), [&](const TypeInfo& t) {
            return t.name == name && std::find(t.bases.begin(), t.bases.end(), baseType) != t.bases.end();
        });
        if (it != m.types.end()) {
            out.push_back(*it);
        }
    }
    return out;
}

void ReflectionUtils::ClearForTests() {
    Modules().clear();
}

} // namespace fw
