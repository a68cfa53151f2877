// The start-up road from the build's first scene to the map: the expansion-file scene, the init
// scene with the kernel's start chain, the cover page and the map; the tracking steps, the A/B
// wait, the once-per-process session start, the cover page's reset and offer steps, and what a
// second start finds of the player's goods.
#include "game/core/analytics/GameDDNAManager.h"
#include "analytics/MirraFlurry.h"
#include "studio/core/debug/CommonDebugData.h"
#include "debug/ProductionModeSwitch.h"
#include "debug/tools/ABTestDebugItemButton.h"
#include "debug/tools/ABTestDebugPopup.h"
#include "debug/tools/ComABTestDebugPopup.h"
#include "framework/services/platform/LpxSignals.h"
#include "runtime/engine/ui/Button.h"
#include "framework/core/logging/CoreLogger.h"
#include "framework/data/tests/GameDbTestSupport.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "framework/kernel/boot/GameApplication.h"
#include "framework/kernel/boot/GameDbModule.h"
#include "framework/kernel/boot/GameInitializer.h"
#include "framework/kernel/injection/StrangeRoot.h"
#include "game/core/ABTestManager.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/GameModuleManager.h"
#include "game/core/GameModulePreInitializer.h"
#include "game/core/GameRecordStateModel.h"
#include "game/ui/StoryStepData.h"
#include "game/world/CoverPageSceneManager.h"
#include "game/world/GameAgeGateManagerView.h"
#include "game/world/GameObbSceneManager.h"
#include "game/progress/profile/MirraGcGpgsService.h"
#include "runtime/sdk/PrivacyConsentSdk.h"
#include "online/liveops/GameTopRewardManager.h"
#include "online/save/StartPageUtil.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/scenes/SceneManager.h"
#include "runtime/engine/scenes/SceneRegistry.h"
#include "runtime/engine/time/Time.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/data/MirraGlobalData.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/scenes/MirraSceneSignals.h"
#include "studio/core/settings/DebugSettings.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

namespace startroadtest {

using studio::MirraSceneID;

// Runs the start chain with real managers over a temporary database, in small registered scenes
// that hold only the objects the road needs. A test loads ObbScene, steps until the map is active,
// and then reads the record, the log and the captured analytics events. Later cover pages are
// reached from the map within the same process. A second process is imitated by RestartEngine,
// ListenToTheWorld and ResetStatics, in that order, because the start-up code keeps state in
// statics that would otherwise carry over.
class StartUpRoadTest : public hftest::EngineFixture {
protected:
    // TearDown unregisters the scenes through this list, so a scene registered in SetUp has to be
    // named here too.
    static constexpr const char* kScenes[] = {"ObbScene", "Boot", "StartPage", "CoverPage", "MainScene"};

