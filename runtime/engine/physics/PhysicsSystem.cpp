/*
 * Moves the physics bodies, then works out which colliders touch and tells the scripts on both
 * sides. Components enter through Add, which keeps Refs that read null once their target is gone.
 * FixedStep integrates the bodies first, so the contact passes work on the new positions. A pass
 * finds its touching pairs before it runs a callback, then compares them with the previous step's
 * pairs to choose enter, stay or exit. Callbacks may destroy objects, so pairs are stored as
 * integer keys and resolved again just before reporting. Agents step separately, from the Update
 * hook.
 */
#include "runtime/engine/physics/PhysicsSystem.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/physics/Collider.h"
#include "runtime/engine/physics/Collider2D.h"
#include "runtime/engine/physics/Collision.h"
#include "runtime/engine/physics/NavMeshAgent.h"
#include "runtime/engine/physics/Rigidbody.h"
#include "runtime/engine/physics/Rigidbody2D.h"
#include "runtime/engine/time/Time.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace engine {

namespace {

// An empty marker: its presence among the engine's services tells BindPhysics that the hooks are
// already installed.
struct PhysicsBinding {};

// Packs the slot into the upper 32 bits and the generation into the lower, so slot 3 with
// generation 2 gives 0x0000000300000002. Handles that share a slot but differ in generation get
// different keys. HandleOf reverses this and must change with it.
std::uint64_t Key(const Object& o) {
    const ObjectHandle h = o.handle();
    return (static_cast<std::uint64_t>(h.slot) << 32) | h.generation;
}

ObjectHandle HandleOf(std::uint64_t key) {
    return ObjectHandle{static_cast<std::uint32_t>(key >> 32), static_cast<std::uint32_t>(key & 0xFFFFFFFFu)};
}

// Null when there is no current registry, when the handle no longer resolves, or when the object
// is not a T.
template <class T> T* Resolve(std::uint64_t key) {
    ObjectRegistry* reg = ObjectRegistry::Current();
    return reg ? dynamic_cast<T*>(reg->Resolve(HandleOf(key))) : nullptr;
}

// Convex shapes touch when alternating projections between them meet; from a point inside the
// other shape they meet at once. `closestA` and `closestB` answer each shape's nearest point.
template <class Vec, class ClosestA, class ClosestB>
bool Touch(const ClosestA& closestA, const ClosestB& closestB, Vec centerB) {
    // Gaps up to this size count as touching. The margin added to the boxes in UpdateContacts3D
    // must stay larger, or pairs within this tolerance would be dropped before they get here.
    constexpr float kTouch = 1e-4f;
    Vec x = closestA(centerB);
    for (int i = 0; i < 32; ++i) {
        // Two spheres of radius 0.5 with centres 1.2 apart: x is 0.5 and y is 0.7, a gap of 0.2.
        // Projecting y back gives 0.5 again, so x has not moved and the answer is false.
        const Vec y = closestB(x);
        if ((x - y).magnitude() <= kTouch) {
            return true;
        }
        const Vec next = closestA(y);
        if ((next - x).magnitude() <= 1e-6f) {
            return false;
        }
        x = next;
    }
    // Slowly converging shapes can use up the 32 rounds; the last gap then decides.
    return (x - closestB(x)).magnitude() <= kTouch;
}

// The MonoBehaviours that hear about a collider's contacts: its object's and, when the collider
// sits on a child of its body, the body's object's. Disabled behaviours hear too.
std::vector<Ref<MonoBehaviour>> Receivers(const Component& collider, const Component* body) {
    std::vector<Ref<MonoBehaviour>> out;
    auto addFrom = [&](const GameObject* go) {
        if (go == nullptr) {
            return;
        }
        for (MonoBehaviour* mb : go->GetComponents<MonoBehaviour>()) {
            out.emplace_back(mb);
        }
    };
    addFrom(collider.gameObject());
    // The body's object is added only when it differs from the collider's own, otherwise its
    // scripts would be called twice for one contact.
    if (body != nullptr && body->gameObject() != collider.gameObject()) {
        addFrom(body->gameObject());
    }
    return out;
}

// The receivers are Refs, tested just before each call, because an earlier callback in the same
// list may have destroyed a later receiver. A std::exception from one script is logged against it
// and the remaining scripts still get their call.
void Deliver(const std::vector<Ref<MonoBehaviour>>& receivers,
             const std::function<void(MonoBehaviour&)>& call) {
    for (const Ref<MonoBehaviour>& ref : receivers) {
        MonoBehaviour* mb = ref.get();
        if (mb == nullptr || mb->IsDestroyPending()) {
            continue;
        }
        try {
            call(*mb);
        } catch (const std::exception& e) {
            Debug::LogException(e, mb);
        }
    }
}

// An item added again keeps its first place in the list. Pair keys depend on this: if two
// colliders swapped places, (a, b) would become (b, a) and an ongoing contact would look like a
// new one.
template <class T> void AddOnce(std::vector<Ref<T>>& list, T& item) {
    for (const Ref<T>& r : list) {
        if (r.get() == &item) {
            return;
        }
    }
    list.emplace_back(&item);
}

// Unlike Colliders(), this also removes the dead Refs from the list itself, so the loop below can
// use get() without a null test.
template <class T> std::vector<T*> Live(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
    std::vector<T*> out;
    for (const Ref<T>& r : list) {
        T* t = r.get();
        if (t->isActiveAndEnabled()) {
            out.push_back(t);
        }
    }
    return out;
}

// The shared test for taking part in a step. An object waiting to be destroyed already counts as
// gone, though its pointer still resolves.
bool Alive(const Component* c) {
    const GameObject* go = c ? c->gameObject() : nullptr;
    return go != nullptr && go->activeInHierarchy() && c->IsEnabledSelf() && !c->IsDestroyPending();
}

} // namespace

