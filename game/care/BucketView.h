#pragma once
// BucketView: the feeding bucket on the panel. After its intro it opens the food list; each unit
// dropped on it is counted per food and raises the food level in the picture; when every planned
// food has its units the list closes and the bucket itself can be dragged to the trough, where a
// drop runs the feed callbacks (the scene tips its 3D bucket). Placed on the feeding panel; owned
// by the engine.

#include "game/care/FeedHorseFoodsData.h"
#include "game/core/BuildingType.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/base/OrderedMap.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector3.h"
#include "runtime/engine/ui/EventInterfaces.h"

#include <string>

namespace engine {
class Camera;
class GameObject;
class Image;
class Transform;
} // namespace engine

namespace game {

class FeedGuideControl;
class FeedHorseView;

// What a BucketView holds once it runs; a clone of its template starts without it.
struct BucketViewRun {
    // A BucketView::State.
    int state = 0;
    // Run when the full bucket is dropped on the trough.
    base::Event<> FeedAniEvent;
    engine::Ref<engine::GameObject> bucketObj3d;
    engine::Ref<engine::GameObject> scrollList;
    base::OrderedMap<std::string, FeedHorseFoodsData> BucketDic;
    engine::Vector3 startPos;
    bool onDrag = false;
};

struct BucketViewHeld {
    bool _uiShowed = false;
};

class BucketView : public engine::MonoBehaviour,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler,
                   public base::FreshOnCopyFields<BucketViewRun>,
                   private base::FreshOnCopyFields<BucketViewHeld> {
    HF_COMPONENT(BucketView, "game::BucketView")
public:
    using FoodsDic = base::OrderedMap<std::string, FeedHorseFoodsData>;
    static constexpr const char* kTroughName = "BucketBox";
    static constexpr float kRayLength = 1000.0f;
    // Layers 0 to 3.
    static constexpr int kTroughLayers = 0xF;

    enum State { Intro = 0, ListOpen = 1, Full = 2 };

    BucketView() = default;
    BucketView(const BucketView&) = default;

    engine::Ref<engine::Transform> scrollListParent;
    engine::Ref<engine::GameObject> Board;
    engine::Ref<engine::GameObject> BucketObj;
    engine::Ref<FeedHorseView> feedHorseView;
    engine::Ref<engine::Image> food_img;
    engine::Ref<FeedGuideControl> GuideControl;
    BuildingType relateBuildingType = BuildingType::FeedingHouse;
    // The camera of the 3D scene the trough is cast against (the main camera when none).
    engine::Ref<engine::Camera> sceneCamera;

    bool uiShowed() const { return _uiShowed; }
    void set_uiShowed(bool shown) { _uiShowed = shown; }

    // The bucket opens: the plan list comes in, the intro plays, the food picture starts empty.
    void OnLoadingFinished();
    // Makes the (hidden) food list object.
    void InitUis();
    void ShowBucketList(bool show);
    void ShowBucketListAniEnd();
    void PutInBucket(const std::string& name);
    void FoodPutInBucketAni();
    // Every plan food has its units in the bucket; a full bucket closes the list.
    bool CheckBucketFull();
    // Units in the bucket and wanted, over all plan foods.
    int UnitsIn() const;
    int UnitsWanted() const;
    void FeedAniPlayEvent();
    void DragEndBoardBack();

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void OnDestroy() override;

private:
    void SetBoard(bool carried);
};

} // namespace game
