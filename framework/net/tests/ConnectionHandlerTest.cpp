#include "framework/core/tasks/TaskFactory.h"
#include "framework/data/LMPlayerPrefs.h"
#include "framework/data/tests/GameDbTestSupport.h"
#include "framework/kernel/boot/LgxSettingsData.h"
#include "framework/net/ConnectionHandler.h"
#include "framework/net/ModelSyncService.h"
#include "framework/net/NetworkCheck.h"
#include "framework/net/RemoteImageService.h"
#include "framework/data/AssetData.h"
#include "framework/services/GeneralDialogData.h"
#include "framework/services/KernelServices.h"
#include "framework/services/social/SocialStateModel.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/inject/InjectionBinder.h"
#include "testing/http/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

namespace fw::testdata {
namespace {

class ConnectionHandlerTest : public GameDbTest {
protected:
    void SetUp() override {
        GameDbTest::SetUp();
        engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        factory = engine::GameObject::Create("Kernel")->AddComponent<TaskFactory>();
        handler.gameDB = inject::NonOwning<IGameDB>(db.get());
        handler.set_Url(server.Url("/api"));
        db->SaveSyncInfo("token", "secret-login-token");
    }
    // Sends the request and steps until its callback ran (at most 10 s of real time).
    std::pair<RequestResult, std::string> Send(RequestType type, const std::string& data) {
        bool done = false;
        std::pair<RequestResult, std::string> answer;
        factory->StartCoroutine([&] {
            return handler.SendRequest(
                type,
                [&](RequestResult result, const std::string& text) {
                    EXPECT_FALSE(done) << "the callback runs once";
                    answer = {result, text};
                    done = true;
                },
                data);
        });
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done && std::chrono::steady_clock::now() < limit) {
            StepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(done);
        return answer;
    }

    hftest::LoopbackHttpServer server;
    ConnectionHandler handler;
    TaskFactory* factory = nullptr;
};

const std::string kTop = "/api/events/e1/bucket/0/leaderboard/top";

TEST_F(ConnectionHandlerTest, TheAnswerDecidesTheResult) {
    const struct {
        int status;
        const char* body;
        RequestResult expected;
    } cases[] = {
        {200, R"({"topLeaderboard":[]})", RequestResult::Ok},
        {200, R"({"error":{"code":17,"message":"update"}})", RequestResult::OkWithErrorInside},
        {400, "", RequestResult::BadRequest},
        {401, "", RequestResult::UnAuthorized},
        {404, "", RequestResult::NotFound},
        {301, "", RequestResult::MovedPermanently},
        {418, "", RequestResult::InternalServerError},
    };
    // One route (the first matching route answers); it serves the case under test.
    std::mutex mutex;
    const std::remove_reference_t<decltype(cases[0])>* current = nullptr;
    server.Get(kTop, [&](const httplib::Request&, httplib::Response& res) {
        std::lock_guard lock(mutex);
        res.status = current->status;
        res.set_content(current->body, "application/json");
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        {
            std::lock_guard lock(mutex);
            current = &c;
        }
        const std::size_t before = server.RequestCount(kTop);
        const auto [result, text] = Send(RequestType::GetTopLeaderboardRequest, "e1");
        EXPECT_EQ(RequestResultName(result), RequestResultName(c.expected));
        if (c.status == 200) {
            EXPECT_EQ(text, c.body);
        }
        EXPECT_EQ(server.RequestCount(kTop) - before, c.expected == RequestResult::InternalServerError ? 3u : 1u);
    }
}

TEST_F(ConnectionHandlerTest, PassingFailuresAreRetriedAndEveryAttemptCarriesTheHeaders) {
    server.Get(kTop, [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"topLeaderboard":[]})", "application/json");
    });
    server.FailNext(kTop, 500, 2);
    const auto [result, text] = Send(RequestType::GetTopLeaderboardRequest, "e1");
    EXPECT_EQ(result, RequestResult::Ok);
    ASSERT_EQ(server.RequestCount(kTop), 3u);
    for (const auto& request : server.Requests()) {
        EXPECT_EQ(request.Header("token"), "secret-login-token");
        EXPECT_EQ(request.Header("Content-Type"), "application/json");
        EXPECT_EQ(request.Header("clientVersion"), "1.0");
    }
    ExpectLogContains("Request [GetTopLeaderboardRequest] failed with result [InternalServerError] retrying #1");
    ExpectLogContains("Request [GetTopLeaderboardRequest] failed with result [InternalServerError] retrying #2");
    EXPECT_FALSE(LogContains("secret-login-token")) << "the token is masked in the request log";
    ExpectLogContains("secr");
}

TEST_F(ConnectionHandlerTest, TheRegistrationIsAPostToThePlayersResource) {
    server.Post("/api/events/.*", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"id":"e1"})", "application/json");
    });
    LMPlayerPrefs::SetValue("playerId", std::string("77"));
    inject::InjectionBinder binder;
    binder.Bind<IGameDB>().ToValue(handler.gameDB);
    binder.Bind<SyncStatesSignal>().ToSingleton();
    binder.Bind<SocialImageReadySignal>().ToSingleton();
    binder.Bind<SocialStateModel>().ToSingleton();
    binder.Bind<PlayerInfoService>().ToSingleton();
    handler.playerInfoService = binder.GetInstance<PlayerInfoService>();
    ASSERT_TRUE(handler.playerInfoService->SetPlayerName("Zoë K"));
    const auto [result, text] = Send(RequestType::EventSystemRegistration, "e1");
    EXPECT_EQ(result, RequestResult::Ok);
    const auto request = server.LastRequest();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/api/events/e1/players/77?playerName=Zo%c3%ab+K");
    EXPECT_EQ(request.Header("Content-Length"), "1");
}

