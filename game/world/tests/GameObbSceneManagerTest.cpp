// The expansion-file scene with a scripted downloader: the download flow, a missing downloader, the
// state keys, and the wait for the server-mode switch.
#include "game/world/GameObbSceneManager.h"
#include "debug/ProductionModeSwitch.h"
#include "platform/GooglePlayObbDownloadManager.h"
#include "platform/GooglePlayObbDownloader.h"
#include "platform/OBBDownloadStateExcention.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/scenes/SceneManager.h"
#include "runtime/engine/scenes/SceneRegistry.h"
#include "runtime/sdk/ObbDownloaderSdk.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace obbscenetest {

// Drives GameObbSceneManager against a scripted expansion-file plugin and checks when, and after
// which plugin calls, it leaves its scene. The fixture registers a small init scene, so a finished
// run shows in the active scene's name. Each scene test builds a manager with MakeScene, scripts
// the plugin through ObbDownloaderSdk::Current(), steps time, then reads the manager, the log and
// the recorded calls. The manager is destroyed with its scene, so its raw pointer must not be used
// once the init scene may have loaded. The last test leaves the scene aside and checks the state
// keys directly.
class ObbSceneTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        engine::SceneRegistry::Register("ObbTestInit", -1,
                                        [](engine::Scene) { engine::GameObject::Create("Init"); });
    }
    // The base is torn down while the scene name is still registered. The name is released
    // afterwards, so the next test's SetUp can register it again.
    void TearDown() override {
        hftest::EngineFixture::TearDown();
        engine::SceneRegistry::Unregister("ObbTestInit");
    }
    // The fields are set before the test steps a frame, so the manager's frame-driven work starts
    // with them in place. Without a mode switch the Ref stays empty.
    game::GameObbSceneManager* MakeScene(bool useObb,
                                         debugtools::ProductionModeSwitch* modeSwitch = nullptr) {
        auto* manager = engine::GameObject::Create("SceneManager")->AddComponent<game::GameObbSceneManager>();
        manager->m_UseObb = useObb;
        manager->initSceneName = "ObbTestInit";
        manager->m_ModeSwitch = engine::Ref<debugtools::ProductionModeSwitch>(modeSwitch);
        return manager;
    }
    std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }
    // Compares the whole recorded text, arguments included, so "resumeDownload(true)" does not
    // match a resume with another argument.
    static bool Called(const std::string& method) {
        const auto& calls = sdk::ObbDownloaderSdk::Current().Calls();
        return std::find(calls.begin(), calls.end(), method) != calls.end();
    }
};

TEST_F(ObbSceneTest, AMissingMainFileIsFetchedPolledAndResumedThenTheInitSceneLoads) {
    auto& obb = sdk::ObbDownloaderSdk::Current();
    obb.set_Available(true);
    // State 4 is the downloading state, as its key in the last test shows.
    obb.SetState(4);
    auto* manager = MakeScene(true);
    StepFrames(2);
    ASSERT_TRUE(Called("Check"));
    obb.SetProgress(256, 1024);
    // 256 of 1024 gives a progress of 0.25, and the status text carries both raw numbers.
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(manager->progress(), 0.25f);
    EXPECT_NE(manager->statusText().find("256 / 1024"), std::string::npos) << manager->statusText();
    // Paused for want of Wi-Fi: the scene resumes over the mobile network.
    obb.SetState(9);
    StepSeconds(0.25f);
    EXPECT_TRUE(Called("resumeDownload(true)"));
    // Finished but the file not yet on storage: still waiting.
    obb.SetState(5);
    obb.SetFinished(true);
    // The plugin reports it is finished but has no main file path yet, so half a second must pass
    // without a scene change.
    StepSeconds(0.5f);
    EXPECT_FALSE(manager->changedScene());
    obb.SetMainFile("/storage/Android/obb/main.1.game.obb");
    StepSeconds(0.25f);
    ExpectLogContains("ShowStatus: txt_obb_extracting_files");
    EXPECT_FALSE(manager->changedScene()) << "a second of extracting first";
    const engine::Ref<game::GameObbSceneManager> alive(manager); // goes with its scene
    // With the 0.25 s stepped before, 1.35 s have passed since the path appeared, which is more
    // than the second of extracting.
    StepSeconds(1.1f);
    // The Ref turns false if the manager has already been destroyed with its scene, and that
    // counts as a change too.
    EXPECT_TRUE(!alive || alive->changedScene());
    EXPECT_TRUE(Called("abortDownload")) << "the downloader is let go when the scene changes";
    // HasClient is asked of the concrete downloader, so the manager's downloader has to be cast
    // first.
    const auto* downloader = dynamic_cast<const platform::GooglePlayObbDownloader*>(
        platform::GooglePlayObbDownloadManager::GetGooglePlayObbDownloader());
    ASSERT_NE(downloader, nullptr);
    EXPECT_FALSE(downloader->HasClient());
    StepFrames(2);
    EXPECT_EQ(ActiveScene(), "ObbTestInit");
}

