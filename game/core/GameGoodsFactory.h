#pragma once
// GameGoodsFactory: builds the inventory entries of each goods type from the design tables (the
// resource table's goods rows, the activities table's unlock levels) and the UI records of goods.
// Every built entry is a plant record; it keeps the count of the inventory's entry of the same name
// (so a refresh keeps the player's amounts), else starts at the row's starting amount. A table
// shorter than the builders expect gives the rows it has (logged). Class-level only.

#include "game/core/GameGoodsData.h"
#include "game/core/GameGoodsUIData.h"
#include "runtime/base/OrderedMap.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class GameGoodsFactory {
public:
    using GoodsMap = base::OrderedMap<std::string, GameGoodsEntry>;

    // The entries of a goods type ("Plant", "Special Materials", "Food Mill") with the counts of
    // the inventory (none: the starting amounts); none (logged) for any other type.
    static std::optional<std::vector<GamePlantData>> CreateGoods(const std::string& type,
                                                                 const GoodsMap* inventory);
    // The same over the live control's inventory.
    static std::optional<std::vector<GamePlantData>> CreateGoods(const std::string& type);

    // The rows of "Special Materials".
    static std::vector<GamePlantData> CreateSpecialMaterial(const GoodsMap* inventory);
    // The first 8 rows of "Plants", unlock levels from "Plant Unlocked at Building Level".
    static std::vector<GamePlantData> CreatePlant(const GoodsMap* inventory);
    // The first 4 rows of "FoodMill", unlock levels from the rows below "Food Mill Activity".
    static std::vector<GamePlantData> CreateFoodMill(const GoodsMap* inventory);

    // A UI record of the entry with its icon.
    static GameGoodsUIData ProcuctUIData(const GameGoodsData& goods);
    static GameGoodsUIData ProcuctUIData(const std::string& name);
};

} // namespace game
