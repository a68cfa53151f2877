// The platform cloud (the cross-device store two devices of one platform account share) as the
// bridge meets it: the player's choice between another device's record and the local progress,
// a record that cannot be applied, a completed start-up that keeps the local progress unasked and
// publishes the game-server device id, the saves that go to the store, and a failed start-up that
// finds this device's own account through the store.

#include "analytics/MirraDDNASignals.h"
#include "framework/services/tests/RecordingBackService.h"
#include "game/ui/ComPopupBase.h"
#include "game/map/BuildingStateManager.h"
#include "game/ui/ComPopupManager.h"
#include "online/save/BaaSSaveBridge.h"
#include "online/save/GameGLDtoCDP.h"
#include "online/save/GamePopupUtil.h"
#include "online/save/game/CDPControl.h"
#include "online/save/game/CDPDataUpdatedSignal.h"
#include "online/save/game/CDPStateModel.h"
#include "online/save/module/tests/S1ManagerSupport.h"
#include "online/save/tests/BridgeTestSupport.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/json/JsonMapper.h"
#include "runtime/sdk/CrossDeviceStoreSdk.h"
#include "studio/core/scenes/MirraSceneSignals.h"
#include "studio/ui/MirraUINormalButton.h"
#include "studio/ui/MirraUISignals.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace {

using online::BaaSSaveBridge;
using online::CDPControl;
using online::GameGLDtoCDP;

// Plays two devices on one platform account: the fixture's game with its CDPControl, and a tablet
// connected to the same cross-device store. A tablet commit leaves a pending record here,
// CheckICloudSync settles it, and Press answers the choice popup when one opens. The outcome is
// read from the local level, the pending flag, the record ids on both sides and the analytics
// results. Tests that need the player to be asked first call FailStartUp, because after a
// completed start-up the local progress is kept without a question.
class BridgePlatformCloudTest : public bridgetest::CloudGameFixture {
protected:
    void SetUp() override {
        bridgetest::CloudGameFixture::SetUp();
        auth = UseScriptedAuth();

        auto& b = binder();
        // The sync choice is a real popup of the game's popup manager, not one of the scripted
        // adapter's, so the signals and the back button service it works with are bound here.
        b.Bind<studio::MirraPopupShowSignal>().ToSingleton();
        b.Bind<studio::MirraPopupClosedSignal>().ToSingleton();
        b.Bind<studio::MirraRemovePopupSignal>().ToSingleton();
        b.Bind<studio::MirraUIButtonClickSignal>().ToSingleton();
        back = std::make_shared<fwtest::RecordingBackService>();
        b.Bind<fw::IBackButtonService>().ToValue(std::static_pointer_cast<fw::IBackButtonService>(back));
        b.Bind<online::CDPStateModel>().ToSingleton();
        b.Bind<online::CDPDataUpdatedSignal>().ToSingleton();

        control = engine::GameObject::Create("CDP")->AddComponent<CDPControl>();
        context_->AddView(*control);
        StepFrames(1);
        // Sync is on before the tablet connects and commits, so a test can count on its commits
        // being held as pending.
        control->set_IsSyncEnabled(true);
        tablet = sdk::CrossDeviceStoreSdk::Current().Connect("tablet");

        // Keeps the authenticationResult of serverAction events and passes over other analytics.
        // The cast expects the value to be stored as a std::string; another stored type would
        // throw std::bad_any_cast.
        listener = analytics::MirraDDNASignals::LaunchSignal().AddListener(
            [this](const analytics::MirraDDNASignals::LaunchRecord& record) {
                const analytics::GameDDNAServerData data = record->GetServerData();
                auto it = data.values.find("authenticationResult");
                if (data.eventKey == "serverAction" && it != data.values.end()) {
                    syncResults.push_back(std::any_cast<std::string>(it->second));
                }
            });
    }
    void TearDown() override {
        // The listener captures this fixture while the signal is reached statically, so it has to
        // be removed before the fixture goes away.
        analytics::MirraDDNASignals::LaunchSignal().RemoveListener(listener);
        control = nullptr;
        bridgetest::CloudGameFixture::TearDown();
    }

