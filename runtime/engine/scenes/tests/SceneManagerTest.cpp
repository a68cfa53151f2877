/*
 * Drives scene loading and unloading through SceneManager, stepping a fixture engine frame by
 * frame. Requests take effect at the end of a stepped frame, so most checks follow a StepFrames
 * call. A probe component and two event subscriptions write into one shared list of strings, which
 * lets the tests compare the order of component callbacks and scene events.
 */
#include "runtime/engine/scenes/SceneManager.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/scenes/SceneRegistry.h"
#include "runtime/engine/time/Time.h"
#include "testing/engine/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace enginetest {

using engine::GameObject;
using engine::LoadSceneMode;
using engine::Ref;
using engine::Scene;
using engine::SceneManager;
using ::testing::ElementsAre;

// Points at the running test's events list; while it is null, Note drops its text.
std::vector<std::string>* g_events = nullptr;
void Note(std::string s) {
    if (g_events) {
        g_events->push_back(std::move(s));
    }
}

// Records its lifecycle calls under its object's name, so one list can tell several probes apart.
class SceneProbe : public engine::MonoBehaviour {
    HF_COMPONENT(SceneProbe, "enginetest::SceneProbe")
public:
    void Awake() override { Note(name() + ".Awake"); }
    void Start() override { Note(name() + ".Start"); }
    void OnDestroy() override { Note(name() + ".OnDestroy"); }
    void OnLevelWasLoaded(int level) override { Note(name() + ".OnLevelWasLoaded " + std::to_string(level)); }
};

// Registered under build index 1. The builder creates the root and its probe during the load,
// which is why Awake is noted before the sceneLoaded event.
HF_SCENE("TestFarm", 1, [](Scene) { GameObject::Create("FarmRoot")->AddComponent<SceneProbe>(); })
HF_SCENE("TestShop", 2, [](Scene) { GameObject::Create("ShopRoot")->AddComponent<SceneProbe>(); })

class SceneManagerTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_events = &events;
        auto& loaded = SceneManager::sceneLoaded();
        loaded.Subscribe([](Scene s, LoadSceneMode m) {
            Note("loaded " + s.name() + (m == LoadSceneMode::Single ? " single" : " additive"));
        });
        SceneManager::sceneUnloaded().Subscribe(
            [](Scene s) { Note("unloaded " + std::to_string(s.handle())); });
    }
    void TearDown() override {
        // Runs while g_events is still set, so callbacks during the engine's teardown write to a
        // live list. The pointer is cleared before the list itself goes away.
        EngineFixture::TearDown();
        g_events = nullptr;
    }
    std::vector<std::string> events;
};

TEST_F(SceneManagerTest, TheEngineStartsInTheEmptyScene) {
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Empty");
    // The persistent scene isn't counted.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    auto* go = GameObject::Create("Loose");
    EXPECT_EQ(go->scene(), SceneManager::GetActiveScene());
    EXPECT_THAT(SceneManager::GetActiveScene().GetRootGameObjects(), ElementsAre(go));
}

TEST_F(SceneManagerTest, SingleLoadCompletesAtTheEndOfTheFrameAndKeepsPersistentObjects) {
    Ref<GameObject> loose(GameObject::Create("Loose"));
    auto* keptGo = GameObject::Create("Kept");
    keptGo->AddComponent<SceneProbe>();
    GameObject::Create("KeptChild", keptGo->transform());
    // Passing the child also checks that the whole hierarchy moves to the persistent scene, not
    // just the object named.
    engine::Object::DontDestroyOnLoad(keptGo->transform()->GetChild(0)); // moves the root
    // Taken before the load, since its handle is needed in the expected events after the scene is
    // gone.
    const Scene empty = SceneManager::GetActiveScene();
    events.clear();
    bool looseAliveInLateUpdate = false;
    // Samples the object late in each frame; staying true in the loading frame shows the old scene
    // lives until the frame's end.
    engine().AddPhaseHook(engine::Engine::Phase::LateUpdate, [&] { looseAliveInLateUpdate = bool(loose); });

    // Lets time since the last load rise above 0 and gets the Start of Kept out of the way before
    // the events are cleared.
    StepFrames(3);
    events.clear();
    SceneManager::LoadScene("TestFarm");
    const float before = engine::Time::timeSinceLevelLoad();
    StepFrames(1);
    EXPECT_GT(before, 0.0f);
    EXPECT_TRUE(looseAliveInLateUpdate);
    EXPECT_FALSE(loose);
    EXPECT_FALSE(empty.IsValid());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "TestFarm");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_NE(GameObject::Find("Kept"), nullptr);
    EXPECT_NE(GameObject::Find("Kept/KeptChild"), nullptr);
    EXPECT_EQ(GameObject::Find("Kept")->scene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(engine::Time::timeSinceLevelLoad(), 0.0f);
    // The order follows LoadNow: old scene removed, new one built, sceneLoaded raised, then
    // OnLevelWasLoaded sent to persistent and new objects alike. Loose has no probe, so its
    // destruction leaves no entry.
    EXPECT_THAT(events, ElementsAre("unloaded " + std::to_string(empty.handle()), "FarmRoot.Awake",
                                    "loaded TestFarm single", "Kept.OnLevelWasLoaded 1",
                                    "FarmRoot.OnLevelWasLoaded 1"));
    events.clear();
    // The load ran in the last phase of the previous frame, so Start comes in this one.
    StepFrames(1);
    EXPECT_THAT(events, ElementsAre("FarmRoot.Start"));

    events.clear();
    SceneManager::LoadScene(2);
    StepFrames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "TestShop");
    EXPECT_THAT(events, ::testing::Contains("FarmRoot.OnDestroy"));
    EXPECT_THAT(events, ::testing::Not(::testing::Contains("Kept.OnDestroy")));
}

