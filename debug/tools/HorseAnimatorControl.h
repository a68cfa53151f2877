#pragma once
// HorseAnimatorControl: the horse of the horse-animation test scene. At start it builds the first
// horse of the player's record as an avatar under its root, gives it the animator controller
// resource "HorseTest2", its colliders and the layer "Player", and stands it still; SetSpeed then
// drives the animator's "MoveSpeed" between the minimum and maximum speed. A horse given before
// start (HorseAnim) is used as it is. Owned by the engine; it lives with its object.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

namespace engine {
class Animator;
class Transform;
} // namespace engine

namespace debugtools {

class HorseAnimatorControl : public engine::MonoBehaviour {
    HF_COMPONENT(HorseAnimatorControl, "debugtools::HorseAnimatorControl")

public:
    static constexpr const char* kControllerName = "HorseTest2";

    HorseAnimatorControl() = default;
    HorseAnimatorControl(const HorseAnimatorControl&) = default;

    engine::Ref<engine::Transform> _animRoot;
    engine::Ref<engine::Animator> _horseAnim;
    float _moveSpeed = 0.0f;
    float _minSpeed = 3.0f;
    float _maxSpeed = 35.0f;

    engine::Animator* HorseAnim() const { return _horseAnim.get(); }
    float MoveSpeed() const { return _moveSpeed; }
    float MinSpeed() const { return _minSpeed; }
    float MaxSpeed() const { return _maxSpeed; }

    void Start() override;
    // Builds the avatar when there is no horse yet, then stands it still.
    void Init();
    // v from 0 (the minimum speed) to 1 (the maximum).
    void SetSpeed(float v);
};

} // namespace debugtools
