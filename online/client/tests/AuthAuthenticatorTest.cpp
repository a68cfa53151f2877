// Authentication against the local game server: each kind of sign result, refusals and their
// reasons, and the session tests of the auth info.

#include "online/client/IAppleAuthInfo.h"
#include "online/client/NakamaAuthInfo.h"
#include "online/client/tests/AuthServerSupport.h"
#include "runtime/gameserver/Client.h"
#include "runtime/gameserver/Session.h"
#include "runtime/gameserver/tests/GameServerTestSupport.h"

#include <atomic>
#include <limits>
#include <optional>

namespace {

using online::BaaSManager;
using online::ResultStatus;

// Drives the client's sign-in through BaaSManager against a local game server and checks what
// comes back. A test starts a sign-in, steps frames until its task or callback answers, then reads
// the answer's status, fault reason and user id, and in some tests also the recorded log lines or
// the server's own records. Refusals arrive as answers with a Faulted status, so they are
// inspected like successes. The fixture shares the server, the log handler, a retry clock stepped
// by hand and a wall clock that two tests move. The last three tests turn from signing in to how
// long a session counts as usable.
class AuthAuthenticatorTest : public baastest::LocalServerFixture {};

// The same device id goes through three calls: refused while unknown, created once creation is
// allowed, then found again under the other anonymous mode. The order matters, since the third
// call passes false for creation and can only succeed on the account made by the second.
TEST_F(AuthAuthenticatorTest, BothAnonymousModesSignInByDeviceAndCreateOnlyWhenAllowed) {
    auto* manager = BaaSManager::Instance();
    auto refused = Await(manager->AuthenticateAsync(baastest::AnonymousSignInfo("device-unknown-1"), false));
    EXPECT_EQ(refused->Status(), ResultStatus::Faulted);
    EXPECT_EQ(refused->FaultReason(), online::ServerAuthFaultReason::NoFound);
    EXPECT_FALSE(refused->IsAuthenticated());
    // A refused sign-in still yields an answer object, but its user id is empty.
    EXPECT_TRUE(refused->UserId().empty());

    auto created = Await(manager->AuthenticateAsync(baastest::AnonymousSignInfo("device-unknown-1"), true));
    ASSERT_EQ(created->Status(), ResultStatus::Completed) << created->Message();
    EXPECT_TRUE(created->IsAuthenticated());
    EXPECT_FALSE(created->UserId().empty());

    auto dynamic = std::make_shared<baastest::TestSignInfo<online::IAnonymousAuthInfo>>(
        online::SignMode::DynamicAnonymous, "device-unknown-1", "device-unknown-1");
    auto again = Await(manager->AuthenticateAsync(dynamic, false));
    ASSERT_EQ(again->Status(), ResultStatus::Completed);
    EXPECT_EQ(again->UserId(), created->UserId());
    // One such line is logged per call whatever the anonymous mode, so the refused, the creating
    // and the repeated sign-in add up to three.
    EXPECT_EQ(handler->With("NakamaAuthenticator->AuthenticateAsync: anonymous, sign info:").size(), 3u);
    EXPECT_FALSE(
        handler->With("NakamaAuthenticator->AuthenticateAsync: end, auth info: StatusCode: 404").empty());
}

// The sign info is an output as well as an input: after the sign-in the very object passed in
// carries the link id.
TEST_F(AuthAuthenticatorTest, GoogleSignInLearnsTheServersLinkId) {
    auto google = std::make_shared<baastest::TestGoogleSignInfo>(online::SignMode::Google, "g-player",
                                                                 "google-token-1234");
    auto info = Await(BaaSManager::Instance()->AuthenticateAsync(google));
    ASSERT_EQ(info->Status(), ResultStatus::Completed) << info->Message();
    // Checked first because two empty strings would also pass the comparison that follows.
    EXPECT_FALSE(google->LinkId().empty());
    EXPECT_EQ(google->LinkId(), server->Store().GetAccount(info->UserId()).googleId);
}

TEST_F(AuthAuthenticatorTest, UnknownKindsAndMissingSignInfoAreRefusedWithoutARequest) {
    // Reports mode None and is local to this test, so it matches no kind of sign-in the client
    // supports, although its id and token are filled in.
    class OtherSignInfo : public online::ResultInfo, public online::ISignAuthInfo {
    public:
        online::SignMode Mode() const override { return online::SignMode::None; }
        std::string Id() const override { return "x"; }
        std::string Token() const override { return "x"; }
    };
    auto* manager = BaaSManager::Instance();
    auto other = Await(manager->AuthenticateAsync(std::make_shared<OtherSignInfo>()));
    EXPECT_EQ(other->Status(), ResultStatus::Faulted);
    // rfind with position 0 tests for a prefix: it gives 0 only if the message begins with this
    // text.
    EXPECT_EQ(other->Message().rfind("NOT supported sign type ", 0), 0u);
    EXPECT_NE(other->Message().find("OtherSignInfo"), std::string::npos);
    auto none = Await(manager->AuthenticateAsync(nullptr));
    // With no object there is no type to name, so the message is the bare prefix, trailing space
    // included.
    EXPECT_EQ(none->Message(), "NOT supported sign type ");
}

TEST_F(AuthAuthenticatorTest, WrongServerKeyIsUnauthorizedAndTheCallbackFormAnswersOnce) {
    // Sets the manager up again with a key that differs from the server's; the server itself is
    // left as it was.
    SetUpManager("not-the-key");
    int calls = 0;
    std::shared_ptr<online::IServerAuthInfo> answer;
    // The callback writes to locals by reference, so the test has to stay in scope until the
    // answer has come.
    BaaSManager::Instance()->Authenticate(baastest::AnonymousSignInfo("device-key-1"), [&](auto info) {
        ++calls;
        answer = info;
    });
    ASSERT_TRUE(StepUntil([&] { return answer != nullptr; }));
    // The wait above ends at the first answer; these extra frames give a second one the chance to
    // show up in the count.
    StepFrames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(answer->Status(), ResultStatus::Faulted);
    EXPECT_EQ(answer->FaultReason(), online::ServerAuthFaultReason::Unauthorized);
    EXPECT_EQ(std::dynamic_pointer_cast<online::NakamaAuthInfo>(answer)->StatusCode(), 401);
}

// Two injected 503 answers make the sign-in take three attempts: fail, wait up to 500 ms, fail,
// wait up to 1000 ms, succeed.
TEST_F(AuthAuthenticatorTest, RetriesWaitTheJitteredDelayOnTheSetUpClock) {
    server->Faults().FailNext("POST /v2/account/authenticate/device", 503, 2);
    auto task = BaaSManager::Instance()->AuthenticateAsync(baastest::AnonymousSignInfo("device-retry-1"));
    // A pending delay shows that the first attempt has failed and its retry is queued, so the
    // clock is advanced only once there is something to release.
    ASSERT_TRUE(StepUntil([&] { return retryClock->PendingCount() == 1; }));
    StepFrames(5);
    EXPECT_FALSE(task.IsCompleted()); // waits on the stepped clock, not on frames
    retryClock->Advance(0.5);         // the first retry waits at most 500 ms
    // Advancing by the full limit released the first delay whatever its jitter, so the one pending
    // now belongs to the second retry.
    ASSERT_TRUE(StepUntil([&] { return retryClock->PendingCount() == 1; }));
    EXPECT_FALSE(task.IsCompleted());
    retryClock->Advance(1.0); // the second at most 1000 ms
    auto info = Await(task);
    EXPECT_EQ(info->Status(), ResultStatus::Completed) << info->Message();
    for (const auto& [retry, limit] :
         {std::pair{"retry 1 of 3 in ", 500}, std::pair{"retry 2 of 3 in ", 1000}}) {
        const auto lines = handler->With(retry);
        ASSERT_EQ(lines.size(), 1u) << retry;
        const auto& text = lines[0].message;
        // Reads the number right after the matched text; stoi stops at the first character that is
        // no digit. A line with "retry 1 of 3 in 320 ms" gives 320.
        const int waited = std::stoi(text.substr(text.find(retry) + std::string(retry).size()));
        // The jitter may choose any wait from zero up to the limit, so only the range can be
        // checked.
        EXPECT_GE(waited, 0);
        EXPECT_LE(waited, limit);
    }
}

TEST_F(AuthAuthenticatorTest, HasExpiredLooksAheadByTheOffset) {
    const std::int64_t now = 1577836800; // the fixture's wall clock
    auto session = [&](std::int64_t lifetime) {
        return std::make_shared<online::NakamaAuthInfo>(gameserver::Session::Restore(
            gameserver::testsupport::MakeToken("u", "rider", now + lifetime, now)));
    };
    // The session ends at now + 30 while the look-ahead reaches now + 60, so it already counts as
    // expired; one ending at now + 120 does not.
    EXPECT_TRUE(session(30)->HasExpired(60.0f));
    EXPECT_FALSE(session(120)->HasExpired(60.0f));
    // The look-ahead does not touch the sign-in state: a session about to end still counts as
    // authenticated.
    EXPECT_TRUE(session(30)->IsAuthenticated());
    // An auth info without a session is neither expired nor authenticated, so a false HasExpired
    // alone does not mean there is a session to use.
    EXPECT_FALSE(online::NakamaAuthInfo().HasExpired(60.0f));
    EXPECT_FALSE(online::NakamaAuthInfo().IsAuthenticated());
}

// The offset is a setting: at its extremes, and with the clock a minute before the calendar's end,
// the look-ahead is held at the calendar's ends instead of throwing.
TEST_F(AuthAuthenticatorTest, HasExpiredHoldsAnExtremeOffsetAtTheCalendarsEnds) {
    const std::int64_t now = 1577836800; // the fixture's wall clock
    auto session = [&](std::int64_t lifetime) {
        return std::make_shared<online::NakamaAuthInfo>(gameserver::Session::Restore(
            gameserver::testsupport::MakeToken("u", "rider", now + lifetime, now)));
    };
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float offset;
        bool expired; // for a session with an hour left
    };
    // Offsets too large for the calendar land on its last moment, past the session's end, so it is
    // expired; large negative ones land on its first moment, before it. NaN reads as not expired.
    for (const Case& c : {Case{3e38f, true}, Case{inf, true}, Case{-3e38f, false}, Case{-inf, false},
                          Case{std::numeric_limits<float>::quiet_NaN(), false}}) {
        bool expired = false;
        EXPECT_NO_THROW(expired = session(3600)->HasExpired(c.offset)) << c.offset;
        EXPECT_EQ(expired, c.expired) << c.offset;
    }
    const auto lasting = session(3600);
    // Leaves 60 seconds to the calendar's end, so an offset of 120 would overshoot by 60.
    wallClock().Set(base::DateTime(base::DateTime::MaxTicks - 60 * base::TimeSpan::TicksPerSecond,
                                   base::DateTimeKind::Utc));
    bool expired = false;
    EXPECT_NO_THROW(expired = lasting->HasExpired(120.0f));
    EXPECT_TRUE(expired);
}

