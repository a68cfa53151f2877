/*
 * Keeps the picnic's food catalogue and request list in step with the game record and works out
 * the picnic's rewards. GetFoodDic fills the catalogue from the goods stock and the table row of
 * the player's level, then GetNeedFeedDic loads the stored request or has InitNewNeedFeedDic draw
 * one. The catalogue exists twice, as a map and as a list of separate copies, so a needCount must
 * be written to both. Rewards take their own path: LoadRewards caches two columns and RewardAt
 * picks a row.
 */
#include "game/care/PicnicModule.h"

#include "game/core/GameActivitiesGLD.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/map/BuildingStateManager.h"
#include "runtime/base/Number.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Random.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <algorithm>

HF_REGISTER_COMPONENT(game::PicnicModule)

namespace game {

namespace {

struct PicnicModuleInstance {
    engine::Ref<PicnicModule> module;
};

GameActivitiesGLD* Table() {
    GameActivitiesGLD* table = GameAssetsControl::gameActicitiesGLD();
    if (table == nullptr || !table->isLoaded()) {
        engine::Debug::LogError("PicnicModule: the activities table is not loaded");
        return nullptr;
    }
    return table;
}

// A blank cell is a silent 0; text that does not parse is logged and also gives 0. In the request
// row a 0 bound keeps that food out of the draw.
int PicnicModuleWholeNumber(const std::string& cell) {
    if (cell.empty()) {
        return 0;
    }
    try {
        return base::Parse<int>(cell);
    } catch (const std::exception&) {
        engine::Debug::LogError("PicnicModule: \"" + cell + "\" is not a whole number");
        return 0;
    }
}

// The request row of the level (the last data row whose level is not above it, or the first);
// empty when the section is missing.
std::vector<std::string> PicnicModuleRequestRow(int level) {
    GameActivitiesGLD* table = Table();
    if (table == nullptr) {
        return {};
    }
    const int start = table->GetStartIndexByName(PicnicModule::kRequestSection);
    if (start < 0) {
        return {};
    }
    // The section's data begins two rows below the index found for its name: a start of 10 makes
    // row 12 the first one compared with the level.
    const int first = start + 2;
    try {
        const int row = table->GetMaxIndexBetweenStartAndEnd(first, table->GetEndIndex(first, 0), 0, level);
        std::vector<std::string> cells;
        // Column 0 is the level, 1 and 2 bound the list size, and 3 to 14 hold six pairs of
        // minimum and maximum units. A non-empty result therefore has 15 cells.
        for (int c = 0; c <= 14; ++c) {
            cells.push_back(table->CellOrEmpty(row, c));
        }
        return cells;
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("PicnicModule: unreadable \"") + PicnicModule::kRequestSection +
                                "\" row: " + e.what());
        return {};
    }
}

int PlayerLevel(const std::shared_ptr<GameRecordStateModel>& record) { return record ? record->level() : 1; }

} // namespace

PicnicModule* PicnicModule::Instance() { return studio::detail::World<PicnicModuleInstance>().module.get(); }

void PicnicModule::Awake() {
    studio::detail::World<PicnicModuleInstance>().module = engine::Ref<PicnicModule>(this);
    studio::MirraModuleBase::Awake();
}

std::optional<PlanCategoryNummber> PicnicModule::GetPicnicCategoryNum() {
    const std::vector<std::string> row = PicnicModuleRequestRow(PlayerLevel(recordStateModel));
    if (row.empty()) {
        engine::Debug::LogError(std::string("PicnicModule: no \"") + kRequestSection + "\" row");
        return std::nullopt;
    }
    PlanCategoryNummber range;
    range.min = PicnicModuleWholeNumber(row[1]);
    range.max = PicnicModuleWholeNumber(row[2]);
    return range;
}

