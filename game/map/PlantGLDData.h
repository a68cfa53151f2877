#pragma once
// PlantGLDData: the greenhouse's crops from the activities table: "Green House Planting" (a header
// row, then per crop: name, seed price in coins, grow minutes, harvest count, harvest XP,
// greenhouse level that unlocks it), "Harvesting Times" (harvests until a cell dries out, cell 1 of
// its first row), "Watering Field" (water units per dry cell, likewise) and "Green House Activity"
// (greenhouse level band -> usable cells). One lazy singleton (SingletonTool) per engine world; it
// reads the table loaded now at every call.

#include "game/core/SingletonTool.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

struct PlantStruct {
    std::string name;
    int SeedValue = 0;
    int GrowTime = 0; // minutes
    int HarvestCount = 0;
    int XpHarvest = 0;
    int UnLockLevel = 0;
};

class PlantGLDData : public SingletonTool<PlantGLDData> {
public:
    void Init() override {}

    // The crop of that name, or none.
    std::optional<PlantStruct> GetPlantStruct(const std::string& crop);
    // Usable cells at that greenhouse level; 0 when the level is not in the table.
    int GetLandNum(int level);
    // The crops whose unlock level is at most the level, in table order.
    std::vector<std::string> GetUnlockPlant(int level);
    // Every crop, in table order.
    std::vector<PlantStruct> AllPlant();
    // Harvests until a cell dries out (0 when the table has none).
    int FieldDryTime();
    // Water units a dry cell takes (0 when the table has none).
    int WaterFieldCostEnergy();
};

} // namespace game
