#pragma once
// LevelUpRewardItemData: one reward or unlock icon to show (a cloth, a material with its count or a
// building), the record the reward item widget is filled from. Built by the gift box, the level-up
// popup and the unlock popup; a plain value.

#include "game/core/BuildingType.h"

#include <string>

namespace game {

struct ClothesData;
struct GameGoodsUIData;

struct LevelUpRewardItemData {
    static constexpr const char* ITEMTYPE_CLOTH = "Cloth";
    static constexpr const char* ITEMTYPE_MATERIAL = "Material";
    static constexpr const char* ITEMTYPE_BUILDING = "Building";

    std::string iconPath;
    std::string type = ITEMTYPE_CLOTH;
    int count = 1;

    LevelUpRewardItemData() = default;
    // A cloth shown by its icon path.
    explicit LevelUpRewardItemData(std::string path);
    // A cloth, its id as the icon path.
    explicit LevelUpRewardItemData(const ClothesData& cloth);
    // A material with the count of its goods entry.
    explicit LevelUpRewardItemData(const GameGoodsUIData& goods);
    // A building: "BuildingPrefabs/icon/" and the type's name.
    explicit LevelUpRewardItemData(BuildingType building);

    bool isMaterial() const { return type == ITEMTYPE_MATERIAL; }
};

} // namespace game
