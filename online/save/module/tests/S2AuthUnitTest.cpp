// The cloud save's anonymous authentication against the local game server: one attempt without
// creating, retries on stepped real time until the server lets the installation in, the session
// refresh near its expiry, and the account's display name and avatar.

#include "online/client/NakamaAuthInfo.h"
#include "runtime/gameserver/Session.h"
#include "online/client/tests/AuthServerSupport.h"
#include "online/save/module/AuthUnit.h"
#include "online/save/module/BaaSSaveManager.h"
#include "online/save/module/BaaSSaveSettings.h"
#include "online/save/module/tests/S2AuthAdapterSupport.h"
#include "runtime/engine/app/SystemInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using online::ResultStatus;

// Names the request for both fault injection and call counting. It has to match the server's route
// text exactly, or the counts in these tests would stay at zero.
constexpr const char* kS2AuthRoute = "POST /v2/account/authenticate/device";

// Runs a real authentication unit against a local server with two separate clocks. The stepped
// delay clock moves the waits between attempts and checks, and the wall clock decides how near a
// session is to its expiry.
class S2AuthFixture : public baastest::LocalServerFixture {
protected:
    void SetUp() override {
        // Begins with the engine fixture's SetUp and then starts the server and the manager
        // itself, because the server must be listening before the unit is initialized for it.
        hftest::EngineFixture::SetUp();
        StartServer(gameserver::local::LocalGameServerOptions(kServerKey));
        SetUpManager();
        engine::SystemInfo::set_deviceUniqueIdentifier("s2-auth-installation");
        auto* manager = online::BaaSSaveManager::Instance();
        online::BaaSSaveConfiguration configuration;
        configuration.features = std::vector<online::BaaSSaveFeature>{online::BaaSSaveFeature::Authentication};
        // The custom feature list replaces the platform's own, so authentication is on and data
        // sync, social sign and kick-out are off.
        manager->InitSettings("gp", configuration);
        manager->set_Adapter(adapter);
        // From here on the unit's waits pass when a test advances the clock, so an interval of 10
        // seconds costs no real time.
        unit.set_DelayClock(clock);
        unit.Init("local");
    }

    void TearDown() override {
        // A loop still waiting for its next check ends once its wait is over, so none outlives the test.
        unit.EnableAuthRefresh(false);
        // Longer than the 10-second retry and the 30-second check, so one step wakes either loop.
        // The frames after it let the loop run to its end before the server goes away.
        clock->Advance(60.0);
        StepFrames(5);
        baastest::LocalServerFixture::TearDown();
    }

    // Moves the device's wall clock so the session expires `seconds` from now.
    void ExpireIn(const std::shared_ptr<online::IServerAuthInfo>& authInfo, int seconds) {
        auto nakama = std::dynamic_pointer_cast<online::NakamaAuthInfo>(authInfo);
        ASSERT_TRUE(nakama && nakama->Session());
        // With an expiry at 12:00:00 and 59 seconds given, the wall clock is set to 11:59:01.
        // Waits on the delay clock are not moved by this.
        wallClock().Set(nakama->Session()->ExpireTime().AddSeconds(-seconds));
    }

    // Counts requests that reached the server, including those it was told to fail.
    int AuthCalls() const { return server->Faults().CallCount(kS2AuthRoute); }

    std::shared_ptr<s2test::RecordingSaveAdapter> adapter = std::make_shared<s2test::RecordingSaveAdapter>();
    std::shared_ptr<async::SteppedDelayClock> clock = std::make_shared<async::SteppedDelayClock>();
    // Declared last, so it is destroyed first, while the fixture's adapter and clock still exist.
    online::AuthUnit unit;
};

class S2AuthUnitTest : public S2AuthFixture {};

