// The client against the local game server: real HTTP and WebSocket on loopback, the engine's web
// requests drained as the frame.
#include "runtime/async/MainThreadContext.h"
#include "runtime/async/SteppedDelayClock.h"
#include "runtime/engine/web/WebRequestWorker.h"
#include "runtime/gameserver/Client.h"
#include "runtime/gameserver/Failures.h"
#include "runtime/gameserver/Socket.h"
#include "runtime/gameserver/WebRequestHttpAdapter.h"
#include "runtime/gameserver/tests/GameServerTestSupport.h"
#include "testing/servers/gameserver/LocalGameServer.h"
#include "testing/servers/gameserver/SelfSignedCertificate.h"

#include <gtest/gtest.h>

#include <mutex>

namespace gameserver {
namespace {

using testsupport::FailureOf;
// The fixture's server and client share this key; a client built with another one is answered 401.
constexpr const char* kKey = "e2e-server-key";

// Runs one server and one client per test, all driven from the test's thread. Requests go out
// through worker_, their completions come back through queue_, and nothing advances unless the
// test drains that queue, which Await, AwaitFailure and RunUntil do. Blocking on a task directly
// would therefore hang.
class LocalServerTest : public ::testing::Test {
protected:
    void SetUp() override { StartServer(local::LocalGameServerOptions(kKey)); }
    // The worker is stopped while the queue, the client and the server still exist, because
    // members are destroyed only after TearDown.
    void TearDown() override { worker_->Shutdown(); }

    // SetUp has already called this once, so a test that wants other options calls it again and
    // replaces both server and client. Do that before signing in: a session from the earlier
    // server is of no use to the new one.
    void StartServer(local::LocalGameServerOptions options) {
        server_ = local::LocalGameServer::Start(std::move(options));
        client_ = std::make_unique<Client>("http", server_->Host(), server_->Port(), kKey,
                                           std::make_shared<WebRequestHttpAdapter>(worker_));
        // Retry waits and socket time-outs run on the stepped clock: they end when a test calls
        // Advance, not when real time passes.
        client_->set_DelayClock(clock_);
        client_->set_Logger(logger_);
    }

    // Drains frames for up to 5 s of real time. EXPECT_TRUE only records a time-out, so the check
    // below also catches a task that is still running; it reports the state and throws, as there
    // is no result to hand back and the rest of the test would build on it.
    template <class T> T Await(const async::Task<T>& task) {
        EXPECT_TRUE(testsupport::RunFramesUntilDone(*queue_, task));
        if (!task.IsCompletedSuccessfully()) {
            ADD_FAILURE() << testsupport::DescribeTask(task);
            throw std::runtime_error("task failed");
        }
        // A Task<void> has no value to return, so this branch must not be compiled for it.
        if constexpr (!std::is_void_v<T>) {
            return task.Result();
        }
    }
    // The counterpart of Await for calls that must fail. If the task succeeds after all, the test
    // is marked as failed and an empty FailureInfo is returned, so the caller's checks run on
    // without asking for an exception that isn't there.
    template <class T> FailureInfo AwaitFailure(const async::Task<T>& task) {
        EXPECT_TRUE(testsupport::RunFramesUntilDone(*queue_, task));
        EXPECT_FALSE(task.IsCompletedSuccessfully());
        return task.IsCompletedSuccessfully() ? FailureInfo{} : DescribeFailure(task.Exception());
    }
    bool RunUntil(const std::function<bool()>& done) { return testsupport::RunFramesUntil(*queue_, done); }

    // Relies on the call creating the account by default, since the device ids are new to a
    // freshly started server. The same id again gives another session of the same account.
    std::shared_ptr<Session> SignIn(const std::string& deviceId) {
        return Await(client_->AuthenticateDeviceAsync(deviceId));
    }