    // Paths, database and statics are prepared before the templates and scenes are registered.
    // Nothing of the road runs yet; it starts when a test loads ObbScene.
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        engine::ApplicationPaths paths;
        paths.streamingAssetsPath = (tempRoot() / "StreamingAssets").string();
        engine::Application::Configure(paths);
        // This is the database as the build would carry it. The tests read the player's own copy
        // from the persistent data path.
        fw::testdata::BuildDatabase(tempRoot() / "StreamingAssets" / "DB" / "game.db");
        engine::Resources::set_root(std::string(HF_SOURCE_DIR) + "/assets/Resources");
        ResetStatics();
        engine::Templates::Register("Framework/Lumora_Application", [] {
            auto* root = engine::GameObject::Create("Lumora_Application");
            root->AddComponent<fw::GameApplication>();
            root->AddComponent<fw::GameDbModule>();
            engine::GameObject::Create("StrangeRoot", root->transform())->AddComponent<fw::StrangeRoot>();
            return root;
        });
        engine::Templates::Register("StartRoadTest/Initializer", [] {
            auto* go = engine::GameObject::Create("Initializer");
            // The opening scene is named StartPage, but the road goes on to CoverPage because
            // ListenToTheWorld switches the start page off.
            go->AddComponent<fw::GameInitializer>()->openingScene = "StartPage";
            go->AddComponent<game::GameModulePreInitializer>();
            return go;
        });
        engine::SceneRegistry::Register("ObbScene", -1, [](engine::Scene) {
            // The switch is created first so that it can be handed to the manager before the
            // scene's first frame.
            auto* modeSwitch =
                engine::GameObject::Create("ProductionModeSwitch")->AddComponent<debugtools::ProductionModeSwitch>();
            auto* manager = engine::GameObject::Create("SceneManager")->AddComponent<game::GameObbSceneManager>();
            manager->m_ModeSwitch = engine::Ref<debugtools::ProductionModeSwitch>(modeSwitch);
        });
        engine::SceneRegistry::Register("Boot", -1, [](engine::Scene) {
            // The assets control is created ahead of the initializer, whose start chain then finds
            // it in the scene.
            engine::GameObject::Create("GameAssetsControl")->AddComponent<game::GameAssetsControl>();
            engine::Object::Instantiate(engine::Templates::Load("StartRoadTest/Initializer"));
        });
        engine::SceneRegistry::Register("StartPage", -1, [](engine::Scene) { engine::GameObject::Create("StartPage"); });
        engine::SceneRegistry::Register("CoverPage", -1, [](engine::Scene) {
            engine::GameObject::Create("SceneManager")->AddComponent<game::CoverPageSceneManager>();
        });
        engine::SceneRegistry::Register("MainScene", -1, [](engine::Scene) { engine::GameObject::Create("Map"); });
        ListenToTheWorld();
    }

    void TearDown() override {
        // The listener captures the fixture, so it is removed before anything else is torn down.
        analytics::MirraFlurry::set_EventListener(nullptr);
        hftest::EngineFixture::TearDown();
        for (const char* name : kScenes) {
            engine::SceneRegistry::Unregister(name);
        }
        engine::Templates::Unregister("StartRoadTest/Initializer");
        engine::Templates::Unregister("Framework/Lumora_Application");
        ResetStatics();
        engine::Application::ResetForTests();
    }

    // Brings the process-wide state back to that of a new process. The build counts as a store
    // build afterwards, and a test that needs a development build has to switch it on again.
    static void ResetStatics() {
        fw::CoreLogger::ResetForTests();
        fw::GameApplication::ResetStaticsForTests();
        fw::BuildSettings::Reset();
        fw::BuildSettings::set_DevelopmentBuild(false);
        game::GameAssetsControl::ResetForTests();
    }

    // Per-world hooks: a new engine (a second start) needs them again.
    void ListenToTheWorld() {
        // Without this the road would stop over at the start page on its way to the cover page.
        online::StartPageUtil::set_SkipStartPage(true);
        // Earlier events are dropped, so counts taken after a restart belong to the new process
        // alone.
        events.clear();
        analytics::MirraFlurry::set_EventListener(
            [this](const std::string& name, const analytics::MirraFlurry::Parameters& parameters) {
                events.push_back({name, parameters});
            });
    }

