// Calls that find one session expiring at the same time share one refresh.

#include "runtime/async/MainThreadContext.h"
#include "runtime/async/SteppedDelayClock.h"
#include "runtime/base/DateTime.h"
#include "runtime/engine/web/WebRequestWorker.h"
#include "runtime/gameserver/Client.h"
#include "runtime/gameserver/WebRequestHttpAdapter.h"
#include "runtime/gameserver/tests/GameServerTestSupport.h"
#include "testing/http/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <set>
#include <thread>

namespace gameserver {
namespace {

using testsupport::MakeToken;

// A client with auto refresh on, talking to a loopback server through a WebRequestWorker. The
// queue is declared first because the context and the worker are built from it.
class SharedRefreshClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        now_ = base::DateTime::UtcNow().ToUnixTimeSeconds();
        client_ = std::make_unique<Client>("http", "127.0.0.1", server_.port(), "shared-refresh-key",
                                           std::make_shared<WebRequestHttpAdapter>(worker_), true);
        client_->set_DelayClock(clock_);
    }
    // Stops the worker while the queue and the server still exist; members are destroyed after
    // TearDown.
    void TearDown() override { worker_->Shutdown(); }

    std::shared_ptr<engine::MainThreadQueue> queue_ = std::make_shared<engine::MainThreadQueue>();
    async::MainThreadContext::Scope context_{queue_};
    std::shared_ptr<engine::WebRequestWorker> worker_ = std::make_shared<engine::WebRequestWorker>(queue_);
    std::shared_ptr<async::SteppedDelayClock> clock_ = std::make_shared<async::SteppedDelayClock>();
    hftest::LoopbackHttpServer server_;
    std::int64_t now_ = 0;
    std::unique_ptr<Client> client_;
};

TEST_F(SharedRefreshClientTest, TwoCallsOnAnExpiringSessionSendOneRefresh) {
    // The refresh tokens differ in their expiry, 7200 s against 9000 s ahead, so the checks can
    // tell the one sent from the one received.
    const std::string oldRefresh = MakeToken("u-1", "", now_ + 7200, now_ - 10);
    const std::string renewed = MakeToken("u-1", "Rider", now_ + 3600, now_);
    const std::string newRefresh = MakeToken("u-1", "", now_ + 9000, now_);
    // Counted in the server's handler and read by the test, hence atomic.
    std::atomic<int> refreshes{0};
    std::set<std::string> usedRefreshTokens;
    server_.Post("/v2/account/session/refresh", [&](const httplib::Request& req, httplib::Response& res) {
        ++refreshes;
        // A server that turns refresh tokens over refuses one used before.
        const json::Tree sent = json::ParseTree(req.body).value();
        // insert reports false for a token it already holds. A second refresh with the old token
        // would thus get 401, besides raising the count.
        if (!usedRefreshTokens.insert(sent["token"].get<std::string>()).second) {
            res.status = 401;
            res.set_content(R"({"code":16,"message":"Refresh token invalid or expired."})",
                            "application/json");
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50)); // both calls find it in flight
        json::Tree body = json::Tree::object();
        body["token"] = renewed;
        body["refresh_token"] = newRefresh;
        res.set_content(json::Dump(body), "application/json");
    });
    std::vector<std::string> bearers;
    // The handler may serve both calls at the same time, so adding to the list needs a lock.
    std::mutex bearersMutex;
    server_.Post("/v2/rpc/.*", [&](const httplib::Request& req, httplib::Response& res) {
        {
            std::lock_guard lock(bearersMutex);
            bearers.push_back(req.get_header_value("Authorization"));
        }
        res.set_content(R"({"id":"echo","payload":"ok"})", "application/json");
    });
    // Five seconds left count as expiring, so a refresh has to come before either call. Both calls
    // share this one Session object.
    auto session = Session::Restore(MakeToken("u-1", "Rider", now_ + 5, now_ - 3000), oldRefresh);

    auto first = client_->RpcAsync(session, "echo", "1");
    auto second = client_->RpcAsync(session, "echo", "2");
    ASSERT_TRUE(
        testsupport::RunFramesUntil(*queue_, [&] { return first.IsCompleted() && second.IsCompleted(); }));
    ASSERT_TRUE(first.IsCompletedSuccessfully()) << testsupport::DescribeTask(first);
    ASSERT_TRUE(second.IsCompletedSuccessfully()) << testsupport::DescribeTask(second);
    EXPECT_EQ(refreshes.load(), 1);
    EXPECT_EQ(session->AuthToken(), renewed);
    EXPECT_EQ(session->RefreshToken(), newRefresh);
    ASSERT_EQ(bearers.size(), 2u);
    // Both calls must carry the renewed token. One that hadn't waited for the shared refresh would
    // show up here with the old token.
    EXPECT_EQ(bearers[0], "Bearer " + renewed);
    EXPECT_EQ(bearers[1], "Bearer " + renewed);

    // Once it is renewed, a later expiry refreshes again.
    auto again = Session::Restore(MakeToken("u-2", "Rider", now_ + 5, now_ - 3000),
                                  MakeToken("u-2", "", now_ + 7200, now_ - 10));
    // This session has a refresh token the server hasn't seen, so the 401 branch isn't taken and
    // the count goes from 1 to 2. A finished refresh must not be handed on to a later call.
    auto third = client_->RpcAsync(again, "echo", "3");
    ASSERT_TRUE(testsupport::RunFramesUntilDone(*queue_, third));
    EXPECT_TRUE(third.IsCompletedSuccessfully()) << testsupport::DescribeTask(third);
    EXPECT_EQ(refreshes.load(), 2);
}

} // namespace
} // namespace gameserver
