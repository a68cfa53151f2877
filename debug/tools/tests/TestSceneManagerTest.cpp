// The horse-animation test scene: the speed slider from the minimum to the maximum speed, the gait
// buttons by exact name, multi-touch off for the scene's life, and idle controls without a horse or
// outside a development build with the debug settings on.
#include "debug/tools/TestSceneManager.h"
#include "debug/tools/HorseAnimatorControl.h"
#include "debug/tools/tests/PrototypeTestSupport.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/anim/AnimatorController.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/input/Input.h"
#include "runtime/engine/ui/Slider.h"
#include "runtime/engine/ui/Text.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

namespace prototypetest {

using debugtools::HorseAnimatorControl;
using debugtools::TestSceneManager;

// Builds a test scene with a slider and three labels, and a horse whose animator runs on a small
// controller made in the test, then drives both through the slider and the button names. Scene
// takes the horse from Horse, or null for a scene without one. Control runs from the slider or the
// name to the horse control and on to the animator, where the tests read speed and state. Time
// passes only through the step calls, so a cross-fade can be looked at halfway.
class TestSceneManagerTest : public PrototypeDebugFixture {
protected:
    void SetUp() override {
        PrototypeDebugFixture::SetUp();
        engine::Input::set_multiTouchEnabled(true);
    }
    void TearDown() override {
        // The fixture made the controller straight in the registry, so it frees it itself, while
        // the engine is still there.
        if (controller_ != nullptr) {
            engine().registry().Free(controller_->handle());
        }
        // Multi-touch is a global setting and some tests end without calling Clear, so it is
        // switched on again here.
        engine::Input::set_multiTouchEnabled(true);
        PrototypeDebugFixture::TearDown();
    }
    // A horse whose animator knows the three gaits and "MoveSpeed".
    HorseAnimatorControl* Horse() {
        controller_ = engine().registry().Create<engine::AnimatorController>();
        // Both "walk" and "Walk" exist as states, so a horse that ignores "Walk" does so because
        // of the name and not for want of a state.
        engine::AnimatorController::ReadJson(nlohmann::json::parse(R"({
            "parameters": [{"name": "MoveSpeed", "type": "Float"}],
            "layers": [{"defaultState": "idle", "states": [{"name": "idle", "loop": true},
                {"name": "walk", "loop": true}, {"name": "run", "loop": true}, {"name": "rush", "loop": true},
                {"name": "Walk", "loop": true}]}]})"),
                                             *controller_);
        auto* horseObject = engine::GameObject::Create("Horse");
        auto* animator = horseObject->AddComponent<engine::Animator>();
        animator->set_runtimeAnimatorController(controller_);
        auto* control = engine::GameObject::Create("HorseRoot")->AddComponent<HorseAnimatorControl>();
        // The animator is set before the first frame; without one the control looks for a horse in
        // the player's record.
        control->_horseAnim = animator;
        return control;
    }
    TestSceneManager* Scene(HorseAnimatorControl* horse) {
        auto* go = engine::GameObject::Create("TestScene");
        // Inactive until the slider, labels and horse are set, so the scene starts with all of
        // them. AddListeners follows by hand after the first frame.
        go->SetActive(false);
        auto* scene = go->AddComponent<TestSceneManager>();
        scene->_speedSlider =
            engine::GameObject::Create("Slider", go->transform())->AddComponent<engine::Slider>();
        scene->_minSpeed = engine::GameObject::Create("Min", go->transform())->AddComponent<engine::Text>();
        scene->_maxSpeed = engine::GameObject::Create("Max", go->transform())->AddComponent<engine::Text>();
        scene->_curSpeed = engine::GameObject::Create("Cur", go->transform())->AddComponent<engine::Text>();
        scene->_horseAnimatorControl = horse;
        go->SetActive(true);
        StepFrames(1);
        scene->AddListeners();
        return scene;
    }
    static bool Playing(HorseAnimatorControl* horse, const char* state) {
        // During a cross-fade the current state of layer 0 is still the old one, so this turns
        // true only when the fade is over.
        return horse->HorseAnim()->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
    engine::AnimatorController* controller_ = nullptr;
};

TEST_F(TestSceneManagerTest, TheSliderSetsTheSpeedFromTheMinimumToTheMaximum) {
    HorseAnimatorControl* horse = Horse();
    TestSceneManager* scene = Scene(horse);
    EXPECT_EQ(scene->_maxSpeed->text(), "Max:35");
    EXPECT_EQ(scene->_minSpeed->text(), "Min:3");
    EXPECT_FLOAT_EQ(horse->HorseAnim()->GetFloat("MoveSpeed"), 3.0f) << "the horse starts standing still";
    const struct {
        float value;
        float speed;
        const char* label;
    } cases[] = {{1.0f, 35.0f, "Speed:35"}, {0.0f, 3.0f, "Speed:3"}, {0.5f, 19.0f, "Speed:19"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        scene->_speedSlider->set_value(c.value);
        EXPECT_FLOAT_EQ(horse->MoveSpeed(), c.speed);
        EXPECT_FLOAT_EQ(horse->HorseAnim()->GetFloat("MoveSpeed"), c.speed);
        EXPECT_EQ(scene->_curSpeed->text(), c.label);
    }
}

TEST_F(TestSceneManagerTest, OnlyTheExactGaitNamesCrossFadeTheHorse) {
    HorseAnimatorControl* horse = Horse();
    TestSceneManager* scene = Scene(horse);
    scene->OnButtonClickWithButtonName("run");
    // One second is longer than the fade of 0.8 s, so the new state has been reached.
    StepSeconds(1.0f);
    EXPECT_TRUE(Playing(horse, "run"));
    scene->OnButtonClickWithButtonName("Walk");
    StepSeconds(1.0f);
    EXPECT_TRUE(Playing(horse, "run")) << "\"Walk\" goes to the scene base, not to the horse";
    scene->OnButtonClickWithButtonName("rush");
    // After 0.5 s the fade is still under way; the next 0.5 s bring the total to 1.0 s, past its
    // end.
    StepSeconds(0.5f);
    EXPECT_FALSE(Playing(horse, "rush")) << "the cross-fade takes 0.8 s";
    StepSeconds(0.5f);
    EXPECT_TRUE(Playing(horse, "rush"));
}

TEST_F(TestSceneManagerTest, MultiTouchIsOffWhileTheSceneRunsAndRestoredWhenItIsCleaned) {
    TestSceneManager* scene = Scene(Horse());
    EXPECT_FALSE(engine::Input::multiTouchEnabled());
    EXPECT_TRUE(scene->_recordTouch);
    // Clear is called directly, so the restored setting is seen before TearDown sets it as well.
    scene->Clear();
    EXPECT_TRUE(engine::Input::multiTouchEnabled());
}

TEST_F(TestSceneManagerTest, WithoutAHorseOrOutsideADevelopmentBuildTheControlsDoNothing) {
    TestSceneManager* bare = Scene(nullptr);
    bare->_speedSlider->set_value(0.7f);
    bare->OnButtonClickWithButtonName("walk");
    EXPECT_EQ(bare->_curSpeed->text(), "");
    // Without a horse even the label of the maximum speed stays empty, though the scene has
    // started.
    EXPECT_EQ(bare->_maxSpeed->text(), "");

    HorseAnimatorControl* horse = Horse();
    TestSceneManager* scene = Scene(horse);
    // The gate closes after the scene has started, so the horse already has its first speed of 3
    // and has to keep it although the slider goes to 1.
    SetGate(false, true);
    scene->_speedSlider->set_value(1.0f);
    scene->OnButtonClickWithButtonName("walk");
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(horse->MoveSpeed(), 3.0f);
    EXPECT_EQ(scene->_curSpeed->text(), "");
    EXPECT_TRUE(Playing(horse, "idle"));
}

TEST_F(TestSceneManagerTest, TheHorseControlWithoutAHorseInTheRecordLogsAndStaysEmpty) {
    auto* control = engine::GameObject::Create("HorseRoot")->AddComponent<HorseAnimatorControl>();
    // The first frame runs the control's start, which finds no horse and logs that.
    StepFrames(1);
    EXPECT_EQ(control->HorseAnim(), nullptr);
    EXPECT_TRUE(LogContains("the player's record has no horse to show"));
    control->SetSpeed(1.0f);
    // The argument runs from 0 to 1, so 1 gives the maximum of 35; the speed is kept even with no
    // animator to pass it to.
    EXPECT_FLOAT_EQ(control->MoveSpeed(), 35.0f);
}

} // namespace prototypetest
