/*
 * Drives the contest functions of a local game server over HTTP, from the schedule through entry,
 * voting and standings to rewards. The fixture starts a server on a clock the tests set by hand,
 * so contests open and end without waiting, and logs in four players. A test usually stores a
 * work, submits it, fetches a voting pair and votes on it, then reads the boards and storage back
 * as another player would. Order matters in that path: a submission needs its stored work, a vote
 * needs a pair issued to that voter, and rewards need the contest's end. A second fixture repeats
 * the voting on a database file to show what outlives a restart.
 */
#include <atomic>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "testing/servers/gameserver/ContestFunctions.h"
#include "testing/servers/gameserver/LocalGameServer.h"
#include "testing/servers/gameserver/tests/TestClients.h"

namespace gameserver::local::testing {
namespace {

using nlohmann::json;

// In milliseconds, like every start, end and clock value here; only the time to the next contest
// is answered in seconds.
constexpr int64_t kContestHour = 3600 * 1000;
constexpr int64_t kContestStart = 1'800'000'000'000; // the test clock's first moment

// The envelope a contest function answers: code, message and data.
struct ContestAnswer {
    // Stays -1 until a reply is read. A code still at -1 means the HTTP status was not 200, so a
    // check for code 0 cannot pass by accident.
    int status = -1;
    int code = -1;
    std::string message;
    json data;
};

// Leaves leaderboardId unset, and the server then names the board "contest_" plus the id, as the
// tests on contest_open_a and contest_open_b rely on.
ContestDefinition Contest(const std::string& id, int64_t startMs, int64_t endMs, bool premium = false) {
    ContestDefinition contest;
    contest.id = id;
    contest.name = "Contest " + id;
    contest.startMs = startMs;
    contest.endMs = endMs;
    contest.premium = premium;
    return contest;
}

// Each test gets its own server, clock and logins, so entries and votes of one test do not reach
// the next. Tests move time through now_ and talk to the server through Call and api.
class ContestTest : public ::testing::Test {
protected:
    // The order is fixed: the server must run before its port is known, and the client must exist
    // before the players can log in. Seen from the first moment, open_a and open_b are running,
    // done_c ended two hours ago and later_d starts in half an hour.
    ContestTest() {
        LocalGameServerOptions options(kServerKey);
        // The lambda holds its own share of the counter, so the server can read the time for as
        // long as it keeps the lambda, whatever happens to the fixture's pointer.
        options.clock = [now = now_] { return now->load(); };
        options.sessionLifetimeSeconds = 30 * 24 * 3600; // the clock jumps hours ahead
        server = LocalGameServer::Start(options);
        api = std::make_unique<Api>(server->Port());
        server->RegisterContestRpcs("v1").SetSchedule({
            Contest("open_a", kContestStart - kContestHour, kContestStart + kContestHour),
            Contest("open_b", kContestStart - kContestHour, kContestStart + 2 * kContestHour, true),
            Contest("done_c", kContestStart - 3 * kContestHour, kContestStart - 2 * kContestHour),
            Contest("later_d", kContestStart + kContestHour / 2, kContestStart + 5 * kContestHour),
        });
        alice = api->Device("device-contest-alice", "alice");
        bob = api->Device("device-contest-bob", "bob");
        cara = api->Device("device-contest-cara", "cara");
        dan = api->Device("device-contest-dan", "dan");
    }

    // Moves the server's time at once, because the server reads the same atomic counter through
    // its clock.
    void Advance(int64_t ms) { *now_ += ms; }

    // Calls one contest function as the given player. The arguments travel as JSON text inside a
    // JSON string, so the payload is dumped once here and wrapped again; a null payload is sent as
    // an empty string. The answer comes back the same way, which is why the payload field is
    // parsed a second time.
    ContestAnswer Call(const Login& who, const std::string& suffix, const json& payload = json()) {
        Reply r = api->Send("POST", "/v2/rpc/v1" + suffix, who,
                            json(payload.is_null() ? std::string() : payload.dump()));
        ContestAnswer answer;
        answer.status = r.status;
        // Other statuses carry no envelope to parse, so only the status is filled in and code
        // stays -1.
        if (r.status == 200) {
            json envelope = json::parse(r.body["payload"].get<std::string>());
            answer.code = envelope["code"].get<int>();
            answer.message = envelope.value("message", "");
            answer.data = envelope.value("data", json());
        }
        return answer;
    }

