/*
 * Runs a Client against a loopback HTTP server and checks both what goes over the wire and how the
 * answers end the returned tasks. Requests leave through a WebRequestWorker, and their results
 * come back by way of a queue, which the tests pump until a task or a condition is done. Retry
 * waits are counted on a stepped clock that a test advances by hand, or are set to zero by a
 * jitter function. Routes and faults have to be in place on the server before the call that meets
 * them. Token expiries are set relative to the one time taken in SetUp, which decides whether a
 * session gets refreshed first.
 */
#include "runtime/gameserver/Client.h"

#include "runtime/async/MainThreadContext.h"
#include "runtime/async/SteppedDelayClock.h"
#include "runtime/base/WallClock.h"
#include "runtime/engine/web/WebRequestWorker.h"
#include "runtime/gameserver/Failures.h"
#include "runtime/gameserver/WebRequestHttpAdapter.h"
#include "runtime/gameserver/tests/GameServerTestSupport.h"
#include "testing/http/LoopbackHttpServer.h"

#include "runtime/gameserver/tests/PortTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace gameserver {
namespace {

using testing::ClosedPort;

using namespace std::chrono_literals;
using testsupport::FailureOf;
using testsupport::MakeToken;

// Expected as the user name of the Basic header with an empty password, that is the Base64 of this
// text and a colon. The log test searches for both the plain and the encoded form.
constexpr const char* kServerKey = "loopback-key-7f3a";

// Bodies are compared as parsed trees, so spacing doesn't matter. Text that can't be parsed gives
// a default Tree.
json::Tree ParseJson(const std::string& text) {
    auto tree = json::ParseTree(text);
    return tree.ok() ? tree.value() : json::Tree();
}

// Holds one server, queue, worker, clock and logger per test; further clients made by MakeClient
// share them. The queue is declared first, as the context and the worker are built from it.
class ClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Taken once, so that a token made for now_ + 3600 can later be compared to the second.
        now_ = base::DateTime::UtcNow().ToUnixTimeSeconds();
        client_ = MakeClient(server_.port());
    }
    // Stops the worker while the queue and the server are still alive; members are destroyed after
    // this.
    void TearDown() override { worker_->Shutdown(); }

    // Tests call this directly for a client on another port or with auto refresh off.
    std::unique_ptr<Client> MakeClient(int port, bool autoRefresh = true) {
        auto client = std::make_unique<Client>("http", "127.0.0.1", port, kServerKey,
                                               std::make_shared<WebRequestHttpAdapter>(worker_), autoRefresh);
        client->set_DelayClock(clock_);
        client->set_Logger(logger_);
        // A fixed seed makes the retry random repeat from run to run for tests that keep the
        // default jitter.
        client->SeedRetryRandom(7);
        return client;
    }

    // True means that the task came to its end, be it a result or a failure, so tests check its
    // success separately and read Result() after that.
    template <class T> bool Run(const async::Task<T>& task) {
        return testsupport::RunFramesUntilDone(*queue_, task);
    }
    // For waiting on something other than a task's end, such as a retry having begun its wait.
    bool RunUntil(const std::function<bool()>& done) { return testsupport::RunFramesUntil(*queue_, done); }

    // Answers every authentication with a fresh session of `userId`.
    void ServeAuthentication(const std::string& userId, bool created = false) {
        // The user id and the flag are captured by value because the server calls the handler
        // after this function has returned.
        auto handler = [this, userId, created](const httplib::Request&, httplib::Response& res) {
            json::Tree body = json::Tree::object();
            body["token"] = MakeToken(userId, "Rider " + userId, now_ + 3600, now_);
            body["refresh_token"] = MakeToken(userId, "", now_ + 7200, now_);
            body["created"] = created;
            res.set_content(json::Dump(body), "application/json");
        };
        // The pattern covers the routes of the different identity kinds, so one registration
        // serves them.
        server_.Post("/v2/account/authenticate/.*", handler);
    }

    // An hour of life and no refresh token: calls with this session go out directly, and the
    // request counts of the tests aren't changed by a refresh.
    std::shared_ptr<Session> FreshSession(const std::string& userId = "u-1") {
        return Session::Restore(MakeToken(userId, "Rider", now_ + 3600, now_));
    }

    void ServeAccount() {
        server_.Get("/v2/account", [](const httplib::Request&, httplib::Response& res) {
            // The metadata is an object here, although the client gives it out as text, and
            // custom_id is present but empty.
            res.set_content(
                R"({"user":{"id":"u-1","username":"Rider","display_name":"Star","google_id":"g-9",)"
                R"("metadata":{"level":3}},"devices":[{"id":"device-0001-abcdef"}],"custom_id":""})",
                "application/json");
        });
    }

    std::shared_ptr<engine::MainThreadQueue> queue_ = std::make_shared<engine::MainThreadQueue>();
    async::MainThreadContext::Scope context_{queue_};
    std::shared_ptr<engine::WebRequestWorker> worker_ = std::make_shared<engine::WebRequestWorker>(queue_);
    // Time on this clock stands still until a test advances it, so a retry with a delay above zero
    // stays pending until then.
    std::shared_ptr<async::SteppedDelayClock> clock_ = std::make_shared<async::SteppedDelayClock>();
    std::shared_ptr<testsupport::RecordingLogger> logger_ = std::make_shared<testsupport::RecordingLogger>();
    hftest::LoopbackHttpServer server_;
    std::int64_t now_ = 0;
    std::unique_ptr<Client> client_;
};

