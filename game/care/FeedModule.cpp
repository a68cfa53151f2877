/*
 * Builds the table of feedable foods from the goods stock and the activities table, and keeps the
 * plan of the next meal in step with the game record. GetFoodDic is the centre: it rebuilds the
 * foods and then calls GetNeedFeedDic, which loads the stored plan or has InitNewNeedFeedDic draw
 * one. The getters build on first use, while Release and a level change go through GetFoodDic
 * again. The plan's needCount is held in allFoodsDic, allFoodsList and needFeedDic alike, so a
 * change to one must reach the others.
 */
#include "game/care/FeedModule.h"

#include "game/core/GameActivitiesGLD.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/progress/hud/UiXpControl.h"
#include "runtime/base/Number.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Random.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <algorithm>
#include <limits>

HF_REGISTER_COMPONENT(game::FeedModule)

namespace game {

namespace {

constexpr const char* kRequestSection = "Horse feeding Request List";

struct FeedModuleInstance {
    engine::Ref<FeedModule> module;
};

// The cells of the request row for the level: the last data row whose level is not above it, or
// the first data row; empty when the section is missing (logged by the table).
std::vector<std::string> RequestRow(int level) {
    GameActivitiesGLD* table = GameAssetsControl::gameActicitiesGLD();
    if (table == nullptr || !table->isLoaded()) {
        engine::Debug::LogError("FeedModule: the activities table is not loaded");
        return {};
    }
    const int start = table->GetStartIndexByName(kRequestSection);
    if (start < 0) {
        return {};
    }
    // The data rows begin two rows below the section's start index; the level is looked up in
    // column 0.
    const int first = start + 2;
    try {
        const int row = table->GetMaxIndexBetweenStartAndEnd(first, table->GetEndIndex(first, 0), 0, level);
        std::vector<std::string> cells;
        // Thirteen cells reach just far enough for GetFoodDic, whose last food reads columns 11
        // and 12.
        for (int c = 0; c <= 12; ++c) {
            cells.push_back(table->CellOrEmpty(row, c));
        }
        return cells;
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("FeedModule: unreadable \"") + kRequestSection +
                                "\" row: " + e.what());
        return {};
    }
}

// A missing, empty or unreadable cell gives 0, which as a minimum or maximum keeps the food out of
// the draw.
int WholeNumber(const std::vector<std::string>& cells, size_t column) {
    if (column >= cells.size() || cells[column].empty()) {
        return 0;
    }
    try {
        return base::Parse<int>(cells[column]);
    } catch (const std::exception&) {
        engine::Debug::LogError("FeedModule: \"" + cells[column] + "\" is not a whole number");
        return 0;
    }
}

} // namespace

FeedModule* FeedModule::Instance() {
    return studio::detail::World<FeedModuleInstance>().module.get();
}

void FeedModule::Awake() {
    // Set before the base Awake, so Instance() already answers while that runs. A module that
    // wakes later replaces the earlier one.
    studio::detail::World<FeedModuleInstance>().module = engine::Ref<FeedModule>(this);
    studio::MirraModuleBase::Awake();
}

void FeedModule::GetFoodDic() {
    const int level = recordStateModel ? recordStateModel->level() : 1;
    const std::vector<std::string> row = RequestRow(level);
    // Foods are rebuilt from nothing, which also drops the needCount values of the previous plan.
    allFoodsDic = FoodsDic();
    allFoodsList.clear();
    GameGoodsControl* goods = GameGoodsControl::Instance();
    for (size_t i = 0; i < initCategory.size(); ++i) {
        FeedHorseFoodsData food;
        food.name = initCategory[i];
        const GameGoodsEntry* entry = goods != nullptr ? goods->GetGoodsByName(food.name) : nullptr;
        if (entry == nullptr) {
            // The food still gets its entry, with default stock and price, so both collections
            // hold each name of initCategory.
            engine::Debug::LogError("FeedModule: the goods \"" + food.name +
                                    "\" is missing from the inventory");
        } else {
            food.count = entry->count;
            food.buyPrice = entry->buyPrice;
            food.unlocklevel = entry->unlockLevel;
        }
        // Each food has a minimum and maximum column side by side, in the order of initCategory:
        // food 0 reads columns 3 and 4, food 4 reads 11 and 12. Reordering initCategory would
        // therefore give foods the wrong limits.
        food.minFeedNum = WholeNumber(row, 3 + 2 * i);
        food.maxFeedNum = WholeNumber(row, 4 + 2 * i);
        allFoodsDic[food.name] = food;
        allFoodsList.push_back(food);
    }
    // Set even if the draw below fails, so that reads of an empty plan do not draw again each
    // time.
    built_ = true;
    GetNeedFeedDic();
}

