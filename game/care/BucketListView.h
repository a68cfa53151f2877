#pragma once
// BucketListView: the horizontal food list under the feeding bucket, one drag item per feedable
// food with its stock, locked while the food's building is below the food's unlock level. Made
// from "ScrollList" by the bucket view; owned by the engine.

#include "game/care/FeedHorseFoodsData.h"
#include "game/core/BuildingType.h"
#include "runtime/base/OrderedMap.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <string>

namespace engine {
class Transform;
}

namespace game {

class BucketListView : public engine::MonoBehaviour {
    HF_COMPONENT(BucketListView, "game::BucketListView")
public:
    using FoodsDic = base::OrderedMap<std::string, FeedHorseFoodsData>;
    static constexpr const char* kTemplatePath = "ScrollList";
    static constexpr float kItemWidth = 125.0f;
    static constexpr float kPadding = 40.0f;
    static constexpr float kMaxWidth = 590.0f;

    BucketListView() = default;
    BucketListView(const BucketListView&) = default;

    engine::Ref<engine::Transform> content;
    BuildingType relateBuildingType = BuildingType::FeedingHouse;

    // Pops the list in, clears the old items and 0.1 s later makes one per food (in the foods'
    // order, stopping at a food with negative stock).
    void Init(const FoodsDic& foods, BuildingType type);
    void ClearBucketListChild();
    engine::Routine ClearChild();
    engine::Routine InitBucketListItem(FoodsDic foods);
    // The width the list takes for that many foods.
    static float ListWidth(int foods);
};

} // namespace game