TEST_F(ConnectionHandlerTest, ThePlayerIdIsZeroBeforeTheFirstLogin) {
    handler.playerInfoService = std::make_shared<PlayerInfoService>();
    EXPECT_EQ(handler.playerInfoService->PlayerId(), "0");
    EXPECT_EQ(handler.BuildUrl(RequestType::EventSystemRegistration, "e 1"),
              server.Url("/api/") + "events/e%201/players/0?playerName=");
}

TEST_F(ConnectionHandlerTest, TheSyncsErrorHandlingMapsResultsAndErrorCodesToAReason) {
    const struct {
        RequestResult result;
        const char* reply;
        FlowDisconnectReason reason;
        ModelSyncService::SyncLoopState state;
    } cases[] = {
        {RequestResult::NoInternet, "", FlowDisconnectReason::NoInternet, ModelSyncService::SyncLoopState::DisconnectedOnHold},
        {RequestResult::UnAuthorized, "", FlowDisconnectReason::ExpiredToken,
         ModelSyncService::SyncLoopState::DisconnectedOnHold},
        {RequestResult::InternalServerError, "", FlowDisconnectReason::ServerInternalError,
         ModelSyncService::SyncLoopState::DisconnectedOnHold},
        {RequestResult::OkWithErrorInside, R"({"error":{"code":17,"message":"https://store"}})",
         FlowDisconnectReason::ClientUpdateStarted, ModelSyncService::SyncLoopState::DisconnectedOnHold},
        {RequestResult::OkWithErrorInside, R"({"error":{"code":500,"message":"User not foundPlayer not found"}})",
         FlowDisconnectReason::Undefined, ModelSyncService::SyncLoopState::LoggingIn},
        {RequestResult::OkWithErrorInside, "not json", FlowDisconnectReason::Undefined,
         ModelSyncService::SyncLoopState::DisconnectedOnHold},
        {RequestResult::NotFound, "", FlowDisconnectReason::Undefined, ModelSyncService::SyncLoopState::DisconnectedOnHold},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        LMPlayerPrefs::SetValue("playerId", std::string("77"));
        ModelSyncService sync;
        sync.connectionDisconnectedSignal = std::make_shared<ConnectionDisconnectedSignal>();
        std::vector<FlowDisconnectReason> sent;
        sync.connectionDisconnectedSignal->AddListener([&](FlowDisconnectReason r) { sent.push_back(r); });
        sync.HandleErrorResponse(c.result, c.reply);
        EXPECT_EQ(sync.flowDisconnectReason(), c.reason);
        EXPECT_EQ(sync.syncState(), c.state);
        EXPECT_EQ(sent, std::vector<FlowDisconnectReason>{c.reason});
        EXPECT_EQ(PlayerInfoService().PlayerId(), c.state == ModelSyncService::SyncLoopState::LoggingIn ? "0" : "77");
    }
    ExpectLogContains("ModelSync.HandleErrorResponse (result=OkWithErrorInside)\nresponse: {\"error\"");
}

// Records the dialogs it is asked to show.
class RecordingDialogs : public IGeneralDialogService, public NullService {
public:
    std::shared_ptr<IModalHandle> Show(const GeneralDialogData& data, bool isOverriding, bool, bool) override {
        shown.push_back(data.title + "|" + data.message + "|" + (data.hasCloseButton ? "close" : "no close") + "|" +
                        (data.buttons.empty() ? "" : data.buttons.front()->caption) + (isOverriding ? "|over" : ""));
        return nullptr;
    }
    std::vector<std::string> shown;
};

TEST_F(ConnectionHandlerTest, TheNetworkCheckFollowsReachabilityAndShowsItsDialogs) {
    NetworkCheck check;
    auto dialogs = std::make_shared<RecordingDialogs>();
    check.generalDialogService = dialogs;
    check.networkConnectionChangedSignal = std::make_shared<NetworkConnectionChangedSignal>();
    std::vector<bool> changes;
    check.networkConnectionChangedSignal->AddListener([&](bool online) { changes.push_back(online); });
    EXPECT_TRUE(check.HasInternetConnection());
    engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(check.HasInternetConnection());
    EXPECT_FALSE(check.HasInternetConnection());
    EXPECT_EQ(changes, std::vector<bool>{false});
    check.ShowNoConnectionPopup();
    check.ShowNoSocialServicePopup();
    EXPECT_EQ(dialogs->shown, (std::vector<std::string>{
                                  "|No internet Connection|no close|OK|over",
                                  "Not connected to Game Center|Login to Game Center through device settings|no close|OK|over",
                              }));
}

TEST_F(ConnectionHandlerTest, RemoteImagesAreCachedUnderAHexNameOfTheAddress) {
    const std::string address = "https://cdn.example/a/b?c=d/e+f==";
    const std::string path = RemoteImageService::CachePath(address);
    const std::string name = std::filesystem::path(path).filename().string();
    EXPECT_EQ(name.size(), 64u);
    EXPECT_EQ(name.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(RemoteImageService::CachePath(address + "x"), path);

    RemoteImageService images;
    AssetData text{"t", AssetType::String, "hello"};
    auto request = images.LoadRemoteImage(text);
    ASSERT_NE(request, nullptr);
    ExpectLogContains("Attempting to loading remote image which is not of ServerImage type");
    EXPECT_EQ(images.StorageUrl(), LgxConstants::StorageServer());
    ExpectLogContains("Cannot fetch image from storage, bucket Id is not defined");
}

} // namespace
} // namespace fw::testdata
