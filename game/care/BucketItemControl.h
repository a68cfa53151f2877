#pragma once
// BucketItemControl: the drag button that carries the feed bucket across the screen after a mini
// game. While dragged the 3D bucket follows the finger at screenZ in front of the main camera; let
// go anywhere, both return to the start and the bucket hides (the drop on the horse is the scene's
// to detect). Once GameSignals::FeedSignal has been raised the button hides until enabled again.
// Owned by the engine; it lives with its object.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/routines/Routine.h"
#include "runtime/inject/Signal.h"
#include "studio/ui/MirraUIDragButton.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

// What a BucketItemControl holds once it runs; a clone of its template starts without it.
struct BucketItemControlRun {
    // Feeding done.
    bool isFinsh = false;
};

struct BucketItemControlHeld {
    inject::ListenerId m_FeedListener = 0;
    // Screen point where the running drag began; the bucket is put back in front of it.
    engine::Vector2 m_DragStartScreen;
    bool m_Returning = false;
};

class BucketItemControl : public studio::MirraUIDragButton,
                          public base::FreshOnCopyFields<BucketItemControlRun>,
                          private base::FreshOnCopyFields<BucketItemControlHeld> {
    HF_COMPONENT(BucketItemControl, "game::BucketItemControl")
    HF_INJECTABLE(BucketItemControl, studio::MirraUIDragButton);

public:
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr float kWoodRestY = -34.0f;
    static constexpr float kWoodDragY = -334.0f;
    static constexpr float kCarriedScale = 0.8f;

    BucketItemControl() = default;
    BucketItemControl(const BucketItemControl&) = default;

    // The board that slides with the button.
    engine::Ref<engine::Transform> woodObj;
    // The 3D bucket carried; set by the activities.
    engine::Ref<engine::GameObject> buketObj;
    // Depth in front of the camera at which the bucket follows the finger.
    float screenZ = 3.0f;

    void OnMCDragStart(engine::PointerEventData& eventData) override;
    void OnMCDragMove(engine::PointerEventData& eventData) override;
    void StopDrag(engine::PointerEventData& eventData) override;
    // The horse was fed: the button hides.
    void FeedFinish();
    void BuketGenerateApple() {}

    void OnEnable() override;

protected:
    void Start() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    engine::Routine BucketMoveBack();
};

} // namespace game
