// The contact rules of the obstacles: faults, clean passes, water enter and exit, re-arming, sizes
// and the template names, first through direct contacts and then through the physics step.

#include "game/competition/PoleControl.h"
#include "game/competition/PoolCollisionChecker.h"
#include "game/competition/RodCollisionChecker.h"
#include "game/competition/TriggerCollisionChecker.h"
#include "runtime/engine/physics/BoxCollider.h"
#include "runtime/engine/render/SkinnedMeshRenderer.h"
#include "game/competition/tests/CompetitionTrackSupport.h"
#include "runtime/engine/physics/PhysicsSystem.h"
#include "runtime/engine/physics/Rigidbody.h"
#include "runtime/engine/time/Time.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::CollisionBase;
using game::ColliderTrigger;
using game::Obstacle;
using game::ObstacleType;
using game::TriggerType;
using tracktest::ObstacleEventLog;
using tracktest::VolumesOf;

// Contacts are mostly fed in by calling TriggerEnter and TriggerExit directly, which keeps their
// order exact; only the ride through a rod relies on the physics step to find them.
class ObstacleContactTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Physics has to be bound before the bodies are made and frames are stepped, as the
        // falling poles and the ride both depend on it.
        engine::BindPhysics(engine());
        rider_ = tracktest::MakeRiderBody();
        // Layer 0 is not the player's layer, so contacts by this body must have no effect on an
        // obstacle.
        prop_ = tracktest::MakeRiderBody(0);
    }

    // Sizes are applied by a separate SetSize call after creation, and their meaning depends on
    // the type: pole heights for a rod, a length for water, bar height and switch distance for a
    // trigger. Returns null when nothing could be created.
    CollisionBase* Make(ObstacleType type, int poles = 1, std::vector<float> sizes = {0.5f}) {
        Obstacle o;
        o.Type = type;
        o.ElementCount = poles;
        o.Sizes = sizes;
        CollisionBase* made = CollisionBase::Create(o, nullptr);
        if (made != nullptr) {
            made->SetSize(o.Sizes);
        }
        return made;
    }

    engine::BoxCollider* rider_ = nullptr;
    engine::BoxCollider* prop_ = nullptr;
};

// One contact of a scripted run: enter (or leave) the n-th volume of a kind.
struct ObstacleContactStep {
    TriggerType volume;
    int index;
    bool enter;
};

// The expected result of one script: enters lists the reported fault kinds in order, while exits
// and passes are plain counts.
struct ObstacleContactCase {
    const char* name;
    ObstacleType type;
    int poles;
    std::vector<ObstacleContactStep> steps;
    std::vector<TriggerType> enters;
    int exits;
    int passes;
};