    // The declaration order matters: context_ and worker_ take queue_ when they are built, so it
    // has to come first. Destruction runs in reverse, so client_ goes before the server, logger,
    // clock and worker it was given.
    std::shared_ptr<engine::MainThreadQueue> queue_ = std::make_shared<engine::MainThreadQueue>();
    async::MainThreadContext::Scope context_{queue_};
    std::shared_ptr<engine::WebRequestWorker> worker_ = std::make_shared<engine::WebRequestWorker>(queue_);
    std::shared_ptr<async::SteppedDelayClock> clock_ = std::make_shared<async::SteppedDelayClock>();
    std::shared_ptr<testsupport::RecordingLogger> logger_ = std::make_shared<testsupport::RecordingLogger>();
    std::unique_ptr<local::LocalGameServer> server_;
    std::unique_ptr<Client> client_;
};

TEST_F(LocalServerTest, AuthenticateCreatesOnlyWhenAskedTo) {
    // Must run before the creating call. The same id with the create flag false is refused here
    // and accepted further down, and the account made in between is the sole difference.
    const FailureInfo unknown = AwaitFailure(client_->AuthenticateDeviceAsync("device-new-0001", {}, false));
    EXPECT_EQ(unknown.kind, FailureKind::Api);
    EXPECT_EQ(unknown.statusCode, 404);
    EXPECT_EQ(unknown.grpcStatusCode, static_cast<int>(GrpcCode::NotFound));

    auto created = Await(client_->AuthenticateDeviceAsync("device-new-0001", std::string("rider_one"), true));
    EXPECT_TRUE(created->Created());
    EXPECT_FALSE(created->UserId().empty());
    EXPECT_EQ(created->Username(), "rider_one");
    EXPECT_FALSE(created->IsExpired());

    auto again = Await(client_->AuthenticateDeviceAsync("device-new-0001", {}, false));
    EXPECT_FALSE(again->Created());
    EXPECT_EQ(again->UserId(), created->UserId());

    // The temporary Client lives until the end of this full expression. AwaitFailure runs the
    // frames inside it, so the client outlasts its own request.
    const FailureInfo wrongKey = AwaitFailure(Client("http", server_->Host(), server_->Port(), "not-the-key",
                                                     std::make_shared<WebRequestHttpAdapter>(worker_))
                                                  .AuthenticateDeviceAsync("device-new-0001"));
    EXPECT_EQ(wrongKey.statusCode, 401);
}

TEST_F(LocalServerTest, RefusedSessionsComeBackAsUnauthenticatedAndARefreshRenewsThem) {
    auto session = SignIn("device-refresh-01");
    // The server now refuses the token although the session's own expiry time hasn't come. The
    // client therefore sends the call as usual and the refusal is the server's; had it refreshed
    // first, the call would have succeeded, as it does after the explicit refresh.
    server_->ExpireSessions();
    const FailureInfo refused = AwaitFailure(client_->GetAccountAsync(session));
    EXPECT_EQ(refused.statusCode, 401);
    EXPECT_EQ(refused.grpcStatusCode, static_cast<int>(GrpcCode::Unauthenticated));

    // A copy is needed, because the refresh replaces the token inside the same Session object.
    const std::string before = session->AuthToken();
    Await(client_->SessionRefreshAsync(session));
    EXPECT_NE(session->AuthToken(), before);
    EXPECT_EQ(Await(client_->GetAccountAsync(session)).user.id, session->UserId());
}

TEST_F(LocalServerTest, ASessionAboutToExpireIsRefreshedBeforeTheCall) {
    local::LocalGameServerOptions options(kKey);
    options.sessionLifetimeSeconds = 10; // inside the client's 30 s margin
    StartServer(std::move(options));
    auto session = SignIn("device-refresh-02");
    const std::string before = session->AuthToken();
    Await(client_->GetAccountAsync(session));
    // With at most 10 s left, which is less than the 30 s margin, the client refreshes first and
    // then sends the account request, all within one GetAccountAsync call.
    EXPECT_EQ(server_->Faults().CallCount("POST /v2/account/session/refresh"), 1);
    EXPECT_NE(session->AuthToken(), before);

    // A restored session has no refresh token: it is sent as it is.
    auto restored = Session::Restore(session->AuthToken());
    // This token too has no more than 10 s to live and so falls inside the margin. Only the
    // missing refresh token keeps the count at 1, and the call succeeds because the token is still
    // valid.
    Await(client_->GetAccountAsync(restored));
    EXPECT_EQ(server_->Faults().CallCount("POST /v2/account/session/refresh"), 1);
}

TEST_F(LocalServerTest, AccountUpdateLinkAndUnlinkWithTheServersRefusals) {
    auto alice = SignIn("device-alice-0001");
    auto bob = SignIn("device-bob-00001");

    // The two updates carry different fields. The second sends the avatar alone, so a name and
    // language that survive it show that nullopt means "leave as it is" and not "clear".
    Await(client_->UpdateAccountAsync(alice, std::nullopt, std::string("Alice"), std::nullopt,
                                      std::string("de")));
    Await(client_->UpdateAccountAsync(alice, std::nullopt, std::nullopt, std::string("https://a/b.png")));
    ApiAccount account = Await(client_->GetAccountAsync(alice));
    EXPECT_EQ(account.user.display_name, "Alice"); // absent fields stayed
    EXPECT_EQ(account.user.lang_tag, "de");
    EXPECT_EQ(account.user.avatar_url, "https://a/b.png");
    ASSERT_EQ(account.devices.size(), 1u);
    EXPECT_EQ(account.devices[0].id, "device-alice-0001");

    Await(client_->LinkGoogleAsync(alice, "google-alice"));
    EXPECT_FALSE(Await(client_->GetAccountAsync(alice)).user.google_id.empty());

    // The id already belongs to Alice's account, so the link is refused and the device does not
    // move to Bob.
    const FailureInfo taken = AwaitFailure(client_->LinkDeviceAsync(bob, "device-alice-0001"));
    EXPECT_EQ(taken.grpcStatusCode, static_cast<int>(GrpcCode::AlreadyExists));

    // Bob's device is his only way to sign in, so the server won't remove it. Alice can drop hers
    // below because her Google link was made first; without that step her unlink would be refused
    // too.
    const FailureInfo last = AwaitFailure(client_->UnlinkDeviceAsync(bob, "device-bob-00001"));
    EXPECT_EQ(last.statusCode, 403);
    EXPECT_EQ(last.grpcStatusCode, static_cast<int>(GrpcCode::PermissionDenied));

    Await(client_->UnlinkDeviceAsync(alice, "device-alice-0001"));
    EXPECT_TRUE(Await(client_->GetAccountAsync(alice)).devices.empty());
}

TEST_F(LocalServerTest, StorageVersionsAndPermissionsAcrossTwoUsers) {
    auto alice = SignIn("device-alice-0002");
    auto bob = SignIn("device-bob-00002");
    // The fifth value of an object decides who may read it: 2 opens "public" to other users, 1
    // keeps "private" to its owner. Bob's read below depends on that difference.
    auto acks = Await(client_->WriteStorageObjectsAsync(
        alice, {{"closet", "public", std::string(R"({"dress":"red"})"), std::nullopt, 2, 1},
                {"closet", "private", std::string(R"({"dress":"blue"})"), std::nullopt, 1, 1}}));
    ASSERT_EQ(acks.acks.size(), 2u);
    const std::string version = acks.acks[0].version;
    EXPECT_FALSE(version.empty());

    auto seen = Await(client_->ReadStorageObjectsAsync(
        bob, {{"closet", "public", alice->UserId()}, {"closet", "private", alice->UserId()}}));
    // An object the caller may not read is left out of the answer and causes no failure: Bob asks
    // for two and gets one.
    ASSERT_EQ(seen.objects.size(), 1u);
    EXPECT_EQ(seen.objects[0].key, "public");
    EXPECT_EQ(seen.objects[0].value, R"({"dress":"red"})");
    EXPECT_EQ(seen.objects[0].user_id, alice->UserId());

    // Writing with the version read succeeds once; the same version again is stale.
    auto next = Await(client_->WriteStorageObjectsAsync(
        alice, {{"closet", "public", std::string(R"({"dress":"green"})"), version, 2, 1}}));
    EXPECT_NE(next.acks.at(0).version, version);
    // The previous write gave the object a new version, so the one held here no longer matches.
    // The refusal is a 400 with InvalidArgument, not a conflict status.
    const FailureInfo stale = AwaitFailure(client_->WriteStorageObjectsAsync(
        alice, {{"closet", "public", std::string(R"({"dress":"gold"})"), version, 2, 1}}));
    EXPECT_EQ(stale.statusCode, 400);
    EXPECT_EQ(stale.grpcStatusCode, static_cast<int>(GrpcCode::InvalidArgument));
    // The version "*" means "write only if the object doesn't exist yet", and "public" does exist.
    const FailureInfo exists = AwaitFailure(client_->WriteStorageObjectsAsync(
        alice, {{"closet", "public", std::string("{}"), std::string("*"), 2, 1}}));
    EXPECT_EQ(exists.grpcStatusCode, static_cast<int>(GrpcCode::InvalidArgument));

    // Deleting an object that isn't there is an error, unlike reading one, which just returns
    // fewer objects.
    const FailureInfo missing =
        AwaitFailure(client_->DeleteStorageObjectsAsync(alice, {{"closet", "nothing", {}}}));
    EXPECT_EQ(missing.statusCode, 400);
    EXPECT_EQ(missing.grpcStatusCode, static_cast<int>(GrpcCode::InvalidArgument));
    Await(client_->DeleteStorageObjectsAsync(alice, {{"closet", "private", {}}}));
    EXPECT_TRUE(Await(client_->ReadStorageObjectsAsync(alice, {{"closet", "private", alice->UserId()}}))
                    .objects.empty());
}

TEST_F(LocalServerTest, ListingPagesThroughTheCursor) {
    auto alice = SignIn("device-alice-0003");
    std::vector<ApiWriteStorageObject> objects;
    for (const char* key : {"a", "b", "c"}) {
        objects.push_back({"saves", key, std::string("{}"), std::nullopt, 1, 1});
    }
    Await(client_->WriteStorageObjectsAsync(alice, objects));

    std::vector<std::string> keys;
    std::optional<std::string> cursor;
    // Three objects at two per page take two rounds: two keys and a cursor, then one key and an
    // empty cursor, which ends the loop. The bound of 3 stops a cursor that never runs out, and
    // the surplus keys would then fail the comparison.
    for (int page = 0; page < 3; ++page) {
        auto list = Await(client_->ListUsersStorageObjectsAsync(alice, "saves", alice->UserId(), 2, cursor));
        for (const auto& object : list.objects) {
            keys.push_back(object.key);
        }
        if (list.cursor.empty()) {
            break;
        }
        cursor = list.cursor;
    }
    // The order in which the server lists objects is not part of what is tested, so the keys are
    // sorted before they are compared.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(LocalServerTest, ReadsNameTheOwnerAndListsWithoutOwnerShowOnlyPublicObjects) {
    auto alice = SignIn("device-alice-0007");
    auto bob = SignIn("device-bob-00007");
    Await(client_->WriteStorageObjectsAsync(alice,
                                            {{"closet", "mine", std::string("{}"), std::nullopt, 1, 1},
                                             {"closet", "shown", std::string("{}"), std::nullopt, 2, 1}}));
    Await(
        client_->WriteStorageObjectsAsync(bob, {{"closet", "bobs", std::string("{}"), std::nullopt, 1, 1}}));

    // The kind is Other and not Api: a read without an owner fails with something that is no API
    // response, so there is no status to check.
    const FailureInfo noOwner =
        AwaitFailure(client_->ReadStorageObjectsAsync(alice, {{"closet", "mine", ""}}));
    EXPECT_EQ(noOwner.kind, FailureKind::Other);
    EXPECT_EQ(
        Await(client_->ReadStorageObjectsAsync(alice, {{"closet", "mine", alice->UserId()}})).objects.size(),
        1u);
    // The system owns nothing here: naming it reads nothing.
    EXPECT_TRUE(
        Await(client_->ReadStorageObjectsAsync(alice, {{"closet", "mine", kSystemUserId}})).objects.empty());

    struct Case {
        std::string userId;
        std::vector<std::string> keys;
    };
    // Alice is the caller in each row. Bob's id gives an empty list, not a failure, because his
    // one object is private.
    const Case cases[] = {
        {"", {"shown"}}, // every user's public objects, never the caller's private ones
        {alice->UserId(), {"mine", "shown"}},
        {bob->UserId(), {}},
    };
    for (const Case& c : cases) {
        auto list = Await(client_->ListUsersStorageObjectsAsync(alice, "closet", c.userId, 10));
        std::vector<std::string> keys;
        for (const auto& object : list.objects) {
            keys.push_back(object.key);
        }
        std::sort(keys.begin(), keys.end());
        EXPECT_EQ(keys, c.keys) << "user id '" << c.userId << "'";
        // The limit of 10 is above the number of objects, so there must be no further page.
        EXPECT_TRUE(list.cursor.empty());
    }
}

TEST_F(LocalServerTest, OnlyTheGamesBoardsExistAndABestWriteThatIsNoBetterChangesNothing) {
    auto alice = SignIn("device-alice-0008");
    // Writing to a board the server doesn't know does not create it; the listing below confirms
    // that it is still missing after the attempt.
    const FailureInfo unknown = AwaitFailure(client_->WriteLeaderboardRecordAsync(alice, "weekly_closet", 5));
    EXPECT_EQ(unknown.statusCode, 404);
    EXPECT_EQ(unknown.grpcStatusCode, static_cast<int>(GrpcCode::NotFound));
    const FailureInfo unlisted =
        AwaitFailure(client_->ListLeaderboardRecordsAsync(alice, "weekly_closet", {}, std::nullopt, 10));
    EXPECT_EQ(unlisted.statusCode, 404);

    auto first =
        Await(client_->WriteLeaderboardRecordAsync(alice, "top_closet", 50, 0, std::string(R"({"look":1})")));
    // A worse score is no failure: the answer is the stored record. 40 against 50 leaves score,
    // count, metadata and update time alone, while 70 raises the count from 1 to 2, so num_score
    // counts the writes that improved the record and not the calls.
    auto lower = Await(client_->WriteLeaderboardRecordAsync(alice, "top_closet", 40));
    EXPECT_EQ(lower.score, "50");
    EXPECT_EQ(lower.num_score, 1);
    EXPECT_EQ(lower.metadata, R"({"look":1})");
    EXPECT_EQ(lower.update_time, first.update_time);
    auto higher = Await(client_->WriteLeaderboardRecordAsync(alice, "top_closet", 70));
    EXPECT_EQ(higher.score, "70");
    EXPECT_EQ(higher.num_score, 2);
    EXPECT_EQ(higher.metadata, R"({"look":1})") << "a write without metadata keeps the stored one";
}

TEST_F(LocalServerTest, LeaderboardRanksOrderAndAroundOwner) {
    std::vector<std::shared_ptr<Session>> players;
    // The scores are out of order on purpose of the ranks: 90 puts player 1 first, 60 puts player
    // 2 second and 30 puts player 0 third, so sign-in order can't pass for rank order.
    const std::int64_t scores[] = {30, 90, 60};
    for (int i = 0; i < 3; ++i) {
        players.push_back(SignIn("device-board-000" + std::to_string(i)));
        Await(client_->WriteLeaderboardRecordAsync(players.back(), "top_closet", scores[i], 0,
                                                   std::string(R"({"look":)" + std::to_string(i) + "}")));
    }
    auto list = Await(client_->ListLeaderboardRecordsAsync(players[0], "top_closet", {}, std::nullopt, 10));
    ASSERT_EQ(list.records.size(), 3u);
    EXPECT_EQ(list.records[0].score, "90");
    EXPECT_EQ(list.records[0].rank, "1");
    EXPECT_EQ(list.records[1].owner_id, players[2]->UserId());
    EXPECT_EQ(list.records[2].rank, "3");

    // The page limit is 1 and this player is third, so the record can't come from the page.
    // Records of the named owners are returned in a list of their own, with their rank on the
    // whole board.
    auto mine = Await(client_->ListLeaderboardRecordsAsync(players[0], "top_closet", {players[0]->UserId()},
                                                           std::nullopt, 1));
    ASSERT_EQ(mine.owner_records.size(), 1u);
    EXPECT_EQ(mine.owner_records[0].rank, "3");

    auto around = Await(client_->ListLeaderboardRecordsAroundOwnerAsync(
        players[0], "top_closet", players[2]->UserId(), std::nullopt, 3));
    // An empty list counts as sorted, so without this check the order test below would pass on no
    // records at all.
    ASSERT_FALSE(around.records.empty());
    std::vector<std::string> ranks;
    for (const auto& record : around.records) {
        ranks.push_back(record.rank);
    }
    // Ranks are strings and are compared as text. That matches number order here because three
    // players give one-digit ranks; "10" would sort before "2".
    EXPECT_TRUE(std::is_sorted(ranks.begin(), ranks.end()));

    // The call removes the record of the session's own user, here the leader with 90, so player 2
    // with 60 moves up to first place.
    Await(client_->DeleteLeaderboardRecordAsync(players[1], "top_closet"));
    auto after = Await(client_->ListLeaderboardRecordsAsync(players[0], "top_closet", {}, std::nullopt, 10));
    ASSERT_EQ(after.records.size(), 2u);
    EXPECT_EQ(after.records[0].owner_id, players[2]->UserId());
}

TEST_F(LocalServerTest, RpcRunsTheRegisteredHandler) {
    // The handler pastes the payload in without quotes, so {"n":1} comes back as a nested object.
    // The user id is taken from the context the server supplies, not from anything the caller
    // wrote in the payload.
    server_->RegisterRpc("echo_user", [](const local::RpcContext& context, const std::string& payload) {
        return R"({"user":")" + context.userId + R"(","got":)" + payload + "}";
    });
    auto alice = SignIn("device-alice-0004");
    auto answer = Await(client_->RpcAsync(alice, "echo_user", R"({"n":1})"));
    EXPECT_EQ(answer.id, "echo_user");
    EXPECT_EQ(answer.payload, R"({"user":")" + alice->UserId() + R"(","got":{"n":1}})");

    const FailureInfo unknown = AwaitFailure(client_->RpcAsync(alice, "nobody_home", "{}"));
    EXPECT_EQ(unknown.grpcStatusCode, static_cast<int>(GrpcCode::NotFound));
}

TEST_F(LocalServerTest, InjectedServerTroubleIsRetriedWithTheJitterHook) {
    auto alice = SignIn("device-alice-0005");
    // The next two account requests get a 503, which is transient, so the client tries again until
    // the third one goes through.
    server_->Faults().FailNext("GET /v2/account", 503, 2);
    std::vector<int> delays;
    auto config = std::make_shared<RetryConfiguration>();
    // The hook receives the planned delay and returns the one to use. 500 ms becomes 50 and 1000
    // ms becomes 100, which are the steps of 0.05 s and 0.1 s that the clock takes below.
    config->jitter = [&](const std::vector<Retry>&, int delayMs, base::SystemRandom&) {
        delays.push_back(delayMs);
        return delayMs / 10;
    };
    client_->set_GlobalRetryConfiguration(config);
    auto task = client_->GetAccountAsync(alice);
    // The clock may move only after the hook has run. An earlier step would be spent before the
    // wait began, and the retry would then stay pending.
    ASSERT_TRUE(RunUntil([&] { return delays.size() == 1; }));
    clock_->Advance(0.05);
    ASSERT_TRUE(RunUntil([&] { return delays.size() == 2; }));
    clock_->Advance(0.1);
    EXPECT_EQ(Await(task).user.id, alice->UserId());
    EXPECT_EQ(delays, (std::vector<int>{500, 1000}));
    // Two refused requests and the one that succeeded.
    EXPECT_EQ(server_->Faults().CallCount("GET /v2/account"), 3);

    server_->Faults().FailNext("GET /v2/account", 503, 10);
    // The client shares this configuration object, so the new hook applies to the next call. With
    // a delay of 0 the retries need no clock step.
    config->jitter = [](const std::vector<Retry>&, int, base::SystemRandom&) { return 0; };
    const FailureInfo gaveUp = AwaitFailure(client_->GetAccountAsync(alice));
    EXPECT_EQ(gaveUp.statusCode, 503);
    // The count continues from the 3 above. Ten failures are more than the client will try, so it
    // gives up after kDefaultMaxAttempts requests, the first one included, and passes on the last
    // 503.
    EXPECT_EQ(server_->Faults().CallCount("GET /v2/account"), 3 + RetryConfiguration::kDefaultMaxAttempts);
}

// Events arrive on the socket's thread; the test keeps them under a lock.
struct PresenceLog {
    std::mutex mutex;
    std::vector<StatusPresenceEvent> events;
    // A count and not a flag, so that a second close report for the same socket would show.
    int closed = 0;

