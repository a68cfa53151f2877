// The asset-bundle loader and the level packs: the record of prepared levels, shared requests, the
// preparation up to one level above the player's, the time-out without progress and the download
// popup. Packs are folder bundles in this module's test StreamingAssets; the pack table is the
// fixture "GLD/ODRLimitList" (packs for levels 0, 2 and 5).
#include "game/core/analytics/GameDDNAManager.h"
#include "game/core/ComAssetBundleManager.h"
#include "game/core/ComAssetsNotReadyPopup.h"
#include "game/core/GameAssetsControl.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/bundles/AssetBundle.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/io/File.h"
#include "runtime/engine/resources/TextAsset.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/localization/GameLocalization.h"
#include "testing/engine/EngineFixture.h"
#include "testing/http/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace {

using game::ComAssetBundleManager;
using game::ComAssetBundleSource;
using game::GameAssetsControl;

// Each test begins with a fresh engine, an empty persistent folder and a new control. Restart
// plays the next start of the program within one test: memory is rebuilt, while files in the
// persistent folder stay.
class LevelPackTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        StartGame();
    }
    void TearDown() override {
        // The control's static state is cleared while the engine still exists, so nothing from
        // this test reaches the next.
        GameAssetsControl::ResetForTests();
        EngineFixture::TearDown();
    }

    // What a start of the program builds: the shipped streaming assets and the design-data control.
    void StartGame() {
        // Restart comes through here too, so static state of the run before must go first, or the
        // new control would not start from the files alone.
        GameAssetsControl::ResetForTests();
        engine::ApplicationPaths paths;
        paths.streamingAssetsPath = hftest::TestDataDir() + "/StreamingAssets";
        // The paths are set before the control is created, so that it never works with a
        // streaming-assets folder other than the test's.
        engine::Application::Configure(paths);
        control = engine::GameObject::Create("GameAssetsControl")->AddComponent<GameAssetsControl>();
    }
    void Restart() {
        RestartEngine();
        // The member `control` now points to a new object; a pointer kept from before the restart
        // must not be used.
        StartGame();
    }

    std::string RecordFile() const { return (persistentDataPath() / "drf.ope").string(); }
    // The missing separator is intended: for a folder "/tmp/data" the record is
    // "/tmp/data/drf.ope", while the old place is "/tmp/datadrf.ope", next to the folder and not
    // in it.
    std::string LegacyRecordFile() const { return persistentDataPath().string() + "drf.ope"; }
    static std::string ReadFile(const std::string& path) {
        return engine::File::ReadAllText(path).value_or("<none>");
    }
    static std::vector<std::string> Breadcrumbs() {
        return game::GameDDNAManager::Instance()->Breadcrumbs();
    }
    static bool HasBreadcrumb(const std::string& text) {
        const auto crumbs = Breadcrumbs();
        // The whole text must match; a breadcrumb that merely contains it does not count.
        return std::find(crumbs.begin(), crumbs.end(), text) != crumbs.end();
    }
    static std::vector<std::string> LoadedBundleNames() {
        std::vector<std::string> names;
        for (auto* bundle : engine::AssetBundle::GetAllLoadedAssetBundles()) {
            // The names keep the order the engine reports, and tests compare that order too.
            names.push_back(bundle->name());
        }
        return names;
    }
    static ComAssetBundleManager& Loader() { return *ComAssetBundleManager::Instance(); }

    GameAssetsControl* control = nullptr;
};

// --- The record of prepared levels ---

