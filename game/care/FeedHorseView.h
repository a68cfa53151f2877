#pragma once
// FeedHorseView: the feeding panel shared by the feeding and the picnic scenes: the plan list,
// the bucket and the food list, over working copies of the food table and the plan that the scene
// hands over. Units move between the list items and the bucket; the goods stock itself is only
// consumed by the scene when the meal is over. Placed on the scene's panel object; owned by the
// engine.

#include "game/care/FeedHorseFoodsData.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/base/OrderedMap.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <string>

namespace engine {
class GameObject;
}

namespace game {

class BucketView;
class FeedGuideControl;
class FeedHorseListItemView;

// What a FeedHorseView holds once it runs; a clone of its template starts without it.
struct FeedHorseViewRun {
    using FoodsDic = base::OrderedMap<std::string, FeedHorseFoodsData>;

    FoodsDic BaseAllFoodsDic;
    FoodsDic BaseNeedFeedDic;
    FoodsDic AllFoodsDic;
    FoodsDic NeedFeedDic;
};

class FeedHorseView : public engine::MonoBehaviour, public base::FreshOnCopyFields<FeedHorseViewRun> {
    HF_COMPONENT(FeedHorseView, "game::FeedHorseView")
public:
    using FoodsDic = base::OrderedMap<std::string, FeedHorseFoodsData>;

    FeedHorseView() = default;
    FeedHorseView(const FeedHorseView&) = default;

    engine::Ref<engine::GameObject> PlanList;
    engine::Ref<BucketView> bucketView;
    engine::Ref<FeedGuideControl> GuideControl;

    void InitData(const FoodsDic& foods, const FoodsDic& plan);
    // Copies the base tables, builds the plan list and makes the food list object.
    void InitFeediew();
    // Whether one more unit of the food may go into the bucket (a tip says why not).
    bool CheckFoodPutBucket(const std::string& name);
    void FoodPutBucket(const std::string& name);
    void AllFoodsDicReduceFood(const std::string& name);
    // The food's item in the bucket's list, or none.
    FeedHorseListItemView* ListItem(const std::string& name) const;
};

} // namespace game
