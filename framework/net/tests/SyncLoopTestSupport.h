/*
 * Runs a sync service against a local server and a real database file, and lets tests check the
 * outcome from three sides: stored rows, requests received and signals raised. Configure writes
 * the connection file, Make builds a new binder and service that use it, and Connect does both and
 * then starts the connection. They have to run in that order. Signals and the end of the connect
 * promise go into one event list, so tests can compare their order. The database and the server
 * outlive each service, so a second Make acts like a relaunch on the same data.
 */
#pragma once
// The model sync's test fixture: the sync service over the real game database, bound as the
// program binds it, against the local framework server, with the clock, the network check and the
// signals the loop raises recorded.
#include "framework/data/LMPlayerPrefs.h"
#include "framework/data/tests/GameDbTestSupport.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "framework/kernel/boot/GameApplication.h"
#include "framework/net/ModelSyncService.h"
#include "framework/net/NetworkCheck.h"
#include "framework/services/GeneralDialogData.h"
#include "framework/services/NullServices.h"
#include "framework/net/ServerTime.h"
#include "framework/net/SyncDataExchange.h"
#include "framework/net/tests/ClockTestSupport.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/inject/InjectionBinder.h"
#include "testing/servers/frameworkserver/FrameworkServer.h"
#include "testing/servers/frameworkserver/FrameworkSyncRoutes.h"

#include "runtime/base/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace fw::testdata {

using SyncJson = nlohmann::ordered_json;
using SyncState = ModelSyncService::SyncLoopState;

