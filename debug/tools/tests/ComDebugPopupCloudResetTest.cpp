// The cheat panel's two cloud resets against the local game server, touched on screen: the cloud-save
// reset (this device leaves its account, the local save is wiped, the game exits and starts again as
// a new player) and the cross-device reset (the shared store is emptied, so the player's other
// device finds neither the progress nor the account through it at its next start).
#include "debug/tools/ComDebugPopup.h"
#include "debug/tools/tests/DebugSwitchTestSupport.h"
#include "debug/tools/tests/ScreenTapSupport.h"
#include "framework/data/GameDB.h"
#include "online/client/BaaSManager.h"
#include "online/save/BaaSSaveBridge.h"
#include "online/save/GameGLDtoCDP.h"
#include "online/save/game/CDPControl.h"
#include "online/save/game/CDPDataUpdatedSignal.h"
#include "online/save/game/CDPStateModel.h"
#include "online/save/module/BaaSSaveUtil.h"
#include "online/save/module/tests/S1ManagerSupport.h"
#include "online/save/tests/BridgeTestSupport.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/engine/input/InputSimulator.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/ui/tests/UiTestUtil.h"
#include "runtime/json/JsonMapper.h"
#include "runtime/sdk/CrossDeviceStoreSdk.h"
#include "runtime/sdk/NativeAlertSdk.h"
#include "studio/core/scenes/MirraSceneSignals.h"
#include "studio/ui/MirraUISignals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using debugtools::ComDebugPopup;
using online::BaaSSaveBridge;
using online::CDPControl;
using online::GameGLDtoCDP;
namespace fs = std::filesystem;

class ComDebugPopupCloudResetTest : public bridgetest::CloudGameFixture {
protected:
    static constexpr const char* kTabletDeviceId = "bridge-installation-b";

    void SetUp() override {
        bridgetest::CloudGameFixture::SetUp();
        debugswitchtest::DevelopmentDebugOn();
        studio::CommonDebugData::SettingsInstance()->m_IsDebugPanelEnabled = true;
        auto& b = binder();
        b.Bind<studio::MirraPopupShowSignal>().ToSingleton();
        b.Bind<studio::MirraPopupClosedSignal>().ToSingleton();
        b.Bind<studio::MirraRemovePopupSignal>().ToSingleton();
        b.Bind<studio::MirraUIButtonClickSignal>().ToSingleton();
        b.Bind<online::CDPStateModel>().ToSingleton();
        b.Bind<online::CDPDataUpdatedSignal>().ToSingleton();
        // The installation's anonymous signers, as the authentication unit registers them.
        online::BaaSManager::Instance()->RegisterSigner(online::SignMode::PersistentAnonymous, nullptr,
                                                        false);
        online::BaaSManager::Instance()->RegisterSigner(online::SignMode::DynamicAnonymous, nullptr, false);
        ASSERT_EQ(online::BaaSManager::Instance()->AnonymousDeviceId(), kDeviceId);
        // The game database where the game keeps it, in the persistent folder, and the shipped copy a
        // fresh start begins from.
        const fs::path working = persistentDataPath() / "DB" / "game.db";
        fs::create_directories(working.parent_path());
        fs::copy_file(dbFile, working, fs::copy_options::overwrite_existing);
        db->UseDatabaseFile(working.string());
        dbFile = working;
        fw::testdata::BuildDatabase(tempRoot() / "StreamingAssets" / "DB" / "game.db");
        canvas = engine::uitest::MakeCanvas("PopupCanvas");
        auth = UseScriptedAuth();
    }
    void TearDown() override {
        control = nullptr;
        fw::BuildSettings::Reset();
        bridgetest::CloudGameFixture::TearDown();
    }

