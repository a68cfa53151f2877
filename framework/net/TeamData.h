#pragma once
// TeamData: a team as the framework server lists it in searches and leaderboards: its id, public
// description, fans, score, the leaderboard move the server reports, and open properties (the
// medal counts among them). A plain value; the team service hands copies to its callers.

#include "framework/data/GenericPropertyData.h"
#include "framework/net/TeamInfo.h"
#include "runtime/json/JsonFields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fw {

// The names, in this lower-case form, are the ids of a team's medal properties.
enum class TeamMedalType { gold = 0, silver = 1, bronze = 2 };

// "gold", "silver", "bronze", or the number for any other value.
std::string TeamMedalTypeName(TeamMedalType type);

struct TeamData {
    std::optional<std::string> id;
    TeamInfo teamInfo;
    std::int32_t fansCount = 0;
    std::int32_t score = 0;
    // Filled by the server when the leaderboard request asks for rank changes.
    std::int32_t rankChange = 0;
    std::vector<GenericPropertyData> properties;

    TeamData() = default;
    TeamData(std::optional<std::string> teamId, TeamInfo teamInfo_, std::int32_t fansCount_,
             std::int32_t score_, std::int32_t rankChange_,
             std::optional<std::vector<GenericPropertyData>> properties_ = std::nullopt)
        : id(std::move(teamId)), teamInfo(std::move(teamInfo_)), fansCount(fansCount_), score(score_),
          rankChange(rankChange_) {
        if (properties_) {
            properties = std::move(*properties_);
        }
    }
    virtual ~TeamData() = default;
    TeamData(const TeamData&) = default;
    TeamData& operator=(const TeamData&) = default;
    TeamData(TeamData&&) = default;
    TeamData& operator=(TeamData&&) = default;

    // The record's JSON text.
    virtual std::string ToString() const;
    // A deep copy: the team description is copied too, so renaming the copy's team leaves this one.
    virtual TeamData Clone() const { return *this; }

    // A copy of the first property with exactly this id; an empty property (not added) when none has.
    GenericPropertyData GetProperty(const std::string& propertyId) const;
    // The medal property's value read as a decimal number; 0 when missing or not a whole number.
    std::int32_t GetMedals(TeamMedalType medalType) const;

    HF_JSON_FIELDS(TeamData, id, teamInfo, fansCount, score, rankChange, properties)
};

} // namespace fw
