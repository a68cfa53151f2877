// A whole competition run on the shipped level-1 track: the level chosen, the entry sequence and
// countdown, the rider hitting poles (stamina and the perfect run lost), the finish, the score and
// place saved, the leaderboard's closing leading to the map or to a retry; the run ending on time
// or stamina and scored with what is left.

#include "game/competition/tests/CompSceneSupport.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/io/File.h"
#include "runtime/engine/render/ImageCodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace compscenetest {

// Drives the scene through complete runs by stepping frames and calling its entry points directly:
// a level is chosen, the entry sequence is stepped into Play, and the run goes on until the status
// leaves Play. Results are then read from the shared competition data and from a fresh read of the
// game save, so a value that was never written shows up. Popup closings are passed to the scene by
// key, which is how it decides between map, gift box and retry. Tests that check exact stamina
// step no frames in between, since riding alone drains it.
class CompSceneRunTest : public CompSceneWorldTest {};

TEST_F(CompSceneRunTest, ARunWithPoleFaultsIsScoredRankedAndSaved) {
    game::CompetitionSceneManager& scene = StartScene(10);
    ASSERT_TRUE(scene.initOver);
    ASSERT_TRUE(scene.TrackManager);
    EXPECT_FALSE(scene.TrackManager->IsEditorMode);
    ChooseLevel(1);
    ASSERT_EQ(scene.TrackManager->ObstacleItems().size(), 3u) << "level 1 has three rods";
    EXPECT_GT(scene.TrackManager->pathLength, 10.0f);
    EXPECT_EQ(SavedLevels().CompetitionCount, 1) << "the run is counted when it is prepared";

    ASSERT_TRUE(StepUntilPlay());
    const float full = scene.StaminaValue();
    // Compared as whole numbers, because the bar is a float that riding drains while the
    // configured stamina is an integer.
    EXPECT_EQ(static_cast<int>(full), data_->Stamina());
    EXPECT_FALSE(scene.TimeBarShown()) << "level 1 has no time limit";

    // No jump: the rider runs into the first rod.
    ASSERT_TRUE(StepWhile([&] { return scene._perfectRun; }, 30.0f));
    StepFrames(2);
    const float punished = data_->Config().FailStaminaPunishment;
    // An upper bound and not an equality, since riding has drained some stamina as well: from 101,
    // one fault of 15 leaves less than 86.
    EXPECT_LT(scene.StaminaValue(), full - punished + 0.01f) << "the fault costs stamina";
    EXPECT_EQ(scene._combo, 0);

    ASSERT_TRUE(StepWhile([&] { return scene._curGameStatus == game::GameStatus::Play; }, 60.0f));
    EXPECT_EQ(scene._curGameStatus, game::GameStatus::Win);
    EXPECT_FLOAT_EQ(scene._curPercent, 1.0f);
    EXPECT_EQ(data_->StaminaRemain, static_cast<int>(scene.StaminaValue()));
    // Three faults of 15 take 45, so from 101 fewer than 56 points are left.
    EXPECT_LT(data_->StaminaRemain, static_cast<int>(full - 3 * punished)) << "three rods hit";
    // Base score and points per stamina come from the level 1 award row: 50 points left would give
    // 1000 + 500 = 1500.
    EXPECT_EQ(data_->TotalScore, 1000 + data_->StaminaRemain * 10);
    // The player takes the first place whose reference score the total reaches.
    const std::vector<int> reference = {5000, 4000, 3000, 2500, 2000, 1500, 1000, 500};
    // Counts the scores strictly above the total, so a tie takes the place: a total of 1500 has
    // five scores above it and is sixth.
    const int place = 1 + static_cast<int>(std::count_if(reference.begin(), reference.end(),
                                                         [&](int s) { return s > data_->TotalScore; }));
    // Guards the checks below, which hold only off the podium: the smallest experience, no gift
    // box and no level unlocked.
    ASSERT_GE(place, 4);
    EXPECT_EQ(data_->CurLevelRanking, place);
    EXPECT_EQ(record().LastCompetitionPlace(), place);
    EXPECT_EQ(data_->BoxGift.rewardDic.at("XP"), 5);
    EXPECT_TRUE(scene.sceneComplete);

    // The leaderboard does not open at once when the run ends, so it is given time to appear.
    StepSeconds(1.2f);
    EXPECT_NE(OpenPopup(game::LeadboardPopup::kPopupKey), nullptr) << "the leaderboard shows";

    scene.OnPopupClose(game::CompetitionSceneManager::LeadboardKey);
    EXPECT_TRUE(LogContains("EnterScene is Map")) << "no retry: back to the map";
    game::LevelSaveData saved = SavedLevels();
    EXPECT_EQ(saved.CompleteCount, 0) << "no podium";
    EXPECT_EQ(saved.CurSceneLevel, 1);
}

