/*
 * Moves a test horse by hand-written kinematics, split over the two frame callbacks. Update probes
 * the ground and turns the result, the keys and gravity into _moveDirection; LateUpdate passes
 * that state to the animator and then shifts the transform. A jump crosses several frames: OnPress
 * sets _beginJump, LinkAnimator turns it into the "Jump" trigger, and JumpCallBack later supplies
 * the upward speed and sets _isJump. The next change from air to ground ends it.
 */
#include "debug/tools/HorseControl.h"

#include "debug/tools/PhysicsData.h"
#include "runtime/base/Number.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/LayerMask.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/input/Input.h"
#include "runtime/engine/math/Mathf.h"
#include "runtime/engine/physics/Physics.h"
#include "runtime/engine/time/Time.h"
#include "studio/core/debug/CommonDebugData.h"

#include <algorithm>
#include <cmath>

HF_REGISTER_COMPONENT(debugtools::HorseControl)

namespace debugtools {

void HorseControl::Awake() {
    fw::GameView::Awake();
    GroundLayer = engine::LayerMask::GetMask({"ground"});
    realGravity = gravity;
    if (!_animator) {
        _animator = gameObject()->GetComponentInChildren<engine::Animator>();
    }
}

// From v² = 2gh, the speed that just reaches height Heigh under full gravity: 9.8 and 0.5 give
// sqrt(9.8), about 3.13. Holding the press lowers the gravity, so the horse then rises higher than
// Heigh.
float HorseControl::jumpSpeed() const {
    return std::sqrt(2.0f * gravity * Heigh);
}

void HorseControl::Update() {
    if (!studio::CommonDebugData::IsGlobalEnabled()) {
        return;
    }
    RayCasting();
    UpdateMoveSystem();
}

void HorseControl::LateUpdate() {
    if (!studio::CommonDebugData::IsGlobalEnabled()) {
        return;
    }
    LinkAnimator();
    UpdateMovement();
}

void HorseControl::RayCasting() {
    hit_Center = PhysicsData::NULLRayCast;
    centerray = false;
    UpVector = -engine::Physics::gravity();
    engine::Transform* pivot = _centerPivots.pivot.get();
    if (pivot == nullptr) {
        return;
    }
    const engine::Vector3 origin = pivot->position();
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(origin, engine::Vector3::down(), hit, _centerPivots.rayLength,
                                 GroundLayer)) {
        // The short ray defines being grounded. The platform is taken only when none is held, so
        // it stays the same until the ray misses.
        hit_Center = hit;
        engine::Debug::DrawRay(hit.point, hit.normal * 0.2f);
        centerray = true;
        if (!platform) {
            platform = hit.transform();
        }
        return;
    }
    // A longer ray measures the gap left below the short ray's end: origin 2, ray length 0.3 and
    // ground at 1 give 0.7. UpdateMovement uses it to limit the fall.
    if (engine::Physics::Raycast(origin, engine::Vector3::down(), hit, 4.0f, GroundLayer)) {
        _distanceGround = std::fabs(origin.y - _centerPivots.rayLength - hit.point.y);
        engine::Debug::LogError("HorseControl->RayCasting: distance to the ground " +
                                base::ToInvariant(_distanceGround));
    }
    hit_Center = PhysicsData::NULLRayCast;
    platform = nullptr;
}

void HorseControl::UpdateMoveSystem() {
    // Only the change from air to ground is a landing. Just after take-off the ray can still hit
    // the ground, and testing centerray alone would cancel the jump at once.
    if (centerray && !_lastGroundState) {
        isLand = true;
        _isJump = false;
    }
    // _isJump keeps the vertical speed alive while the ray still touches the ground; without it
    // the take-off speed would be reset to 0 here.
    if (!centerray || _isJump) {
        realGravity = _isLongPressing ? minimumGravity : gravity;
        _moveDirection.y -= realGravity * engine::Time::smoothDeltaTime();
    } else {
        _moveDirection.y = 0.0f;
    }
    _lastGroundState = centerray;
    _moveDirection.z = 1.0f;
    if (engine::Input::GetKey(engine::KeyCode::D)) {
        _moveDirection.x = 1.0f;
    } else if (engine::Input::GetKey(engine::KeyCode::A)) {
        _moveDirection.x = -1.0f;
    } else {
        _moveDirection.x = 0.0f;
    }
}

void HorseControl::LinkAnimator() {
    engine::Animator* animator = _animator.get();
    if (animator == nullptr) {
        // With no animator the one-shot flags are dropped, so they cannot fire late if one is
        // assigned afterwards.
        _beginJump = false;
        isLand = false;
        return;
    }
    animator->SetFloat("moveSpeed", 2.0f);
    animator->SetFloat("MoveX", _moveDirection.normalized().x);
    if (_beginJump) {
        animator->SetTrigger("Jump");
        _beginJump = false;
    }
    if (_isJump) {
        animator->SetBool("Down", _moveDirection.y < 0.0f);
        // Playback slows with the gravity: a held press gives 2 / 9.8, about 0.2 of normal speed.
        animator->set_speed(engine::Mathf::Clamp01(realGravity / gravity));
    } else {
        animator->SetBool("Down", false);
        animator->set_speed(1.0f);
    }
    if (isLand) {
        animator->SetTrigger("land");
        isLand = false;
    }
}

void HorseControl::UpdateMovement() {
    engine::Vector3 step = engine::Vector3(_moveDirection.x, _moveDirection.y, _moveDirection.z * speed) *
                           engine::Time::smoothDeltaTime();
    if (step.y < 0.0f) {
        // A fall step is cut to the last measured gap: a step of -0.3 with a gap of 0.1 becomes
        // -0.1, so the horse does not sink through the ground.
        step.y = std::max(step.y, -_distanceGround);
    }
    transform()->set_position(transform()->position() + step);
}

void HorseControl::JumpCallBack() {
    _moveDirection.y = jumpSpeed();
    _isJump = true;
}

void HorseControl::OnPress(bool pressed) {
    if (!studio::CommonDebugData::IsGlobalEnabled()) {
        return;
    }
    if (pressed) {
        // A press during a jump starts no second one but still lowers the gravity; the release
        // restores it at the next UpdateMoveSystem in the air.
        if (!_isJump) {
            _beginJump = true;
        }
        _isLongPressing = true;
    } else {
        _isLongPressing = false;
    }
}

} // namespace debugtools