    // The tablet commits a record of the progress; this device hears it and holds it pending.
    std::string TabletCommits(const std::string& content) {
        online::CDPData data;
        // The counter makes each commit's id distinct within a test (tablet-commit-1, then
        // tablet-commit-2), so comparing ids tells whose record the store holds, even where levels
        // are equal.
        data.Header.Id = "tablet-commit-" + std::to_string(++commits);
        data.Header.Timestamp = "01/02/2026 10:11:12";
        data.Header.CustomInfo = "tablet";
        data.Content = content;
        tablet->SetObjectForKey(json::ToJson(data), CDPControl::REMOTE_DATA_KEY);
        return *data.Header.Id;
    }
    // The store's progress record as the account holds it now.
    online::CDPData StoredRecord() {
        const auto& values = sdk::CrossDeviceStoreSdk::Current().Values();
        auto it = values.find(CDPControl::REMOTE_DATA_KEY);
        // A missing key is read as an empty object and an unreadable value becomes a default
        // record. The helper reports neither, so it is the caller's check of the id or level that
        // fails.
        auto read = json::FromJson<online::CDPData>(it != values.end() ? it->second : std::string("{}"));
        return read.ok() ? read.value() : online::CDPData{};
    }
    std::string StoredDeviceId() {
        const auto& values = sdk::CrossDeviceStoreSdk::Current().Values();
        auto it = values.find(CDPControl::BAAS_DEVICE_ID_KEY);
        // The marker keeps a key that was not written apart from one holding an empty text.
        return it != values.end() ? it->second : std::string("<none>");
    }

    // Runs the manager's start-up directly, without the bridge's flow around it, and leaves it in
    // the Failed state. A failed ASSERT here ends this helper but not the calling test.
    void FailStartUp() {
        auth->answer = s1test::MakeSession(online::ResultStatus::Faulted, "offline");
        auto run = manager->StartUpAsync(false, false);
        ASSERT_TRUE(StepUntil([&run] { return run.IsCompleted(); }));
        ASSERT_EQ(manager->StartUpStatus(), online::StartUpStatus::Failed);
    }
    // Counts the popups of the game's popup manager; those asked of the scripted adapter are
    // listed in adapter->shown instead.
    int OpenPopups() { return game::ComPopupManager::Instance()->PopupCount(); }
    // Presses a button of the sync choice on screen.
    void Press(const std::string& button) {
        // Takes the last open popup, makes sure it is the sync choice, and dispatches the click
        // signal for the button found under its Body. Button0 takes the tablet's record and
        // Button1 keeps this device's.
        std::vector<game::ComPopupBase*> open = game::ComPopupManager::Instance()->OpenPopups();
        ASSERT_FALSE(open.empty());
        ASSERT_EQ(open.back()->popupKey, "SyncSelectPopup");
        engine::Transform* t = open.back()->transform()->Find("Body/" + button);
        ASSERT_NE(t, nullptr) << button;
        auto* pressed = t->gameObject()->GetComponent<studio::MirraUINormalButton>();
        ASSERT_NE(pressed, nullptr);
        binder().GetInstance<studio::MirraUIButtonClickSignal>()->Dispatch(pressed);
    }

    s1test::ScriptedAuthUnit* auth = nullptr;
    std::shared_ptr<fwtest::RecordingBackService> back;
    CDPControl* control = nullptr;
    std::shared_ptr<sdk::CrossDeviceStoreSdk::Device> tablet;
    inject::ListenerId listener{};
    std::vector<std::string> syncResults;
    int commits = 0;
    bool busy = false;
    std::function<bool()> Busy() {
        return [this] { return busy; };
    }
};