TEST_F(CompSceneRunTest, APodiumPlaceUnlocksTheNextLevelAndTheGiftLeadsToTheMap) {
    // The base score of 1000 alone beats the top reference of 400, so finishing is enough for
    // place 1.
    SetReferenceScores({400, 300, 200, 100, 90, 80, 70, 60});
    game::CompetitionSceneManager& scene = StartScene(10);
    ChooseLevel(1);
    ASSERT_TRUE(StepUntilPlay());
    ASSERT_TRUE(StepWhile([&] { return scene._curGameStatus == game::GameStatus::Play; }, 60.0f));
    EXPECT_EQ(data_->CurLevelRanking, 1);
    game::LevelSaveData saved = SavedLevels();
    EXPECT_EQ(saved.CurSceneLevel, 2);
    EXPECT_EQ(saved.GainTrophiesCount, 1);
    EXPECT_EQ(saved.GetCompetitionInfo("1").Ranking, 1);
    EXPECT_EQ(saved.GetCompetitionInfo("1").Score, data_->TotalScore);
    // The photo taken during the run is the new record's, stored by its name only.
    ASSERT_TRUE(data_->SceneSavePhoto.has_value());
    EXPECT_EQ(saved.GetCompetitionInfo("1").ImagePath, "Level_1.png");
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(engine::Application::persistentDataPath()) /
                                        "Level_1.png"));
    // The stored file is the photo's PNG, the size the run's shot is taken at.
    const auto stored = engine::File::ReadAllBytes(engine::Application::persistentDataPath() + "/Level_1.png");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(*stored, *data_->SceneSavePhoto);
    const auto image = engine::ImageCodec::Decode(*stored);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 373);
    EXPECT_EQ(image->height, 229);

    // The board closed before it handed over (the back key): the gift box opens all the same.
    scene.OnPopupClose(game::CompetitionSceneManager::LeadboardKey);
    EXPECT_FALSE(LogContains("EnterScene is Map")) << "the gift box follows a podium place";
    EXPECT_EQ(engine::Object::FindObjectsOfType<game::ComGiftRewardPopup>().size(), 1u);
    // Stands for the board's closing arriving a second time; it must neither open another gift box
    // nor leave for the map.
    scene.OnPopupClose(game::CompetitionSceneManager::LeadboardKey);
    EXPECT_EQ(engine::Object::FindObjectsOfType<game::ComGiftRewardPopup>().size(), 1u) << "once";
    scene.OnPopupClose(game::CompetitionSceneManager::GiftRewardKey);
    EXPECT_TRUE(LogContains("EnterScene is Map"));
}

