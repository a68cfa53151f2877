/*
 * Brings the free ride's horse and rider into being, dresses and animates them, and moves their
 * shared root from waypoint to waypoint. Init must come before UpdateBag unless bagRoot is already
 * assigned, because the bag hangs on that point. InitWayInfo then fills _curPoint, target and
 * NextWayPoint, which FreeMovement steers by and SetNextTarget shifts along one point at a time;
 * an empty target means the way has ended. FreeMovement also leaves the wanted turn in
 * targetTurnRange, and Update eases it into the animators. Speed reaches the movement base through
 * AddSpeed and comes back through GetCurSpeed.
 */
#include "game/training/FreeRiderPlayerContorl.h"

#include "game/core/ClothesData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/MirraRootData.h"
#include "game/world/GameRoleControl.h"
#include "runtime/animals/WayPoint.h"
#include "runtime/base/Format.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/anim/AnimatorOverrideController.h"
#include "runtime/engine/anim/RuntimeAnimatorController.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/math/Mathf.h"
#include "runtime/engine/physics/CapsuleCollider.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/time/Time.h"

#include <algorithm>

HF_REGISTER_COMPONENT(game::FreeRiderPlayerContorl)

namespace game {

namespace {

// Calls f on the first role and then the second, skipping an empty reference, so callers need no
// null checks of their own when only one of the pair exists.
template <class F>
void BothRoles(const engine::Ref<GameRoleControl>& horse, const engine::Ref<GameRoleControl>& girl, F&& f) {
    for (const engine::Ref<GameRoleControl>* role : {&horse, &girl}) {
        if (GameRoleControl* r = role->get()) {
            f(*r);
        }
    }
}

} // namespace

// Searches depth first, starting with the root itself, and returns the first object whose name
// matches exactly. A null root gives null, so Init can pass a missing avatar straight in.
engine::Transform* FreeRiderPlayerContorl::FindBone(engine::Transform* root, const char* name) {
    if (root == nullptr) {
        return nullptr;
    }
    if (root->gameObject()->name() == name) {
        return root;
    }
    for (int i = 0; i < root->childCount(); ++i) {
        if (engine::Transform* found = FindBone(root->GetChild(i), name)) {
            return found;
        }
    }
    return nullptr;
}

void FreeRiderPlayerContorl::CreateRoles() {
    // One role already set is enough to skip creating both, so a preset horse is not joined by a
    // rider from the record.
    if (horse0Control || girl0Control) {
        return;
    }
    auto record = MirraRootData::recordState();
    if (!record) {
        return;
    }
    if (record->horse0()) {
        horse0Control = engine::Ref<GameRoleControl>(GameRoleControl::CreateRole(*record->horse0(), true));
    }
    if (record->girl0()) {
        girl0Control = engine::Ref<GameRoleControl>(GameRoleControl::CreateRole(*record->girl0(), true));
    }
}

void FreeRiderPlayerContorl::Init() {
    SetConfig(config);
    CreateRoles();
    PlayerMoveControlBase::Init();
    // The capsule sits on the avatar's first child, not on the role's own object; a rider without
    // children gets none.
    if (GameRoleControl* girl = girl0Control.get(); girl != nullptr && girl->transform()->childCount() > 0) {
        auto* capsule = girl->transform()->GetChild(0)->gameObject()->AddComponent<engine::CapsuleCollider>();
        capsule->set_radius(0.22f);
        capsule->set_height(1.39f);
        capsule->set_direction(2);
    }
    // A rider or horse without the bones still needs the points goods fly to and the bag hangs on.
    engine::Transform* girlRoot = girl0Control ? girl0Control->transform() : _animRoot.get();
    engine::Transform* horseRoot = horse0Control ? horse0Control->transform() : _animRoot.get();
    if (!R_Hand) {
        engine::Transform* hand = FindBone(girlRoot, "Bip001 R Hand");
        if (hand == nullptr && girlRoot != nullptr) {
            hand = engine::GameObject::Create("Bip001 R Hand", girlRoot)->transform();
            hand->set_localPosition({0.3f, 1.5f, 0.0f});
        }
        R_Hand = engine::Ref<engine::Transform>(hand);
    }
    // Same steps as for the hand, but on the horse's tree. UpdateBag shows no bag while this is
    // empty.
    if (!bagRoot) {
        engine::Transform* pelvis = FindBone(horseRoot, "Bip001 Pelvis");
        if (pelvis == nullptr && horseRoot != nullptr) {
            pelvis = engine::GameObject::Create("Bip001 Pelvis", horseRoot)->transform();
            pelvis->set_localPosition({0.0f, 1.0f, 0.0f});
        }
        bagRoot = engine::Ref<engine::Transform>(pelvis);
    }
    speedLineEnable = false;
}

// A missing horse controller is passed over silently and the horse keeps the one it has; a missing
// rider controller is logged as an error.
void FreeRiderPlayerContorl::UpdateAnim() {
    if (GameRoleControl* horse = horse0Control.get()) {
        if (auto* c = engine::Resources::Load<engine::RuntimeAnimatorController>(kHorseAnimator)) {
            horse->SetAnimController(c);
        }
    }
    if (GameRoleControl* girl = girl0Control.get()) {
        // The rider plays the shared riding state machine with her own clips.
        if (auto* c = engine::Resources::Load<engine::AnimatorOverrideController>(kGirlAnimator)) {
            girl->SetAnimController(c);
        } else {
            engine::Debug::LogError(
                std::string("FreeRiderPlayerContorl->UpdateAnim: no override controller \"") + kGirlAnimator +
                "\" for the rider");
        }
    }
}

// The target speed is zeroed after the base has set the player up, so the ride waits at a
// standstill until AddSpeed gives it a speed.
void FreeRiderPlayerContorl::InitPlayer() {
    PlayerMoveControlBase::InitPlayer();
    SetSpecialTargetSpeed(0.0f);
}

// The pose number is written before the cross-fade begins, so the fade already leads into the
// chosen pose: index 2 sets poseBlend to 2.0.
void FreeRiderPlayerContorl::PlayPose(int index) {
    BothRoles(girl0Control, horse0Control, [index](GameRoleControl& role) {
        role.SetAnimFloat("poseBlend", static_cast<float>(index));
        role.CrossFade("poseTree", 0.2f);
    });
}

// Passes the gait to both animators as a number, so "slowrush" sets grabBlend to 2. Names must
// match exactly; another state leaves the last value in place.
void FreeRiderPlayerContorl::AnimStateUpdateExtra(const std::string& stateName) {
    static const std::pair<const char*, float> gaits[] = {
        {"walk", 0.0f}, {"run", 1.0f}, {"slowrush", 2.0f}, {"rush", 3.0f}};
    for (const auto& [name, blend] : gaits) {
        if (stateName == name) {
            // A structured binding cannot be captured by a lambda before C++20, hence the plain
            // copy.
            const float value = blend;
            BothRoles(girl0Control, horse0Control,
                      [value](GameRoleControl& role) { role.SetAnimFloat("grabBlend", value); });
            return;
        }
    }
}

// Puts the root on the start point and aims at the one after it. Clearing _moveOver lets the end
// of the way be reported again on a new run. A null start leaves no target, so the next running
// FreeMovement reports the end at once. The heading is not touched here; RepairForward sets it
// from the target chosen here.
void FreeRiderPlayerContorl::InitWayInfo(animals::WayPoint* start) {
    _curPoint = engine::Ref<animals::WayPoint>(start);
    target = {};
    NextWayPoint = {};
    _moveOver = false;
    if (start == nullptr) {
        return;
    }
    if (engine::Transform* next = start->NextTarget()) {
        target = engine::Ref<engine::Transform>(next);
        NextWayPoint = engine::Ref<animals::WayPoint>(next->gameObject()->GetComponent<animals::WayPoint>());
    }
    if (engine::Transform* root = moveRoot.get()) {
        root->set_position(start->transform()->position());
    }
}

void FreeRiderPlayerContorl::RepairForward() {
    engine::Transform* root = moveRoot.get();
    engine::Transform* aim = target.get();
    if (root == nullptr || aim == nullptr) {
        return;
    }
    const engine::Vector3 to = aim->position() - root->position();
    // Standing exactly on the target gives no direction to face, so the old heading is kept.
    if (to.sqrMagnitude() > 0.0f) {
        root->set_forward(to.normalized());
    }
}

void FreeRiderPlayerContorl::UpdateBag(int bagIndex) {
    if (engine::Animator* old = BagAnim.get()) {
        Destroy(old->gameObject());
    }
    // Cleared before loading, so a missing model leaves no reference to the bag just destroyed.
    BagAnim = {};
    // The index is padded to three digits: 2 gives "bag_002".
    const std::string path = base::Format("bag_{0:D3}", bagIndex);
    engine::GameObject* original = engine::Resources::Load<engine::GameObject>(path);
    engine::Transform* root = bagRoot.get();
    if (original == nullptr || root == nullptr) {
        engine::Debug::LogWarning("FreeRiderPlayerContorl: no bag model " + path);
        return;
    }
    engine::GameObject* bag = Instantiate(original, root);
    bag->transform()->set_localPosition({-0.514f, 1.061f, 0.0f});
    bag->transform()->set_localEulerAngles({180.0f, 90.0f, 0.0f});
    auto* animator = bag->GetComponent<engine::Animator>();
    // The bag needs an animator even if its model brings none, because the next call finds the old
    // bag to destroy through BagAnim.
    if (animator == nullptr) {
        animator = bag->AddComponent<engine::Animator>();
    }
    BagAnim = engine::Ref<engine::Animator>(animator);
    // Assigning a new list replaces the horse's former entry, so the old bag's animator is not
    // kept there.
    if (GameRoleControl* horse = horse0Control.get()) {
        horse->dressedClothesAnims[ClothesType::HorseBag] = {engine::Ref<engine::Animator>(animator)};
    }
}

void FreeRiderPlayerContorl::DoGrab() {
    if (GameRoleControl* girl = girl0Control.get()) {
        girl->PlayAnimState("grab", 1, 0.0f);
    }
}

void FreeRiderPlayerContorl::DoGrabEnd() {
    if (GameRoleControl* girl = girl0Control.get()) {
        girl->PlayAnimState("grab_end", 1, 0.0f);
    }
}

void FreeRiderPlayerContorl::AddSpeed(float delta) {
    SpeedPercent = engine::Mathf::Clamp01(SpeedPercent + delta);
    float speed = SpeedPercent * kFullSpeed;
    if (speed > 0.0f && speed <= HorseProperty::WalkSpeed) {
        speed = HorseProperty::WalkSpeed;
    }
    SetSpecialTargetSpeed(speed);
}

void FreeRiderPlayerContorl::FreeMovement(float step) {
    if (curRunStatus() != RunStatus::Run) {
        return;
    }
    engine::Transform* aim = target.get();
    engine::Transform* root = moveRoot.get();
    if (aim == nullptr) {
        if (!_moveOver) {
            // Set before the callback, so a callback that starts a new way through InitWayInfo
            // does not have its reset overwritten.
            _moveOver = true;
            if (OnMoveOver) {
                OnMoveOver();
            }
        }
        return;
    }
    if (root == nullptr) {
        return;
    }
    // Measured before this step's move, so arrival is judged by where the horse stood at the start
    // of the step.
    RemainingDistance = engine::Vector3::Distance(root->position(), aim->position());
    const engine::Vector3 to = aim->position() - root->position();
    if (to.sqrMagnitude() > 0.0f) {
        const engine::Vector3 d = to.normalized();
        const engine::Vector3 forward = root->forward();
        // The velocity starts at zero each call and the smoothing time is five steps, so the turn
        // depends on the current heading alone and carries no momentum over from the last step.
        engine::Vector3 velocity = engine::Vector3::zero();
        engine::Vector3 smoothed =
            engine::Vector3::SmoothDamp(forward, d, velocity, 5.0f * step, engine::Mathf::Infinity, step);
        float turn = engine::Vector3::Angle(forward, d);
        // Angle has no sign, so the x components supply it: from forward (0, 0, 1) to (-0.6, 0,
        // 0.8) the turn is about -37 degrees.
        if (d.x < forward.x) {
            turn = -turn;
        }
        targetTurnRange = turn;
        if (smoothed.sqrMagnitude() > 0.0f) {
            root->set_forward(smoothed);
        }
        // Moves along the freshly turned heading, not straight at the point, which makes the path
        // a curve.
        root->set_position(root->position() + root->forward() * (GetCurSpeed() * step));
    }
    // The stopping distance comes from the point last passed, not from the one ahead.
    animals::WayPoint* current = _curPoint.get();
    // A point already gone with its piece still lets the horse reach the next one.
    const float stopping =
        current != nullptr ? current->stoppingDistance : animals::WayPoint::kDefaultStoppingDistance;
    if (RemainingDistance < stopping) {
        SetNextTarget();
    }
}

// Shifts the window by one point. On a way A, B, C with B as target, _curPoint becomes B and both
// target and NextWayPoint move to C. After C nothing follows, target stays empty, and the next
// FreeMovement reports the end.
void FreeRiderPlayerContorl::SetNextTarget() {
    animals::WayPoint* next = NextWayPoint.get();
    if (next == nullptr) {
        return;
    }
    target = {};
    _curPoint = NextWayPoint;
    NextWayPoint = {};
    if (engine::Transform* following = next->NextTarget()) {
        target = engine::Ref<engine::Transform>(following);
        NextWayPoint =
            engine::Ref<animals::WayPoint>(following->gameObject()->GetComponent<animals::WayPoint>());
    }
}

void FreeRiderPlayerContorl::Update() {
    PlayerMoveControlBase::Update();
    // Closes part of the gap each frame, so the animation does not jump when FreeMovement changes
    // the angle: at 0.02 seconds a frame the share is 0.1, and 0 moves toward 30 by 3.
    curTurnRange = engine::Mathf::Lerp(curTurnRange, targetTurnRange, engine::Time::deltaTime() * 5.0f);
    const float blend = curTurnRange;
    BothRoles(girl0Control, horse0Control,
              [blend](GameRoleControl& role) { role.SetAnimFloat("moveBlendX", blend); });
}

} // namespace game

namespace {

engine::GameObject* BuildBag(const char* name) {
    auto* root = engine::GameObject::Create(name);
    root->AddComponent<engine::Animator>();
    return root;
}

} // namespace

// The names must keep the three-digit pattern that UpdateBag formats.
HF_TEMPLATE("bag_001", [] { return BuildBag("bag_001"); })
HF_TEMPLATE("bag_002", [] { return BuildBag("bag_002"); })
HF_TEMPLATE("bag_003", [] { return BuildBag("bag_003"); })