    std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }

    // Loads the first scene and steps until the map is the active scene.
    void RunToTheMap() {
        engine::SceneManager::LoadScene("ObbScene");
        StepUntilMap();
    }
    // Until the map is the active scene and the switch into it has ended.
    void StepUntilMap(float maxSeconds = 20.0f) {
        // The map can be the active scene while the switch into it is still running. Waiting until
        // the switch control is null keeps a test from asking for another scene in the middle of a
        // switch.
        auto arrived = [this] {
            return ActiveScene() == "MainScene" && studio::MirraMainController::sceneSwitchControl() == nullptr;
        };
        // The limit is counted in stepped time, so a road that gets stuck ends in the assertion
        // below instead of looping forever.
        for (float t = 0.0f; t < maxSeconds && !arrived(); t += 0.1f) {
            StepSeconds(0.1f);
        }
        ASSERT_EQ(ActiveScene(), "MainScene");
    }
    // From the map through a cover page and back.
    void ThroughTheCoverPageAgain() {
        bool coverLoaded = false;
        // Listens to the load event instead of polling the active scene, because the cover page
        // could come and go within one 0.1 s step.
        auto watch = engine::SceneManager::sceneLoaded().SubscribeScoped(
            [&coverLoaded](engine::Scene scene, engine::LoadSceneMode) {
                coverLoaded = coverLoaded || scene.name() == "CoverPage";
            });
        studio::MirraMainController::EnterScene(MirraSceneID::CoverPage);
        for (float t = 0.0f; t < 5.0f && !coverLoaded; t += 0.1f) {
            StepSeconds(0.1f);
        }
        ASSERT_TRUE(coverLoaded);
        // Needed after the cover page has been seen: until then the map the test started from
        // could be mistaken for the arrival.
        StepUntilMap();
    }

    // Collects the step names in the order the events arrived. An event without that parameter, or
    // with one that is not a string, throws and so fails the test.
    std::vector<std::string> EndedSteps() const {
        std::vector<std::string> steps;
        for (const auto& e : events) {
            if (e.name == "gameLoadingTrack") {
                steps.push_back(std::any_cast<std::string>(e.parameters.at("loadingStepName")));
            }
        }
        return steps;
    }
    // The pointers lead into the events vector, so they are valid only until the next event is
    // recorded or the list is cleared.
    std::vector<const analytics::MirraFlurry::RecordedEvent*> EventsNamed(const std::string& name) const {
        std::vector<const analytics::MirraFlurry::RecordedEvent*> found;
        for (const auto& e : events) {
            if (e.name == name) {
                found.push_back(&e);
            }
        }
        return found;
    }
    // The index of the first captured line holding the text, or -1.
    int LogIndex(const std::string& text) {
        // Searches a copy of the captured lines from the start. Tests compare two indexes to prove
        // an order, and use a result below zero to prove that a line was not logged.
        const auto lines = log().Lines();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].message.find(text) != std::string::npos) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    // Fetched from the current context, so a test has to ask again after a restart instead of
    // keeping the old pointer.
    std::shared_ptr<game::GameRecordStateModel> Record() {
        return studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>();
    }

    std::vector<analytics::MirraFlurry::RecordedEvent> events;
};

TEST_F(StartUpRoadTest, TheRoadRunsFromTheExpansionFileSceneToTheMapWithItsStepsInOrder) {
    std::vector<std::string> loads;
    // Subscribed before the first load, so that ObbScene itself is on the list.
    auto watch = engine::SceneManager::sceneLoaded().SubscribeScoped(
        [&loads](engine::Scene scene, engine::LoadSceneMode) { loads.push_back(scene.name()); });
    RunToTheMap();
    // A fatal assertion inside a helper leaves only the helper. The test has to check for it and
    // return, or it would go on without having reached the map.
    if (HasFatalFailure()) {
        return;
    }
    // The start page is skipped: the cover page comes first after the init scene.
    const std::vector<std::string> expectedLoads = {"ObbScene", "Boot", "CoverPage", "MainScene"};
    std::vector<std::string> real;
    for (const auto& name : loads) {
        // Loads of the scene named "Empty" are left out, so the list can be compared with the
        // road's own scenes.
        if (name != "Empty") {
            real.push_back(name);
        }
    }
    EXPECT_EQ(real, expectedLoads);
    // "4_SwitchStartPage" stays open on this road; every other step ends once, in order.
    const std::vector<std::string> expectedSteps = {"0_StartGame",   "1_Prepare",           "2_SwitchInitScene",
                                                    "3_InInitScene", "6_SwitchLoadingScene", "7_InLoadingScene"};
    EXPECT_EQ(EndedSteps(), expectedSteps);
    game::GameModuleManager* modules = game::GameModuleManager::Instance();
    ASSERT_NE(modules, nullptr);
    EXPECT_TRUE(modules->IsPreStarted());
    ExpectLogContains("GameObbSceneManager->CheckObb: the build ships no expansion file");
    // One pass through the expansion-file scene counts one launch, from nothing to 1.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(debugtools::ProductionModeSwitch::kLaunchCountKey), 1);
    EXPECT_TRUE(game::ABTestManager::Instance()->allABTestReady());
    EXPECT_TRUE(studio::MirraGlobalData::m_GamePlayIsStarted());
    const auto sessions = EventsNamed("sessionStart");
    ASSERT_EQ(sessions.size(), 1u);
    // A new player's record starts at level 1, and the session event reports that level.
    EXPECT_EQ(std::any_cast<int>(sessions[0]->parameters.at("userLevel")), 1);
    EXPECT_FALSE(online::GameTopRewardManager::HasEnterMainScene()) << "the cover page cleared it";
}