TEST_F(CompSceneRunTest, ARetryRunsTheLevelAgainWithAFreshPerfectRun) {
    game::CompetitionSceneManager& scene = StartScene(10);
    ChooseLevel(1);
    ASSERT_TRUE(StepUntilPlay());
    ASSERT_TRUE(StepWhile([&] { return scene._curGameStatus == game::GameStatus::Play; }, 60.0f));
    StepSeconds(1.2f);
    // The first run must have lost its perfect state, or the reset checked after the retry would
    // prove nothing.
    ASSERT_FALSE(scene._perfectRun);

    data_->RetryTrigger = true; // the retry popup took the energy and asked for it
    scene.OnPopupClose(game::CompetitionSceneManager::LeadboardKey);
    EXPECT_FALSE(LogContains("EnterScene is Map"));
    // The request is used up by the closing; left set, the next closing would start yet another
    // run.
    EXPECT_FALSE(data_->RetryTrigger);
    EXPECT_EQ(scene._curGameStatus, game::GameStatus::PrepareStart);
    EXPECT_TRUE(scene._perfectRun);
    EXPECT_FLOAT_EQ(scene._curPercent, 0.0f);
    EXPECT_EQ(SavedLevels().CompetitionCount, 2) << "a retry counts another run";
    // A hit mark left over from the first run would make a rod count as already hit in the second.
    for (const auto& obstacle : scene.TrackManager->ObstacleItems()) {
        EXPECT_FALSE(obstacle->HaveTriggerObstacle()) << "the obstacles are re-armed";
    }
    ASSERT_TRUE(StepUntilPlay());
    EXPECT_FLOAT_EQ(scene.StaminaValue(), static_cast<float>(data_->Stamina())) << "the bar is full again";
}

TEST_F(CompSceneRunTest, ARunLostOnTimeIsScoredWithTheStaminaItHasLeft) {
    game::CompetitionSceneManager& scene = StartScene(10);
    ChooseLevel(1);
    // Set after the level is chosen, because level 1 has no time limit of its own, and before
    // Play, so the countdown runs with it.
    scene.TrackManager->TrackConfig.CountDownTime = 4.0f;
    // More than the bar can hold, so a lost run that failed to store its own stamina would be
    // caught below.
    data_->StaminaRemain = 999; // what an earlier run of the visit left
    ASSERT_TRUE(StepUntilPlay());
    EXPECT_TRUE(scene.TimeBarShown());
    ASSERT_TRUE(StepWhile([&] { return scene._curGameStatus == game::GameStatus::Play; }, 10.0f));
    EXPECT_EQ(scene._curGameStatus, game::GameStatus::Lose);
    // The finish was not reached, so it was the clock that ended the run.
    EXPECT_LT(scene._curPercent, 1.0f);
    EXPECT_GT(data_->StaminaRemain, 0);
    EXPECT_EQ(data_->StaminaRemain, static_cast<int>(scene.StaminaValue()));
    EXPECT_EQ(data_->StaminaInteger, data_->StaminaRemain * 10);
    EXPECT_GE(data_->CurLevelRanking, 1) << "a lost run is still ranked";
}

TEST_F(CompSceneRunTest, StaminaBelowOneEndsTheRunAfterThePantEvenPastTheFinish) {
    game::CompetitionSceneManager& scene = StartScene(10);
    ChooseLevel(1);
    ASSERT_TRUE(StepUntilPlay());
    // Leaves exactly 5 on the bar; no frame is stepped before the next call, so riding cannot blur
    // the numbers around the limit of 1.
    scene.ReduceStamina(scene.StaminaValue() - 5.0f);
    EXPECT_FALSE(data_->NoStamina) << "5 left still rides";
    scene.ReduceStamina(4.5f);
    EXPECT_TRUE(data_->NoStamina) << "0.5 left is out of stamina";
    EXPECT_EQ(scene._curGameStatus, game::GameStatus::Play);
    // Forces the finish by hand while the rider is already out of stamina.
    scene._curPercent = 1.0f;
    scene.OnRunOver();
    EXPECT_EQ(scene._curGameStatus, game::GameStatus::Play) << "the finish without stamina does not win";
    // Together the two waits place the end of the pant between 3.0 and 3.6 seconds.
    StepSeconds(3.0f);
    EXPECT_EQ(scene._curGameStatus, game::GameStatus::Play);
    StepSeconds(0.6f);
    EXPECT_EQ(scene._curGameStatus, game::GameStatus::Lose);
    // The 0.5 left is cut to 0 and adds nothing to the score.
    EXPECT_EQ(data_->StaminaRemain, 0);
}

