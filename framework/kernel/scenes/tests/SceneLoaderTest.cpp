// Switching scenes through the full scene manager: loader endings, the pending-load rule, the name
// mapping and the controllers' exits before the old scene goes.
#include "framework/core/tasks/EnumerableAction.h"
#include "framework/kernel/scenes/SceneLoaderTask.h"
#include "framework/kernel/scenes/tests/SceneTestSupport.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/time/Time.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

namespace scenetest {
namespace {

// A preload that yields once and throws when it is resumed. The failure therefore comes after the
// start, and a second request made in the same frame still finds the first one pending.
fw::EnumerableActionPtr<> ThrowingPreload() {
    return fw::EnumerableAction::Create(engine::RoutineFactory([]() -> engine::Routine {
                                            co_yield nullptr;
                                            throw std::runtime_error("preload failed");
                                        }),
                                        1, "throwing preload");
}

struct Request {
    std::string scene;
    bool failingPreload = false;
};

// One row of the table: endings runs parallel to requests, while sceneLoaded lists the names the
// manager is expected to raise, in order, and can be shorter or empty.
struct EndingCase {
    const char* name;
    std::vector<Request> requests; // all started in the same frame, in order
    std::vector<fw::TaskEnding> endings;
    std::string finalScene;
    std::vector<std::string> sceneLoaded;
};

class SceneLoaderEndings : public SceneFixture, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(SceneLoaderEndings, ReportTheRealOutcomeAndFreeThePendingPlace) {
    const EndingCase& c = GetParam();
    StartKernel();
    OpenScene(kPlain);
    // Keeps the active scene next to the announced name, so a SceneLoaded raised too early is
    // caught even if the final scene is right.
    struct Loaded {
        std::string name;
        std::string activeWhenRaised;
    };
    std::vector<Loaded> loaded;
    manager().SceneLoaded().Subscribe([&](const std::string& name) {
        loaded.push_back({name, ActiveScene()});
    });

    // An empty optional means that the callback has not come yet. The vector gets its full size
    // before any loader starts, since the callbacks write into it by index.
    std::vector<std::optional<fw::TaskEnding>> endings(c.requests.size());
    // No frame is stepped inside this loop. Each request after the first therefore meets the state
    // its predecessor left in the same frame, which is what the cases are about.
    for (std::size_t i = 0; i < c.requests.size(); ++i) {
        fw::PreloadActionList preload;
        if (c.requests[i].failingPreload) {
            preload.push_back(ThrowingPreload());
        }
        manager()
            .GetLoader(c.requests[i].scene, nullptr, preload)
            ->Start([&endings, i](fw::TaskEnding e) { endings[i] = e; }, -1.0f);
    }
    ASSERT_TRUE(StepFramesUntil([&] {
        for (const auto& e : endings) {
            if (!e) {
                return false;
            }
        }
        return true;
    }));
    // Gives a late or doubled SceneLoaded time to arrive before the names are compared.
    StepFrames(2);

    for (std::size_t i = 0; i < endings.size(); ++i) {
        EXPECT_EQ(*endings[i], c.endings[i]) << "request " << i << " (" << c.requests[i].scene << ")";
    }
    EXPECT_EQ(ActiveScene(), c.finalScene);
    EXPECT_FALSE(manager().PendingLoad().has_value());
    std::vector<std::string> names;
    for (const auto& l : loaded) {
        names.push_back(l.name);
        EXPECT_EQ(l.activeWhenRaised, l.name) << "SceneLoaded came before the scene existed";
    }
    EXPECT_EQ(names, c.sceneLoaded);

