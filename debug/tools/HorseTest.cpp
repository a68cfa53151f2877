/*
 * Tries two ways of applying an animator's root motion, one through a character controller and one
 * through a rigid body. In HorseTest, presses set flags, Update picks realGravity, LateUpdate
 * turns both into the jump trigger and the playback speed, and OnAnimatorMove scales the motion by
 * the same gravity ratio. AnimTest stands apart and turns each position change into a velocity.
 * Both leave out the motion while time is stopped.
 */
#include "debug/tools/HorseTest.h"

#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/math/Mathf.h"
#include "runtime/engine/physics/CharacterController.h"
#include "runtime/engine/physics/Rigidbody.h"
#include "runtime/engine/time/Time.h"
#include "studio/core/debug/CommonDebugData.h"

#include <limits>

HF_REGISTER_COMPONENT(debugtools::HorseTest)
HF_REGISTER_COMPONENT(debugtools::AnimTest)
HF_REGISTER_COMPONENT(debugtools::HorseMoveAnimCommand)

namespace debugtools {

namespace {

// Root motion waits while the game is paused (a time scale at or below the smallest positive float).
bool HorseTestTimeRuns() {
    return engine::Time::timeScale() > std::numeric_limits<float>::denorm_min();
}

} // namespace

void HorseTest::Awake() {
    fw::GameView::Awake();
    realGravity = gravity;
    // References assigned beforehand are kept; only empty ones are looked up, the animator also
    // among the children.
    if (!_animator) {
        _animator = gameObject()->GetComponentInChildren<engine::Animator>();
    }
    if (!_character) {
        _character = gameObject()->GetComponent<engine::CharacterController>();
    }
    if (!_rigidbody) {
        _rigidbody = gameObject()->GetComponent<engine::Rigidbody>();
    }
}

// The animator must be initialized before its state is asked for. The jump is read from the state
// itself, so it counts from the state's entry and not from the press.
bool HorseTest::IsJump() const {
    return _animator && _animator->isInitialized() &&
           _animator->GetCurrentAnimatorStateInfo(0).IsName(kJumpState);
}

void HorseTest::Update() {
    if (studio::CommonDebugData::IsGlobalEnabled()) {
        UpdateMoveSystem();
    }
}

void HorseTest::LateUpdate() {
    if (studio::CommonDebugData::IsGlobalEnabled()) {
        LinkAnimator();
    }
}

void HorseTest::UpdateMoveSystem() {
    // Chosen only in the air. On the ground realGravity keeps its last value, which has no effect
    // on playback or motion outside the jump state.
    if (_character && !_character->isGrounded()) {
        realGravity = _isLongPressing ? minimumGravity : gravity;
    }
}

void HorseTest::LinkAnimator() {
    engine::Animator* animator = _animator.get();
    if (animator == nullptr) {
        _beginJump = false;
        return;
    }
    animator->SetFloat("moveSpeed", 2.0f);
    if (_beginJump) {
        animator->SetTrigger("Jump");
        _beginJump = false;
    }
    // Holding the press gives 2 / 9.8, so the jump plays at about 0.2 speed; outside the jump
    // state the speed returns to 1.
    animator->set_speed(IsJump() ? engine::Mathf::Clamp01(realGravity / gravity) : 1.0f);
}

void HorseTest::OnAnimatorMove(engine::Vector3 deltaPosition, engine::Quaternion deltaRotation) {
    if (!studio::CommonDebugData::IsGlobalEnabled() || !HorseTestTimeRuns()) {
        return;
    }
    if (_animator && _animator->applyRootMotion() && engine::Time::deltaTime() > 0.0f) {
        engine::Vector3 step = deltaPosition;
        if (IsJump() && realGravity > 0.0f) {
            // Undoes the slower playback for the distance: at about 0.2 speed a frame yields about
            // 0.2 of the motion, and 9.8 / 2 = 4.9 brings it back to full size. The jump lasts
            // longer at the same pace and so carries further. The check above keeps a zero
            // realGravity out of the division.
            step = step * (gravity / realGravity);
        }
        if (_character) {
            _character->Move(step);
        } else {
            transform()->set_position(transform()->position() + step);
        }
    }
    // Rotation is applied even when the position step was skipped for lack of root motion.
    transform()->set_rotation(transform()->rotation() * deltaRotation);
}

void HorseTest::OnPress(bool pressed) {
    if (!studio::CommonDebugData::IsGlobalEnabled()) {
        return;
    }
    if (pressed) {
        const bool jumping = IsJump();
        engine::Debug::LogError(std::string(jumping ? "True" : "False") + "----------");
        if (!jumping) {
            _beginJump = true;
        }
        // Set even during a jump, so pressing again in mid-air still lowers the gravity without
        // queuing another jump.
        _isLongPressing = true;
    } else {
        _isLongPressing = false;
    }
}

void AnimTest::Awake() {
    if (!_animator) {
        _animator = gameObject()->GetComponentInChildren<engine::Animator>();
    }
    if (!_RigidBody) {
        _RigidBody = gameObject()->GetComponent<engine::Rigidbody>();
    }
}

void AnimTest::OnAnimatorMove(engine::Vector3 deltaPosition, engine::Quaternion deltaRotation) {
    if (!studio::CommonDebugData::IsGlobalEnabled()) {
        return;
    }
    // Logged before the time check, so calls made while the game is paused show up too.
    engine::Debug::LogError("---------animator move---------");
    if (!HorseTestTimeRuns()) {
        return;
    }
    const float dt = engine::Time::deltaTime();
    if (_animator && _animator->applyRootMotion() && dt > 0.0f && _RigidBody) {
        // Distance over time gives the velocity: 0.1 units in 0.02 s become 5 units per second. dt
        // is checked above because a zero would make the division meaningless.
        _RigidBody->set_velocity(deltaPosition / dt);
    }
    transform()->set_rotation(transform()->rotation() * deltaRotation);
}

} // namespace debugtools