    // The handlers keep `this` and are not unsubscribed here, so the log must stay alive and in
    // place for as long as the socket can raise events.
    void Attach(Socket& socket) {
        socket.ReceivedStatusPresence.Subscribe([this](const StatusPresenceEvent& e) {
            std::lock_guard lock(mutex);
            events.push_back(e);
        });
        socket.Closed.Subscribe([this](const SocketClosedInfo&) {
            std::lock_guard lock(mutex);
            ++closed;
        });
    }
    // The first join seen with this status, if any.
    std::optional<UserPresence> JoinWithStatus(const std::string& status) {
        // The join is returned as a copy, so the caller can read it after the lock is released.
        // The status is compared as plain text, so JSON that is spaced differently would not
        // match.
        std::lock_guard lock(mutex);
        for (const auto& e : events) {
            for (const auto& join : e.joins) {
                if (join.status == status) {
                    return join;
                }
            }
        }
        return std::nullopt;
    }
    bool HasLeaveOf(const std::string& userId) {
        std::lock_guard lock(mutex);
        for (const auto& e : events) {
            for (const auto& leave : e.leaves) {
                if (leave.user_id == userId) {
                    return true;
                }
            }
        }
        return false;
    }
    int Closed() {
        std::lock_guard lock(mutex);
        return closed;
    }
};

TEST_F(LocalServerTest, SocketPresenceAcrossTwoClientsAndAForcedClose) {
    auto alice = SignIn("device-alice-0006");
    auto bob = SignIn("device-bob-00006");
    auto aliceSocket = client_->NewSocket();
    auto bobSocket = client_->NewSocket();
    PresenceLog bobLog;
    bobLog.Attach(*bobSocket);

    // Bob connects and follows Alice while she is still offline, hence the empty presence list.
    // What he learns of her later has to come as events.
    Await(bobSocket->ConnectAsync(bob, true));
    EXPECT_TRUE(bobSocket->IsConnected());
    EXPECT_TRUE(Await(bobSocket->FollowUsersAsync({alice->UserId()})).presences.empty());

    Await(aliceSocket->ConnectAsync(alice, true));
    Await(aliceSocket->UpdateStatusAsync(R"({"deviceId":"A"})"));
    ASSERT_TRUE(RunUntil([&] { return bobLog.JoinWithStatus(R"({"deviceId":"A"})").has_value(); }));
    EXPECT_EQ(bobLog.JoinWithStatus(R"({"deviceId":"A"})")->user_id, alice->UserId());

    // The server ignores a follow of one's own user id: the account's second device is neither
    // listed to the first nor heard by it, while Bob, who follows Alice, hears both.
    PresenceLog aliceLog;
    aliceLog.Attach(*aliceSocket);
    auto secondDevice = client_->NewSocket();
    // Signing in with the same device id gives a second session of Alice's account, so both
    // sockets belong to one user.
    Await(secondDevice->ConnectAsync(Await(client_->AuthenticateDeviceAsync("device-alice-0006")), true));
    Await(secondDevice->UpdateStatusAsync(R"({"deviceId":"B"})"));
    EXPECT_TRUE(Await(aliceSocket->FollowUsersAsync({alice->UserId()})).presences.empty());
    Await(secondDevice->UpdateStatusAsync(R"({"deviceId":"C"})"));
    // Once Bob has "C", the server has sent the update out, so its absence from Alice's log can be
    // judged.
    ASSERT_TRUE(RunUntil([&] { return bobLog.JoinWithStatus(R"({"deviceId":"C"})").has_value(); }));
    // An event for Alice's first socket would have come before the answer to this request.
    EXPECT_EQ(Await(aliceSocket->FollowUsersAsync({bob->UserId()})).presences.size(), 1u);
    EXPECT_FALSE(aliceLog.JoinWithStatus(R"({"deviceId":"C"})").has_value());

    // The server cuts Alice's sockets: they close, and Bob sees her leave.
    EXPECT_GE(server_->DropSockets(alice->UserId()), 1);
    // Both effects arrive on socket threads in no fixed order, so they are awaited together.
    ASSERT_TRUE(RunUntil([&] { return aliceLog.Closed() == 1 && bobLog.HasLeaveOf(alice->UserId()); }));
    EXPECT_FALSE(aliceSocket->IsConnected());
    // A request on a closed socket must fail by itself. The stepped clock isn't moved here, so a
    // request left to its time-out would still be running when the frame loop gives up.
    const FailureInfo closed = AwaitFailure(aliceSocket->UpdateStatusAsync("x"));
    EXPECT_EQ(closed.kind, FailureKind::Socket);

    Await(bobSocket->UnfollowUsersAsync({alice->UserId()}));
    Await(bobSocket->CloseAsync());
    EXPECT_FALSE(bobSocket->IsConnected());
    // A close asked for by the client is reported through the same event as one forced by the
    // server, and once.
    EXPECT_EQ(bobLog.Closed(), 1);
    // A session token lets its holder act as the user, so neither of these two may appear in what
    // the client logged during the test.
    for (const auto& line : logger_->Lines()) {
        for (const auto& session : {alice, bob}) {
            EXPECT_EQ(line.find(session->AuthToken()), std::string::npos) << line;
        }
    }
}

TEST_F(LocalServerTest, SocketRefusesABadTokenAtConnect) {
    auto socket = client_->NewSocket();
    // The token is well formed and has 60 s to live, but its signature is a fixed text that the
    // server did not make. The server has to refuse it during the handshake, before the socket
    // counts as connected.
    auto forged = Session::Restore(
        testsupport::MakeToken("someone", "x", base::DateTime::UtcNow().ToUnixTimeSeconds() + 60, 0));
    const FailureInfo refused = AwaitFailure(socket->ConnectAsync(forged));
    EXPECT_EQ(refused.kind, FailureKind::Socket);
    EXPECT_EQ(refused.socketCodeName, "HandshakeRejected");
    EXPECT_FALSE(socket->IsConnected());
}

TEST_F(LocalServerTest, SocketRequestsTheServerSwallowsOrCutsEndTheirTasks) {
    auto alice = SignIn("device-alice-0007");
    auto socket = client_->NewSocket();
    PresenceLog log;
    log.Attach(*socket);
    Await(socket->ConnectAsync(alice, true));

    // A follow the server never answers fails once the socket's time-out has passed on its clock.
    server_->Faults().SwallowSocketRequest("status_follow");
    auto follow = socket->FollowUsersAsync({alice->UserId()});
    // Waits until the request has reached the server, so the pending task is due to the missing
    // answer and not to a request still on its way.
    ASSERT_TRUE(RunUntil([&] { return server_->Faults().CallCount("WS status_follow") == 1; }));
    queue_->Drain();
    EXPECT_FALSE(follow.IsCompleted());
    // Sockets made by the client use its clock and its time-out, so one step of that length is
    // enough to end the request.
    clock_->Advance(client_->Timeout());
    const FailureInfo timedOut = AwaitFailure(follow);
    EXPECT_EQ(timedOut.kind, FailureKind::Socket);
    EXPECT_EQ(timedOut.socketCodeName, "RequestTimeout");
    // A time-out costs the one request, not the connection: the socket stays open and the next
    // update is answered.
    EXPECT_TRUE(socket->IsConnected());
    Await(socket->UpdateStatusAsync("{}"));

    // A connection cut mid-request fails the request and closes the socket once.
    server_->Faults().CutSocketOnRequest("status_update");
    // Again the clock stands still, so this failure comes from the lost connection and not from
    // the time-out.
    const FailureInfo cut = AwaitFailure(socket->UpdateStatusAsync("{}"));
    EXPECT_EQ(cut.kind, FailureKind::Socket);
    ASSERT_TRUE(RunUntil([&] { return log.Closed() == 1; }));
    EXPECT_FALSE(socket->IsConnected());
    EXPECT_EQ(server_->SocketCount(alice->UserId()), 0);
}

TEST_F(LocalServerTest, DevicesOfOneAccountHearEachOtherInARoomNamedAfterTheUser) {
    auto first = SignIn("device-carol-0008");
    auto second = Await(client_->AuthenticateDeviceAsync("device-carol-0008"));
    auto firstSocket = client_->NewSocket();
    auto secondSocket = client_->NewSocket();
    std::mutex mutex;
    std::vector<ApiChannelMessage> heard;
    // The handler runs on the socket's thread while the test reads `heard` on its own, so both
    // sides take the lock.
    firstSocket->ReceivedChannelMessage.Subscribe([&](const ApiChannelMessage& message) {
        std::lock_guard lock(mutex);
        heard.push_back(message);
    });
    Await(firstSocket->ConnectAsync(first, true));
    Await(secondSocket->ConnectAsync(second, true));
    // Both devices join by the same name, the user's id, and must get the same room id, since
    // messages are addressed to that id and not to the name.
    const ApiChannel room = Await(firstSocket->JoinChatAsync(first->UserId()));
    EXPECT_EQ(room.room_name, first->UserId());
    const ApiChannel same = Await(secondSocket->JoinChatAsync(first->UserId()));
    EXPECT_EQ(same.id, room.id);
    ASSERT_EQ(same.presences.size(), 1u); // the first device
    Await(secondSocket->WriteChatMessageAsync(room.id, R"({"deviceId":"second"})"));
    // The lock is held only while the condition is checked. Holding it across the frame loop would
    // keep the handler from adding the message being waited for.
    ASSERT_TRUE(RunUntil([&] {
        std::lock_guard lock(mutex);
        return !heard.empty();
    }));
    {
        std::lock_guard lock(mutex);
        EXPECT_EQ(heard[0].content, R"({"deviceId":"second"})");
        EXPECT_EQ(heard[0].sender_id, first->UserId());
    }
    // Content that is no JSON object is refused, as a real server does.
    const FailureInfo refused = AwaitFailure(secondSocket->WriteChatMessageAsync(room.id, "plain"));
    EXPECT_EQ(refused.socketCodeName, "BadInput");
    Await(secondSocket->LeaveChatAsync(room.id));
    // Rooms are looked up by name here. After the second device has left, the first one is the
    // remaining member.
    EXPECT_EQ(server_->Rooms().Members(first->UserId()).size(), 1u);
}

class LocalServerTlsTest : public LocalServerTest {
protected:
    // Replaces the base SetUp without calling it, so a single server is started. It serves the
    // plain port, which client_ still uses, and the TLS port side by side.
    void SetUp() override {
        local::LocalGameServerOptions options(kKey);
        options.tls = true;
        StartServer(std::move(options));
        // A fatal failure in SetUp makes the test framework skip the test body, so the test never
        // runs against a TLS port that isn't there.
        ASSERT_GT(server_->TlsPort(), 0);
        ASSERT_NE(server_->TrustedAuthorityPem().find("BEGIN CERTIFICATE"), std::string::npos);
    }

