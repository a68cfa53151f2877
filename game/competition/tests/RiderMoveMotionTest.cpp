// The rider's speed and jump over fixed steps and its reactions to obstacle contacts.

#include "game/competition/RiderMotion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using game::RiderMotion;
using game::RunStatus;
using game::TriggerType;

// Seconds per step, so 50 steps make one second; the loop counts below are chosen from this.
constexpr float kRiderMoveStep = 0.02f;

// Returns a motion that is in Run and has entered a horse state, since contacts are ignored before
// the first state. realSpeed is not set here, so tests that need a moving horse set it or step up
// to it. The three slow-down ratios differ, so a target speed shows which one was applied.
RiderMotion RiderMoveRunning(float speed = 5.0f, float jump = 1.0f) {
    RiderMotion m;
    m.config.AccelerateTime = 2.0f;
    m.config.DirectHitDecelerateRatio = 0.5f;
    m.config.FallDecelerateRatio = 0.25f;
    m.config.PoolDecelerateRatio = 0.4f;
    m.moveSpeed = speed;
    m.jumpHeight = jump;
    m.curRunStatus = RunStatus::Run;
    m.OnStateEnter("Move", true);
    return m;
}

// Runs a whole jump (the animation reports "jump_up" at once) and returns the highest point;
// the press is released after `holdSteps` steps.
float RiderMovePeak(RiderMotion& m, int holdSteps) {
    EXPECT_TRUE(m.DoJump(false));
    m.OnStateEnter("jump_up", true);
    float peak = 0.0f;
    for (int i = 0; i < 1000; ++i) {
        // The release comes before the step of the same number: 0 lets go before the first step,
        // while 1000 is never reached by the loop and so holds the press for the whole jump.
        if (i == holdSteps) {
            m.isLongPress = false;
        }
        RiderMotion::JumpStep s = m.UpdateJumpSystem(kRiderMoveStep);
        peak = std::max(peak, m.height);
        // The height is recorded before this return, so the landing step counts towards the peak
        // as well.
        if (s.landed) {
            return peak;
        }
    }
    // This failure does not stop the test; the peak so far is still returned and the caller's own
    // checks go on.
    ADD_FAILURE() << "the jump never landed";
    return peak;
}

// 90 steps are 1.8 s, still short of the 2 s acceleration time, and 10 more complete it. The last
// 50 steps, one more second, show that the speed stays at the target and does not run past it.
TEST(RiderMoveSpeed, ReachesFullSpeedAfterTheAccelerationTime) {
    RiderMotion m = RiderMoveRunning(5.0f);
    for (int i = 0; i < 90; ++i) {
        m.UpdateSpeed(kRiderMoveStep);
    }
    EXPECT_LT(m.realSpeed, 4.9f);
    for (int i = 0; i < 10; ++i) {
        m.UpdateSpeed(kRiderMoveStep);
    }
    EXPECT_NEAR(m.realSpeed, 5.0f, 1e-3f);
    for (int i = 0; i < 50; ++i) {
        m.UpdateSpeed(kRiderMoveStep);
    }
    EXPECT_LE(m.realSpeed, 5.0f);
    EXPECT_NEAR(m.realSpeed, 5.0f, 1e-3f);
}

TEST(RiderMoveSpeed, StandingByKeepsTheSpeedAndAMissingAccelerationTimeJumpsToTarget) {
    RiderMotion m = RiderMoveRunning(5.0f);
    m.curRunStatus = RunStatus::StandBy;
    m.UpdateSpeed(kRiderMoveStep);
    EXPECT_EQ(m.realSpeed, 0.0f);

    m.curRunStatus = RunStatus::Run;
    // With a time of 0 there is no ramp: one step of 0.02 s goes from 0 to exactly 5.
    m.config.AccelerateTime = 0.0f;
    m.UpdateSpeed(kRiderMoveStep);
    EXPECT_EQ(m.realSpeed, 5.0f);
}