    // Nothing is left pending: a later switch really loads.
    loaded.clear();
    // No case ends in this scene, so the switch is a real change of scene in each of them.
    manager().SwitchScene(kSceneB);
    ASSERT_TRUE(StepFramesUntil([&] { return !loaded.empty(); }));
    EXPECT_EQ(ActiveScene(), kSceneB);
}

using E = fw::TaskEnding;
// A request for the scene that is already pending shares its fate: SameSceneTwice gives two Done,
// and SameSceneWhileItFails gives two Exception although the second request has no failing
// preload. A request for another scene waits its turn and runs even when the one before it failed,
// as in OtherSceneAfterFailure.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneLoaderEndings,
    ::testing::Values(
        EndingCase{"OneSwitch", {{kSceneA}}, {E::Done}, kSceneA, {kSceneA}},
        EndingCase{"UnknownScene", {{"NoSuchScene"}}, {E::Exception}, kPlain, {}},
        EndingCase{"FailingPreload", {{kSceneA, true}}, {E::Exception}, kPlain, {}},
        EndingCase{"SameSceneTwice", {{kSceneA}, {kSceneA}}, {E::Done, E::Done}, kSceneA, {kSceneA, kSceneA}},
        EndingCase{
            "SameSceneWhileItFails", {{kSceneA, true}, {kSceneA}}, {E::Exception, E::Exception}, kPlain, {}},
        EndingCase{"OtherSceneWaits", {{kSceneA}, {kGated}}, {E::Done, E::Done}, kGated, {kSceneA, kGated}},
        // The third request compares its scene with the pending (second) loader only.
        EndingCase{"ThirdComparesWithTheNewestPending",
                   {{kSceneA}, {kGated}, {kSceneA}},
                   {E::Done, E::Done, E::Done},
                   kSceneA,
                   {kSceneA, kGated, kSceneA}},
        EndingCase{"OtherSceneAfterFailure",
                   {{kSceneA, true}, {kGated}},
                   {E::Exception, E::Done},
                   kGated,
                   {kGated}}),
    [](const ::testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.name); });

class SceneSwitchTest : public SceneFixture {};

TEST_F(SceneSwitchTest, SameSceneRequestLoadsOnceAndEndsWithThePendingLoad) {
    StartKernel();
    OpenScene(kSceneA);
    int builds = 0;
    // Counts at the engine and not at the manager. The manager announces the name once per
    // request, as the SameSceneTwice case shows, so only the engine's event tells how often the
    // scene was really loaded.
    engine::SceneManager::sceneLoaded().Subscribe(
        [&](engine::Scene s, engine::LoadSceneMode) { builds += s.name() == kSceneB ? 1 : 0; });
    std::optional<fw::TaskEnding> first, second;
    manager().GetLoader(kSceneB, nullptr, {})->Start([&](fw::TaskEnding e) { first = e; }, -1.0f);
    auto again = manager().GetLoader(kSceneB, nullptr, {});
    again->Start([&](fw::TaskEnding e) { second = e; }, -1.0f);
    StepFrames(1);
    EXPECT_FALSE(second.has_value()) << "the second request ended before its scene was there";
    ASSERT_TRUE(StepFramesUntil([&] { return second.has_value(); }));
    // The second request may not end ahead of the load it was waiting for.
    EXPECT_TRUE(first.has_value());
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(ActiveScene(), kSceneB);
}

TEST_F(SceneSwitchTest, RequestedNamesGoThroughTheMappingAndTheLaterPairWins) {
    StartKernel([](fw::SceneManager& m) {
        // Menu is listed twice on purpose: the later pair wins, so it leads to kSceneB and not to
        // kSceneA.
        m.sceneMapping = {{"Menu", kSceneA}, {"Menu", kSceneB}, {"Farm", kGated}};
    });
    OpenScene(kPlain);
    std::vector<std::string> requested, loaded;
    manager().SceneRequested().Subscribe([&](const std::string& s) { requested.push_back(s); });
    manager().SceneLoaded().Subscribe([&](const std::string& s) { loaded.push_back(s); });

    manager().SwitchScene("Menu");
    // Waits for the first switch to end before asking for the next one, so the pending-load rule
    // plays no part here.
    ASSERT_TRUE(StepFramesUntil([&] { return loaded.size() == 1; }));
    EXPECT_EQ(ActiveScene(), kSceneB);
    manager().SwitchScene(kSceneA); // no entry: passes unchanged
    ASSERT_TRUE(StepFramesUntil([&] { return loaded.size() == 2; }));
    EXPECT_EQ(ActiveScene(), kSceneA);

    // Both events carry the name after mapping; the requested name Menu shows up only in the log
    // line below.
    EXPECT_EQ(requested, (std::vector<std::string>{kSceneB, kSceneA}));
    EXPECT_EQ(loaded, (std::vector<std::string>{kSceneB, kSceneA}));
    ExpectLogContains("requested scene Menu (mapped to ScenesTestB)");
}

