#pragma once
// PicnicModule: the rider's picnic request list, her next meal: one or more of the six picnic
// foods, each with the units the player must put into the picnic bucket, drawn from the activities
// table's "Picnic Request List" when the game record holds none and kept in the record
// (GirlPicnicList) across launches; the picnic scene consumes it and calls Release when a picnic
// completes, so the next list is drawn at once. It also reads the picnic's experience and
// rider-power rewards ("Picnic Activity", by the picnic building's level as the row position). One
// module for the whole process, added by the start module to the main controller's container next
// to FeedModule; the engine owns the component. Main thread only.
//
// A read of an empty list draws again (a failed draw leaves it empty); the failure is logged once
// until a draw succeeds.

#include "game/care/FeedHorseFoodsData.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/base/OrderedMap.h"
#include "studio/core/modules/MirraModuleBase.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class GameRecordStateModel;
struct PlanCategoryNummber;

// What a PicnicModule holds once it runs; a clone of its template starts without it.
struct PicnicModuleHeld {
    base::OrderedMap<std::string, FeedHorseFoodsData> allFoodsDic;
    base::OrderedMap<std::string, FeedHorseFoodsData> needFeedDic;
    std::vector<FeedHorseFoodsData> allFoodsList;
    std::optional<std::vector<int>> feedXpList;
    std::optional<std::vector<int>> feedEnergyList;
    bool m_DrawFailureLogged = false;
};

class PicnicModule : public studio::MirraModuleBase, private base::FreshOnCopyFields<PicnicModuleHeld> {
    HF_COMPONENT(PicnicModule, "game::PicnicModule")
    HF_INJECTABLE(PicnicModule, studio::MirraModuleBase);

public:
    using FoodsDic = base::OrderedMap<std::string, FeedHorseFoodsData>;
    static constexpr const char* kRequestSection = "Picnic Request List";
    static constexpr const char* kRewardSection = "Picnic Activity";
    static constexpr const char* kGuideKey = "PicnicGuideKey";

    PicnicModule() = default;
    PicnicModule(const PicnicModule&) = default;

    HF_INJECT(std::shared_ptr<GameRecordStateModel>, recordStateModel);

    // The live module, or null when none was added.
    static PicnicModule* Instance();

    // Rebuilds the six food entries from the goods stock and the table row of the player's level,
    // then loads (or draws) the request list.
    void GetFoodDic();
    void GetNeedFeedDic();
    // Draws a new list into NeedFeedDic; none when no list could be drawn.
    std::optional<FoodsDic> InitNewNeedFeedDic();
    // Columns 1 and 2 of the request row of the player's level; none (logged) without the section.
    std::optional<PlanCategoryNummber> GetPicnicCategoryNum();

    // The collections; built first when they are empty.
    const FoodsDic& AllFoodsDic();
    const FoodsDic& NeedFeedDic();
    const std::vector<FeedHorseFoodsData>& AllFoodsList();

    using studio::MirraModuleBase::Init;
    void Init() { GetFoodDic(); }
    // Discards the list and draws the next one into the record (saved with the record's next save).
    void Release();

    // The rewards of the picnic building's level (its row position in "Picnic Activity"); a level
    // past the last row takes the last row (logged).
    int GetXpReward();
    int GetPowerReward();

    const std::vector<std::string> initCategory = {"Carrot", "Berry", "Apple", "Snow Peas", "Corn", "Grape"};

protected:
    void Awake() override;

private:
    void LoadRewards();
    int RewardAt(const std::vector<int>& list, const char* what);

    // The last draw failed and said so; cleared by a successful draw.
};

} // namespace game
