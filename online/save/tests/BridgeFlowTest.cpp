// The bridge's flows as the map runs them, stepped frame by frame: the start-up flow up to the
// player's choice, the level-up flow that leaving the map stops, and the bridge's own rules: a
// fresh game, the wipe of all progress.

#include "framework/services/store/IAPLedgerStateModel.h"
#include "online/save/BaaSSaveBridge.h"
#include "online/save/module/tests/S1ManagerSupport.h"
#include "online/save/tests/BridgeTestSupport.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Drives the bridge's static flow calls one frame at a time, with sign-in scripted so that a test
// decides when and how it ends. A test sets the scripted answers first, launches a flow, then
// steps frames until the manager's status, the popup adapter or IsFlowLaunching shows how far it
// has come. The busy flag is shared with the running flow through the predicate given at launch.
// The last two tests launch no flow and check the bridge's local rules directly.
class BridgeFlowTest : public bridgetest::CloudGameFixture {
protected:
    void SetUp() override {
        bridgetest::CloudGameFixture::SetUp();
        auth = UseScriptedAuth();
    }

    // Set in SetUp and not deleted here. Its answer or mode has to be chosen before a flow is
    // launched, because the flow's start-up signs in through it.
    s1test::ScriptedAuthUnit* auth = nullptr;
    bool busy = false;
    // The predicate captures the fixture and reads the flag at each call, so a test can change
    // busy while a flow is already waiting on it.
    std::function<bool()> Busy() {
        return [this] { return busy; };
    }
};

TEST_F(BridgeFlowTest, TheStartUpFlowWaitsWhileTheMapIsBusyThenOffersTheOtherInstallationsSave) {
    OtherInstallationSaves(BlobAtLevel(9));
    auth->answer = SignInHere();
    adapter->answer = bridgetest::ScriptedPopupAdapter::Answer{1, true};
    busy = true;
    online::BaaSSaveBridge::LaunchBaaSStartUpFlow(Busy());
    ASSERT_TRUE(StepUntil([this] { return manager->StartUpStatus() == online::StartUpStatus::Completed; }));
    // The start-up is complete by now, so only the busy map can be holding the popup back; the
    // extra frames give a wrong one time to appear.
    StepFrames(5);
    EXPECT_TRUE(adapter->shown.empty()) << "nothing is shown while the map is busy";
    EXPECT_TRUE(online::BaaSSaveBridge::IsFlowLaunching());

    busy = false;
    ASSERT_TRUE(StepUntil([this] { return adapter->held != nullptr; }));
    EXPECT_EQ(adapter->shown, std::vector<online::PopupType>{online::PopupType::SyncSelect});
    EXPECT_TRUE(online::BaaSSaveBridge::IsSyncChecked());
    // The popup stays open until this call releases the prepared answer, which lets the checks
    // above see the flow halfway.
    adapter->AnswerHeld();
    ASSERT_TRUE(StepUntil([] { return !online::BaaSSaveBridge::IsFlowLaunching(); }));
    // The offered save was at level 9, so a local level of 3 shows that this answer did not load
    // it.
    EXPECT_EQ(record().level(), 3);
    EXPECT_FALSE(online::BaaSSaveBridge::IsCloudDataPending());
}

TEST_F(BridgeFlowTest, LeavingTheMapStopsALevelUpFlowStillInItsStartUp) {
    // Sign-in stays open until the test sets a result, which keeps the flow inside its start-up
    // part.
    auth->mode = s1test::ScriptedAuthUnit::Mode::Pending;
    int ended = 0;
    online::BaaSSaveBridge::LaunchBaaSLevelUpFlow([&ended] { ++ended; }, Busy());
    StepFrames(3);
    ASSERT_TRUE(online::BaaSSaveBridge::IsFlowLaunching()) << "the handle is kept through the start-up part";

    online::BaaSSaveBridge::StopLaunchingFlow();
    EXPECT_FALSE(online::BaaSSaveBridge::IsFlowLaunching());
    // The late result would wake a flow that was still listening. The frames after it give such a
    // flow time to raise the count above 0.
    auth->pending.SetResult(s1test::MakeSession(online::ResultStatus::Faulted, "offline"));
    StepFrames(10);
    EXPECT_EQ(ended, 0) << "a stopped flow does not go on";
    EXPECT_TRUE(adapter->shown.empty());
}

TEST_F(BridgeFlowTest, ALevelUpFlowWhoseStartUpFailsEndsOnceAndForgetsItself) {
    auth->answer = s1test::MakeSession(online::ResultStatus::Faulted, "offline");
    int ended = 0;
    online::BaaSSaveBridge::LaunchBaaSLevelUpFlow([&ended] { ++ended; }, Busy());
    ASSERT_TRUE(StepUntil([&ended] { return ended > 0; }));
    // StepUntil returns at the first call of the callback, so these frames are needed to catch a
    // second one.
    StepFrames(5);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(online::BaaSSaveBridge::IsFlowLaunching());
    EXPECT_FALSE(online::BaaSSaveBridge::IsSyncChecked());
}