// A pass is reported at most once, and only if no fault came before it. A trap counts only after
// its switch was entered, so hitting it without the switch still ends in a clean pass.
TEST_F(ObstacleContactTest, ScriptedContactsPerObstacleType) {
    const std::vector<ObstacleContactCase> cases = {
        {"clean rod", ObstacleType::Rod, 1, {{TriggerType::Pass, 0, true}}, {}, 0, 1},
        {"pole then pass", ObstacleType::Rod, 1,
         {{TriggerType::Pole, 0, true}, {TriggerType::Pass, 0, true}}, {TriggerType::Pole}, 0, 0},
        {"two poles down", ObstacleType::Rod, 2,
         {{TriggerType::Pole, 0, true}, {TriggerType::Pole, 1, true}, {TriggerType::Pass, 0, true}},
         {TriggerType::Pole}, 0, 0},
        {"pass reached twice", ObstacleType::Rod, 1,
         {{TriggerType::Pass, 0, true}, {TriggerType::Pass, 0, true}}, {}, 0, 1},
        {"same pole twice", ObstacleType::Rod, 1,
         {{TriggerType::Pole, 0, true}, {TriggerType::Pole, 0, true}}, {TriggerType::Pole}, 0, 0},
        {"trap after its switch", ObstacleType::Trigger, 1,
         {{TriggerType::Switch, 0, true}, {TriggerType::Trap, 0, true}, {TriggerType::Trap, 0, true},
          {TriggerType::Pass, 0, true}},
         {TriggerType::Trap}, 0, 0},
        {"trap without its switch", ObstacleType::Trigger, 1,
         {{TriggerType::Trap, 0, true}, {TriggerType::Pass, 0, true}}, {}, 0, 1},
        {"clean trap", ObstacleType::Trigger, 1, {{TriggerType::Pass, 0, true}}, {}, 0, 1},
        {"through the water", ObstacleType::Water, 1,
         {{TriggerType::Water, 0, true}, {TriggerType::Water, 0, false}, {TriggerType::Pass, 0, true}},
         {TriggerType::Water}, 1, 0},
        {"clean pool", ObstacleType::Water, 1, {{TriggerType::Pass, 0, true}}, {}, 0, 1},
    };
    for (const ObstacleContactCase& c : cases) {
        // A fresh log for each case keeps earlier events out of the counts.
        ObstacleEventLog log;
        CollisionBase* obstacle = Make(c.type, c.poles);
        ASSERT_NE(obstacle, nullptr) << c.name;
        for (const ObstacleContactStep& step : c.steps) {
            std::vector<ColliderTrigger*> volumes = VolumesOf(obstacle, step.volume);
            // The index must exist before it is used below. "two poles down" needs a second pole
            // volume, which it gets from a pole count of 2.
            ASSERT_LT(static_cast<size_t>(step.index), volumes.size()) << c.name;
            if (step.enter) {
                obstacle->TriggerEnter(*volumes[static_cast<size_t>(step.index)], rider_);
            } else {
                obstacle->TriggerExit(*volumes[static_cast<size_t>(step.index)], rider_);
            }
        }
        EXPECT_EQ(log.enters, c.enters) << c.name;
        EXPECT_EQ(static_cast<int>(log.exits.size()), c.exits) << c.name;
        ASSERT_EQ(static_cast<int>(log.passes.size()), c.passes) << c.name;
        for (ObstacleType passed : log.passes) {
            EXPECT_EQ(passed, c.type) << c.name;
        }
        // The obstacle's own flag must agree with the log: it is set exactly when the script
        // expects a reported fault.
        EXPECT_EQ(obstacle->HaveTriggerObstacle(), !c.enters.empty()) << c.name;
        engine::Object::DestroyImmediate(obstacle->gameObject());
    }
}

TEST_F(ObstacleContactTest, KnockedPolesFallAndReArmingStandsThemAgain) {
    ObstacleEventLog log;
    // One height per pole, in order: the pole at index 1 is expected at 0.9.
    auto* rod = dynamic_cast<game::RodCollisionChecker*>(Make(ObstacleType::Rod, 2, {0.4f, 0.9f}));
    ASSERT_NE(rod, nullptr);
    ASSERT_EQ(rod->_elementList.size(), 2u);
    EXPECT_FLOAT_EQ(rod->_elementList[1]->transform()->localPosition().y, 0.9f);
    std::vector<ColliderTrigger*> poles = VolumesOf(rod, TriggerType::Pole);
    ASSERT_EQ(poles.size(), 2u);

    rod->TriggerEnter(*poles[0], rider_);
    // The second pole still falls, but the obstacle has already reported its fault, so the log
    // holds one enter for both.
    rod->TriggerEnter(*poles[1], rider_);
    game::PoleControl* first = rod->_elementList[0].get();
    EXPECT_FALSE(first->IsStanding());
    EXPECT_FALSE(rod->_elementList[1]->IsStanding());
    // A knocked pole leaves the standing layer for layer 0 and gets gravity, which makes it drop
    // in the frames stepped next.
    EXPECT_EQ(first->PoleRigidbody->gameObject()->layer(), 0);
    EXPECT_TRUE(first->PoleRigidbody->useGravity());
    StepFrames(10);
    EXPECT_LT(first->PoleRigidbody->transform()->localPosition().y, 0.0f); // it fell
    EXPECT_EQ(log.enters.size(), 1u);

    // Re-arming has to undo every part of the fall: layer, gravity, position and the fault flag.
    rod->InitControl();
    log.Clear();
    for (const auto& ref : rod->_elementList) {
        EXPECT_TRUE(ref->IsStanding());
        EXPECT_EQ(ref->PoleRigidbody->gameObject()->layer(), game::PoleControl::StandingLayer);
        EXPECT_FALSE(ref->PoleRigidbody->useGravity());
        // The body's position is relative to its pole element, which carries the height. Zero
        // therefore means back in place, not on the ground.
        EXPECT_EQ(ref->PoleRigidbody->transform()->localPosition(), engine::Vector3::zero());
    }
    // The heights stay as placed, and the new run reports its own fault.
    EXPECT_FLOAT_EQ(rod->_elementList[1]->transform()->localPosition().y, 0.9f);
    EXPECT_FALSE(rod->HaveTriggerObstacle());
    // Hitting only the second pole shows that both poles are armed again, not just the first.
    rod->TriggerEnter(*VolumesOf(rod, TriggerType::Pole)[1], rider_);
    EXPECT_EQ(log.enters, std::vector<TriggerType>{TriggerType::Pole});
}

