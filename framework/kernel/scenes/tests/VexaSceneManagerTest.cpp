// The kernel's plain scene manager and the scene signals that SceneManagerEvents derives from it.
#include "framework/kernel/scenes/VexaSceneManager.h"
#include "framework/kernel/scenes/SceneManagerEvents.h"
#include "framework/kernel/scenes/tests/SceneTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace scenetest {
namespace {

// Keeps the crumbs in the order they arrive, so a test can compare the whole trail at once.
class RecordingCrashTools : public fw::ICrashTools {
public:
    void AddBreadCrumb(const std::string& crumb) override { crumbs.push_back(crumb); }
    void ClearAllBreadCrumbs() override { crumbs.clear(); }
    std::vector<std::string> crumbs;
};

// The bool parameter is the value given to asyncLoading, so the same expectations hold for both
// ways of loading.
class VexaSceneManagerTest : public SceneFixture, public ::testing::WithParamInterface<bool> {
protected:
    fw::VexaSceneManager* Vexa() {
        // The cast gives null when the application runs with another kind of manager, so this is
        // meant for tests that use StartPlainKernel.
        return dynamic_cast<fw::VexaSceneManager*>(fw::GameApplication::Instance()->SceneManager());
    }
    // Wires by hand the signals and crash tools that the object works with. Init comes last, once
    // they are all set, and the kernel has to be started before this is called.
    std::shared_ptr<fw::SceneManagerEvents> Events() {
        auto events = std::make_shared<fw::SceneManagerEvents>();
        events->sceneLoadedSignal = std::make_shared<fw::SceneLoadedSignal>();
        events->firstSceneLoadedSignal = std::make_shared<fw::FirstSceneLoadedSignal>();
        events->gamePausedSignal = std::make_shared<fw::GamePausedSignal>();
        events->gameQuitSignal = std::make_shared<fw::GameQuitSignal>();
        events->crashTools = crashTools;
        events->Init();
        return events;
    }
    std::shared_ptr<RecordingCrashTools> crashTools = std::make_shared<RecordingCrashTools>();
};

TEST_P(VexaSceneManagerTest, SceneLoadedComesOnceTheSceneExists) {
    StartPlainKernel();
    OpenScene(kPlain);
    fw::VexaSceneManager* vexa = Vexa();
    ASSERT_NE(vexa, nullptr);
    // Set before the switch, which is the load it has to affect.
    vexa->asyncLoading = GetParam();
    std::vector<std::string> events;
    vexa->SceneRequested().Subscribe([&](const std::string& s) { events.push_back("requested " + s); });
    vexa->SceneLoadStarted().Subscribe([&](const std::string& s) { events.push_back("load-started " + s); });
    vexa->SceneLoaded().Subscribe([&](const std::string& s) {
        // Notes the active scene at the moment of the event, so an event raised while the old
        // scene was still active would show up in the text.
        events.push_back("loaded " + s + " while " + ActiveScene() + " is active");
    });
    vexa->SwitchScene(kSceneA);
    ASSERT_TRUE(StepFramesUntil([&] { return events.size() == 3; }, 50));
    EXPECT_EQ(events, (std::vector<std::string>{"requested ScenesTestA", "load-started ScenesTestA",
                                                "loaded ScenesTestA while ScenesTestA is active"}));
    EXPECT_FALSE(vexa->PendingLoad().has_value());
    // The wait above stops at the third event; these extra frames would bring out a repeated one.
    StepFrames(5);
    EXPECT_EQ(events.size(), 3u);
}

// Bool() yields false and true, which the lambda names "Sync" and "Async".
INSTANTIATE_TEST_SUITE_P(SyncAndAsync, VexaSceneManagerTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Async" : "Sync");
                         });

// Borrows the helpers for tests that run once each. They have no parameter, so GetParam() must not
// be called in them, and asyncLoading keeps the manager's own default.
class SceneSignalsTest : public VexaSceneManagerTest {};

