#pragma once
// FreeRiderPlayerContorl: the player's horse and rider on the free-ride trail. It follows the
// trail's waypoints from the start the terrain gives (one next point each, so the way is fixed),
// turning smoothly toward the point ahead at the speed the movement base reaches; once a point
// without a next one has been passed it reports the end of the way, once. The player sets the speed
// as a fraction of full speed (AddSpeed). It also carries the saddle-bag model and the rider's hand
// that tapped goods fly to. The scene manager drives it each physics step; the engine owns it.

#include "game/competition/PlayerMoveControlBase.h"
#include "runtime/animals/WayPoint.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"

#include <functional>

namespace engine {
class Animator;
class Transform;
} // namespace engine

namespace game {

// What a FreeRiderPlayerContorl holds once it runs; a clone of its template starts without it.
struct FreeRiderPlayerContorlRun {
    engine::Ref<engine::Animator> BagAnim;
    float RemainingDistance = 0.0f;
    engine::Ref<engine::Transform> target;
    engine::Ref<animals::WayPoint> NextWayPoint;
    engine::Ref<animals::WayPoint> _curPoint;
    bool _moveOver = false;
    std::function<void()> OnMoveOver;
    float curTurnRange = 0.0f;
    float targetTurnRange = 0.0f;
    float SpeedPercent = 0.0f;
};

class FreeRiderPlayerContorl : public PlayerMoveControlBase,
                               public base::FreshOnCopyFields<FreeRiderPlayerContorlRun> {
    HF_COMPONENT(FreeRiderPlayerContorl, "game::FreeRiderPlayerContorl")
public:
    static constexpr float kFullSpeed = 3.5f;
    static constexpr const char* kHorseAnimator = "Animator/FreeRideHorse";
    static constexpr const char* kGirlAnimator = "Animator/FreeRideGirl";

    FreeRiderPlayerContorl() = default;
    FreeRiderPlayerContorl(const FreeRiderPlayerContorl&) = default;

    HorseConfig config;
    engine::Ref<engine::Transform> bagPos;
    engine::Ref<engine::Transform> R_Hand;
    engine::Ref<engine::Transform> bagRoot;

    float JumpHeight() override { return config.JumpHeight; }
    float MoveSpeed() override { return kFullSpeed; }
    // Takes the scene's riding configuration, makes the record's horse and rider when none were
    // set, and finds the rider's hand and the horse's pelvis (made when the avatar has none).
    void Init() override;
    void UpdateAnim() override;
    void PlayPose(int index) override;
    void InitPlayer() override;
    void AnimStateUpdateExtra(const std::string& stateName) override;

    void InitWayInfo(animals::WayPoint* start);
    void RepairForward();
    // Shows the bag model of the 1-based index ("bag_001" for bag level 0).
    void UpdateBag(int bagIndex);
    void DoGrab();
    void DoGrabEnd();
    void SetTargetRange(float value) { targetTurnRange = value; }
    float MaxSpeed() const { return kFullSpeed; }
    float GetMaxSpeed() const { return kFullSpeed; }
    // Changes the speed fraction by delta: a positive speed below the walk's own walks at it.
    void AddSpeed(float delta);
    // One step along the way; only while running.
    void FreeMovement(float step);
    void SetNextTarget();

    void Update() override;

protected:
    void CreateRoles();
    static engine::Transform* FindBone(engine::Transform* root, const char* name);
};

} // namespace game
