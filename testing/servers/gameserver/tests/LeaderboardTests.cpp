/*
 * Checks leaderboards through the HTTP API: ranking, the operators that combine scores, paging,
 * windows around an owner, deletion, refused writes and concurrent increments. Most tests share a
 * fixture with five signed-in players and four boards; they write through Submit and compare whole
 * lists as short text rows made by Rows. Two tests outside the fixture start their own server, one
 * to see which boards exist by default and one with a clock it moves by hand.
 */
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "testing/servers/gameserver/LocalGameServer.h"
#include "testing/servers/gameserver/tests/TestClients.h"

namespace gameserver::local::testing {
namespace {

using nlohmann::json;

// Boards exist only once created; these tests make theirs as server code would.
LocalGameServerOptions WithBoards(std::vector<LeaderboardDefinition> boards) {
    LocalGameServerOptions options(kServerKey);
    for (auto& board : boards) {
        // Boards are appended, so whatever the options already list stays. The vector is taken by
        // value, which is why its elements can be moved out.
        options.leaderboards.push_back(std::move(board));
    }
    return options;
}

class LeaderboardTest : public ::testing::Test {
protected:
    // The body runs after the member initialisers, so server and api are ready although they are
    // declared further down. Player i is named "player" plus i, the names the expected rows use.
    LeaderboardTest() {
        for (int i = 0; i < 5; ++i) {
            players.push_back(api.Device("device-player-" + std::to_string(i), "player" + std::to_string(i)));
        }
    }
    Reply Submit(const Login& who, const std::string& board, int64_t score, int64_t subscore = 0,
                 int op = 0) {
        // Score and subscore travel as decimal text, the operator as a number. Operator 0 leaves
        // the choice to the board; the table in OperatorsCombineScores shows what 1 to 4 do.
        return api.Send("POST", "/v2/leaderboard/" + board, who,
                        json{{"score", std::to_string(score)},
                             {"subscore", std::to_string(subscore)},
                             {"metadata", "{}"},
                             {"operator", op}});
    }
    // Owner usernames of the records, in order, with their ranks and scores as text.
    static std::vector<std::string> Rows(const json& records) {
        std::vector<std::string> rows;
        for (const json& r : records) {
            // A row reads like "1:player1:70". get<std::string>() throws if the rank or score is a
            // JSON number, so each use of Rows also checks that they are sent as text.
            rows.push_back(r["rank"].get<std::string>() + ":" + r["username"].get<std::string>() + ":" +
                           r["score"].get<std::string>());
        }
        return rows;
    }

