#pragma once
// HorseControl: the prototype of a side-scrolling horse jump in the horse test scene. Each frame a
// ground probe casts down from its pivot against the layer "ground"; the horse runs forward at
// `speed`, steers with the keys A and D, and falls with gravity while airborne or jumping. A press
// of the scene's press signal (TestSceneManager::MoveMentControl) starts a jump when none is under
// way, and holding it lowers the gravity to minimumGravity; the jump's animation state (JumpScript)
// gives the take-off speed for a jump of height Heigh. The animator hears "moveSpeed", "MoveX",
// "Jump", "Down" and "land". It acts only in a development build with the debug settings on.
// Owned by the engine; it lives with its test scene object.

#include "debug/tools/TestScenePressView.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector3.h"
#include "runtime/engine/physics/Collider.h"

namespace engine {
class Animator;
class Transform;
} // namespace engine

namespace debugtools {

class HorseControl : public TestScenePressView {
    HF_COMPONENT(HorseControl, "debugtools::HorseControl")
    HF_INJECTABLE(HorseControl, TestScenePressView);

public:
    // The ground probe: a pivot and the length of its ray.
    struct GroundPivot {
        engine::Ref<engine::Transform> pivot;
        float rayLength = 0.3f;
    };

    HorseControl() = default;
    HorseControl(const HorseControl& other)
        : TestScenePressView(other), speed(other.speed), _centerPivots(other._centerPivots),
          gravity(other.gravity), minimumGravity(other.minimumGravity), Heigh(other.Heigh) {}

    float speed = 6.0f;
    GroundPivot _centerPivots;
    float gravity = 9.8f;
    float minimumGravity = 2.0f;
    float Heigh = 0.5f;
    float realGravity = 9.8f;
    engine::RaycastHit hit_Center;
    bool centerray = false;
    // x sideways input, y vertical speed, z forward.
    engine::Vector3 _moveDirection;
    engine::Ref<engine::Animator> _animator;
    engine::Vector3 UpVector;
    engine::Ref<engine::Transform> platform;
    float _distanceGround = 0.0f;
    int GroundLayer = 0;
    bool _beginJump = false;
    bool _isLongPressing = false;
    bool _isJump = false;
    bool _isFirstJump = false;
    bool _lastGroundState = false;
    bool isLand = false;
    bool _haveJump = false;

    float jumpSpeed() const;
    bool isGrounded() const { return centerray; }
    void RayCasting();
    void UpdateMoveSystem();
    void LinkAnimator();
    void UpdateMovement();
    // From the jump's animation state: the take-off.
    void JumpCallBack();
    void OnPress(bool pressed) override;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
};

} // namespace debugtools
