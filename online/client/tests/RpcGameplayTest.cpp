// Remote procedures and leaderboards through the facade, against the local game server.

#include "online/client/NakamaLeaderboardRecord.h"
#include "online/client/tests/RpcServerSupport.h"
#include "runtime/base/DateTime.h"
#include "runtime/gameserver/tests/GameServerTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

namespace {

using online::ResultStatus;

// Drives calls through BaaSManager to a loopback server and checks the records that come back, the
// handler's log lines and the server's call counts. A call passes local checks first (id, then
// session), and a refusal there gives a faulted record without a request. Past those checks the
// server decides, and its refusals arrive as status codes on the record. Calls without an auth
// info use the preferred session, so tests either set one first or hand a session to each call.
// The last tests need no server: they check how rank and score texts are read, and what calls
// answer before setup.
class RpcGameplayTest : public rpctest::LocalServerFixture {};

TEST_F(RpcGameplayTest, RpcSendsIdAndPayloadAndAnswersTheReply) {
    SignInPreferred("device-rpc-00001");
    // The handler and the test both touch the payload list, so each access takes this lock. The
    // handler holds references to both locals, which is why the test waits for its last calls
    // before leaving.
    std::mutex mutex;
    std::vector<std::string> payloads;
    server->RegisterRpc("echo", [&](const gameserver::local::RpcContext&, const std::string& payload) {
        std::lock_guard lock(mutex);
        payloads.push_back(payload);
        // An empty payload is replaced by the word null, because an empty value after "data":
        // would not be valid JSON.
        return R"({"code":0,"data":)" + (payload.empty() ? std::string("null") : payload) + "}";
    });

    auto reply = Await(Manager().RpcAsync("echo", R"({"n":1})"));
    ASSERT_EQ(reply->Status(), ResultStatus::Completed) << reply->ToString();
    EXPECT_EQ(reply->Id(), std::optional<std::string>("echo"));
    EXPECT_EQ(reply->Payload(), std::optional<std::string>(R"({"code":0,"data":{"n":1}})"));

    // No payload is sent as empty text, and shows so in the start line.
    auto empty = Await(Manager().RpcAsync("echo", std::nullopt));
    EXPECT_EQ(empty->Status(), ResultStatus::Completed);
    EXPECT_FALSE(handler->With("start, rpc id: echo, payload: , auth info:").empty());

    // The callback form without a callback still sends; with one it is called once.
    Manager().Rpc("echo", R"([1])");
    std::atomic<int> calls{0};
    Manager().Rpc("echo", R"([2])", [&](std::shared_ptr<online::IServerRpcInfo> info) {
        EXPECT_EQ(info->Status(), ResultStatus::Completed);
        ++calls;
    });
    // Four payloads are the two awaited calls plus the two callback calls. Waiting for the count
    // as well covers the gap between the server receiving a call and the reply reaching its
    // callback.
    ASSERT_TRUE(StepUntil([&] {
        std::lock_guard lock(mutex);
        return payloads.size() == 4 && calls == 1;
    }));
    std::lock_guard lock(mutex);
    // Index 1 is certain because the first two calls were awaited one after the other. The last
    // two were sent without waiting between them, so their order is not checked.
    EXPECT_EQ(payloads[1], "");
}

TEST_F(RpcGameplayTest, RefusedCallsCarryTheServersCodesAndEmptyIdsSendNothing) {
    SignInPreferred("device-rpc-00002");
    auto unknown = Await(Manager().RpcAsync("nobody_registered", "{}"));
    EXPECT_EQ(unknown->Status(), ResultStatus::Faulted);
    // The status codes belong to the Nakama result interface, not to the general RPC record, so
    // the record is cast before reading them. HTTP 404 and gRPC code 5 both mean not found.
    auto codes = std::dynamic_pointer_cast<online::INakamaResultInfo>(unknown);
    ASSERT_TRUE(codes);
    EXPECT_EQ(codes->StatusCode(), 404);
    EXPECT_EQ(codes->GrpcStatusCode(), 5);
    EXPECT_FALSE(unknown->Payload().has_value());
    EXPECT_FALSE(
        handler->With("NakamaGameplay->RpcAsync: end, rpc id: nobody_registered, result info:").empty());

    // The counts are taken after the unknown call, which did reach the server. Comparing against
    // them later shows that the empty ids added no request.
    const int rpcCalls = server->Faults().CallCount("/v2/rpc/*");
    const int boardCalls = server->Faults().CallCount("/v2/leaderboard/*");
    std::vector<std::shared_ptr<online::IResultInfo>> refused = {
        Await(Manager().RpcAsync("", "{}")),
        Await(Manager().WriteLeaderboardRecordAsync("", 5)),
        Await(Manager().ListLeaderboardRecordsAsync("")),
        Await(Manager().ListLeaderboardRecordsAroundOwnerAsync("", "owner")),
        Await(Manager().DeleteLeaderboardRecordAsync("")),
    };
    EXPECT_EQ(refused[0]->Message(), "empty rpc id");
    // Starts at 1 because entry 0 is the RPC, whose message names an rpc id; the other four share
    // the leaderboard message.
    for (std::size_t i = 1; i < refused.size(); ++i) {
        EXPECT_EQ(refused[i]->Status(), ResultStatus::Faulted) << i;
        EXPECT_EQ(refused[i]->Message(), "empty leaderboard id") << i;
    }
    EXPECT_FALSE(handler->With("NakamaGameplay->WriteLeaderboardRecordAsync: empty leaderboard id").empty());
    EXPECT_EQ(server->Faults().CallCount("/v2/rpc/*"), rpcCalls);
    EXPECT_EQ(server->Faults().CallCount("/v2/leaderboard/*"), boardCalls);
}

TEST_F(RpcGameplayTest, WithoutASavedSessionEveryOperationStopsBeforeSending) {
    // No session was ever saved: the preferred auth info is the faulted "no saved session".
    std::vector<std::shared_ptr<online::IResultInfo>> refused = {
        Await(Manager().RpcAsync("echo", "{}")),
        Await(Manager().WriteLeaderboardRecordAsync("top_closet", 5)),
        Await(Manager().ListLeaderboardRecordsAsync("top_closet")),
        Await(Manager().ListLeaderboardRecordsAroundOwnerAsync("top_closet", "owner")),
        Await(Manager().DeleteLeaderboardRecordAsync("top_closet")),
    };
    for (const auto& record : refused) {
        EXPECT_EQ(record->Status(), ResultStatus::Faulted);
        // Only the prefix is compared; what follows it is the reason the auth info itself carries.
        EXPECT_EQ(record->Message().rfind("invalid auth info: ", 0), 0u) << record->Message();
    }
    // This test signs nobody in, so the count can be compared with zero instead of with an earlier
    // value.
    EXPECT_EQ(server->Faults().CallCount("/v2/*"), 0);
}

TEST_F(RpcGameplayTest, LeaderboardWritesListsAroundTheOwnerAndDeletes) {
    // Two accounts are needed so that rank, owner filter and deletion can be told apart: low
    // scores 40 and high scores 90, which puts low at rank 2.
    auto low = SignIn("device-board-low1");
    auto high = SignIn("device-board-hig1");
    auto written = Await(Manager().WriteLeaderboardRecordAsync("top_closet", 40, R"({"look":"a"})", low));
    ASSERT_EQ(written->Status(), ResultStatus::Completed) << written->ToString();
    ASSERT_TRUE(written->Record());
    EXPECT_EQ(written->Record()->Score(), 40);
    EXPECT_EQ(written->Record()->OwnerId(), std::optional<std::string>(low->UserId()));
    EXPECT_EQ(written->Record()->Metadata(), std::optional<std::string>(R"({"look":"a"})"));
    ASSERT_EQ(Await(Manager().WriteLeaderboardRecordAsync("top_closet", 90, std::nullopt, high))->Status(),
              ResultStatus::Completed);

    // Every default: one record, the best, and no owner filter.
    auto top = Await(Manager().ListLeaderboardRecordsAsync("top_closet", std::nullopt, 1, std::nullopt, low));
    ASSERT_EQ(top->Status(), ResultStatus::Completed) << top->ToString();
    ASSERT_TRUE(top->Records().has_value());
    ASSERT_EQ(top->Records()->size(), 1u);
    EXPECT_EQ(top->Records()->at(0)->OwnerId(), std::optional<std::string>(high->UserId()));
    EXPECT_EQ(top->Records()->at(0)->Rank(), 1);
    // Without an owner filter the owner list is present but empty, not absent.
    EXPECT_TRUE(top->OwnerRecords().has_value() && top->OwnerRecords()->empty());

    // Both, in the server's order, with the asked owner's record apart.
    auto both = Await(Manager().ListLeaderboardRecordsAsync(
        "top_closet", std::vector<std::string>{low->UserId()}, 10, std::nullopt, low));
    ASSERT_EQ(both->Records()->size(), 2u);
    EXPECT_EQ(both->Records()->at(0)->Score(), 90);
    EXPECT_EQ(both->Records()->at(1)->Score(), 40);
    EXPECT_EQ(both->Records()->at(1)->Rank(), 2);
    // The owner list repeats low's record beside the main list, and its rank is the place on the
    // whole board, 2, not its place in this one-entry list.
    ASSERT_EQ(both->OwnerRecords()->size(), 1u);
    EXPECT_EQ(both->OwnerRecords()->at(0)->Rank(), 2);

    auto around =
        Await(Manager().ListLeaderboardRecordsAroundOwnerAsync("top_closet", low->UserId(), 1, low));
    ASSERT_EQ(around->Status(), ResultStatus::Completed) << around->ToString();
    ASSERT_TRUE(around->Records().has_value());
    ASSERT_FALSE(around->Records()->empty());
    // With a limit of 1 the window around low holds low's own record, although high ranks above
    // it.
    EXPECT_EQ(around->Records()->at(0)->OwnerId(), std::optional<std::string>(low->UserId()));

    // The call names no owner: the record that goes is the one of the session it is given, so
    // high's 90 stays on the board.
    auto deleted = Await(Manager().DeleteLeaderboardRecordAsync("top_closet", low));
    EXPECT_EQ(deleted->Status(), ResultStatus::Completed) << deleted->ToString();
    auto after =
        Await(Manager().ListLeaderboardRecordsAsync("top_closet", std::nullopt, 10, std::nullopt, low));
    ASSERT_EQ(after->Records()->size(), 1u);
    EXPECT_EQ(after->Records()->at(0)->OwnerId(), std::optional<std::string>(high->UserId()));

    // A board that does not exist is the server's refusal, with nothing of a reply kept.
    auto missing = Await(Manager().WriteLeaderboardRecordAsync("no_such_board", 1, std::nullopt, low));
    EXPECT_EQ(missing->Status(), ResultStatus::Faulted);
    EXPECT_FALSE(missing->Record());
}

TEST_F(RpcGameplayTest, AGivenAuthInfoIsUsedAndAnExpiredSessionIsStillSent) {
    // No preferred session: the callback form goes with the auth info it is given.
    auto player = SignIn("device-board-exp1");
    ASSERT_EQ(Await(Manager().WriteLeaderboardRecordAsync("top_closet", 7, std::nullopt, player))->Status(),
              ResultStatus::Completed);
    // The callback stores its record here, and the wait below ends once the pointer is set. It
    // must stay in scope until then, since the callback holds it by reference.
    std::shared_ptr<online::IServerLeaderboardRecordListInfo> listed;
    Manager().ListLeaderboardRecords(
        "top_closet", [&](std::shared_ptr<online::IServerLeaderboardRecordListInfo> info) { listed = info; },
        std::nullopt, 1, std::nullopt, player);
    ASSERT_TRUE(StepUntil([&] { return listed != nullptr; }));
    EXPECT_EQ(listed->Status(), ResultStatus::Completed) << listed->ToString();
    ASSERT_EQ(listed->Records()->size(), 1u);
    EXPECT_EQ(listed->Records()->at(0)->Score(), 7);

    // A session that ran out only warns; the server's answer decides.
    const std::int64_t now = base::DateTime::UtcNow().ToUnixTimeSeconds();
    // Both times in the token lie in the past, 60 and 120 seconds before now, so the session has
    // run out however quickly the test runs.
    auto expired = std::make_shared<online::NakamaAuthInfo>(gameserver::Session::Restore(
        gameserver::testsupport::MakeToken(player->UserId(), "rider", now - 60, now - 120)));
    const int calls = server->Faults().CallCount("/v2/leaderboard/*");
    auto refused =
        Await(Manager().ListLeaderboardRecordsAsync("top_closet", std::nullopt, 1, std::nullopt, expired));
    // Exactly one more call proves that the expired session was sent and not stopped locally; the
    // 401 below is then the server's own answer.
    EXPECT_EQ(server->Faults().CallCount("/v2/leaderboard/*"), calls + 1);
    EXPECT_EQ(refused->Status(), ResultStatus::Faulted);
    EXPECT_EQ(std::dynamic_pointer_cast<online::INakamaResultInfo>(refused)->StatusCode(), 401);
    EXPECT_FALSE(refused->Records().has_value());
    EXPECT_FALSE(
        handler->With("NakamaGameplay->ListLeaderboardRecordsAsync: session expired in auth info").empty());
}

TEST(RpcLeaderboardRecordTest, RanksAndScoresAreReadFromTheirTextsOnce) {
    struct Case {
        const char* rank;
        const char* score;
        std::int64_t expectedRank;
        std::int64_t expectedScore;
    };
    // An unknown rank is a very large number, so it sorts behind real ranks instead of looking
    // like first place. Text holding the largest 64-bit value gives the same result as unreadable
    // text.
    constexpr std::int64_t kMax = online::NakamaLeaderboardRecord::kUnknownRank;
    // The whole text must be a number that fits 64 bits. "9223372036854775808" is one too large,
    // and "12.5", " 3" and "7 " are refused, so spaces are not trimmed here as they are for an
    // envelope's code. An unreadable score becomes 0, while the rank "0" is kept as 0.
    const Case cases[] = {
        {"1", "90", 1, 90},         {"9223372036854775807", "-5", kMax, -5},  {"", "", kMax, 0},
        {"first", "lots", kMax, 0}, {"9223372036854775808", "12.5", kMax, 0}, {" 3", "7 ", kMax, 0},
        {"0", "0", 0, 0},
    };
    for (const Case& c : cases) {
        gameserver::ApiLeaderboardRecord api;
        api.rank = c.rank;
        api.score = c.score;
        online::NakamaLeaderboardRecord record;
        record.set_ApiObject(api);
        EXPECT_EQ(record.Rank(), c.expectedRank) << "rank '" << c.rank << "'";
        EXPECT_EQ(record.Score(), c.expectedScore) << "score '" << c.score << "'";
    }
    online::NakamaLeaderboardRecord none;
    EXPECT_EQ(none.Rank(), kMax);
    EXPECT_FALSE(none.OwnerId().has_value());
    // Setting no object must leave the same defaults as a record that never had one.
    none.set_ApiObject(std::nullopt);
    EXPECT_EQ(none.Rank(), kMax);
    EXPECT_EQ(none.Score(), 0);
}

// Derives from the plain engine fixture because LocalServerFixture already runs Setup, which would
// remove the state tested here.
class RpcBeforeSetupTest : public hftest::EngineFixture {};

TEST_F(RpcBeforeSetupTest, CallsBeforeSetupAnswerAFaultedRecord) {
    auto* manager = online::BaaSManager::Instance();
    // Each result is read straight after its call, with no engine step in between, so these
    // refusals have to be complete when the call returns.
    std::vector<std::shared_ptr<online::IResultInfo>> records = {
        manager->RpcAsync("echo", "{}").Result(),
        manager->WriteLeaderboardRecordAsync("top_closet", 1).Result(),
        manager->ListLeaderboardRecordsAsync("top_closet").Result(),
        manager->ListLeaderboardRecordsAroundOwnerAsync("top_closet", "o").Result(),
        manager->DeleteLeaderboardRecordAsync("top_closet").Result(),
    };
    for (const auto& record : records) {
        EXPECT_EQ(record->Status(), online::ResultStatus::Faulted);
        EXPECT_EQ(record->Message(), "client is NOT initialized");
    }
    // A plain int is enough, since the callback is expected to run inside the call itself; the
    // count is checked right after it without stepping.
    int called = 0;
    manager->ListLeaderboardRecords("top_closet",
                                    [&](std::shared_ptr<online::IServerLeaderboardRecordListInfo> info) {
                                        EXPECT_EQ(info->Message(), "client is NOT initialized");
                                        ++called;
                                    });
    EXPECT_EQ(called, 1);
}

} // namespace
