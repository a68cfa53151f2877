#pragma once
// ContestFunctions: the fashion contests' server code on the local game server. Registered under an
// RPC version (the client sends "<version>" + "_mp_get_opened_contests" and so on), every function
// answers the game's envelope {"code","message","data"}: code 0 with the data on success, a gRPC
// code and a message on refusal. The contests come from a schedule that tests set on the server
// clock:
//
//     ContestDefinition spring;
//     spring.id = "spring";
//     spring.startMs = now;
//     spring.endMs = now + day;
//     server->RegisterContestRpcs("v1").SetSchedule({spring});
//
// What the functions keep, in the server's store:
// - a contest's entries: its leaderboard (ContestDefinition::BoardId), one record per player, the
//   score its likes, the entry's card (work id, pictures, name, level) as record metadata;
// - "contest_work_performances"/{work id} of the work's player: {"rank","likes"}, read by anyone;
// - "user_profile"/"profile_awesome" of each player: {"total_contests","total_likes"};
// - the leaderboard "top_likes_month": likes received in the server clock's current month.
// Players cannot write any of these (StorageWriteRules, LeaderboardWriteRules): the contest boards
// and "top_likes_month" are the server's, and writes to "top_achievements" and "top_closet" are
// bounded.
//
// Votes come from the clients, so a vote counts only for a pair this server issued to that voter,
// once per pair of works however often the pair was issued, naming the pair's two players. Pairs
// never hold the voter's own work or a work the voter has voted on. The pairs issued to a voter and
// the votes cast live in the voter's own storage object of the store, so they outlive a restart of
// the server on the same database and go with the voter's account. Safe to use from any thread
// (one lock).

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "testing/servers/gameserver/ContestSchedule.h"
#include "testing/servers/gameserver/GameServerStore.h"

namespace gameserver::local {

class LeaderboardWriteRules;
class StorageWriteRules;
class RpcRegistry;
struct RpcContext;

struct ContestFunctionsOptions {
    std::string rpcVersion = "v1";
    // The most one write to "top_closet" may carry.
    int64_t maxClosetScore = 100'000'000;
    // Seeds the choice of voting pairs.
    uint32_t pairSeed = 1;
};

class ContestFunctions {
public:
    ContestFunctions(GameServerStore& store, LeaderboardWriteRules& rules, StorageWriteRules& storageRules,
                     RpcRegistry& rpc, std::function<int64_t()> clock, ContestFunctionsOptions options);

    // Replaces the schedule; creates the boards of contests new to the store.
    void SetSchedule(std::vector<ContestDefinition> contests);
    const ContestSchedule& Schedule() const { return schedule_; }
    const ContestFunctionsOptions& options() const { return options_; }
    // The RPC id of a function suffix under this module's version ("_mp_vote" -> "v1_mp_vote").
    std::string RpcName(const std::string& suffix) const { return options_.rpcVersion + suffix; }

private:
    using Handler = nlohmann::json (ContestFunctions::*)(const RpcContext&, const std::string&);
    void Register(RpcRegistry& rpc, const std::string& suffix, Handler handler);

    nlohmann::json OpenContests(const RpcContext& context, const std::string& payload);
    nlohmann::json TimeToNext(const RpcContext& context, const std::string& payload);
    nlohmann::json Participation(const RpcContext& context, const std::string& payload);
    nlohmann::json LastContest(const RpcContext& context, const std::string& payload);
    nlohmann::json FinishedContests(const RpcContext& context, const std::string& payload);
    nlohmann::json Rewards(const RpcContext& context, const std::string& payload);
    nlohmann::json Submit(const RpcContext& context, const std::string& payload);
    nlohmann::json VotingPair(const RpcContext& context, const std::string& payload);
    nlohmann::json Vote(const RpcContext& context, const std::string& payload);

    // The contest's entries, best first, with their ranks.
    std::vector<LeaderboardRecord> Entries(const ContestDefinition& contest);
    std::optional<LeaderboardRecord> EntryOf(const ContestDefinition& contest, const std::string& userId);
    // Rewrites the performance records of every entry of the contest.
    void WritePerformances(const ContestDefinition& contest);
    void AddToAwesome(const std::string& userId, int contests, int likes);
    void AddMonthlyLike(const std::string& userId);
    void UpdateBoardRules();

    // One pair of works of a contest, whichever order they were issued in.
    static std::string VotedPairKey(const std::string& contestId, const std::string& workA,
                                    const std::string& workB);

    struct IssuedWork {
        std::string workId;
        std::string userId;
    };
    struct IssuedPair {
        std::string contestId;
        IssuedWork works[2];
        bool voted = false;
    };

    GameServerStore& store_;
    LeaderboardWriteRules& rules_;
    std::function<int64_t()> clock_;
    ContestFunctionsOptions options_;
    ContestSchedule schedule_;
    std::mutex mutex_; // serialises the functions; guards everything below
    std::mt19937 random_;

    // What one voter was issued and voted on, kept in the store (a server-only object of the voter)
    // so that a server restarted on its database file counts no vote twice.
    struct VoterLedger {
        std::vector<IssuedPair> issued;   // oldest first
        std::set<std::string> votedWorks; // work ids voted on
        std::set<std::string> votedPairs; // VotedPairKey of each vote
    };
    VoterLedger LoadLedger(const std::string& voterId);
    void SaveLedger(const std::string& voterId, const VoterLedger& ledger);
};

} // namespace gameserver::local
