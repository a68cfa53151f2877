#pragma once
// FeedHorseListItemView: one food of the feeding panel's list. Lifted out of the list it carries
// one unit of the food towards the bucket: the unit is taken from the item's stock when the drag
// starts, goes into the bucket when the item is dropped over it and the bucket still wants that
// food, and comes back otherwise. A locked food shows what unlocks it; a food without stock offers
// the missing units for sale. Made from "ScrollItemPrefab" by BucketListView; owned by the engine.

#include "game/core/BuildingType.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Color.h"
#include "studio/ui/MirraScrollDragButton.h"

#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class FeedHorseView;

// What a FeedHorseListItemView holds once it runs; a clone of its template starts without it.
struct FeedHorseListItemViewRun {
    bool isLock = false;
    int needCount = 0;
    int TotalCount = 0;
    int buyPrice = 0;
    int foodNum = 0;
    std::string itemName;
    engine::Ref<FeedHorseView> feedView;
    BuildingType relateBuildingType = BuildingType::FeedingHouse;
    bool triggerMove = false;
    bool IsTriggerBucket = false;
};

class FeedHorseListItemView : public studio::MirraScrollDragButton,
                              public base::FreshOnCopyFields<FeedHorseListItemViewRun> {
    HF_COMPONENT(FeedHorseListItemView, "game::FeedHorseListItemView")
    HF_INJECTABLE(FeedHorseListItemView, studio::MirraScrollDragButton);

public:
    static constexpr const char* kTemplatePath = "ScrollItemPrefab";
    static constexpr const char* kBucketName = "Bucket";

    FeedHorseListItemView() = default;
    FeedHorseListItemView(const FeedHorseListItemView&) = default;

    engine::Ref<engine::Image> img;
    engine::Ref<engine::Image> dragImg;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> materialImg;
    engine::Color enableColor{80.0f / 255.0f, 43.0f / 255.0f, 101.0f / 255.0f, 1.0f};

    // The stock label and the object's name.
    void RefreshStatus();
    // Takes one unit for a drag: true when one was there; else the lock tip or the missing-goods
    // popup (false).
    bool CheckHaveEnoughGoods();
    bool haveEnoughGoods() const { return foodNum > 0; }
    // The lock text of the item's building, shown as a tip.
    void ShowTip();
    // The popup reported a purchase.
    void OnBoughtGoods(bool bought);

    void OnClick() override;
    void OnMCDragStart(engine::PointerEventData& eventData) override;
    void OnMCDragEnd(engine::PointerEventData& eventData) override;
    void OnMoveBackFinish() override;
    void OnStartDarg() override;

protected:
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    void SetDragAlpha(float alpha);
    FeedHorseView* FindView();
};

} // namespace game
