// A duel scene whose content wakes before its manager (the order a loading scene may give): the
// manager wires the content to itself when the scene starts, and the duel's entrance plays on.
#include "game/competition/MiniGameCameraAniControl.h"
#include "game/competition/tests/DuelSupport.h"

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

} // namespace dueltest
