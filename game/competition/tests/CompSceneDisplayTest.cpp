// The obstacle competition's display as its content builds it on the scene's screen canvas: the
// start tip with the level's welcome text 2 s into the entry, the run plane fading in with the bars'
// texts when the run begins, and the keyed buttons pressed by a finger at their place on the screen
// (the pose panel slides out and back, the pause and skill popups open).

#include "game/competition/CompetitionUIControl.h"
#include "game/competition/CountDownProgress.h"
#include "game/competition/tests/CompSceneSupport.h"
#include "game/progress/profile/ComSkillPopup.h"
#include "game/ui/GameCountdownControl.h"
#include "game/ui/PausePopup.h"
#include "game/ui/ScreenTouch.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/localization/GameLocalization.h"
#include "studio/ui/MirraUISignals.h"

#include <gtest/gtest.h>

namespace compscenetest {
namespace {

// Runs the competition scene with its real display and checks it the way a player meets it, by
// what is visible and what a finger can press. A test starts the scene, chooses a level, steps
// until play begins and only then looks at the run plane or taps it. Controls are found by their
// path below the display, and taps go through ScreenTouch, so a control that cannot be pressed
// fails with a reason. Fades and slides are checked twice, once on the way and once after they
// should have ended.
class CompSceneDisplayTest : public CompSceneWorldTest {
protected:
    void SetUp() override {
        CompSceneWorldTest::SetUp();
        // The display's buttons reach the scene through the button-click signal.
        binder().Bind<studio::MirraUIButtonClickSignal>().ToSingleton();
    }
    game::CompetitionUIControl& Display() {
        EXPECT_TRUE(scene_->_uiControl) << "the content built the display";
        return *scene_->_uiControl;
    }
    // The keyed control at its path on the display's canvas, as a finger finds it.
    engine::GameObject* Control(const std::string& path) {
        return game::ScreenTouch::Find(Display().transform(), path);
    }
    // Two frames follow the press so that its effect is under way when the caller looks. A failed
    // ASSERT leaves only this helper, and the test itself carries on.
    void Tap(const std::string& path) {
        engine::GameObject* control = Control(path);
        ASSERT_NE(control, nullptr) << path;
        std::string why;
        ASSERT_TRUE(game::ScreenTouch::Tap(control, &why)) << path << ": " << why;
        StepFrames(2);
    }
};

TEST_F(CompSceneDisplayTest, TheStartTipShowsTheLevelsWelcomeAndTheRunPlaneFadesInWithItsBars) {
    game::CompetitionSceneManager& scene = StartScene(10);
    game::CompetitionUIControl& ui = Display();
    ASSERT_NE(ui.StartTip(), nullptr);
    EXPECT_FALSE(ui._normalPlane->activeSelf()) << "no plane while the level is chosen";
    EXPECT_FALSE(ui._awardPlane->activeSelf());
    EXPECT_FALSE(ui.StartTip()->gameObject()->activeInHierarchy());

    scene.TrackManager->TrackConfig.CountDownTime = 0.0f;
    ChooseLevel(1);
    // The limit is changed from 0 after the level has been chosen. The time bar later shows the
    // new value, so the run must take its limit after this point.
    scene.TrackManager->TrackConfig.CountDownTime = 75.9f;
    StepSeconds(1.5f);
    EXPECT_FALSE(ui.StartTip()->gameObject()->activeInHierarchy()) << "the tip waits 2 s";
    // 1.5 s and 0.6 s make 2.1 s, just past the wait of 2 s. The tip is therefore active but still
    // early in its fade.
    StepSeconds(0.6f);
    ASSERT_TRUE(ui.StartTip()->gameObject()->activeInHierarchy()) << "2 s into the entry";
    const std::string name = game::CompetitionData::GetNameByLanguage(1);
    EXPECT_EQ(ui.StartTip()->text(), studio::GameLocalization::Format("txt_competition_welcom_tip", name));
    EXPECT_EQ(ui._title->text(), name);
    auto* tipGroup = ui.StartTip()->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(tipGroup, nullptr);
    EXPECT_LT(tipGroup->alpha(), 1.0f) << "it fades in";

    ASSERT_TRUE(StepUntilPlay());
    engine::GameObject* plane = ui._normalPlane.get();
    ASSERT_TRUE(plane->activeInHierarchy()) << "the run shows its plane";
    auto* group = plane->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // Looked at as soon as play begins, the plane must still be mostly transparent; 0.35 s later
    // it must be fully opaque.
    EXPECT_LT(group->alpha(), 0.5f) << "faded in, not shown at once";
    StepSeconds(0.35f);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    ASSERT_TRUE(scene._timeProgress && scene._staminaProgress);
    EXPECT_TRUE(scene._timeProgress->gameObject()->activeInHierarchy()) << "the level has a time limit";
    // The bar shows whole seconds, cut and not rounded. About 0.35 s into the run, 75.9 has
    // dropped to roughly 75.5, still 75 s or 1:15. One more second gives about 74.5 and so 1:14.
    EXPECT_EQ(scene._timeProgress->_infoText->text(), "1:15");
    // Stamina is cut to a whole number in the same way, so the expected text uses a plain cast.
    EXPECT_EQ(scene._staminaProgress->_infoText->text(),
              std::to_string(static_cast<int>(scene.StaminaValue())));
    StepSeconds(1.0f);
    EXPECT_EQ(scene._timeProgress->_infoText->text(), "1:14") << "the time bar counts down";
    // These buttons are only tested for being pressable, since a real tap would open popups over
    // the display.
    for (const char* button :
         {"NormalPlane/PauseButton", "NormalPlane/DressListBtn", "NormalPlane/DanceRoot/DanceButton"}) {
        std::string why;
        EXPECT_TRUE(game::ScreenTouch::Pressable(Control(button), &why)) << button << ": " << why;
    }
    EXPECT_EQ(Control("DebugButtons"), nullptr) << "the debug row is for the god mode only";
}

TEST_F(CompSceneDisplayTest, FingersOnThePoseTogglePauseAndSkillButtonsReachTheScene) {
    game::CompetitionSceneManager& scene = StartScene(10);
    ChooseLevel(1);
    ASSERT_TRUE(StepUntilPlay());
    // Gives the run plane time to finish fading in before the first tap.
    StepSeconds(0.4f);
    game::CompetitionUIControl& ui = Display();
    engine::Transform* panel = ui._danceButtonPlane.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->localPosition().x, game::CompetitionUIControl::kDancePlaneHiddenX);

