/*
 * Runs team code against a real local HTTP server inside one test process. SetUp starts the server
 * first because the token it issues has to be in the database before a service is built, then
 * binds the models, handlers and services. A test seeds its state with OwnTeam and ServerTeam,
 * calls Service() to build the service under test, steps the engine with Settles, and reads the
 * outcome with Value or Rejection. Seeding has to come before Service(), since rows written later
 * are not what the newly built objects read.
 */
#pragma once
// Test support of the team features: the services fixture with the team models, the team request
// handler, the regional service and the team service bound, a local framework server with the team
// routes that every connection is pointed at, the server's login token stored, and helpers that
// step the engine until a promise has settled.

#include "framework/data/LMPlayerPrefs.h"
#include "framework/data/ProgressSignals.h"
#include "framework/data/SyncSharedStateSignal.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "framework/kernel/boot/Module.h"
#include "framework/kernel/injection/MainContext.h"
#include "framework/net/ConnectionHandler.h"
#include "framework/net/PlayerInfoService.h"
#include "framework/net/RegionalService.h"
#include "framework/net/TeamStateModel.h"
#include "framework/net/TeamSyncConnectionHandler.h"
#include "framework/net/TeamSyncService.h"
#include "framework/services/events/EventStateModel.h"
#include "framework/services/social/SocialStateModel.h"
#include "framework/net/tests/ClockTestSupport.h"
#include "framework/services/tests/ServiceTestSupport.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/GameObject.h"
#include "testing/servers/frameworkserver/FrameworkServer.h"
#include "testing/servers/frameworkserver/FrameworkTeamRoutes.h"

#include <exception>
#include <memory>
#include <string>

namespace fw::testdata {

class TeamTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // The local server speaks loopback http, which only development builds accept.
        fw::BuildSettings::set_DevelopmentBuild(true);
        server = std::make_unique<hftest::FrameworkServer>();
        routes = std::make_unique<hftest::FrameworkTeamRoutes>(*server);
        db->SaveSyncInfo("token", server->token());
        LMPlayerPrefs::SetValue("playerId", std::string("42"));
        engine::Application::set_internetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        binder.Bind<IRoutineRunner>().ToValue(std::make_shared<ClockHostRunner>());
        binder.Bind<SyncSharedStateSignal>().ToSingleton();
        binder.Bind<EventConcludedSignal>().ToSingleton();
        binder.Bind<EventStateModel>().ToSingleton();
        binder.Bind<SocialImageReadySignal>().ToSingleton();
        binder.Bind<SocialStateModel>().ToSingleton();
        binder.Bind<PlayerInfoService>().ToSingleton();
        // Bound without ToSingleton, unlike its neighbours, so a URL set on one resolved handler
        // must not be relied on for another. Service() therefore sets the URL on the very handler
        // the regional service holds.
        binder.Bind<ConnectionHandler>();
        binder.Bind<RankChangedSignal>().ToSingleton();
        binder.Bind<TeamStateUpdatedSignal>().ToSingleton();
        binder.Bind<TeamScoreUpdatedSignal>().ToSingleton();
        binder.Bind<TeamStateModel>().ToSingleton();
        binder.Bind<TeamSyncConnectionHandler>().ToSingleton();
        binder.Bind<RegionalService>().ToSingleton();
        binder.Bind<TeamSyncService>().ToSingleton();
        // Releases in the reverse order of binding, so the services go before the models and
        // handlers bound ahead of them. A new service binding belongs at the top of this list.
        unbinders.push_back([](inject::InjectionBinder& b) {
            b.Unbind<TeamSyncService>();
            b.Unbind<RegionalService>();
            b.Unbind<TeamSyncConnectionHandler>();
            b.Unbind<TeamStateModel>();
            b.Unbind<PlayerInfoService>();
            b.Unbind<SocialStateModel>();
            b.Unbind<EventStateModel>();
            b.Unbind<IRoutineRunner>();
        });
    }
    void TearDown() override {
        fw::BuildSettings::Reset();
        // The base teardown runs while the server still exists, so objects released there can
        // still refer to it. The routes go before the server because they were constructed on a
        // reference to it.
        ServiceTest::TearDown();
        routes.reset();
        server.reset();
    }

    // The own team's state row, written before the team model is first built.
    void OwnTeam(const std::string& teamId, const std::string& country = "", int score = 0) {
        // The row's JSON is assembled as text, with the arguments spliced in as they are, so pass
        // plain ids without quotes. OwnTeam("t1", "", 5) gives a teamInfo with id "t1" and a null
        // countryId, beside a score of 5; a country of "IL" gives "countryId":"IL" instead.
        std::string info = R"({"id":")" + teamId + R"(","name":"Own","fansCount":0,)";
        info += country.empty() ? R"("countryId":null,)" : R"("countryId":")" + country + R"(",)";
        info += R"("assets":[]})";
        const std::string data = R"({"teamInfo":)" + info + R"(,"id":7,"score":)" + std::to_string(score) +
                                 R"(,"fansCount":0,"playerName":"Me","playerImage":""})";
        Exec(dbFile, "INSERT OR REPLACE INTO state VALUES ('teamState', '" + data + "', 0)");
    }
    static hftest::FrameworkTeamRoutes::Team ServerTeam(const std::string& id, const std::string& name,
                                                        int score, const std::string& country = "") {
        hftest::FrameworkTeamRoutes::Team team;
        team.id = id;
        team.name = name;
        team.score = score;
        team.countryId = country;
        return team;
    }
    // The service (built now, so it reads the rows written before), every connection pointed at the
    // local server.
    std::shared_ptr<TeamSyncService> Service() {
        // Both URLs are set before the team service is resolved, so nothing it starts while being
        // built can go to another host.
        Get<TeamSyncConnectionHandler>()->set_Url(server->BaseUrl());
        Get<RegionalService>()->connectionHandler->set_Url(server->BaseUrl());
        return Get<TeamSyncService>();
    }
    // A rejected promise counts as settled too, so a true result does not mean success; check
    // Value or Rejection afterwards.
    template <class T> bool Settles(const async::Promise<T>& promise) {
        return StepUntil([&] { return promise.CurState() != async::PromiseState::Pending; });
    }
    // Call this after Settles: the handler writes to a local by reference, which is gone if the
    // promise settles after the return. A resolved promise gives an empty string.
    template <class T> static std::string Rejection(const async::Promise<T>& promise) {
        std::string message;
        promise.Catch([&](const std::exception& e) { message = e.what(); });
        return message;
    }
    // The same rule holds here: settle the promise first. T must be default constructible, and a
    // rejected promise gives T{}, which for a number looks the same as a real 0.
    template <class T> static T Value(const async::Promise<T>& promise) {
        T value{};
        promise.Then([&](const T& v) { value = v; });
        return value;
    }
    std::size_t Requests(const std::string& path) { return server->http().RequestCount(path); }

    // Declared before the routes, so that even without TearDown the routes, which refer to the
    // server, are destroyed first.
    std::unique_ptr<hftest::FrameworkServer> server;
    std::unique_ptr<hftest::FrameworkTeamRoutes> routes;
};

} // namespace fw::testdata