    // A client of the TLS port, for its sockets; sessions come from the plain client.
    std::unique_ptr<Client> SecureClient(const std::string& trustedPem) {
        // Shares the fixture's worker, clock and logger with the plain client, so its tasks can be
        // awaited in the same way.
        auto client = std::make_unique<Client>("https", server_->Host(), server_->TlsPort(), kKey,
                                               std::make_shared<WebRequestHttpAdapter>(worker_));
        client->set_DelayClock(clock_);
        client->set_Logger(logger_);
        client->set_TrustedAuthorityPem(trustedPem);
        return client;
    }
};

TEST_F(LocalServerTlsTest, WssConnectsOnlyToACertificateOfATrustedAuthority) {
    auto session = SignIn("device-dave-00009");
    // The accepted case comes first: it shows that the server, the port and the session work, so
    // the refusals below can be put down to the authority alone.
    auto trusting = SecureClient(server_->TrustedAuthorityPem());
    auto socket = trusting->NewSocket();
    Await(socket->ConnectAsync(session, true));
    EXPECT_TRUE(socket->IsConnected());
    Await(socket->UpdateStatusAsync(R"({"deviceId":"secure"})"));
    // Await returns once the server has answered the update, so its presence list can be read at
    // once without another wait.
    EXPECT_EQ(server_->Presences().OnlineSessions(session->UserId()).at(0).status,
              R"({"deviceId":"secure"})");
    Await(socket->CloseAsync());

    // The system's authorities, or another authority, do not vouch for the server's certificate.
    const std::string stranger = local::SelfSignedCertificate::Make().certificatePem;
    for (const std::string& pem : {std::string(), stranger}) {
        auto doubting = SecureClient(pem);
        auto refused = doubting->NewSocket();
        const FailureInfo failure = AwaitFailure(refused->ConnectAsync(session, true));
        EXPECT_EQ(failure.kind, FailureKind::Socket);
        EXPECT_EQ(failure.socketCodeName, "ConnectionFailed");
        // ConnectionFailed doesn't say at which stage the connect ended; the text does, and shows
        // that the refusal came in the TLS handshake.
        EXPECT_NE(failure.text.find("tls handshake"), std::string::npos) << failure.text;
        EXPECT_FALSE(refused->IsConnected());
    }
    // An authority that can't be read refuses the connect as well, without a crash.
    auto broken = SecureClient("-----BEGIN CERTIFICATE-----\nnot a certificate\n-----END CERTIFICATE-----\n");
    // The socket is a temporary that lasts until the end of this full expression, which covers the
    // wait for the failure.
    const FailureInfo unreadable = AwaitFailure(broken->NewSocket()->ConnectAsync(session, true));
    EXPECT_EQ(unreadable.socketCodeName, "ConnectionFailed");
}

} // namespace
} // namespace gameserver