// Checks one authentication from end to end: the session read from the answer's tokens, then the
// request as the server received it.
TEST_F(ClientTest, DeviceAuthenticationSendsTheServerKeyAndReadsTheSession) {
    ServeAuthentication("u-77", true);
    auto task = client_->AuthenticateDeviceAsync("device-1234", std::string("horse fan"), true,
                                                 Client::Vars{{"platform", "headless"}});
    ASSERT_TRUE(Run(task));
    ASSERT_TRUE(task.IsCompletedSuccessfully()) << testsupport::DescribeTask(task);

    auto session = task.Result();
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->UserId(), "u-77");
    EXPECT_EQ(session->Username(), "Rider u-77");
    EXPECT_TRUE(session->Created());
    EXPECT_TRUE(session->HasRefreshToken());
    // The answer has no expiry member of its own; the time comes out of the token, which was made
    // for now_ + 3600.
    EXPECT_EQ(session->ExpireTime().ToUnixTimeSeconds(), now_ + 3600);

    const auto request = server_.LastRequest();
    EXPECT_EQ(request.method, "POST");
    // The space of \"horse fan\" must arrive as %20, and the create flag is written out as a word.
    EXPECT_EQ(request.target, "/v2/account/authenticate/device?create=true&username=horse%20fan");
    EXPECT_EQ(request.Header("Authorization"), "Basic " + Base64Encode(std::string(kServerKey) + ":"));
    const json::Tree body = ParseJson(request.body);
    EXPECT_EQ(body["id"], "device-1234");
    EXPECT_EQ(body["vars"]["platform"], "headless");
}

TEST_F(ClientTest, EachIdentityKindHasItsRouteAndBody) {
    ServeAuthentication("u-1");
    using Call = std::function<async::Task<std::shared_ptr<Session>>(Client&)>;
    // Each row holds a call, the full target it must produce and the body member that carries the
    // credential: id for a device, token for the others.
    const struct {
        const char* name;
        Call call;
        std::string target;
        std::string member;
    } cases[] = {
        {"device", [](Client& c) { return c.AuthenticateDeviceAsync("d-1", {}, false); },
         "/v2/account/authenticate/device?create=false", "id"},
        {"social", [](Client& c) { return c.AuthenticateFacebookAsync("fb-token", {}, false, true); },
         "/v2/account/authenticate/facebook?create=false&sync=true", "token"},
        {"social without friends",
         [](Client& c) { return c.AuthenticateFacebookAsync("fb-token", {}, true, false); },
         "/v2/account/authenticate/facebook?create=true", "token"},
        {"games platform", [](Client& c) { return c.AuthenticateGoogleAsync("g-token", {}, false); },
         "/v2/account/authenticate/google?create=false", "token"},
        {"third platform", [](Client& c) { return c.AuthenticateAppleAsync("a-token", {}, true); },
         "/v2/account/authenticate/apple?create=true", "token"},
    };
    // The last request is read after its own call has finished, so it belongs to the row in hand.
    // The row's name is added to the messages to tell which one failed.
    for (const auto& c : cases) {
        auto task = c.call(*client_);
        ASSERT_TRUE(Run(task)) << c.name;
        EXPECT_TRUE(task.IsCompletedSuccessfully()) << c.name;
        const auto request = server_.LastRequest();
        EXPECT_EQ(request.target, c.target) << c.name;
        const json::Tree body = ParseJson(request.body);
        EXPECT_TRUE(body.contains(c.member)) << c.name << ": " << request.body;
        // The calls pass no vars, yet the body must still have the member as an object.
        EXPECT_TRUE(body["vars"].is_object()) << c.name;
    }
}

TEST_F(ClientTest, ErrorAnswersBecomeApiFailuresWithStatusAndCode) {
    // The rows set the order in which a message is chosen: \"message\" wins over \"error\",
    // \"error\" is used when it stands alone, then comes the plain body, and an empty body gives
    // the HTTP status as text. Without a code in the body, the gRPC status is 0.
    const struct {
        int status;
        std::string body;
        int grpc;
        std::string message;
    } cases[] = {
        {404, R"({"code":5,"message":"User account not found.","error":"not found"})", 5,
         "User account not found."},
        {401, R"({"code":16,"error":"Auth token invalid"})", 16, "Auth token invalid"},
        {409, R"({"code":6,"message":"Device ID in use."})", 6, "Device ID in use."},
        {403, R"({"code":7,"message":"Cannot unlink last account identifier."})", 7,
         "Cannot unlink last account identifier."},
        {400, "plain text failure", 0, "plain text failure"},
        {400, "", 0, "HTTP status 400"},
    };
    // Routes are matched first come, so one route answers the case in hand.
    std::atomic<std::size_t> current{0};
    server_.Get("/v2/account", [&](const httplib::Request&, httplib::Response& res) {
        res.status = cases[current].status;
        res.set_content(cases[current].body, "application/json");
    });
    for (const auto& c : cases) {
        // The distance from the start of the array is the row's index: 0 for the first, 5 for the
        // last.
        current = static_cast<std::size_t>(&c - cases);
        auto task = client_->GetAccountAsync(FreshSession());
        ASSERT_TRUE(Run(task)) << c.body;
        auto failure = FailureOf<ApiResponseException>(task);
        ASSERT_TRUE(failure.has_value()) << c.body;
        EXPECT_EQ(failure->StatusCode(), c.status);
        EXPECT_EQ(failure->GrpcStatusCode(), c.grpc);
        EXPECT_EQ(failure->Message(), c.message);
    }
    EXPECT_EQ(server_.RequestCount("/v2/account"), std::size(cases)); // none of them is retried
}

