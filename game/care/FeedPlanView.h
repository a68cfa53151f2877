#pragma once
// FeedPlanView: the row of plan items over the feeding bucket, one per planned food with the units
// still missing; it slides in when the bucket opens and away once the bucket is full. Placed on the
// feeding panel's plan-list object; owned by the engine.

#include "game/care/FeedHorseFoodsData.h"
#include "runtime/base/OrderedMap.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <string>

namespace engine {
class Animator;
class Transform;
} // namespace engine

namespace game {

class FeedPlanItemView;

class FeedPlanView : public engine::MonoBehaviour {
    HF_COMPONENT(FeedPlanView, "game::FeedPlanView")
public:
    using FoodsDic = base::OrderedMap<std::string, FeedHorseFoodsData>;
    static constexpr float kClearStepSeconds = 0.01f;
    static constexpr float kBuildDelaySeconds = 0.15f;

    FeedPlanView() = default;
    FeedPlanView(const FeedPlanView&) = default;

    engine::Ref<engine::Transform> content;

    // Clears the row and, 0.15 s later, makes one item per plan entry in the plan's order.
    void InitPlanList(const FoodsDic& plan);
    void FoodPutInBucket(const std::string& name);
    // 1: "playTrigger" at once; anything else: "playBackTrigger" a second later.
    void PlayPlanListAni(int kind);
    // The item of the food, or none.
    FeedPlanItemView* Item(const std::string& name) const;

private:
    engine::Routine BuildList(FoodsDic plan);
    engine::Routine PlayBackLater();
};

} // namespace game
