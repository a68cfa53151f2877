/*
 * Turns the JSON level list into typed entries and tolerates damage, so that one bad entry never
 * shifts the numbers of the others. Text goes through Read, which parses it, into ReadTree, which
 * drops the previous contents before it fills the first-run track and then the entries in list
 * order. The registered loader hands already parsed trees straight to ReadTree, so both routes
 * follow the same rules.
 */
#include "game/competition/LevelInfoConfig.h"

#include "game/competition/Vector3Json.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/json/JsonMapper.h"

namespace game {

namespace {

float LevelConfigNumber(const json::Tree& node, const char* key, float fallback) {
    // The type check comes before get, which would throw on a text or an object; such a value
    // counts as absent and gives the fallback.
    auto it = node.find(key);
    return it != node.end() && it->is_number() ? it->get<float>() : fallback;
}

void ReadLevelTrack(const json::Tree& node, TrackConfig& track, const std::string& where) {
    // An explicit null counts as no track: the default layout stays and nothing is logged.
    if (node.is_null()) {
        return;
    }
    auto read = json::FromTreeOverwrite(node, track);
    if (!read.ok()) {
        engine::Debug::LogError("LevelInfoConfig: the track of " + where + " is unreadable (" +
                                read.error().ToString() + "); it keeps the default layout");
    }
}

} // namespace

bool LevelInfoConfig::Read(const std::string& jsonText) {
    // With exceptions off, malformed text parses to a discarded value. That is not an object, so
    // ReadTree logs it and returns false.
    return ReadTree(json::Tree::parse(jsonText, nullptr, false));
}

bool LevelInfoConfig::ReadTree(const json::Tree& root) {
    FTUEConfig = {};
    Config.clear();
    if (!root.is_object()) {
        engine::Debug::LogError("LevelInfoConfig: the level list is not a JSON object; no levels");
        return false;
    }
    if (auto ftue = root.find("FTUEConfig"); ftue != root.end()) {
        ReadLevelTrack(*ftue, FTUEConfig, "the first run");
    }
    auto list = root.find("Config");
    if (list == root.end() || !list->is_array()) {
        engine::Debug::LogError("LevelInfoConfig: the level list has no \"Config\" array; no levels");
        // Still true: the first-run track read above stays usable without levels.
        return true;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json::Tree& entry = (*list)[i];
        const std::string where = "level " + std::to_string(i + 1);
        LevelInfo info;
        if (!entry.is_object()) {
            // The entry keeps its place: the level numbers are positions in the list.
            engine::Debug::LogError("LevelInfoConfig: " + where + " is not an object; it keeps the defaults");
            Config.push_back(std::move(info));
            continue;
        }
        if (auto pos = entry.find("pos"); pos != entry.end() && pos->is_object()) {
            info.pos = {LevelConfigNumber(*pos, "x", 0.0f), LevelConfigNumber(*pos, "y", 0.0f)};
        }
        if (auto track = entry.find("TrackConfig"); track != entry.end()) {
            ReadLevelTrack(*track, info.TrackConfig, where);
        }
        if (auto tip = entry.find("Tip"); tip != entry.end() && tip->is_string()) {
            info.Tip = tip->get<std::string>();
        }
        Config.push_back(std::move(info));
    }
    return true;
}

void LevelInfoConfig::RegisterAssetType() {
    if (engine::Resources::HasLoader(typeid(LevelInfoConfig))) {
        return;
    }
    engine::Resources::RegisterSettingsTreeType<LevelInfoConfig>(
        [](const json::Tree& tree, LevelInfoConfig& asset) { return asset.ReadTree(tree); });
}

} // namespace game