TEST_F(BridgePlatformCloudTest, ThePlayersChoiceDecidesWhatTheDeviceAndTheStoreKeep) {
    struct Case {
        const char* name;
        int localLevel;
        int tabletLevel;
        const char* button;
        int levelAfter;
        bool storeKeepsTablets; // else the store holds this device's progress, pushed
        const char* reported;
        bool justLifted; // the level went up to the start-up level (2) by the choice
    };
    // The last row differs in where it starts: going from 1 to 3 crosses the start-up level 2,
    // while 3 to 7 begins above it, so the same button leaves the flag unset there.
    const std::vector<Case> cases = {
        {"the tablet's progress", 3, 7, "Button0", 7, true, "sync_cloud", false},
        {"this device's progress", 3, 7, "Button1", 3, false, "sync_local", false},
        {"the tablet's progress past the start-up level", 1, 3, "Button0", 3, true, "sync_cloud", true},
    };
    FailStartUp();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The local level is set before the blob is built because BlobAtLevel changes the record's
        // level for a moment and then puts back the one it found. In the first row the record is
        // at 3, goes to 7 for the blob and returns to 3.
        record().set_level(c.localLevel);
        record().SaveState();
        const std::string tabletId = TabletCommits(BlobAtLevel(c.tabletLevel));
        ASSERT_TRUE(GameGLDtoCDP::Instance()->IsICloudDataPending());
        syncResults.clear();

        busy = true;
        // One call covers both phases: it waits while the predicate answers true and goes on to
        // the popup once busy is cleared, with no second call.
        BaaSSaveBridge::CheckICloudSync(Busy());
        StepSeconds(0.5f);
        EXPECT_EQ(OpenPopups(), 0) << "nothing is shown while the map is busy";
        busy = false;
        StepSeconds(1.0f);
        ASSERT_EQ(OpenPopups(), 1);
        Press(c.button);
        StepSeconds(1.0f);

        EXPECT_EQ(record().level(), c.levelAfter);
        EXPECT_FALSE(GameGLDtoCDP::Instance()->IsICloudDataPending());
        EXPECT_EQ(syncResults, std::vector<std::string>{c.reported});
        const online::CDPData stored = StoredRecord();
        // Taking the tablet's record gives the local header the tablet's id and leaves the store
        // as it was. Keeping the local progress does the reverse: the store gets this device's id
        // and a blob at the local level.
        if (c.storeKeepsTablets) {
            EXPECT_EQ(stored.Header.Id, tabletId);
            EXPECT_EQ(control->LocalDataHeader().Id, tabletId) << "the tablet's record is the local one now";
        } else {
            EXPECT_EQ(stored.Header.Id, control->LocalDataHeader().Id) << "this device's record was pushed";
            EXPECT_NE(stored.Header.Id, tabletId);
            EXPECT_EQ(LevelOfBlob(stored.Content), c.localLevel);
        }
        EXPECT_EQ(BaaSSaveBridge::IsJustSyncLevelFromICloud(), c.justLifted);
    }
}