    // The player's work record as the entry submission stores it.
    void StoreWork(const Login& who, const std::string& workId, const std::string& contestId) {
        // The record repeats the contest id because submission compares it with the contest being
        // entered: a work stored for open_b is refused for open_a.
        json value = {{"work_id", workId},
                      {"contest_id", contestId},
                      {"contest_name", "x"},
                      {"roleData", "{}"},
                      {"fileUrl", "G/players/" + who.userId + "/outfits/" + workId + ".jpg"}};
        Reply r = api->Send("PUT", "/v2/storage", who,
                            json{{"objects",
                                  {{{"collection", "fashioncontest_outfit_data"},
                                    {"key", workId},
                                    {"value", value.dump()},
                                    {"permission_read", 2},
                                    {"permission_write", 1}}}}});
        // A fatal assertion leaves only this helper, not the test that called it; the failure is
        // recorded and the caller runs on.
        ASSERT_EQ(r.status, 200) << r.body.dump();
    }

    // The field "extra" is there to be left out: the submit test expects the board to keep the
    // other five metadata fields and drop this one.
    static json SubmitPayload(const std::string& contestId, const std::string& workId) {
        return {{"contest_id", contestId},
                {"work_id", workId},
                {"metadata",
                 {{"work_id", workId},
                  {"work_url", "G/w.jpg"},
                  {"avatar_url", "G/a.png"},
                  {"display_name", "Rider"},
                  {"level", 7},
                  {"extra", "dropped"}}}};
    }

    // Stores the work record and submits it; fails the test when that is refused.
    void Enter(const Login& who, const std::string& contestId, const std::string& workId) {
        // The record goes first, since submitting a work id with no stored record answers code 9.
        StoreWork(who, workId, contestId);
        ContestAnswer a = Call(who, "_mp_submit_work", SubmitPayload(contestId, workId));
        ASSERT_EQ(a.code, 0) << a.message;
    }

    // Gives the stored value as the reader sees it, parsed from its text. A refused read and an
    // object that is absent or hidden from the reader both come back as null, so comparing the
    // result with an expected object fails in either case.
    json ReadValue(const Login& reader, const std::string& collection, const std::string& key,
                   const std::string& owner) {
        Reply r =
            api->Send("POST", "/v2/storage", reader,
                      json{{"object_ids", {{{"collection", collection}, {"key", key}, {"user_id", owner}}}}});
        if (r.status != 200 || r.body["objects"].empty()) {
            return json();
        }
        return json::parse(r.body["objects"][0]["value"].get<std::string>());
    }

    // Keeps the order of the list, so comparing the result also checks how the server sorts
    // contests.
    static std::vector<std::string> Ids(const json& list) {
        std::vector<std::string> ids;
        for (const json& c : list) {
            ids.push_back(c["id"]);
        }
        return ids;
    }