void FeedModule::GetNeedFeedDic() {
    needFeedDic = FoodsDic();
    if (!recordStateModel) {
        engine::Debug::LogError("FeedModule: no game record");
        return;
    }
    // A reference into the record itself: what is pushed here becomes part of the record, without
    // a save being started.
    std::vector<json::Tree>& stored = recordStateModel->FeedPlanList();
    if (stored.empty()) {
        // InitNewNeedFeedDic has already filled needFeedDic; its returned copy serves only to
        // write the record.
        if (std::optional<FoodsDic> drawn = InitNewNeedFeedDic()) {
            for (const auto& [name, food] : *drawn) {
                stored.push_back(json::ToTree(food));
            }
        }
    } else {
        for (const json::Tree& entry : stored) {
            json::JsonResult<FeedHorseFoodsData> food = json::FromTree<FeedHorseFoodsData>(entry);
            if (!food.ok()) {
                engine::Debug::LogError("FeedModule: unreadable stored plan entry: " +
                                        food.error().ToString());
                // One unreadable entry is dropped and the rest of the plan still loads.
                continue;
            }
            needFeedDic[food.value().name] = food.value();
        }
    }
    // Needed mainly for a loaded plan, whose needCount values are not yet in the two food
    // collections. After a draw it writes the same values again.
    for (const auto& [name, planned] : needFeedDic) {
        if (auto food = allFoodsDic.find(name); food != allFoodsDic.end()) {
            food->second.needCount = planned.needCount;
        }
        for (FeedHorseFoodsData& food : allFoodsList) {
            if (food.name == name) {
                food.needCount = planned.needCount;
            }
        }
    }
}

std::optional<FeedModule::FoodsDic> FeedModule::InitNewNeedFeedDic() {
    GameActivitiesGLD* table = GameAssetsControl::gameActicitiesGLD();
    const std::optional<PlanCategoryNummber> range =
        table != nullptr && table->isLoaded() ? table->GetPlantCategoryNum() : std::nullopt;
    // Emptied before the first early return, so a failed draw leaves an empty plan and not the
    // previous one.
    needFeedDic = FoodsDic();
    if (!range) {
        engine::Debug::LogError("FeedModule: no plan size for the player's level");
        return std::nullopt;
    }
    // The pointers lead into allFoodsList, which must not grow or shrink until the draw is over.
    std::vector<FeedHorseFoodsData*> candidates;
    for (FeedHorseFoodsData& food : allFoodsList) {
        if (food.minFeedNum != 0 && food.maxFeedNum != 0) {
            candidates.push_back(&food);
        }
    }
    // A range that ends at the int's end is taken as ending there.
    const int size = range->max == std::numeric_limits<int>::max()
                         ? std::max(range->min, engine::Random::Range(range->min, range->max))
                         : engine::Random::Range(range->min, range->max + 1);
    // Each pick uses up one candidate, so a larger size would leave nothing to pick from partway
    // through.
    if (static_cast<int>(candidates.size()) < size) {
        engine::Debug::LogError("init plants num moree than allfoodslist num!");
        return std::nullopt;
    }
    if (size <= 0) {
        engine::Debug::LogError("FeedModule: the plan size for the player's level is 0");
        return std::nullopt;
    }
    for (int n = 0; n < size; ++n) {
        const int pick = engine::Random::Range(0, static_cast<int>(candidates.size()));
        FeedHorseFoodsData* food = candidates[pick];
        food->needCount = engine::Random::Range(food->minFeedNum, food->maxFeedNum + 1);
        if (auto keyed = allFoodsDic.find(food->name); keyed != allFoodsDic.end()) {
            keyed->second.needCount = food->needCount;
        }
        // Copied only after needCount is set, so the plan entry carries the drawn amount.
        needFeedDic[food->name] = *food;
        // Removing the pick keeps the foods of a plan distinct; the later picks draw from the
        // shortened list.
        candidates.erase(candidates.begin() + pick);
    }
    return needFeedDic;
}

void FeedModule::BuildIfNeeded() {
    if (!built_) {
        GetFoodDic();
    }
}

// The three getters return references to the live members, so their contents change under the
// caller at the next GetFoodDic or Release. Copy what has to outlast that.
const FeedModule::FoodsDic& FeedModule::AllFoodsDic() {
    BuildIfNeeded();
    return allFoodsDic;
}

const FeedModule::FoodsDic& FeedModule::NeedFeedDic() {
    BuildIfNeeded();
    return needFeedDic;
}

const std::vector<FeedHorseFoodsData>& FeedModule::AllFoodsList() {
    BuildIfNeeded();
    return allFoodsList;
}

void FeedModule::Release() {
    if (recordStateModel) {
        // The record's list has to be emptied before GetFoodDic runs; otherwise GetNeedFeedDic
        // would load the old plan again instead of drawing.
        recordStateModel->FeedPlanList().clear();
    }
    allFoodsDic = FoodsDic();
    needFeedDic = FoodsDic();
    allFoodsList.clear();
    built_ = false;
    GetFoodDic();
}

void FeedModule::OnUpgradeLevel(int level) {
    if (level == 4) {
        // Level 4 discards the plan even when one is still open. At other levels a plan that
        // exists is kept.
        Release();
    } else if (built_ && needFeedDic.empty()) {
        // The last draw failed: the new level may allow one.
        GetFoodDic();
    }
}

void FeedModule::AddListeners() {
    // The handler captures this, so the listener must be removed before the module goes away.
    levelUpListener_ = UiXpControl::LevelUpSignal().AddListener([this](int level) { OnUpgradeLevel(level); });
    studio::MirraModuleBase::AddListeners();
}

void FeedModule::RemoveListeners() {
    // 0 stands for no listener, which makes a repeated call harmless.
    if (levelUpListener_ != 0) {
        UiXpControl::LevelUpSignal().RemoveListener(levelUpListener_);
        levelUpListener_ = 0;
    }
    studio::MirraModuleBase::RemoveListeners();
}

} // namespace game
