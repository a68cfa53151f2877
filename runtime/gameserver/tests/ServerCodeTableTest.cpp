// The table of server code a deployment provides: every id once, formed with the RPC version.
#include "runtime/gameserver/ServerCodeTable.h"

#include <gtest/gtest.h>

#include <set>

namespace gameserver {
namespace {

TEST(ServerCodeTableTest, IdsAreUniqueAndCarryTheRpcVersion) {
    std::set<std::string> ids;
    for (const ServerRpcFunction& function : ServerCodeTable::RpcFunctions()) {
        const std::string id = ServerCodeTable::FunctionId(function);
        EXPECT_EQ(id.rfind("v1_", 0), 0u) << id;
        EXPECT_TRUE(ids.insert(id).second) << id << " twice";
        EXPECT_FALSE(function.calledBy.empty()) << id;
    }
    // The next-contest-time function keeps its server name, not its member's.
    EXPECT_EQ(ids.count("v1_mp_get_time_to_next_contest"), 1u);
    EXPECT_EQ(ids.count("v1_mp_get_next_contest_time"), 0u);
    const ServerRpcFunction vote{"_mp_vote", ""};
    EXPECT_EQ(ServerCodeTable::FunctionId(vote, "v2"), "v2_mp_vote");

    std::set<std::string> boards;
    for (const ServerLeaderboard& board : ServerCodeTable::Leaderboards()) {
        EXPECT_TRUE(boards.insert(std::string(board.id)).second) << board.id << " twice";
        EXPECT_NE(board.op, ApiOperator::NoOverride) << board.id << ": a board has an operator of its own";
    }
    EXPECT_EQ(boards, (std::set<std::string>{"top_closet", "top_achievements", "top_likes_month"}));
}

} // namespace
} // namespace gameserver