    std::unique_ptr<LocalGameServer> server =
        LocalGameServer::Start(WithBoards({{"weekly"}, {"season"}, {"daily"}, {"clicks"}}));
    Api api{server->Port()};
    std::vector<Login> players;
};

TEST_F(LeaderboardTest, RanksByScoreThenSubscoreWithTextNumbers) {
    // Players 0 and 2 tie at 50. Player 2's subscore of 5 beats player 0's 0, which puts player 2
    // at rank 2 even though that score came later.
    Submit(players[0], "weekly", 50);
    Submit(players[1], "weekly", 70);
    Submit(players[2], "weekly", 50, 5);
    Submit(players[3], "weekly", 10);
    // The limit of 10 is above the four records, so everything fits one page and neither cursor
    // may appear.
    Reply list = api.Send("GET", "/v2/leaderboard/weekly?limit=10", players[0]);
    ASSERT_EQ(list.status, 200) << list.body.dump();
    EXPECT_EQ(Rows(list.body["records"]),
              (std::vector<std::string>{"1:player1:70", "2:player2:50", "3:player0:50", "4:player3:10"}));
    EXPECT_TRUE(list.body["records"][0]["score"].is_string());
    EXPECT_EQ(list.body["records"][1]["subscore"], "5");
    EXPECT_FALSE(list.body["records"][0].contains("subscore")) << "a zero is left out";
    EXPECT_FALSE(list.body.contains("next_cursor")) << "no next page: no cursor";
    EXPECT_FALSE(list.body.contains("prev_cursor"));
}

TEST_F(LeaderboardTest, OperatorsCombineScores) {
    // Each case makes two submissions by the same player: first with firstOp, then second with op.
    // expected and submissions describe the record after both.
    struct Case {
        const char* name;
        int firstOp;
        int op;
        int64_t first;
        int64_t second;
        const char* expected;
        int submissions; // a "best" that is no better leaves the record as it was
    };
    // For example, 40 then 30 under best stays "40" with one counted submission, while under
    // increment it becomes "70" with two. Taking 50 from 40 ends at "0", not at -10.
    const Case cases[] = {
        {"best keeps the higher", 1, 1, 40, 30, "40", 1},
        {"best takes a higher", 1, 1, 40, 60, "60", 2},
        {"set replaces", 2, 2, 40, 30, "30", 2},
        {"increment adds", 3, 3, 40, 30, "70", 2},
        {"decrement subtracts", 2, 4, 40, 30, "10", 2},
        {"decrement stops at zero", 2, 4, 40, 50, "0", 2},
        {"no override uses the board's best", 0, 0, 40, 30, "40", 1},
    };
    for (const Case& c : cases) {
        // The pointer difference is the index of the case, giving boards ops-0, ops-1 and so on,
        // so no case starts from a record left by another.
        std::string board = std::string("ops-") + std::to_string(&c - cases);
        server->Store().CreateLeaderboard(board, SortOrder::Descending, LeaderboardOperator::Best);
        ASSERT_EQ(Submit(players[0], board, c.first, 0, c.firstOp).status, 200) << c.name;
        Reply second = Submit(players[0], board, c.second, 0, c.op);
        ASSERT_EQ(second.status, 200) << c.name;
        // The default "0" is used when the answer has no score field, so the case that ends at
        // zero matches whether or not a zero is sent.
        EXPECT_EQ(second.body.value("score", "0"), c.expected) << c.name;
        EXPECT_EQ(second.body["num_score"], c.submissions) << c.name;
    }
}

TEST_F(LeaderboardTest, AscendingBoardsRankLowScoresFirst) {
    server->Store().CreateLeaderboard("fastest", SortOrder::Ascending, LeaderboardOperator::Best);
    Submit(players[0], "fastest", 300);
    Submit(players[1], "fastest", 200);
    Submit(players[1], "fastest", 250); // worse for this board: kept at 200
    Reply list = api.Send("GET", "/v2/leaderboard/fastest?limit=5", players[0]);
    EXPECT_EQ(Rows(list.body["records"]), (std::vector<std::string>{"1:player1:200", "2:player0:300"}));
}

TEST_F(LeaderboardTest, PagesWithCursorsAndReturnsOwnerRecords) {
    for (int i = 0; i < 5; ++i) {
        Submit(players[i], "season", 100 - i * 10);
    }
    std::vector<std::string> all;
    std::string cursor;
    // Five records at two a page take three pages of 2, 2 and 1. The bound of 5 ends the loop even
    // if the server kept handing out cursors.
    for (int page = 0; page < 5; ++page) {
        Reply r =
            api.Send("GET", "/v2/leaderboard/season?limit=2" + (cursor.empty() ? "" : "&cursor=" + cursor),
                     players[0]);
        ASSERT_EQ(r.status, 200) << r.body.dump();
        for (const auto& row : Rows(r.body["records"])) {
            all.push_back(row);
        }
        // A missing next_cursor reads as an empty string, which marks the last page. The first
        // page is the only one without a prev_cursor.
        cursor = r.body.value("next_cursor", "");
        EXPECT_EQ(r.body.contains("prev_cursor"), page > 0) << page;
        if (cursor.empty()) {
            break;
        }
    }
    EXPECT_EQ(all, (std::vector<std::string>{"1:player0:100", "2:player1:90", "3:player2:80", "4:player3:70",
                                             "5:player4:60"}));

    // The owners are asked for as 3, then 1, but come back in rank order and keep their ranks on
    // the whole board, 2 and 4. rank_count is likewise the size of the board, not of the answer.
    Reply owners = api.Send(
        "GET", "/v2/leaderboard/season?owner_ids=" + players[3].userId + "&owner_ids=" + players[1].userId,
        players[0]);
    ASSERT_EQ(owners.status, 200);
    EXPECT_FALSE(owners.body.contains("records")) << "an empty list is left out";
    EXPECT_EQ(Rows(owners.body["owner_records"]), (std::vector<std::string>{"2:player1:90", "4:player3:70"}));
    EXPECT_EQ(owners.body["rank_count"], "5");
}

TEST_F(LeaderboardTest, ListsAroundAnOwner) {
    for (int i = 0; i < 5; ++i) {
        Submit(players[i], "season", 100 - i * 10);
    }
    struct Case {
        int owner;
        int limit;
        std::vector<std::string> expected;
    };
    // The window is centred where it can be: owner 2 with limit 3 gets ranks 2 to 4. At an edge it
    // shifts instead of shrinking, so owner 0 still gets three rows and owner 4 with limit 2 gets
    // ranks 4 and 5. A limit above the board's size gives the whole board.
    const Case cases[] = {
        {2, 3, {"2:player1:90", "3:player2:80", "4:player3:70"}},
        {0, 3, {"1:player0:100", "2:player1:90", "3:player2:80"}},
        {4, 2, {"4:player3:70", "5:player4:60"}},
        {4, 10, {"1:player0:100", "2:player1:90", "3:player2:80", "4:player3:70", "5:player4:60"}},
    };
    for (const Case& c : cases) {
        Reply r = api.Send("GET",
                           "/v2/leaderboard/season/owner/" + players[c.owner].userId +
                               "?limit=" + std::to_string(c.limit),
                           players[0]);
        ASSERT_EQ(r.status, 200) << r.body.dump();
        EXPECT_EQ(Rows(r.body["records"]), c.expected) << "owner " << c.owner << " limit " << c.limit;
        EXPECT_EQ(r.body["owner_records"][0]["owner_id"], players[c.owner].userId);
    }
}

TEST_F(LeaderboardTest, DeleteRemovesOnlyTheCallersRecord) {
    Submit(players[0], "daily", 5);
    Submit(players[1], "daily", 6);
    // The leader's record is the one deleted, so player 0 must also move up from rank 2 to rank 1.
    EXPECT_EQ(api.Send("DELETE", "/v2/leaderboard/daily", players[1]).status, 200);
    Reply list = api.Send("GET", "/v2/leaderboard/daily?limit=5", players[0]);
    EXPECT_EQ(Rows(list.body["records"]), (std::vector<std::string>{"1:player0:5"}));
}

TEST_F(LeaderboardTest, RefusesBadWrites) {
    // All three writes get code 3: a score with letters after its digits, an operator number
    // outside those used above, and metadata that is a JSON array rather than an object.
    EXPECT_EQ(api.Send("POST", "/v2/leaderboard/weekly", players[0], json{{"score", "12abc"}}).code(), 3);
    EXPECT_EQ(
        api.Send("POST", "/v2/leaderboard/weekly", players[0], json{{"score", "1"}, {"operator", 9}}).code(),
        3);
    EXPECT_EQ(api.Send("POST", "/v2/leaderboard/weekly", players[0], json{{"score", "1"}, {"metadata", "[]"}})
                  .code(),
              3);
}

TEST_F(LeaderboardTest, ConcurrentIncrementsAreNeverLost) {
    constexpr int kThreads = 4;
    constexpr int kEach = 10;
    std::vector<std::thread> threads;
    std::atomic<int> failures{0};
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            // Each thread has its own client, but all of them write as players[0], so the 40
            // increments meet in one record.
            Api own(server->Port());
            for (int i = 0; i < kEach; ++i) {
                Reply r = own.Send("POST", "/v2/leaderboard/clicks", players[0],
                                   json{{"score", "1"}, {"operator", 3}});
                // The comparison adds 0 or 1 to an atomic, and the total is checked on the test's
                // own thread after the joins.
                failures += r.status != 200;
            }
        });
    }
    for (auto& t : threads) {
        t.join();
    }
    EXPECT_EQ(failures, 0);
    Reply list = api.Send("GET", "/v2/leaderboard/clicks?limit=1", players[0]);
    ASSERT_EQ(list.body["records"].size(), 1u);
    // 4 threads times 10 increments of 1 must give a score of "40" and 40 submissions; one
    // increment overwritten by another would leave the score lower.
    EXPECT_EQ(list.body["records"][0]["score"], std::to_string(kThreads * kEach));
    EXPECT_EQ(list.body["records"][0]["num_score"], kThreads * kEach);
}

