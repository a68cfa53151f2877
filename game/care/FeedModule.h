#pragma once
// FeedModule: the horse's feed plan, its next meal: a handful of the five feedable foods, each with
// the units the player must put into the feeding bucket. The plan is drawn from the activities
// table's "Horse feeding Request List" when the game record holds none, kept in the record
// (FeedPlanList) across launches, shown by the map's feeding-house panel and consumed by the
// feeding scene, which calls Release when a feeding completes so a new plan is drawn at once.
// Reaching level 4 redraws it as well. One module for the whole process, added by the start module
// to the main controller's container; the engine owns the component. Main thread only.
//
// A draw can fail (fewer drawable foods than the plan size): the plan stays empty and reads keep it
// so without drawing again; the next draw is tried when the feeding scene starts (GetFoodDic), at
// Release and when the player's level changes.

#include "game/care/FeedHorseFoodsData.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/base/OrderedMap.h"
#include "studio/core/modules/MirraModuleBase.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class GameRecordStateModel;

// What a FeedModule holds once it runs; a clone of its template starts without it.
struct FeedModuleHeld {
    base::OrderedMap<std::string, FeedHorseFoodsData> allFoodsDic;
    base::OrderedMap<std::string, FeedHorseFoodsData> needFeedDic;
    std::vector<FeedHorseFoodsData> allFoodsList;
    bool built_ = false;
    std::uint64_t levelUpListener_ = 0;
};

class FeedModule : public studio::MirraModuleBase, private base::FreshOnCopyFields<FeedModuleHeld> {
    HF_COMPONENT(FeedModule, "game::FeedModule")
    HF_INJECTABLE(FeedModule, studio::MirraModuleBase);

public:
    using FoodsDic = base::OrderedMap<std::string, FeedHorseFoodsData>;

    FeedModule() = default;
    FeedModule(const FeedModule&) = default;

    HF_INJECT(std::shared_ptr<GameRecordStateModel>, recordStateModel);

    // The live module, or null when none was added.
    static FeedModule* Instance();

    // Rebuilds the five food entries from the goods stock and the table row of the player's level,
    // then loads (or draws) the plan.
    void GetFoodDic();
    // Loads the stored plan into NeedFeedDic, drawing and storing one first when none is stored.
    void GetNeedFeedDic();
    // Draws a new plan into NeedFeedDic; none when no plan could be drawn (logged).
    std::optional<FoodsDic> InitNewNeedFeedDic();

    // The collections; built first when they were never built (or were dropped).
    const FoodsDic& AllFoodsDic();
    const FoodsDic& NeedFeedDic();
    const std::vector<FeedHorseFoodsData>& AllFoodsList();

    using studio::MirraModuleBase::Init;
    // As GetFoodDic; the cloud-save restore calls it after replacing the record.
    void Init() { GetFoodDic(); }
    // Discards the plan and draws the next one into the record (saved with the record's next save).
    void Release();
    void OnUpgradeLevel(int level);

    const std::vector<std::string> initCategory = {"Wheat", "Plain Wheat Bag", "Grain Mix", "Fruit Mix",
                                                   "Green Goods"};

protected:
    void AddListeners() override;
    void RemoveListeners() override;
    void Awake() override;

private:
    void BuildIfNeeded();
};

} // namespace game