    // Initialised before the constructor body runs, which is what lets the body hand it to the
    // server's clock.
    std::shared_ptr<std::atomic<int64_t>> now_ = std::make_shared<std::atomic<int64_t>>(kContestStart);
    // Declared before api so that it is destroyed after it: the client goes first, then the server
    // it talks to.
    std::unique_ptr<LocalGameServer> server;
    std::unique_ptr<Api> api;
    Login alice, bob, cara, dan;
};

TEST_F(ContestTest, TheScheduleAnswersOpenNextFinishedAndLastOnTheServerClock) {
    struct Case {
        const char* name;
        int64_t at; // from the first moment
        std::vector<std::string> open;
        int64_t secondsToNext;
        std::vector<std::string> finished;
        std::string last;
    };
    // The rows sit on the edges of the schedule. In the second, 1,800,000 - 1,799,001 leaves 999
    // ms, answered as 1 second, so the time is rounded up and does not reach 0 early. In the
    // third, open_a is already finished at the exact moment of its end, so the end is exclusive.
    // With no contest still to come the time is 0. Finished contests are listed latest end first,
    // and the last contest is the head of that list.
    const Case cases[] = {
        {"start", 0, {"open_a", "open_b"}, 1800, {"done_c"}, "done_c"},
        {"a second before D", 1799 * 1000 + 1, {"open_a", "open_b"}, 1, {"done_c"}, "done_c"},
        {"A's end", kContestHour, {"open_b", "later_d"}, 0, {"open_a", "done_c"}, "open_a"},
        {"all over", 5 * kContestHour, {}, 0, {"later_d", "open_b", "open_a", "done_c"}, "later_d"},
    };
    // The clock is set outright rather than advanced, so each row stands on its own offset and not
    // on the rows before it.
    for (const Case& c : cases) {
        *now_ = kContestStart + c.at;
        ContestAnswer open = Call(alice, "_mp_get_opened_contests");
        ASSERT_EQ(open.code, 0) << c.name;
        EXPECT_EQ(Ids(open.data["list"]), c.open) << c.name;
        EXPECT_EQ(Call(alice, "_mp_get_time_to_next_contest").data["timeToNextContest"], c.secondsToNext)
            << c.name;
        EXPECT_EQ(Ids(Call(alice, "_mp_get_finished_contests").data["list"]), c.finished) << c.name;
        EXPECT_EQ(Call(alice, "_mp_get_last_contest").data["last_contest"]["id"], c.last) << c.name;
    }
    *now_ = kContestStart;
    // The clock must be back at the start for index 1 to be open_b; at the last row's time no
    // contest is open.
    json b = Call(alice, "_mp_get_opened_contests").data["list"][1];
    // Compared with a string, not an object: the metadata is JSON text inside the JSON answer.
    EXPECT_EQ(b["metadata"], R"({"contest_type":"premium"})");
    EXPECT_EQ(b["leaderboard_id"], "contest_open_b");
    EXPECT_EQ(b["end_date"], FormatRfc3339(kContestStart + 2 * kContestHour));
    for (const auto& [key, value] : b.items()) {
        EXPECT_TRUE(value.is_string()) << key << " is sent as text";
    }
}

TEST_F(ContestTest, SubmitTakesOnlyTheCallersStoredWorkInAnOpenContestOnce) {
    // Each refused case gets the record it would need, so the refusal comes from the rule under
    // test. Without w_done, for example, the finished contest would be refused with 9 for want of
    // a work just as well.
    StoreWork(alice, "w_done", "done_c");
    StoreWork(alice, "w_other", "open_b");
    StoreWork(bob, "w_bob", "open_a");
    StoreWork(alice, "w_a", "open_a");
    StoreWork(alice, "w_a2", "open_a");
    struct Case {
        const char* name;
        json payload;
        int code;
    };
    // The rows run in order against one server, and the last three depend on it: the entry is
    // accepted, its exact repeat is accepted again, and a different work then answers 6. Alice
    // naming w_bob gets 9, the same as for a work that does not exist. The first payload goes out
    // as the quoted text "x", which is a JSON string and not an object.
    const Case cases[] = {
        {"not JSON", json("x"), 3},
        {"no metadata", json{{"contest_id", "open_a"}, {"work_id", "w_a"}}, 3},
        {"metadata text that is no object",
         json{{"contest_id", "open_a"}, {"work_id", "w_a"}, {"metadata", "[1]"}}, 3},
        {"unknown contest", SubmitPayload("nope", "w_a"), 5},
        {"finished contest", SubmitPayload("done_c", "w_done"), 9},
        {"contest yet to start", SubmitPayload("later_d", "w_a"), 9},
        {"no work record", SubmitPayload("open_a", "w_missing"), 9},
        {"someone else's work", SubmitPayload("open_a", "w_bob"), 9},
        {"work of another contest", SubmitPayload("open_a", "w_other"), 3},
        {"entry", SubmitPayload("open_a", "w_a"), 0},
        {"the same entry again (a lost answer)", SubmitPayload("open_a", "w_a"), 0},
        {"a second entry", SubmitPayload("open_a", "w_a2"), 6},
    };
    for (const Case& c : cases) {
        ContestAnswer a = Call(alice, "_mp_submit_work", c.payload);
        // Refusals travel in the envelope's code while the HTTP status stays 200, so both are
        // checked.
        ASSERT_EQ(a.status, 200) << c.name;
        EXPECT_EQ(a.code, c.code) << c.name << ": " << a.message;
    }
    Reply board = api->Send("GET", "/v2/leaderboard/contest_open_a", bob);
    // One record although two submissions answered 0: the repeat neither adds an entry nor fails.
    // The refused rows left nothing behind either.
    ASSERT_EQ(board.body["records"].size(), 1u);
    EXPECT_EQ(board.body["records"][0]["owner_id"], alice.userId);
    EXPECT_EQ(json::parse(board.body["records"][0]["metadata"].get<std::string>()),
              (json{{"work_id", "w_a"},
                    {"work_url", "G/w.jpg"},
                    {"avatar_url", "G/a.png"},
                    {"display_name", "Rider"},
                    {"level", 7}}));
    // The submission itself creates the standing, before there is any vote, and another player can
    // read it.
    EXPECT_EQ(ReadValue(bob, "contest_work_performances", "w_a", alice.userId),
              (json{{"rank", 1}, {"likes", 0}}));
    // Still 1 after the repeated submission, so a client that retries does not raise its count.
    EXPECT_EQ(ReadValue(bob, "user_profile", "profile_awesome", alice.userId)["total_contests"], 1);

    // The results line up with the ids by position, and an unknown contest answers false instead
    // of failing the whole call.
    ContestAnswer played =
        Call(alice, "_mp_has_participated_contests", json{{"contest_ids", {"open_a", "open_b", "unknown"}}});
    EXPECT_EQ(played.data["results"], (json{true, false, false}));
    // A single id as plain text is refused; the function wants a list.
    EXPECT_EQ(Call(alice, "_mp_has_participated_contests", json{{"contest_ids", "open_a"}}).code, 3);
}

// Four entries leave Alice three works she may judge. Her first vote uses up two of them, and the
// one left cannot make a pair.
TEST_F(ContestTest, PairsNeverHoldTheVotersOwnWorkNorOneTheyVotedOn) {
    Enter(alice, "open_a", "w_alice");
    Enter(bob, "open_a", "w_bob");
    Enter(cara, "open_a", "w_cara");
    Enter(dan, "open_a", "w_dan");
    std::set<std::string> seen;
    // Twenty is only a ceiling that keeps the test from running forever. With three works to
    // judge, round 0 votes and round 1 finds no pair and leaves the loop.
    for (int round = 0; round < 20; ++round) {
        ContestAnswer pair = Call(alice, "_mp_get_voting_work_pair");
        ASSERT_EQ(pair.code, 0);
        const json& works = pair.data["workPairs"];
        if (works.empty()) {
            break;
        }
        ASSERT_EQ(works.size(), 2u);
        EXPECT_EQ(pair.data["contest"]["id"], "open_a");
        for (const json& w : works) {
            EXPECT_NE(w["user_id"], alice.userId) << "never the voter's own";
            EXPECT_FALSE(seen.count(w["work_id"])) << "never a work voted on";
        }
        // A vote names the players and not their works; that is enough because a player has one
        // entry in a contest.
        ContestAnswer vote = Call(alice, "_mp_vote",
                                  json{{"contest_id", "open_a"},
                                       {"liked", {{"user_id", works[0]["user_id"]}}},
                                       {"not_liked", {{"user_id", works[1]["user_id"]}}}});
        ASSERT_EQ(vote.code, 0) << vote.message;
        seen.insert(works[0]["work_id"].get<std::string>());
        seen.insert(works[1]["work_id"].get<std::string>());
    }
    EXPECT_TRUE(Call(alice, "_mp_get_voting_work_pair").data["workPairs"].empty())
        << "with fewer than two works left there is no pair";
    // Bob has not voted, and without his own work three remain, so what Alice used up is counted
    // for her alone.
    EXPECT_EQ(Call(bob, "_mp_get_voting_work_pair").data["workPairs"].size(), 2u) << "others still get pairs";
}

TEST_F(ContestTest, AVoteCountsOnlyForAPairIssuedToTheVoterOnceNamingItsPlayers) {
    Enter(bob, "open_a", "w_bob");
    Enter(cara, "open_a", "w_cara");
    // Sends the vote as given, with no pair fetched first, so the rows can try votes the server
    // must refuse.
    auto vote = [&](const Login& voter, const std::string& contest, const std::string& liked,
                    const std::string& notLiked) {
        return Call(voter, "_mp_vote",
                    json{{"contest_id", contest},
                         {"liked", {{"user_id", liked}}},
                         {"not_liked", {{"user_id", notLiked}}}});
    };
    struct Case {
        const char* name;
        // Held as a function so that the call is made when the loop reaches the row. Called while
        // the table is built, the requests would all be sent before the first check.
        std::function<ContestAnswer()> act;
        int code;
    };
    // The row order is the scenario. Code 7 means the voter holds no pair for that contest, as for
    // Dan, who never fetched one; 3 means the pair exists but the named players do not fit it. The
    // refused attempts do not use the pair up, since the real vote after them still answers 0.
    // Once it counts, a repeat gives 6 whichever player is liked.
    const Case cases[] = {
        {"no pair issued", [&] { return vote(alice, "open_a", bob.userId, cara.userId); }, 7},
        {"pair fetched", [&] { return Call(alice, "_mp_get_voting_work_pair"); }, 0},
        {"an owner outside the pair", [&] { return vote(alice, "open_a", bob.userId, dan.userId); }, 3},
        {"one player on both sides", [&] { return vote(alice, "open_a", bob.userId, bob.userId); }, 3},
        {"another contest", [&] { return vote(alice, "open_b", bob.userId, cara.userId); }, 7},
        {"another voter's pair", [&] { return vote(dan, "open_a", bob.userId, cara.userId); }, 7},
        {"the vote", [&] { return vote(alice, "open_a", bob.userId, cara.userId); }, 0},
        {"the same vote again", [&] { return vote(alice, "open_a", bob.userId, cara.userId); }, 6},
        {"the other way round", [&] { return vote(alice, "open_a", cara.userId, bob.userId); }, 6},
    };
    for (const Case& c : cases) {
        ContestAnswer a = c.act();
        ASSERT_EQ(a.status, 200) << c.name;
        EXPECT_EQ(a.code, c.code) << c.name << ": " << a.message;
    }
    // The single like puts Bob's work first and moves Cara's to rank 2, so a vote also rewrites
    // the standing of the work that was not liked.
    EXPECT_EQ(ReadValue(alice, "contest_work_performances", "w_bob", bob.userId),
              (json{{"rank", 1}, {"likes", 1}}));
    EXPECT_EQ(ReadValue(alice, "contest_work_performances", "w_cara", cara.userId),
              (json{{"rank", 2}, {"likes", 0}}));
    EXPECT_EQ(ReadValue(alice, "user_profile", "profile_awesome", bob.userId),
              (json{{"total_contests", 1}, {"total_likes", 1}}));
    Reply month = api->Send("GET", "/v2/leaderboard/top_likes_month", alice);
    // Only Bob has a record: a player without likes is not put on the month's board.
    ASSERT_EQ(month.body["records"].size(), 1u);
    EXPECT_EQ(month.body["records"][0]["owner_id"], bob.userId);
    EXPECT_EQ(month.body["records"][0]["score"], "1");

    // A vote after the contest has ended is refused, even for an issued pair.
    Enter(dan, "open_a", "w_dan");
    // Dan's entry gives Alice one work she has not judged, still one short of a pair.
    ASSERT_EQ(Call(alice, "_mp_get_voting_work_pair").data["workPairs"].size(), 0u) << "both voted on";
    ContestAnswer pair = Call(bob, "_mp_get_voting_work_pair");
    // Bob's own work is left out, so his pair is Cara and Dan, the two named in the late vote
    // below.
    ASSERT_EQ(pair.data["workPairs"].size(), 2u);
    // Lands exactly on open_a's end. Bob's pair is genuine, so the 9 comes from the time and not
    // from a missing pair, which would be 7.
    Advance(kContestHour);
    EXPECT_EQ(vote(bob, "open_a", cara.userId, dan.userId).code, 9);
}

TEST_F(ContestTest, APairFetchedAheadTwiceCountsTheVotersVoteOnce) {
    Enter(bob, "open_a", "w_bob");
    Enter(cara, "open_a", "w_cara");
    // The vote panel fetches the next pair before the player votes: with two works left the same
    // pair comes twice, and the player votes on each copy, in either order of the players.
    std::vector<json> copies;
    // Both fetches come before any vote, so the second cannot leave out works on account of the
    // first.
    for (int fetch = 0; fetch < 2; ++fetch) {
        ContestAnswer pair = Call(alice, "_mp_get_voting_work_pair");
        ASSERT_EQ(pair.code, 0);
        ASSERT_EQ(pair.data["workPairs"].size(), 2u);
        copies.push_back(pair.data["workPairs"]);
    }
    // The expected code for each copy in turn: the first vote counts, the second is a repeat.
    const int codes[] = {0, 6};
    for (std::size_t i = 0; i < copies.size(); ++i) {
        const json& works = copies[i];
        // The liked side alternates: copy 0 likes works[0] over works[1], copy 1 likes works[1]
        // over works[0]. If both copies list the players alike, the second vote is the reverse of
        // the first; if they differ, it is the same vote again. Either must answer 6.
        ContestAnswer vote = Call(alice, "_mp_vote",
                                  json{{"contest_id", "open_a"},
                                       {"liked", {{"user_id", works[i % 2]["user_id"]}}},
                                       {"not_liked", {{"user_id", works[1 - i % 2]["user_id"]}}}});
        EXPECT_EQ(vote.code, codes[i]) << "copy " << i << ": " << vote.message;
    }
    // One like in all: on the board, in the performances, in the profile and in the month's board.
    int likes = 0;
    int totalLikes = 0;
    // Both owners are added up because the order within the pair, and so who got the like, is not
    // known beforehand.
    for (const Login* owner : {&bob, &cara}) {
        const std::string work = owner == &bob ? "w_bob" : "w_cara";
        likes += ReadValue(alice, "contest_work_performances", work, owner->userId)["likes"].get<int>();
        json profile = ReadValue(alice, "user_profile", "profile_awesome", owner->userId);
        totalLikes += profile.value("total_likes", 0);
    }
    EXPECT_EQ(likes, 1);
    EXPECT_EQ(totalLikes, 1);
    Reply month = api->Send("GET", "/v2/leaderboard/top_likes_month", alice);
    ASSERT_EQ(month.body["records"].size(), 1u);
    EXPECT_EQ(month.body["records"][0]["score"], "1");
    // Another voter's vote on the same pair still counts.
    ContestAnswer danPair = Call(dan, "_mp_get_voting_work_pair");
    ASSERT_EQ(danPair.data["workPairs"].size(), 2u);
    // The limit of one vote is kept per voter, so Alice's vote on these works does not block
    // Dan's.
    EXPECT_EQ(Call(dan, "_mp_vote",
                   json{{"contest_id", "open_a"},
                        {"liked", {{"user_id", bob.userId}}},
                        {"not_liked", {{"user_id", cara.userId}}}})
                  .code,
              0);
}

// The same server restarted on its database file between the steps of a vote.
class ContestFileTest : public ContestTest {
protected:
    // The base constructor has already started a server without this file; Restart replaces it
    // with one that uses it. The process id keeps test processes running at the same time apart,
    // and removing the file first stops an older run's votes from counting here.
    ContestFileTest() {
        file_ = std::filesystem::temp_directory_path() /
                ("hf_gameserver_votes_" + std::to_string(::getpid()) + ".db");
        std::filesystem::remove(file_);
        Restart();
    }
    // Client and server are let go here because base class members are destroyed only after this
    // body; otherwise the file would be removed while the server still had it in use.
    ~ContestFileTest() override {
        api.reset();
        server.reset();
        std::filesystem::remove(file_);
    }
    // The old server is gone before the new one starts, so two never share the file. The client,
    // schedule and logins belong to the new server and are made again, while the clock keeps its
    // time. The same device ids log in, so votes stored earlier still match their players. Only
    // Alice, Bob and Cara are logged in again: dan still holds the login from the base
    // constructor's server.
    void Restart() {
        api.reset();
        server.reset();
        LocalGameServerOptions options(kServerKey);
        options.clock = [now = now_] { return now->load(); };
        options.sessionLifetimeSeconds = 30 * 24 * 3600;
        options.databasePath = file_.string();
        server = LocalGameServer::Start(options);
        api = std::make_unique<Api>(server->Port());
        server->RegisterContestRpcs("v1").SetSchedule({
            Contest("open_a", kContestStart - kContestHour, kContestStart + kContestHour),
        });
        alice = api->Device("device-contest-alice", "alice");
        bob = api->Device("device-contest-bob", "bob");
        cara = api->Device("device-contest-cara", "cara");
    }
    ContestAnswer Vote(const Login& voter, const Login& liked, const Login& notLiked) {
        return Call(voter, "_mp_vote",
                    json{{"contest_id", "open_a"},
                         {"liked", {{"user_id", liked.userId}}},
                         {"not_liked", {{"user_id", notLiked.userId}}}});
    }

