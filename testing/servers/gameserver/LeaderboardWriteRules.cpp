/*
 * Keeps at most one rule per board and tests a player's write or delete against it, throwing
 * ApiError on refusal and returning quietly otherwise. ServerOnly and Bound each replace the
 * board's earlier rule as a whole, and the mutex keeps a change from landing in the middle of a
 * check.
 */
#include "testing/servers/gameserver/LeaderboardWriteRules.h"

#include <fmt/format.h>

#include "testing/servers/gameserver/ApiError.h"

namespace gameserver::local {

void LeaderboardWriteRules::ServerOnly(const std::string& boardId) {
    std::lock_guard lock(mutex_);
    // The bounds stay at 0 and are not consulted, since CheckWrite throws on serverOnly before it
    // reaches them.
    rules_[boardId] = Rule{true};
}

void LeaderboardWriteRules::Bound(const std::string& boardId, int64_t minScore, int64_t maxScore,
                                  LeaderboardOperator boardOperator) {
    std::lock_guard lock(mutex_);
    rules_[boardId] = Rule{false, minScore, maxScore, boardOperator};
}

void LeaderboardWriteRules::Remove(const std::string& boardId) {
    std::lock_guard lock(mutex_);
    rules_.erase(boardId);
}

void LeaderboardWriteRules::CheckWrite(const std::string& boardId, int64_t score, int64_t subscore,
                                       LeaderboardOperator op) const {
    std::lock_guard lock(mutex_);
    auto it = rules_.find(boardId);
    if (it == rules_.end()) {
        return;
    }
    const Rule& rule = it->second;
    if (rule.serverOnly) {
        throw ApiError(GrpcCode::PermissionDenied, "Only the server writes this leaderboard.");
    }
    if (op != LeaderboardOperator::NoOverride && op != rule.op) {
        throw ApiError(GrpcCode::InvalidArgument, "This leaderboard takes no operator override.");
    }
    // Both values share one inclusive range: with 1 to 100, a score of 100 passes, but a subscore
    // of 0 is refused.
    for (int64_t value : {score, subscore}) {
        if (value < rule.minScore || value > rule.maxScore) {
            throw ApiError(
                GrpcCode::InvalidArgument,
                fmt::format("Score out of range: a write takes {} to {}.", rule.minScore, rule.maxScore));
        }
    }
}

void LeaderboardWriteRules::CheckDelete(const std::string& boardId) const {
    std::lock_guard lock(mutex_);
    auto it = rules_.find(boardId);
    // A board that is only bounded still lets players delete their record.
    if (it != rules_.end() && it->second.serverOnly) {
        throw ApiError(GrpcCode::PermissionDenied, "Only the server writes this leaderboard.");
    }
}

} // namespace gameserver::local
