/*
 * Tests the server connection and the services around it, mostly against a framework server
 * running locally. The ConnEvaluate tests call static functions with hand-made input and need no
 * server. The fixture's tests go through Send, which starts a request on the task factory, steps
 * frames until the callback has run and returns what it received; they then check the requests the
 * server recorded and the lines written to the log. Build settings, preferences and the
 * reachability address are global state, so the set-up order matters and each test starts from the
 * fixture's values.
 */
#include "framework/core/tasks/TaskFactory.h"
#include "framework/data/LMPlayerPrefs.h"
#include "framework/data/tests/GameDbTestSupport.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "framework/kernel/boot/LgxSettingsData.h"
#include "framework/net/ConnectionHandler.h"
#include "framework/net/ModelSyncService.h"
#include "framework/net/NetworkCheck.h"
#include "framework/net/RemoteImageService.h"
#include "runtime/engine/prefs/LocalSaveBlock.h"
#include "runtime/engine/web/WebRequest.h"
#include "framework/net/ServerErrorData.h"
#include "framework/data/AssetData.h"
#include "framework/services/GeneralDialogData.h"
#include "framework/services/KernelServices.h"
#include "framework/services/social/SocialStateModel.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/time/Time.h"
#include "runtime/inject/InjectionBinder.h"
#include "testing/servers/frameworkserver/FrameworkServer.h"

#include <gtest/gtest.h>

namespace fw::testdata {
namespace {

using ConnAnswer = ConnectionHandler::WebAnswer;
using ConnRR = RequestResult;

// A handler over the test database, talking to a local framework server.
class ConnConnectionTest : public GameDbTest {
protected:
    void SetUp() override {
        GameDbTest::SetUp();
        // The local server speaks loopback http, which only development builds accept.
        fw::BuildSettings::set_DevelopmentBuild(true);
        engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        factory = engine::GameObject::Create("Kernel")->AddComponent<TaskFactory>();
        // The handler gets a pointer that does not own the database; the fixture's db has to stay
        // alive as long as requests run.
        handler.gameDB = inject::NonOwning<IGameDB>(db.get());
        // Has to follow the development flag set above: without it the http address is refused and
        // the handler keeps its placeholder address.
        handler.set_Url(server.BaseUrl());
        // The handler reads its token from the sync info, and the retry test below expects exactly
        // this value in the "token" header of every attempt.
        db->SaveSyncInfo("token", server.token());
        NetworkCheck::set_NetworkCheckUrl(server.ReachabilityUrl());
        // Plain answers for the requests whose routes are not under test here.
        server.http().Get("/(country|serverTime|version)", [this](const httplib::Request& req, httplib::Response& res) {
            // The fault check comes first, so a planted fault is answered without the token being
            // looked at; in both cases the answer is already filled in and must not be
            // overwritten.
            if (server.TakeFault(res) || !server.Authorised(req, res)) {
                return;
            }
            hftest::FrameworkServer::AnswerOk(res, R"({"ok":true})");
        });
    }
    void TearDown() override {
        // The build settings are static, so the development flag would otherwise carry over into
        // whichever test runs next.
        BuildSettings::Reset();
        GameDbTest::TearDown();
    }

    // The result starts as Ok, so it means nothing until callbacks is above zero; Send checks that
    // count before returning.
    struct Sent {
        RequestResult result = ConnRR::Ok;
        std::string text;
        int callbacks = 0;
    };
    // Starts the request and steps until its callback ran.
    Sent Send(RequestType type, const std::string& data, const SocialConnectData* social = nullptr,
              const std::string& table = {}) {
        // Shared with the callback, so a callback that comes after the stepping has given up still
        // writes to live memory.
        auto sent = std::make_shared<Sent>();
        factory->StartCoroutine([&, sent] {
            return handler.SendRequest(
                type,
                [sent](RequestResult result, const std::string& text) {
                    sent->result = result;
                    sent->text = text;
                    ++sent->callbacks;
                },
                data, social, table);
        });
        // The wait is for the callback and not for the first answer, so it spans all retries and
        // the waiting time between them.
        EXPECT_TRUE(StepUntil([&] { return sent->callbacks > 0; }));
        StepFrames(3); // a second callback would come now
        EXPECT_EQ(sent->callbacks, 1) << "the callback runs exactly once";
        return *sent;
    }

