// A duel scene whose content wakes before its manager (the order a loading scene may give): the
// manager wires the content to itself when the scene starts, and the duel's entrance plays on. The
// duel's pause button, tapped as a player taps it.
#include "game/competition/MiniGameCameraAniControl.h"
#include "game/competition/MiniGameCameraControl.h"
#include "game/competition/MiniGamePlayerControl.h"
#include "game/competition/MiniGameUIControl.h"
#include "game/competition/tests/DuelSupport.h"
#include "game/ui/PausePopup.h"
#include "game/ui/ScreenTouch.h"

#include <gtest/gtest.h>

namespace dueltest {

class DuelSceneWiringTest : public DuelWorldTest {};

TEST_F(DuelSceneWiringTest, AManagerThatWakesAfterItsContentWiresItAndTheEntrancePlays) {
    engine::GameObject::Create("DuelScene")->AddComponent<game::MiniGameSceneContent>();
    StepFrames(1);
    scene_ = engine::GameObject::Create("SceneManager")->AddComponent<game::MiniGameSceneManager>();
    scene_->sendCompetitionEvent = [](const std::string&, const analytics::CompetitionDDNAParameter&) {};
    scene_->enterDressageScene = [] {};
    StepFrames(2);
    ASSERT_TRUE(scene_->playerControl) << "wired when the scene started";
    EXPECT_TRUE(scene_->cameraAniControl);
    EXPECT_EQ(engine::Object::FindObjectsOfType<game::MiniGameSceneContent>().size(), 1u);
    scene_->OnLoadingFinished();
    StepSeconds(3.0f);
    EXPECT_TRUE(Ran("match"));
}

// From the countdown on, the duel's pause button stands where a finger reaches it over the figure
// popup's tap area; a tap opens the pause popup, whose buttons a finger reaches too.
TEST_F(DuelSceneWiringTest, ThePauseButtonTakesATapOverTheFigurePopupAndOpensAPausePopupAFingerReaches) {
    StartDuel();
    PlayToFirstFigure();
    ASSERT_TRUE(scene_->trotPop) << "the figure popup is open";
    engine::GameObject* pause = scene_->uiControl->PauseBtn.get();
    std::string why;
    ASSERT_TRUE(game::ScreenTouch::Tap(pause, &why)) << why;
    StepFrames(2);
    auto* popup = engine::Object::FindObjectOfType<game::PausePopup>();
    ASSERT_NE(popup, nullptr) << "the tap opened the pause popup";
    for (const char* path : {"Body/ResumeBtn", "Body/HomeBtn"}) {
        EXPECT_TRUE(game::ScreenTouch::Pressable(game::ScreenTouch::Find(popup->transform(), path), &why))
            << path << ": " << why;
    }
    EXPECT_TRUE(scene_->trotPop) << "the duel waits under the pause";
}

} // namespace dueltest
