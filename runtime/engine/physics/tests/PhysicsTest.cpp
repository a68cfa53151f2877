/*
 * Checks ray and overlap queries, contact callbacks, body motion and agents by building small
 * scenes and comparing them with distances worked out by hand. The fixture binds physics to the
 * engine, Make places an object with one component, and StepFrames advances time so that the hooks
 * run. Contacts are observed through ContactLog, a script that turns callbacks into strings such
 * as "trigger-enter:Gate". Its entries name the other side, so a test can put a log on both
 * objects and compare. The scenes lean on default collider sizes, so changing those defaults
 * shifts many expected numbers.
 */
#include "runtime/engine/physics/Physics.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/physics/BoxCollider.h"
#include "runtime/engine/physics/BoxCollider2D.h"
#include "runtime/engine/physics/CapsuleCollider.h"
#include "runtime/engine/physics/CircleCollider2D.h"
#include "runtime/engine/physics/Collision.h"
#include "runtime/engine/physics/NavMeshAgent.h"
#include "runtime/engine/physics/Physics2D.h"
#include "runtime/engine/physics/PhysicsSystem.h"
#include "runtime/engine/physics/Rigidbody.h"
#include "runtime/engine/physics/Rigidbody2D.h"
#include "runtime/engine/physics/SphereCollider.h"
#include "runtime/engine/time/Time.h"
#include "testing/engine/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using ::testing::ElementsAre;

// Records the physics callbacks its object gets, with the other side's object name.
class ContactLog : public MonoBehaviour {
    HF_COMPONENT(ContactLog, "test::ContactLog")
public:
    void OnTriggerEnter(Collider* other) override { Add("trigger-enter", other); }
    void OnTriggerStay(Collider* other) override { Add("trigger-stay", other); }
    void OnTriggerExit(Collider* other) override { Add("trigger-exit", other); }
    void OnCollisionEnter(const Collision& c) override { Add("collision-enter", c.collider()); }
    void OnCollisionExit(const Collision& c) override { Add("collision-exit", c.collider()); }
    // OnTriggerStay2D is not overridden, so 2D stays leave no entry in the log.
    void OnTriggerEnter2D(Collider2D* other) override { Add("trigger2d-enter", other); }
    void OnTriggerExit2D(Collider2D* other) override { Add("trigger2d-exit", other); }

    std::vector<std::string> events;
    std::vector<float> xs; // the object's x when each event came

private:
    // A null other side is written as "null" instead of being dereferenced, since the other
    // collider may have been destroyed by an earlier callback. The x is read at once, which lets a
    // test see where the object stood when the contact was reported.
    void Add(const std::string& what, Component* other) {
        events.push_back(what + ":" + (other ? other->gameObject()->name() : "null"));
        xs.push_back(transform()->position().x);
    }
};

class PhysicsTest : public hftest::EngineFixture {
protected:
    // The base set-up must come first, because BindPhysics works on engine().
    void SetUp() override {
        EngineFixture::SetUp();
        BindPhysics(engine());
    }
    // Position and layer are set before the component is added, so the collider is already in
    // place when it is enabled. The order of Make calls is also the enabling order that some
    // results follow.
    template <class T> T* Make(const std::string& name, Vector3 position, int layer = 0) {
        auto* go = GameObject::Create(name);
        go->transform()->set_position(position);
        go->set_layer(layer);
        return go->AddComponent<T>();
    }
};