TEST(LeaderboardBoardsTest, OnlyTheBoardsCreatedAtStartExist) {
    auto server = LocalGameServer::Start(LocalGameServerOptions(kServerKey));
    Api api(server->Port());
    Login login = api.Device("device-lb-01");
    struct Case {
        const char* method;
        std::string path;
        json body;
        int status;
        int code;
    };
    // A code of -1 is what code() gives for an answer that carries no error. The rows run in
    // order, and the two scores they write, 12 and 3, are the starting point for the checks after
    // the loop.
    const Case cases[] = {
        // The game's own boards are there from the start.
        {"POST", "/v2/leaderboard/top_closet", {{"score", "12"}}, 200, -1},
        {"POST", "/v2/leaderboard/top_achievements", {{"score", "3"}}, 200, -1},
        {"GET", "/v2/leaderboard/top_likes_month?limit=5", nullptr, 200, -1},
        // Any other board is unknown until server code creates it.
        {"POST", "/v2/leaderboard/weekly", {{"score", "1"}}, 404, 5},
        {"GET", "/v2/leaderboard/weekly?limit=5", nullptr, 404, 5},
        {"GET", "/v2/leaderboard/weekly/owner/" + login.userId + "?limit=5", nullptr, 404, 5},
        {"DELETE", "/v2/leaderboard/weekly", nullptr, 404, 5},
    };
    for (const Case& c : cases) {
        // A null body in the table means that the request is sent without one, as for GET and
        // DELETE.
        Reply r =
            api.Send(c.method, c.path, login, c.body.is_null() ? std::nullopt : std::optional<json>(c.body));
        EXPECT_EQ(r.status, c.status) << c.method << " " << c.path;
        EXPECT_EQ(r.code(), c.code) << c.method << " " << c.path;
    }
    EXPECT_EQ(api.Send("GET", "/v2/leaderboard/weekly?limit=5", login).body["message"],
              "Leaderboard not found.");

    // The achievements board adds up what it is given; the closet board keeps the best.
    api.Send("POST", "/v2/leaderboard/top_achievements", login, json{{"score", "4"}});
    api.Send("POST", "/v2/leaderboard/top_closet", login, json{{"score", "9"}});
    // 3 from the table plus 4 makes 7, while the closet's 12 outlasts the later 9.
    EXPECT_EQ(api.Send("GET", "/v2/leaderboard/top_achievements?limit=1", login).body["records"][0]["score"],
              "7");
    EXPECT_EQ(api.Send("GET", "/v2/leaderboard/top_closet?limit=1", login).body["records"][0]["score"], "12");

    // A board can be created while the server runs; the same POST that got 404 in the table then
    // succeeds.
    server->Store().CreateLeaderboard("weekly", SortOrder::Descending, LeaderboardOperator::Best);
    EXPECT_EQ(api.Send("POST", "/v2/leaderboard/weekly", login, json{{"score", "1"}}).status, 200);
}

