// The rider's movement component on the engine's fixed step: the scene's DoUpdate moves the speed
// and raises the jump root; contacts are taken once.

#include "game/competition/PlayerMoveControlBase.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/render/Material.h"
#include "runtime/engine/render/Projector.h"
#include "runtime/engine/render/Shader.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/time/Time.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace riderfixture {

// A ridden horse whose owner steps it on every physics step, as the competition scene does.
class RiderMoveFixedControl : public game::PlayerMoveControlBase {
    HF_COMPONENT(RiderMoveFixedControl, "riderfixture::RiderMoveFixedControl")
public:
    // Plain fields behind the two overrides, so a test can change a value between steps; the
    // shadow test raises jump to 5 this way.
    float speed = 5.0f;
    float jump = 1.0f;
    float MoveSpeed() override { return speed; }
    float JumpHeight() override { return jump; }
    // Each call advances the motion by the same fixed time, which lets the tests below expect
    // definite speeds and heights.
    void FixedUpdate() override { DoUpdate(engine::Time::fixedDeltaTime()); }
};

} // namespace riderfixture

namespace {

using game::RunStatus;
using game::TriggerType;
using riderfixture::RiderMoveFixedControl;

class RiderMoveControlTest : public hftest::EngineFixture {
protected:
    // The jump root and the config are set before InitPlayer runs. With an acceleration time of 2
    // s, a run of 2.5 s is at full speed.
    void SetUp() override {
        EngineFixture::SetUp();
        auto* go = engine::GameObject::Create("Rider");
        jumpRoot_ = engine::GameObject::Create("JumpRoot", go->transform())->transform();
        control_ = go->AddComponent<RiderMoveFixedControl>();
        control_->jumpRoot = jumpRoot_;
        game::HorseConfig config;
        config.AccelerateTime = 2.0f;
        config.DirectHitDecelerateRatio = 0.5f;
        control_->SetConfig(config);
        control_->InitPlayer();
        control_->speedLineEnable = true;
    }