TEST_F(BridgePlatformCloudTest, AChoiceThatCannotBeShownDecidesNothingAndTheRecordIsOfferedAgain) {
    FailStartUp();
    const std::string localBefore = control->LocalDataHeader().Id.value_or("");
    const std::string tabletId = TabletCommits(BlobAtLevel(7));
    // The popup layer cannot build the choice, so it answers -1 at once.
    const std::string path = std::string(online::GamePopupUtil::RES_ROOT_PATH) + "/" +
                             online::GamePopupUtil::POPUP_NAME_SYNC_SELECT;
    // Puts the popup's real builder back on every way out of the test, including an early return
    // from a failed ASSERT, since the template registry is shared beyond this fixture. The path
    // member must stay ahead of builder, whose initializer reads it.
    struct Restore {
        std::string path;
        engine::TemplateBuilder builder = engine::Templates::Builder(path);
        ~Restore() { engine::Templates::Register(path, builder); }
    } restore{path};
    // The cast gives the lambda the return type GameObject*; a bare nullptr would make it
    // std::nullptr_t.
    engine::Templates::Register(path, [] { return static_cast<engine::GameObject*>(nullptr); });

    BaaSSaveBridge::CheckICloudSync(Busy());
    StepSeconds(1.0f);
    EXPECT_EQ(OpenPopups(), 0);
    // Level 3 is the one the base fixture saves during set-up.
    EXPECT_EQ(record().level(), 3);
    EXPECT_TRUE(GameGLDtoCDP::Instance()->IsICloudDataPending()) << "nothing was decided";
    EXPECT_TRUE(syncResults.empty());
    EXPECT_EQ(control->LocalDataHeader().Id.value_or(""), localBefore);
    EXPECT_EQ(StoredRecord().Header.Id, tabletId) << "the local progress was not pushed over it";
    EXPECT_FALSE(BaaSSaveBridge::IsJustSyncLevelFromICloud());
    // An ordinary save is tried as well, because it is another way the local progress could reach
    // the store and replace the undecided record.
    GameGLDtoCDP::Instance()->SaveData();
    EXPECT_EQ(StoredRecord().Header.Id, tabletId) << "a save does not push over the waiting record";

    // Once the choice can be shown, the record is offered again.
    engine::Templates::Register(path, restore.builder);
    // The tablet commits nothing new here: the record left pending by the first check is the one
    // offered now, and taking it brings level 7.
    BaaSSaveBridge::CheckICloudSync(Busy());
    StepSeconds(1.0f);
    ASSERT_EQ(OpenPopups(), 1);
    Press("Button0");
    StepSeconds(1.0f);
    EXPECT_EQ(record().level(), 7);
    EXPECT_FALSE(GameGLDtoCDP::Instance()->IsICloudDataPending());
}

TEST_F(BridgePlatformCloudTest, ARecordThatCannotBeAppliedChangesNothingAndStaysPending) {
    FailStartUp();
    const std::string localBefore = control->LocalDataHeader().Id.value_or("");
    // The blob is valid JSON, but its curDataJson is not. The choice therefore still opens, and
    // the failure comes when the player's pick is applied.
    const std::string tabletId = TabletCommits(R"({"curDataJson":"not a record"})");
    BaaSSaveBridge::CheckICloudSync(Busy());
    StepSeconds(1.0f);
    ASSERT_EQ(OpenPopups(), 1);
    Press("Button0");
    StepSeconds(1.0f);

    EXPECT_EQ(record().level(), 3);
    EXPECT_TRUE(GameGLDtoCDP::Instance()->IsICloudDataPending()) << "the record waits for the next chance";
    EXPECT_TRUE(syncResults.empty()) << "no sync is reported";
    EXPECT_EQ(control->LocalDataHeader().Id.value_or(""), localBefore);
    EXPECT_EQ(StoredRecord().Header.Id, tabletId);
    // The base fixture installed this recording handler with the filter at Verbose, so the search
    // for the record's content covers low-level messages too.
    auto log = std::dynamic_pointer_cast<baastest::RecordingLogHandler>(
        online::BaaSManager::Instance()->Logger().LogHandler());
    ASSERT_NE(log, nullptr);
    const auto failed = log->With("BaaSSaveBridge->ApplyICloudDataToLocal:");
    ASSERT_FALSE(failed.empty());
    EXPECT_EQ(failed.front().level, online::LogLevel::Error);
    EXPECT_TRUE(log->With("not a record").empty()) << "the record's content stays out of the log";
}