TEST_F(CompSceneRunTest, ContactsOutsidePlayOnlySpoilThePerfectRun) {
    game::CompetitionSceneManager& scene = StartScene(10);
    ChooseLevel(1);
    ASSERT_TRUE(StepUntilPlay());
    const float full = scene.StaminaValue();
    // The run itself is in Play; the open popup is what makes the contact count as outside play.
    game::ComPopupManager::Instance()->ShowPopupWithBase("CompScenePopupProbe",
                                                         game::PrePopHideType::NotHide);
    game::ColliderTrigger* pole = nullptr;
    for (game::ColliderTrigger* t :
         scene.TrackManager->ObstacleItems()[0]->gameObject()->GetComponentsInChildren<game::ColliderTrigger>(
             true)) {
        if (t->Type() == game::TriggerType::Pole) {
            pole = t;
            break;
        }
    }
    ASSERT_NE(pole, nullptr);
    // Called directly instead of riding there, so no time passes and the stamina can be compared
    // exactly.
    scene.EnterObstacleTrigger(pole);
    EXPECT_FALSE(scene._perfectRun);
    EXPECT_FLOAT_EQ(scene.StaminaValue(), full) << "a popup is open: no fault";
}

TEST_F(CompSceneRunTest, AHeldJumpBeforeARodClearsItCleanlyAndCostsStamina) {
    game::CompetitionSceneManager& scene = StartScene(10);
    ChooseLevel(1);
    ASSERT_TRUE(StepUntilPlay());
    game::TrackManager& track = *scene.TrackManager;
    // An obstacle's position is a fraction of the path, so the 2.7 units of run-up are divided by
    // its length: on a path of 27 the jump starts 0.1 earlier.
    const float takeOff = track.TrackConfig.Obstacles[0].Position - 2.7f / track.pathLength;
    ASSERT_TRUE(StepWhile([&] { return scene._curPercent < takeOff; }, 20.0f));
    const float before = scene.StaminaValue();
    scene.ProcessJump(true);
    EXPECT_EQ(rider().curRunStatus(), game::RunStatus::JumpUp);
    StepSeconds(0.4f);
    // At a cost of 8 a second, 0.4 seconds of holding takes at least 3.2; the 0.05 allows for
    // frame rounding.
    EXPECT_LT(scene.StaminaValue(), before - 0.4f * data_->Config().JumpStaminaCost + 0.05f)
        << "holding the jump drains more";
    scene.ProcessJump(false);
    // The pass mark shows the rod is behind the rider, so the missing hit mark below means a clean
    // jump and not one still to come.
    ASSERT_TRUE(StepWhile([&] { return !track.ObstacleItems()[0]->HaveTriggerPass(); }, 5.0f));
    EXPECT_FALSE(track.ObstacleItems()[0]->HaveTriggerObstacle());
    EXPECT_TRUE(scene._perfectRun);
    EXPECT_EQ(scene._combo, 1);
    ASSERT_TRUE(StepWhile([&] { return rider().curRunStatus() != game::RunStatus::Run; }, 5.0f))
        << "the rider lands back in the run";
}

TEST_F(CompSceneRunTest, ANoLevelChoiceReturnsToTheMapAndASecondClosingIsIgnored) {
    game::CompetitionSceneManager& scene = StartScene(10);
    // An index of -1 stands for closing the selection without a level.
    data_->SelectedLevelIndex = -1;
    scene.OnPopupClose(game::CompetitionSceneManager::LevelSelectKey);
    EXPECT_TRUE(LogContains("EnterScene is Map"));
    ClearLog();
    data_->SelectedLevelIndex = 1;
    scene.OnPopupClose(game::CompetitionSceneManager::LevelSelectKey);
    // Runs are counted when they are prepared, so 0 shows that the valid level set before the
    // second closing was not used.
    EXPECT_EQ(SavedLevels().CompetitionCount, 0) << "the second closing starts nothing";
}

} // namespace compscenetest
