/*
 * Reads the activities table: durations, costs, yields and the riding skills, by player or
 * building level. InitGLD loads the rows and then builds the three skill maps from them, while the
 * getters look their cell up at each call through LevelValue. The levels come from the shared
 * LevelSources callbacks, with fixed defaults where a callback is not set. Lookups that fail are
 * logged and give 0 or an empty result. SceneMiniGameTime sits on top of the getters and turns
 * their minutes into seconds.
 */
#include "game/core/GameActivitiesGLD.h"

#include "game/core/GameAssetsControl.h"
#include "game/core/LevelBandCell.h"
#include "game/core/GameGLDDefine.h"
#include "game/core/BuildingType.h"
#include "runtime/base/Format.h"
#include "runtime/base/FormatException.h"
#include "runtime/base/Number.h"
#include "runtime/engine/core/Debug.h"

#include <cmath>

namespace game {

namespace {

// In English: "GLD error, the given item type cannot be found"; the next one says the same of the
// given data.
constexpr const char* kNoItemType = "GLD 错误 找不到指定的物品类型";
constexpr const char* kNoData = "GLD 错误 找不到指定的数据";

using enum BuildingType;

} // namespace

GameActivitiesGLD::LevelSources& GameActivitiesGLD::Sources() {
    // One set of callbacks serves every instance; it is built on first use, so the wiring can
    // happen before a table exists.
    static LevelSources sources;
    return sources;
}

int GameActivitiesGLD::PlayerLevel() {
    // An unset callback gives player level 1, while BuildingLevel falls back to 0.
    return Sources().playerLevel ? Sources().playerLevel() : 1;
}

int GameActivitiesGLD::BuildingLevel(int type) {
    return Sources().buildingLevel ? Sources().buildingLevel(type) : 0;
}

void GameActivitiesGLD::InitGLD(const std::string& path, const std::string& content) {
    GameGLDBase::InitGLD(path, content);
    // The skill maps are built from the rows the base class has just loaded, so this call must
    // come second.
    InitSkillDics();
}

void GameActivitiesGLD::InitSkillDics() {
    speedLvDic = GetSkillLvDicByName(speedGldName);
    jumpLvDic = GetSkillLvDicByName(jumpGldName);
    staminaLvDic = GetSkillLvDicByName(staminaGldName);
}

// Walks the section's rows from two below its title and builds one entry per readable level. A
// missing section gives an empty map, and a broken row costs that row or cell, not the rest of the
// skill.
std::map<int, SkillLevelData> GameActivitiesGLD::GetSkillLvDicByName(const std::string& section) {
    std::map<int, SkillLevelData> skills;
    const int s = GetStartIndexByName(section);
    if (s < 0) {
        return skills;
    }
    // With the title in row 10, the row after it is passed over and the levels start in row 12.
    const int first = s + 2;
    const int end = GetEndIndex(first, 0);
    // The row count and the empty first cell also stop the walk, in case the end index reaches
    // beyond the section's data.
    for (int r = first; r <= end && r < RowCount() && !CellOrEmpty(r, 0).empty(); ++r) {
        const std::string where = "GameActivitiesGLD->GetSkillLvDicByName: [" + section + "] row " + std::to_string(r);
        const std::optional<int> level = TryParseLevelBand(CellOrEmpty(r, 0), where);
        if (!level) {
            // A row without a readable level has no key to be stored under, so it is left out.
            continue;
        }
        SkillLevelData data;
        data.level = *level;
        // Numbers are parsed into this local first, so a failed parse cannot overwrite the
        // defaults in the data.
        int cell = 0;
        if (base::TryParseInt(CellOrEmpty(r, 1), cell)) {
            data.lvNeedXp = cell;
        }
        // This parse reports failure by throwing; catching it here keeps one bad bonus from ending
        // the whole load.
        try {
            data.bonus = GameAssetsControl::ParseToFloat(CellOrEmpty(r, 2));
        } catch (const base::FormatException& e) {
            engine::Debug::LogError(where + ": the bonus is not a number (" + e.what() + "); it reads 0");
        }
        // An infinite or NaN bonus would spread through later arithmetic, so it becomes 0.
        if (!std::isfinite(data.bonus)) {
            engine::Debug::LogError(where + ": the bonus " + CellOrEmpty(r, 2) + " is not finite; it reads 0");
            data.bonus = 0.0f;
        }
        if (base::TryParseInt(CellOrEmpty(r, 3), cell)) {
            data.buildingLvLimit = cell;
        }
        // emplace does not replace, so when a level is listed twice the first row stays.
        skills.emplace(data.level, data);
    }
    return skills;
}

// Finds the highest skill level the building allows. With limits 1, 1 and 4 for levels 1, 2 and 3,
// building level 2 gives 2. A null map, or one with nothing allowed yet, gives 0.
int GameActivitiesGLD::GetSkillMaxLvByBuildingLv(const std::map<int, SkillLevelData>* skills,
                                                 int buildingLevel) {
    int best = 0;
    if (skills != nullptr) {
        for (const auto& [level, data] : *skills) {
            // All entries are checked, because the limits need not rise with the levels.
            if (data.buildingLvLimit <= buildingLevel && level > best) {
                best = level;
            }
        }
    }
    return best;
}

// Finds the section, then the row whose band fits the level, then reads the cell in the column.
// Callers cannot tell a failed lookup from a cell that holds 0, since both return 0.
int GameActivitiesGLD::LevelValue(const char* section, int level, int column, const char* missingMessage) {
    const int s = GetStartIndexByName(section);
    if (s < 0) {
        engine::Debug::LogError(std::string(missingMessage) + std::to_string(s + 2));
        return 0;
    }
    const int first = s + 2;
    const int end = GetEndIndex(first, 0);
    // A band or a value that does not read (a number past the int's range among them) reads as the
    // missing section does.
    try {
        const int r = GetMaxIndexBetweenStartAndEnd(first, end, 0, level);
        return base::Parse<int>(CellOrEmpty(r, column));
    } catch (const std::exception& e) {
        engine::Debug::LogError(base::Format("GameActivitiesGLD: [{0}] at level {1} does not read ({2}); it reads 0",
                                             section, level, e.what()));
        return 0;
    }
}

int GameActivitiesGLD::GetTruckDeliveryTime() {
    return LevelValue("Special Material Delivery Activity", PlayerLevel(), 1, kNoItemType);
}

int GameActivitiesGLD::GetSiloCapacity(int level) {
    return LevelValue("Silo Activity", level == -1 ? BuildingLevel(static_cast<int>(Silo)) : level, 1, kNoItemType);
}

std::optional<PlanCategoryNummber> GameActivitiesGLD::GetPlantCategoryNum() {
    engine::Debug::LogError("GreenHouseLevel+++++++++" + std::to_string(BuildingLevel(static_cast<int>(GreenHouse))));
    // The section is checked up front so that its absence gives no plan at all; a single bad cell
    // in a section that exists still gives a 0 in the plan.
    const int s = GetStartIndexByName("Horse feeding Request List");
    if (s < 0) {
        engine::Debug::LogError(std::string(kNoItemType) + std::to_string(s + 2));
        return std::nullopt;
    }
    PlanCategoryNummber plan;
    plan.min = LevelValue("Horse feeding Request List", PlayerLevel(), 1, kNoItemType);
    plan.max = LevelValue("Horse feeding Request List", PlayerLevel(), 2, kNoItemType);
    return plan;
}

// The feeding section is read by building level, with experience in column 1, energy in column 2
// and minutes in column 3.
int GameActivitiesGLD::GetFeedXp() {
    return LevelValue("Horse feeding Activity", BuildingLevel(static_cast<int>(FeedingHouse)), 1, kNoItemType);
}
int GameActivitiesGLD::GetFeedEnergy() {
    return LevelValue("Horse feeding Activity", BuildingLevel(static_cast<int>(FeedingHouse)), 2, kNoItemType);
}
int GameActivitiesGLD::GetFeedMissionTime() {
    return LevelValue("Horse feeding Activity", BuildingLevel(static_cast<int>(FeedingHouse)), 3, kNoItemType);
}
int GameActivitiesGLD::GetPicnicMissionTime() {
    return LevelValue("Picnic Activity", BuildingLevel(static_cast<int>(Picnic)), 3, kNoItemType);
}
// Grooming uses the same first three columns as feeding and adds the cost in column 4.
int GameActivitiesGLD::GetWashingXP() {
    return LevelValue("Grooming Activity", BuildingLevel(static_cast<int>(CleaningCenter)), 1, kNoItemType);
}
int GameActivitiesGLD::GetWashingEnergy() {
    return LevelValue("Grooming Activity", BuildingLevel(static_cast<int>(CleaningCenter)), 2, kNoItemType);
}
int GameActivitiesGLD::GetWashingMissionTime() {
    return LevelValue("Grooming Activity", BuildingLevel(static_cast<int>(CleaningCenter)), 3, kNoItemType);
}
int GameActivitiesGLD::GetWashingCost() {
    return LevelValue("Grooming Activity", BuildingLevel(static_cast<int>(CleaningCenter)), 4, kNoItemType);
}
int GameActivitiesGLD::GetWaterPumpWorkTime() {
    return LevelValue("Pump Water Activity", PlayerLevel(), 1, kNoData);
}
int GameActivitiesGLD::GetStableWorkTime() {
    return LevelValue("Stable Activity", BuildingLevel(static_cast<int>(Stable)), 1, kNoData);
}

// Reads one fixed cell, column 1 of the second row below the title, so no level plays a part.
int GameActivitiesGLD::GetStableNeedWheat() {
    const int s = GetStartIndexByName("Stable Cleaning Activity Request List");
    if (s < 0) {
        engine::Debug::LogError(std::string(kNoData) + std::to_string(s + 2));
        return 0;
    }
    int wheat = 0;
    if (!base::TryParseInt(CellOrEmpty(s + 2, 1), wheat)) {
        engine::Debug::LogError("GameActivitiesGLD: the stable's wheat \"" + CellOrEmpty(s + 2, 1) +
                                "\" is not a whole number; it reads 0");
        // Set again so that the result does not depend on what a failed parse leaves behind.
        wheat = 0;
    }
    return wheat;
}

// The table's durations are minutes and the result is seconds: a grooming time of 3 gives 180. A
// table lookup that fails gives 0 seconds, not the 180 used for building types without a case.
float GameActivitiesGLD::SceneMiniGameTime(int buildingType, int activityType) {
    // The callback answers in minutes but the fallback is already in seconds: 5 gives 300, a
    // negative answer or an unset callback gives the fallback, and 0 stays 0.
    auto ownerMinutes = [&](int fallbackSeconds) {
        const int minutes =
            Sources().activityMinutes ? Sources().activityMinutes(buildingType, activityType) : -1;
        return minutes < 0 ? fallbackSeconds : minutes * 60;
    };
    int seconds = 180;
    switch (static_cast<BuildingType>(buildingType)) {
    case FeedingHouse:
        seconds = GetFeedMissionTime() * 60;
        break;
    case CleaningCenter:
        seconds = GetWashingMissionTime() * 60;
        break;
    case HorseRing:
    case RidingCenter:
        seconds = ownerMinutes(180);
        break;
    case Stable:
        seconds = GetStableWorkTime() * 60;
        break;
    case Truck:
        seconds = GetTruckDeliveryTime() * 60;
        break;
    case WaterPump:
        seconds = GetWaterPumpWorkTime() * 60;
        break;
    case FoodMill:
    case Smith:
        seconds = ownerMinutes(180);
        break;
    case Picnic:
        seconds = GetPicnicMissionTime() * 60;
        break;
    default:
        break;
    }
    return static_cast<float>(seconds);
}

} // namespace game