// Asks for retries but not for creating an account. The missing permission to create wins: one
// request, one report to the game, and the task ends.
TEST_F(S2AuthUnitTest, WithoutCreateAnUnknownIdentityFailsOnceWithOneEvent) {
    auto result = Await(unit.AnonymousAuthAsync(false, true));
    ASSERT_TRUE(result);
    EXPECT_NE(result->Status(), ResultStatus::Completed);
    EXPECT_EQ(AuthCalls(), 1);
    EXPECT_EQ(adapter->events.size(), 1u);
    // Nothing waits for a retry.
    clock->Advance(60.0);
    StepFrames(10);
    EXPECT_EQ(AuthCalls(), 1);
    EXPECT_FALSE(unit.IsAuthenticated());
}

TEST_F(S2AuthUnitTest, CreateRetriesEveryIntervalUntilTheServerLetsItInReportingFirstAndLast) {
    online::BaaSSaveSettings::Editable()->retryAuthInterval = 10.0f;
    // The first three requests get a 400 and the fourth is let in, which is why the loop below
    // ends at attempt 4.
    server->Faults().FailNext(kS2AuthRoute, 400, 3);
    auto task = unit.AnonymousAuthAsync(true, true);
    ASSERT_TRUE(StepUntil([&] { return AuthCalls() == 1 && adapter->events.size() == 1; }));
    EXPECT_NE(adapter->events[0]->Status(), ResultStatus::Completed);
    // For attempt 2 the clock moves 9.5 seconds and the count must still be 1; another 0.5
    // completes the 10-second interval and the count becomes 2. Attempts 3 and 4 repeat this from
    // their own start.
    for (int attempt = 2; attempt <= 4; ++attempt) {
        // The failed attempt's answer has come back once the next wait is scheduled.
        ASSERT_TRUE(StepUntil([&] { return clock->PendingCount() == 1; }));
        clock->Advance(9.5);
        // Gives a retry that came too early enough frames to reach the server and be counted.
        StepFrames(10);
        EXPECT_EQ(AuthCalls(), attempt - 1) << "retried before the interval";
        clock->Advance(0.5);
        ASSERT_TRUE(StepUntil([&] { return AuthCalls() == attempt; })) << "attempt " << attempt;
    }
    ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
    auto result = task.Result();
    EXPECT_EQ(result->Status(), ResultStatus::Completed) << result->Message();
    // Failed retries are not reported: the first failure and the success only.
    ASSERT_EQ(adapter->events.size(), 2u);
    // The last report carries the same object that the task returns to its caller.
    EXPECT_EQ(adapter->events[1], result);
}

// The unit asks the manager's switch before it sends. A refused call returns a result with a
// message, but the game gets no event for it.
TEST_F(S2AuthUnitTest, SwitchedOffAuthenticationSendsNothing) {
    auto* manager = online::BaaSSaveManager::Instance();
    manager->DisableService();
    auto result = Await(unit.AnonymousAuthAsync(true, true));
    // Switched back on before the checks, so the shared manager is not left off whatever they
    // find.
    manager->ResumeService();
    EXPECT_EQ(result->Message(), "authentication feature is NOT enabled");
    EXPECT_EQ(AuthCalls(), 0);
    EXPECT_TRUE(adapter->events.empty());
}

TEST_F(S2AuthUnitTest, AccountUpdateKeepsAbsentFieldsAndClearsEmptyOnes) {
    EXPECT_FALSE(Await(unit.UploadAccountInfoAsync(std::string("Rider"), std::nullopt))) << "no session yet";
    auto session = Await(unit.AnonymousAuthAsync(true, false));
    ASSERT_EQ(session->Status(), ResultStatus::Completed);
    // The unit's result is made the preferred session by the test itself, as the account calls
    // after this need a session to work with.
    online::BaaSManager::Instance()->set_PreferredAuthInfo(session);

    EXPECT_TRUE(Await(unit.UploadAccountInfoAsync(std::string("Rider"), std::string("https://img/a.png"))));
    // An absent value and an empty one differ: std::nullopt leaves the name as "Rider", while the
    // empty string removes the avatar link set one line earlier.
    EXPECT_TRUE(Await(unit.UploadAccountInfoAsync(std::nullopt, std::string())));
    auto account = Await(online::BaaSManager::Instance()->GetAccountInfoAsync());
    EXPECT_EQ(account->DisplayName(), "Rider");
    EXPECT_EQ(account->AvatarUrl(), "");
}

