#pragma once
// CharacterController: a capsule moved by the caller rather than by the physics step. Move
// translates the object; isGrounded tells whether something lies just below the capsule after
// the last move; velocity is the last move per second. A component owned by the object's
// registry.

#include "runtime/engine/physics/CapsuleCollider.h"

namespace engine {

enum CollisionFlags { CollisionNone = 0, CollisionSides = 1, CollisionAbove = 2, CollisionBelow = 4 };

class CharacterController : public CapsuleCollider {
    HF_COMPONENT(CharacterController, "engine::CharacterController")
public:
    float slopeLimit() const { return slopeLimit_; }
    void set_slopeLimit(float degrees) { slopeLimit_ = degrees; }
    float stepOffset() const { return stepOffset_; }
    void set_stepOffset(float offset) { stepOffset_ = offset; }
    float skinWidth() const { return skinWidth_; }
    void set_skinWidth(float width) { skinWidth_ = width; }
    bool detectCollisions() const { return detectCollisions_; }
    void set_detectCollisions(bool detect) { detectCollisions_ = detect; }
    bool isGrounded() const { return isGrounded_; }
    Vector3 velocity() const { return velocity_; }
    CollisionFlags collisionFlags() const { return flags_; }

    // Moves by `motion` (world units) now.
    CollisionFlags Move(Vector3 motion);
    // Moves at `speed` units per second over this frame's delta time, falling with gravity; the
    // speed's Y is ignored. Returns isGrounded.
    bool SimpleMove(Vector3 speed);

private:
    float slopeLimit_ = 45.0f;
    float stepOffset_ = 0.3f;
    float skinWidth_ = 0.08f;
    bool detectCollisions_ = true;
    bool isGrounded_ = false;
    float fallSpeed_ = 0.0f;
    Vector3 velocity_;
    CollisionFlags flags_ = CollisionNone;
};

} // namespace engine
