/*
 * Maps full class names to factories, so that a name read from a file can become a module object.
 * Registrars fill the map as static objects in other source files, and group readers later ask it
 * to create modules.
 */
#include "studio/core/settings/SettingsModule.h"

#include "runtime/engine/core/Debug.h"

#include <map>

namespace studio {

namespace {

// A function-local static is built on first use, so registrars can run in any order during static
// initialisation.
std::map<std::string, SettingsModuleTypes::Factory, std::less<>>& Registry() {
    static std::map<std::string, SettingsModuleTypes::Factory, std::less<>> registry;
    return registry;
}

std::string Normalise(std::string_view name) {
    std::string out;
    for (char c : name) {
        if (c == '.') {
            out += "::";
        } else {
            out += c;
        }
    }
    return out;
}

const SettingsModuleTypes::Factory* Find(std::string_view fullName) {
    auto& r = Registry();
    auto it = r.find(fullName);
    // The exact name is tried first, and only a miss pays for the dotted form: "a.b.C" becomes
    // "a::b::C".
    if (it == r.end()) {
        it = r.find(Normalise(fullName));
    }
    return it == r.end() ? nullptr : &it->second;
}

} // namespace

std::string SettingsModule::ShortTypeName() const {
    const std::string full = FullTypeName();
    const auto pos = full.rfind("::");
    return pos == std::string::npos ? full : full.substr(pos + 2);
}

void SettingsModuleTypes::Register(std::string fullName, Factory factory) {
    // emplace leaves an existing entry alone. The message reads the name from the map because
    // fullName may already be moved from.
    auto [it, inserted] = Registry().emplace(std::move(fullName), std::move(factory));
    if (!inserted) {
        engine::Debug::LogError("SettingsModuleTypes->Register: module class [" + it->first +
                                "] is registered twice; the second registration is ignored");
    }
}

std::unique_ptr<SettingsModule> SettingsModuleTypes::Create(std::string_view fullName) {
    const Factory* f = Find(fullName);
    return f ? (*f)() : nullptr;
}

bool SettingsModuleTypes::Has(std::string_view fullName) {
    return Find(fullName) != nullptr;
}

} // namespace studio