TEST_F(ObstacleContactTest, OverlappingWaterVolumesGiveOneEnterAndOneExit) {
    ObstacleEventLog log;
    auto* pool = dynamic_cast<game::PoolCollisionChecker*>(Make(ObstacleType::Water, 1, {4.0f}));
    ASSERT_NE(pool, nullptr);
    ColliderTrigger* first = VolumesOf(pool, TriggerType::Water).at(0);
    // The copy goes under the same parent, so the pool has two water volumes the rider can be in
    // at once.
    auto* second = engine::Object::Instantiate(first->gameObject(), first->transform()->parent());
    ColliderTrigger* other = second->GetComponent<ColliderTrigger>();

    pool->TriggerEnter(*first, rider_);
    pool->TriggerEnter(*other, rider_);
    // The rider is still inside the other volume, so leaving this one is not yet leaving the
    // water; the exit is reported only when the last one is left.
    pool->TriggerExit(*first, rider_);
    EXPECT_TRUE(log.exits.empty());
    pool->TriggerExit(*other, rider_);
    EXPECT_EQ(log.enters, std::vector<TriggerType>{TriggerType::Water});
    EXPECT_EQ(log.exits, std::vector<TriggerType>{TriggerType::Water});

    // An exit without its enter after re-arming reports nothing.
    pool->TriggerEnter(*first, rider_);
    // Re-arming while the rider is inside forgets that contact, so the exit that follows has no
    // enter to match.
    pool->InitControl();
    log.Clear();
    pool->TriggerExit(*first, rider_);
    EXPECT_TRUE(log.exits.empty());

    // The pool's length scales the water and moves the end plate.
    EXPECT_FLOAT_EQ(pool->_scaleRoot->localScale().z, 4.0f);
    EXPECT_FLOAT_EQ(pool->_endPlate->localPosition().z, 4.0f);
}

// Each volume of each obstacle type is tried with a body on the wrong layer and with no collider
// at all. Neither may set a flag, knock a pole or send an event.
TEST_F(ObstacleContactTest, ContactsOffThePlayerLayerAreIgnored) {
    ObstacleEventLog log;
    for (ObstacleType type : {ObstacleType::Rod, ObstacleType::Trigger, ObstacleType::Water}) {
        CollisionBase* obstacle = Make(type);
        ASSERT_NE(obstacle, nullptr);
        for (ColliderTrigger* t : obstacle->gameObject()->GetComponentsInChildren<ColliderTrigger>()) {
            obstacle->TriggerEnter(*t, prop_);
            obstacle->TriggerExit(*t, prop_);
            obstacle->TriggerEnter(*t, nullptr);
        }
        EXPECT_FALSE(obstacle->HaveTriggerObstacle());
        EXPECT_FALSE(obstacle->HaveTriggerPass());
        if (auto* rod = dynamic_cast<game::RodCollisionChecker*>(obstacle)) {
            EXPECT_TRUE(rod->_elementList.at(0)->IsStanding());
        }
    }
    EXPECT_TRUE(log.enters.empty());
    EXPECT_TRUE(log.exits.empty());
    EXPECT_TRUE(log.passes.empty());
}

