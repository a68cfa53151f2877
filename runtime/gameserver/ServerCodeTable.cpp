/*
 * Keeps the server's RPC suffixes and leaderboards as two constant tables and hands them out as
 * read-only spans, with FunctionId joining a version and a suffix into a full id.
 */
#include "runtime/gameserver/ServerCodeTable.h"

namespace gameserver {

namespace {

constexpr ServerRpcFunction kRpcFunctions[] = {
    {"_mp_get_voting_work_pair", "contest voting: the next pair of entries to vote on"},
    {"_mp_vote", "contest voting: the vote on a pair"},
    {"_mp_get_opened_contests", "contest unit: the open contests"},
    {"_mp_get_time_to_next_contest", "contest unit: the time to the next contest"},
    {"_mp_has_participated_contests", "contest unit: whether the player has entered"},
    {"_mp_submit_work", "contest entry upload"},
    {"_mp_get_last_contest", "contest unit: the last contest"},
    {"_mp_get_finished_contests", "leaderboard unit: the finished contests"},
    {"_mp_get_my_contests_rewards", "leaderboard unit: the player's contest rewards"},
    {"_mp_delete_account", "cloud save: deleting the account's data"},
    {"_collect_helpshift_forget_me_user", "cloud save: the support service's forget-me record"},
};

// The operator decides how repeated scores combine: top_achievements increments because each write
// carries one reward's points, so 10 and then 5 total 15, where Best would keep 10.
constexpr ServerLeaderboard kLeaderboards[] = {
    {"top_closet", ApiSortOrder::Descending, ApiOperator::Best, "the wardrobe score sync"},
    {"top_achievements", ApiSortOrder::Descending, ApiOperator::Increment,
     "the leaderboard unit, adding the points of each collected reward"},
    {"top_likes_month", ApiSortOrder::Descending, ApiOperator::Set, "the server's own code"},
};

} // namespace

// The span points into static storage, so callers may keep it for the whole run.
std::span<const ServerRpcFunction> ServerCodeTable::RpcFunctions() {
    return kRpcFunctions;
}

std::span<const ServerLeaderboard> ServerCodeTable::Leaderboards() {
    return kLeaderboards;
}

// Both parts are copied into a new string, so the id doesn't depend on the lifetime of rpcVersion.
std::string ServerCodeTable::FunctionId(const ServerRpcFunction& function, std::string_view rpcVersion) {
    return std::string(rpcVersion) + std::string(function.suffix);
}

} // namespace gameserver