TEST_F(LevelPackTest, AFirstRunRecordsThePacksUpToLevelTwoAndTheNextStartReadsThem) {
    control->InitDownloadRecord();
    // With no file at either place the record is filled with the listed packs up to level 2, which
    // are 0 and 2, and is written out at once.
    EXPECT_EQ(control->downloadRecordList(), (std::vector<int>{0, 2}));
    EXPECT_EQ(ReadFile(RecordFile()), "[0,2]");
    EXPECT_TRUE(HasBreadcrumb("GameAssetsControl_ResetAssetsRecord_LoseRecordFile_lv[1]"));
    EXPECT_FALSE(engine::File::Exists(LegacyRecordFile())) << "the record goes inside the persistent folder";

    control->AddRecordLv(5);
    // Level 2 is already recorded, so this call must add nothing; only the 5 shows up after the
    // restart.
    control->AddRecordLv(2);
    Restart();
    control->InitDownloadRecord();
    EXPECT_EQ(control->downloadRecordList(), (std::vector<int>{0, 2, 5}));
    // The breadcrumb was there before the restart, so its absence shows both that breadcrumbs
    // start anew and that the stored file was found this time.
    EXPECT_FALSE(HasBreadcrumb("GameAssetsControl_ResetAssetsRecord_LoseRecordFile_lv[1]"));
}

TEST_F(LevelPackTest, ARecordAnOlderBuildLeftBesideTheFolderIsMovedInOnce) {
    // Level 9 is not in the pack table but survives the move, which shows that the old list is
    // taken over as it stands and is not filtered by the table.
    ASSERT_TRUE(engine::File::WriteAllText(LegacyRecordFile(), "[0,2,5,9]"));
    control->InitDownloadRecord();
    EXPECT_EQ(control->downloadRecordList(), (std::vector<int>{0, 2, 5, 9}));
    EXPECT_EQ(ReadFile(RecordFile()), "[0,2,5,9]");
    EXPECT_FALSE(engine::File::Exists(LegacyRecordFile()));
    EXPECT_FALSE(HasBreadcrumb("GameAssetsControl_ResetAssetsRecord_LoseRecordFile_lv[1]"));
    // This level exists only in the new file. If the next start read the old place again, the 12
    // would be lost and the 3 from the stale file would appear.
    control->AddRecordLv(12);

    // A stale file at the old place is not read again once the folder holds the record.
    ASSERT_TRUE(engine::File::WriteAllText(LegacyRecordFile(), "[3]"));
    Restart();
    control->InitDownloadRecord();
    EXPECT_EQ(control->downloadRecordList(), (std::vector<int>{0, 2, 5, 9, 12}));
    EXPECT_EQ(ReadFile(RecordFile()), "[0,2,5,9,12]");
}

TEST_F(LevelPackTest, AnUnreadableRecordStartsEmpty) {
    struct Case {
        const char* stored;
        bool logged;
    };
    // The first text is not JSON and the second is JSON of the wrong shape, so both log an
    // exception. A plain null is accepted as an empty list without a message.
    for (const Case& c : {Case{"not json", true}, Case{"{\"levels\":[1]}", true}, Case{"null", false}}) {
        ASSERT_TRUE(engine::File::WriteAllText(RecordFile(), c.stored));
        // The log is cleared for each case, or the messages of the first two would be found in the
        // third, which expects none.
        ClearLog();
        // All cases use the same control, so the list in memory is dropped to make
        // InitDownloadRecord read the file again.
        control->recordList.reset();
        control->InitDownloadRecord();
        EXPECT_TRUE(control->downloadRecordList().empty()) << c.stored;
        EXPECT_EQ(LogContains("InitDownloadRecord : load record exception: "), c.logged) << c.stored;
        // The next added level replaces the unreadable text with a good record. Levels 0 and 2 are
        // not filled in here, unlike with a lost file, so the result is "[2]" alone.
        control->AddRecordLv(2);
        EXPECT_EQ(ReadFile(RecordFile()), "[2]") << c.stored;
    }
}

TEST_F(LevelPackTest, ForcingThePacksReplacesTheStoredRecord) {
    ASSERT_TRUE(engine::File::WriteAllText(RecordFile(), "[0,2,5,9]"));
    control->InitDownloadRecord();
    // Of the listed packs 0, 2 and 5, only 0 and 2 are within level 4. The stored 5 and 9
    // disappear, so the record is replaced and not merged.
    control->ForcePreparePacksToLv(4);
    EXPECT_EQ(control->downloadRecordList(), (std::vector<int>{0, 2}));
    EXPECT_EQ(ReadFile(RecordFile()), "[0,2]");
}

// --- Loading packs ---