// With the A/B request switch on the tests settle over frames; the cover page enters the map only
// once they are ready.
TEST_F(StartUpRoadTest, TheCoverPageWaitsForTheABTestsBeforeItEntersTheMap) {
    // -1 means not seen yet, so a cover page that never loads is caught by the assertion on
    // coverFrame.
    int coverFrame = -1;
    int readyFrame = -1;
    bool readyWhenTheMapLoaded = false;
    // Declared outside the handler because the subscription would end with the handler's scope,
    // before the tests complete.
    base::Subscription complete;
    auto watch = engine::SceneManager::sceneLoaded().SubscribeScoped([&](engine::Scene scene, engine::LoadSceneMode) {
        if (scene.name() == "CoverPage") {
            // The debug settings are in place once the kernel has started.
            studio::CommonDebugData::set_IsABTestRequestEnabled(true);
            coverFrame = engine::Time::frameCount();
            // Subscribed while the cover page loads, so the completion of its test run is not
            // missed.
            complete = game::ABTestManager::Instance()->OnCompleteAction.SubscribeScoped(
                [&readyFrame] { readyFrame = engine::Time::frameCount(); });
        }
        if (scene.name() == "MainScene") {
            // Read at the moment the map loads. A check at the end of the test would pass even if
            // the tests had become ready only after the map was entered.
            readyWhenTheMapLoaded = game::ABTestManager::Instance()->allABTestReady();
        }
    });
    RunToTheMap();
    if (HasFatalFailure()) {
        return;
    }
    EXPECT_TRUE(readyWhenTheMapLoaded);
    ASSERT_GE(coverFrame, 0);
    // A later frame is required, not the same one, since completing at once would not show that
    // the cover page waits.
    EXPECT_GT(readyFrame, coverFrame) << "the tests settled over frames";
    const int runEnd = LogIndex("ABTestManager:: RequestABTest end");
    const int leaving = LogIndex("MirraSceneSwitchControl->LoadScene: start CoverPage -> Map");
    // Must be checked first: a missing line gives -1, which would pass the comparison below by
    // accident.
    ASSERT_GE(runEnd, 0);
    EXPECT_LT(runEnd, leaving);
}

// Only the first cover page of a process starts a session; the next process starts its own.
TEST_F(StartUpRoadTest, OnlyTheFirstCoverPageOfAProcessStartsASession) {
    RunToTheMap();
    if (HasFatalFailure()) {
        return;
    }
    auto signal = studio::MirraRoot::TryGetInstance<fw::LpxSessionStartSignal>();
    ASSERT_NE(signal, nullptr);
    int dispatched = 0;
    // Added after the first session has started, so the counter sees only what the second cover
    // page dispatches.
    signal->AddListener([&dispatched] { ++dispatched; });
    ThroughTheCoverPageAgain();
    if (HasFatalFailure()) {
        return;
    }
    EXPECT_EQ(EventsNamed("sessionStart").size(), 1u);
    EXPECT_EQ(dispatched, 0) << "the second cover page dispatched the session start";

    // The restart drops the world, the hooks are attached to the new one, and the statics are
    // cleared last, before the road runs again.
    RestartEngine();
    ListenToTheWorld();
    ResetStatics();
    // Checked before the second run, since the road raises this flag again.
    EXPECT_FALSE(studio::MirraGlobalData::m_GamePlayIsStarted());
    RunToTheMap();
    if (HasFatalFailure()) {
        return;
    }
    // The event list was emptied by ListenToTheWorld, so the single event is the new process's
    // own.
    EXPECT_EQ(EventsNamed("sessionStart").size(), 1u) << "a new process, a new session";
}