TEST_F(PhysicsTest, RaycastsFindTheNearestColliderInTheMask) {
    // The box hangs under an object with a body, so the test can tell the body's transform from
    // the collider's own in a hit.
    auto* cart = GameObject::Create("Cart");
    cart->AddComponent<Rigidbody>()->set_isKinematic(true);
    auto* box = Make<BoxCollider>("Box", {0, 0, 5});
    box->transform()->SetParent(cart->transform());
    // Layer 2 is the one bit that DefaultRaycastLayers leaves out: 1 << 2 is 4, and ~4 is -5.
    // Layer 8 on the next object stays inside the default mask.
    Make<SphereCollider>("Ignored", {3, 0, 5}, 2);
    Make<CapsuleCollider>("Pole", {-3, 0, 5}, 8);
    Make<BoxCollider>("Gate", {0, 0, 2})->set_isTrigger(true);

    struct Case {
        const char* what;
        Vector3 origin, direction;
        float maxDistance;
        int mask;
        bool hitTriggers;
        const char* hit; // "" for none
        float distance;
    };
    // The shapes reach 0.5 from their centres along z, so the gate at 2 is hit at 1.5 and the
    // others at 4.5. The pole's top is at y = 1, 4 below a ray starting at y = 5. The "one layer"
    // case uses a direction of length 2 and still expects 4.5: distances are in world units, not
    // multiples of the direction. A ray that starts inside the box does not hit it.
    const Case cases[] = {
        {"trigger first",
         {0, 0, 0},
         {0, 0, 1},
         Physics::kInfinity,
         Physics::DefaultRaycastLayers,
         true,
         "Gate",
         1.5f},
        {"triggers left out",
         {0, 0, 0},
         {0, 0, 1},
         Physics::kInfinity,
         Physics::DefaultRaycastLayers,
         false,
         "Box",
         4.5f},
        {"too short", {0, 0, 0}, {0, 0, 1}, 1.0f, Physics::DefaultRaycastLayers, true, "", 0},
        {"ignore raycast layer",
         {3, 0, 0},
         {0, 0, 1},
         Physics::kInfinity,
         Physics::DefaultRaycastLayers,
         true,
         "",
         0},
        {"all layers", {3, 0, 0}, {0, 0, 1}, Physics::kInfinity, Physics::AllLayers, true, "Ignored", 4.5f},
        {"one layer", {-3, 0, 0}, {0, 0, 2}, Physics::kInfinity, 1 << 8, true, "Pole", 4.5f},
        {"other layer", {-3, 0, 0}, {0, 0, 1}, Physics::kInfinity, 1 << 0, true, "", 0},
        {"capsule top", {-3, 5, 5}, {0, -1, 0}, Physics::kInfinity, -1, true, "Pole", 4.0f},
        {"from inside", {0, 0, 5}, {0, 0, 1}, Physics::kInfinity, -1, true, "", 0},
        {"behind", {0, 0, 9}, {0, 0, 1}, Physics::kInfinity, -1, true, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set for each case because the setting outlives a query; it is restored after the loop,
        // as the later checks expect the trigger gate to be found.
        Physics::set_queriesHitTriggers(c.hitTriggers);
        RaycastHit hit;
        const bool found = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance, c.mask);
        ASSERT_EQ(found, *c.hit != '\0');
        if (found) {
            EXPECT_EQ(hit.collider->gameObject()->name(), c.hit);
            EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
            EXPECT_NEAR((hit.point - (c.origin + c.direction.normalized() * c.distance)).magnitude(), 0.0f,
                        1e-4f);
        }
    }
    Physics::set_queriesHitTriggers(true);

    RaycastHit hit;
    // Starting at z = 3, the ray is already past the gate, which ends at 2.5, and meets the box's
    // near face, whose normal points back at the origin.
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 3}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.transform(), cart->transform()); // the body's transform
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-5f);

    std::vector<std::string> all;
    for (const RaycastHit& h : Physics::RaycastAll({0, 0, 0}, {0, 0, 1})) {
        all.push_back(h.collider->gameObject()->name());
    }
    // ElementsAre checks order: the gate comes first as the nearer hit, although the box was
    // enabled before it.
    EXPECT_THAT(all, ElementsAre("Gate", "Box"));
    // The gate's face is at z = 1.5, so a line ending at 1 stops short of it and one ending at 1.6
    // crosses it.
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 1}));
    EXPECT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 1.6f}));

    // A plain ray at x = 3.9 would pass the sphere, which ends at x = 3.5. The moving sphere
    // touches it when the centres are 0.5 + 0.5 = 1 apart: with 0.9 across, that leaves sqrt(1 -
    // 0.81) = sqrt(0.19) along z, a travel of about 4.564.
    ASSERT_TRUE(Physics::SphereCast({3.9f, 0, 0}, 0.5f, {0, 0, 1}, hit, Physics::kInfinity, -1));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Ignored");
    EXPECT_NEAR(hit.distance, 5.0f - std::sqrt(0.19f), 1e-3f);

    std::vector<std::string> near;
    // The query covers z from 2.4 to 4.6, reaching 0.1 into both the gate and the box. Overlaps
    // come in enabling order, not by distance, so the box is first here.
    for (Collider* c : Physics::OverlapSphere({0, 0, 3.5f}, 1.1f)) {
        near.push_back(c->gameObject()->name());
    }
    EXPECT_THAT(near, ElementsAre("Box", "Gate"));

    box->gameObject()->SetActive(false);
    // With the box inactive nothing lies ahead of z = 3, so the same ray now finds nothing.
    EXPECT_FALSE(Physics::Raycast({0, 0, 3}, {0, 0, 1}));
}