TEST_F(SceneManagerTest, AdditiveLoadsBuildBesideTheActiveSceneAndUnload) {
    SceneManager::LoadScene("TestFarm");
    StepFrames(1);
    SceneManager::LoadScene("TestShop", LoadSceneMode::Additive);
    StepFrames(1);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "TestFarm");
    Scene shop = SceneManager::GetSceneByName("TestShop");
    ASSERT_TRUE(shop.isLoaded());
    EXPECT_EQ(GameObject::Find("ShopRoot")->scene(), shop);
    EXPECT_EQ(SceneManager::GetSceneAt(1), shop);
    EXPECT_EQ(SceneManager::GetSceneByBuildIndex(2), shop);

    // Makes shop active so that the unload below also has to choose a new active scene.
    ASSERT_TRUE(SceneManager::SetActiveScene(shop));
    EXPECT_EQ(GameObject::Create("New")->scene(), shop);
    auto op = SceneManager::UnloadSceneAsync(shop);
    ASSERT_NE(op, nullptr);
    StepFrames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(shop.IsValid());
    EXPECT_EQ(GameObject::Find("ShopRoot"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "TestFarm");
    // Only TestFarm is left, so the request is refused at once with null instead of being queued.
    EXPECT_EQ(SceneManager::UnloadSceneAsync(SceneManager::GetActiveScene()), nullptr);
    ExpectLogContains("last loaded scene");
}

TEST_F(SceneManagerTest, TwoUnloadsInOneFrameKeepTheLastSceneLoaded) {
    SceneManager::LoadScene("TestFarm");
    StepFrames(1);
    SceneManager::LoadScene("TestShop", LoadSceneMode::Additive);
    StepFrames(1);
    Scene farm = SceneManager::GetSceneByName("TestFarm");
    Scene shop = SceneManager::GetSceneByName("TestShop");
    // Both requests are accepted because two scenes are loaded when each is made. The first unload
    // leaves one scene, so the second is refused when its turn comes.
    auto first = SceneManager::UnloadSceneAsync(farm);
    auto second = SceneManager::UnloadSceneAsync(shop);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    StepFrames(1);

    EXPECT_TRUE(first->isDone());
    EXPECT_TRUE(second->isDone()) << "a refused unload still finishes";
    ExpectLogContains("last loaded scene 'TestShop'");
    EXPECT_FALSE(farm.IsValid());
    ASSERT_TRUE(shop.isLoaded());
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    // TestFarm was active, so its unload passed the role to TestShop.
    EXPECT_EQ(SceneManager::GetActiveScene(), shop);
    EXPECT_NE(GameObject::Find("ShopRoot"), nullptr);
    // An object made now goes into the remaining scene, so the engine's shutdown destroys it.
    EXPECT_EQ(GameObject::Create("Late")->scene(), shop);
}

TEST_F(SceneManagerTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    auto op = SceneManager::LoadSceneAsync("TestFarm");
    ASSERT_NE(op, nullptr);
    op->set_allowSceneActivation(false);
    int completions = 0;
    op->completed([&](engine::AsyncOperation&) { ++completions; });
    std::vector<float> progress;
    for (int i = 0; i < 4; ++i) {
        StepFrames(1);
        progress.push_back(op->progress());
    }
    // Two steps of 0.45 reach 0.9, and the next two frames hold there because activation is
    // disallowed.
    EXPECT_THAT(progress, ElementsAre(0.45f, 0.9f, 0.9f, 0.9f));
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(GameObject::Find("FarmRoot"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Empty");

    op->set_allowSceneActivation(true);
    // One frame is enough, as the hold began in an earlier frame.
    StepFrames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "TestFarm");
}

TEST_F(SceneManagerTest, AsyncActivationComesOnALaterFrameOrAtOnceWhenCompletedImmediately) {
    auto op = SceneManager::LoadSceneAsync("TestFarm", LoadSceneMode::Additive);
    // The first frame gives 0.45 and the second 0.9; the third activates.
    StepFrames(2);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone()) << "activation waits for the frame after progress reached 0.9";
    StepFrames(1);
    EXPECT_TRUE(op->isDone());

    auto now = SceneManager::LoadSceneAsync("TestShop", LoadSceneMode::Additive);
    // Completes from the start of the load, without the two progress frames.
    EXPECT_TRUE(now->CompleteImmediately());
    EXPECT_NE(GameObject::Find("ShopRoot"), nullptr);
    StepFrames(2);
    // The three are Empty, TestFarm and TestShop, as additive loads leave Empty in place.
    EXPECT_EQ(SceneManager::sceneCount(), 3) << "not loaded a second time";
}

TEST_F(SceneManagerTest, UnknownScenesAreLoggedAndNothingIsQueued) {
    // An unknown name is logged and an unknown build index yields null; the frame that follows
    // must leave the starting scene active.
    SceneManager::LoadScene("NoSuchScene");
    ExpectLogContains("NoSuchScene");
    EXPECT_EQ(SceneManager::LoadSceneAsync(99), nullptr);
    StepFrames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Empty");
}

} // namespace enginetest