TEST_F(SceneSignalsTest, FirstSceneLoadedSignalComesOnceFromTheDefaultManager) {
    StartPlainKernel();
    OpenScene(kPlain);
    // OpenScene goes past the manager and the events object is made after it, so the first scene
    // it reports is kSceneA and not kPlain.
    auto events = Events();
    std::vector<std::string> first, loaded;
    events->firstSceneLoadedSignal->AddListener([&](const std::string& s) { first.push_back(s); });
    events->sceneLoadedSignal->AddListener([&](const std::string& s) { loaded.push_back(s); });

    Vexa()->SwitchScene(kSceneA);
    // The first switch has to be reported before the second starts, or the two loads could
    // overlap.
    ASSERT_TRUE(StepFramesUntil([&] { return !first.empty(); }, 50));
    Vexa()->SwitchScene(kSceneB);
    ASSERT_TRUE(StepFramesUntil([&] { return ActiveScene() == kSceneB; }, 50));
    // The scene may be active before its signal has been sent, so a late or repeated signal gets
    // two more frames to arrive.
    StepFrames(2);

    EXPECT_EQ(first, (std::vector<std::string>{kSceneA}));
    EXPECT_EQ(loaded, (std::vector<std::string>{kSceneA, kSceneB}));
    // Two loads leave three crumbs: scene A gets the general one and then the one for the first
    // scene, scene B only the general one.
    EXPECT_EQ(crashTools->crumbs,
              (std::vector<std::string>{"On scene loaded: ScenesTestA", "On FIRST scene loaded: ScenesTestA",
                                        "On scene loaded: ScenesTestB"}));
}

TEST_F(SceneSignalsTest, FirstSceneLoadedSignalComesOnceFromTheFullManager) {
    StartKernel();
    OpenScene(kPlain);
    auto events = Events();
    std::vector<std::string> first;
    events->firstSceneLoadedSignal->AddListener([&](const std::string& s) { first.push_back(s); });
    manager().SwitchScene(kSceneA);
    ASSERT_TRUE(StepFramesUntil([&] { return !first.empty(); }, 50));
    manager().SwitchScene(kSceneB);
    ASSERT_TRUE(StepFramesUntil([&] { return ActiveScene() == kSceneB; }, 50));
    StepFrames(2);
    EXPECT_EQ(first, (std::vector<std::string>{kSceneA}));
}

TEST_F(SceneSignalsTest, TheEventsObjectMayOutliveTheKernelAndItsManagerComponent) {
    StartKernel();
    OpenScene(kPlain);
    auto events = Events();
    // Destroys the kernel's objects while the events object is still alive, the reverse of the
    // usual order.
    ShutdownEngine();
    events.reset(); // must not reach into the freed manager component
    SUCCEED();
}

TEST_F(SceneSignalsTest, TheAdditiveLoaderOfTheDefaultManagerLetsTheSceneIn) {
    StartPlainKernel();
    OpenScene(kSceneA);
    fw::TaskPtr loader = Vexa()->GetAdditiveLoader(kAdditive, nullptr, {});
    EXPECT_EQ(loader->Name(), "load scene ScenesTestAdditive");
    // Getting the loader does not start it; the load begins with Start.
    EXPECT_EQ(loader->State(), fw::TaskState::Ready);
    std::optional<fw::TaskEnding> ending;
    loader->Start([&](fw::TaskEnding e) { ending = e; }, 10.0f);
    // At 60 frames a second, 120 frames are 2 s, well below the 10 s limit, so a load that ended
    // only through its time limit would fail here.
    ASSERT_TRUE(StepFramesUntil([&] { return ending.has_value(); }, 120))
        << "the load must not wait for its time limit";
    EXPECT_EQ(*ending, fw::TaskEnding::Done);
    EXPECT_NE(engine::GameObject::Find("AddedThing"), nullptr);
    // The old scene's root is still there, so the load added to the running scene and did not
    // replace it.
    EXPECT_NE(engine::GameObject::Find("ScenesTestARoot"), nullptr);
}

} // namespace
} // namespace scenetest