// Follows two retries with numbers: the delays before jitter are 500 and 1000 ms, the jitter
// halves them, so the clock has to move 250 and then 500 ms. Two injected failures and one good
// answer make three requests.
TEST_F(ClientTest, RetriesOnInjected503WaitTheJitteredDelayOnTheClock) {
    ServeAccount();
    server_.FailNext("/v2/account", 503, 2);
    std::vector<std::pair<std::size_t, int>> jitterCalls;
    std::vector<Retry> told;
    auto config = std::make_shared<RetryConfiguration>();
    // The history holds the retries made before this one, so its size is 0 at the first call and 1
    // at the second.
    config->jitter = [&](const std::vector<Retry>& history, int delayMs, base::SystemRandom&) {
        jitterCalls.emplace_back(history.size(), delayMs);
        return delayMs / 2;
    };
    config->listener = [&](int, const Retry& retry) { told.push_back(retry); };
    client_->set_GlobalRetryConfiguration(config);

    auto task = client_->GetAccountAsync(FreshSession());
    // The jitter is called once the first 503 has been handled, which makes its call a sign that
    // the first retry is being prepared.
    ASSERT_TRUE(RunUntil([&] { return !jitterCalls.empty(); }));
    EXPECT_EQ(server_.RequestCount("/v2/account"), 1u);

    // The first retry waits 250 ms of the delay clock, never of real time.
    clock_->Advance(0.249);
    queue_->Drain();
    // Real time passes here on purpose: a retry sent too early would need a moment to reach the
    // server, and without the pause the count below could miss it.
    std::this_thread::sleep_for(20ms);
    queue_->Drain();
    EXPECT_EQ(server_.RequestCount("/v2/account"), 1u);
    // The last millisecond of the 250, after which the second request is due.
    clock_->Advance(0.001);
    ASSERT_TRUE(RunUntil([&] { return jitterCalls.size() == 2; }));
    EXPECT_EQ(server_.RequestCount("/v2/account"), 2u);

    // The second wait is 1000 ms halved by the jitter, so 0.5 s is enough for the third request.
    clock_->Advance(0.5);
    ASSERT_TRUE(Run(task));
    ASSERT_TRUE(task.IsCompletedSuccessfully()) << testsupport::DescribeTask(task);
    EXPECT_EQ(task.Result().user.id, "u-1");
    EXPECT_EQ(server_.RequestCount("/v2/account"), 3u);

    ASSERT_EQ(jitterCalls.size(), 2u);
    EXPECT_EQ(jitterCalls[0], std::make_pair(std::size_t{0}, 500));
    EXPECT_EQ(jitterCalls[1], std::make_pair(std::size_t{1}, 1000));
    ASSERT_EQ(told.size(), 2u);
    // The attempt number counts the first request too, so the first retry is attempt 2. delayMs is
    // the wait after jitter, and exponentialDelayMs the one before it.
    EXPECT_EQ(told[0].attempt, 2);
    EXPECT_EQ(told[0].delayMs, 250);
    EXPECT_EQ(told[1].exponentialDelayMs, 1000);
    EXPECT_EQ(told[1].delayMs, 500);
}

// Four requests are the first one plus three retries; a count of 1 means that the failure was
// final. 501 is not retried although it is a server error, and neither is 429.
TEST_F(ClientTest, OnlyServerTroubleIsRetriedAndAtMostMaxAttemptsTimes) {
    ServeAccount();
    auto config = std::make_shared<RetryConfiguration>();
    // A delay of zero lets the retries go on without the test advancing the clock.
    config->jitter = [](const std::vector<Retry>&, int, base::SystemRandom&) { return 0; };
    client_->set_GlobalRetryConfiguration(config);
    const struct {
        int status;
        std::size_t requests;
    } cases[] = {{500, 4}, {502, 4}, {503, 4}, {504, 4}, {501, 1}, {400, 1}, {401, 1}, {404, 1}, {429, 1}};
    for (const auto& c : cases) {
        // Ten failures are injected per row but four at most are used up, so the rest must be
        // cleared or the next row would get the wrong status.
        server_.ClearFaults();
        server_.FailNext("/v2/account", c.status, 10);
        // The server counts over the whole test, so each row looks at the difference.
        const std::size_t before = server_.RequestCount("/v2/account");
        auto task = client_->GetAccountAsync(FreshSession());
        ASSERT_TRUE(Run(task)) << c.status;
        auto failure = FailureOf<ApiResponseException>(task);
        ASSERT_TRUE(failure.has_value()) << c.status;
        EXPECT_EQ(failure->StatusCode(), c.status);
        EXPECT_EQ(server_.RequestCount("/v2/account") - before, c.requests) << c.status;
    }
}