TEST_F(SceneSwitchTest, ExitsFinishBeforeTheOldSceneGoesAndEntriesHoldTheNewSceneBack) {
    StartKernel();
    OpenScene(kSlowExit);
    // Held as a Ref because the test has to notice the moment when the old scene's object is
    // destroyed.
    engine::Ref<engine::GameObject> oldRoot(engine::GameObject::Find("SlowRoot"));
    ASSERT_NE(oldRoot.get(), nullptr);
    bool started = false;
    bool exitDoneWhileOldSceneLived = false;
    manager().SwitchScene(kGated);
    ASSERT_TRUE(StepFramesUntil([&] {
        // Checked on each poll, since the moment cannot be proved afterwards: the flag is set only
        // if the exit had finished while the old root was still alive.
        if (oldRoot.get() != nullptr && SlowExit::s_finishedFrame >= 0) {
            exitDoneWhileOldSceneLived = true;
        }
        return ActiveScene() == kGated;
    }));
    EXPECT_EQ(oldRoot.get(), nullptr);
    EXPECT_TRUE(exitDoneWhileOldSceneLived);

    fw::SceneController* controller = fw::SceneController::CurrentController();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->SceneName(), kGated);
    // Subscribing this late works because the closed gate holds the scene's start back; without it
    // SceneStarted could already have been raised.
    controller->SceneStarted().Subscribe([&] { started = true; });
    // Ten frames without a start show that the scene is really held, not just slow. Opening the
    // gate then lets it start within two frames.
    StepFrames(10);
    EXPECT_FALSE(started);
    EXPECT_FALSE(controller->ReadyToRun());
    engine::GameObject::Find("Gate")->GetComponent<GateEntry>()->Open();
    StepFrames(2);
    EXPECT_TRUE(started);
    EXPECT_TRUE(controller->ReadyToRun());
}

TEST_F(SceneSwitchTest, AClosingSceneThatNeverGetsReadyIsClosedAfterTheTimeout) {
    StartKernel([](fw::SceneManager& m) { m.sceneUnloadTimeout = 0.5f; });
    OpenScene(kSceneA);
    // The exit hangs under the current controller, so the closing scene has to wait for it.
    auto* exit =
        engine::GameObject::Create("StuckExit", fw::SceneController::CurrentController()->transform())
            ->AddComponent<SlowExit>();
    // Far more frames than the test will ever step, so only the unload timeout of 0.5 s can end
    // the wait.
    exit->frames = 1000000;
    std::vector<std::string> loaded;
    manager().SceneLoaded().Subscribe([&](const std::string& s) { loaded.push_back(s); });
    const float start = engine::Time::realtimeSinceStartup();
    manager().SwitchScene(kSceneB);
    ASSERT_TRUE(StepFramesUntil([&] { return !loaded.empty(); }));
    // Measured in real time from just before the switch. A shorter time would mean that the scene
    // was closed without being given its full timeout.
    EXPECT_GT(engine::Time::realtimeSinceStartup() - start, 0.5f);
    ExpectLogContains("scene ScenesTestA received SceneClosing without being ready!");
    EXPECT_EQ(ActiveScene(), kSceneB);
}

TEST_F(SceneSwitchTest, WithoutAControllerTheKernelStandsInAndIsReadyAtOnce) {
    StartKernel([this](fw::SceneManager& m) {
        // A default transition is set so that the missing transition events below cannot be
        // explained by there being nothing to play.
        m.defaultSceneTransition = engine::Ref<fw::SceneTransition>(FadeTemplate(0.5f, 0.5f));
    });
    OpenScene(kPlain);
    fw::ISceneController* current = fw::SceneController::Current();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->SceneName(), "<Unknown>");
    EXPECT_TRUE(current->ReadyToUnload());
    EXPECT_FALSE(current->AddExit(nullptr));
    bool loaded = false;
    int transitionEvents = 0;
    manager().SceneLoaded().Subscribe([&](const std::string&) { loaded = true; });
    manager().TransitionOutStarted().Subscribe([&](const std::string&) { ++transitionEvents; });
    manager().TransitionInStarted().Subscribe([&](const std::string&) { ++transitionEvents; });
    manager().SwitchScene(kSceneA);
    // Only five frames are allowed, so a switch that waited for exits or for the fade to play
    // would fail here.
    ASSERT_TRUE(StepFramesUntil([&] { return loaded; }, 5));

    // The copy was placed under the kernel, which runs no exits: it never plays.
    engine::GameObject* copy = engine::GameObject::Find("Fade(Clone)");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->parent(), fw::GameApplication::Instance()->transform());
    EXPECT_EQ(copy->GetComponent<fw::SceneTransition>()->stage(), fw::SceneTransition::Stage::Inactive);
    // A few more frames catch a transition that would begin late, after the load.
    StepFrames(5);
    EXPECT_EQ(transitionEvents, 0);
}

} // namespace
} // namespace scenetest
