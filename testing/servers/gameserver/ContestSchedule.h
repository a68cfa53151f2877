#pragma once
// ContestSchedule: the fashion contests the local game server runs, on the server's clock. A test
// (or the standalone server at start) sets the whole list; a contest is open from its start up to,
// not including, its end, and finished from its end on. Each contest names the leaderboard its
// entries go to and the achievement points each rank earns. Safe to use from any thread.

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace gameserver::local {

// Entries ranked `upToRank` or better (and below the previous row) earn `points`; rows go from the
// best rank down. A rank below every row earns nothing.
struct ContestRankReward {
    int64_t upToRank = 0;
    int points = 0;
};

// The achievement points of the contests that name no table of their own.
std::vector<ContestRankReward> DefaultContestRewards();

struct ContestDefinition {
    std::string id;
    std::string name;
    int64_t startMs = 0; // server clock, ms since the epoch
    int64_t endMs = 0;
    bool premium = false;
    std::string subtitle;
    std::string imageUrl;
    std::string posterImageUrl;
    std::string rewardRules;
    // The board of the contest's entries; "contest_" + id when empty.
    std::string leaderboardId;
    // Empty: DefaultContestRewards().
    std::vector<ContestRankReward> rewards;

    std::string BoardId() const { return leaderboardId.empty() ? "contest_" + id : leaderboardId; }
    const std::vector<ContestRankReward>& Rewards() const;
    // The points the rank earns; 0 for none.
    int PointsForRank(int64_t rank) const;
    bool IsOpen(int64_t nowMs) const { return startMs <= nowMs && nowMs < endMs; }
    bool IsFinished(int64_t nowMs) const { return endMs <= nowMs; }
    // The contest as the client reads it: every member a string, the dates as RFC 3339 UTC texts,
    // the type in the metadata text ("premium" or "normal").
    nlohmann::json ToJson() const;
};

class ContestSchedule {
public:
    // Refuses (std::invalid_argument) a contest without id, one that ends before it starts, and two
    // with the same id or board.
    void Set(std::vector<ContestDefinition> contests);
    std::vector<ContestDefinition> All() const;
    std::optional<ContestDefinition> Find(const std::string& id) const;
    // In the schedule's order.
    std::vector<ContestDefinition> Open(int64_t nowMs) const;
    // Newest end first.
    std::vector<ContestDefinition> Finished(int64_t nowMs) const;
    // The one that ended last; none before any has ended.
    std::optional<ContestDefinition> Last(int64_t nowMs) const;
    // Whole seconds, rounded up, until the next contest starts; 0 when none is to come.
    int64_t SecondsToNext(int64_t nowMs) const;
    // The most points any rank of any contest earns.
    int MaxPoints() const;

private:
    mutable std::mutex mutex_; // guards contests_
    std::vector<ContestDefinition> contests_;
};

} // namespace gameserver::local