TEST_F(BridgePlatformCloudTest, ARecordWhoseTimerRunsFarAheadIsTakenWithTheTimerEndingAtTheClock) {
    // The tablet's clock ran a year ahead: its silo upgrade ends 400 days from now. Taking its record
    // applies it whole, the timer ending at this device's clock.
    const std::string blob = BlobWithAFarTimerAtLevel(9);
    // The local silo is idle at level 2 again and the local level is 3, so finding level 9 later
    // shows that the tablet's record was taken.
    FailStartUp();
    TabletCommits(blob);

    BaaSSaveBridge::CheckICloudSync(Busy());
    StepSeconds(1.0f);
    ASSERT_EQ(OpenPopups(), 1);
    Press("Button0");
    StepSeconds(1.0f);

    EXPECT_EQ(record().level(), 9);
    EXPECT_FALSE(GameGLDtoCDP::Instance()->IsICloudDataPending());
    const game::BuildingStateStruct* silo = buildings_->GetBuildingStateStruct(game::BuildingType::Silo);
    ASSERT_NE(silo, nullptr);
    // The comparison allows the clock to have moved on since the record was applied. A timer left
    // as committed would end about 400 days later and fail.
    EXPECT_LE(silo->UpgradeState.CountDownEndTime, record().nowTime()) << "the far timer ends at the clock";
}

TEST_F(BridgePlatformCloudTest,
       ACompletedStartUpKeepsTheLocalProgressUnaskedAndPublishesTheDeviceIdWhileSyncIsOn) {
    // Committed before the flow starts, so the start-up itself meets a pending record at level 7
    // while the local progress is at 3.
    const std::string tabletId = TabletCommits(BlobAtLevel(7));
    auth->answer = SignInHere();
    BaaSSaveBridge::LaunchBaaSStartUpFlow(Busy());
    ASSERT_TRUE(StepUntil([] { return !BaaSSaveBridge::IsFlowLaunching(); }));

    EXPECT_EQ(manager->StartUpStatus(), online::StartUpStatus::Completed);
    EXPECT_EQ(OpenPopups(), 0) << "with the cloud save's data sync on, the player is not asked";
    // The two checks cover both popup routes: the game's popup manager above and the cloud save's
    // adapter here.
    EXPECT_TRUE(adapter->shown.empty());
    EXPECT_EQ(record().level(), 3);
    EXPECT_FALSE(GameGLDtoCDP::Instance()->IsICloudDataPending());
    // The start-up kept the local progress for the game server too, and pushed it over the record.
    EXPECT_EQ(StoredRecord().Header.Id, control->LocalDataHeader().Id);
    EXPECT_EQ(LevelOfBlob(StoredRecord().Content), 3);
    EXPECT_EQ(StoredDeviceId(), kDeviceId);
    EXPECT_TRUE(BaaSSaveBridge::IsSyncChecked());

    // A record the tablet commits later is settled by the platform-cloud check: local, not pushed.
    const std::string laterId = TabletCommits(BlobAtLevel(8));
    // The start-up has already cleared the pending flag, so a true value here must come from the
    // tablet's second commit.
    ASSERT_TRUE(GameGLDtoCDP::Instance()->IsICloudDataPending());
    BaaSSaveBridge::CheckICloudSync(Busy());
    StepSeconds(1.0f);
    EXPECT_EQ(OpenPopups(), 0);
    EXPECT_EQ(record().level(), 3);
    EXPECT_FALSE(GameGLDtoCDP::Instance()->IsICloudDataPending());
    EXPECT_EQ(StoredRecord().Header.Id, laterId) << "kept without a push";
    // Here the local and stored ids differ, whereas after the start-up they were equal: this check
    // settles the record without writing to the store.
    EXPECT_NE(control->LocalDataHeader().Id.value_or(""), laterId);
    EXPECT_NE(tabletId, laterId);

    // The id is read, and written, only while the player has the platform-cloud sync on.
    tablet->SetObjectForKey("tablet-device", CDPControl::BAAS_DEVICE_ID_KEY);
    // The store holds tablet-device while sync is off, so the empty answer comes from the switch
    // and not from a missing key. The commit must likewise leave that value alone instead of
    // writing this device's id.
    GameGLDtoCDP::Instance()->set_IsICloudSyncEnabled(false);
    EXPECT_EQ(GameGLDtoCDP::Instance()->GetBaaSDeviceIdFromICloud(), "");
    GameGLDtoCDP::Instance()->CommitBaaSDeviceIdToICloud();
    EXPECT_EQ(StoredDeviceId(), "tablet-device");
    GameGLDtoCDP::Instance()->set_IsICloudSyncEnabled(true);
    EXPECT_EQ(GameGLDtoCDP::Instance()->GetBaaSDeviceIdFromICloud(), "tablet-device");
}