PhysicsSystem& PhysicsSystem::Current() {
    Engine* engine = Engine::Current();
    if (engine == nullptr) {
        throw std::logic_error("Physics needs an engine: create an engine before using colliders or queries");
    }
    return engine->Service<PhysicsSystem>();
}

void PhysicsSystem::Add(Collider& c) {
    AddOnce(colliders_, c);
}
void PhysicsSystem::Add(Collider2D& c) {
    AddOnce(colliders2D_, c);
}
void PhysicsSystem::Add(Rigidbody& b) {
    AddOnce(bodies_, b);
}
void PhysicsSystem::Add(Rigidbody2D& b) {
    AddOnce(bodies2D_, b);
}
void PhysicsSystem::Add(NavMeshAgent& a) {
    AddOnce(agents_, a);
}

// Being const, this skips dead Refs without erasing them; FixedStep does the erasing before the
// contact passes.
std::vector<Collider*> PhysicsSystem::Colliders() const {
    std::vector<Collider*> out;
    for (const Ref<Collider>& r : colliders_) {
        if (Collider* c = r.get(); c != nullptr && Alive(c)) {
            out.push_back(c);
        }
    }
    return out;
}

std::vector<Collider2D*> PhysicsSystem::Colliders2D() const {
    std::vector<Collider2D*> out;
    for (const Ref<Collider2D>& r : colliders2D_) {
        if (Collider2D* c = r.get(); c != nullptr && Alive(c)) {
            out.push_back(c);
        }
    }
    return out;
}

void PhysicsSystem::FixedStep(float dt) {
    std::erase_if(bodies_, [](const Ref<Rigidbody>& r) { return !r; });
    std::erase_if(bodies2D_, [](const Ref<Rigidbody2D>& r) { return !r; });
    // The loop walks a copy, so a body registered while it runs cannot invalidate the iteration
    // and first moves at the next step.
    const std::vector<Ref<Rigidbody>> bodies = bodies_;
    for (const Ref<Rigidbody>& r : bodies) {
        if (Rigidbody* b = r.get(); b != nullptr && Alive(b)) {
            b->Integrate(dt, gravity);
        }
    }
    const std::vector<Ref<Rigidbody2D>> bodies2D = bodies2D_;
    for (const Ref<Rigidbody2D>& r : bodies2D) {
        if (Rigidbody2D* b = r.get(); b != nullptr && Alive(b)) {
            b->Integrate(dt, gravity2D);
        }
    }
    std::erase_if(colliders_, [](const Ref<Collider>& r) { return !r; });
    std::erase_if(colliders2D_, [](const Ref<Collider2D>& r) { return !r; });
    UpdateContacts3D();
    UpdateContacts2D();
}