TEST(LeaderboardBestTest, AWriteThatIsNoBetterLeavesTheRecordAsItWas) {
    // The clock is atomic because the server may read it from other threads while the test moves
    // it, and shared so that the server's copy of the lambda keeps it alive.
    auto now = std::make_shared<std::atomic<int64_t>>(1'800'000'000'000);
    LocalGameServerOptions options =
        WithBoards({{"best"}, {"sum", SortOrder::Descending, LeaderboardOperator::Increment}});
    options.clock = [now] { return now->load(); };
    auto server = LocalGameServer::Start(options);
    Api api(server->Port());
    Login login = api.Device("device-best-1");
    // Taken before the clock moves, so it is the time expected on the first write of every case.
    const std::string firstTime = FormatRfc3339(now->load());

    struct Case {
        const char* name;
        const char* board;
        json write;
        // The record afterwards, as the next list shows it.
        const char* score;
        int submissions;
        const char* metadata;
        bool updated;
    };
    const json first = {{"score", "50"}, {"metadata", R"({"look":"red"})"}};
    // Each case writes first (50, red) and then its own write. A write that is no better changes
    // nothing, its new metadata included. One that counts replaces the metadata only if it brings
    // some: 60 without metadata keeps red. On the sum board 50 plus 5 gives "55".
    const Case cases[] = {
        {"lower, new metadata",
         "best",
         {{"score", "40"}, {"metadata", R"({"look":"blue"})"}},
         "50",
         1,
         R"({"look":"red"})",
         false},
        {"equal",
         "best",
         {{"score", "50"}, {"metadata", R"({"look":"blue"})"}},
         "50",
         1,
         R"({"look":"red"})",
         false},
        {"higher, no metadata", "best", {{"score", "60"}}, "60", 2, R"({"look":"red"})", true},
        {"higher, new metadata",
         "best",
         {{"score", "60"}, {"metadata", R"({"look":"gold"})"}},
         "60",
         2,
         R"({"look":"gold"})",
         true},
        {"increment, no metadata", "sum", {{"score", "5"}}, "55", 2, R"({"look":"red"})", true},
    };
    for (const Case& c : cases) {
        // Deleting first gives every case a fresh record. It must answer 200 even on the first use
        // of a board, when the player has no record there.
        ASSERT_EQ(api.Send("DELETE", std::string("/v2/leaderboard/") + c.board, login).status, 200);
        ASSERT_EQ(api.Send("POST", std::string("/v2/leaderboard/") + c.board, login, first).status, 200);
        *now += 5'000;
        Reply answer = api.Send("POST", std::string("/v2/leaderboard/") + c.board, login, c.write);
        ASSERT_EQ(answer.status, 200) << c.name;
        json record =
            api.Send("GET", std::string("/v2/leaderboard/") + c.board + "?limit=1", login).body["records"][0];
        EXPECT_EQ(answer.body, record) << c.name << ": the write answers the record as stored";
        EXPECT_EQ(record["score"], c.score) << c.name;
        EXPECT_EQ(record["num_score"], c.submissions) << c.name;
        EXPECT_EQ(record["metadata"], c.metadata) << c.name;
        // Compares two truth values: the update time must have moved exactly when the case says
        // the write took effect.
        EXPECT_EQ(record["update_time"] != firstTime, c.updated) << c.name;
        // The creation time stays that of the first write. The clock is then set back by the same
        // 5'000, so the next case's first write gets firstTime again.
        EXPECT_EQ(record["create_time"], firstTime) << c.name;
        *now -= 5'000;
    }
}

} // namespace
} // namespace gameserver::local::testing
