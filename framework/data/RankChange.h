#pragma once
// A player's and a team's rank before and after a team sync. A plain value.

#include "runtime/json/JsonFields.h"
#include "runtime/json/JsonMapper.h"

#include <cstdint>
#include <string>

namespace fw {

struct RankChange {
    std::int32_t teamRank = 0;
    std::int32_t previousTeamRank = 0;
    std::int32_t playerRank = 0;
    std::int32_t previousPlayerRank = 0;

    RankChange() = default;
    RankChange(std::int32_t playerRank_, std::int32_t previousPlayerRank_, std::int32_t teamRank_,
               std::int32_t previousTeamRank_)
        : teamRank(teamRank_), previousTeamRank(previousTeamRank_), playerRank(playerRank_),
          previousPlayerRank(previousPlayerRank_) {}
    virtual ~RankChange() = default;
    RankChange(const RankChange&) = default;
    RankChange& operator=(const RankChange&) = default;

    bool IsPlayerRankChanged() const { return playerRank != previousPlayerRank; }
    bool IsTeamRankChanged() const { return teamRank != previousTeamRank; }
    // The record's JSON text (for debugging).
    virtual std::string ToString() const { return json::ToJson(*this); }

    HF_JSON_FIELDS(RankChange, teamRank, previousTeamRank, playerRank, previousPlayerRank)
};

} // namespace fw