// Follows the refresh loop through a renewal, a stop, and a failed refresh with the next try after
// it.
TEST_F(S2AuthUnitTest, ACheckRenewsASessionExpiring59SecondsLaterAndOneLoopRuns) {
    auto first = Await(unit.AnonymousAuthAsync(true, false));
    ASSERT_EQ(first->Status(), ResultStatus::Completed);
    online::BaaSManager::Instance()->set_PreferredAuthInfo(first);
    // A session is renewed once it has less than the 60-second offset left, so 59 seconds is just
    // inside.
    ExpireIn(first, 59);
    const int callsBefore = AuthCalls();
    const std::size_t eventsBefore = adapter->events.size();

    unit.EnableAuthRefresh(true);
    // The second call must not add a second loop; two loops would wake together and send two
    // requests where one is expected below.
    unit.EnableAuthRefresh(true);
    clock->Advance(29.0);
    StepFrames(10);
    EXPECT_EQ(AuthCalls(), callsBefore);
    // Completes the 30-second check interval after the 29 seconds above, during which nothing may
    // be sent.
    clock->Advance(1.0);
    ASSERT_TRUE(StepUntil([&] { return adapter->events.size() == eventsBefore + 1; }));
    StepFrames(10);
    EXPECT_EQ(AuthCalls(), callsBefore + 1) << "one loop, one refresh";
    auto renewed = online::BaaSManager::Instance()->PreferredAuthInfo();
    // The renewal puts a new session object in place, for the same user as before.
    EXPECT_NE(renewed, first);
    EXPECT_EQ(renewed->Status(), ResultStatus::Completed);
    EXPECT_EQ(renewed->UserId(), first->UserId());

    // Cleared, the loop ends at its next wake-up and renews nothing more.
    unit.EnableAuthRefresh(false);
    clock->Advance(30.0);
    StepFrames(10);
    EXPECT_EQ(AuthCalls(), callsBefore + 1);
    EXPECT_FALSE(handler->With("AuthUnit->AutoRefreshAuthAsync: check end").empty());

    // A failed refresh keeps the current session; the next check tries again.
    ExpireIn(renewed, 59);
    unit.EnableAuthRefresh(true);
    server->Faults().FailNext(kS2AuthRoute, 400, 1);
    clock->Advance(30.0);
    ASSERT_TRUE(StepUntil([&] { return AuthCalls() == callsBefore + 2; }));
    // A wait on the clock means the refused request has been dealt with, so the check that follows
    // sees the state after the failure and not one before the answer.
    ASSERT_TRUE(StepUntil([&] { return clock->PendingCount() == 1; })) << "the loop waits for its next check";
    EXPECT_EQ(online::BaaSManager::Instance()->PreferredAuthInfo(), renewed);
    clock->Advance(30.0);
    ASSERT_TRUE(StepUntil([&] { return AuthCalls() == callsBefore + 3; }));
}

// The other side of the limit: 61 seconds are more than the 60-second offset, so the check runs
// and leaves the session alone.
TEST_F(S2AuthUnitTest, ACheckKeepsASessionExpiring61SecondsLater) {
    auto first = Await(unit.AnonymousAuthAsync(true, false));
    online::BaaSManager::Instance()->set_PreferredAuthInfo(first);
    ExpireIn(first, 61);
    const int callsBefore = AuthCalls();
    unit.EnableAuthRefresh(true);
    clock->Advance(30.0);
    StepFrames(20);
    // Proves that the loop did wake and look at the session. Without it, an unchanged request
    // count could also mean that no check took place.
    EXPECT_FALSE(handler->With("AuthUnit->AutoRefreshAuthAsync: check auth info").empty());
    EXPECT_EQ(AuthCalls(), callsBefore);
    EXPECT_EQ(online::BaaSManager::Instance()->PreferredAuthInfo(), first);
}

} // namespace