    Tap("NormalPlane/DanceRoot/DanceButton");
    EXPECT_TRUE(ui.PlaneShowing());
    // Tap has stepped just two frames, so the panel must lie strictly between its hidden and shown
    // positions. Jumping straight to the end would fail the second check.
    EXPECT_GT(panel->localPosition().x, game::CompetitionUIControl::kDancePlaneHiddenX) << "sliding out";
    EXPECT_LT(panel->localPosition().x, game::CompetitionUIControl::kDancePlaneShownX);
    StepSeconds(0.35f);
    EXPECT_FLOAT_EQ(panel->localPosition().x, game::CompetitionUIControl::kDancePlaneShownX);
    EXPECT_FLOAT_EQ(ui._danceButton->localPosition().x, game::CompetitionUIControl::kDanceButtonShownX);
    std::string why;
    // Once the panel is out, a pose button on it must be within a finger's reach, not merely
    // drawn.
    EXPECT_TRUE(game::ScreenTouch::Pressable(Control("NormalPlane/DanceRoot/DanceButtonPlane/Dance1"), &why))
        << why;
    Tap("NormalPlane/DanceRoot/DanceButton");
    StepSeconds(0.35f);
    EXPECT_FLOAT_EQ(panel->localPosition().x, game::CompetitionUIControl::kDancePlaneHiddenX) << "and back";
    EXPECT_EQ(scene._curGameStatus, game::GameStatus::Play) << "a tap on the display never ends the run";

    Tap("NormalPlane/DressListBtn");
    auto* skills = engine::Object::FindObjectOfType<game::ComSkillPopup>();
    ASSERT_NE(skills, nullptr) << "the skill popup opens";
    // The popup destroys itself on closing, so the raw pointer cannot be used to check that. The
    // Ref turns false once the object is gone.
    const engine::Ref<game::ComSkillPopup> skillsRef(skills);
    // The popup takes a tap once its entrance has played.
    StepSeconds(0.5f);
    engine::GameObject* close = game::ScreenTouch::Find(skills->transform(), "Body/CloseBtn");
    ASSERT_NE(close, nullptr) << "the skill popup has a close button";
    ASSERT_TRUE(game::ScreenTouch::Tap(close, &why)) << why;
    // Leaves time for the popup to close and be destroyed before the Ref is checked and the pause
    // button is tapped.
    StepSeconds(1.0f);
    EXPECT_FALSE(skillsRef) << "a tap on its close button closes the skill popup";

    Tap("NormalPlane/PauseButton");
    auto* pause = engine::Object::FindObjectOfType<game::PausePopup>();
    ASSERT_NE(pause, nullptr) << "the pause popup opens";
    StepFrames(2);
    // The button is switched off while the pause popup is open, so it cannot be pressed a second
    // time.
    EXPECT_FALSE(ui.PauseButton()->activeSelf()) << "the pause button hides under its popup";
}

} // namespace
} // namespace compscenetest