    // The player's progress as this device saved it: locally, and with the start-up done on the
    // account's cloud copy.
    std::string PlayAndStartUp(int level, int coins) {
        record().set_level(level);
        record().set_coinNum(coins);
        record().SaveState();
        const auto session = SignInHere();
        auth->answer = session;
        BaaSSaveBridge::LaunchBaaSStartUpFlow({});
        EXPECT_TRUE(StepUntil([] { return !BaaSSaveBridge::IsFlowLaunching(); }));
        EXPECT_EQ(manager->StartUpStatus(), online::StartUpStatus::Completed);
        // The save after progress, which goes to the cloud and the cross-device store.
        GameGLDtoCDP::Instance()->SaveData();
        const std::string userId = session->UserId();
        EXPECT_TRUE(StepUntil([&] { return ServerSaveLevel(userId) == level; }));
        return userId;
    }
    // This device's cross-device store, with the player's sync on.
    void StartCrossDevice() {
        control = engine::GameObject::Create("CDP")->AddComponent<CDPControl>();
        context_->AddView(*control);
        StepFrames(1);
        control->set_IsSyncEnabled(true);
    }

    ComDebugPopup* Open() {
        game::ComPopupBase* shown = game::ComPopupManager::Instance()->ShowPopupWithBase(
            ComDebugPopup::kPopupName, game::PrePopHideType::HideAll, canvas->transform());
        StepSeconds(1.0f);
        return dynamic_cast<ComDebugPopup*>(shown);
    }
    void Touch(ComDebugPopup* pop, const std::string& button) {
        engine::InputSimulator::Tap(screentap::ScreenCentreOf(pop->gameObject(), "Body/" + button));
        StepFrames(2);
    }
    const sdk::NativeAlertSdk::Alert* AlertTitled(const std::string& title) {
        const auto& alerts = sdk::NativeAlertSdk::Current().Alerts();
        auto it =
            std::find_if(alerts.rbegin(), alerts.rend(), [&](const auto& a) { return a.title == title; });
        return it != alerts.rend() ? &*it : nullptr;
    }

    // What the account of that user holds on the game server.
    gameserver::local::Account ServerAccount(const std::string& userId) {
        return server->Store().GetAccount(userId);
    }
    int ServerSaveLevel(const std::string& userId) {
        const auto objects = server->Store().ReadObjects(
            userId,
            {{online::BaaSSaveUtil::DATA_COLLECTION, online::BaaSSaveUtil::DATA_KEY_MAIN, userId, ""}});
        return objects.empty() ? -1 : LevelOfBlob(objects.front().value);
    }
    static bool Holds(const gameserver::local::Account& account, const std::string& deviceId) {
        return std::find(account.deviceIds.begin(), account.deviceIds.end(), deviceId) !=
               account.deviceIds.end();
    }
    std::string StoreValue(const std::string& key) {
        const auto& values = sdk::CrossDeviceStoreSdk::Current().Values();
        auto it = values.find(key);
        return it != values.end() ? it->second : std::string("<none>");
    }

    engine::Canvas* canvas = nullptr;
    s1test::ScriptedAuthUnit* auth = nullptr;
    CDPControl* control = nullptr;
};