TEST_F(BridgePlatformCloudTest, EverySaveGoesToTheStoreUnlessAnotherDevicesRecordWaits) {
    // No start-up has run in this test, so the push comes from the save alone.
    GameGLDtoCDP::Instance()->SaveData();
    const online::CDPData first = StoredRecord();
    EXPECT_EQ(LevelOfBlob(first.Content), 3);
    EXPECT_EQ(first.Header.Id, control->LocalDataHeader().Id);
    EXPECT_EQ(StoredDeviceId(), "<none>") << "no device id before a completed start-up";

    const std::string tabletId = TabletCommits(BlobAtLevel(7));
    // Level 4 gives the save progress the store has not seen; the stored id must still be the
    // tablet's afterwards.
    record().set_level(4);
    record().SaveState();
    GameGLDtoCDP::Instance()->SaveData();
    EXPECT_EQ(StoredRecord().Header.Id, tabletId)
        << "the tablet's record is not overwritten before the choice";
    EXPECT_TRUE(GameGLDtoCDP::Instance()->IsICloudDataPending());
}

TEST_F(BridgePlatformCloudTest, AFailedStartUpFindsThisDevicesAccountThroughTheStoreWithoutAsking) {
    // The installation's own anonymous signer, as the real authentication unit registers it.
    online::BaaSManager::Instance()->RegisterSigner(online::SignMode::PersistentAnonymous, nullptr, false);
    // The account is recognised by this id: the tablet publishes the same one to the store below,
    // so the start-up finds its own account there and not a foreign one.
    ASSERT_EQ(online::BaaSManager::Instance()->AnonymousDeviceId(), kDeviceId);
    // AccountSession is used instead of SignInHere so that the session is not made the client's
    // preferred one before the flow runs.
    auto session = AccountSession();
    tablet->SetObjectForKey(kDeviceId, CDPControl::BAAS_DEVICE_ID_KEY);
    TabletCommits(BlobAtLevel(7));
    // The first sign-in is held open so that its failure can be delivered after the unit's next
    // answer has been prepared.
    auth->mode = s1test::ScriptedAuthUnit::Mode::Pending;
    BaaSSaveBridge::LaunchBaaSStartUpFlow(Busy());
    StepFrames(2);
    // The mode and answer change before the pending call is failed. In the other order, a retry
    // started by that failure could find the unit still in Pending mode and wait without an
    // answer.
    auth->mode = s1test::ScriptedAuthUnit::Mode::Answer;
    auth->answer = session;
    auth->pending.SetResult(s1test::MakeSession(online::ResultStatus::Faulted, "offline"));
    ASSERT_TRUE(StepUntil([] { return !BaaSSaveBridge::IsFlowLaunching(); }))
        << "status " << static_cast<int>(manager->StartUpStatus()) << " calls " << auth->calls << " popups "
        << OpenPopups();

    EXPECT_EQ(manager->StartUpStatus(), online::StartUpStatus::Completed);
    // One call is the held sign-in that faulted, the other the retry answered with the account's
    // session.
    EXPECT_EQ(auth->calls, 2) << "the start-up ran again, allowed to make the account";
    EXPECT_EQ(OpenPopups(), 0) << "linking to its own account needs no choice";
    EXPECT_TRUE(BaaSSaveBridge::IsSyncChecked());
}

} // namespace