TEST_F(LevelPackTest, TwoAsksOfOnePackShareOneLoad) {
    std::vector<std::string> calls;
    auto callback = [&calls](engine::AssetBundle* bundle, const std::string& error, const std::string& tag) {
        // Each entry is tag, bundle name and error, so a success ends in a colon with nothing
        // after it.
        calls.push_back(tag + ":" + (bundle ? bundle->name() : "none") + ":" + error);
    };
    Loader().LoadAssetBundle("level_2_pack", ComAssetBundleSource::StreamingAssets, callback, "first", 20.0f);
    Loader().LoadAssetBundle("level_2_pack", ComAssetBundleSource::StreamingAssets, callback, "second",
                             20.0f);
    // The first ask leaves the load running, so the second one joins it. Both callbacks come in
    // the order of asking, each with its own tag, and one bundle is loaded.
    EXPECT_TRUE(Loader().IsBundleInProgress("level_2_pack"));
    StepFrames(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"first:level_2_pack:", "second:level_2_pack:"}));
    EXPECT_EQ(LoadedBundleNames(), (std::vector<std::string>{"level_2_pack"}));

    Loader().LoadAssetBundle("level_2_pack", ComAssetBundleSource::StreamingAssets, callback, "later", 20.0f);
    // No frame is stepped between the call and this check, so the callback must have run inside
    // the call.
    EXPECT_EQ(calls.back(), "later:level_2_pack:") << "a loaded pack answers before the call returns";
    EXPECT_EQ(LoadedBundleNames().size(), 1u);
}

TEST_F(LevelPackTest, AMissingPackFailsAndIsAskedForAgainLater) {
    std::vector<std::string> errors;
    auto callback = [&errors](engine::AssetBundle* bundle, const std::string& error, const std::string&) {
        errors.push_back(bundle ? "loaded" : error);
    };
    Loader().LoadAssetBundle("level_3_pack", ComAssetBundleSource::StreamingAssets, callback, "t", 20.0f);
    StepFrames(3);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("level_3_pack"), std::string::npos) << errors[0];
    // The failed request must be gone from both lookups. If it stayed, a later ask would join a
    // load that has already ended and would not start a new one.
    EXPECT_FALSE(Loader().IsBundleInProgress("level_3_pack"));
    EXPECT_EQ(Loader().GetBundleRequest("level_3_pack"), nullptr) << "a failed request is forgotten";
}

TEST_F(LevelPackTest, ABundleWithoutHoldersIsUnloadedAtTheNextStepUnlessHeldAgain) {
    Loader().LoadAssetBundle("level_0_pack", ComAssetBundleSource::StreamingAssets, nullptr, "t", 20.0f);
    StepFrames(3);
    ASSERT_EQ(LoadedBundleNames(), (std::vector<std::string>{"level_0_pack"}));
    int unloaded = 0;
    // The request calls this when its bundle is unloaded. The counter runs through the whole test,
    // so it also shows that the first step below unloaded nothing.
    Loader().GetBundleRequest("level_0_pack")->unloadAc = [&unloaded] { ++unloaded; };

    Loader().AddAssetBundleRefrence("level_0_pack", 1);
    Loader().UnloadAssetBundle("level_0_pack");
    // The count goes 1, 0, 1 within one frame. Unloading waits for the step, which sees a holder
    // again and keeps the bundle; unloading at the moment of 0 would take it away from the new
    // holder.
    Loader().AddAssetBundleRefrence("level_0_pack", 1); // held again in the same frame
    StepFrames(1);
    EXPECT_EQ(LoadedBundleNames(), (std::vector<std::string>{"level_0_pack"}));
    EXPECT_TRUE(Loader().CheckHaveRefrence("level_0_pack"));

    Loader().UnloadAssetBundle("level_0_pack");
    // The count is already 0 here and has to stay there. The bundle is then unloaded once, not
    // once for each call.
    Loader().UnloadAssetBundle("level_0_pack"); // not below 0
    StepFrames(1);
    EXPECT_TRUE(LoadedBundleNames().empty());
    EXPECT_EQ(Loader().GetBundleRequest("level_0_pack"), nullptr);
    EXPECT_EQ(unloaded, 1);
}

