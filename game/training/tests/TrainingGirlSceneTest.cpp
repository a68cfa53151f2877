// The riding centre's training scene: a rider training rushed while the rider still mounts, the
// rider's override of the centre's state machine, and a centre level without a requirement row.
#include "game/training/tests/TrainingSceneFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace trainingscenetest;

// Plays rider trainings through the whole scene: a click on the training button sets the riding
// centre to work, the rider mounts in a start routine, and then the mini game's loop runs. The end
// may come from a rush or from the building itself, and it must return the centre to idle and show
// the selection again whatever the start routine was doing. Rewards are checked on the reloaded
// record against values taken beforehand.
TEST_F(TrainingSceneTest, ARiderTrainingRushedWhileMountingStopsTheStartAndStillPays) {
    game::TrainingGirlSceneManager* centre = EnterCentre();
    StepSeconds(1.0f);
    ASSERT_TRUE(centre->_mainRoleControl) << "the rider is made from the record";
    game::TrainingGirlUIControl* ui = centre->_trainingGirlUIControl.get();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->_selectUI->activeSelf());
    const int xpBefore = record().xp();
    const int speedBefore = SkillXp(record().speedSkill());

    centre->OnButtonClickWithButtonName("training");
    // The building is set to work at the click, before the rider has mounted, which is why a rush
    // is already possible during the start.
    EXPECT_EQ(Stored(BuildingType::RidingCenter)->NormalState.State, Status::Progress);
    StepSeconds(1.0f);
    ASSERT_TRUE(centre->starting()) << "still mounting";
    ASSERT_TRUE(ui->_buildingCountDownControl->OnRushClick());
    StepFrames(1);
    EXPECT_FALSE(centre->starting()) << "the start routine is stopped";
    // The wait gives a start routine that was not really stopped the time to finish mounting and
    // start the loop, which the next check would catch.
    StepSeconds(6.0f);
    EXPECT_FALSE(centre->_minigame->playTraining()) << "the training loop never starts after the end";
    EXPECT_EQ(Stored(BuildingType::RidingCenter)->NormalState.State, Status::Idle);
    EXPECT_EQ(Reloaded().xp, xpBefore + 30);
    EXPECT_GT(SkillXp(Reloaded().speedSkill), speedBefore);
    EXPECT_TRUE(ui->_selectUI->activeSelf());

    // Entering while the centre works resumes the training at once.
    centre->OnButtonClickWithButtonName("training");
    StepSeconds(5.0f);
    LeaveScene();
    // The earlier pointer belongs to the scene just left, so the manager has to be taken anew.
    centre = EnterCentre();
    // Two frames are enough here, while a fresh start is still mounting after a full second; the
    // resumed training skips the start routine.
    StepFrames(2);
    EXPECT_TRUE(centre->_minigame->playTraining());
    EXPECT_FALSE(centre->_trainingGirlUIControl->_selectUI->activeSelf());
    EXPECT_TRUE(centre->_trainingGirlUIControl->_buildingCountDownControl->acceptsInput());
    LeaveScene();
}

TEST_F(TrainingSceneTest, TheRiderTrainsThroughHerOverrideOfTheCentresStateMachine) {
    // The shipped controllers; the earlier root comes back after the test.
    struct RootGuard {
        std::string previous = engine::Resources::root();
        // The destructor puts the root back even when a failed ASSERT leaves the test early.
        ~RootGuard() { engine::Resources::set_root(previous); }
    } guard;
    engine::Resources::set_root(std::string(HF_SOURCE_DIR) + "/assets/Resources");
    game::TrainingGirlSceneManager* centre = EnterCentre();
    StepSeconds(1.0f);
    ASSERT_TRUE(centre->_mainRoleControl);
    engine::Animator* rider = centre->_mainRoleControl->roleAnim.get();
    ASSERT_NE(rider, nullptr);
    // The cast gives null for a plain controller, so it proves that the rider runs on an override.
    // The override in turn needs a base controller, which supplies the states.
    auto* overrides = dynamic_cast<engine::AnimatorOverrideController*>(rider->runtimeAnimatorController());
    ASSERT_NE(overrides, nullptr);
    EXPECT_NE(overrides->runtimeAnimatorController(), nullptr);
    EXPECT_TRUE(rider->GetCurrentAnimatorStateInfo(0).IsName("mh_standby"));
    LeaveScene();
}

TEST_F(TrainingSceneTest, ARiderTrainingAtALevelWithoutARequirementRowFliesNothingAndCollects) {
    game::TrainingGirlSceneManager* centre = EnterCentre();
    StepSeconds(1.0f);
    centre->OnButtonClickWithButtonName("training");
    StepSeconds(4.0f);
    // The level changes while the training is running, so the missing row is met only when the
    // rewards are looked up at the end.
    State(BuildingType::RidingCenter).Level = 4; // no row for level 4
    // The values are taken after the start, so that only what the completion does can change them.
    const int xpBefore = record().xp();
    const int speedBefore = SkillXp(record().speedSkill());
    // Clearing the log ties the message checked below to the completion and not to an earlier
    // step.
    ClearLog();
    buildings_->DoMiniGameComplete(BuildingType::RidingCenter);
    StepSeconds(5.0f);
    EXPECT_TRUE(LogContains("no requirement row"));
    EXPECT_EQ(Reloaded().xp, xpBefore);
    EXPECT_EQ(SkillXp(Reloaded().speedSkill), speedBefore);
    EXPECT_EQ(Stored(BuildingType::RidingCenter)->NormalState.State, Status::Idle) << "still collected";
    EXPECT_TRUE(centre->_trainingGirlUIControl->_selectUI->activeSelf());
    LeaveScene();
}

} // namespace