TEST(RiderMoveSpeed, SpeedLinesAndGaitRates) {
    struct Row {
        float speed;
        int particles;
    };
    // From speed 3 on the count is (speed - 3) x 2.7 + 3 with the fraction cut off, at most 10.
    // Speed 4 gives 5.7, so 5; speed 5.6 gives 10.02, so 10; speed 9 would give 19.2 and is held
    // at 10. Just below 3 there are none.
    for (Row row : {Row{2.99f, 0}, Row{3.0f, 3}, Row{4.0f, 5}, Row{5.6f, 10}, Row{9.0f, 10}}) {
        EXPECT_EQ(RiderMotion::SpeedLineCount(row.speed), row.particles) << row.speed;
    }
    // A run plays at speed / 2.475, so twice that speed plays at rate 2. A walk at a crawling 0.1
    // still plays at half rate, and a state that is no gait keeps rate 1 whatever the speed.
    EXPECT_FLOAT_EQ(RiderMotion::GaitAnimSpeed("run", 2.475f * 2.0f), 2.0f);
    EXPECT_FLOAT_EQ(RiderMotion::GaitAnimSpeed("walk", 0.1f), 0.5f);
    EXPECT_FLOAT_EQ(RiderMotion::GaitAnimSpeed("jump_up", 6.0f), 1.0f);
}

// Both jumps use the same settings and differ only in the press. The released one lets go before
// its first step and must stay below 60% of the held peak, then end at a height of exactly 0.
TEST(RiderMoveJump, HoldingReachesTheJumpHeightAndReleasingJumpsLower) {
    RiderMotion held = RiderMoveRunning(5.0f, 1.0f);
    const float heldPeak = RiderMovePeak(held, 1000);
    EXPECT_GT(heldPeak, 0.95f);
    EXPECT_LE(heldPeak, 1.0f);

    RiderMotion released = RiderMoveRunning(5.0f, 1.0f);
    const float releasedPeak = RiderMovePeak(released, 0);
    EXPECT_LT(releasedPeak, 0.6f * heldPeak);
    EXPECT_EQ(released.height, 0.0f);
}

TEST(RiderMoveJump, TheJumpAnimationSpeedFollowsGravityAndHeight) {
    RiderMotion m = RiderMoveRunning(5.0f, 0.26f);
    ASSERT_TRUE(m.DoJump(false));
    m.OnStateEnter("jump_up", true);
    RiderMotion::JumpStep s = m.UpdateJumpSystem(kRiderMoveStep);
    EXPECT_NEAR(s.animSpeed, 1.0f, 1e-4f); // made for 0.26 at gravity 3
    // The step reports the jump speed as it stands after the update, the same value the motion
    // keeps for the next step.
    EXPECT_FLOAT_EQ(s.jumpSpeed, m.jumpSpeed);
    EXPECT_GT(m.height, 0.0f);
    // The jump starts on the ground, so the first step must already lift the horse and must not be
    // mistaken for a landing.
    EXPECT_FALSE(s.landed);
}

// Each row breaks just one condition for a jump. The hit state is handed in by the caller, while
// the stamina flag is the motion's own. A refused press must leave neither a held press nor a jump
// speed behind.
TEST(RiderMoveJump, APressOutsideRunOrWhileHitOrBreathlessDoesNothing) {
    struct Row {
        const char* name;
        RunStatus status;
        bool hitState;
        bool noStamina;
    };
    for (Row row : {Row{"jumping", RunStatus::JumpUp, false, false}, Row{"standing", RunStatus::StandBy, false, false},
                    Row{"hit", RunStatus::Run, true, false}, Row{"breathless", RunStatus::Run, false, true}}) {
        RiderMotion m = RiderMoveRunning();
        m.curRunStatus = row.status;
        m.noStamina = row.noStamina;
        EXPECT_FALSE(m.DoJump(row.hitState)) << row.name;
        EXPECT_FALSE(m.isLongPress) << row.name;
        EXPECT_EQ(m.jumpSpeed, 0.0f) << row.name;
    }
}

// DoJump only prepares the jump; the status changes when the animation reports its states. Landing
// clears the press and returns to Run. After a standby, a late jump_up must not pull the horse out
// of StandBy.
TEST(RiderMoveJump, TheStatusFollowsTheAnimationStates) {
    RiderMotion m = RiderMoveRunning();
    ASSERT_TRUE(m.DoJump(false));
    EXPECT_EQ(m.curRunStatus, RunStatus::Run); // until the animation takes off
    m.OnStateEnter("jump_up", true);
    EXPECT_EQ(m.curRunStatus, RunStatus::JumpUp);
    m.OnStateEnter("jump_land", true);
    EXPECT_FALSE(m.isLongPress);
    EXPECT_EQ(m.curRunStatus, RunStatus::Run);

    m.DoStandby();
    m.OnStateEnter("jump_up", true);
    EXPECT_EQ(m.curRunStatus, RunStatus::StandBy);
}