// One player level with what it must lead to: the bundles in the order they load, and the levels
// in the record afterwards. The two lists can differ, as the last case shows.
struct PrepareCase {
    int playerLevel;
    std::vector<std::string> loaded;
    std::vector<int> record;
};

class PreparePacksTest : public LevelPackTest, public ::testing::WithParamInterface<PrepareCase> {};

TEST_P(PreparePacksTest, PacksUpToOneLevelAboveThePlayerAreLoadedOnceAndRecorded) {
    std::vector<std::string> announced;
    GameAssetsControl::onAssetBundleReady().AddListener(
        [&announced](const std::string& name) { announced.push_back(name); });
    control->ProcessOdrAssets(GetParam().playerLevel);
    // The packs are still loading and not yet in memory, so this call has to notice the running
    // requests; counting them again would double the total checked below.
    control->ProcessOdrAssets(GetParam().playerLevel); // while the first requests run
    EXPECT_EQ(control->assetBundleTotalAmount, static_cast<int>(GetParam().loaded.size()));
    // No frame has run since the requests, so nothing can be ready yet.
    EXPECT_FALSE(control->assetBundleAllReady());
    StepFrames(3);

    EXPECT_EQ(LoadedBundleNames(), GetParam().loaded);
    // Equal lists mean that each pack was announced once and in loading order, even though it was
    // asked for twice.
    EXPECT_EQ(announced, GetParam().loaded);
    EXPECT_TRUE(control->assetBundleAllReady());
    EXPECT_EQ(control->downloadRecordList(), GetParam().record);
    EXPECT_TRUE(HasBreadcrumb("GameAssetsControl_EndRequest_tag_level_0_Success_lv[1]"));

    control->ProcessOdrAssets(GetParam().playerLevel);
    EXPECT_EQ(control->assetBundleTotalAmount, static_cast<int>(GetParam().loaded.size()))
        << "loaded packs are not asked for again";

    auto* horse0 = dynamic_cast<engine::TextAsset*>(GameAssetsControl::Load("Horse0"));
    ASSERT_NE(horse0, nullptr);
    EXPECT_EQ(horse0->text(), "horse of level 0\n");
    // Only player level 4 loads three packs, and the third is the level 5 pack. In the other cases
    // Load must give null for Horse5 and not start a download.
    const bool fivePrepared = GetParam().loaded.size() == 3;
    EXPECT_EQ(GameAssetsControl::Load("Horse5") != nullptr, fivePrepared);
}

// Level 3 reaches to 4, so pack 5 stays out; level 4 reaches to 5 and takes it in. Level -5 still
// gets the level 0 pack, and its record holds 2 as well because a first run records 0 and 2
// whatever was loaded.
INSTANTIATE_TEST_SUITE_P(
    PlayerLevels, PreparePacksTest,
    ::testing::Values(PrepareCase{3, {"level_0_pack", "level_2_pack"}, {0, 2}},
                      PrepareCase{4, {"level_0_pack", "level_2_pack", "level_5_pack"}, {0, 2, 5}},
                      PrepareCase{-5, {"level_0_pack"}, {0, 2}}));

TEST_F(LevelPackTest, ACompletionRecordsItsLevelOnceAndWarnsAboutAPackAlreadyKept) {
    control->InitDownloadRecord();
    engine::AssetBundle* pack = nullptr;
    // Loading through the loader directly does not touch the record, so 5 is absent from it below.
    Loader().LoadAssetBundle(
        "level_5_pack", ComAssetBundleSource::StreamingAssets,
        [&pack](engine::AssetBundle* bundle, const std::string&, const std::string&) { pack = bundle; }, "t",
        20.0f);
    StepFrames(3);
    ASSERT_NE(pack, nullptr);
    // The recorded level comes from the tag and not from the bundle: the level 5 pack reported as
    // "tag_level_7" records 7.
    control->OnDownloadEvent(pack, "", "tag_level_7");
    EXPECT_EQ(control->downloadRecordList(), (std::vector<int>{0, 2, 7}));
    // The same bundle was kept by the call before, so this one only leaves a warning and 8 is not
    // recorded.
    control->OnDownloadEvent(pack, "", "tag_level_8");
    EXPECT_EQ(control->downloadRecordList(), (std::vector<int>{0, 2, 7}));
    EXPECT_TRUE(HasBreadcrumb("GameAssetsControl_EndRequest_tag_level_8_Warring[AlreadyLoaded]_lv[1]"));
    // Without a bundle the error text goes into the breadcrumb and the record stays as it was.
    control->OnDownloadEvent(nullptr, "Time out", "tag_level_9");
    EXPECT_TRUE(HasBreadcrumb("GameAssetsControl_EndRequest_tag_level_9_Error[Time out]_lv[1]"));
    EXPECT_EQ(ReadFile(RecordFile()), "[0,2,7]");
}

