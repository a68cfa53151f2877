#pragma once
// LeaderboardWriteRules: what players may write to a board through the HTTP API. Scores come from
// the clients, so server code can keep a board to itself (only its own writes reach it) or bound
// what one write may carry. A write always goes to the caller's own record; boards without a rule
// take any write. Owned by the LocalGameServer; safe to use from any thread.

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "testing/servers/gameserver/GameServerStore.h"

namespace gameserver::local {

class LeaderboardWriteRules {
public:
    // Players may neither write nor delete their record of the board.
    void ServerOnly(const std::string& boardId);
    // A write's score and subscore must lie in [minScore, maxScore], with no operator or the
    // board's own one (`boardOperator`).
    void Bound(const std::string& boardId, int64_t minScore, int64_t maxScore,
               LeaderboardOperator boardOperator);
    void Remove(const std::string& boardId);

    // Throw ApiError (PermissionDenied, InvalidArgument) for a player's write or delete it refuses.
    void CheckWrite(const std::string& boardId, int64_t score, int64_t subscore,
                    LeaderboardOperator op) const;
    void CheckDelete(const std::string& boardId) const;

private:
    struct Rule {
        bool serverOnly = false;
        int64_t minScore = 0;
        int64_t maxScore = 0;
        LeaderboardOperator op = LeaderboardOperator::NoOverride;
    };
    mutable std::mutex mutex_; // guards rules_
    std::map<std::string, Rule> rules_;
};

} // namespace gameserver::local
