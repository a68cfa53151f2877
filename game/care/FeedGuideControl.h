#pragma once
// FeedGuideControl: the pointing hand of the first feeding (and the first picnic): first it shows
// dragging a food from the list into the bucket, then, once the bucket is full, dragging the bucket
// to the trough; each loop repeats until the player's own drag stops it. Placed on the feeding
// panel; owned by the engine.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
} // namespace engine

namespace game {

class BucketView;
class FeedFtueHandAni;

// What a FeedGuideControl holds once it runs; a clone of its template starts without it.
struct FeedGuideControlRun {
    bool NeedGuideFlowStep = false;
    bool shouldShowTip = true;
    bool ftueFeedEnd = false;
};

class FeedGuideControl : public engine::MonoBehaviour, public base::FreshOnCopyFields<FeedGuideControlRun> {
    HF_COMPONENT(FeedGuideControl, "game::FeedGuideControl")
public:
    static constexpr const char* kLoop1 = "playFtue1Later";
    static constexpr const char* kLoop2 = "playFtue2Later";

    FeedGuideControl() = default;
    FeedGuideControl(const FeedGuideControl&) = default;

    engine::Ref<engine::GameObject> hand;
    engine::Ref<FeedFtueHandAni> ani;
    engine::Ref<engine::Transform> scrollerListPos;
    engine::Ref<engine::Transform> buckePos;
    engine::Ref<engine::Transform> bowlPos;
    engine::Ref<engine::GameObject> FtueBackBtn;
    engine::Ref<BucketView> bucketView;
    // The 3D scene's camera that projects the trough (the main camera when none).
    engine::Ref<engine::Camera> sceneCamera;

    // With the guide wanted: hides the back button, waits a second, shows the hand and starts the
    // first loop.
    engine::Routine CheckFtue();
    void PlayFtue1();
    void StopPlayFtue1();
    void PlayFtue2();
    void StopPlayFtue2();
    bool handShown() const;

private:
    engine::Routine Ftue1Loop();
    engine::Routine Ftue2Loop();
    void ShowHand(bool show);
    void MoveHand(engine::Ref<engine::Transform> to, float seconds);
    void MoveHandTo(engine::Vector3 world, float seconds);
    engine::Vector3 BowlOnScreenLayer() const;
    bool BucketFull() const;
};

} // namespace game
