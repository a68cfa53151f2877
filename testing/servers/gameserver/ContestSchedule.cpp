/*
 * Holds a contest list that is replaced as a whole and answers time questions against it. The
 * queries read no clock: the caller passes the moment in, so one value can serve several calls.
 * Each reader takes the lock and hands out copies, so a result stays valid after a later Set. Last
 * is built on Finished, and the points of a rank come from the contest's own table or the default
 * one.
 */
#include "testing/servers/gameserver/ContestSchedule.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "testing/servers/gameserver/GameServerStore.h"

namespace gameserver::local {

std::vector<ContestRankReward> DefaultContestRewards() {
    // Rank 5 fails the rows for 1, 2 and 3 and stops at the row for 10, earning 80. The closing
    // INT64_MAX row gives every rank past 100 its 20 points.
    return {{1, 300}, {2, 200}, {3, 150}, {10, 80}, {100, 40}, {INT64_MAX, 20}};
}

const std::vector<ContestRankReward>& ContestDefinition::Rewards() const {
    // Static because the method returns a reference: a local table would be gone by the time the
    // caller reads it. With its own table, the reference lives only as long as this contest and
    // its rewards stay unchanged.
    static const std::vector<ContestRankReward> kDefault = DefaultContestRewards();
    return rewards.empty() ? kDefault : rewards;
}

int ContestDefinition::PointsForRank(int64_t rank) const {
    if (rank <= 0) {
        return 0;
    }
    // The first row that reaches the rank wins, so rows must ascend by upToRank. With {1, 50}, {3,
    // 10}, rank 2 earns 10 and rank 4 falls through to 0.
    for (const ContestRankReward& row : Rewards()) {
        if (rank <= row.upToRank) {
            return row.points;
        }
    }
    return 0;
}

nlohmann::json ContestDefinition::ToJson() const {
    // The metadata is sent as JSON text inside a string member, hence the dump below, not as a
    // nested object.
    nlohmann::json metadata = {{"contest_type", premium ? "premium" : "normal"}};
    return {{"id", id},
            {"name", name},
            {"subtitle", subtitle},
            {"start_date", FormatRfc3339(startMs)},
            {"end_date", FormatRfc3339(endMs)},
            {"image_url", imageUrl},
            {"poster_image_url", posterImageUrl},
            {"leaderboard_id", BoardId()},
            {"reward_rules", rewardRules},
            {"metadata", metadata.dump()}};
}

void ContestSchedule::Set(std::vector<ContestDefinition> contests) {
    // All checks run before the lock and the swap, so a refused list leaves the previous schedule
    // in force.
    std::set<std::string> ids;
    std::set<std::string> boards;
    for (const ContestDefinition& c : contests) {
        if (c.id.empty()) {
            throw std::invalid_argument("ContestSchedule: a contest needs an id");
        }
        if (c.endMs <= c.startMs) {
            throw std::invalid_argument("ContestSchedule: contest " + c.id + " ends before it starts");
        }
        // Boards are compared by BoardId, after the default is applied: a contest with id "a"
        // clashes with another whose leaderboardId is "contest_a".
        if (!ids.insert(c.id).second || !boards.insert(c.BoardId()).second) {
            throw std::invalid_argument("ContestSchedule: contest " + c.id + " repeats an id or board");
        }
    }
    std::lock_guard lock(mutex_);
    contests_ = std::move(contests);
}

std::vector<ContestDefinition> ContestSchedule::All() const {
    std::lock_guard lock(mutex_);
    return contests_;
}

std::optional<ContestDefinition> ContestSchedule::Find(const std::string& id) const {
    std::lock_guard lock(mutex_);
    for (const ContestDefinition& c : contests_) {
        if (c.id == id) {
            return c;
        }
    }
    return std::nullopt;
}

std::vector<ContestDefinition> ContestSchedule::Open(int64_t nowMs) const {
    std::lock_guard lock(mutex_);
    std::vector<ContestDefinition> open;
    for (const ContestDefinition& c : contests_) {
        if (c.IsOpen(nowMs)) {
            open.push_back(c);
        }
    }
    return open;
}

std::vector<ContestDefinition> ContestSchedule::Finished(int64_t nowMs) const {
    std::vector<ContestDefinition> finished;
    {
        std::lock_guard lock(mutex_);
        for (const ContestDefinition& c : contests_) {
            if (c.IsFinished(nowMs)) {
                finished.push_back(c);
            }
        }
    }
    // Sorts the copies once the lock is released. The stable sort keeps contests with the same end
    // in schedule order, so Last picks the first listed of them.
    std::stable_sort(
        finished.begin(), finished.end(),
        [](const ContestDefinition& a, const ContestDefinition& b) { return a.endMs > b.endMs; });
    return finished;
}

std::optional<ContestDefinition> ContestSchedule::Last(int64_t nowMs) const {
    auto finished = Finished(nowMs);
    if (finished.empty()) {
        return std::nullopt;
    }
    return finished.front();
}

int64_t ContestSchedule::SecondsToNext(int64_t nowMs) const {
    std::lock_guard lock(mutex_);
    std::optional<int64_t> next;
    for (const ContestDefinition& c : contests_) {
        if (c.startMs > nowMs && (!next || c.startMs < *next)) {
            next = c.startMs;
        }
    }
    // Adding 999 rounds up: 1 ms gives 1, 1000 ms gives 1, 1001 ms gives 2. A coming contest
    // therefore never yields 0, which is left to mean none.
    return next ? (*next - nowMs + 999) / 1000 : 0;
}

int ContestSchedule::MaxPoints() const {
    std::lock_guard lock(mutex_);
    int most = 0;
    // The default table counts even when the schedule is empty or every contest has its own table,
    // so the result is at least 300.
    for (const ContestRankReward& row : DefaultContestRewards()) {
        most = std::max(most, row.points);
    }
    for (const ContestDefinition& c : contests_) {
        for (const ContestRankReward& row : c.Rewards()) {
            most = std::max(most, row.points);
        }
    }
    return most;
}

} // namespace gameserver::local
