/*
 * Teaches the resources to load a HorseConfig from JSON; the loader is registered at most once and
 * reports bad input by logging an error and returning false.
 */
#include "game/competition/HorseConfig.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/json/JsonMapper.h"

namespace game {

void HorseConfig::RegisterAssetType() {
    if (engine::Resources::HasLoader(typeid(HorseConfig))) {
        return;
    }
    engine::Resources::RegisterSettingsType<HorseConfig>([](const nlohmann::json& j, HorseConfig& asset) {
        if (!j.is_object()) {
            engine::Debug::LogError("HorseConfig: the asset is not an object");
            return false;
        }
        // The overwrite call takes text, so the parsed value is dumped back to a string first.
        auto read = json::FromJsonOverwrite(j.dump(), asset);
        if (!read.ok()) {
            engine::Debug::LogError("HorseConfig: " + read.error().ToString());
        }
        return read.ok();
    });
}

} // namespace game