// The A/B results reach only their handler: the player's goods are not put back to the tables'
// starting amounts by the next start.
TEST_F(StartUpRoadTest, TheGoodsSurviveASecondStart) {
    RunToTheMap();
    if (HasFatalFailure()) {
        return;
    }
    game::GameGoodsControl* goods = game::GameGoodsControl::Instance();
    ASSERT_NE(goods, nullptr);
    ASSERT_NE(goods->GetGoodsByName("Wheat"), nullptr);
    // The starting amount is read and not written out as a number, so the test holds whatever the
    // tables give a new player.
    const int start = goods->GetGoodsByName("Wheat")->count;
    game::GameGoodsData wheat;
    wheat.name = "Wheat";
    wheat.count = 32;
    // With true the count is added: the goods go from start to start + 32.
    goods->ChangeGoodsCount(true, {wheat});
    ASSERT_EQ(goods->GetGoodsByName("Wheat")->count, start + 32);

    RestartEngine();
    ListenToTheWorld();
    ResetStatics();
    RunToTheMap();
    if (HasFatalFailure()) {
        return;
    }
    // The earlier pointer belonged to the engine before the restart, so the instance is fetched
    // again.
    goods = game::GameGoodsControl::Instance();
    ASSERT_NE(goods, nullptr);
    ASSERT_NE(goods->GetGoodsByName("Wheat"), nullptr);
    EXPECT_EQ(goods->GetGoodsByName("Wheat")->count, start + 32);
    // The player's copy of the database is read directly, to show that the amount is in storage
    // and not just in memory.
    const auto dbFile = persistentDataPath() / "DB" / "game.db";
    const std::string stored =
        fw::testdata::QueryText(dbFile, "SELECT state_data FROM state WHERE state_id = 'GameRecordState'");
    // The searched pieces contain no spaces because the stored state is compact JSON.
    EXPECT_NE(stored.find("\"Wheat\":{"), std::string::npos);
    EXPECT_NE(stored.find("\"count\":" + std::to_string(start + 32)), std::string::npos) << stored;
}

// A reset due from an early version puts the player back to level 4 once; the next cover page
// leaves the progress alone.
TEST_F(StartUpRoadTest, ADueResetPutsThePlayerBackToLevelFourOnce) {
    RunToTheMap();
    if (HasFatalFailure()) {
        return;
    }
    auto record = Record();
    ASSERT_NE(record, nullptr);
    // Each value differs from what the reset leaves behind, so a field that was not reset would
    // show: level 12 against 4, experience 340 against 0, and a filled effect list against an
    // empty one.
    record->set_level(12);
    record->set_xp(340);
    record->set_lvUpEffect({11, 12});
    // 1 means that a reset is due. The cover page carries it out and moves the flag to 2, which
    // keeps later cover pages from repeating it.
    record->set_needResetProgress(1);
    record->SaveState();
    ThroughTheCoverPageAgain();
    if (HasFatalFailure()) {
        return;
    }
    EXPECT_EQ(record->level(), 4);
    EXPECT_EQ(record->xp(), 0);
    EXPECT_TRUE(record->lvUpEffect().empty());
    EXPECT_EQ(record->FlowStep(), 13);
    EXPECT_EQ(record->needResetProgress(), 2) << "the popup on the map is due";
    const auto& crumbs = game::GameDDNAManager::Instance()->Breadcrumbs();
    // rfind with position 0 compares only the start of the text, so the rest of the entry may
    // vary. Exactly one entry shows that the reset ran once.
    EXPECT_EQ(std::count_if(crumbs.begin(), crumbs.end(),
                            [](const std::string& c) { return c.rfind("CoverPage_ResetUserLevel_4_lv[", 0) == 0; }),
              1);

    // Level 6 lies above the reset level, so a second reset would be seen as a drop to 4.
    record->set_level(6);
    record->SaveState();
    ThroughTheCoverPageAgain();
    EXPECT_EQ(record->level(), 6) << "a reset flag of 2 resets nothing";
}

