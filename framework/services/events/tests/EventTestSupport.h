#pragma once
// Test support of the live events: the services fixture with the event models, the event service
// and the server connection bound, a local framework server the connection is pointed at, the
// player id "42" with the server's login token stored, and helpers that write event rows relative
// to the game's clock and step the engine until a request has settled.

#include "framework/core/tasks/TaskFactory.h"
#include "framework/data/LMPlayerPrefs.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "framework/net/ConnectionHandler.h"
#include "framework/net/ModelSyncService.h"
#include "framework/net/NetworkCheck.h"
#include "framework/net/PlayerInfoService.h"
#include "framework/net/RemoteImageService.h"
#include "framework/services/events/EventSystemService.h"
#include "framework/services/social/SocialStateModel.h"
#include "framework/services/tests/ServiceTestSupport.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/GameObject.h"
#include "testing/servers/frameworkserver/FrameworkServer.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace fw::testdata {

class EventTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // The local server speaks loopback http, which only development builds accept.
        fw::BuildSettings::set_DevelopmentBuild(true);
        server = std::make_unique<hftest::FrameworkServer>();
        db->SaveSyncInfo("token", server->token());
        LMPlayerPrefs::SetValue("playerId", std::string("42"));
        engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        kernel = engine::GameObject::Create("Kernel");
        factory = kernel->AddComponent<TaskFactory>();
        binder.Bind<ICoroutineFactory>().ToValue(inject::NonOwning<ICoroutineFactory>(factory));
        binder.Bind<SyncSharedStateSignal>().ToSingleton();
        binder.Bind<EventConcludedSignal>().ToSingleton();
        binder.Bind<EventEndedSignal>().ToSingleton();
        binder.Bind<NetworkConnectionChangedSignal>().ToSingleton();
        binder.Bind<ConnectionDisconnectedSignal>().ToSingleton();
        binder.Bind<IGeneralDialogService>().ToValue(std::shared_ptr<IGeneralDialogService>());
        binder.Bind<EventConfigModel>().ToSingleton();
        binder.Bind<EventStateModel>().ToSingleton();
        binder.Bind<SocialImageReadySignal>().ToSingleton();
        binder.Bind<SocialStateModel>().ToSingleton();
        binder.Bind<PlayerInfoService>().ToSingleton();
        binder.Bind<NetworkCheck>().ToSingleton();
        binder.Bind<ModelSyncStartSignal>().ToSingleton();
        binder.Bind<ModelSyncCompletedSignal>().ToSingleton();
        binder.Bind<IRoutineRunner>().ToValue(std::shared_ptr<IRoutineRunner>());
        binder.Bind<ModelSyncService>().ToSingleton();
        binder.Bind<RemoteImageService>().ToSingleton();
        binder.Bind<ConnectionHandler>();
        binder.Bind<EventSystemService>().ToSingleton();
        unbinders.push_back([](inject::InjectionBinder& b) {
            b.Unbind<EventSystemService>();
            b.Unbind<EventStateModel>();
            b.Unbind<EventConfigModel>();
            b.Unbind<ModelSyncService>();
            b.Unbind<PlayerInfoService>();
            b.Unbind<SocialStateModel>();
        });
    }
    void TearDown() override {
        fw::BuildSettings::Reset();
        ServiceTest::TearDown();
        server.reset();
    }

    // An event row whose start and end are the given hours away from the game's clock now.
    void Event(const std::string& id, double startHours, double endHours, const std::string& extra = "") {
        const base::DateTime now = Get<IServerTime>()->GetLocalTime();
        const std::string start = (now + base::TimeSpan::FromHours(startHours)).ToString();
        const std::string end = (now + base::TimeSpan::FromHours(endHours)).ToString();
        Row("event_config", id,
            R"({"id":")" + id + R"(","name":"Event )" + id + R"(","startTime":")" + start + R"(","endTime":")" + end +
                "\"" + extra + "}");
    }
    // The service, built now (so it reads the rows written before) and sending to the local server.
    std::shared_ptr<EventSystemService> Service() {
        auto service = Get<EventSystemService>();
        service->connectionHandler->set_Url(server->BaseUrl());
        return service;
    }
    template <class T> bool Settles(const async::Promise<T>& promise) {
        return StepUntil([&] { return promise.CurState() != async::PromiseState::Pending; });
    }
    // The message of a rejected promise.
    template <class T> static std::string Rejection(const async::Promise<T>& promise) {
        std::string message;
        promise.Catch([&](const std::exception& e) { message = e.what(); });
        return message;
    }
    template <class T> static T Value(const async::Promise<T>& promise) {
        T value{};
        promise.Then([&](const T& v) { value = v; });
        return value;
    }
    std::string StoredEvent(const std::string& id) {
        return QueryText(dbFile, "SELECT event_state_data FROM event_state WHERE event_state_id = '" + id + "'");
    }

    std::unique_ptr<hftest::FrameworkServer> server;
    engine::GameObject* kernel = nullptr;
    TaskFactory* factory = nullptr;
};

} // namespace fw::testdata