    hftest::FrameworkServer server;
    ConnectionHandler handler;
    TaskFactory* factory = nullptr;
};

// The rows fix the order in which an answer is judged. A missing request comes first, then a
// transport error, then an error member in the body, then the numeric status header, and last the
// HTTP status line. The row with both an error member and LMSTATUS 200 shows that the body wins:
// it gives OkWithErrorInside, not Ok.
TEST(ConnEvaluate, TheAnswerDecidesTheResultAndItsText) {
    // Works on a copy and replaces the whole header list, so withHeaders(ok, {{"LMSTATUS",
    // "100"}}) no longer holds the status line that ok carries.
    const auto withHeaders = [](ConnAnswer a, ConnectionHandler::HeaderList headers) {
        a.headers = std::move(headers);
        return a;
    };
    // The members go by position: whether there was a request, whether it failed, the bytes
    // received, the error text, the body and the headers.
    const ConnAnswer ok = withHeaders({true, false, 2, "", "{}", {}}, {{"STATUS", "HTTP/1.1 200 OK"}});
    const struct {
        const char* name;
        ConnAnswer answer;
        // The outcome of the internet check. It decides between CantReachServer and NoInternet
        // when a request failed with no byte received; after 40 bytes the result is
        // InternalServerError although the check passes.
        bool internet;
        // Names the header that holds the status line. With null the line is looked for among all
        // headers, which is how the 404 under "Y" is found.
        const char* statusKey;
        // A numeric status is taken over as it is, even without a named result: 503 stays 503. A
        // status line is matched against known ones instead, so "201 Created" ends as
        // InternalServerError.
        ConnRR expected;
        // The text handed to the callback: the error text when the transport failed, otherwise the
        // body, also when the result is a failure.
        const char* text;
    } cases[] = {
        {"no request at all", {false, false, 0, "", "", {}}, true, nullptr, ConnRR::CantReachServer, ""},
        {"no byte, internet check passes", {true, true, 0, "Cannot connect to destination host", "", {}}, true,
         nullptr, ConnRR::CantReachServer, "Cannot connect to destination host"},
        {"no byte, internet check fails", {true, true, 0, "Cannot resolve destination host", "", {}}, false, nullptr,
         ConnRR::NoInternet, "Cannot resolve destination host"},
        {"broken after bytes: the error text, not an older answer", {true, true, 40, "Request timeout", "{\"par", {}},
         true, nullptr, ConnRR::InternalServerError, "Request timeout"},
        {"status header 100", withHeaders(ok, {{"LMSTATUS", "100"}}), true, nullptr, ConnRR::Ok, "{}"},
        {"status header 17", withHeaders(ok, {{"lmstatus", "17"}}), true, nullptr, ConnRR::ClientUpdateRequired, "{}"},
        {"status header 503 stays 503", withHeaders(ok, {{"LMSTATUS", "503"}}), true, nullptr,
         static_cast<ConnRR>(503), "{}"},
        {"status header not a number", withHeaders(ok, {{"LMSTATUS", "OK"}}), true, nullptr,
         ConnRR::InternalServerError, "{}"},
        {"error member before the status header",
         withHeaders({true, false, 30, "", R"({"error":{"code":401}})", {}}, {{"LMSTATUS", "200"}}), true, nullptr,
         ConnRR::OkWithErrorInside, R"({"error":{"code":401}})"},
        {"no headers", {true, false, 2, "", "hi", {}}, true, nullptr, ConnRR::CantReachServer, "hi"},
        {"status line under the status key", withHeaders(ok, {{"STATUS", "HTTP/1.1 401 Unauthorized"}}), true,
         "STATUS", ConnRR::UnAuthorized, "{}"},
        {"unknown status line under the key", withHeaders(ok, {{"STATUS", "HTTP/1.1 201 Created"}}), true, "STATUS",
         ConnRR::InternalServerError, "{}"},
        {"status line found among all headers", withHeaders(ok, {{"X", "a"}, {"Y", "HTTP/1.1 404 Not Found"}}), true,
         nullptr, ConnRR::NotFound, "{}"},
        {"the misspelt 500 line", withHeaders(ok, {{"STATUS", "HTTP/1.1 500 Internal ServerError"}}), true, nullptr,
         ConnRR::InternalServerError, "{}"},
        {"headers without a status line", withHeaders(ok, {{"X", "a"}}), true, nullptr, ConnRR::InternalServerError,
         "{}"},
        {"100 Continue line", withHeaders(ok, {{"STATUS", "HTTP/1.1 100 Continue"}}), true, nullptr, ConnRR::Ok, "{}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto evaluation = ConnectionHandler::Evaluate(c.answer, c.internet, c.statusKey);
        // Compared by name so that a failing row prints a readable result instead of a number.
        EXPECT_EQ(RequestResultName(evaluation.result), RequestResultName(c.expected));
        EXPECT_EQ(evaluation.text, c.text);
    }
}

TEST(ConnEvaluate, TheErrorMemberReadsWhatItCanAndNothingFromOtherTexts) {
    const auto error = ServerErrorData::FromAnswer(
        R"({"error":{"message":"User not foundPlayer not found","type":"t","code":500,"title":"T","when":"now"}})");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->ToString(),
              "ServerErrorData: message=User not foundPlayer not found type=t code=500 title=T when=now");
    // Members of the wrong type do not spoil the record: the code given as the string "17" reads
    // as 0 and the message given as the number 5 reads as empty.
    const auto odd = ServerErrorData::FromAnswer(R"({"error":{"code":"17","message":5}})");
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->code, 0);
    EXPECT_EQ(odd->message, "");
    // An "error" that is not an object, like a text that is not JSON, gives no record at all,
    // unlike the wrongly typed members above.
    EXPECT_FALSE(ServerErrorData::FromAnswer(R"({"error":"x"})"));
    EXPECT_FALSE(ServerErrorData::FromAnswer("not json"));
    // 99999999999 does not fit into 32 bits. The record itself is still read, and the check looks
    // at its code, which is left at 0.
    EXPECT_FALSE(ServerErrorData::FromAnswer(R"({"error":{"code":99999999999}})")->code);
}

TEST(ConnEvaluate, ReleaseBuildsTakeOnlyHttpsAndDevelopmentBuildsAlsoLoopbackHttp) {
    const struct {
        const char* url;
        bool release;
        bool development;
    } cases[] = {
        {"https://server.example/api/", true, true},
        {"http://127.0.0.1:8080/", false, true},
        {"http://localhost/", false, true},
        {"http://[::1]:99/", false, true},
        {"http://127.0.0.1.evil.example/", false, false},
        {"http://10.0.0.1/", false, false},
        {"http://user@127.0.0.1/", false, false},
        {"ftp://127.0.0.1/", false, false},
        {"https://", false, false},
        {"", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(ConnectionHandler::IsAcceptedBaseUrl(c.url, false), c.release);
        EXPECT_EQ(ConnectionHandler::IsAcceptedBaseUrl(c.url, true), c.development);
    }
}

TEST_F(ConnConnectionTest, AReleaseBuildFallsBackToThePlaceholderForAnHttpServer) {
    BuildSettings::set_DevelopmentBuild(false);
    // A refused address does not leave the earlier one in place: the handler moves to the default
    // address, so the loopback server set in SetUp is gone as well.
    EXPECT_FALSE(handler.set_Url(server.BaseUrl()));
    EXPECT_EQ(handler.Url(), ConnectionHandler::kDefaultUrl);
    EXPECT_TRUE(handler.set_Url("https://server.example/api"));
    // The missing slash at the end is added, since the request paths are appended directly to the
    // base address.
    EXPECT_EQ(handler.Url(), "https://server.example/api/");
}

TEST_F(ConnConnectionTest, PassingFailuresAreRetriedOnGameTimeWithOneCallback) {
    // Two planted failures and a limit of three attempts: the third request gets the plain answer,
    // so the callback sees only Ok.
    server.FailRawNext(500, 2);
    const float start = engine::Time::unscaledTime();
    const Sent sent = Send(RequestType::GetCountry, "");
    EXPECT_EQ(sent.result, ConnRR::Ok);
    const auto requests = server.http().Requests();
    ASSERT_EQ(requests.size(), 3u);
    // Three attempts have two waits between them. The time is the engine's unscaled time, which
    // moves with the stepped frames and not with the wall clock.
    EXPECT_GE(engine::Time::unscaledTime() - start, 2 * ConnectionHandler::RequestFailWaitTime);
    // Every attempt has to carry the full set of headers, not just the first.
    for (const auto& request : requests) {
        EXPECT_EQ(request.Header("token"), server.token());
        EXPECT_EQ(request.Header("Content-Type"), "application/json");
        EXPECT_EQ(request.Header("clientVersion"), "1.0");
        EXPECT_EQ(request.Header("clientConfigVersion"), "1.0");
    }
    ExpectLogContains("Request [GetCountry] failed with result [InternalServerError] retrying #1");
    ExpectLogContains("Request [GetCountry] failed with result [InternalServerError] retrying #2");
    EXPECT_FALSE(LogContains(server.token())) << "the token is masked in the request log";
    // The masked token keeps its first four characters, so log lines of the same session can still
    // be matched.
    ExpectLogContains("\"token\"=\"" + server.token().substr(0, 4));
}

TEST_F(ConnConnectionTest, ThreeFailuresEndWithTheLastResultAndOtherResultsAreNotRepeated) {
    // More failures are planted than attempts are made, so the request ends because of the limit
    // and not because the faults ran out.
    server.FailRawNext(500, 5, R"({"message":"down"})");
    const float start = engine::Time::unscaledTime();
    Sent sent = Send(RequestType::GetServerTime, "");
    EXPECT_EQ(sent.result, ConnRR::InternalServerError);
    EXPECT_EQ(server.http().RequestCount("/serverTime"), 3u);
    EXPECT_GE(engine::Time::unscaledTime() - start, 2 * ConnectionHandler::RequestFailWaitTime);
    ExpectLogContains("Failed to perform request 3 times. Canceling request.");

    // Two of the five planted faults are still waiting here and would hit the next request, so
    // they are cleared before the second half.
    server.http().ClearFaults();
    server.FailRawNext(0, 0);
    // Status 17 means the client has to be updated. Repeating the request could not change that,
    // so exactly one request is expected and its body reaches the callback unchanged.
    server.FailStatusNext(17, 1, R"({"message":"update"})");
    sent = Send(RequestType::GetVersion, "");
    EXPECT_EQ(sent.result, ConnRR::ClientUpdateRequired);
    EXPECT_EQ(sent.text, R"({"message":"update"})");
    EXPECT_EQ(server.http().RequestCount("/version"), 1u);
}

TEST_F(ConnConnectionTest, AnUnreachableServerIsNoInternetOnlyWhenTheReachabilityAddressFailsToo) {
    // A server that was started and then stopped gives an address where nothing listens, so the
    // connection fails without a byte received.
    hftest::LoopbackHttpServer closed;
    closed.Stop();
    handler.set_Url(closed.Url("/"));
    Sent sent = Send(RequestType::GetCountry, "");
    EXPECT_EQ(sent.result, ConnRR::CantReachServer);
    EXPECT_FALSE(sent.text.empty()) << "the web request's error text";
    // The reachability address is asked once for each of the three failed attempts; it answers, so
    // the fault is put down to the server.
    EXPECT_EQ(server.http().RequestCount(hftest::FrameworkServer::kReachabilityPath), 3u);
    ExpectLogContains("Request [GetCountry] failed with result [CantReachServer] retrying #2");

    // Now the reachability address leads to the stopped server too, which turns the same failure
    // into NoInternet.
    NetworkCheck::set_NetworkCheckUrl(closed.Url(hftest::FrameworkServer::kReachabilityPath));
    sent = Send(RequestType::GetCountry, "");
    EXPECT_EQ(sent.result, ConnRR::NoInternet);
    EXPECT_FALSE(handler.internetAvailable());
    ExpectLogContains("Request result - no internet");
}

TEST_F(ConnConnectionTest, AnUploadWithoutTableSendsNothingAndLongBodiesLogOnlyTheirStart) {
    // Without a table there is no address to send to. The callback still runs, with Ok and an
    // empty text, so a caller waiting for it is not left hanging.
    Sent sent = Send(RequestType::UploadConfig, "{\"id\":1}");
    EXPECT_EQ(sent.result, ConnRR::Ok);
    EXPECT_EQ(sent.text, "");
    EXPECT_EQ(server.http().RequestCount(), 0u);

    server.http().Post("/admin/gamedata/item_config", [](const httplib::Request&, httplib::Response& res) {
        hftest::FrameworkServer::AnswerOk(res, "{}");
    });
    // One bracket, 248 letters and one bracket make 250 characters, the value expected in
    // Content-Length below.
    const std::string text = "[" + std::string(248, 'x') + "]";
    sent = Send(RequestType::UploadConfig, text, nullptr, "item_config");
    EXPECT_EQ(sent.result, ConnRR::Ok);
    const auto request = server.http().LastRequest();
    EXPECT_EQ(request.body, text);
    EXPECT_EQ(request.Header("Content-Length"), "250");
    ExpectLogContains("Body: " + text.substr(0, 100));
    // The first 100 characters were found and the first 101 must not be, which pins the cut to
    // exactly 100.
    EXPECT_FALSE(LogContains(text.substr(0, 101)));

    // A push is posted whole; its log line keeps only the start of the player's state.
    server.http().Post("/players/.*", [](const httplib::Request&, httplib::Response& res) {
        hftest::FrameworkServer::AnswerOk(res, "{}");
    });
    const std::string push = "{\"playerData\":\"" + std::string(400, 'p') + "\"}";
    sent = Send(RequestType::SyncData, push);
    EXPECT_EQ(sent.result, ConnRR::Ok);
    EXPECT_EQ(server.http().LastRequest().body, push);
    ExpectLogContains("Body: " + push.substr(0, ConnectionHandler::kLoggedBodyLength) + "... TRUNCATED");
    // The same one-character-more check as above, here for the general limit kLoggedBodyLength.
    EXPECT_FALSE(LogContains(push.substr(0, ConnectionHandler::kLoggedBodyLength + 1)));
}

TEST_F(ConnConnectionTest, APushLogsItsRowsWithTheirSecretMembersMaskedBeforeTheCut) {
    server.http().Post("/players/.*", [](const httplib::Request&, httplib::Response& res) {
        hftest::FrameworkServer::AnswerOk(res, "{}");
    });
    // The social row comes first, so the cut would keep its e-mail address and tokens.
    const std::string push = R"({"playerData":{"socialState":{"email":"rider.one@example.com",)"
                             R"("socialToken":"EAAGm0PX4ZCpsBAKZB9ZAfirstsecret","network":1},)"
                             R"("state":")" + std::string(400, 's') + R"("}})";
    // The 400 letters of the last member push the body past the logged length, so both the masking
    // and the cut have to act on this one line.
    const Sent sent = Send(RequestType::SyncData, push);
    EXPECT_EQ(sent.result, ConnRR::Ok);
    EXPECT_EQ(server.http().LastRequest().body, push) << "the server gets the whole body";
    EXPECT_FALSE(LogContains("rider.one@example.com"));
    EXPECT_FALSE(LogContains("EAAGm0PX4ZCpsBAKZB9ZAfirstsecret"));
    ExpectLogContains(R"("email":"ride....com")");
    ExpectLogContains("... TRUNCATED");
}

TEST_F(ConnConnectionTest, SocialConnectionsPostOnlyTheFirstTimeAndNeverLogTheSecrets) {
    server.http().Post("/players/.*", [](const httplib::Request&, httplib::Response& res) {
        hftest::FrameworkServer::AnswerOk(res, "{}");
    });
    server.http().Get("/players/.*", [](const httplib::Request&, httplib::Response& res) {
        hftest::FrameworkServer::AnswerOk(res, "{}");
    });
    LMPlayerPrefs::SetValue("playerId", std::string("77"));
    SocialConnectData social;
    social.network = SocialNetwork::Facebook;
    social.userId = "fb 1";
    social.userToken = "social-secret-token&x";
    social.userName = "Zoë & Co";
    social.email = "zoe@example.com";
    social.photoUrl = "https://img.example/p?a=1";
    // This flag alone chooses the method: set, the connection is a POST with the fixed body
    // "FirstTimeConnect"; cleared, the same call becomes a GET without a body.
    social.firstTimeConnect = true;
    Sent sent = Send(RequestType::ConnectToSocialNetwork, "", &social);
    EXPECT_EQ(sent.result, ConnRR::Ok);
    auto request = server.http().LastRequest();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.body, "FirstTimeConnect");
    EXPECT_EQ(request.Header("Content-Length"), "16");
    // In the query a space becomes "+", and other reserved characters become lower-case hex. The
    // name is escaped byte by byte as UTF-8, so "ë" gives "%c3%ab".
    EXPECT_EQ(request.target, "/players/77/socialstate?type=Facebook&id=fb+1&socialToken=social-secret-token%26x"
                              "&playerName=Zo%c3%ab+%26+Co&playerEmail=zoe%40example.com"
                              "&playerImage=https%3a%2f%2fimg.example%2fp%3fa%3d1");
    EXPECT_FALSE(LogContains("social-secret-token"));
    // The log would hold the address in its escaped form, so that form is searched for; the plain
    // "zoe@example" could not appear there anyway.
    EXPECT_FALSE(LogContains("zoe%40example"));
    EXPECT_FALSE(LogContains("fb+1")) << "the social network's id is masked too";
    EXPECT_FALSE(LogContains("players/77/")) << "so is the player's id in the path";

    social.firstTimeConnect = false;
    sent = Send(RequestType::ConnectToSocialNetwork, "", &social);
    request = server.http().LastRequest();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.body, "");
}