// --- Sources and names ---

TEST_F(LevelPackTest, ARemoteServerThatStallsTimesOut) {
    hftest::LoopbackHttpServer server;
    server.Get("/bundles/.*", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("never", "application/octet-stream");
    });
    // The delay is longer than the 20-second limit, so the answer cannot arrive first and hide the
    // time-out.
    server.Delay("/bundles/level_9_pack", std::chrono::seconds(30));
    Loader().remoteServerBase = server.Url("/bundles/");
    // An empty optional means that no answer has come, which an empty error text could not tell
    // apart from success.
    std::optional<std::string> error;
    Loader().LoadAssetBundle(
        "level_9_pack", ComAssetBundleSource::RemoteServer,
        [&error](engine::AssetBundle* bundle, const std::string& text, const std::string&) {
            error = bundle ? "loaded" : text;
        },
        "t", 20.0f);
    // 19 frames of 1 second stay below the limit of 20; the 3 further frames bring the total to 22
    // and pass it.
    StepFrames(19, 1.0f);
    EXPECT_FALSE(error.has_value()) << "still waiting within the time-out";
    StepFrames(3, 1.0f);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, "Time out for RemoteServer : " + server.Url("/bundles/level_9_pack"));
    EXPECT_FALSE(Loader().IsBundleInProgress("level_9_pack"));
    EXPECT_TRUE(LoadedBundleNames().empty());
}

TEST_F(LevelPackTest, TheRemoteSourceIsOffUntilConfiguredAndOnlyPlainNamesAreAskedFor) {
    struct Case {
        const char* name;
        ComAssetBundleSource source;
        const char* error;
    };
    // The first name is plain and fails only because no server address is set. The others are
    // refused for the name itself, whatever the source: a slash, "..", a space with a question
    // mark, and an empty name.
    const Case cases[] = {
        {"level_2_pack", ComAssetBundleSource::RemoteServer,
         "No remote bundle server is configured for level_2_pack"},
        {"../level_2_pack", ComAssetBundleSource::StreamingAssets, "Refused bundle name: ../level_2_pack"},
        {"Android/level_2_pack", ComAssetBundleSource::StreamingAssets,
         "Refused bundle name: Android/level_2_pack"},
        {"level 2?x=1", ComAssetBundleSource::RemoteServer, "Refused bundle name: level 2?x=1"},
        {"..", ComAssetBundleSource::LocalFolder, "Refused bundle name: .."},
        {"", ComAssetBundleSource::StreamingAssets, "Refused bundle name: "},
    };
    for (const Case& c : cases) {
        std::optional<std::string> error;
        Loader().LoadAssetBundle(
            c.name, c.source,
            [&error](engine::AssetBundle* bundle, const std::string& text, const std::string&) {
                error = bundle ? "loaded" : text;
            },
            "t", 20.0f);
        StepFrames(2);
        EXPECT_EQ(error.value_or("<no answer>"), c.error) << c.name;
        EXPECT_FALSE(Loader().IsBundleInProgress(c.name)) << c.name;
    }
    EXPECT_TRUE(LoadedBundleNames().empty());
    ExpectLogContains("ComAssetBundleManager->LoadAssetBundle: refused bundle name [../level_2_pack]");
}

// --- The download popup ---

