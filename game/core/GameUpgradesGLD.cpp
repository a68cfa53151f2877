/*
 * Answers questions about building upgrades by position in the "upgraded" table. SectionRow finds
 * the name row s of a type; level 0 sits at s + 2 and level n at s + 2 + n, and the per-type
 * getters read their cells relative to that row. Several getters keep their answers in maps keyed
 * by type, so a later call skips the table until OnTableReplaced empties them. The popup half
 * picks localisation keys from a fixed list by type, then goes through its own table to the
 * localised text.
 */
#include "game/core/GameUpgradesGLD.h"

#include "game/core/GameAssetsControl.h"
#include "game/core/LevelBandCell.h"
#include "game/core/GameGLDDefine.h"
#include "runtime/engine/core/Debug.h"
#include "studio/core/localization/GameLocalization.h"

#include <limits>

namespace game {

namespace {

// Stands for "no such section" or "no + row", so callers can tell it from the real level 0. Test
// for it before doing arithmetic: subtracting from it overflows.
constexpr int kMinInt = std::numeric_limits<int>::min();

// Indexed by the building type's value, so the order is part of the contract. The spelling is too,
// because the section name is built from it: 8 gives "Silo" and then "Silo Building".
const char* const kBuildingTypeNames[] = {
    "None",      "FeedingHouse", "RiderHouse", "HorseHouse", "CleaningCenter", "HorseRing",
    "Stable",    "RidingCenter", "Silo",       "Truck",      "GreenHouse",     "Competition",
    "WaterPump", "FoodMill",     "Picnic",     "Smith",      "TrailRiding"};

// name key, build key, upgrade key per building type; each type maps to its own texts.
struct PopupKeys {
    int type;
    const char* name;
    const char* build;
    const char* upgrade;
};
// Matched by the type field, so the order of the rows is free. Types 0 and 11 have no row and
// therefore no popup texts.
const PopupKeys kPopupKeys[] = {
    {10, "txt_greenhouse_name", "txt_greenhouse_build", "txt_greenhouse_upgrade_001"},
    {8, "txt_silo_name", "txt_silo_build", "txt_silo_upgrade_001"},
    {2, "txt_riderhouse_name", "txt_riderhouse_build", "txt_riderhouse_upgrade_001"},
    {3, "txt_horsehouse_name", "txt_horsehouse_build", "txt_horsehouse_upgrade_001"},
    {4, "txt_cleanintcenter_name", "txt_cleanintcenter_build", "txt_cleanintcenter_upgrade_001"},
    {5, "txt_horsering_name", "txt_horsering_build", "txt_horsering_upgrade_001"},
    {7, "txt_ridingcenter_name", "txt_ridingcenter_build", "txt_ridingcenter_upgrade_001"},
    {1, "txt_feedinghouse_name", "txt_feedinghouse_build", "txt_feedinghouse_upgrade_001"},
    {9, "txt_truck_name", "txt_truck_fix", "txt_truck_upgrade_001"},
    {12, "txt_pump_name", "txt_pump_build", "txt_pump_upgrade_001"},
    {13, "txt_mill_name", "txt_mill_build", "txt_mill_upgrade_001"},
    {14, "txt_picnic_name", "txt_picnic_build", "txt_picnic_upgrade_001"},
    {6, "txt_stable_name", "txt_stable_build", "txt_stable_upgrade_001"},
    {15, "txt_smith_name", "txt_smith_build", "txt_smith_upgrade_001"},
    {16, "txt_freeride_name", "txt_freeride_build", "txt_freeride_upgrade_001"},
};

const PopupKeys* KeysOf(int type) {
    for (const auto& keys : kPopupKeys) {
        if (keys.type == type) {
            return &keys;
        }
    }
    return nullptr;
}

} // namespace

std::string BuildingTypeName(int buildingType) {
    // The array has 17 names, so 0 to 16 pass; the check has to come before the indexing.
    if (buildingType < 0 || buildingType >= static_cast<int>(std::size(kBuildingTypeNames))) {
        return {};
    }
    return kBuildingTypeNames[buildingType];
}

std::string GetBuildingUpgradeGLDName(int buildingType) {
    return BuildingTypeName(buildingType) + " Building";
}

// Every cached value was read from the old rows, so a cache added to this class must be cleared
// here as well.
void GameUpgradesGLD::OnTableReplaced() {
    _CacheConfigDatas.clear();
    _BulidingUpgradeFirstUnlockLevel.clear();
    _BulidingInitialLevel.clear();
    _BulidingUpgradeMaxLevel.clear();
    _GameBuildFixState.clear();
}

int GameUpgradesGLD::SectionRow(int type) const {
    return GameAssetsControl::getStartIndexByName(GetBuildingUpgradeGLDName(type), all());
}

std::optional<GameBuildingUpgradeConfigData> GameUpgradesGLD::GetBuildingUpgradeResourceData(int type,
                                                                                             int level) {
    // Creates an empty list for a type seen for the first time, even when the lookup below then
    // finds nothing.
    auto& cache = _CacheConfigDatas[type];
    for (const auto& config : cache) {
        if (config.level == level) {
            return config;
        }
    }
    const int s = SectionRow(type);
    // With the name row at 40, level 3 is read from row 45.
    const int r = s + level + 2;
    // The range tests must stay ahead of row(r), which is reached only with a valid index. A
    // negative level would otherwise land on the rows above level 0. A miss is not cached, so it
    // is looked up again on the next call.
    if (s < 0 || level < 0 || r >= RowCount() || row(r).empty() || row(r)[0].empty()) {
        return std::nullopt;
    }
    cache.emplace_back(type, level, row(r));
    // Hands out a copy, so the caller is unaffected when a later level makes the vector
    // reallocate.
    return cache.back();
}

int GameUpgradesGLD::GetSceneUpgradeTime(int type, int level) {
    auto config = GetBuildingUpgradeResourceData(type, level);
    if (!config) {
        engine::Debug::LogError("GLD错误:获取" + BuildingTypeName(type) + "建筑第" + std::to_string(level) +
                                "级的升级时间失败");
        return 0;
    }
    return config->UpgradeTime;
}

int GameUpgradesGLD::GetBuildUpgradeXpReward(int type, int level) {
    auto config = GetBuildingUpgradeResourceData(type, level);
    return config ? config->XPReward : 0;
}

int GameUpgradesGLD::GetBulidingUpgradeFirstUnlockLevel(int type) {
    if (auto it = _BulidingUpgradeFirstUnlockLevel.find(type); it != _BulidingUpgradeFirstUnlockLevel.end()) {
        return it->second;
    }
    // The missing-section value is cached too and stays until the table is replaced.
    return _BulidingUpgradeFirstUnlockLevel[type] = GetBulidingUpgradeUnlockLevel(type, 0);
}

int GameUpgradesGLD::GetBulidingUpgradeUnlockLevel(int type, int level) {
    (void)level;
    const int s = SectionRow(type);
    if (s < 0) {
        return kMinInt;
    }
    return GameGLDDefine::TextToInt(CellOrEmpty(s + 2, 1));
}

int GameUpgradesGLD::GetBulidingInitalLevel(int type) {
    if (auto it = _BulidingInitialLevel.find(type); it != _BulidingInitialLevel.end()) {
        return it->second;
    }
    const int s = SectionRow(type);
    if (s < 0) {
        // Nothing is cached on this path, so each call for such a type logs again.
        engine::Debug::LogError("GLD错误 : 在[GameUpgradesGLD]中查找[" + GetBuildingUpgradeGLDName(type) +
                                "]失败");
        return 0;
    }
    return _BulidingInitialLevel[type] = GameGLDDefine::TextToInt(CellOrEmpty(s, 2));
}

int GameUpgradesGLD::GetBulidingUpgradeMaxLevel(int type) {
    if (auto it = _BulidingUpgradeMaxLevel.find(type); it != _BulidingUpgradeMaxLevel.end()) {
        return it->second;
    }
    const int s = SectionRow(type);
    if (s < 0) {
        return kMinInt;
    }
    // The row's offset from level 0 is the result: bands "0", "1", "2", "3+" give 3. If the list
    // ends without a "+", this starting value is what gets cached.
    int result = kMinInt;
    // Stops at the end of the table (or of the band list) when no row carries "+".
    for (int i = 0; i < 10000 && s + 2 + i < RowCount(); ++i) {
        const std::string band = CellOrEmpty(s + 2 + i, 0);
        if (band.empty()) {
            break;
        }
        if (band.back() == '+') {
            result = i;
            break;
        }
    }
    return _BulidingUpgradeMaxLevel[type] = result;
}

GameBuildFixState GameUpgradesGLD::GetBuildFixState(int type) {
    if (auto it = _GameBuildFixState.find(type); it != _GameBuildFixState.end()) {
        return it->second;
    }
    const int s = SectionRow(type);
    // A missing section counts as Construct, and that answer is cached like a real one.
    const bool fix = s >= 0 && CellOrEmpty(s, 1) == GameUpgradesGLDDefines::BUILD_FIX_STATE_FIX;
    return _GameBuildFixState[type] = fix ? GameBuildFixState::Fix : GameBuildFixState::Construct;
}

// Takes the highest band whose required player level is met and adds one, since the row of level n
// describes the upgrade to n + 1. If levels 0, 1 and 2 need player levels 1, 5 and 9, player level
// 6 reaches band 1 and the result is 2.
int GameUpgradesGLD::GetBuildingMaxLvByUserLv(int type, int playerLevel) {
    const int s = SectionRow(type);
    if (s < 0) {
        return 0;
    }
    const int first = s + 2;
    const int end = GetEndIndex(first, 0);
    // Starts below level 0 so that a met level-0 row is distinguishable from no met row at all.
    int best = -1;
    for (int r = first; r <= end && r < RowCount(); ++r) {
        if (CellOrEmpty(r, 0).empty()) {
            break;
        }
        // A row that asks for too much is skipped rather than ending the scan, so the required
        // levels need not be sorted.
        if (GameGLDDefine::TextToInt(CellOrEmpty(r, 1)) <= playerLevel) {
            const std::optional<int> level = TryParseLevelBand(
                CellOrEmpty(r, 0), "GameUpgradesGLD->GetBuildingMaxLvByUserLv: row " + std::to_string(r));
            // A band that can't be parsed counts as -1 and leaves the best level unchanged.
            best = std::max(best, level.value_or(-1));
        }
    }
    return best < 0 ? 0 : best + 1;
}

std::string GamePopupTextsGLD::GetBuildindNameKey(int type) {
    const auto* keys = KeysOf(type);
    // The empty key is what TextOfKey recognises as a type without texts.
    return keys ? keys->name : "";
}

std::string GamePopupTextsGLD::GetBuildindBuildKey(int type) {
    const auto* keys = KeysOf(type);
    return keys ? keys->build : "";
}

std::string GamePopupTextsGLD::GetBuildindUpgradeKey(int type) {
    const auto* keys = KeysOf(type);
    return keys ? keys->upgrade : "";
}

std::string GamePopupTextsGLD::TextOfKey(const std::string& key) {
    if (key.empty()) {
        engine::Debug::LogError("GamePopupTextsGLD: the building type has no popup texts");
        return {};
    }
    const int r = GetStartIndexByName(key);
    if (r < 0) {
        return {};
    }
    // Localises the content of the row's first column, not the key that was passed in.
    return studio::GameLocalization::Get(cell(r, 0));
}

std::string GamePopupTextsGLD::GetText(const std::string& key) {
    // Called only for its logging of a missing key; the result is not needed because the text is
    // fetched either way.
    GetStartIndexByName(key);
    return studio::GameLocalization::Get(key);
}

} // namespace game