TEST_F(ComDebugPopupCloudResetTest,
       TheCloudResetLeavesTheAccountWipesTheSaveExitsAndTheNextStartIsANewPlayer) {
    const std::string userId = PlayAndStartUp(6, 777);
    ASSERT_EQ(ServerSaveLevel(userId), 6) << "the start-up put the progress in the cloud";
    ASSERT_TRUE(Holds(ServerAccount(userId), kDeviceId));
    ASSERT_TRUE(fs::exists(dbFile));

    ComDebugPopup* pop = Open();
    ASSERT_NE(pop, nullptr);
    Touch(pop, "resetBaasButton");
    ASSERT_TRUE(StepUntil([this] { return AlertTitled("Info") != nullptr; }));
    const sdk::NativeAlertSdk::Alert* info = AlertTitled("Info");
    EXPECT_EQ(info->message, "Reset successfully!");
    EXPECT_EQ(info->firstButton, "Exit game");
    EXPECT_EQ(AlertTitled("Error"), nullptr);
    EXPECT_FALSE(engine().quitRequested()) << "the game waits for the tester";

    // The account keeps the progress, but no longer answers to this device; its other devices read
    // it as given up.
    const gameserver::local::Account account = ServerAccount(userId);
    EXPECT_FALSE(Holds(account, kDeviceId));
    EXPECT_EQ(account.displayName, "[inactive] " + online::BaaSSaveUtil::PublicInstallationId(kDeviceId));
    EXPECT_EQ(ServerSaveLevel(userId), 6);
    // The local save is gone.
    const fs::path persistent = persistentDataPath();
    EXPECT_FALSE(fs::exists(persistent / "DB"));
    EXPECT_FALSE(fs::exists(persistent / "mw_baas"));
    EXPECT_FALSE(BaaSSaveBridge::IsSyncChecked());

    // The game goes on until the tester exits: what it still holds in memory is not written back.
    record().set_coinNum(778);
    record().SaveState();
    const auto& alerts = sdk::NativeAlertSdk::Current().Alerts();
    const std::size_t index = static_cast<std::size_t>(info - alerts.data());
    ASSERT_TRUE(sdk::NativeAlertSdk::Current().Press(index, 0));
    StepFrames(3);
    EXPECT_TRUE(engine().quitRequested()) << "the game ended";
    EXPECT_FALSE(fs::exists(persistent / "DB"));
    EXPECT_FALSE(fs::exists(persistent / "mw_baas"));

    // The next start: the device's id signs in to no account, and a new one holds no cloud copy; the
    // game starts from the shipped database.
    auto known = Await(
        online::BaaSManager::Instance()->AuthenticateAsync(baastest::AnonymousSignInfo(kDeviceId), false));
    EXPECT_NE(known->Status(), online::ResultStatus::Completed);
    const auto fresh = AccountSession();
    EXPECT_NE(fresh->UserId(), userId);
    EXPECT_EQ(CloudMainSave(), "<none>");
    fw::GameDB next;
    next.InitDB();
    const std::string shipped =
        fw::testdata::QueryText(tempRoot() / "StreamingAssets" / "DB" / "game.db",
                                "SELECT state_data FROM state WHERE state_id = 'GameRecordState'");
    EXPECT_EQ(StoredRecord(), shipped);
}

TEST_F(ComDebugPopupCloudResetTest, ACloudResetThatCannotLeaveTheAccountSaysSoAndKeepsEverything) {
    // This device is the account's only sign-in, so leaving it links a new anonymous sign-in first.
    struct Case {
        const char* name;
        const char* refusedRoute; // the server answers 400 there
    };
    const Case cases[] = {
        {"the server refuses the new anonymous sign-in", "POST /v2/account/link/device"},
        {"the server refuses to unlink this device", "POST /v2/account/unlink/device"},
    };
    const std::string userId = PlayAndStartUp(6, 777);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server->Faults().FailNext(c.refusedRoute, 400);
        const std::size_t before = sdk::NativeAlertSdk::Current().Alerts().size();
        ComDebugPopup* pop = Open();
        ASSERT_NE(pop, nullptr);
        Touch(pop, "resetBaasButton");
        ASSERT_TRUE(StepUntil([&] { return sdk::NativeAlertSdk::Current().Alerts().size() > before; }));
        StepFrames(5);
        const auto& alerts = sdk::NativeAlertSdk::Current().Alerts();
        ASSERT_EQ(alerts.size(), before + 1);
        EXPECT_EQ(alerts.back().title, "Error");
        EXPECT_EQ(alerts.back().message, "Failed to unlink device from this account");
        EXPECT_EQ(alerts.back().firstButton, "OK");
        ASSERT_TRUE(sdk::NativeAlertSdk::Current().Press(alerts.size() - 1, 0));
        StepFrames(2);
        EXPECT_FALSE(engine().quitRequested());
        EXPECT_EQ(Reloaded().coinNum, 777) << "the local save stays";
        EXPECT_TRUE(BaaSSaveBridge::IsSyncChecked());
        EXPECT_TRUE(Holds(ServerAccount(userId), kDeviceId)) << "the device still signs in to its account";
        EXPECT_EQ(ServerSaveLevel(userId), 6);
        pop->CloseWithoutAnimation();
        StepFrames(2);
    }
}