// Covers a connection lost once, where the retry saves the call, and a port where nothing answers,
// where the retries run out.
TEST_F(ClientTest, TransportFailuresAreRetriedAndReportedAsStatusMinusOne) {
    ServeAccount();
    auto config = std::make_shared<RetryConfiguration>();
    config->jitter = [](const std::vector<Retry>&, int, base::SystemRandom&) { return 0; };
    client_->set_GlobalRetryConfiguration(config);

    server_.DropNext("/v2/account", 1);
    auto recovered = client_->GetAccountAsync(FreshSession());
    ASSERT_TRUE(Run(recovered));
    EXPECT_TRUE(recovered.IsCompletedSuccessfully());
    // The dropped request is counted as well: one lost and one answered make 2.
    EXPECT_EQ(server_.RequestCount("/v2/account"), 2u);

    auto offline = MakeClient(ClosedPort());
    offline->set_GlobalRetryConfiguration(config);
    int retries = 0;
    // A copy, so that the zero delay carries over while the listener is added to this client's
    // configuration alone.
    auto counting = std::make_shared<RetryConfiguration>(*config);
    counting->listener = [&](int, const Retry&) { ++retries; };
    offline->set_GlobalRetryConfiguration(counting);
    auto failed = offline->GetAccountAsync(FreshSession());
    ASSERT_TRUE(Run(failed));
    auto failure = FailureOf<ApiResponseException>(failed);
    ASSERT_TRUE(failure.has_value());
    // No HTTP answer was received, so there is no real status to give; -1 stands in its place.
    EXPECT_EQ(failure->StatusCode(), -1);
    EXPECT_EQ(retries, 3);
}

// The clock is never advanced here, so the wait can't run out and the cancel alone ends the task.
TEST_F(ClientTest, CancellingDuringARetryWaitEndsWithTheFailureBefore) {
    ServeAccount();
    server_.FailNext("/v2/account", 503, 5);
    async::CancellationTokenSource cancel;
    RequestOptions options;
    options.cancel = cancel.Token();
    auto task = client_->GetAccountAsync(FreshSession(), options);
    // One pending wait on the clock shows that the first 503 was handled and the retry is waiting.
    // Cancelling earlier could hit the request itself, which is another case.
    ASSERT_TRUE(RunUntil([&] { return clock_->PendingCount() == 1; }));
    cancel.Cancel();
    ASSERT_TRUE(Run(task));
    auto failure = FailureOf<CanceledException>(task);
    ASSERT_TRUE(failure.has_value()) << testsupport::DescribeTask(task);
    // The cancellation carries the failure that caused the wait, so a caller can still learn of
    // the 503, directly or through DescribeFailure.
    ASSERT_NE(failure->InnerApiFailure(), nullptr);
    EXPECT_EQ(failure->InnerApiFailure()->StatusCode(), 503);
    EXPECT_EQ(DescribeFailure(task.Exception()).statusCode, 503);
    // No second request may follow the cancel.
    EXPECT_EQ(server_.RequestCount("/v2/account"), 1u);
}

TEST_F(ClientTest, AnExpiringSessionIsRefreshedFirstWhenItHasARefreshToken) {
    ServeAccount();
    const std::string refreshToken = MakeToken("u-1", "", now_ + 7200, now_);
    const std::string renewed = MakeToken("u-1", "Rider", now_ + 3600, now_);
    server_.Post("/v2/account/session/refresh", [&](const httplib::Request&, httplib::Response& res) {
        json::Tree body = json::Tree::object();
        body["token"] = renewed;
        // Left empty to have the session keep the refresh token it already has.
        body["refresh_token"] = "";
        res.set_content(json::Dump(body), "application/json");
    });
    // Twenty seconds left count as expiring although the token is still valid, so the refresh must
    // come first.
    auto session = Session::Restore(MakeToken("u-1", "Rider", now_ + 20, now_ - 3000), refreshToken);

    auto task = client_->GetAccountAsync(session);
    ASSERT_TRUE(Run(task));
    ASSERT_TRUE(task.IsCompletedSuccessfully()) << testsupport::DescribeTask(task);
    const auto requests = server_.Requests();
    ASSERT_EQ(requests.size(), 2u);
    // The order matters: the refresh goes out with the server key, and the account call after it
    // with the token just received.
    EXPECT_EQ(requests[0].path, "/v2/account/session/refresh");
    EXPECT_EQ(requests[0].Header("Authorization"), "Basic " + Base64Encode(std::string(kServerKey) + ":"));
    EXPECT_EQ(ParseJson(requests[0].body)["token"], refreshToken);
    EXPECT_EQ(requests[1].Header("Authorization"), "Bearer " + renewed);
    // The renewal changes the Session object itself, so the caller's pointer shows the new token
    // without being given another session.
    EXPECT_EQ(session->AuthToken(), renewed);
    EXPECT_EQ(session->RefreshToken(), refreshToken); // an empty answer keeps the old one
}