TEST(RiderMoveContact, EachTriggerTypeOnTheGroundAndInTheAir) {
    // target is the target speed expected after the contact. A crash halves the current speed, 4 x
    // 0.5 = 2. A stagger takes a quarter off the base, 5 x (1 - 0.25) = 3.75, and water takes 0.4
    // off it, 5 x (1 - 0.4) = 3. The other types leave it at 5.
    struct Row {
        TriggerType type;
        RunStatus status;
        RiderMotion::Contact taken;
        float target;
        bool crash, hurt, water;
    };
    // Running at 4 of a base 5.
    const std::vector<Row> rows = {
        {TriggerType::Pole, RunStatus::Run, RiderMotion::Contact::Crash, 2.0f, true, false, false},
        {TriggerType::Trap, RunStatus::Run, RiderMotion::Contact::Crash, 2.0f, true, false, false},
        {TriggerType::Pole, RunStatus::JumpUp, RiderMotion::Contact::Stagger, 3.75f, false, true, false},
        {TriggerType::Trap, RunStatus::JumpUp, RiderMotion::Contact::Stagger, 3.75f, false, true, false},
        {TriggerType::Water, RunStatus::Run, RiderMotion::Contact::Water, 3.0f, false, false, true},
        {TriggerType::Pass, RunStatus::Run, RiderMotion::Contact::Other, 5.0f, false, false, false},
        {TriggerType::Switch, RunStatus::Run, RiderMotion::Contact::Other, 5.0f, false, false, false},
    };
    for (const Row& row : rows) {
        const std::string name = std::to_string(static_cast<int>(row.type)) + "/" +
                                 std::to_string(static_cast<int>(row.status));
        RiderMotion m = RiderMoveRunning(5.0f);
        // The current speed differs from the base speed on purpose: with both at 5, a slow-down
        // worked out from the wrong one would go unnoticed.
        m.realSpeed = 4.0f;
        m.targetSpeed = 5.0f;
        m.curRunStatus = row.status;
        EXPECT_EQ(m.DoColliderLogic(row.type), row.taken) << name;
        EXPECT_FLOAT_EQ(m.targetSpeed, row.target) << name;
        EXPECT_EQ(m.isInCrash, row.crash) << name;
        EXPECT_EQ(m.isHurt, row.hurt) << name;
        EXPECT_EQ(m.isInWater, row.water) << name;
        // The slow-down holds over the next steps.
        m.UpdateSpeed(kRiderMoveStep);
        EXPECT_FLOAT_EQ(m.targetSpeed, row.target) << name;
    }
}

TEST(RiderMoveContact, ASecondContactWhileCrashedHurtOrInWaterIsNotTaken) {
    for (TriggerType first : {TriggerType::Pole, TriggerType::Water}) {
        for (RunStatus status : {RunStatus::Run, RunStatus::JumpUp}) {
            RiderMotion m = RiderMoveRunning(5.0f);
            m.realSpeed = 4.0f;
            m.curRunStatus = status;
            // The first contact has to be taken, or the refusals below would prove nothing. Its
            // target speed must then stand unchanged through the later contacts.
            ASSERT_NE(m.DoColliderLogic(first), RiderMotion::Contact::Ignored);
            const float target = m.targetSpeed;
            EXPECT_EQ(m.DoColliderLogic(TriggerType::Pole), RiderMotion::Contact::Ignored);
            EXPECT_EQ(m.DoColliderLogic(TriggerType::Trap), RiderMotion::Contact::Ignored);
            EXPECT_FLOAT_EQ(m.targetSpeed, target);
        }
    }
    // A motion that has entered no animation state ignores contacts even in Run, and no crash
    // begins.
    RiderMotion fresh;
    fresh.curRunStatus = RunStatus::Run;
    EXPECT_EQ(fresh.DoColliderLogic(TriggerType::Pole), RiderMotion::Contact::Ignored); // no state yet
    EXPECT_FALSE(fresh.isInCrash);
}

