#pragma once
// GameActivitiesGLD: the activities table "activities": what the map's care and production
// activities give and cost by building level or player level, and the riding skill levels.
// Owned by the design-data registry; the skill maps are rebuilt at every load.
//
// The player's level and the building levels come from the game record and the map's building
// states; they are reached through LevelSources, which the start-up wires to those owners.

#include "game/core/GameGLDBase.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace game {

// One level of a riding skill. A need or building limit cell that does not read keeps its default
// (100 experience, building level 1), so a broken cell never levels a skill to its cap.
struct SkillLevelData {
    int level = 0;
    int lvNeedXp = 100;
    float bonus = 0.0f;
    int buildingLvLimit = 1;
};

struct PlanCategoryNummber {
    int min = 0;
    int max = 0;
};

class GameActivitiesGLD : public GameGLDBase {
public:
    struct LevelSources {
        std::function<int()> playerLevel;
        std::function<int(int buildingType)> buildingLevel;
        // Minutes of a building's activity from its owner's data (training, fodder, smith), or -1.
        std::function<int(int buildingType, int activityType)> activityMinutes;
    };
    static LevelSources& Sources();

    std::string resourcesPath() const override { return "activities"; }
    void InitGLD(const std::string& path, const std::string& content) override;

    const std::string speedGldName = "Speed Skill (rider)";
    const std::string jumpGldName = "Jump Skill";
    const std::string staminaGldName = "Stamina Skill (running)";
    std::map<int, SkillLevelData> speedLvDic;
    std::map<int, SkillLevelData> jumpLvDic;
    std::map<int, SkillLevelData> staminaLvDic;

    void InitSkillDics();
    std::map<int, SkillLevelData> GetSkillLvDicByName(const std::string& section);
    static int GetSkillMaxLvByBuildingLv(const std::map<int, SkillLevelData>* skills, int buildingLevel);

    int GetTruckDeliveryTime();
    // -1: the silo's current level.
    int GetSiloCapacity(int level);
    std::optional<PlanCategoryNummber> GetPlantCategoryNum();
    int GetFeedXp();
    int GetFeedEnergy();
    int GetFeedMissionTime();
    int GetPicnicMissionTime();
    int GetWashingXP();
    int GetWashingEnergy();
    int GetWashingMissionTime();
    int GetWashingCost();
    int GetWaterPumpWorkTime();
    int GetStableWorkTime();
    int GetStableNeedWheat();
    // Seconds of a building's activity.
    float SceneMiniGameTime(int buildingType, int activityType);

private:
    // The integer in `column` of the band row of `level` in the section; 0 (logged) when missing.
    int LevelValue(const char* section, int level, int column, const char* missingMessage);
    static int PlayerLevel();
    static int BuildingLevel(int type);
};

} // namespace game