// The cover page's record steps: the spin wheel unlocks without a popup for a player past day 6,
// and an expired starter offer (steps 1 to 4) moves on to step 5.
TEST_F(StartUpRoadTest, TheCoverPageUnlocksTheWheelAndMovesAnExpiredOfferOn) {
    RunToTheMap();
    if (HasFatalFailure()) {
        return;
    }
    // The first four fields prepare the record, and the last two say what the cover page should
    // leave in it.
    struct Case {
        int day;
        int status;
        int offerStep;
        bool offerExpired;
        bool wheelUnlocked;
        int offerStepAfter;
    };
    // Day 7 unlocks the wheel even with status 0, while day 6 does so with status 2 but not with
    // status 1, and day 3 does not even with status 3. For the offer, the expired steps 1 and 4
    // move to 5, step 3 stays because it still runs, and step 6 stays although expired because it
    // lies outside 1 to 4.
    const std::vector<Case> cases = {
        {7, 0, 1, true, true, 5},
        {6, 2, 4, true, true, 5},
        {6, 1, 3, false, false, 3},
        {3, 3, 6, true, false, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "day " << c.day << " status " << c.status << " step " << c.offerStep);
        auto record = Record();
        ASSERT_NE(record, nullptr);
        game::StoryStepData step;
        step.SetDay(c.day);
        step.curStatus = c.status;
        // The story is cleared first, so this one step alone decides which day the player has
        // reached.
        record->curStory().clear();
        record->curStory()[step.cluster] = step;
        // The wheel starts locked and in state 3, so both outcomes can be told apart: unlocking
        // sets the state to 0, and otherwise the 3 remains.
        record->set_IsCanShowSpinWheel(false);
        record->set_IsFirstOPenSpinWheel(true);
        record->set_SpinWheelState(3);
        record->SetData(game::CoverPageSceneManager::kSpecialOfferStepKey, c.offerStep);
        // Set one hour before or after the record's own clock, which is the time the offer is
        // measured against.
        record->set_specialOfferTime(record->nowTime().AddHours(c.offerExpired ? -1.0 : 1.0));
        record->SaveState();
        ThroughTheCoverPageAgain();
        if (HasFatalFailure()) {
            return;
        }
        EXPECT_EQ(record->IsCanShowSpinWheel(), c.wheelUnlocked);
        // The first-open mark is the reverse of the unlock: unlocking here clears it, so no popup
        // is due, and a locked wheel keeps it.
        EXPECT_EQ(record->IsFirstOPenSpinWheel(), !c.wheelUnlocked);
        EXPECT_EQ(record->SpinWheelState(), c.wheelUnlocked ? 0 : 3);
        EXPECT_EQ(record->GetInt(game::CoverPageSceneManager::kSpecialOfferStepKey), c.offerStepAfter);
    }
}