TEST(RiderMoveContact, CrashEndsAfterThreeSecondsAndWaterWhenLeft) {
    RiderMotion m = RiderMoveRunning(5.0f);
    m.realSpeed = 5.0f;
    ASSERT_EQ(m.DoColliderLogic(TriggerType::Pole), RiderMotion::Contact::Crash);
    // 140 steps are 2.8 s and the next 20 make 3.2 s. The two checks lie on either side of the 3 s
    // limit, so rounding in the summed steps cannot decide them. Tick alone runs this time down.
    for (int i = 0; i < 140; ++i) {
        m.Tick(kRiderMoveStep);
    }
    EXPECT_TRUE(m.isInCrash);
    for (int i = 0; i < 20; ++i) {
        m.Tick(kRiderMoveStep);
    }
    EXPECT_FALSE(m.isInCrash);
    // The end of the crash does not itself need to restore the target; the next UpdateSpeed sets
    // it back to the move speed.
    m.UpdateSpeed(kRiderMoveStep);
    EXPECT_FLOAT_EQ(m.targetSpeed, 5.0f);

    ASSERT_EQ(m.DoColliderLogic(TriggerType::Water), RiderMotion::Contact::Water);
    // Leaving a pole says nothing about water: only the end of the water contact clears isInWater.
    m.DoColliderOverLogic(TriggerType::Pole);
    EXPECT_TRUE(m.isInWater);
    m.DoColliderOverLogic(TriggerType::Water);
    EXPECT_FALSE(m.isInWater);
}

TEST(RiderMoveContact, StaggerClearsOnTheNextMoveState) {
    RiderMotion m = RiderMoveRunning(5.0f);
    m.realSpeed = 4.0f;
    m.curRunStatus = RunStatus::JumpUp;
    ASSERT_EQ(m.DoColliderLogic(TriggerType::Pole), RiderMotion::Contact::Stagger);
    m.isLongPress = true;
    // Entering the stagger state drops a held press and starts the tween; isHurt stays set until
    // the horse itself is back in Move.
    m.OnStateEnter("stagger", true);
    EXPECT_FALSE(m.isLongPress);
    EXPECT_TRUE(m.TweenActive());
    m.OnStateEnter("Move", false); // the rider's state does not heal the horse
    EXPECT_TRUE(m.isHurt);
    m.OnStateEnter("Move", true);
    EXPECT_FALSE(m.isHurt);
    EXPECT_EQ(m.curRunStatus, RunStatus::Run);
}

TEST(RiderMoveStamina, PantingSlowsToAStandstillAndBlocksJumpsUntilReset) {
    RiderMotion m = RiderMoveRunning(5.0f);
    for (int i = 0; i < 150; ++i) {
        m.UpdateSpeed(kRiderMoveStep);
    }
    m.DoPant();
    EXPECT_FALSE(m.DoJump(false));
    // Six seconds of panting, with Tick before UpdateSpeed in each step. The target reaches
    // exactly 0, while the real speed only has to come close to it.
    for (int i = 0; i < 300; ++i) {
        m.Tick(kRiderMoveStep);
        m.UpdateSpeed(kRiderMoveStep);
    }
    EXPECT_EQ(m.targetSpeed, 0.0f);
    EXPECT_LT(m.realSpeed, 0.05f);
    // A pole while out of breath crashes without slowing the stopped horse further.
    m.isHurt = false;
    // isHurt was cleared by hand just before because a contact is not taken while the horse is
    // hurt.
    EXPECT_EQ(m.DoColliderLogic(TriggerType::Pole), RiderMotion::Contact::Crash);
    EXPECT_EQ(m.targetSpeed, 0.0f);

    m.DoReset();
    EXPECT_FALSE(m.noStamina);
    EXPECT_FALSE(m.isInCrash);
    EXPECT_EQ(m.curRunStatus, RunStatus::StandBy);
    // After the reset the status is StandBy, and this call alone puts it back to Run. The given 2
    // then replaces the move speed of 5 as the target, and a jump is accepted again because the
    // stamina flag is cleared.
    m.SetSpecialTargetSpeed(2.0f);
    EXPECT_EQ(m.curRunStatus, RunStatus::Run);
    m.UpdateSpeed(kRiderMoveStep);
    EXPECT_FLOAT_EQ(m.targetSpeed, 2.0f);
    EXPECT_TRUE(m.DoJump(false));
}

} // namespace