// The request log shows no player's id in a path, the player's own or a friend's, and no token in
// the headers.
TEST_F(ConnConnectionTest, TheRequestLogMasksEveryPlayersIdInThePathAndTheTokenHeader) {
    server.http().Get("/players/.*", [](const httplib::Request&, httplib::Response& res) {
        hftest::FrameworkServer::AnswerOk(res, "{}");
    });
    server.http().Post("/players/.*", [](const httplib::Request&, httplib::Response& res) {
        hftest::FrameworkServer::AnswerOk(res, "{}");
    });
    // Both ids are long enough to leave a middle part once four characters are taken off each end,
    // which the check in the loop relies on.
    const std::string own = "pl-4Rt8Yu2Io6Pa9Sd3";
    const std::string friendId = "fr-7Gh1Jk5Lz3Xc8Vb2";
    LMPlayerPrefs::SetValue("playerId", own);
    const struct {
        RequestType type;
        std::string data;
    } cases[] = {
        {RequestType::GetAvatar, friendId},
        {RequestType::GetData, ""},
        {RequestType::RefreshRelationships, ""},
        {RequestType::GetRelationshipsScores, "lvl3"},
        {RequestType::Login, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(RequestTypeName(c.type));
        // Cleared for each row, so a match or a missing one belongs to this request alone.
        ClearLog();
        Send(c.type, c.data);
        // Shows that the request was logged at all; without it the checks for absent ids would
        // also pass on an empty log.
        ExpectLogContains("SERVER REQUEST: ");
        for (const std::string& id : {own, friendId, server.token()}) {
            // Masking may leave four characters at each end, so only the middle is searched for:
            // of the 19 characters of "pl-4Rt8Yu2Io6Pa9Sd3" that is "Rt8Yu2Io6Pa".
            EXPECT_FALSE(LogContains(id.substr(4, id.size() - 8))) << id;
        }
    }
    // The log now holds only the last row, which is the login.
    EXPECT_TRUE(LogContains("players/login?")) << "the fixed names of the path stay readable";
}

TEST_F(ConnConnectionTest, EveryAddressEscapesTheValuesItCarries) {
    // The slash shows both ways of escaping: in a query value it becomes "%2f", in a path segment
    // "%2F". A space likewise gives "+" in a query and "%20" in a path. An escaped slash keeps an
    // id such as "../9" within one segment instead of changing the path.
    LMPlayerPrefs::SetValue("playerId", std::string("7/7"));
    // The four sync values differ in their special characters, so a value put under the wrong name
    // or left unescaped shows up. The push address carries no lastConfigUpdate, while the one that
    // fetches data carries all four.
    db->SaveSyncInfo("lastStateUpdate", "2024-01-02 10:00:00+02:00");
    db->SaveSyncInfo("lastConfigUpdate", "c&1");
    db->SaveSyncInfo("lastSharedUpdate", "s 1");
    db->SaveSyncInfo("maxProgress", "12");
    const std::string b = server.BaseUrl();
    const struct {
        RequestType type;
        const char* data;
        std::string url;
    } cases[] = {
        {RequestType::Login, "", b + "players/login?playerId=7%2f7&platform=Android"},
        {RequestType::GetData, "",
         b + "players/7%2F7?lastStateUpdate=2024-01-02+10%3a00%3a00%2b02%3a00&lastConfigUpdate=c%261"
             "&lastSharedUpdate=s+1&maxProgress=12"},
        {RequestType::SyncData, "{}",
         b + "players/7%2F7?lastStateUpdate=2024-01-02+10%3a00%3a00%2b02%3a00&lastSharedUpdate=s+1&maxProgress=12"},
        {RequestType::GetVersion, "", b + "version"},
        {RequestType::GetAvatar, "../9", b + "players/..%2F9/avatar"},
        {RequestType::GetRelationshipsScores, "lvl 3", b + "players/7%2F7/realtionshipsScore/lvl%203"},
        {RequestType::PushNotificationData, "t&k", b + "players/7%2F7/pushToken?registerToken=t%26k"},
        {RequestType::GetServerTime, "", b + "serverTime"},
        {RequestType::RefreshRelationships, "", b + "players/7%2F7/refreshRelationships"},
        {RequestType::EventSystemRegistration, "e/1", b + "events/e%2F1/players/7%2F7?playerName="},
        {RequestType::GetTopLeaderboardRequest, "e?1", b + "events/e%3F1/bucket/0/leaderboard/top"},
        {RequestType::GetRankAndNeighboursRequest, "e1", b + "events/e1/bucket/0/leaderboard/neighbors?score=0"},
        {RequestType::GetCountry, "", b + "country"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(RequestTypeName(c.type));
        EXPECT_EQ(handler.BuildUrl(c.type, c.data), c.url);
    }
    EXPECT_EQ(handler.BuildUrl(RequestType::UploadConfig, "{}", nullptr, "a b"), b + "admin/gamedata/a%20b");
    EXPECT_EQ(handler.BuildAnalyticsUrl(LgxAnalyticsEventType::LevelReport, ""), b + "analytics/levelReport");
    // A custom end point that already begins with "analytics/" does not get that part twice, and
    // its space is escaped as in a path.
    EXPECT_EQ(handler.BuildAnalyticsUrl(LgxAnalyticsEventType::CustomReport, "analytics/my report"),
              b + "analytics/my%20report");
    // An empty custom end point gives an empty address, which stands for "do not send".
    EXPECT_EQ(handler.BuildAnalyticsUrl(LgxAnalyticsEventType::CustomReport, ""), "");
}

TEST_F(ConnConnectionTest, ThePlayerIdIsZeroBeforeTheFirstLoginAndTheRegistrationIsAPost) {
    EXPECT_EQ(handler.BuildUrl(RequestType::Login, ""), server.BaseUrl() + "players/login?playerId=0&platform=Android");
    LMPlayerPrefs::SetValue("playerId", std::string("77"));
    // The player info service is built through a binder so that its own dependencies are injected;
    // they have to be bound before GetInstance asks for it.
    inject::InjectionBinder binder;
    binder.Bind<IGameDB>().ToValue(handler.gameDB);
    binder.Bind<SyncStatesSignal>().ToSingleton();
    binder.Bind<SocialImageReadySignal>().ToSingleton();
    binder.Bind<SocialStateModel>().ToSingleton();
    binder.Bind<PlayerInfoService>().ToSingleton();
    handler.playerInfoService = binder.GetInstance<PlayerInfoService>();
    ASSERT_TRUE(handler.playerInfoService->SetPlayerName("Zoë K"));
    const Sent sent = Send(RequestType::EventSystemRegistration, "e1");
    EXPECT_EQ(sent.result, ConnRR::Ok);
    const auto request = server.http().LastRequest();
    EXPECT_EQ(request.method, "POST");
    // With the service in place the name is filled in, where the address test above, which has
    // none, ends in an empty "playerName=".
    EXPECT_EQ(request.target, "/events/e1/players/77?playerName=Zo%c3%ab+K");
    EXPECT_EQ(request.Header("Content-Length"), "1");
    ASSERT_EQ(server.Players("e1").size(), 1u);
    // The server has decoded "Zo%c3%ab+K" back to the original name, so the escaping holds in both
    // directions.
    EXPECT_EQ(server.Players("e1")[0].playerName, "Zoë K");
}

TEST_F(ConnConnectionTest, AnAnalyticsReportIsSentOnceAlsoWhenItFails) {
    server.FailRawNext(500, 3);
    factory->StartCoroutine([this] {
        return handler.SendAnalyticsReport(LgxAnalyticsEventType::LevelReport, R"({"level":3})");
    });
    // A report has no callback, so the end of the request is read from the handler's last result.
    ASSERT_TRUE(StepUntil([&] { return handler.requestResult() == ConnRR::InternalServerError; }));
    // Leaves time for a repeat to arrive, so that the count of one below means something; two
    // planted faults are still left for it.
    StepSeconds(2.0f);
    EXPECT_EQ(server.http().RequestCount("/analytics/levelReport"), 1u);
    EXPECT_TRUE(server.AnalyticsReports().empty());
    ExpectLogContains("SERVER REQUEST: AnalyticsLevelReport (POST) ");

    factory->StartCoroutine([this] {
        return handler.SendAnalyticsReport(LgxAnalyticsEventType::CustomReport, R"({"a":1})", "");
    });
    StepFrames(3);
    ExpectLogContains("Custom end point missing for a custom analytics report");
    // The total is still the one from the level report: a custom report without an end point is
    // logged and never sent.
    EXPECT_EQ(server.http().RequestCount(), 1u);
}

// A plain result maps straight to a reason, while OkWithErrorInside is decided by the code in the
// body: 17 gives ClientUpdateStarted. The unknown player is the only row that goes on to
// LoggingIn; the others wait in DisconnectedOnHold, also when the body cannot be read.
TEST_F(ConnConnectionTest, TheSyncsErrorHandlingMapsResultsAndErrorCodesToAReason) {
    const struct {
        RequestResult result;
        const char* reply;
        FlowDisconnectReason reason;
        ModelSyncService::SyncLoopState state;
    } cases[] = {
        {ConnRR::NoInternet, "", FlowDisconnectReason::NoInternet, ModelSyncService::SyncLoopState::DisconnectedOnHold},
        {ConnRR::UnAuthorized, "", FlowDisconnectReason::ExpiredToken, ModelSyncService::SyncLoopState::DisconnectedOnHold},
        {ConnRR::InternalServerError, "", FlowDisconnectReason::ServerInternalError,
         ModelSyncService::SyncLoopState::DisconnectedOnHold},
        {ConnRR::OkWithErrorInside, R"({"error":{"code":17,"message":"https://store"}})",
         FlowDisconnectReason::ClientUpdateStarted, ModelSyncService::SyncLoopState::DisconnectedOnHold},
        {ConnRR::OkWithErrorInside, R"({"error":{"code":500,"message":"User not foundPlayer not found"}})",
         FlowDisconnectReason::Undefined, ModelSyncService::SyncLoopState::LoggingIn},
        {ConnRR::OkWithErrorInside, "not json", FlowDisconnectReason::Undefined,
         ModelSyncService::SyncLoopState::DisconnectedOnHold},
        {ConnRR::NotFound, "", FlowDisconnectReason::Undefined, ModelSyncService::SyncLoopState::DisconnectedOnHold},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        // Stored anew for each row, because the row with the unknown player clears it and the rows
        // after it expect "77".
        LMPlayerPrefs::SetValue("playerId", std::string("77"));
        ModelSyncService sync;
        sync.connectionDisconnectedSignal = std::make_shared<ConnectionDisconnectedSignal>();
        std::vector<FlowDisconnectReason> sent;
        sync.connectionDisconnectedSignal->AddListener([&](FlowDisconnectReason r) { sent.push_back(r); });
        sync.HandleErrorResponse(c.result, c.reply);
        EXPECT_EQ(sync.flowDisconnectReason(), c.reason);
        EXPECT_EQ(sync.syncState(), c.state);
        // Exactly one signal is sent per error, also when the reason is Undefined.
        EXPECT_EQ(sent, std::vector<FlowDisconnectReason>{c.reason});
        // Signing in anew must not reuse an id the server does not know, so the stored id is
        // dropped and reads as "0"; in the other rows it has to survive.
        EXPECT_EQ(PlayerInfoService().PlayerId(), c.state == ModelSyncService::SyncLoopState::LoggingIn ? "0" : "77");
    }
    ExpectLogContains("ModelSync.HandleErrorResponse (result=OkWithErrorInside)\nresponse: {\"error\"");
}

TEST_F(ConnConnectionTest, RemoteImagesAreCachedUnderAHexNameOfTheAddress) {
    const std::string address = "https://cdn.example/a/b?c=d/e+f==";
    const std::string path = RemoteImageService::CachePath(address);
    const std::string name = std::filesystem::path(path).filename().string();
    // A fixed length and hex digits only keep the slashes, "?" and "=" of an address out of the
    // file name, whatever its length.
    EXPECT_EQ(name.size(), 64u);
    EXPECT_EQ(name.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(RemoteImageService::CachePath(address + "x"), path);

    RemoteImageService images;
    AssetData text{"t", AssetType::String, "hello"};
    // An asset of the wrong type is logged but still answered with a request object, so callers
    // need no null check in this case.
    auto request = images.LoadRemoteImage(text);
    ASSERT_NE(request, nullptr);
    ExpectLogContains("Attempting to loading remote image which is not of ServerImage type");
    EXPECT_EQ(images.StorageUrl(), LgxConstants::StorageServer());
    ExpectLogContains("Cannot fetch image from storage, bucket Id is not defined");
}

// A picture downloaded after a local wipe under the running game is shown but not cached in the
// wiped folder; after the restart it is cached again.
TEST_F(ConnConnectionTest, ARemoteImageIsNotCachedPastALocalWipe) {
    server.http().Get("/pic.png", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string("\x89PNG not really", 16), "image/png");
    });
    const std::string address = server.BaseUrl() + "pic.png";
    const std::string path = RemoteImageService::CachePath(address);
    RemoteImageService images;
    // Blocks local saving before the download starts, so the picture arrives while the block is in
    // force.
    engine::LocalSaveBlock::Block("the local files were wiped");
    auto request = images.LoadRemoteImage(AssetData{"p", AssetType::Image, address});
    ASSERT_NE(request, nullptr);
    ASSERT_TRUE(StepUntil([&] { return request->isDone(); }));
    // The request can be done before a file would be written; the extra frames give a late write
    // the chance to show.
    StepFrames(2);
    EXPECT_FALSE(std::filesystem::exists(path)) << "nothing is written into the wiped folder";
    // The ".part" file beside the final one must be absent too, so not even an unfinished download
    // is left in the folder.
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));
    ExpectLogContains("is not written: the local files were wiped");

    RestartEngine();
    fw::BuildSettings::set_DevelopmentBuild(true);
    // A new service has no memory of the first download, so the file found below must come from
    // this second one.
    RemoteImageService again;
    auto second = again.LoadRemoteImage(AssetData{"p", AssetType::Image, address});
    ASSERT_TRUE(StepUntil([&] { return second->isDone(); }));
    StepFrames(2);
    EXPECT_TRUE(std::filesystem::exists(path)) << "a restart caches again";
}

} // namespace
} // namespace fw::testdata