// The age gate hands the age to the SDK's privacy settings and keeps it in the stored record; the
// games service opens from 13.
TEST_F(StartUpRoadTest, TheAgeGateGivesTheAgeToTheSdkAndKeepsItInTheRecord) {
    RunToTheMap();
    if (HasFatalFailure()) {
        return;
    }
    // The view is put on an object by hand, since the map scene of this fixture holds nothing but
    // a plain object.
    auto* gate = engine::GameObject::Create("GameAgeGatePopup")->AddComponent<game::GameAgeGateManagerView>();
    game::MirraGcGpgsService* service = game::MirraGcGpgsService::Instance();
    ASSERT_NE(service, nullptr);
    // Checked before any age is given, so the later true can only come from SetSaveAge.
    EXPECT_FALSE(service->AgeGateAgeSelected());
    struct Case {
        int age;
        bool allowed;
    };
    // 12 and 13 lie on either side of the limit. The second pass also shows that a new age
    // replaces the earlier one.
    for (const Case c : {Case{12, false}, Case{13, true}}) {
        gate->SetSaveAge(c.age, true);
        EXPECT_EQ(sdk::PrivacyConsentSdk::Current().Age(), c.age);
        EXPECT_TRUE(service->AgeGateAgeSelected());
        EXPECT_EQ(service->IsGcGpgsAllowed(), c.allowed) << c.age;
        // The file is read again in each pass, so the key must be in storage as soon as the age
        // has been set.
        const std::string stored = fw::testdata::QueryText(
            persistentDataPath() / "DB" / "game.db", "SELECT state_data FROM state WHERE state_id = 'GameRecordState'");
        EXPECT_NE(stored.find("\"GameAgeGateAgeKey\""), std::string::npos);
    }
}

} // namespace startroadtest