TEST_F(ClientTest, SessionsWithoutRefreshTokenOrWithRefreshOffAreSentAsTheyAre) {
    ServeAccount();
    const std::string expired = MakeToken("u-1", "Rider", now_ - 10, now_ - 3000);
    // Two reasons for not refreshing an expired session: it has no refresh token, or it has one
    // but the client was made with auto refresh off.
    const struct {
        const char* name;
        std::shared_ptr<Session> session;
        bool autoRefresh;
    } cases[] = {
        {"restored", Session::Restore(expired), true},
        {"refresh off", Session::Restore(expired, MakeToken("u-1", "", now_ + 7200, now_)), false},
    };
    for (const auto& c : cases) {
        auto client = MakeClient(server_.port(), c.autoRefresh);
        const std::size_t before = server_.RequestCount();
        auto task = client->GetAccountAsync(c.session);
        ASSERT_TRUE(Run(task)) << c.name;
        EXPECT_TRUE(task.IsCompletedSuccessfully()) << c.name;
        // One request means that no refresh was tried. The expired token is sent unchanged, and
        // judging it is left to the server.
        EXPECT_EQ(server_.RequestCount() - before, 1u) << c.name;
        EXPECT_EQ(server_.LastRequest().Header("Authorization"), "Bearer " + expired) << c.name;
    }
}

TEST_F(ClientTest, AccountIsReadAndOnlyGivenFieldsAreUpdated) {
    ServeAccount();
    auto read = client_->GetAccountAsync(FreshSession());
    ASSERT_TRUE(Run(read));
    ASSERT_TRUE(read.IsCompletedSuccessfully()) << testsupport::DescribeTask(read);
    const ApiAccount account = read.Result();
    EXPECT_EQ(account.user.display_name, "Star");
    EXPECT_EQ(account.user.google_id, "g-9");
    // The server sent an object; the client hands it out as JSON text for the caller to parse.
    EXPECT_EQ(account.user.metadata, R"({"level":3})");
    ASSERT_EQ(account.devices.size(), 1u);
    EXPECT_EQ(account.devices[0].id, "device-0001-abcdef");
    // The printed form of an account must leave the device id out, as that id is enough to
    // authenticate with.
    EXPECT_EQ(account.ToString().find("device-0001-abcdef"), std::string::npos);

    server_.Put("/v2/account", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("{}", "application/json");
    });
    auto update = client_->UpdateAccountAsync(FreshSession(), std::nullopt, std::string("Blaze"),
                                              std::nullopt, std::string("de"));
    ASSERT_TRUE(Run(update));
    EXPECT_TRUE(update.IsCompletedSuccessfully());
    // The arguments given as nullopt must be absent from the body, not sent as null or as empty
    // text.
    EXPECT_EQ(ParseJson(server_.LastRequest().body),
              ParseJson(R"({"display_name":"Blaze","lang_tag":"de"})"));
}

TEST_F(ClientTest, LinkAndUnlinkUseTheirRoutes) {
    // One pattern answers both directions and the different kinds, so the checks rest on the
    // recorded request and not on the answer.
    server_.Post("/v2/account/(link|unlink)/.*", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("{}", "application/json");
    });
    auto session = FreshSession();
    using Call = std::function<async::Task<void>(Client&)>;
    // Linking Facebook without a further argument asks for sync=true, while unlinking it has no
    // query. The lambdas refer to the session above, which lives as long as the table.
    const struct {
        Call call;
        std::string target;
        std::string body;
    } cases[] = {
        {[&](Client& c) { return c.LinkDeviceAsync(session, "d-2"); }, "/v2/account/link/device",
         R"({"id":"d-2"})"},
        {[&](Client& c) { return c.LinkFacebookAsync(session, "fb"); }, "/v2/account/link/facebook?sync=true",
         R"({"token":"fb"})"},
        {[&](Client& c) { return c.LinkGoogleAsync(session, "g"); }, "/v2/account/link/google",
         R"({"token":"g"})"},
        {[&](Client& c) { return c.LinkAppleAsync(session, "a"); }, "/v2/account/link/apple",
         R"({"token":"a"})"},
        {[&](Client& c) { return c.UnlinkDeviceAsync(session, "d-2"); }, "/v2/account/unlink/device",
         R"({"id":"d-2"})"},
        {[&](Client& c) { return c.UnlinkFacebookAsync(session, "fb"); }, "/v2/account/unlink/facebook",
         R"({"token":"fb"})"},
        {[&](Client& c) { return c.UnlinkGoogleAsync(session, "g"); }, "/v2/account/unlink/google",
         R"({"token":"g"})"},
        {[&](Client& c) { return c.UnlinkAppleAsync(session, "a"); }, "/v2/account/unlink/apple",
         R"({"token":"a"})"},
    };
    for (const auto& c : cases) {
        auto task = c.call(*client_);
        ASSERT_TRUE(Run(task)) << c.target;
        EXPECT_TRUE(task.IsCompletedSuccessfully()) << c.target;
        const auto request = server_.LastRequest();
        EXPECT_EQ(request.target, c.target);
        EXPECT_EQ(ParseJson(request.body), ParseJson(c.body)) << c.target;
        EXPECT_EQ(request.Header("Authorization"), "Bearer " + session->AuthToken());
    }
}