TEST_F(ComDebugPopupCloudResetTest, TheCrossDeviceResetLeavesTheOtherDeviceNothingToFindAtItsNextStart) {
    StartCrossDevice();
    const std::string phoneUser = PlayAndStartUp(6, 777);
    // What the tablet would find at its start without the reset: this device's progress and the
    // id that signs in to its account.
    auto shared = json::FromJson<online::CDPData>(StoreValue(CDPControl::REMOTE_DATA_KEY));
    ASSERT_TRUE(shared.ok());
    ASSERT_EQ(LevelOfBlob(shared.value().Content), 6);
    ASSERT_EQ(StoreValue(CDPControl::BAAS_DEVICE_ID_KEY), kDeviceId);

    ComDebugPopup* pop = Open();
    ASSERT_NE(pop, nullptr);
    Touch(pop, "resetICloudButton");
    // Both keys are written empty (not left unwritten): the other devices hear the change.
    EXPECT_TRUE(StoreValue(CDPControl::REMOTE_DATA_KEY).empty()) << "the progress record is emptied";
    EXPECT_EQ(StoreValue(CDPControl::BAAS_DEVICE_ID_KEY), "");
    // Nothing else is reset: this device's save, its account and the account's cloud copy stay.
    EXPECT_EQ(Reloaded().level, 6);
    EXPECT_EQ(Reloaded().coinNum, 777);
    EXPECT_TRUE(Holds(ServerAccount(phoneUser), kDeviceId));
    EXPECT_EQ(ServerSaveLevel(phoneUser), 6);
    EXPECT_FALSE(engine().quitRequested());
    pop->CloseWithoutAnimation();
    StepFrames(2);

    // The tablet's next start: a fresh installation at level 2 on the same platform account, with
    // the cross-device sync on and a start-up that finds no account of its own.
    engine::Object::Destroy(control->gameObject());
    control = nullptr;
    ASSERT_NO_FATAL_FAILURE(AwaitVoid(manager->ResetGameAsync(false)));
    engine::PlayerPrefs::DeleteAll();
    online::BaaSManager::Instance()->set_PreferredAuthInfo(nullptr);
    engine::SystemInfo::set_deviceUniqueIdentifier(kTabletDeviceId);
    ASSERT_EQ(online::BaaSManager::Instance()->AnonymousDeviceId(), kTabletDeviceId);
    StepFrames(1);
    auto& account = sdk::CrossDeviceStoreSdk::Current();
    account.set_ThisDevice(account.Connect("tablet"));
    binder().GetInstance<online::CDPStateModel>()->set_Data(std::nullopt);
    record().set_level(2);
    record().set_coinNum(50);
    record().SaveState();
    StartCrossDevice();
    EXPECT_FALSE(GameGLDtoCDP::Instance()->IsICloudDataPending()) << "no progress is offered";
    EXPECT_EQ(GameGLDtoCDP::Instance()->GetBaaSDeviceIdFromICloud(), "");

    // Its start-up signs in to nothing (its own id has no account, and the server is not reached for
    // a new one): only the store could have led it to the account.
    auth->answer = s1test::MakeSession(online::ResultStatus::Faulted, "no account for this device");
    BaaSSaveBridge::LaunchBaaSStartUpFlow({});
    ASSERT_TRUE(StepUntil([] { return !BaaSSaveBridge::IsFlowLaunching(); }));
    EXPECT_EQ(game::ComPopupManager::Instance()->PopupCount(), 0) << "no choice between two progresses";
    EXPECT_TRUE(adapter->shown.empty());
    EXPECT_EQ(Reloaded().level, 2) << "the tablet keeps its own progress";
    EXPECT_EQ(Reloaded().coinNum, 50);
    EXPECT_EQ(ServerAccount(phoneUser).deviceIds, std::vector<std::string>{kDeviceId})
        << "the tablet did not join this device's account";
}

} // namespace