namespace startroadtest {

// With the A/B-test debug switch on, the first cover page shows the group chooser and runs the A/B
// tests only when the chooser closes; without the switch the tests run at once.
TEST_F(StartUpRoadTest, TheABTestDebugChooserComesBeforeTheABTestsAndItsCloseRunsThemOnce) {
    // The text names the case in failure output. The two switches are separate because the chooser
    // needs both of them.
    struct Case {
        const char* what;
        bool switchOn;
        bool development;
    };
    for (const Case& c : {Case{"chooser switch off", false, true}, Case{"chooser switch on in a store build", true, false},
                          Case{"chooser switch on", true, true}}) {
        SCOPED_TRACE(c.what);
        const bool chooserSwitch = c.switchOn && c.development;
        // Every case starts as a new process, because only the first cover page of a process shows
        // the chooser.
        RestartEngine();
        ListenToTheWorld();
        ResetStatics();
        // The log is searched for the start and end of a run below, so lines from the previous
        // case must be gone.
        ClearLog();
        bool coverLoaded = false;
        auto watch = engine::SceneManager::sceneLoaded().SubscribeScoped(
            [&](engine::Scene scene, engine::LoadSceneMode) {
                if (scene.name() == "CoverPage") {
                    coverLoaded = true;
                    // Set when the cover page loads and not earlier, because the debug settings
                    // exist only after the kernel has started, and ResetStatics has just made this
                    // a store build.
                    fw::BuildSettings::set_DevelopmentBuild(c.development);
                    studio::DebugSettings::Instance()->set_IsEnabled(true);
                    studio::CommonDebugData::SettingsInstance()->m_IsABTestDebugEnabled = c.switchOn;
                    studio::CommonDebugData::set_IsABTestRequestEnabled(true);
                }
            });
        engine::SceneManager::LoadScene("ObbScene");
        // Ends at whichever comes first, the map or the chooser. The cases without a chooser then
        // finish their way to the map below.
        for (float t = 0.0f; t < 20.0f && ActiveScene() != "MainScene" &&
                             engine::Object::FindObjectOfType<debugtools::ABTestDebugPopup>() == nullptr;
             t += 0.1f) {
            StepSeconds(0.1f);
        }
        ASSERT_TRUE(coverLoaded);
        if (!chooserSwitch) {
            StepUntilMap();
            EXPECT_TRUE(game::ABTestManager::Instance()->allABTestReady());
            EXPECT_EQ(engine::Object::FindObjectOfType<debugtools::ABTestDebugPopup>(), nullptr);
            continue;
        }
        auto* chooser = engine::Object::FindObjectOfType<debugtools::ABTestDebugPopup>();
        ASSERT_NE(chooser, nullptr);
        // The cover page waits as long as the chooser is open; the tests have not started.
        StepSeconds(3.0f);
        EXPECT_EQ(ActiveScene(), "CoverPage");
        // An index below zero means that the line was never logged, so no run has begun while the
        // chooser is open.
        EXPECT_LT(LogIndex("ABTestManager:: RequestABTest start"), 0);
        // The tester puts the first test into its "gems100" group, then closes the chooser.
        bool chosen = false;
        for (auto* button : chooser->GetComponentsInChildren<debugtools::ABTestDebugItemButton>(false)) {
            // Only the first matching button is pressed, so that no other test is changed as well.
            if (!chosen && button->GroupName() == "gems100") {
                button->m_Button->onClick().Invoke();
                chosen = true;
            }
        }
        EXPECT_TRUE(chosen);
        // The button must be set before its click is raised in the next line.
        ASSERT_TRUE(chooser->m_CloseButton);
        chooser->m_CloseButton->onClick().Invoke();
        StepUntilMap();
        EXPECT_TRUE(game::ABTestManager::Instance()->allABTestReady());
        EXPECT_GE(LogIndex("ABTestManager:: RequestABTest end"), 0);
        int runs = 0;
        for (const auto& line : log().Lines()) {
            runs += line.message.find("ABTestManager:: RequestABTest start") != std::string::npos ? 1 : 0;
        }
        // Closing the chooser must start exactly one run, even though the cover page has been
        // waiting to start it too.
        EXPECT_EQ(runs, 1);
        // The run takes the chosen group.
        ExpectLogContains("State is Included For Test Name [abtest_default_gems] Loading cached configuration::gems100");
        EXPECT_TRUE(studio::MirraGlobalData::m_GamePlayIsStarted());
    }
}

// A closing forcing popup runs the cover page's A/B check too, even while the chooser waits.
TEST_F(StartUpRoadTest, AClosingForcingPopupRunsTheCoverPagesABCheck) {
    // The switches are set while the cover page loads, in time for its decision to show the
    // chooser.
    auto watch = engine::SceneManager::sceneLoaded().SubscribeScoped([](engine::Scene scene, engine::LoadSceneMode) {
        if (scene.name() == "CoverPage") {
            fw::BuildSettings::set_DevelopmentBuild(true);
            studio::DebugSettings::Instance()->set_IsEnabled(true);
            studio::CommonDebugData::SettingsInstance()->m_IsABTestDebugEnabled = true;
            studio::CommonDebugData::set_IsABTestRequestEnabled(true);
        }
    });
    engine::SceneManager::LoadScene("ObbScene");
    for (float t = 0.0f; t < 20.0f && engine::Object::FindObjectOfType<debugtools::ABTestDebugPopup>() == nullptr;
         t += 0.1f) {
        StepSeconds(0.1f);
    }
    ASSERT_NE(engine::Object::FindObjectOfType<debugtools::ABTestDebugPopup>(), nullptr);
    // The test sends the closing signal itself, so the chooser stays open and only the popup's
    // name can make the difference.
    auto closed = studio::MirraRoot::TryGetInstance<studio::MirraPopupClosedSignal>();
    ASSERT_NE(closed, nullptr);
    closed->Dispatch("SomeOtherPopup");
    // A second is allowed to pass, so a run started by mistake would have time to appear in the
    // log.
    StepSeconds(1.0f);
    EXPECT_LT(LogIndex("ABTestManager:: RequestABTest start"), 0) << "another popup's close runs nothing";
    // The same signal with the forcing popup's name starts the tests, and the road then goes on to
    // the map although nobody closed the chooser.
    closed->Dispatch(debugtools::ComABTestDebugPopup::kPopupName);
    StepUntilMap();
    EXPECT_GE(LogIndex("ABTestManager:: RequestABTest end"), 0);
}

} // namespace startroadtest