// Goes through write, read, list and delete on one session. The routes are told apart by method
// and path, and each body is checked right after its call, while it is still the last request.
TEST_F(ClientTest, StorageCallsSendTheirObjectsAndReadTheAnswers) {
    server_.Put("/v2/storage", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"acks":[{"collection":"saves","key":"slot1","version":"v2","user_id":"u-1"}]})",
                        "application/json");
    });
    server_.Post("/v2/storage", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(
            R"({"objects":[{"collection":"saves","key":"slot1","user_id":"u-1","value":{"coins":5},)"
            R"("version":"v2","permission_read":2,"permission_write":1,"create_time":"t1","update_time":"t2"}]})",
            "application/json");
    });
    server_.Get("/v2/storage/.*", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"objects":[],"cursor":"next-page"})", "application/json");
    });
    server_.Put("/v2/storage/delete", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("{}", "application/json");
    });
    auto session = FreshSession();

    // The value is JSON as text, and the write sends it as a string with its quotes escaped, not
    // as a nested object.
    ApiWriteStorageObject withVersion{"saves",           "slot1", std::string(R"({"coins":5})"),
                                      std::string("v1"), 2,       1};
    // With neither value nor version, these two members are missing from the body, while the
    // permissions are still sent.
    ApiWriteStorageObject bare{"saves", "slot2", std::nullopt, std::nullopt, 1, 1};
    auto write = client_->WriteStorageObjectsAsync(session, {withVersion, bare});
    ASSERT_TRUE(Run(write));
    ASSERT_TRUE(write.IsCompletedSuccessfully()) << testsupport::DescribeTask(write);
    ASSERT_EQ(write.Result().acks.size(), 1u);
    // The version in the answer, v2, differs from the v1 that was sent, so this shows that it was
    // read from the ack.
    EXPECT_EQ(write.Result().acks[0].version, "v2");
    EXPECT_EQ(
        ParseJson(server_.LastRequest().body),
        ParseJson(R"({"objects":[{"collection":"saves","key":"slot1","value":"{\"coins\":5}","version":"v1",)"
                  R"("permission_read":2,"permission_write":1},)"
                  R"({"collection":"saves","key":"slot2","permission_read":1,"permission_write":1}]})"));

    auto read = client_->ReadStorageObjectsAsync(session, {{"saves", "slot1", "u-1"}});
    ASSERT_TRUE(Run(read));
    ASSERT_TRUE(read.IsCompletedSuccessfully()) << testsupport::DescribeTask(read);
    ASSERT_EQ(read.Result().objects.size(), 1u);
    const ApiStorageObject object = read.Result().objects[0];
    // The answer holds the value as an object, and the client turns it into the same kind of text
    // that a write takes.
    EXPECT_EQ(object.value, R"({"coins":5})");
    EXPECT_EQ(object.permission_read, 2);
    EXPECT_EQ(object.update_time, "t2");
    EXPECT_EQ(ParseJson(server_.LastRequest().body),
              ParseJson(R"({"object_ids":[{"collection":"saves","key":"slot1","user_id":"u-1"}]})"));

    // Outside text stays inside its path segment and its query value.
    auto list =
        client_->ListUsersStorageObjectsAsync(session, "saves/../admin x", "u&2", 10, std::string("c=1"));
    ASSERT_TRUE(Run(list));
    ASSERT_TRUE(list.IsCompletedSuccessfully()) << testsupport::DescribeTask(list);
    EXPECT_EQ(list.Result().cursor, "next-page");
    // The slashes become %2F, so the collection can't climb out of its segment; & and = become %26
    // and %3D and can't start another query parameter.
    EXPECT_EQ(server_.LastRequest().target,
              "/v2/storage/saves%2F..%2Fadmin%20x?user_id=u%262&limit=10&cursor=c%3D1");

    // The first id has no version and is sent without that member; the second asks for v7.
    auto remove = client_->DeleteStorageObjectsAsync(
        session, {{"saves", "slot1", std::nullopt}, {"saves", "slot2", "v7"}});
    ASSERT_TRUE(Run(remove));
    EXPECT_TRUE(remove.IsCompletedSuccessfully());
    EXPECT_EQ(
        ParseJson(server_.LastRequest().body),
        ParseJson(
            R"({"object_ids":[{"collection":"saves","key":"slot1"},{"collection":"saves","key":"slot2","version":"v7"}]})"));
}

