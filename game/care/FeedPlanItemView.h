#pragma once
// FeedPlanItemView: one food of the plan list above the feeding bucket: its icon and the units the
// plan still misses, or a tick once none is missing. Made by FeedPlanView from "PlanItemPrefab";
// owned by the engine.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

// What a FeedPlanItemView holds once it runs; a clone of its template starts without it.
struct FeedPlanItemViewHeld {
    int _needFoodNum = 0;
    std::string _name;
};

class FeedPlanItemView : public engine::MonoBehaviour, private base::FreshOnCopyFields<FeedPlanItemViewHeld> {
    HF_COMPONENT(FeedPlanItemView, "game::FeedPlanItemView")
public:
    static constexpr const char* kTemplatePath = "PlanItemPrefab";
    static constexpr float kTickSeconds = 0.3f;

    FeedPlanItemView() = default;
    FeedPlanItemView(const FeedPlanItemView&) = default;

    engine::Ref<engine::Image> img;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> CompleteImg;

    int NeedFoodNum() const { return _needFoodNum; }
    // Writes the number, or completes the item (tick filling in, text emptied) at 0.
    void set_NeedFoodNum(int value);
    const std::string& Name() const { return _name; }
    // Shows the food's icon.
    void set_Name(const std::string& name);
    // One unit of this food went into the bucket.
    void FoodPutInBucket(const std::string& name);

protected:
    void OnDestroy() override;

private:
    void Refresh();
};

} // namespace game