void PhysicsSystem::UpdateContacts3D() {
    // The indices of live, bodies, poses and boxes run in parallel. The cached values hold for the
    // whole pair search because no callback runs until it has finished.
    const std::vector<Collider*> live = Colliders();
    // Each collider's body, pose and world box, found once per step: the pair test below runs for
    // every pair and asks the shapes many nearest points, and shapes whose boxes are apart cannot
    // touch, so the costly shape test is skipped.
    std::vector<Rigidbody*> bodies(live.size());
    std::vector<ColliderPose> poses(live.size());
    std::vector<Bounds> boxes(live.size());
    for (std::size_t i = 0; i < live.size(); ++i) {
        bodies[i] = live[i]->attachedRigidbody();
        poses[i] = live[i]->Pose();
        boxes[i] = live[i]->BoundsAt(poses[i]);
        boxes[i].Expand(1e-3f);
    }
    std::vector<std::pair<PairKey, bool>> now;
    for (std::size_t i = 0; i < live.size(); ++i) {
        for (std::size_t j = i + 1; j < live.size(); ++j) {
            Collider& a = *live[i];
            Collider& b = *live[j];
            Rigidbody* ra = bodies[i];
            Rigidbody* rb = bodies[j];
            // Skips pairs with no body at all and pairs that share one, such as two colliders on
            // children of the same Rigidbody.
            if ((ra == nullptr && rb == nullptr) || ra == rb) {
                continue;
            }
            const bool trigger = a.isTrigger() || b.isTrigger();
            // A kinematic body is enough for a trigger pair, but two solid colliders need a body
            // that is not kinematic.
            const bool dynamic = (ra && !ra->isKinematic()) || (rb && !rb->isKinematic());
            if (!trigger && !dynamic) {
                continue;
            }
            if (!boxes[i].Intersects(boxes[j])) {
                continue;
            }
            const ColliderPose& pa = poses[i];
            const ColliderPose& pb = poses[j];
            if (Touch([&](Vector3 p) { return a.ClosestPointAt(pa, p); },
                      [&](Vector3 p) { return b.ClosestPointAt(pb, p); }, b.WorldCenterAt(pb))) {
                // The trigger flag is stored with the key, since it is part of the comparison with
                // the previous step.
                now.emplace_back(PairKey{Key(a), Key(b)}, trigger);
            }
        }
    }
    // Describes the contact as self sees it, so the two sides get opposite relative velocities:
    // with self moving at (3, 0, 0) and other without a body, self gets (3, 0, 0) and other (-3,
    // 0, 0).
    auto collisionFor = [](Collider& self, Collider& other) {
        Collision c;
        c.collider_ = &other;
        c.rigidbody_ = other.attachedRigidbody();
        const Rigidbody* mine = self.attachedRigidbody();
        c.relativeVelocity_ = (mine ? mine->velocity() : Vector3::zero()) -
                              (c.rigidbody_ ? c.rigidbody_->velocity() : Vector3::zero());
        ContactPoint p;
        // One contact point stands for the whole touch: the point of other nearest to self's
        // centre. The normal runs from there towards self. For spheres of radius 0.5 at x = 0 and
        // x = 0.8, the first gets point 0.3 and normal -1 along x.
        p.point = other.ClosestPoint(self.WorldCenter());
        p.normal = (self.WorldCenter() - p.point).normalized();
        p.thisCollider = &self;
        p.otherCollider = &other;
        c.contacts_.push_back(p);
        return c;
    };
    auto report = [&](Collider& a, Collider& b, bool trigger, int moment) { // 0 enter, 1 stay, 2 exit
        // Both receiver lists are gathered before the first call, so scripts added or moved by a
        // callback do not change who hears of this contact.
        const auto ra = Receivers(a, a.attachedRigidbody());
        const auto rb = Receivers(b, b.attachedRigidbody());
        const Ref<Collider> refA(&a), refB(&b);
        if (trigger) {
            Deliver(ra, [&](MonoBehaviour& m) {
                // Read again for each receiver, so it turns null if an earlier callback destroyed
                // the other collider.
                Collider* other = refB.get();
                moment == 0   ? m.OnTriggerEnter(other)
                : moment == 1 ? m.OnTriggerStay(other)
                              : m.OnTriggerExit(other);
            });
            Deliver(rb, [&](MonoBehaviour& m) {
                Collider* other = refA.get();
                moment == 0   ? m.OnTriggerEnter(other)
                : moment == 1 ? m.OnTriggerStay(other)
                              : m.OnTriggerExit(other);
            });
        } else if (moment != 1) {
            // A solid pair that stays in contact calls nothing. Both Collisions are built before
            // delivery, so a velocity changed by A's scripts does not alter what B's scripts are
            // told.
            const Collision forA = collisionFor(a, b);
            const Collision forB = collisionFor(b, a);
            Deliver(ra, [&](MonoBehaviour& m) {
                moment == 0 ? m.OnCollisionEnter(forA) : m.OnCollisionExit(forA);
            });
            Deliver(rb, [&](MonoBehaviour& m) {
                moment == 0 ? m.OnCollisionEnter(forB) : m.OnCollisionExit(forB);
            });
        }
    };
    // The new pairs are stored before any callback runs; now is copied because both loops below
    // still read it.
    const auto before = std::exchange(contacts_, now);
    for (const auto& [key, trigger] : now) {
        Collider* a = Resolve<Collider>(key.first);
        Collider* b = Resolve<Collider>(key.second);
        if (a == nullptr || b == nullptr) {
            continue; // a callback destroyed one of them at once
        }
        // The flag must match too. A solid pair that becomes a trigger is therefore unknown here
        // and gets OnTriggerEnter, and its old entry gets OnCollisionExit in the loop below.
        const bool known =
            std::find(before.begin(), before.end(), std::make_pair(key, trigger)) != before.end();
        report(*a, *b, trigger, known ? 1 : 0);
    }
    for (const auto& [key, trigger] : before) {
        if (std::find(now.begin(), now.end(), std::make_pair(key, trigger)) != now.end()) {
            continue;
        }
        Collider* a = Resolve<Collider>(key.first);
        Collider* b = Resolve<Collider>(key.second);
        // A side that was switched off or destroyed leaves without an exit.
        if (a != nullptr && b != nullptr && Alive(a) && Alive(b)) {
            report(*a, *b, trigger, 2);
        }
    }
}

