#pragma once
// NakamaLeaderboardRecord: one leaderboard record of the library, with its rank and score read once
// from their decimal texts when the record is set. A rank that is missing or no number reads as the
// largest 64-bit value (never 0, which would read as a top place); such a score reads as 0. Made by
// the leaderboard records of NakamaGameplay; a plain object shared by the records that list it.

#include "online/client/INakamaApiObjectWrapper.h"
#include "online/client/IServerLeaderboardRecord.h"
#include "runtime/gameserver/ApiLeaderboard.h"

#include <limits>

#include <optional>

namespace online {

class NakamaLeaderboardRecord : public IServerLeaderboardRecord,
                                public INakamaApiObjectWrapper<std::optional<gameserver::ApiLeaderboardRecord>> {
public:
    static constexpr std::int64_t kUnknownRank = std::numeric_limits<std::int64_t>::max();

    NakamaLeaderboardRecord() = default;

    std::optional<std::string> LeaderboardId() const override;
    std::optional<std::string> OwnerId() const override;
    std::int64_t Rank() const override { return rank_; }
    void set_Rank(std::int64_t rank) { rank_ = rank; }
    std::int64_t Score() const override { return score_; }
    void set_Score(std::int64_t score) { score_ = score; }
    std::optional<std::string> Metadata() const override;

    const std::optional<gameserver::ApiLeaderboardRecord>& ApiObject() const override { return apiObject_; }
    void set_ApiObject(std::optional<gameserver::ApiLeaderboardRecord> apiObject) override;

    // "ApiObject: <record>"
    std::string ToString() const override;

private:
    std::int64_t rank_ = kUnknownRank;
    std::int64_t score_ = 0;
    std::optional<gameserver::ApiLeaderboardRecord> apiObject_;
};

} // namespace online