// The catalogue must be complete before GetNeedFeedDic runs, because a draw picks from
// allFoodsList. Without a request row the six foods are still listed, but with 0 as both bounds,
// so none can be drawn.
void PicnicModule::GetFoodDic() {
    const std::vector<std::string> row = PicnicModuleRequestRow(PlayerLevel(recordStateModel));
    allFoodsDic = FoodsDic();
    allFoodsList.clear();
    GameGoodsControl* goods = GameGoodsControl::Instance();
    for (size_t i = 0; i < initCategory.size(); ++i) {
        FeedHorseFoodsData food;
        food.name = initCategory[i];
        const GameGoodsEntry* entry = goods != nullptr ? goods->GetGoodsByName(food.name) : nullptr;
        if (entry == nullptr) {
            engine::Debug::LogError("PicnicModule: the goods \"" + food.name + "\" is missing from the inventory");
        } else {
            food.count = entry->count;
            food.buyPrice = entry->buyPrice;
            food.unlocklevel = entry->unlockLevel;
        }
        // Pairs follow the order of initCategory: Carrot (i = 0) reads cells 3 and 4, Apple (i =
        // 2) 7 and 8, Grape (i = 5) 13 and 14. Reordering the names would give the bounds to other
        // foods.
        const size_t low = 3 + 2 * i;
        food.minFeedNum = low < row.size() ? PicnicModuleWholeNumber(row[low]) : 0;
        food.maxFeedNum = low + 1 < row.size() ? PicnicModuleWholeNumber(row[low + 1]) : 0;
        allFoodsDic[food.name] = food;
        allFoodsList.push_back(food);
    }
    GetNeedFeedDic();
}

void PicnicModule::GetNeedFeedDic() {
    needFeedDic = FoodsDic();
    if (!recordStateModel) {
        engine::Debug::LogError("PicnicModule: no game record");
        return;
    }
    // A reference into the record, so the push_back below stores the drawn list there; a failed
    // draw leaves it empty and the next call draws again.
    std::vector<json::Tree>& stored = recordStateModel->GirlPicnicList();
    if (stored.empty()) {
        if (std::optional<FoodsDic> drawn = InitNewNeedFeedDic()) {
            for (const auto& [name, food] : *drawn) {
                stored.push_back(json::ToTree(food));
            }
        }
    } else {
        for (const json::Tree& entry : stored) {
            json::JsonResult<FeedHorseFoodsData> food = json::FromTree<FeedHorseFoodsData>(entry);
            if (!food.ok()) {
                engine::Debug::LogError("PicnicModule: unreadable stored request entry: " + food.error().ToString());
                continue;
            }
            needFeedDic[food.value().name] = food.value();
        }
    }
    // Only needCount is taken from the request; stock, price and unlock level stay as just read
    // from the goods.
    for (const auto& [name, wanted] : needFeedDic) {
        auto food = allFoodsDic.find(name);
        if (food == allFoodsDic.end()) {
            engine::Debug::LogError("PicnicModule: the request \"" + name + "\" is not a picnic food");
            continue;
        }
        food->second.needCount = wanted.needCount;
        for (FeedHorseFoodsData& listed : allFoodsList) {
            if (listed.name == name) {
                listed.needCount = wanted.needCount;
            }
        }
    }
}

// Draws without repeats from the foods in allFoodsList and fills needFeedDic itself; storing the
// result in the record is left to GetNeedFeedDic.
std::optional<PicnicModule::FoodsDic> PicnicModule::InitNewNeedFeedDic() {
    needFeedDic = FoodsDic();
    const std::optional<PlanCategoryNummber> range = GetPicnicCategoryNum();
    auto fail = [this](const std::string& message) {
        if (!m_DrawFailureLogged) {
            engine::Debug::LogError(message);
            m_DrawFailureLogged = true;
        }
        return std::nullopt;
    };
    if (!range) {
        return fail("PicnicModule: no request list size for the player's level");
    }
    // The pointers lead into allFoodsList, which must not grow or shrink until the loop below is
    // done.
    std::vector<FeedHorseFoodsData*> candidates;
    for (FeedHorseFoodsData& food : allFoodsList) {
        if (food.minFeedNum != 0 && food.maxFeedNum != 0) {
            candidates.push_back(&food);
        }
    }
    // Range excludes its upper bound for integers, hence the + 1: bounds of 2 and 4 call Range(2,
    // 5) and give 2, 3 or 4.
    const int size = engine::Random::Range(range->min, range->max + 1);
    // Ensures that the loop cannot run out of candidates: a size of 3 with two eligible foods
    // fails rather than giving a shorter list.
    if (static_cast<int>(candidates.size()) < size) {
        return fail("init plants num moree than allfoodslist num!");
    }
    if (size <= 0) {
        return fail("PicnicModule: the request list size for the player's level is 0");
    }
    for (int n = 0; n < size; ++n) {
        const int pick = engine::Random::Range(0, static_cast<int>(candidates.size()));
        FeedHorseFoodsData* food = candidates[pick];
        // The count is set through the pointer first, so both the map entry and the copy in
        // needFeedDic carry it.
        food->needCount = engine::Random::Range(food->minFeedNum, food->maxFeedNum + 1);
        if (auto keyed = allFoodsDic.find(food->name); keyed != allFoodsDic.end()) {
            keyed->second.needCount = food->needCount;
        }
        needFeedDic[food->name] = *food;
        candidates.erase(candidates.begin() + pick);
    }
    m_DrawFailureLogged = false;
    return needFeedDic;
}