class SyncLoopTest : public GameDbTest {
protected:
    void SetUp() override {
        GameDbTest::SetUp();
        // The local server speaks loopback http, which only development builds accept.
        fw::BuildSettings::set_DevelopmentBuild(true);
        engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        // Remembered so that TearDown can put it back; the resource root is shared by the whole
        // process and would otherwise point into this test's temporary folder.
        previousRoot = engine::Resources::root();
        resources = tempRoot() / "Resources";
        engine::Resources::set_root(resources.string());
        GameApplication::ResetStaticsForTests();
        // The empty deleter makes this a pointer that does not own the database. The base fixture
        // keeps ownership, so nothing may use this pointer after its TearDown.
        shared = std::shared_ptr<IGameDB>(db.get(), [](IGameDB*) {});
        // Registers the table up front so that answers carrying level_state rows have a known
        // place to go.
        shared->RegisterAndInitSharedState("level_state");
    }
    void TearDown() override {
        fw::BuildSettings::Reset();
        // The service goes before the binder that built it, and both go before the base fixture's
        // TearDown, because they work on the database that fixture owns.
        sync.reset();
        binder.reset();
        GameApplication::ResetStaticsForTests();
        engine::Resources::set_root(previousRoot);
        GameDbTest::TearDown();
    }
    // The "connection" configuration the service reads; an empty text ships none.
    void Configure(const std::string& syncType, float loopLength = 5, int requestTimeout = 0) {
        // Clears the program's statics and the cached assets, so that a second Configure in the
        // same test is read from the new file and not from what was loaded before.
        GameApplication::ResetStaticsForTests();
        engine::Resources::UnloadCachedAssetsForTests();
        const auto path = resources / "Framework" / "Config" / "connection.json";
        std::filesystem::create_directories(path.parent_path());
        SyncJson config{{"server", server.BaseUrl()}, {"syncLoopLength", loopLength}};
        // An empty type leaves the key out of the file, so the service meets a missing setting and
        // not an empty one. A timeout of 0 or less is left out in the same way.
        if (!syncType.empty()) {
            config["syncType"] = syncType;
        }
        if (requestTimeout > 0) {
            config["requestTimeout"] = requestTimeout;
        }
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before a service is made.
        std::ofstream(path) << config.dump();
    }
    // A fresh service (as a new launch would make it) with every signal recorded in order.
    std::shared_ptr<ModelSyncService> Make(bool withRunner = true) {
        // Lets go of the old service while its binder still exists; the next line destroys that
        // binder.
        sync.reset();
        binder = std::make_unique<inject::InjectionBinder>();
        // The binder is bound to itself without ownership. An owning pointer would make it hold
        // itself and also clash with the unique_ptr that deletes it.
        binder->Bind<inject::InjectionBinder>().ToValue(inject::NonOwning(binder.get()));
        std::shared_ptr<IRoutineRunner> runner;
        if (withRunner) {
            runner = std::make_shared<ClockHostRunner>();
        }
        // Bound even without a runner, in which case the value is a null pointer. This is how a
        // test gets a service that has no runner.
        binder->Bind<IRoutineRunner>().ToValue(runner);
        binder->Bind<GamePausedSignal>().ToSingleton();
        binder->Bind<GameQuitSignal>().ToSingleton();
        binder->Bind<GameResumedSignal>().ToSingleton();
        binder->Bind<NetworkConnectionChangedSignal>().ToSingleton();
        // Both types lead to one singleton, so the clock the service sees through the interface is
        // the one a test can reach by its class. The sync service is bound the same way further
        // down.
        binder->Bind<IServerTime>().Bind<ServerTime>().To<ServerTime>().ToSingleton();
        binder->Bind<IGameDB>().ToValue(shared);
        binder->Bind<ModelSyncStartSignal>().ToSingleton();
        binder->Bind<ModelSyncCompletedSignal>().ToSingleton();
        binder->Bind<ConnectionDisconnectedSignal>().ToSingleton();
        binder->Bind<SyncStatesSignal>().ToSingleton();
        binder->Bind<SyncConfigsSignal>().ToSingleton();
        binder->Bind<SyncSharedStateSignal>().ToSingleton();
        binder->Bind<ISyncService>().Bind<ModelSyncService>().To<ModelSyncService>().ToSingleton();
        // Emptied and given its listeners before the service is created, so signals raised while
        // it is being set up are recorded too.
        events.clear();
        binder->GetInstance<ModelSyncStartSignal>()->AddListener([this] { events.push_back("start"); });
        binder->GetInstance<ModelSyncCompletedSignal>()->AddListener([this] { events.push_back("completed"); });
        binder->GetInstance<ConnectionDisconnectedSignal>()->AddListener(
            [this](FlowDisconnectReason r) { events.push_back("disconnected:" + FlowDisconnectReasonName(r)); });
        // Records how many names the signal carried, not which: two tables give configs:2. Tests
        // that care about the names have to look at the database.
        binder->GetInstance<SyncConfigsSignal>()->AddListener([this](const std::vector<std::string>& names) {
            events.push_back("configs:" + std::to_string(names.size()));
        });
        binder->GetInstance<SyncSharedStateSignal>()->AddListener([this](const std::vector<std::string>& names) {
            events.push_back("shared:" + std::to_string(names.size()));
        });
        binder->GetInstance<SyncStatesSignal>()->AddListener([this](const std::vector<std::string>& names) {
            events.push_back("states:" + std::to_string(names.size()));
        });
        sync = binder->GetInstance<ModelSyncService>();
        return sync;
    }
    // Configures, makes the service and asks it to connect; the promise's end is recorded.
    void Connect(const std::string& syncType, float loopLength = 5) {
        Configure(syncType, loopLength);
        Make();
        // Writes into the same list as the signals, so a test can see whether the promise ended
        // before or after the completed event.
        sync->TryConnectToServer().Then([this] { events.push_back("promise"); });
    }
    // Steps frames until the state is reached. The result is false if the wait gives up first, so
    // callers should assert on it.
    bool WaitFor(SyncState state) {
        return StepUntil([&] { return sync->syncState() == state; });
    }
    std::string Info(const std::string& key) {
        // Reads the database file with a query of its own and not through the service, so it shows
        // what was really stored.
        return QueryText(dbFile, "SELECT sync_info_value FROM sync_info WHERE sync_info_key = '" + key + "'");
    }
    std::string StateData(const std::string& id) {
        return QueryText(dbFile, "SELECT state_data FROM state WHERE state_id = '" + id + "'");
    }
    int StateSync(const std::string& id) {
        return QueryInt(dbFile, "SELECT state_sync FROM state WHERE state_id = '" + id + "'");
    }
    std::size_t Requests(const std::string& method, const std::string& path) {
        std::size_t count = 0;
        // Counts requests whose method and path both match exactly, over everything the server has
        // received since the fixture was created. A second Make does not reset the count.
        for (const auto& r : server.http().Requests()) {
            count += r.method == method && r.path == path ? 1 : 0;
        }
        return count;
    }
    // A player the server knows, stored as this device's player.
    std::int64_t KnownPlayer() {
        const std::int64_t id = routes.AddPlayer();
        // Stored as text, the form in which the player id is kept. The server and the device then
        // agree on the player before a service is made.
        LMPlayerPrefs::SetValue("playerId", std::to_string(id));
        return id;
    }

    hftest::FrameworkServer server{"sync-fixed-token"};
    // Declared after the server it refers to, so it is destroyed before it. Keep this order.
    hftest::FrameworkSyncRoutes routes{server};
    std::filesystem::path resources;
    std::string previousRoot;
    std::shared_ptr<IGameDB> shared;
    std::unique_ptr<inject::InjectionBinder> binder;
    std::shared_ptr<ModelSyncService> sync;
    std::vector<std::string> events;
};

} // namespace fw::testdata