    std::filesystem::path file_;
};

TEST_F(ContestFileTest, AVoteCountsOnceForGoodAcrossServerRestarts) {
    Enter(bob, "open_a", "w_bob");
    Enter(cara, "open_a", "w_cara");
    ContestAnswer pair = Call(alice, "_mp_get_voting_work_pair");
    ASSERT_EQ(pair.data["workPairs"].size(), 2u);
    Restart(); // between the pair and the vote
    EXPECT_EQ(Vote(alice, bob, cara).code, 0) << "the pair issued before the restart is still the voter's";
    Restart(); // between the vote and its repeat from the voter's other device
    // Tried both ways round, so neither the same vote nor its reverse counts after the restart.
    EXPECT_EQ(Vote(alice, bob, cara).code, 6);
    EXPECT_EQ(Vote(alice, cara, bob).code, 6);
    EXPECT_EQ(Call(alice, "_mp_get_voting_work_pair").data["workPairs"].size(), 0u)
        << "no pair of works already voted on";
    // Checked last, after two restarts and two refused repeats: the like is still exactly one.
    EXPECT_EQ(ReadValue(alice, "contest_work_performances", "w_bob", bob.userId),
              (json{{"rank", 1}, {"likes", 1}}));
    EXPECT_EQ(ReadValue(alice, "contest_work_performances", "w_cara", cara.userId),
              (json{{"rank", 2}, {"likes", 0}}));
    // The ledger is the server's own: players neither read nor write it.
    EXPECT_TRUE(ReadValue(alice, "contest_votes", "ledger", alice.userId).is_null());
    // Sent with Alice's own login, so it is the collection that is closed to her and not someone
    // else's object. Any status but 200 passes.
    Reply write =
        api->Send("PUT", "/v2/storage", alice,
                  json{{"objects", {{{"collection", "contest_votes"}, {"key", "ledger"}, {"value", "{}"}}}}});
    EXPECT_NE(write.status, 200);
}

// Follows one contest over its end: Cara wins by a single vote, both entrants have a reward
// waiting, and the reward disappears from Cara's list once she has marked it collected.
TEST_F(ContestTest, TheEndedContestNamesItsWinnerAndRewardsByRankUntilCollected) {
    Enter(bob, "open_a", "w_bob");
    Enter(cara, "open_a", "w_cara");
    // Stored by Cara herself and expected back unchanged as profileMain beside the winner, so the
    // server looks it up for whoever won.
    json main = {{"id", cara.userId}, {"roleName", "Cara"}, {"roleLevel", 12}};
    ASSERT_EQ(api->Send("PUT", "/v2/storage", cara,
                        json{{"objects",
                              {{{"collection", "user_profile"},
                                {"key", "profile_main"},
                                {"value", main.dump()},
                                {"permission_read", 2}}}}})
                  .status,
              200);
    // Fetched to have the pair issued; the vote below would be refused without it. Alice has no
    // entry, so the two works are Bob's and Cara's.
    json works = Call(alice, "_mp_get_voting_work_pair").data["workPairs"];
    ASSERT_EQ(works.size(), 2u);
    ASSERT_EQ(Call(alice, "_mp_vote",
                   json{{"contest_id", "open_a"},
                        {"liked", {{"user_id", cara.userId}}},
                        {"not_liked", {{"user_id", bob.userId}}}})
                  .code,
              0);
    // Only open_a can give a reward. No player entered done_c, and "unknown" is not in the
    // schedule; both are passed over without an error.
    const json ids = {{"contest_ids", {"open_a", "done_c", "unknown"}}};
    EXPECT_TRUE(Call(cara, "_mp_get_my_contests_rewards", ids).data["list"].empty()) << "not before the end";
    // One hour takes the clock to open_a's end, the first moment at which it counts as finished.
    Advance(kContestHour);

    json last = Call(alice, "_mp_get_last_contest").data;
    EXPECT_EQ(last["last_contest"]["id"], "open_a");
    EXPECT_EQ(last["winner"]["user_id"], cara.userId);
    EXPECT_EQ(last["winner"]["metadata"]["work_id"], "w_cara");
    EXPECT_EQ(last["profileMain"], main);

    json caraRewards = Call(cara, "_mp_get_my_contests_rewards", ids).data["list"];
    ASSERT_EQ(caraRewards.size(), 1u);
    // Rank decides the amount: 300 for Cara at rank 1 and, below, 200 for Bob at rank 2.
    EXPECT_EQ(caraRewards[0], (json{{"contest_id", "open_a"},
                                    {"performance", {{"work_id", "w_cara"}, {"likes", 1}, {"rank", 1}}},
                                    {"rewards", {{{"type", "fashionContestPoint"}, {"amount", 300}}}}}));
    EXPECT_EQ(Call(bob, "_mp_get_my_contests_rewards", ids).data["list"][0]["rewards"][0]["amount"], 200);
    EXPECT_TRUE(Call(alice, "_mp_get_my_contests_rewards", ids).data["list"].empty())
        << "no entry, no reward";

    // Collecting is a plain storage write by the player under the contest's id. The rewards
    // function reads that mark and leaves the contest out from then on.
    ASSERT_EQ(api->Send("PUT", "/v2/storage", cara,
                        json{{"objects",
                              {{{"collection", "fashioncontest_reward_collect"},
                                {"key", "open_a"},
                                {"value", R"({"data":true})"}}}}})
                  .status,
              200);
    EXPECT_TRUE(Call(cara, "_mp_get_my_contests_rewards", ids).data["list"].empty()) << "collected";
}

TEST_F(ContestTest, PlayersWriteOnlyTheirOwnBoundedScoresToTheGameBoards) {
    // Gives the contest board a record of Bob's, so the refused delete further down is aimed at an
    // entry that exists.
    Enter(bob, "open_a", "w_bob");
    struct Case {
        const char* name;
        std::string board;
        json body;
        int status;
    };
    // Two kinds of refusal: 400 is a board the player may write with a score or operator that is
    // not accepted, 403 a board only the server writes. The pairs sit on the limit where it
    // matters, as 300 passes and 301 does not.
    const Case cases[] = {
        {"achievement points of a reward", "top_achievements", json{{"score", "300"}}, 200},
        {"more than any reward gives", "top_achievements", json{{"score", "301"}}, 400},
        {"a negative score", "top_achievements", json{{"score", "-5"}}, 400},
        {"an operator of its own", "top_achievements", json{{"score", "10"}, {"operator", 2}}, 400},
        {"a closet score", "top_closet", json{{"score", "5000"}}, 200},
        {"a closet score out of bounds", "top_closet", json{{"score", "100000001"}}, 400},
        {"likes of the month", "top_likes_month", json{{"score", "1"}}, 403},
        {"a contest board", "contest_open_a", json{{"score", "50"}}, 403},
    };
    for (const Case& c : cases) {
        Reply r = api->Send("POST", "/v2/leaderboard/" + c.board, alice, c.body);
        EXPECT_EQ(r.status, c.status) << c.name << ": " << r.body.dump();
        if (r.status == 200) {
            EXPECT_EQ(r.body["owner_id"], alice.userId) << c.name;
        }
    }
    EXPECT_EQ(api->Send("DELETE", "/v2/leaderboard/contest_open_a", bob).status, 403)
        << "nor take an entry back";
    Reply achievements = api->Send("GET", "/v2/leaderboard/top_achievements", bob);
    // One record at 300 shows that the refused writes after it neither replaced the score nor
    // added to it.
    ASSERT_EQ(achievements.body["records"].size(), 1u);
    EXPECT_EQ(achievements.body["records"][0]["score"], "300");
}

TEST_F(ContestTest, PlayersCannotMakeUpTheRecordsTheServerKeeps) {
    Enter(bob, "open_a", "w_bob");
    struct Case {
        const char* name;
        std::string collection;
        std::string key;
        int status;
    };
    // The performances are closed as a collection, since w_next is refused although no such entry
    // exists. In user_profile the rule goes by key: profile_awesome is the server's, profile_main
    // the player's.
    const Case cases[] = {
        {"a standing of an entry", "contest_work_performances", "w_bob", 403},
        {"a standing made up in advance", "contest_work_performances", "w_next", 403},
        {"the likes received", "user_profile", "profile_awesome", 403},
        {"the main profile", "user_profile", "profile_main", 200},
    };
    for (const Case& c : cases) {
        json object = {{"collection", c.collection},
                       {"key", c.key},
                       {"value", R"({"rank":1,"likes":999,"total_likes":999})"},
                       {"permission_read", 2}};
        EXPECT_EQ(api->Send("PUT", "/v2/storage", bob, json{{"objects", {object}}}).status, c.status)
            << c.name;
        // Deleting must be refused as well, or a player could clear a standing the server keeps.
        if (c.status != 200) {
            EXPECT_EQ(api->Send("PUT", "/v2/storage/delete", bob,
                                json{{"object_ids", {{{"collection", c.collection}, {"key", c.key}}}}})
                          .status,
                      403)
                << c.name;
        }
    }
    // The values are those the entry made, with no trace of the 999 that was sent.
    EXPECT_EQ(ReadValue(alice, "contest_work_performances", "w_bob", bob.userId),
              (json{{"rank", 1}, {"likes", 0}}));
    EXPECT_EQ(ReadValue(alice, "user_profile", "profile_awesome", bob.userId),
              (json{{"total_contests", 1}, {"total_likes", 0}}));
}

TEST_F(ContestTest, ABadScheduleIsRefusedAndTheRunningOneStays) {
    // Takes "contest_f", the board that contest "f" gets by default, so the two clash although
    // their ids differ.
    ContestDefinition sameBoard = Contest("e", 0, 1);
    sameBoard.leaderboardId = "contest_f";
    // One broken rule per schedule: an empty id, an end that is not after its start, the same id
    // twice although the times do not overlap, and two contests on one board.
    const std::vector<std::vector<ContestDefinition>> bad = {
        {Contest("", 0, 1)},
        {Contest("e", 5, 5)},
        {Contest("e", 0, 1), Contest("e", 2, 3)},
        {sameBoard, Contest("f", 0, 1)},
    };
    for (const auto& schedule : bad) {
        EXPECT_THROW(server->Contests().SetSchedule(schedule), std::invalid_argument);
    }
    // Asked after all the refusals, so a schedule that was taken over in part before the exception
    // would show here.
    EXPECT_EQ(Ids(Call(alice, "_mp_get_opened_contests").data["list"]),
              (std::vector<std::string>{"open_a", "open_b"}));
}

TEST_F(ContestTest, EveryFunctionTheGameCallsIsRegisteredUnderItsVersion) {
    // The fixture has registered the contest functions only; the privacy ones are added before
    // asking what is missing.
    server->RegisterPrivacyRpcs("v1");
    EXPECT_TRUE(server->MissingRpcFunctions().empty());
    // The version goes directly before the suffix, the same name Call builds in its path.
    EXPECT_EQ(server->Contests().RpcName("_mp_vote"), "v1_mp_vote");
}

} // namespace
} // namespace gameserver::local::testing
