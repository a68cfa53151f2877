// The first competition of a new player: level 1 at once without the level selection, its energy
// charged once per player, taps ignored before the first jump window, the third place whatever
// the run, the flow step moved on and the gift box before the map.

#include "game/competition/tests/CompSceneSupport.h"

#include <gtest/gtest.h>

namespace compscenetest {

// Follows the guided first run, which flow step 3 starts and a podium place ends by moving the
// step to 4. The scene picks the level itself during set-up, so these tests skip the level choice
// and report the end of loading instead. One run obeys the first jump window and the other runs
// out of stamina, yet both must come third and go on to the gift box.
class CompSceneTutorialTest : public CompSceneWorldTest {};

TEST_F(CompSceneTutorialTest, TheTutorialRunGuidesTheJumpsAndEndsThird) {
    const int energy = record().energy();
    game::CompetitionSceneManager& scene = StartScene(3);
    ASSERT_TRUE(data_->InFTUE);
    EXPECT_EQ(data_->SelectedLevelIndex, 1);
    EXPECT_EQ(record().energy(), energy - 5) << "level 1's cost";
    EXPECT_TRUE(record().GetBool(game::CompetitionSceneManager::FtueCostEnergyKey));
    ASSERT_EQ(scene.TrackManager->ObstacleItems().size(), 3u);

    scene.OnLoadingFinished();
    ASSERT_TRUE(StepUntilPlay());
    // Three obstacles give two windows; each guided jump takes one off the list.
    ASSERT_EQ(scene._FTUEGuideList.size(), 2u) << "one window per obstacle but the last";
    EXPECT_FALSE(scene.haveGuideJump);

    // A press and its release are sent as a pair, so the ignored tap leaves no held jump behind
    // for the real one.
    scene.ProcessJump(true);
    EXPECT_EQ(rider().curRunStatus(), game::RunStatus::Run) << "before the first window a tap does nothing";
    scene.ProcessJump(false);

    // Waits for the window to open, since only then is the jump accepted.
    ASSERT_TRUE(StepWhile([&] { return !scene._guideShowing; }, 20.0f));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.02f) << "the first window slows time";
    scene.ProcessJump(true);
    EXPECT_EQ(rider().curRunStatus(), game::RunStatus::JumpUp);
    EXPECT_TRUE(scene.haveGuideJump);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(scene._FTUEGuideList.size(), 1u);
    scene.ProcessJump(false);

    ASSERT_TRUE(StepWhile([&] { return scene._curGameStatus == game::GameStatus::Play; }, 60.0f));
    // The score plays no part: at most 2010 points would be fifth at best against the fixture's
    // references.
    EXPECT_EQ(data_->CurLevelRanking, 3);
    EXPECT_EQ(record().FlowStep(), 4);
    EXPECT_EQ(SavedLevels().CurSceneLevel, 2);

    scene.OnPopupClose(game::CompetitionSceneManager::LeadboardKey);
    EXPECT_FALSE(LogContains("EnterScene is Map")) << "the gift box follows";
    scene.OnPopupClose(game::CompetitionSceneManager::GiftRewardKey);
    EXPECT_TRUE(LogContains("EnterScene is Map"));
}

TEST_F(CompSceneTutorialTest, ALaterTutorialVisitChargesNoEnergyAndALostTutorialRunIsStillThird) {
    // Marks the energy as already paid; it has to be set before the scene starts, because the
    // charge is made during set-up.
    record().SetData(game::CompetitionSceneManager::FtueCostEnergyKey, true);
    const int energy = record().energy();
    game::CompetitionSceneManager& scene = StartScene(3);
    EXPECT_EQ(record().energy(), energy);

    scene.OnLoadingFinished();
    ASSERT_TRUE(StepUntilPlay());
    // Empties the bar; the run is lost only after the pant, which the 10 second limit leaves room
    // for.
    scene.ReduceStamina(scene.StaminaValue());
    ASSERT_TRUE(StepWhile([&] { return scene._curGameStatus == game::GameStatus::Play; }, 10.0f));
    EXPECT_EQ(scene._curGameStatus, game::GameStatus::Lose);
    EXPECT_EQ(data_->CurLevelRanking, 3);
    EXPECT_EQ(record().FlowStep(), 4) << "a tutorial podium ends the tutorial";
    scene.OnPopupClose(game::CompetitionSceneManager::LeadboardKey);
    EXPECT_FALSE(LogContains("EnterScene is Map")) << "no retry after a podium";
}

} // namespace compscenetest
