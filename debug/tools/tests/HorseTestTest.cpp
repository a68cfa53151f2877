// The root-motion horse-jump prototype and the root-motion probe: the jump state begun by a press,
// the lowered gravity of a held press slowing the jump and stretching its root motion, the pause
// guard, and the probe's velocity from the position change.
#include "debug/tools/HorseTest.h"
#include "debug/tools/TestSceneManager.h"
#include "debug/tools/tests/PrototypeTestSupport.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/anim/AnimatorController.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/physics/CharacterController.h"
#include "runtime/engine/physics/Rigidbody.h"
#include "runtime/engine/time/Time.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace prototypetest {

using debugtools::AnimTest;
using debugtools::HorseTest;
using debugtools::TestSceneManager;

// Checks HorseTest and AnimTest by calling their OnAnimatorMove by hand with a chosen movement and
// rotation, so that the resulting position or velocity can be worked out exactly. AnimatedObject
// supplies an object with an animator on the shared controller and root motion switched on; the
// test then adds the component under test and steps a frame before the first call. Presses go
// through MoveMentControl as in the game, and the log is read to see what a call reported.
class HorseTestTest : public PrototypeDebugFixture {
protected:
    void SetUp() override {
        PrototypeDebugFixture::SetUp();
        controller_ = engine().registry().Create<engine::AnimatorController>();
        // The jump state loops and has no transition out, so a jump once begun lasts for the rest
        // of the test and the later steps can rely on it.
        engine::AnimatorController::ReadJson(nlohmann::json::parse(R"({
            "parameters": [{"name": "moveSpeed", "type": "Float"}, {"name": "Jump", "type": "Trigger"}],
            "layers": [{"defaultState": "run", "states": [
                {"name": "run", "loop": true, "transitions": [{"to": "jump_01", "conditions": [{"parameter": "Jump"}]}]},
                {"name": "jump_01", "loop": true}]}]})"),
                                             *controller_);
    }
    void TearDown() override {
        engine().registry().Free(controller_->handle());
        PrototypeDebugFixture::TearDown();
    }
    engine::Animator* AnimatedObject(const char* name) {
        auto* go = engine::GameObject::Create(name);
        // Nothing in this fixture puts a ground under the object, so at height 5 it hangs in the
        // air.
        go->transform()->set_position({0.0f, 5.0f, 0.0f});
        auto* animator = go->AddComponent<engine::Animator>();
        animator->set_runtimeAnimatorController(controller_);
        animator->set_applyRootMotion(true);
        return animator;
    }
    engine::AnimatorController* controller_ = nullptr;
};

TEST_F(HorseTestTest, AHeldPressInTheAirSlowsTheJumpAndStretchesItsRootMotion) {
    engine::Animator* animator = AnimatedObject("Horse");
    animator->gameObject()->AddComponent<engine::CharacterController>();
    auto* horse = animator->gameObject()->AddComponent<HorseTest>();
    horse->AddListeners();
    StepFrames(1);
    ASSERT_FALSE(horse->IsJump());

    TestSceneManager::MoveMentControl().Invoke(true);
    // The log is checked without stepping a frame, so the listener must run inside Invoke. The
    // first press logs False and the second, made during the jump, logs True.
    EXPECT_TRUE(LogContains("False----------"));
    StepFrames(3);
    ASSERT_TRUE(horse->IsJump());
    EXPECT_FLOAT_EQ(horse->realGravity, 2.0f);
    EXPECT_NEAR(animator->speed(), 2.0f / 9.8f, 1e-4f);
    ClearLog();
    TestSceneManager::MoveMentControl().Invoke(true);
    EXPECT_TRUE(LogContains("True----------"));
    EXPECT_FALSE(horse->_beginJump) << "no second jump while jumping";

    const engine::Vector3 before = horse->transform()->position();
    // The vertical movement of 1 is multiplied by 9.8 / 2, the normal gravity over the lowered
    // one, which gives the 4.9 expected below. The press must still be held here, since after the
    // release the factor is 1.
    horse->OnAnimatorMove({0.0f, 1.0f, 0.0f}, engine::Quaternion::Euler({0.0f, 90.0f, 0.0f}));
    EXPECT_NEAR(horse->transform()->position().y - before.y, 4.9f, 1e-3f)
        << "stretched by gravity / realGravity";
    EXPECT_NEAR(horse->transform()->eulerAngles().y, 90.0f, 1e-3f);

    TestSceneManager::MoveMentControl().Invoke(false);
    StepFrames(1);
    EXPECT_FLOAT_EQ(horse->realGravity, 9.8f);
    EXPECT_FLOAT_EQ(animator->speed(), 1.0f);

    // The time scale goes back to 1 right after the call and before the checks, so nothing later
    // runs frozen.
    engine::Time::set_timeScale(0.0f);
    const engine::Vector3 paused = horse->transform()->position();
    horse->OnAnimatorMove({0.0f, 1.0f, 0.0f}, engine::Quaternion::Euler({0.0f, 90.0f, 0.0f}));
    engine::Time::set_timeScale(1.0f);
    EXPECT_EQ(horse->transform()->position(), paused) << "nothing while paused";
    // A reading of 90 and not 180 shows that the paused call did not add the turn a second time.
    EXPECT_NEAR(horse->transform()->eulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(HorseTestTest, TheProbeTurnsThePositionChangeIntoVelocityAndIsSilentOutsideADevelopmentBuild) {
    engine::Animator* animator = AnimatedObject("Probe");
    auto* body = animator->gameObject()->AddComponent<engine::Rigidbody>();
    auto* probe = animator->gameObject()->AddComponent<AnimTest>();
    // The frame length of 0.1 s is the divisor for the velocity: a movement of 0.5 gives 0.5 / 0.1
    // = 5.
    StepFrames(1, 0.1f);
    probe->OnAnimatorMove({0.0f, 0.0f, 0.5f}, engine::Quaternion::identity());
    EXPECT_TRUE(LogContains("---------animator move---------"));
    EXPECT_NEAR(body->velocity().z, 5.0f, 1e-3f);

    SetGate(false, true);
    ClearLog();
    // An open gate would turn this movement into 1.0 / 0.1 = 10, so a velocity still at 5 shows
    // that the call left the body alone. The log was cleared first because the earlier call wrote
    // the same line.
    probe->OnAnimatorMove({0.0f, 0.0f, 1.0f}, engine::Quaternion::identity());
    EXPECT_FALSE(LogContains("animator move"));
    EXPECT_NEAR(body->velocity().z, 5.0f, 1e-3f);
}

} // namespace prototypetest
