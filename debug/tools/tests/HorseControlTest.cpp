// The side-scrolling horse-jump prototype over a ground box: one jump per press from the ground,
// its animation hook, a held press that lowers the gravity (also in mid-air, where it starts no
// second jump), the landing that never sinks below the ground, steering keys, and an idle horse
// outside a development build with the debug settings on.
#include "debug/tools/HorseControl.h"
#include "debug/tools/JumpScript.h"
#include "debug/tools/TestSceneManager.h"
#include "debug/tools/tests/PrototypeTestSupport.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/anim/AnimatorController.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/LayerMask.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/input/InputSimulator.h"
#include "runtime/engine/physics/BoxCollider.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>

namespace prototypetest {

using debugtools::HorseControl;
using debugtools::TestSceneManager;

// Runs a HorseControl over a box-shaped ground and reads back its height, jump flags, gravity and
// animator state. SetUp builds ground, animator controller, horse and pivot, registers the
// listeners and steps two frames, after which the tests expect a grounded, running horse. A press
// or release is an Invoke of MoveMentControl with true or false, and the frames stepped afterwards
// let the horse act on it. PeakUntilLanded carries a jump through to its landing, and the layer
// names and the controller are given back in TearDown.
class HorseControlTest : public PrototypeDebugFixture {
protected:
    static constexpr int kGroundLayer = 8;

    void SetUp() override {
        PrototypeDebugFixture::SetUp();
        // Naming the layer changes the engine's layer table, which outlives this test's objects;
        // TearDown puts the defaults back for that reason.
        engine::LayerMask::SetLayerName(kGroundLayer, "ground");
        auto* ground = engine::GameObject::Create("Ground");
        ground->set_layer(kGroundLayer);
        auto* box = ground->AddComponent<engine::BoxCollider>();
        box->set_size({100.0f, 1.0f, 1000.0f});
        // With a height of 1 the box spans y from -1 to 0, so its top face lies at 0 and Height()
        // can be compared with 0 directly. Along z it reaches 500 units ahead, room enough for a
        // horse that keeps running forward.
        box->set_center({0.0f, -0.5f, 0.0f});

        controller_ = engine().registry().Create<engine::AnimatorController>();
        // The sole way out of jump_01 is the land trigger, so a test that finds the animator back
        // in run after a jump knows that the trigger was fired.
        engine::AnimatorController::ReadJson(nlohmann::json::parse(R"({
            "parameters": [{"name": "moveSpeed", "type": "Float"}, {"name": "MoveX", "type": "Float"},
                           {"name": "Jump", "type": "Trigger"}, {"name": "Down", "type": "Bool"},
                           {"name": "land", "type": "Trigger"}],
            "layers": [{"defaultState": "run", "states": [
                {"name": "run", "loop": true, "transitions": [{"to": "jump_01", "conditions": [{"parameter": "Jump"}]}]},
                {"name": "jump_01", "behaviours": [{"type": "debugtools::JumpScript"}],
                 "transitions": [{"to": "run", "conditions": [{"parameter": "land"}]}]}]}]})"),
                                             *controller_);
        auto* go = engine::GameObject::Create("Horse");
        animator_ = go->AddComponent<engine::Animator>();
        animator_->set_runtimeAnimatorController(controller_);
        horse_ = go->AddComponent<HorseControl>();
        auto* pivot = engine::GameObject::Create("Pivot", go->transform());
        pivot->transform()->set_localPosition({0.0f, 0.1f, 0.0f});
        horse_->_centerPivots.pivot = pivot->transform();
        // A ray of 0.3 straight down from a pivot 0.1 above the horse's origin ends 0.2 below that
        // origin.
        horse_->_centerPivots.rayLength = 0.3f;
        horse_->AddListeners();
        StepFrames(2);
    }
    void TearDown() override {
        engine::LayerMask::ResetToDefaults();
        // The controller was created directly in the registry, so the fixture frees it itself,
        // while the engine is still up.
        engine().registry().Free(controller_->handle());
        PrototypeDebugFixture::TearDown();
    }
    float Height() const { return horse_->transform()->position().y; }
    // Steps until the horse stands on the ground again (at most 3 s); answers the highest point.
    float PeakUntilLanded() {
        float peak = Height();
        bool left = false;
        for (int i = 0; i < 180; ++i) {
            StepFrames(1);
            peak = std::max(peak, Height());
            // Right after a press the horse may still count as grounded. Without this flag the
            // loop could stop on its first frame and return the starting height as the peak.
            left = left || !horse_->isGrounded();
            if (left && horse_->isGrounded()) {
                break;
            }
        }
        return peak;
    }

