#pragma once
// HorseTest: the horse-jump prototype on a character controller driven by root motion. A press of
// the test scene's press signal starts a jump (animation state "jump_01") when none plays, and
// holding it lowers the gravity in the air, which slows the jump animation and stretches its root
// motion by gravity / realGravity. The engine hands no root motion to components, so the root-motion
// step (OnAnimatorMove) is called with the animator's position and rotation change by whoever
// has them. It acts only in a development build with the debug settings on. Owned by the engine;
// it lives with its test scene object.

#include "debug/tools/TestScenePressView.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Quaternion.h"
#include "runtime/engine/math/Vector3.h"

namespace engine {
class Animator;
class CharacterController;
class Rigidbody;
} // namespace engine

namespace debugtools {

class HorseTest : public TestScenePressView {
    HF_COMPONENT(HorseTest, "debugtools::HorseTest")
    HF_INJECTABLE(HorseTest, TestScenePressView);

public:
    static constexpr const char* kJumpState = "jump_01";

    HorseTest() = default;
    HorseTest(const HorseTest& other)
        : TestScenePressView(other), gravity(other.gravity), minimumGravity(other.minimumGravity) {}

    float gravity = 9.8f;
    float minimumGravity = 2.0f;
    float realGravity = 9.8f;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::Animator> _animator;
    bool _beginJump = false;
    bool _isLongPressing = false;
    engine::Ref<engine::CharacterController> _character;

    void UpdateMoveSystem();
    void LinkAnimator();
    // The jump state plays on layer 0.
    bool IsJump() const;
    void OnAnimatorMove(engine::Vector3 deltaPosition, engine::Quaternion deltaRotation);
    void OnPress(bool pressed) override;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
};

// AnimTest: a root-motion probe on a rigid body: each root-motion step logs itself and turns the
// animator's position change into the body's velocity and applies its rotation change.
class AnimTest : public engine::MonoBehaviour {
    HF_COMPONENT(AnimTest, "debugtools::AnimTest")

public:
    AnimTest() = default;
    AnimTest(const AnimTest&) = default;

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Rigidbody> _RigidBody;

    void Awake() override;
    void OnAnimatorMove(engine::Vector3 deltaPosition, engine::Quaternion deltaRotation);
};

// HorseMoveAnimCommand: an empty component kept on the test horse's objects.
class HorseMoveAnimCommand : public engine::MonoBehaviour {
    HF_COMPONENT(HorseMoveAnimCommand, "debugtools::HorseMoveAnimCommand")

public:
    HorseMoveAnimCommand() = default;
    HorseMoveAnimCommand(const HorseMoveAnimCommand&) = default;
};

} // namespace debugtools
