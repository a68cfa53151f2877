/*
 * Turns design-table rows into inventory entries. CreateGoods picks a builder by type; each
 * builder fetches its rows through Rows and converts them with Build, which lets an existing
 * inventory count replace the starting one. The plant and food mill builders then add unlock
 * levels from the activities table, where the two sections are laid out in different directions.
 * Missing tables or sections are logged and yield fewer rows or zero levels instead of stopping
 * the build.
 */
#include "game/core/GameGoodsFactory.h"

#include "game/core/GameActivitiesGLD.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGLDDefine.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/GameGoodsDefine.h"
#include "game/core/GameGoodsToosKit.h"
#include "game/core/GameResourceGLD.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"

namespace game {

namespace {

constexpr int kPlantRows = 8;
constexpr int kFoodMillRows = 4;

// An expected count of 0 means take all rows. Otherwise it is an upper limit: with 8 expected, 10
// rows are cut to the first 8, while 6 rows are logged and returned as 6. A missing table gives an
// empty list.
std::vector<GoodsPriceDataGLD> Rows(const char* builder, const char* tableType, std::size_t expected) {
    GameResourceGLD* resource = GameAssetsControl::gameResourceGLD();
    if (resource == nullptr) {
        engine::Debug::LogError(
            base::Format("GameGoodsFactory->{0}: the resource table is not loaded", builder));
        return {};
    }
    std::vector<GoodsPriceDataGLD> rows = resource->GetGoods(tableType);
    if (expected > 0 && rows.size() < expected) {
        engine::Debug::LogError(base::Format(
            "GameGoodsFactory->{0}: the resource table has {1} \"{2}\" rows, {3} expected; building those",
            builder, rows.size(), tableType, expected));
    } else if (expected > 0) {
        rows.resize(expected);
    }
    return rows;
}

// Prices come from the row every time, so table changes reach existing players. The count comes
// from the inventory when the name is found, even if it is 0, so used-up goods are not refilled to
// startValue. Unlock level and feed numbers keep their default 0 here.
GamePlantData Build(const GoodsPriceDataGLD& row, const char* type,
                    const GameGoodsFactory::GoodsMap* inventory) {
    GamePlantData goods(row.goodsName);
    goods.type = type;
    goods.sellPrice = row.sellPrice;
    goods.buyPrice = row.buyPrice;
    goods.count = row.startValue;
    if (inventory != nullptr) {
        if (auto it = inventory->find(row.goodsName); it != inventory->end()) {
            goods.count = it->second.count;
        }
    }
    return goods;
}

// The activities table's section row, or -1 (logged) when the table or the section is missing.
int ActivitiesSection(const char* builder, const char* section) {
    GameActivitiesGLD* activities = GameAssetsControl::gameActicitiesGLD();
    const int s = activities ? activities->GetStartIndexByName(section) : -1;
    if (s < 0) {
        engine::Debug::LogError(
            base::Format("GameGoodsFactory->{0}: the activities table has no \"{1}\"; unlock levels stay 0",
                         builder, section));
    }
    return s;
}

// The integer in the cell; 0 (logged) when the table lacks the cell, 0 when it is no integer.
int UnlockLevel(const char* builder, const std::string& goods, int row, int column) {
    // The table pointer is used unchecked: callers get here only with a section index of 0 or
    // more, which ActivitiesSection returns only when the table exists.
    const std::string cell = GameAssetsControl::gameActicitiesGLD()->CellOrEmpty(row, column);
    if (cell.empty()) {
        engine::Debug::LogError(base::Format(
            "GameGoodsFactory->{0}: the activities table has no unlock level for [{1}]; it stays 0", builder,
            goods));
    }
    return GameGLDDefine::TextToInt(cell);
}

} // namespace

// The type is the entry's type, not the table's row type: "Plant" here reads the "Plants" rows.
// nullopt marks an unknown type, whereas a known type without rows gives an empty list.
std::optional<std::vector<GamePlantData>> GameGoodsFactory::CreateGoods(const std::string& type,
                                                                        const GoodsMap* inventory) {
    if (type == GameGoodsDefine::GOODTYPE_PLANT) {
        return CreatePlant(inventory);
    }
    if (type == GameGoodsDefine::GOODTYPE_SPECIALMATERIAL) {
        return CreateSpecialMaterial(inventory);
    }
    if (type == GameGoodsDefine::GOODTYPE_FOODMILL) {
        return CreateFoodMill(inventory);
    }
    engine::Debug::LogError(base::Format("没有定义{0}", type));
    return std::nullopt;
}

std::optional<std::vector<GamePlantData>> GameGoodsFactory::CreateGoods(const std::string& type) {
    GameGoodsControl* control = GameGoodsControl::Instance();
    // Without a control or a record the inventory is null, and the counts fall back to the
    // starting amounts.
    return CreateGoods(type, control && control->recordStateModel ? &control->GetGoods() : nullptr);
}

std::vector<GamePlantData> GameGoodsFactory::CreateSpecialMaterial(const GoodsMap* inventory) {
    std::vector<GamePlantData> goods;
    for (const auto& row : Rows("CreateSpecialMaterial", "Special Materials", 0)) {
        goods.push_back(Build(row, GameGoodsDefine::GOODTYPE_SPECIALMATERIAL, inventory));
    }
    return goods;
}

std::vector<GamePlantData> GameGoodsFactory::CreatePlant(const GoodsMap* inventory) {
    std::vector<GamePlantData> goods;
    const auto rows = Rows("CreatePlant", "Plants", kPlantRows);
    // With no rows there is nothing to unlock, so the section lookup and its possible error log
    // are skipped.
    const int s = rows.empty() ? -1 : ActivitiesSection("CreatePlant", "Plant Unlocked at Building Level");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        GamePlantData plant = Build(rows[i], GameGoodsDefine::GOODTYPE_PLANT, inventory);
        if (s >= 0) {
            // Plant levels run across the section's own row, one column per plant starting at
            // column 1: the third plant (i = 2) reads row s, column 3. The order of the resource
            // rows must therefore match the columns.
            plant.unlockLevel = UnlockLevel("CreatePlant", plant.name, s, static_cast<int>(i) + 1);
        }
        goods.push_back(std::move(plant));
    }
    return goods;
}

std::vector<GamePlantData> GameGoodsFactory::CreateFoodMill(const GoodsMap* inventory) {
    std::vector<GamePlantData> goods;
    const auto rows = Rows("CreateFoodMill", "FoodMill", kFoodMillRows);
    const int s = rows.empty() ? -1 : ActivitiesSection("CreateFoodMill", "Food Mill Activity");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        GamePlantData food = Build(rows[i], GameGoodsDefine::GOODTYPE_FOODMILL, inventory);
        if (s >= 0) {
            // Food levels run downwards in column 3, starting one row below the section: with s =
            // 20, the second food (i = 1) reads row 22.
            food.unlockLevel = UnlockLevel("CreateFoodMill", food.name, s + static_cast<int>(i) + 1, 3);
        }
        goods.push_back(std::move(food));
    }
    return goods;
}

GameGoodsUIData GameGoodsFactory::ProcuctUIData(const GameGoodsData& goods) {
    GameGoodsUIData data;
    data.SetGoodsData(goods);
    data.SetIconPath(GameGoodsToosKit::GetGoodsIcon(goods.name));
    return data;
}

// Wraps the bare name in an entry with count and prices 0, enough to find the icon.
GameGoodsUIData GameGoodsFactory::ProcuctUIData(const std::string& name) {
    return ProcuctUIData(GameGoodsData(name));
}

} // namespace game
