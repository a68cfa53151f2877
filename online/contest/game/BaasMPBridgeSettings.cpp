/*
 * Hands out the settings record by value, so callers cannot change the group's record through it;
 * only Editable gives access to the record itself.
 */
#include "online/contest/game/BaasMPBridgeSettings.h"

#include "runtime/engine/core/Engine.h"

#include <memory>

HF_REGISTER_SETTINGS_MODULE(online::BaasMPBridgeSettings)

namespace online {

BaasMPBridgeSettings::Settings BaasMPBridgeSettings::Current() {
    if (engine::Engine::Current() != nullptr) {
        if (const Settings* s = SettingsInstance()) {
            return *s;
        }
    }
    return Settings{};
}

BaasMPBridgeSettings::Settings* BaasMPBridgeSettings::Editable() {
    if (engine::Engine::Current() == nullptr) {
        return nullptr;
    }
    if (Settings* s = SettingsInstance()) {
        return s;
    }
    BaaSSettings::Instance()->AddModule(std::make_unique<BaasMPBridgeSettings>());
    return SettingsInstance();
}

std::optional<TextureServer> BaasMPBridgeSettings::GetServer(const std::string& serverName) {
    // The range is a member of the temporary that Current() returns; the loop's reference keeps
    // that temporary alive until the loop ends.
    for (const TextureServer& entry : Current().textureServers) {
        if (entry.serverName == serverName) {
            return entry;
        }
    }
    return std::nullopt;
}

} // namespace online