TEST_F(BridgeFlowTest, ALevelUpFlowWithoutADueLinkPromptEndsOnceAfterItsStartUp) {
    auth->answer = SignInHere();
    int ended = 0;
    online::BaaSSaveBridge::LaunchBaaSLevelUpFlow([&ended] { ++ended; }, Busy());
    ASSERT_TRUE(StepUntil([&ended] { return ended > 0; }));
    StepFrames(5);
    EXPECT_EQ(manager->StartUpStatus(), online::StartUpStatus::Completed);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(adapter->shown.empty()) << "no prompt is due, so none is shown";
    EXPECT_FALSE(online::BaaSSaveBridge::IsFlowLaunching());
}

TEST_F(BridgeFlowTest, AStartUpFlowThatOutlivesItsSaveManagerStopsWithoutTouchingIt) {
    auth->answer = SignInHere();
    busy = true;
    online::BaaSSaveBridge::LaunchBaaSStartUpFlow(Busy());
    ASSERT_TRUE(StepUntil([this] { return manager->StartUpStatus() == online::StartUpStatus::Completed; }));
    StepFrames(5);
    ASSERT_TRUE(online::BaaSSaveBridge::IsFlowLaunching()) << "the flow waits while the map is busy";

    // The manager goes (as when the game quits) while the flow still has its checks to run.
    engine::Object::DestroyImmediate(manager->gameObject());
    // The object is already destroyed, so the fixture's pointer would dangle. The flag is cleared
    // only afterwards, which makes the flow resume when there is no manager left.
    manager = nullptr;
    ASSERT_EQ(online::BaaSSaveManager::Instance(), nullptr);
    busy = false;
    StepFrames(20);
    EXPECT_FALSE(online::BaaSSaveBridge::IsFlowLaunching()) << "the flow has stopped";
    EXPECT_TRUE(adapter->shown.empty());
    auto log = std::dynamic_pointer_cast<baastest::RecordingLogHandler>(
        online::BaaSManager::Instance()->Logger().LogHandler());
    ASSERT_NE(log, nullptr);
    // The absence of a popup alone would not tell why the flow ended; this message shows that it
    // noticed the missing manager.
    EXPECT_FALSE(log->With("the save manager is gone; the flow stops").empty());
}

TEST_F(BridgeFlowTest, AFreshGameIsTheFirstLevelWithoutXpAndWithoutAnyPurchase) {
    struct Case {
        int level;
        int xp;
        bool bought;
        bool fresh;
    };
    // The row with a purchase has to stay last. The ledger is not emptied between rows, so a later
    // row at level 1 with 0 xp would no longer count as fresh.
    const std::vector<Case> cases = {{1, 0, false, true}, {1, 1, false, false}, {2, 0, false, false},
                                     {1, 0, true, false}};
    auto ledger = binder().GetInstance<fw::IAPLedgerStateModel>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.xp) + (c.bought ? " bought" : ""));
        record().set_level(c.level);
        record().set_xp(c.xp);
        if (c.bought) {
            ASSERT_TRUE(ledger->RecordDelivered("gpa.0001", "gems_pack_1"));
        }
        EXPECT_EQ(online::BaaSSaveBridge::IsLocalDataOriginal(), c.fresh);
    }
}

TEST_F(BridgeFlowTest, DeletingAllProgressRunsEveryStepAndLogsTheOneThatFailed) {
    const std::filesystem::path root = engine::Application::persistentDataPath();
    auto touch = [](const std::filesystem::path& path) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << "x";
    };
    touch(root / "DB" / "game.db");
    touch(root / "mw_baas" / "u_A");
    for (const char* name : {"a.ope", "b.png", "c.cfg", "d.json", "e.txt"}) {
        touch(root / name);
    }
    // These two files must survive: the first has a swept extension but lies in a subfolder, the
    // second lies in the root but has another extension.
    touch(root / "keep" / "nested.json");
    touch(root / "other.bin");
    engine::PlayerPrefs::SetString("mw_baas_game_active_id", "kept?");
    // The preference store cannot be written: its file's place is taken by a folder.
    std::filesystem::remove_all(root / "playerprefs.json");
    std::filesystem::create_directories(root / "playerprefs.json");

    online::BaaSSaveBridge::DeleteAllProgress();

    // The fallback comes back, so the key is gone even though the store could not be written. The
    // checks below show that the failed step did not keep the folders and files from being
    // deleted.
    EXPECT_EQ(engine::PlayerPrefs::GetString("mw_baas_game_active_id", "<gone>"), "<gone>");
    EXPECT_FALSE(std::filesystem::exists(root / "DB"));
    EXPECT_FALSE(std::filesystem::exists(root / "mw_baas"));
    for (const char* name : {"a.ope", "b.png", "c.cfg", "d.json", "e.txt"}) {
        EXPECT_FALSE(std::filesystem::exists(root / name)) << name;
    }
    EXPECT_TRUE(std::filesystem::exists(root / "keep" / "nested.json"));
    EXPECT_TRUE(std::filesystem::exists(root / "other.bin"));
    ExpectLogContains("BaaSSaveBridge->DeleteAllProgress: exception:");
    // Frees the path again, so that later preference writes do not run into the folder.
    std::filesystem::remove_all(root / "playerprefs.json");
}

} // namespace
