// The scene controller: current controller, entries and exits, resource libraries and the back key.
#include "framework/kernel/scenes/tests/SceneTestSupport.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/input/InputSimulator.h"
#include "runtime/engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <utility>

namespace scenetest {

// A library that serves one object under one name.
class OneThingLibrary : public engine::MonoBehaviour, public fw::IResourceLibrary {
    HF_COMPONENT(OneThingLibrary, "scenetest::OneThingLibrary")
public:
    OneThingLibrary() = default;
    OneThingLibrary(const OneThingLibrary& other) : engine::MonoBehaviour(other) {}
    // A wrong name, a destroyed thing or a type that isType rejects gives null, which lets the
    // controller ask its next library.
    engine::Object* FindResource(const std::string& name, TypeTest isType, bool) override {
        engine::Object* o = thing.get();
        return name == key && o != nullptr && isType(o) ? o : nullptr;
    }
    std::string key;
    engine::Ref<engine::GameObject> thing;
};

} // namespace scenetest

HF_REGISTER_COMPONENT(scenetest::OneThingLibrary)

namespace scenetest {
namespace {

class SceneControllerTest : public SceneFixture {
protected:
    fw::SceneController* Controller() { return fw::SceneController::CurrentController(); }
    void PressBack() {
        // The simulated press needs frames to be delivered, so callers can check its effect
        // directly after this helper.
        engine::InputSimulator::PressBack();
        StepFrames(2);
    }
    // A controller whose two libraries both answer "logo", "FirstLogo" from the first.
    std::pair<fw::SceneController*, OneThingLibrary*> ControllerWithTwoLogoLibraries() {
        // The libraries hang below the controller's object, which is how it finds them, and their
        // order of creation decides which answers first. The logo objects are not children of the
        // libraries, so destroying a library leaves its logo alive.
        auto* go = engine::GameObject::Create("Ctl");
        auto* first = engine::GameObject::Create("Lib1", go->transform())->AddComponent<OneThingLibrary>();
        auto* second = engine::GameObject::Create("Lib2", go->transform())->AddComponent<OneThingLibrary>();
        first->key = second->key = "logo";
        first->thing = engine::Ref<engine::GameObject>(engine::GameObject::Create("FirstLogo"));
        second->thing = engine::Ref<engine::GameObject>(engine::GameObject::Create("SecondLogo"));
        return {go->AddComponent<fw::SceneController>(), first};
    }
};

// With nothing to wait for, the entry phase still takes a frame of its own: SceneStarted is silent
// after the first step and has fired once after the second.
TEST_F(SceneControllerTest, AControllerWithoutEntriesStartsOnTheFrameAfterItsStart) {
    StartKernel();
    OpenScene(kSceneA);
    fw::SceneController* c = Controller();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->SceneName(), kSceneA) << "an empty sceneName reads the loaded level's name";
    int started = 0;
    c->SceneStarted().Subscribe([&] { ++started; });
    StepFrames(1); // Start: the entry phase begins
    EXPECT_EQ(started, 0);
    StepFrames(1);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(c->ReadyToRun());
}

TEST_F(SceneControllerTest, EntriesAddedBeforeTheEntryPhaseAreWaitedForAndRefusedDuringIt) {
    StartKernel();
    OpenScene(kPlain);
    auto* go = engine::GameObject::Create("Ctl");
    auto* c = go->AddComponent<fw::SceneController>();
    auto* extra = engine::GameObject::Create("Extra")->AddComponent<GateEntry>();
    EXPECT_TRUE(c->AddEntry(extra));
    // This step begins the entry phase, which closes the list of entries: extra was added in time,
    // late is not.
    StepFrames(1);
    auto* late = engine::GameObject::Create("Late")->AddComponent<GateEntry>();
    EXPECT_FALSE(c->AddEntry(late));
    // Five frames are well beyond the two that a controller without entries needs, so it is the
    // closed gate that holds the start back.
    StepFrames(5);
    EXPECT_FALSE(c->ReadyToRun());
    extra->Open();
    StepFrames(2);
    EXPECT_TRUE(c->ReadyToRun());
    EXPECT_TRUE(c->AddEntry(late)) << "after the start it is stored, and never waited for";
}

TEST_F(SceneControllerTest, ExitsRunSideBySideAndTheSceneIsReadyWhenTheLastEnds) {
    StartKernel();
    OpenScene(kSceneA);
    StepFrames(2);
    fw::SceneController* c = Controller();
    // Fast sits below the controller and is never added by a successful AddExit, yet it runs; slow
    // lies elsewhere in the scene and has to be added by hand.
    auto* fast = engine::GameObject::Create("Fast", c->transform())->AddComponent<SlowExit>();
    fast->frames = 2;
    auto* slow = engine::GameObject::Create("Slow")->AddComponent<SlowExit>();
    slow->frames = 6;
    EXPECT_TRUE(c->AddExit(slow));
    c->PrepareToUnload();
    EXPECT_FALSE(c->AddExit(fast)) << "refused while the exit phase runs";
    StepFrames(1);
    EXPECT_TRUE(fast->Active());
    EXPECT_TRUE(slow->Active());
    // Five frames have now passed since PrepareToUnload: enough for the exit of 2 frames, too few
    // for the one of 6. The next four make nine, and both are over.
    StepFrames(4);
    EXPECT_TRUE(fast->IsDone());
    EXPECT_FALSE(c->ReadyToUnload());
    StepFrames(4);
    EXPECT_TRUE(slow->IsDone());
    EXPECT_TRUE(c->ReadyToUnload());
    c->OnSceneClosing();
    ExpectLogContains("scene ScenesTestA received SceneClosing");
}

TEST_F(SceneControllerTest, ResourcesComeFromTheScenesLibrariesOnceTheSceneHasStarted) {
    StartKernel();
    OpenScene(kPlain);
    auto* c = ControllerWithTwoLogoLibraries().first;
    // The libraries are already in place here, so the null comes from the scene not having
    // started.
    EXPECT_EQ(c->GetResource<engine::GameObject>("logo"), nullptr);
    StepFrames(3);
    ASSERT_TRUE(c->ReadyToRun());
    ASSERT_NE(c->GetResource<engine::GameObject>("logo"), nullptr);
    EXPECT_EQ(c->GetResource<engine::GameObject>("logo")->name(), "FirstLogo");
    // Both libraries know "logo" but hold a GameObject, so the type test turns each of them down.
    EXPECT_EQ(c->GetResource<engine::Texture2D>("logo"), nullptr) << "the type must match";
    EXPECT_EQ(c->GetResource<engine::GameObject>("other"), nullptr);
}

TEST_F(SceneControllerTest, EntriesExitsAndLibrariesDestroyedMeanwhileCountAsDoneOrAbsent) {
    StartKernel();
    OpenScene(kPlain);
    auto [c, first] = ControllerWithTwoLogoLibraries();
    auto* entry = engine::GameObject::Create("Entry")->AddComponent<GateEntry>();
    ASSERT_TRUE(c->AddEntry(entry));
    // Two frames would start a controller without entries, so not being ready shows that the entry
    // is being waited for.
    StepFrames(2);
    ASSERT_FALSE(c->ReadyToRun());

    // The entry goes before it reported: nothing is left to wait for.
    engine::Object::DestroyImmediate(entry->gameObject());
    StepFrames(2);
    ASSERT_TRUE(c->ReadyToRun());
    ASSERT_NE(c->GetResource<engine::GameObject>("logo"), nullptr);
    EXPECT_EQ(c->GetResource<engine::GameObject>("logo")->name(), "FirstLogo");

    // A library that goes is no longer asked; the next one answers.
    engine::Object::DestroyImmediate(first->gameObject());
    // The change shows without any further frame, so the controller does not hold on to the
    // earlier answer.
    ASSERT_NE(c->GetResource<engine::GameObject>("logo"), nullptr);
    EXPECT_EQ(c->GetResource<engine::GameObject>("logo")->name(), "SecondLogo");

    // An exit that goes before the exit phase has nothing to run.
    auto* exit = engine::GameObject::Create("Exit")->AddComponent<SlowExit>();
    // An exit of 50 frames could not finish in the three stepped below, so being ready to unload
    // proves that it was dropped and not run.
    exit->frames = 50;
    ASSERT_TRUE(c->AddExit(exit));
    engine::Object::DestroyImmediate(exit->gameObject());
    c->PrepareToUnload();
    StepFrames(3);
    EXPECT_TRUE(c->ReadyToUnload());
}

TEST_F(SceneControllerTest, AControllerWhoseBackKeyServiceWentFirstLeavesWithoutTouchingIt) {
    StartKernel();
    OpenScene(kSceneA);
    StepFrames(3);
    ASSERT_TRUE(Controller()->ReadyToRun());
    // The single listener is the controller itself, which would normally take itself off the
    // service when it goes.
    ASSERT_EQ(backButtons().ListenerCount(), 1u);
    // The service goes at once and the controller in the following frame, which fixes the order
    // under test. The log line at the end shows that the controller's teardown still ran.
    engine::Object::DestroyImmediate(&backButtons());
    engine::Object::Destroy(Controller()->gameObject());
    StepFrames(1);
    EXPECT_EQ(fw::SceneController::ActiveControllerCount(), 0u);
    ExpectLogContains("scene controller ScenesTestA going down!");
}

TEST_F(SceneControllerTest, ADestroyedControllerIsNoLongerCurrent) {
    StartKernel();
    OpenScene(kSceneA);
    ASSERT_NE(Controller(), nullptr);
    engine::Object::Destroy(Controller()->gameObject());
    // Destroy is carried out in the next frame, but the controller already stops being current
    // here. Current() still returns an object to call, with the name "<Unknown>", where
    // CurrentController() gives null.
    EXPECT_EQ(Controller(), nullptr);
    EXPECT_EQ(fw::SceneController::Current()->SceneName(), "<Unknown>");
    StepFrames(1);
    EXPECT_EQ(fw::SceneController::ActiveControllerCount(), 0u);
}

TEST_F(SceneControllerTest, TheBackKeyInAStartedSceneQuitsThroughTheController) {
    StartKernel();
    OpenScene(kSceneA);
    // This press comes while the controller is still starting and does not yet listen, so it must
    // be lost and not kept for later.
    PressBack();
    EXPECT_FALSE(engine().quitRequested()) << "not before the scene has started";
    StepFrames(2);
    ASSERT_TRUE(Controller()->ReadyToRun());
    EXPECT_EQ(backButtons().ListenerCount(), 1u);
    PressBack();
    EXPECT_TRUE(engine().quitRequested());
}

TEST_F(SceneControllerTest, AListenerRegisteredLaterTakesTheBackKeyFirst) {
    StartKernel();
    OpenScene(kSceneA);
    StepFrames(3);
    BackKeyTaker taker;
    // The controller registered when its scene started, so the taker is the newer listener. It
    // gets the press and the controller does not, which is why no quit is requested.
    backButtons().AddListener(&taker);
    PressBack();
    EXPECT_EQ(taker.presses, 1);
    EXPECT_FALSE(engine().quitRequested());
    // The taker is a local object, so the service must drop its pointer before the test returns.
    backButtons().RemoveListener(&taker);
}

TEST_F(SceneControllerTest, AControllerAskedToUnloadDuringItsEntryPhaseNeverTakesTheBackKey) {
    StartKernel();
    OpenScene(kGated);
    StepFrames(2);
    fw::SceneController* c = Controller();
    ASSERT_FALSE(c->ReadyToRun());
    // The unload request arrives while the gate still holds the entry phase open. Opening the gate
    // lets that phase end, and the controller becomes ready to run and to unload without
    // registering for the back key.
    c->PrepareToUnload();
    engine::GameObject::Find("Gate")->GetComponent<GateEntry>()->Open();
    StepFrames(3);
    ASSERT_TRUE(c->ReadyToRun());
    ASSERT_TRUE(c->ReadyToUnload());
    EXPECT_EQ(backButtons().ListenerCount(), 0u);

    // The scene goes; a back press afterwards reaches no dead controller.
    OpenScene(kPlain);
    StepFrames(1);
    // With the gated scene gone, this press would reach a destroyed controller if one had stayed
    // registered.
    PressBack();
    EXPECT_EQ(backButtons().ListenerCount(), 0u);
}

TEST_F(SceneControllerTest, AStartedControllerLeavesTheBackKeyWhenItsSceneCloses) {
    StartKernel();
    OpenScene(kSceneA);
    StepFrames(3);
    ASSERT_EQ(backButtons().ListenerCount(), 1u);
    manager().SwitchScene(kPlain);
    StepFrames(1);
    // The listener is gone one frame after the switch was requested, before the wait for the new
    // scene begins, so a press during the change cannot quit the game.
    EXPECT_EQ(backButtons().ListenerCount(), 0u);
    ASSERT_TRUE(StepFramesUntil([&] { return ActiveScene() == kPlain; }));
    PressBack();
    EXPECT_FALSE(engine().quitRequested()) << "no scene controller, no default action";
}

} // namespace
} // namespace scenetest