TEST_F(ObstacleContactTest, SizesThatDoNotMatchThePolesOrLackAPoolLengthAreTakenSafely) {
    // Three sizes for one pole: the first sets its height and the extra two move nothing, but the
    // full list is still stored.
    auto* rod = dynamic_cast<game::RodCollisionChecker*>(Make(ObstacleType::Rod, 1, {0.5f, 0.7f, 0.9f}));
    ASSERT_NE(rod, nullptr);
    ASSERT_EQ(rod->_elementList.size(), 1u);
    EXPECT_FLOAT_EQ(rod->_elementList[0]->transform()->localPosition().y, 0.5f);
    EXPECT_EQ(rod->Sizes().size(), 3u);

    // Without a length the pool keeps a scale and an end plate distance of 1.
    auto* pool = dynamic_cast<game::PoolCollisionChecker*>(Make(ObstacleType::Water, 1, {}));
    ASSERT_NE(pool, nullptr);
    EXPECT_FLOAT_EQ(pool->_scaleRoot->localScale().z, 1.0f);
    EXPECT_FLOAT_EQ(pool->_endPlate->localPosition().z, 1.0f);
}

TEST_F(ObstacleContactTest, AnUnknownTypeHasNoTemplateAndMakesNothing) {
    Obstacle o;
    // The cast makes a type value that has no template, so Create must return null and log the
    // reason instead of building a partial obstacle.
    o.Type = static_cast<ObstacleType>(1);
    EXPECT_EQ(CollisionBase::Create(o, nullptr), nullptr);
    ExpectLogContains("no obstacle template");
}

TEST_F(ObstacleContactTest, TheSafeAreaMarksTheTakeOffStretch) {
    CollisionBase* rod = Make(ObstacleType::Rod, 2, {0.25f, 0.0f});
    ASSERT_NE(rod, nullptr);
    // For these inputs the mark is centred at 0.5 * 0.8 * 4 = 1.6 before the rod, hence the
    // negative z, and is (0.8 - 0.4) * 2 * 4 = 3.2 long, where 0.4 is 0.5 * 0.8.
    rod->ShowSafeArea(4.0f, 1.0f, 0.8f);
    engine::Transform* mark = rod->transform()->Find("safeArea(Clone)");
    // The mark may be found under either name, with or without the suffix that instantiating adds.
    if (mark == nullptr) {
        mark = rod->transform()->Find("safeArea");
    }
    ASSERT_NE(mark, nullptr);
    // e = sqrt(0.25 / 1) = 0.5
    EXPECT_FLOAT_EQ(mark->localPosition().z, -(0.5f * 0.8f * 4.0f));
    EXPECT_FLOAT_EQ(mark->localScale().z, (0.8f - 0.4f) * 2.0f * 4.0f);

    // At height 1.5 the root is about 1.22, so the same formula would give a negative length (0.8
    // - 0.98). No mark is made, and the unchanged child count shows it.
    CollisionBase* high = Make(ObstacleType::Rod, 1, {1.5f});
    const int before = high->transform()->childCount();
    high->ShowSafeArea(4.0f, 1.0f, 0.8f);
    EXPECT_EQ(high->transform()->childCount(), before);
}

// The physics step: the rider's body rides along the path through a rod; its height decides.
TEST_F(ObstacleContactTest, ThePhysicsStepReportsAFaultOnTheGroundAndACleanPassAboveThePole) {
    struct Row {
        const char* name;
        float riderHeight;
        size_t faults;
        size_t passes;
    };
    // The pole is at 0.6, so a rider at height 0 hits it and one at 1.0 goes over it and reaches
    // only the pass volume.
    for (Row row : {Row{"on the ground", 0.0f, 1, 0}, Row{"jumped over", 1.0f, 0, 1}}) {
        ObstacleEventLog log;
        CollisionBase* rod = Make(ObstacleType::Rod, 1, {0.6f});
        ASSERT_NE(rod, nullptr);
        rod->transform()->set_position({0.0f, 0.0f, 5.0f});
        engine::Transform* rider = rider_->transform();
        // The rider moves from z 0 to z 8 in steps of 0.1, past the rod at z 5. Stepping one fixed
        // time step per move lets physics see the small moves one by one, so the thin pole is not
        // jumped over.
        for (int i = 0; i <= 80; ++i) {
            rider->set_position({0.0f, row.riderHeight, static_cast<float>(i) * 0.1f});
            StepFrames(1, engine::Time::fixedDeltaTime());
        }
        EXPECT_EQ(log.enters.size(), row.faults) << row.name;
        EXPECT_EQ(log.passes.size(), row.passes) << row.name;
        // The rod must go before the next row, or the rider would meet two rods at the same place.
        engine::Object::DestroyImmediate(rod->gameObject());
    }
}

} // namespace