const PicnicModule::FoodsDic& PicnicModule::AllFoodsDic() {
    if (allFoodsDic.empty()) {
        GetFoodDic();
    }
    return allFoodsDic;
}

const PicnicModule::FoodsDic& PicnicModule::NeedFeedDic() {
    if (needFeedDic.empty()) {
        GetFoodDic();
    }
    return needFeedDic;
}

const std::vector<FeedHorseFoodsData>& PicnicModule::AllFoodsList() {
    if (allFoodsList.empty()) {
        GetFoodDic();
    }
    return allFoodsList;
}

// The stored list has to be emptied before the rebuild, otherwise GetNeedFeedDic would load the
// finished request again instead of drawing.
void PicnicModule::Release() {
    if (recordStateModel) {
        recordStateModel->GirlPicnicList().clear();
    }
    allFoodsDic = FoodsDic();
    needFeedDic = FoodsDic();
    allFoodsList.clear();
    GetFoodDic();
}

// Both lists are set together and then kept. If the table or the section is not there they stay
// unset, and the next call tries again.
void PicnicModule::LoadRewards() {
    if (feedXpList && feedEnergyList) {
        return;
    }
    GameActivitiesGLD* table = Table();
    if (table == nullptr) {
        return;
    }
    const int start = table->GetStartIndexByName(kRewardSection);
    if (start < 0) {
        return;
    }
    std::vector<int> xp;
    std::vector<int> power;
    // Rows run until the first blank experience cell or the table's end; a blank power cell counts
    // as 0, which keeps the two lists equally long.
    for (int row = start + 2; row < table->RowCount(); ++row) {
        if (table->CellOrEmpty(row, 1).empty()) {
            break;
        }
        xp.push_back(PicnicModuleWholeNumber(table->CellOrEmpty(row, 1)));
        power.push_back(PicnicModuleWholeNumber(table->CellOrEmpty(row, 2)));
    }
    feedXpList = std::move(xp);
    feedEnergyList = std::move(power);
}

// The building level indexes the rows from 0, and a missing state or negative level counts as 0.
// With five rows, level 2 gives the third and level 5 falls back to the fifth. The empty check
// comes first because that fallback needs a row.
int PicnicModule::RewardAt(const std::vector<int>& list, const char* what) {
    if (list.empty()) {
        engine::Debug::LogError(std::string("PicnicModule: \"") + kRewardSection + "\" has no rows; no " + what);
        return 0;
    }
    auto buildings = studio::MirraRoot::TryGetInstance<BuildingStateManager>();
    BuildingStateStruct* state = buildings ? buildings->GetBuildingStateStruct(BuildingType::Picnic) : nullptr;
    const int level = state != nullptr ? std::max(0, state->Level) : 0;
    if (level >= static_cast<int>(list.size())) {
        engine::Debug::LogError(std::string("PicnicModule: the picnic building's level ") + std::to_string(level) +
                                " is past the rows of \"" + kRewardSection + "\"; the last row's " + what +
                                " is used");
        return list.back();
    }
    return list[level];
}

int PicnicModule::GetXpReward() {
    LoadRewards();
    return RewardAt(feedXpList.value_or(std::vector<int>{}), "experience");
}

int PicnicModule::GetPowerReward() {
    LoadRewards();
    return RewardAt(feedEnergyList.value_or(std::vector<int>{}), "rider power");
}

} // namespace game
