#pragma once
// The bridge tests' world: the goods world's game database and models (record, dress, save module,
// buildings, purchase ledger), the local game server with the client set up, and the cloud save
// configured for data sync with the game's adapter, whose popups a test answers. A second
// installation on the same account is a session of its own with an active record of its own.

#include "framework/services/store/IAPLedgerStateModel.h"
#include "game/core/GameSaveModule.h"
#include "game/core/tests/GoodsTestSupport.h"
#include "online/client/BaaSManager.h"
#include "online/client/BufferSettings.h"
#include "online/client/NakamaServer.h"
#include "online/client/NakamaSettings.h"
#include "online/client/tests/BaasTestSupport.h"
#include "online/save/BaaSSaveBridge.h"
#include "online/save/GameGLDtoCDP.h"
#include "online/save/game/BaaSSaveAdapter.h"
#include "online/save/game/BaaSSaveBridgeSettings.h"
#include "online/save/module/BaaSSaveConfiguration.h"
#include "online/save/module/BaaSSaveManager.h"
#include "online/save/module/BaaSSaveUtil.h"
#include "online/save/module/DataUnit.h"
#include "online/save/module/tests/OtherInstallationSave.h"
#include "online/save/module/tests/S1ManagerSupport.h"
#include "runtime/async/SteppedDelayClock.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/gameserver/ApiStorage.h"
#include "runtime/gameserver/Client.h"
#include "runtime/gameserver/Session.h"
#include "runtime/json/JsonMapper.h"
#include "testing/servers/gameserver/LocalGameServer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace bridgetest {

// The game's adapter with the popups answered by the test: an index at once, an index after the
// popup "showed" (AnswerHeld), or -1 at once (the popup cannot be shown).
class ScriptedPopupAdapter : public online::BaaSSaveAdapter {
public:
    struct Answer {
        int index = -1;
        bool later = false;
    };
    std::optional<Answer> answer;
    std::vector<online::PopupType> shown;
    std::function<void(int)> held;
    int heldIndex = -1;

    void ShowSelectionPopup(online::PopupType popupType, std::shared_ptr<online::PopupShowOptions>,
                            std::shared_ptr<online::IPopupExtraInfo>, std::function<void(int)> endAction) override {
        shown.push_back(popupType);
        if (!answer) {
            endAction(-1);
        } else if (answer->later) {
            held = std::move(endAction);
            heldIndex = answer->index;
        } else {
            endAction(answer->index);
        }
    }
    void AnswerHeld() {
        auto end = std::move(held);
        held = nullptr;
        end(heldIndex);
    }
    bool IsPrivacyReady() override { return true; }
    bool IsPrivacyConsent() override { return true; }
};

class CloudGameFixture : public goodstest::GoodsWorldTest {
protected:
    static constexpr const char* kServerKey = "bridge-test-key";
    static constexpr const char* kDeviceId = "bridge-installation-a";

    void SetUp() override {
        goodstest::GoodsWorldTest::SetUp();
        binder().Bind<game::GameSaveModule>().ToSingleton();
        binder().Bind<fw::IAPLedgerStateModel>().ToSingleton();
        server = gameserver::local::LocalGameServer::Start(gameserver::local::LocalGameServerOptions(kServerKey));
        auto* client = online::BaaSManager::Instance();
        client->Logger().set_LogHandler(std::make_shared<baastest::RecordingLogHandler>());
        client->Logger().set_FilterLevel(online::LogLevel::Verbose);
        online::NakamaServerEntry entry;
        entry.serverName = "local";
        entry.host = server->Host();
        entry.port = server->Port();
        entry.serverKey = kServerKey;
        online::NakamaSettings::Editable()->servers = {entry};
        online::BufferSettings::set_StorageBufferMode(online::StorageBufferMode::None);
        client->Server().set_DelayClock(retryClock);
        client->Setup("local");
        engine::SystemInfo::set_deviceUniqueIdentifier(kDeviceId);
        ASSERT_NE(online::BaaSSaveBridgeSettings::Editable(), nullptr);

        manager = online::BaaSSaveManager::Instance();
        online::BaaSSaveConfiguration configuration;
        configuration.features = std::vector<online::BaaSSaveFeature>{online::BaaSSaveFeature::Authentication,
                                                                      online::BaaSSaveFeature::DataSync};
        manager->InitSettings("gp", configuration);
        manager->set_Adapter(adapter);
        manager->DataUnit().Init();
        record().set_level(3);
        record().SaveState();
    }

    void TearDown() override {
        StepFrames(10);
        otherDevice.reset();
        server.reset();
        goodstest::GoodsWorldTest::TearDown();
    }

