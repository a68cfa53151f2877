#pragma once
// LevelInfoConfig: the competition's level list, the settings asset "Config/LevelConfig": the
// track of the guided first run and one entry per level (the level number is the 1-based position
// in the list). Loaded once by the level-info manager; the resources own the loaded asset.

#include "game/core/LevelInfo.h"
#include "game/core/TrackConfig.h"
#include "runtime/engine/core/Object.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace game {

class LevelInfoConfig : public engine::Object {
public:
    static constexpr const char* ResourcePath = "Config/LevelConfig";

    TrackConfig FTUEConfig;
    std::vector<LevelInfo> Config;

    LevelInfoConfig() = default;
    LevelInfoConfig(const LevelInfoConfig&) = default;
    LevelInfoConfig& operator=(const LevelInfoConfig&) = default;

    std::string GetTypeName() const override { return "game::LevelInfoConfig"; }

    // Fills the list from its JSON form: {"FTUEConfig": track, "Config": [{"pos": {"x","y"},
    // "TrackConfig": track, "Tip": text}]}. A broken entry is logged and keeps the defaults of
    // its broken members; false only when the text is not an object.
    bool Read(const std::string& jsonText);
    // The same from a parsed document (a non-object gives false and no levels).
    bool ReadTree(const nlohmann::ordered_json& root);

    // Registers the asset type with the resources (once; later calls do nothing).
    static void RegisterAssetType();
};

} // namespace game
