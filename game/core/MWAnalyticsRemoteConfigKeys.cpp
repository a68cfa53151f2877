/*
 * Loads the key list through the resource system, after registering how this settings type is read
 * from JSON.
 */
#include "game/core/MWAnalyticsRemoteConfigKeys.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/json/JsonMapper.h"

namespace game {

std::optional<std::vector<std::string>> MWAnalyticsRemoteConfigKeys::LoadKeys() {
    // The first call registers the loader; later calls find it and go straight to Load.
    if (!engine::Resources::HasLoader(typeid(MWAnalyticsRemoteConfigKeys))) {
        engine::Resources::RegisterSettingsType<MWAnalyticsRemoteConfigKeys>(
            [](const nlohmann::json& j, MWAnalyticsRemoteConfigKeys& asset) {
                if (!j.is_object()) {
                    return false;
                }
                auto read = json::FromJsonOverwrite(j.dump(), asset);
                if (!read.ok()) {
                    engine::Debug::LogError("MWAnalyticsRemoteConfigKeys: " + read.error().ToString());
                }
                return read.ok();
            });
    }
    if (auto* asset = engine::Resources::Load<MWAnalyticsRemoteConfigKeys>("MWAnalyticsRemoteConfigKeys")) {
        // An empty list is still a result, unlike nullopt: after a fetch it makes the cache an
        // empty object, while nullopt keeps the old cache.
        return asset->keys;
    }
    engine::Debug::LogError(
        "MWAnalyticsRemoteConfigKeys: no asset \"MWAnalyticsRemoteConfigKeys\" in the resources");
    return std::nullopt;
}

} // namespace game