    template <class T> T Await(const async::Task<T>& task) {
        EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
        if (!task.IsCompletedSuccessfully()) {
            ADD_FAILURE() << "task did not succeed";
            throw std::runtime_error("task did not succeed");
        }
        return task.Result();
    }
    void AwaitVoid(const async::Task<void>& task) {
        ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
        ASSERT_TRUE(task.IsCompletedSuccessfully());
    }

    // A session on this installation's account (the same anonymous id signs it in).
    std::shared_ptr<online::IServerAuthInfo> AccountSession() {
        auto info = Await(online::BaaSManager::Instance()->AuthenticateAsync(baastest::AnonymousSignInfo(kDeviceId)));
        EXPECT_EQ(info->Status(), online::ResultStatus::Completed) << info->Message();
        return info;
    }
    // This installation's session, made the client's preferred one.
    std::shared_ptr<online::IServerAuthInfo> SignInHere() {
        auto info = AccountSession();
        online::BaaSManager::Instance()->set_PreferredAuthInfo(info);
        return info;
    }

    // The local progress as a blob at another level (the local record keeps its level).
    std::string BlobAtLevel(int level) {
        const int kept = record().level();
        record().set_level(level);
        const std::string blob = json::ToJson(online::GameGLDtoCDP::Instance()->GetCurData());
        record().set_level(kept);
        record().SaveState();
        return blob;
    }

    // A blob at the level whose silo's upgrade timer lies 400 days ahead (the other device's clock
    // set forward): taking it repairs the timer to end at the clock. The local silo goes back to
    // level 2, idle.
    std::string BlobWithAFarTimerAtLevel(int level) {
        game::BuildingStateStruct silo;
        silo.Type_ = game::BuildingType::Silo;
        silo.Level = 2;
        silo.UpgradeState.State = game::BuildingState::Status::Progress;
        silo.UpgradeState.CountDownEndTime = record().nowTime().AddDays(400);
        buildings_->SetBuildingStateStruct(silo);
        const std::string blob = BlobAtLevel(level);
        SetSilo(2, false);
        return blob;
    }

    // The manager signs in through a scripted authentication unit, which the test answers.
    s1test::ScriptedAuthUnit* UseScriptedAuth() {
        auto unit = std::make_unique<s1test::ScriptedAuthUnit>();
        s1test::ScriptedAuthUnit* scripted = unit.get();
        manager->ReplaceAuthUnit(std::move(unit));
        return scripted;
    }

    // Another installation on the account saves, through a game-server client of its own: its active
    // record, then its blob. The version the server gave the blob is returned.
    std::string OtherInstallationSaves(const std::string& blob) {
        if (otherDevice == nullptr) {
            otherDevice = std::make_unique<gameserver::Client>("http", server->Host(), server->Port(), kServerKey);
        }
        auto session = Await(otherDevice->AuthenticateDeviceAsync(kDeviceId));
        EXPECT_NE(session, nullptr);
        const auto save = hftest::MakeOtherInstallationSave(session->UserId(), blob);
        Await(otherDevice->WriteStorageObjectsAsync(session, {save.activeRecord}));
        auto acks = Await(otherDevice->WriteStorageObjectsAsync(session, {save.mainSave}));
        return acks.acks.empty() ? std::string() : acks.acks.front().version;
    }

    std::string CloudMainSave() {
        auto read = Await(online::BaaSSaveUtil::ReadMainDataAsync(AccountSession(), true));
        EXPECT_TRUE(read.Completed);
        return read.Data.value_or("<none>");
    }
    std::string CloudActiveId() {
        auto read = Await(online::BaaSSaveUtil::ReadActiveInfoAsync(AccountSession()));
        EXPECT_TRUE(read.Completed);
        return read.Data ? read.Data->activeId : std::string("<none>");
    }
    static int LevelOfBlob(const std::string& blob) {
        auto data = json::FromJson<online::GLDtoCDPData>(blob);
        if (!data.ok()) {
            return -1;
        }
        auto tree = json::ParseTree(data.value().curDataJson);
        return tree.ok() ? tree.value().value("level", -1) : -1;
    }

    // This installation reads the summary as the start-up does.
    void ReadSummary(const std::shared_ptr<online::IServerAuthInfo>& session) {
        AwaitVoid(manager->DataUnit().InitSummaryInfoAsync(session));
    }

    std::unique_ptr<gameserver::local::LocalGameServer> server;
    std::unique_ptr<gameserver::Client> otherDevice;
    std::shared_ptr<async::SteppedDelayClock> retryClock = std::make_shared<async::SteppedDelayClock>();
    std::shared_ptr<ScriptedPopupAdapter> adapter = std::make_shared<ScriptedPopupAdapter>();
    online::BaaSSaveManager* manager = nullptr;
};

} // namespace bridgetest