// Two overlapping spheres, and which callbacks one fixed step gives them.
TEST_F(PhysicsTest, ContactRulesFollowTheBodiesAndTriggers) {
    // Shared puts a single dynamic body on the root, so both colliders belong to it; the other
    // values describe a body on the object itself.
    enum class Body { None, Kinematic, Dynamic, Shared };
    struct Case {
        const char* what;
        bool aTrigger;
        Body a, b;
        const char* expect; // first event of A's log, "" for none
    };
    const Case cases[] = {
        {"no body", true, Body::None, Body::None, ""},
        {"trigger with kinematic", true, Body::None, Body::Kinematic, "trigger-enter:B"},
        {"solid with kinematic only", false, Body::None, Body::Kinematic, ""},
        {"solid with dynamic", false, Body::None, Body::Dynamic, "collision-enter:B"},
        {"kinematic trigger pair", true, Body::Kinematic, Body::Kinematic, "trigger-enter:B"},
        {"one body for both", true, Body::Shared, Body::Shared, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* root = GameObject::Create("Root");
        // Does nothing for None and Shared. Gravity is off so that a dynamic body stays where the
        // case puts it.
        auto addBody = [](GameObject* go, Body body) {
            if (body == Body::Kinematic || body == Body::Dynamic) {
                auto* rb = go->AddComponent<Rigidbody>();
                rb->set_isKinematic(body == Body::Kinematic);
                rb->set_useGravity(false);
            }
        };
        if (c.a == Body::Shared) {
            addBody(root, Body::Dynamic);
        }
        auto* a = GameObject::Create("A", root->transform());
        auto* b = GameObject::Create("B", root->transform());
        addBody(a, c.a);
        addBody(b, c.b);
        auto* logA = a->AddComponent<ContactLog>();
        auto* logB = b->AddComponent<ContactLog>();
        logB->set_enabled(false); // disabled scripts still hear about contacts
        a->AddComponent<SphereCollider>()->set_isTrigger(c.aTrigger);
        b->AddComponent<SphereCollider>();
        // The centres are 0.5 apart and the radii add up to 1, so the spheres overlap in every
        // case and only the rules decide whether a callback comes.
        b->transform()->set_position({0.5f, 0, 0});
        StepFrames(1, Time::fixedDeltaTime());
        if (*c.expect == '\0') {
            EXPECT_THAT(logA->events, ElementsAre());
            EXPECT_THAT(logB->events, ElementsAre());
        } else {
            ASSERT_FALSE(logA->events.empty());
            // Only the first event is checked, which must be the enter; B's log must then name A
            // in return.
            EXPECT_EQ(logA->events.front(), c.expect);
            ASSERT_FALSE(logB->events.empty());
            EXPECT_THAT(logB->events.front(), testing::EndsWith(":A"));
        }
        // Takes A and B along with the root, so no colliders are left to touch those of the next
        // case.
        Object::DestroyImmediate(root);
    }
}

TEST_F(PhysicsTest, TriggerEnterStayExitAtFixedSteps) {
    // The fixed step equals the frame time used below, so the horse advances about 0.1 per frame.
    Time::set_fixedDeltaTime(0.1f);
    auto* gate = Make<SphereCollider>("Gate", {0, 0, 0});
    gate->set_radius(1.0f);
    gate->set_isTrigger(true);
    auto* gateLog = gate->gameObject()->AddComponent<ContactLog>();

    // Only the horse has a body. That is enough for the pair to count, and the gate's script hears
    // of it as well.
    auto* horse = Make<SphereCollider>("Horse", {-3, 0, 0});
    auto* body = horse->gameObject()->AddComponent<Rigidbody>();
    body->set_useGravity(false);
    body->set_velocity({1, 0, 0});
    auto* horseLog = horse->gameObject()->AddComponent<ContactLog>();

    StepFrames(70, 0.1f);
    // The spheres touch while the centres are within 1.5 of each other.
    std::vector<std::string> kinds;
    // Folds runs of equal entries into one, so the many stays count once and the check does not
    // depend on their exact number.
    for (const std::string& e : horseLog->events) {
        if (kinds.empty() || kinds.back() != e) {
            kinds.push_back(e);
        }
    }
    EXPECT_THAT(kinds, ElementsAre("trigger-enter:Gate", "trigger-stay:Gate", "trigger-exit:Gate"));
    ASSERT_GE(horseLog->xs.size(), 3u);
    // The enter belongs to the first step at or past x = -1.5 and the exit to the first one past
    // 1.5. The bounds allow one step of 0.1 plus a little rounding.
    EXPECT_GE(horseLog->xs.front(), -1.5001f);
    EXPECT_LT(horseLog->xs.front(), -1.39f);
    EXPECT_GT(horseLog->xs.back(), 1.5f);
    EXPECT_LT(horseLog->xs.back(), 1.61f);
    EXPECT_EQ(gateLog->events.front(), "trigger-enter:Horse");
    EXPECT_EQ(gateLog->events.back(), "trigger-exit:Horse");
    EXPECT_EQ(gateLog->events.size(), horseLog->events.size());

    // Switched off while inside: the pair is dropped without an exit.
    horseLog->events.clear();
    // The horse stands near x = 4 after the 70 frames, so 40 frames back at speed 1 end near 0. It
    // enters the gate again on the way and is still inside, which makes a stay the last event.
    body->set_velocity({-1, 0, 0});
    StepFrames(40, 0.1f); // back to the gate's centre
    ASSERT_FALSE(horseLog->events.empty());
    EXPECT_EQ(horseLog->events.back(), "trigger-stay:Gate");
    horse->set_enabled(false);
    // Cleared after switching the collider off, so that even a late exit would show up in the
    // check.
    horseLog->events.clear();
    StepFrames(3, 0.1f);
    EXPECT_THAT(horseLog->events, ElementsAre());
}

// Shapes on children of a turned, scaled and moved object lie where the whole hierarchy puts them,
// in the queries and at every fixed step's contacts.
TEST_F(PhysicsTest, ShapesFollowTheirParentsTurnScaleAndMoves) {
    Time::set_fixedDeltaTime(0.1f);
    auto* rider = GameObject::Create("Rider");
    rider->transform()->set_position({10, 0, 0});
    rider->transform()->set_rotation(Quaternion::Euler(0, 90, 0));
    rider->transform()->set_localScale({2, 2, 2});
    auto* body = rider->AddComponent<Rigidbody>();
    body->set_isKinematic(true);
    body->set_useGravity(false);
    auto child = [&](const char* name, Vector3 local) {
        auto* go = GameObject::Create(name);
        // The false keeps the local values instead of the world pose, so the child takes on the
        // rider's turn and scale.
        go->transform()->SetParent(rider->transform(), false);
        go->transform()->set_localPosition(local);
        return go;
    };
    // Local +X turns to world -Z; every size doubles.
    auto* box = child("Box", {1, 0, 0})->AddComponent<BoxCollider>();
    auto* ball = child("Ball", {0, 1, 0})->AddComponent<SphereCollider>();
    auto* pole = child("Pole", {0, 0, 0})->AddComponent<CapsuleCollider>();
    pole->set_radius(0.5f);
    pole->set_height(2.0f);
    struct Case {
        const char* name;
        Collider* shape;
        Vector3 from;
        Vector3 closest;
        Vector3 boundsMin;
        Vector3 boundsMax;
    };
    // The box's local offset (1, 0, 0) lands at (10, 0, -2) with size 2, so it spans z from -3 to
    // -1. The ball lies at (10, 2, 0) with radius 1 and tops out at y = 3. The pole gets radius 1
    // and height 4, hence y from -2 to 2.
    const Case cases[] = {
        {"box", box, {10, 0, 5}, {10, 0, -1}, {9, -1, -3}, {11, 1, -1}},
        {"ball", ball, {10, 10, 0}, {10, 3, 0}, {9, 1, -1}, {11, 3, 1}},
        {"pole, beside it", pole, {13, 0, 0}, {11, 0, 0}, {9, -2, -1}, {11, 2, 1}},
        {"pole, above it", pole, {10, 5, 0}, {10, 2, 0}, {9, -2, -1}, {11, 2, 1}},
    };
    auto near = [](Vector3 a, Vector3 b) { return (a - b).magnitude() < 1e-4f; };
    for (const Case& c : cases) {
        EXPECT_TRUE(near(c.shape->ClosestPoint(c.from), c.closest)) << c.name;
        EXPECT_TRUE(near(c.shape->bounds().min(), c.boundsMin)) << c.name;
        EXPECT_TRUE(near(c.shape->bounds().max(), c.boundsMax)) << c.name;
    }

    // The gate reaches z = -5 while the box ends at -3, so the first two frames must log nothing.
    auto* gate = Make<SphereCollider>("Gate", {10, 0, -6});
    gate->set_radius(1.0f);
    gate->set_isTrigger(true);
    auto* gateLog = gate->gameObject()->AddComponent<ContactLog>();
    StepFrames(2, 0.1f);
    EXPECT_THAT(gateLog->events, ElementsAre());
    // The rider steps forward between fixed steps: its box reaches the gate, then it steps back.
    rider->transform()->set_position({10, 0, -3});
    // With the rider at z = -3 the box spans -6 to -4 and overlaps the gate. Two steps are needed:
    // the first gives the enter and the second the stay. The ball and the pole reach only z = -4,
    // so the box alone shows up in the log.
    StepFrames(2, 0.1f);
    rider->transform()->set_position({10, 0, 0});
    StepFrames(1, 0.1f);
    std::vector<std::string> kinds;
    for (const std::string& e : gateLog->events) {
        if (kinds.empty() || kinds.back() != e) {
            kinds.push_back(e);
        }
    }
    // The entries name the box, the object that holds the collider, and not the rider that holds
    // the body.
    EXPECT_THAT(kinds, ElementsAre("trigger-enter:Box", "trigger-stay:Box", "trigger-exit:Box"));
}

TEST_F(PhysicsTest, TwoDimensionalQueriesAndTriggers) {
    auto* pad = Make<BoxCollider2D>("Pad", {0, 0, 0});
    pad->set_size({2, 2});
    pad->set_isTrigger(true);
    auto* padLog = pad->gameObject()->AddComponent<ContactLog>();
    auto* ball = Make<CircleCollider2D>("Ball", {5, 0, 0});
    // The pad has no body, so this kinematic one is what lets the pair count.
    ball->gameObject()->AddComponent<Rigidbody2D>()->set_isKinematic(true);

    // The pad spans -1 to 1 on both axes, so a ray from x = -5 meets it after 4. The points 0.9
    // and 1.1 below fall just inside and just outside that edge.
    const RaycastHit2D hit = Physics2D::Raycast({-5, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, pad);
    EXPECT_NEAR(hit.distance, 4.0f, 1e-5f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-5f);
    EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {0, 1}));
    EXPECT_EQ(Physics2D::OverlapPoint({0.9f, -0.9f}), pad);
    EXPECT_EQ(Physics2D::OverlapPoint({1.1f, 0}), nullptr);
    // The query centre is sqrt(0.32), about 0.566, from the ball's centre: outside a ball of
    // radius 0.5, but within reach once the query's 0.1 is added.
    EXPECT_EQ(Physics2D::OverlapCircle({5.4f, 0.4f}, 0.1f), ball);
    // The pad is on layer 0, so a mask with just bit 3 passes over it even though the point is at
    // its centre.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, 1 << 3), nullptr);

    // The ball moves by its transform alone, from x = 5 to 1.2 to 3, with one step after each
    // place: apart, touching, apart again.
    StepFrames(1, Time::fixedDeltaTime());
    EXPECT_THAT(padLog->events, ElementsAre());
    ball->transform()->set_position({1.2f, 0, 0});
    StepFrames(1, Time::fixedDeltaTime());
    ball->transform()->set_position({3, 0, 0});
    StepFrames(1, Time::fixedDeltaTime());
    EXPECT_THAT(padLog->events, ElementsAre("trigger2d-enter:Ball", "trigger2d-exit:Ball"));
}