TEST_F(LevelPackTest, AnAssetWhosePackIsMissingArrivesThroughThePopup) {
    // The popup builds its line from this text, so it is set before the popup opens.
    studio::MirraLocalization::Set("English", {{"txt_odr_download_pop_content", "Downloading"}});
    std::vector<std::string> got;
    GameAssetsControl::LoadBundleAsset<engine::TextAsset>(
        "Horse5", [&got](engine::TextAsset* asset) { got.push_back(asset ? asset->text() : "none"); });
    auto popups = game::ComPopupManager::Instance()->OpenPopups();
    ASSERT_EQ(popups.size(), 1u);
    auto* popup = dynamic_cast<game::ComAssetsNotReadyPopup*>(popups[0]);
    ASSERT_NE(popup, nullptr);
    // The callback has to wait for the pack; calling it now with null would look like an asset
    // that does not exist.
    EXPECT_TRUE(got.empty());
    StepFrames(2);
    EXPECT_EQ(popup->downloadText->text(), "Downloading... (1/1)");
    // The popup is still up after the two frames above. The extra half second lets it finish,
    // after which the asset is handed over and the popup is gone.
    StepSeconds(0.5f);
    EXPECT_EQ(got, (std::vector<std::string>{"horse of level 5\n"}));
    EXPECT_EQ(game::ComPopupManager::Instance()->PopupCount(), 0);
    // The download through the popup is recorded like any other: 0 and 2 from the first run, then
    // 5.
    EXPECT_EQ(control->downloadRecordList(), (std::vector<int>{0, 2, 5}));

    GameAssetsControl::LoadBundleAsset<engine::TextAsset>(
        "Horse5", [&got](engine::TextAsset* asset) { got.push_back(asset ? asset->text() : "none"); });
    // The pack is in memory now, so the second ask needs neither a frame nor a popup.
    EXPECT_EQ(got.size(), 2u) << "a loaded pack calls back before returning";
    EXPECT_EQ(game::ComPopupManager::Instance()->PopupCount(), 0);
}

TEST_F(LevelPackTest, APopupThatCannotGetItsPackEndsWithFalse) {
    struct Case {
        std::vector<std::string> packs;
        const char* logged;
    };
    // Both names lead to level 0, whose pack is "level_0_pack". Since that is not the pack asked
    // for, no request is made and the popup must close by itself instead of waiting for ever.
    const Case cases[] = {
        // The pack table maps a name it does not list to level 0, whose pack is another one.
        {{"dress_pack"}, "YYYYYY Not request pack :dress_pack"},
        {{"../level_0_pack"}, "YYYYYY Not request pack :../level_0_pack"},
    };
    for (const Case& c : cases) {
        // Both cases log "closing without it", so the first message must not be left over for the
        // second.
        ClearLog();
        std::vector<bool> results;
        auto* popup =
            game::ComAssetsNotReadyPopup::ShowPopup(c.packs, [&results](bool ok) { results.push_back(ok); });
        ASSERT_NE(popup, nullptr);
        StepFrames(3);
        // Comparing the whole list also checks that the callback ran exactly once.
        EXPECT_EQ(results, (std::vector<bool>{false})) << c.logged;
        ExpectLogContains(c.logged);
        ExpectLogContains("closing without it");
        EXPECT_EQ(game::ComPopupManager::Instance()->PopupCount(), 0);
    }
}

TEST_F(LevelPackTest, APopupClosedBeforeItsPackArrivedReportsFalseOnce) {
    // The request is started before the popup, so it does not depend on the popup staying open.
    control->RequestOdrAssetByLv(5, "");
    std::vector<bool> results;
    auto* popup = game::ComAssetsNotReadyPopup::ShowPopup({"level_5_pack"},
                                                          [&results](bool ok) { results.push_back(ok); });
    ASSERT_NE(popup, nullptr);
    popup->CloseBtnClick();
    // The second click falls on a popup that is already closing and must not report again. The
    // pack arriving in the frames below must not add a true either.
    popup->CloseBtnClick();
    StepFrames(3);
    EXPECT_EQ(results, (std::vector<bool>{false}));
    EXPECT_EQ(game::ComPopupManager::Instance()->PopupCount(), 0);
    EXPECT_TRUE(control->IsOdrAvailable("level_5_pack")) << "the pack request itself goes on";
}

} // namespace
