#pragma once
// PhysicsSystem: the per-engine service behind Physics and Physics2D. It lists the colliders and
// bodies as they are enabled and, at each fixed step (the engine's FixedStep phase, after
// FixedUpdate), moves the bodies and then finds which pairs of colliders touch:
// - a pair counts when at least one side belongs to a Rigidbody (kinematic or not) and the two
//   belong to different bodies;
// - with a trigger on either side it is a trigger contact (OnTriggerEnter, OnTriggerStay each
//   step, OnTriggerExit); otherwise it is a collision, which needs a non-kinematic body on one side
//   (OnCollisionEnter, OnCollisionExit);
// - the callbacks go to every MonoBehaviour (enabled or not) of both objects, and of the body's
//   object when the collider sits on a child of it; each side gets the other side's collider;
// - a pair whose collider was disabled or destroyed is dropped without an exit, as the original
//   engine does. 2D colliders pair the same way with Rigidbody2D for the 2D trigger callbacks.
// Pairs are visited in the colliders' enabling order, so the callbacks come in the same order on
// every run. BindPhysics installs the hooks; the program and the test fixture call it once per
// engine. Owned by the engine's services.

#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/math/Vector3.h"

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace engine {

class Collider;
class Collider2D;
class Engine;
class NavMeshAgent;
class Rigidbody;
class Rigidbody2D;

class PhysicsSystem {
public:
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    Vector2 gravity2D{0.0f, -9.81f};
    bool queriesHitTriggers = true;
    bool queriesHitTriggers2D = true;

    void Add(Collider& c);
    void Add(Collider2D& c);
    void Add(Rigidbody& b);
    void Add(Rigidbody2D& b);
    void Add(NavMeshAgent& a);

    // The live colliders, in enabling order.
    std::vector<Collider*> Colliders() const;
    std::vector<Collider2D*> Colliders2D() const;

    // One fixed step of dt seconds: bodies move, then contacts are updated and reported.
    void FixedStep(float dt);
    // Agents walk towards their destinations (each frame, with the frame's delta time).
    void UpdateAgents(float dt);

    // The engine's system, created on first use; throws std::logic_error without an engine.
    static PhysicsSystem& Current();

private:
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;
    void UpdateContacts3D();
    void UpdateContacts2D();

    std::vector<Ref<Collider>> colliders_;
    std::vector<Ref<Collider2D>> colliders2D_;
    std::vector<Ref<Rigidbody>> bodies_;
    std::vector<Ref<Rigidbody2D>> bodies2D_;
    std::vector<Ref<NavMeshAgent>> agents_;
    // Pairs in contact after the last step, in the order they began; true for a trigger contact.
    std::vector<std::pair<PairKey, bool>> contacts_;
    std::vector<PairKey> contacts2D_;
};

// Installs the PhysicsSystem on the engine: its FixedStep-phase hook and the agents' Update-phase
// hook. Idempotent.
void BindPhysics(Engine& engine);

} // namespace engine