TEST_F(PhysicsTest, BodiesFallAndAgentsWalkStraight) {
    auto* rb = GameObject::Create("Pole")->AddComponent<Rigidbody>();
    const float dt = Time::fixedDeltaTime();
    StepFrames(1, dt);
    // Gravity goes into the velocity before the position moves, so the first step already travels
    // v * dt. With dt = 0.02 that is a velocity of -0.1962 and a drop of 0.003924.
    EXPECT_NEAR(rb->velocity().y, -9.81f * dt, 1e-5f);
    EXPECT_NEAR(rb->position().y, -9.81f * dt * dt, 1e-6f);
    // The body still carries its falling velocity here. Landing exactly on the target shows that a
    // kinematic body ignores both that velocity and gravity.
    rb->set_isKinematic(true);
    rb->MovePosition({1, 2, 3});
    StepFrames(1, dt);
    EXPECT_NEAR((rb->position() - Vector3{1, 2, 3}).magnitude(), 0.0f, 1e-6f);

    auto* agent = GameObject::Create("Walker")->AddComponent<NavMeshAgent>();
    agent->set_speed(2.0f);
    agent->set_stoppingDistance(1.0f);
    ASSERT_TRUE(agent->SetDestination({10, 0, 0}));
    // Four frames of 0.25 make one second, so speed 2 covers 2 of the 10 units and leaves 8.
    StepFrames(4, 0.25f);
    EXPECT_NEAR(agent->transform()->position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(agent->remainingDistance(), 8.0f, 1e-4f);
    // Ten more seconds would be enough for 20 units, so the agent has time to arrive; it must halt
    // 1 short of the goal, its stopping distance, with no velocity left.
    StepFrames(40, 0.25f);
    EXPECT_NEAR(agent->remainingDistance(), 1.0f, 1e-4f);
    EXPECT_NEAR(agent->velocity().magnitude(), 0.0f, 1e-6f);
}

} // namespace
} // namespace engine

// Sits outside the namespaces and can still name the class as engine::ContactLog, because members
// of an unnamed namespace are visible in the enclosing one within the same source file.
HF_REGISTER_COMPONENT(engine::ContactLog)