// Availability is left unset here, in contrast to the download test, and the download manager then
// hands out a null downloader.
TEST_F(ObbSceneTest, WithoutADownloaderTheSceneSaysSoAndStays) {
    auto* manager = MakeScene(true);
    StepSeconds(3.0f);
    EXPECT_EQ(platform::GooglePlayObbDownloadManager::GetGooglePlayObbDownloader(), nullptr);
    ExpectLogContains("ShowStatus: txt_obb_connecting_server_failed");
    EXPECT_FALSE(manager->changedScene());
}

// The first two launches watch for the switch's taps for a second; later ones go on at once.
TEST_F(ObbSceneTest, TheSceneWaitsForTheServerModeSwitchOnTheFirstTwoLaunches) {
    struct Case {
        int storedLaunches;
        bool waits;
    };
    // Stored counts 0 and 1 are the first and second launch, 2 is the first launch that goes
    // straight on, and 100 is the value at which the counter stops.
    for (const Case c : {Case{0, true}, Case{1, true}, Case{2, false}, Case{100, false}}) {
        SCOPED_TRACE(c.storedLaunches);
        // Stored before the switch component exists, so whenever the switch reads the count it
        // finds this case's value.
        engine::PlayerPrefs::SetInt(debugtools::ProductionModeSwitch::kLaunchCountKey, c.storedLaunches);
        auto* go = engine::GameObject::Create("ProductionModeSwitch");
        auto* modeSwitch = go->AddComponent<debugtools::ProductionModeSwitch>();
        // The manager goes with its scene once the init scene loads.
        const engine::Ref<game::GameObbSceneManager> manager(MakeScene(false, modeSwitch));
        const auto changed = [&] { return !manager || manager->changedScene(); };
        // Half a second lies inside the one-second watch, so only the waiting cases are still in
        // the scene. The next 0.7 s bring the total to 1.2 s, past the watch.
        StepSeconds(0.5f);
        EXPECT_EQ(changed(), !c.waits);
        StepSeconds(0.7f);
        EXPECT_TRUE(changed());
        // Each pass counts one launch up to the cap: 0 becomes 1, while 100 stays 100.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(debugtools::ProductionModeSwitch::kLaunchCountKey),
                  std::min(c.storedLaunches + 1, 100));
        StepFrames(2);
        ASSERT_EQ(ActiveScene(), "ObbTestInit");
    }
}

// Samples states 0, 4, 9 and 19. The numbers 20 and -3 have no key of their own and fall back to
// the key of state 0.
TEST_F(ObbSceneTest, EveryPluginStateHasItsKey) {
    using platform::OBBDownloadStateExcention;
    EXPECT_EQ(OBBDownloadStateExcention::GetOBBDownloadStateStr(0), "txt_obb_state_start");
    EXPECT_EQ(OBBDownloadStateExcention::GetOBBDownloadStateStr(4), "txt_obb_state_downloading");
    EXPECT_EQ(OBBDownloadStateExcention::GetOBBDownloadStateStr(9), "txt_obb_state_pause_need_ce_permis");
    EXPECT_EQ(OBBDownloadStateExcention::GetOBBDownloadStateStr(19), "txt_obb_state_failed_failed");
    EXPECT_EQ(OBBDownloadStateExcention::GetOBBDownloadStateStr(20), "txt_obb_state_start");
    EXPECT_EQ(OBBDownloadStateExcention::GetOBBDownloadStateStr(-3), "txt_obb_state_start");
}

} // namespace obbscenetest
