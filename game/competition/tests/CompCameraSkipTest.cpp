// The entry camera sequence and its skip: a tap during the entrance lands the rider at the start
// and goes straight to the opponent shot; taps on the display, or after the entrance, skip
// nothing; and the skip ends only the sequence's own tweens, so a popup opening meanwhile still
// finishes its entrance and takes input.

#include "game/competition/tests/CompSceneSupport.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"

#include <gtest/gtest.h>

namespace compscenetest {

class CompCameraSkipTest : public CompSceneWorldTest {
protected:
    engine::Transform* CameraParent() { return scene_->_mainCamera->transform()->parent(); }
};

TEST_F(CompCameraSkipTest, ATapDuringTheEntranceGoesStraightToTheOpponentShot) {
    game::CompetitionSceneManager& scene = StartScene(10);
    ChooseLevel(1);
    StepSeconds(0.5f);
    ASSERT_TRUE(scene._inCameraAnim);
    ASSERT_TRUE(scene._playerAdmissionBool) << "the rider walks in";

    scene.ProcessJump(true);
    EXPECT_FALSE(scene._inCameraAnim);
    EXPECT_FALSE(scene._playerAdmissionBool);
    EXPECT_FLOAT_EQ(scene._curPercent, 0.0f);
    const engine::Vector3 start = scene.TrackManager->GetPoint(0.0f);
    EXPECT_NEAR(engine::Vector3::Distance(rider().transform()->position(), start), 0.0f, 0.01f)
        << "the rider stands at the start";
    EXPECT_TRUE(scene._opponentRoot->activeSelf()) << "the opponent shot";
    EXPECT_EQ(CameraParent(), scene.transform());

    StepSeconds(1.6f);
    EXPECT_EQ(CameraParent(), scene._cameraParent.get())
        << "after the shot the camera goes to the skip parent";
    ASSERT_TRUE(StepUntilPlay(10.0f)) << "the countdown follows and the run begins";
}

TEST_F(CompCameraSkipTest, TapsOnTheDisplayOrAfterTheEntranceSkipNothing) {
    game::CompetitionSceneManager& scene = StartScene(10);
    ChooseLevel(1);
    StepSeconds(0.5f);
    scene.pointerOnUI = true;
    scene.ProcessJump(true);
    EXPECT_TRUE(scene._inCameraAnim);
    scene.pointerOnUI = false;

    ASSERT_TRUE(StepWhile([&] { return scene._inCameraAnim; }, 20.0f));
    EXPECT_TRUE(scene.StartSequenceRunning());
    scene.ProcessJump(true);
    EXPECT_TRUE(scene.StartSequenceRunning()) << "the close-up runs on";
    ASSERT_TRUE(StepUntilPlay());
}

TEST_F(CompCameraSkipTest, TheSkipLeavesOtherTweensRunning) {
    game::CompetitionSceneManager& scene = StartScene(10);
    ChooseLevel(1);
    StepSeconds(0.5f);
    game::ComPopupBase* popup = game::ComPopupManager::Instance()->ShowPopupWithBase(
        "CompScenePopupProbe", game::PrePopHideType::NotHide);
    ASSERT_NE(popup, nullptr);
    engine::Ref<game::ComPopupBase> probe(popup);
    StepFrames(2);
    ASSERT_FALSE(probe->handleBackEvent) << "still in its entrance";

    scene.OnBackButtonClick(); // the back key skips the entrance
    EXPECT_FALSE(scene._inCameraAnim);
    StepSeconds(1.0f);
    ASSERT_TRUE(probe);
    EXPECT_TRUE(probe->handleBackEvent) << "the popup finished its entrance and takes input";
}

TEST_F(CompCameraSkipTest, TheDebugSkipFinishesARunOnlyInDevelopmentBuilds) {
    game::CompetitionSceneManager& scene = StartScene(10);
    ChooseLevel(1);
    ASSERT_TRUE(StepUntilPlay());
    fw::BuildSettings::set_DevelopmentBuild(false);
    scene.OnButtonClickWithButtonName("skipstep");
    scene.DoSpecialRank(1);
    EXPECT_EQ(scene._curGameStatus, game::GameStatus::Play);
    fw::BuildSettings::set_DevelopmentBuild(true);
    scene.DoSpecialRank(2);
    EXPECT_EQ(scene._curGameStatus, game::GameStatus::Win);
    EXPECT_EQ(data_->CurLevelRanking, 2);
    fw::BuildSettings::Reset();
}

TEST_F(CompCameraSkipTest, ArenaSizesDrawTheirEntryClips) {
    game::CompetitionSceneManager& scene = StartScene(10);
    for (game::SceneSize size : {game::SceneSize::Small, game::SceneSize::Middle, game::SceneSize::Large}) {
        scene.InitEnterAnim(size);
        ASSERT_EQ(scene.EnterCameraAnim().size(), 2u);
        const bool small = size == game::SceneSize::Small;
        EXPECT_EQ(scene.EnterCameraAnim()[0].rfind(
                      small ? "camera@establishing_0" : "camera@establishing_middle_0", 0),
                  0u);
        EXPECT_EQ(scene.EnterCameraAnim()[1].rfind(small ? "camera@crowd_0" : "camera@crowd_middle_0", 0),
                  0u);
    }
}

} // namespace compscenetest
