#pragma once
// TeamStateData: one player's membership in a team, the record of the own team's state (state row
// "teamState") and the element of a team's top-players list. A new record has an empty team
// description, which means "no team". Owned by TeamStateModel, or by the caller of a team request.

#include "framework/data/IStateData.h"
#include "framework/net/TeamInfo.h"
#include "runtime/json/JsonFields.h"

#include <cstdint>
#include <string>

namespace fw {

struct TeamStateData : IStateData {
    TeamInfo teamInfo;
    // The member row's id as the server sends it; only stored and passed on.
    std::int64_t id = 0;
    std::int32_t score = 0;
    std::int32_t fansCount = 0;
    std::string playerName;
    std::string playerImage;

    std::string GetStateName() const override { return "teamState"; }
    // The record's JSON text.
    std::string ToLogString() const override;
    TeamStateData Clone() const { return *this; }

    HF_JSON_FIELDS(TeamStateData, teamInfo, id, score, fansCount, playerName, playerImage)
};

} // namespace fw