TEST_F(ClientTest, StorageReadsRefuseAnIdWithoutOwnerAndSendNothing) {
    server_.Post("/v2/storage", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("{}", "application/json");
    });
    auto session = FreshSession();
    // The server would read an empty owner as the system's, never as the caller's.
    auto read =
        client_->ReadStorageObjectsAsync(session, {{"saves", "slot1", "u-1"}, {"saves", "slot2", ""}});
    // Faulted right after the call, without pumping the queue, so the check comes before anything
    // is sent. One bad id refuses the whole list, though the first one is complete.
    ASSERT_TRUE(read.IsFaulted());
    auto refused = FailureOf<std::invalid_argument>(read);
    ASSERT_TRUE(refused.has_value());
    // The message has to name the id at fault and mention UserId(), where a caller finds the owner
    // to pass.
    EXPECT_NE(std::string(refused->what()).find("\"saves/slot2\" names no owner"), std::string::npos)
        << refused->what();
    EXPECT_NE(std::string(refused->what()).find("UserId()"), std::string::npos) << refused->what();
    EXPECT_EQ(server_.RequestCount(), 0u);

    // The system's objects are read by naming the system as their owner; an answer without
    // objects (left out when there are none) reads as an empty list.
    auto system = client_->ReadStorageObjectsAsync(session, {{"config", "prices", kSystemUserId}});
    ASSERT_TRUE(Run(system));
    ASSERT_TRUE(system.IsCompletedSuccessfully()) << testsupport::DescribeTask(system);
    EXPECT_TRUE(system.Result().objects.empty());
    // Just this one read reached the server; the refused one above added nothing to the count.
    EXPECT_EQ(server_.RequestCount(), 1u);
}

// The payload is text to the client, even when it looks like JSON: it is quoted once more on the
// way out and given back unread.
TEST_F(ClientTest, RpcSendsThePayloadAsOneJsonString) {
    server_.Post("/v2/rpc/.*", [](const httplib::Request& req, httplib::Response& res) {
        json::Tree body = json::Tree::object();
        body["id"] = "contest_vote";
        // Takes the quoting off again and adds a mark, which shows that the server saw the plain
        // text.
        body["payload"] = json::ParseTree(req.body).value().get<std::string>() + "!";
        res.set_content(json::Dump(body), "application/json");
    });
    auto task = client_->RpcAsync(FreshSession(), "contest_vote", R"({"entry":"e1"})");
    ASSERT_TRUE(Run(task));
    ASSERT_TRUE(task.IsCompletedSuccessfully()) << testsupport::DescribeTask(task);
    EXPECT_EQ(server_.LastRequest().path, "/v2/rpc/contest_vote");
    EXPECT_EQ(server_.LastRequest().body, R"("{\"entry\":\"e1\"}")");
    EXPECT_EQ(task.Result().id, "contest_vote");
    // With the mark behind it the payload is no longer valid JSON, so it can arrive like this just
    // when the client doesn't parse it.
    EXPECT_EQ(task.Result().payload, R"({"entry":"e1"}!)");
}

// The score 9007199254740993 is 2^53 + 1, which a double can't hold: it would turn into
// 9007199254740992. Sending and reading it as text keeps the last digit.
TEST_F(ClientTest, LeaderboardCallsCarryScoresAsTextAndReadRanks) {
    server_.Post("/v2/leaderboard/.*", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(
            R"({"leaderboard_id":"top_closet","owner_id":"u-1","score":"9007199254740993","rank":"1"})",
            "application/json");
    });
    server_.Get("/v2/leaderboard/.*", [](const httplib::Request&, httplib::Response& res) {
        // The first record has its score and rank as numbers and the others as text, so both forms
        // are read in one answer.
        res.set_content(
            R"({"records":[{"owner_id":"u-2","score":40,"rank":1},{"owner_id":"u-1","score":"30","rank":"2"}],)"
            R"("owner_records":[{"owner_id":"u-1","score":"30","rank":"2"}],"next_cursor":"n1"})",
            "application/json");
    });
    server_.Delete("/v2/leaderboard/.*", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("{}", "application/json");
    });
    auto session = FreshSession();

    auto write = client_->WriteLeaderboardRecordAsync(session, "top_closet", 9007199254740993LL, 0,
                                                      std::string(R"({"dress":"d1"})"));
    ASSERT_TRUE(Run(write));
    ASSERT_TRUE(write.IsCompletedSuccessfully()) << testsupport::DescribeTask(write);
    EXPECT_EQ(write.Result().score, "9007199254740993");
    // The subscore of 0 is written out as text like the score, and the metadata is a string with
    // escaped quotes.
    EXPECT_EQ(
        ParseJson(server_.LastRequest().body),
        ParseJson(
            R"({"score":"9007199254740993","subscore":"0","metadata":"{\"dress\":\"d1\"}","operator":0})"));

    auto list = client_->ListLeaderboardRecordsAsync(session, "top_closet", {"u-1", "u 2"}, std::nullopt, 5);
    ASSERT_TRUE(Run(list));
    ASSERT_TRUE(list.IsCompletedSuccessfully()) << testsupport::DescribeTask(list);
    // The owner ids become one repeated parameter per owner, each encoded by itself, and the
    // cursor that wasn't given is left out.
    EXPECT_EQ(server_.LastRequest().target,
              "/v2/leaderboard/top_closet?owner_ids=u-1&owner_ids=u%202&limit=5");
    ASSERT_EQ(list.Result().records.size(), 2u);
    EXPECT_EQ(list.Result().records[0].rank, "1"); // a number is kept as its text
    EXPECT_EQ(list.Result().records[0].score, "40");
    EXPECT_EQ(list.Result().owner_records.at(0).rank, "2");
    EXPECT_EQ(list.Result().next_cursor, "n1");

    auto around =
        client_->ListLeaderboardRecordsAroundOwnerAsync(session, "top_closet", "u/1", std::nullopt, 3);
    ASSERT_TRUE(Run(around));
    EXPECT_TRUE(around.IsCompletedSuccessfully());
    // The slash in the owner id is encoded, so it stays one path segment.
    EXPECT_EQ(server_.LastRequest().target, "/v2/leaderboard/top_closet/owner/u%2F1?limit=3");

    auto remove = client_->DeleteLeaderboardRecordAsync(session, "top_closet");
    ASSERT_TRUE(Run(remove));
    EXPECT_TRUE(remove.IsCompletedSuccessfully());
    EXPECT_EQ(server_.LastRequest().method, "DELETE");
}