    engine::AnimatorController* controller_ = nullptr;
    engine::Animator* animator_ = nullptr;
    HorseControl* horse_ = nullptr;
};

TEST_F(HorseControlTest, APressOnTheGroundJumpsOnceAndTheHorseLandsOnTheGround) {
    ASSERT_TRUE(horse_->isGrounded());
    EXPECT_GT(horse_->transform()->position().z, 0.0f) << "it runs forward";
    TestSceneManager::MoveMentControl().Invoke(true);
    // Press and release arrive with no frame between them, so the jump has to be remembered from
    // the press; by the next frame nothing is held any more.
    TestSceneManager::MoveMentControl().Invoke(false);
    const float peak = PeakUntilLanded();
    EXPECT_NEAR(peak, horse_->Heigh, 0.1f);
    EXPECT_TRUE(horse_->isGrounded());
    EXPECT_FALSE(horse_->_isJump);
    EXPECT_GE(Height(), -0.001f) << "never below the ground";
    // The animator needs further frames to take the transition back to run after the landing.
    StepFrames(2);
    EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(0).IsName("run")) << "the landing trigger";
    EXPECT_FLOAT_EQ(animator_->speed(), 1.0f);
    EXPECT_FLOAT_EQ(animator_->GetFloat("moveSpeed"), 2.0f);
}

TEST_F(HorseControlTest, HoldingThePressLowersTheGravityAndInMidAirStartsNoSecondJump) {
    TestSceneManager::MoveMentControl().Invoke(true);
    StepFrames(10);
    ASSERT_TRUE(horse_->_isJump);
    EXPECT_FLOAT_EQ(horse_->realGravity, horse_->minimumGravity);
    // The expected speed is 2 / 9.8, about 0.204, so the animation plays at roughly a fifth of its
    // pace while the press is held.
    EXPECT_NEAR(animator_->speed(), 2.0f / 9.8f, 1e-4f);
    TestSceneManager::MoveMentControl().Invoke(false);
    StepFrames(1);
    EXPECT_FLOAT_EQ(horse_->realGravity, horse_->gravity);

    // The vertical speed is noted before the second press. A new take-off would raise it, whereas
    // plain falling leaves it lower one frame later, even under the reduced gravity.
    const float vertical = horse_->_moveDirection.y;
    TestSceneManager::MoveMentControl().Invoke(true);
    StepFrames(1);
    EXPECT_LT(horse_->_moveDirection.y, vertical) << "no new take-off in mid-air";
    EXPECT_FLOAT_EQ(horse_->realGravity, horse_->minimumGravity) << "but the held press still lowers gravity";
    TestSceneManager::MoveMentControl().Invoke(false);
    PeakUntilLanded();

    TestSceneManager::MoveMentControl().Invoke(true);
    const float held = PeakUntilLanded();
    TestSceneManager::MoveMentControl().Invoke(false);
    EXPECT_GT(held, 1.0f) << "a held jump flies higher than a tapped one";
}

TEST_F(HorseControlTest, TheKeysSteerAndOutsideADevelopmentBuildTheHorseStaysIdle) {
    engine::InputSimulator::PressKey(engine::KeyCode::D);
    StepFrames(10);
    engine::InputSimulator::ReleaseKey(engine::KeyCode::D);
    EXPECT_GT(horse_->transform()->position().x, 0.1f);
    EXPECT_GT(animator_->GetFloat("MoveX"), 0.5f);

    // One closed half of the gate is enough to idle the horse: the first argument goes to false
    // while the second stays true.
    SetGate(false, true);
    // The position is taken after the gate closes and later compared exactly, so the forward run
    // along z must have stopped too, not just jumping and steering.
    const engine::Vector3 at = horse_->transform()->position();
    TestSceneManager::MoveMentControl().Invoke(true);
    StepFrames(10);
    EXPECT_FALSE(horse_->_beginJump);
    EXPECT_FALSE(horse_->_isJump);
    EXPECT_EQ(horse_->transform()->position(), at);
}

} // namespace prototypetest