// The height is clamped to 0.2 to 2.0 and drives the blend shape linearly from 0 to 100: 1.1 gives
// (1.1 - 0.2) / 1.8 = 50 percent. The second size is not clamped in these cases and places the
// switch that far before the bar, at negative z.
TEST_F(ObstacleContactTest, TheTriggerBarTakesItsClampedHeightAndItsSwitchDistance) {
    struct Case {
        std::vector<float> sizes;
        float height;
        float weight;
        float switchZ;
    } cases[] = {
        {{3.0f, 1.5f}, 2.0f, 100.0f, -1.5f},
        {{0.05f, 0.8f}, 0.2f, 0.0f, -0.8f},
        {{1.1f, 2.0f}, 1.1f, 50.0f, -2.0f},
    };
    for (const Case& c : cases) {
        auto* trigger = dynamic_cast<game::TriggerCollisionChecker*>(Make(ObstacleType::Trigger, 2, c.sizes));
        ASSERT_NE(trigger, nullptr);
        ASSERT_EQ(trigger->Sizes().size(), 2u);
        EXPECT_FLOAT_EQ(trigger->Sizes()[0], c.height) << "the clamped height is stored back";
        EXPECT_NEAR(trigger->_mainRoot->GetBlendShapeWeight(0), c.weight, 1e-3f);
        EXPECT_FLOAT_EQ(trigger->_mainCollider->size().y, c.height);
        // Centring the collider at half its height keeps its lower edge at 0, so a taller bar
        // grows upwards only.
        EXPECT_FLOAT_EQ(trigger->_mainCollider->center().y, c.height / 2.0f);
        EXPECT_FLOAT_EQ(trigger->_switch->localPosition().z, c.switchZ);
        engine::Object::DestroyImmediate(trigger->gameObject());
    }

    // Fewer than two sizes leave the obstacle as it was.
    auto* trigger = dynamic_cast<game::TriggerCollisionChecker*>(Make(ObstacleType::Trigger, 2, {1.0f, 1.0f}));
    ASSERT_NE(trigger, nullptr);
    // A single size is rejected as a whole: 3.0 is not even taken as a height, so the stored
    // sizes, the collider and the switch stay as they were.
    trigger->SetSize({3.0f});
    EXPECT_EQ(trigger->Sizes(), (std::vector<float>{1.0f, 1.0f}));
    EXPECT_FLOAT_EQ(trigger->_mainCollider->size().y, 1.0f);
    EXPECT_FLOAT_EQ(trigger->_switch->localPosition().z, -1.0f);
    engine::Object::DestroyImmediate(trigger->gameObject());
}

TEST_F(ObstacleContactTest, ReArmingATriggerObstacleNeedsItsSwitchAgain) {
    ObstacleEventLog log;
    auto* trigger = dynamic_cast<game::TriggerCollisionChecker*>(Make(ObstacleType::Trigger, 2, {0.5f, 1.0f}));
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->animState(), "standby");
    ColliderTrigger* zone = VolumesOf(trigger, TriggerType::Switch).at(0);
    ColliderTrigger* bar = VolumesOf(trigger, TriggerType::Trap).at(0);
    // Entering the switch zone arms the trap and starts its animation; only from here on does the
    // bar count as a fault.
    trigger->TriggerEnter(*zone, rider_);
    EXPECT_EQ(trigger->animState(), "play");
    trigger->TriggerEnter(*bar, rider_);
    EXPECT_EQ(trigger->animState(), "crash");
    EXPECT_TRUE(trigger->HaveTriggerObstacle());

    // The reset must clear the armed switch along with the fault flag and the animation, otherwise
    // the bar would count at once in the next run.
    trigger->InitControl();
    EXPECT_EQ(trigger->animState(), "standby");
    EXPECT_FALSE(trigger->HaveTriggerObstacle());
    trigger->TriggerEnter(*bar, rider_);
    EXPECT_FALSE(trigger->HaveTriggerObstacle()) << "the switch is off again after a reset";
    // The log was not cleared at the reset, so its single entry is the fault from the first run
    // and the second touch added none.
    EXPECT_EQ(log.enters, (std::vector<TriggerType>{TriggerType::Trap}));
    engine::Object::DestroyImmediate(trigger->gameObject());
}
