// A client made with its defaults, inside a running engine: what it waits on between retries.
#include "runtime/gameserver/Client.h"

#include "runtime/gameserver/tests/GameServerTestSupport.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace gameserver {
namespace {

// Answers the first `failures` requests with 503, the rest with an account.
class ScriptedAdapter : public IHttpAdapter {
public:
    explicit ScriptedAdapter(int failures) : failures_(failures) {}
    async::Task<HttpResponse> SendAsync(const HttpRequest&, async::CancellationToken) override {
        // Both answers are tasks that are already completed, so no network or thread is involved
        // and the count goes up as the client calls.
        ++sent;
        if (sent <= failures_) {
            return async::Task<HttpResponse>::FromResult(HttpResponse{503, "{}"});
        }
        return async::Task<HttpResponse>::FromResult(
            HttpResponse{200, R"({"user":{"id":"u-1","username":"Rider"}})"});
    }
    int sent = 0;

private:
    int failures_;
};

class ClientDefaultsTest : public hftest::EngineFixture {};

TEST_F(ClientDefaultsTest, RetriesWaitOnTheEnginesRealTimeClock) {
    // One failure: the first request gets 503 and the second the account, so a single retry is
    // enough.
    auto adapter = std::make_shared<ScriptedAdapter>(1);
    Client client("http", "127.0.0.1", 7350, "defaults-key", adapter, /*autoRefreshSession=*/false);
    auto logger = std::make_shared<testsupport::RecordingLogger>();
    client.set_Logger(logger);
    auto config = std::make_shared<RetryConfiguration>();
    config->baseDelayMs = 500;
    // Hands the delay back unchanged, so the wait is the base delay of 500 ms and the steps below
    // can be set around it.
    config->jitter = [](const std::vector<Retry>&, int delayMs, base::SystemRandom&) { return delayMs; };
    client.set_GlobalRetryConfiguration(config);
    // The test hasn't set a clock, so one found here is the client's own default.
    ASSERT_NE(client.DelayClock(), nullptr);

    auto session = Session::Restore(testsupport::MakeToken("u-1", "Rider", 4102444800, 0));
    auto account = client.GetAccountAsync(session);
    StepFrames(1);
    EXPECT_EQ(adapter->sent, 1);
    EXPECT_FALSE(logger->FindLineWith("retry 1 of 3 in 500 ms").empty());

    // 0.4 s falls short of the 0.5 s delay. The 0.2 s stepped next brings the total to 0.6 s, past
    // it, and the second request goes out.
    StepSeconds(0.4f);
    EXPECT_EQ(adapter->sent, 1) << "the retry waits its delay";
    EXPECT_FALSE(account.IsCompleted());

    StepSeconds(0.2f);
    EXPECT_EQ(adapter->sent, 2);
    ASSERT_TRUE(account.IsCompletedSuccessfully()) << testsupport::DescribeTask(account);
    EXPECT_EQ(account.Result().user.id, "u-1");
}

TEST_F(ClientDefaultsTest, WithoutADelayClockTheLogSaysTheRetryIsImmediate) {
    auto adapter = std::make_shared<ScriptedAdapter>(1);
    Client client("http", "127.0.0.1", 7350, "defaults-key", adapter, /*autoRefreshSession=*/false);
    auto logger = std::make_shared<testsupport::RecordingLogger>();
    client.set_Logger(logger);
    // Takes the default clock away. With nothing to wait on, the retry goes out without a delay,
    // and the log has to say 0 ms instead of a computed wait that didn't take place.
    client.set_DelayClock(nullptr);
    auto session = Session::Restore(testsupport::MakeToken("u-1", "Rider", 4102444800, 0));
    auto account = client.GetAccountAsync(session);
    StepFrames(1);
    EXPECT_EQ(adapter->sent, 2) << "the retry follows its failure in the same frame";
    EXPECT_FALSE(logger->FindLineWith("retry 1 of 3 in 0 ms").empty());
    StepFrames(5);
    EXPECT_TRUE(account.IsCompletedSuccessfully()) << testsupport::DescribeTask(account);
}

} // namespace
} // namespace gameserver
