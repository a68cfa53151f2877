#pragma once
// FodderGLDData: the food mill's recipes from the activities table's "Food Mill Activity" rows
// (product, minutes, ingredients "A;B" or "A:2;B", mill level that unlocks it). The recipes map to
// the activities Fodder1 .. Fodder5 in row order. One lazy singleton (SingletonTool) per engine
// world; it reads the rows of the table loaded now at every call, so a reloaded table is seen.

#include "game/core/ActivityType.h"
#include "game/core/GameGoodsData.h"
#include "game/core/SingletonTool.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class GameGLDBase;

// One production recipe of the food mill, the smith or the water pump.
struct FodderData {
    int activity = 0; // ActivityType
    std::string name; // the goods produced
    int CostTime = 0; // minutes
    int UnlockLevel = 1; // building level from which it can be produced
    int count = 1; // goods produced per slot
    std::vector<GameGoodsData> needGoods; // the recipe, paid when a slot is queued
};

class FodderGLDData : public SingletonTool<FodderGLDData> {
public:
    void Init() override {}

    // The recipe of a food-mill activity (Fodder1 .. Fodder5), or none.
    std::optional<FodderData> GetFodderData(ActivityType activity);
    // The goods the activity produces; empty for an activity that is not a food-mill recipe.
    std::string GetConnectFodder(ActivityType activity);
    // The products unlocked at that mill level, in table order.
    std::vector<std::string> GetUnlockPlant(int level);
    // Every recipe, in table order.
    std::vector<FodderData> AllFodder();

    // "A;B:2" as goods entries (a count that is not a positive number counts 1, logged).
    static std::vector<GameGoodsData> ParseNeedGoods(const std::string& text);
    // The activities table, or null (logged) when it is not loaded.
    static GameGLDBase* ActivitiesTable(const char* who);
};

} // namespace game