TEST_F(ClientTest, MissingSessionAndUnreadableAnswersFailTheTaskNotTheCaller) {
    auto noSession = client_->GetAccountAsync(nullptr);
    // Wrong arguments don't throw at the call but come back as a task that has already failed, so
    // a caller has one place to handle errors. Nothing is pumped before these checks.
    ASSERT_TRUE(noSession.IsFaulted());
    EXPECT_TRUE(FailureOf<std::invalid_argument>(noSession).has_value());
    // The session has no refresh token, so there is nothing to send and the count stays at 0.
    auto noRefresh = client_->SessionRefreshAsync(FreshSession());
    ASSERT_TRUE(noRefresh.IsFaulted());
    EXPECT_EQ(server_.RequestCount(), 0u);

    // Three ways to be unreadable: no JSON at all, a user id that is a number where text is
    // expected, and a token that isn't a JWT.
    const char* bodies[] = {"not json", R"({"user":{"id":5}})", R"({"token":"not-a-jwt"})"};
    // The handler loads this on the server's side while the test moves on to the next text, hence
    // atomic.
    std::atomic<const char*> body{bodies[0]};
    auto answer = [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(body.load(), "application/json");
    };
    server_.Get("/v2/account", answer);
    server_.Post("/v2/account/authenticate/device", answer);
    for (const char* text : bodies) {
        // Both tasks of a round are finished before the next text is set, so each of them gets the
        // body of its own round.
        body = text;
        auto account = client_->GetAccountAsync(FreshSession());
        auto auth = client_->AuthenticateDeviceAsync("d-1");
        ASSERT_TRUE(Run(account));
        ASSERT_TRUE(Run(auth));
        // The third body has no account member of a wrong kind, so it is held against the
        // authentication alone; the other two must fail both calls.
        if (std::string(text).find("token") == std::string::npos) {
            EXPECT_TRUE(FailureOf<InvalidResponseException>(account).has_value()) << text;
        }
        EXPECT_TRUE(FailureOf<InvalidResponseException>(auth).has_value()) << text;
    }
}

// Leads the client through an authentication, a refresh and a retry, then searches what it logged
// for each secret that took part.
TEST_F(ClientTest, NoTokenOrKeyReachesTheLogger) {
    ServeAccount();
    const std::string refreshToken = MakeToken("u-1", "", now_ + 7200, now_);
    const std::string renewed = MakeToken("u-1", "Rider", now_ + 3600, now_ + 1);
    server_.Post("/v2/account/session/refresh", [&](const httplib::Request&, httplib::Response& res) {
        // The answer has no refresh_token member at all, unlike the empty one used in the refresh
        // test.
        res.set_content(R"({"token":")" + renewed + R"("})", "application/json");
    });
    ServeAuthentication("u-1");
    server_.FailNext("/v2/account", 503, 1);
    auto config = std::make_shared<RetryConfiguration>();
    config->jitter = [](const std::vector<Retry>&, int, base::SystemRandom&) { return 0; };
    client_->set_GlobalRetryConfiguration(config);

    auto auth = client_->AuthenticateDeviceAsync("device-secret-1234");
    ASSERT_TRUE(Run(auth));
    ASSERT_TRUE(auth.IsCompletedSuccessfully());
    const std::string authToken = auth.Result()->AuthToken();
    // Ten seconds left make the account call refresh first, so the old, the refresh and the
    // renewed token all come into play.
    auto session = Session::Restore(MakeToken("u-1", "Rider", now_ + 10, now_), refreshToken);
    const std::string oldToken = session->AuthToken();
    auto account = client_->GetAccountAsync(session);
    ASSERT_TRUE(Run(account));
    ASSERT_TRUE(account.IsCompletedSuccessfully());

    const auto lines = logger_->Lines();
    // Without a line in the log the search below would pass without having checked anything.
    ASSERT_FALSE(lines.empty());
    for (const auto& line : lines) {
        // The encoded key is searched for as well, because that is the form in which it stands in
        // the Basic header.
        for (const std::string& secret : {authToken, oldToken, renewed, refreshToken, std::string(kServerKey),
                                          Base64Encode(std::string(kServerKey) + ":")}) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
    // Shows that the retry was logged, so the lines searched above include those written around a
    // failure.
    EXPECT_FALSE(logger_->FindLineWith("retry 1 of 3").empty());
}

} // namespace
} // namespace gameserver