// The client's refresh margin is a setting: at its largest a session with an hour left is renewed
// before the next call; below zero it reads as none and the session is sent as it is. With the
// clock a minute before the calendar's end the look-ahead is held there: the call goes out without
// throwing, the session (whose refresh has run out by then) sent as it is.
TEST_F(AuthAuthenticatorTest, TheRefreshMarginAtItsExtremesRenewsEarlyOrNotAndHoldsAtTheCalendarsEnd) {
    const std::int64_t now = 1577836800; // the fixture's wall clock
    // The server's clock counts milliseconds and is separate from the fixture's wall clock. It is
    // shared with the options' lambda, and atomic so that it can be moved while the server reads
    // it.
    auto serverNow = std::make_shared<std::atomic<std::int64_t>>(now * 1000);
    gameserver::local::LocalGameServerOptions options(kServerKey);
    options.clock = [serverNow] { return serverNow->load(); };
    options.sessionLifetimeSeconds = 3600;
    options.refreshLifetimeSeconds = 7200;
    StartServer(std::move(options));
    const bool autoRefresh = online::NakamaSettings::Editable()->autoRefreshSession;
    // Set before the manager is set up, because the client takes its refresh mode from these
    // settings, as the check on the client below confirms.
    online::NakamaSettings::Editable()->autoRefreshSession = true;
    // The settings outlive the test, so the old value is put back on every way out, including the
    // early return of a failed ASSERT.
    struct Restore {
        bool value;
        ~Restore() { online::NakamaSettings::Editable()->autoRefreshSession = value; }
    } restore{autoRefresh};
    SetUpManager();
    auto info = Await(
        BaaSManager::Instance()->AuthenticateAsync(baastest::AnonymousSignInfo("device-margin-1"), true));
    ASSERT_EQ(info->Status(), ResultStatus::Completed) << info->Message();
    const std::shared_ptr<gameserver::Session> session =
        std::dynamic_pointer_cast<online::NakamaAuthInfo>(info)->Session();
    ASSERT_TRUE(session);
    gameserver::Client& client = *BaaSManager::Instance()->Server().Client();
    ASSERT_TRUE(client.AutoRefreshSession());
    const auto refreshes = [&] { return server->Faults().CallCount("POST /v2/account/session/refresh"); };

    struct Case {
        int margin;
        int readAs;
        bool renews;
    };
    for (const Case& c : {Case{std::numeric_limits<int>::min(), 0, false},
                          Case{std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), true}}) {
        SCOPED_TRACE(c.margin);
        serverNow->fetch_add(1000); // a renewed token differs from the one it replaces
        client.set_RefreshMarginSeconds(c.margin);
        EXPECT_EQ(client.RefreshMarginSeconds(), c.readAs);
        // Copied as a string, because a renewal changes the token inside this same session object.
        const std::string token = session->AuthToken();
        const auto before = refreshes();
        EXPECT_EQ(Await(client.GetAccountAsync(session)).user.id, info->UserId());
        EXPECT_EQ(refreshes() - before, c.renews ? 1 : 0);
        EXPECT_EQ(session->AuthToken() != token, c.renews);
    }

    // The client still has the largest margin from the loop's last case. The server's clock stays
    // near the sign-in time, so it goes on accepting the token that looks long outdated to the
    // client.
    wallClock().Set(base::DateTime(base::DateTime::MaxTicks - 60 * base::TimeSpan::TicksPerSecond,
                                   base::DateTimeKind::Utc));
    const std::string token = session->AuthToken();
    const auto before = refreshes();
    // Declared empty here so that the call can be made inside the no-throw check and its task
    // awaited after it.
    std::optional<async::Task<gameserver::ApiAccount>> late;
    ASSERT_NO_THROW(late = client.GetAccountAsync(session));
    EXPECT_EQ(Await(*late).user.id, info->UserId());
    EXPECT_EQ(refreshes(), before);
    EXPECT_EQ(session->AuthToken(), token);
}

} // namespace