    RiderMoveFixedControl* control_ = nullptr;
    engine::Transform* jumpRoot_ = nullptr;
};

// The first second passes without a Run status, so the steps alone must not move the horse. The 8
// particles are 8.4 with the fraction cut off. Standby must then bring the speed to exactly 0
// within half a second.
TEST_F(RiderMoveControlTest, RunsUpToSpeedOnTheFixedStepOnlyOnceStarted) {
    StepSeconds(1.0f);
    EXPECT_EQ(control_->GetCurSpeed(), 0.0f);
    EXPECT_EQ(control_->SpeedLineParticles(), 0);

    control_->set_curRunStatus(RunStatus::Run);
    StepSeconds(2.5f);
    EXPECT_NEAR(control_->GetCurSpeed(), 5.0f, 1e-3f);
    EXPECT_EQ(control_->SpeedLineParticles(), 8); // (5 - 3) x 2.7 + 3

    control_->DoStandby();
    StepSeconds(0.5f);
    EXPECT_EQ(control_->GetCurSpeed(), 0.0f);
    EXPECT_EQ(control_->SpeedLineParticles(), 0);
}

TEST_F(RiderMoveControlTest, AHeldJumpLiftsTheJumpRootAndLands) {
    int landings = 0;
    // The callback refers to a local counter, so it may only fire while this test body is running.
    control_->OnRoleLandAction = [&landings] { ++landings; };
    control_->set_curRunStatus(RunStatus::Run);
    // Animation states are reported by hand here. The flag true marks the state as the horse's
    // own, not the rider's.
    control_->Motion().OnStateEnter("Move", true);
    StepSeconds(1.0f);
    control_->DoJump();
    ASSERT_TRUE(control_->isLongPress());
    control_->Motion().OnStateEnter("jump_up", true); // the jump animation takes off
    float peak = 0.0f;
    // The press is never released, so this is a full jump. The limit of 200 ends the loop if no
    // landing comes, and the check on landings then fails.
    for (int i = 0; i < 200 && landings == 0; ++i) {
        StepFrames(1, engine::Time::fixedDeltaTime());
        peak = std::max(peak, jumpRoot_->localPosition().y);
    }
    // The height is sampled once per step and can miss the exact top, hence a range just below the
    // jump height of 1.
    EXPECT_GT(peak, 0.9f);
    EXPECT_LE(peak, 1.0f);
    EXPECT_GE(landings, 1);
    EXPECT_EQ(jumpRoot_->localPosition().y, 0.0f);
    // The press and the status are settled by the landing animation's state, so they are checked
    // only after it is reported.
    control_->Motion().OnStateEnter("jump_land", true);
    EXPECT_FALSE(control_->isLongPress());
    EXPECT_EQ(control_->curRunStatus(), RunStatus::Run);
}

TEST_F(RiderMoveControlTest, TheHorsesShadowFadesAndShrinksWithTheJumpsHeight) {
    auto* horse = engine::GameObject::Create("Horse")->AddComponent<game::GameRoleControl>();
    auto* projector = engine::GameObject::Create("Shadow", horse->transform())->AddComponent<engine::Projector>();
    projector->set_orthographicSize(2.0f);
    projector->set_material(engine::Material::Create(engine::Shader::Find("Projector/Shadow")));
    horse->roleShadow = projector->gameObject();
    control_->horse0Control = horse;
    // SetUp called InitPlayer before there was a horse. It has to run again after horse0Control is
    // set for the shadow's projector to be found.
    control_->InitPlayer();
    ASSERT_EQ(control_->horseShadow(), projector);

    control_->jump = 5.0f; // high enough to fade the shadow visibly
    control_->set_curRunStatus(RunStatus::Run);
    control_->Motion().OnStateEnter("Move", true);
    StepSeconds(1.0f);
    control_->DoJump();
    control_->Motion().OnStateEnter("jump_up", true);
    float smallest = 2.0f;
    for (int i = 0; i < 400 && control_->Motion().height >= 0.0f; ++i) {
        StepFrames(1, engine::Time::fixedDeltaTime());
        // The shadow scales with the height left below 10. At height 5 the ratio is 0.5, giving
        // size 2 x 0.5 = 1 and alpha 0.5 cubed = 0.125.
        const float ratio = (10.0f - jumpRoot_->localPosition().y) / 10.0f;
        EXPECT_NEAR(projector->orthographicSize(), 2.0f * ratio, 1e-4f);
        EXPECT_NEAR(projector->material()->GetFloat("_Alpha"), ratio * ratio * ratio, 1e-4f);
        smallest = std::min(smallest, projector->orthographicSize());
        // The first steps are passed over because the root may still be on the ground at take-off,
        // which would look like a landing.
        if (i > 10 && jumpRoot_->localPosition().y <= 0.0f) {
            break;
        }
    }
    // A size below 1.5 needs a ratio below 0.75, that is a jump higher than 2.5.
    EXPECT_LT(smallest, 1.5f) << "the shadow shrank at the top of the jump";
    EXPECT_NEAR(projector->orthographicSize(), 2.0f, 1e-4f) << "full size again on the ground";

    // A ratio of 3 counts as 1, so the size is the original 2 and not 6.
    control_->UpdateShadow(projector, 3.0f);
    EXPECT_FLOAT_EQ(projector->orthographicSize(), 2.0f) << "the ratio is clamped";
    EXPECT_FLOAT_EQ(projector->material()->GetFloat("_Alpha"), 1.0f);
}

TEST_F(RiderMoveControlTest, APoleIsTakenOnceUntilTheCrashEnds) {
    control_->set_curRunStatus(RunStatus::Run);
    control_->Motion().OnStateEnter("Move", true);
    StepSeconds(2.5f);
    EXPECT_TRUE(control_->DoColliderLogic(TriggerType::Pole));
    EXPECT_FALSE(control_->DoColliderLogic(TriggerType::Pole));
    StepSeconds(1.0f);
    EXPECT_LT(control_->GetCurSpeed(), 4.0f);
    // Together with the second above this makes 3.5 s, past the 3 s a crash lasts, so the next
    // contact is taken again.
    StepSeconds(2.5f);
    EXPECT_TRUE(control_->DoColliderLogic(TriggerType::Trap));
}

} // namespace