void PhysicsSystem::UpdateContacts2D() {
    const std::vector<Collider2D*> live = Colliders2D();
    // The keys need no flag here, as only trigger pairs get into the list.
    std::vector<PairKey> now;
    for (std::size_t i = 0; i < live.size(); ++i) {
        for (std::size_t j = i + 1; j < live.size(); ++j) {
            Collider2D& a = *live[i];
            Collider2D& b = *live[j];
            Rigidbody2D* ra = a.attachedRigidbody();
            Rigidbody2D* rb = b.attachedRigidbody();
            // Pairs without a trigger are dropped outright: 2D contacts have no collision
            // callbacks here.
            if ((ra == nullptr && rb == nullptr) || ra == rb || !(a.isTrigger() || b.isTrigger())) {
                continue;
            }
            if (Touch([&](Vector2 p) { return a.ClosestPoint(p); }, [&](Vector2 p) { return b.ClosestPoint(p); },
                      b.WorldCenter())) {
                now.emplace_back(Key(a), Key(b));
            }
        }
    }
    auto report = [&](Collider2D& a, Collider2D& b, int moment) {
        // As in 3D, receivers are fixed up front, while the other collider is looked up at the
        // moment of each call.
        const auto ra = Receivers(a, a.attachedRigidbody());
        const auto rb = Receivers(b, b.attachedRigidbody());
        const Ref<Collider2D> refA(&a), refB(&b);
        auto call = [moment](MonoBehaviour& m, Collider2D* other) {
            moment == 0   ? m.OnTriggerEnter2D(other)
            : moment == 1 ? m.OnTriggerStay2D(other)
                          : m.OnTriggerExit2D(other);
        };
        Deliver(ra, [&](MonoBehaviour& m) { call(m, refB.get()); });
        Deliver(rb, [&](MonoBehaviour& m) { call(m, refA.get()); });
    };
    const auto before = std::exchange(contacts2D_, now);
    // Enters and stays are reported first, in pair order, and the exits follow in the second loop.
    for (const PairKey& key : now) {
        Collider2D* a = Resolve<Collider2D>(key.first);
        Collider2D* b = Resolve<Collider2D>(key.second);
        if (a != nullptr && b != nullptr) {
            report(*a, *b, std::find(before.begin(), before.end(), key) != before.end() ? 1 : 0);
        }
    }
    for (const PairKey& key : before) {
        if (std::find(now.begin(), now.end(), key) != now.end()) {
            continue;
        }
        Collider2D* a = Resolve<Collider2D>(key.first);
        Collider2D* b = Resolve<Collider2D>(key.second);
        if (a != nullptr && b != nullptr && Alive(a) && Alive(b)) {
            report(*a, *b, 2);
        }
    }
}

void PhysicsSystem::UpdateAgents(float dt) {
    for (NavMeshAgent* agent : Live(agents_)) {
        agent->Step(dt);
    }
}

void BindPhysics(Engine& engine) {
    if (engine.FindService<PhysicsBinding>() != nullptr) {
        return;
    }
    engine.Service<PhysicsBinding>();
    // The hooks capture this reference, so the service must live as long as they can run. They
    // read Time when they fire, so later changes to the step length take effect.
    PhysicsSystem& system = engine.Service<PhysicsSystem>();
    engine.AddPhaseHook(Engine::Phase::FixedStep, [&system] { system.FixedStep(Time::fixedDeltaTime()); });
    engine.AddPhaseHook(Engine::Phase::Update, [&system] { system.UpdateAgents(Time::deltaTime()); });
}

} // namespace engine
