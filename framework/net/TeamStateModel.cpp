/*
 * Implements the team records' JSON text and property lookups, and the changes to the player's own
 * team state. The setters edit the live record and then save it. SetState also fires the update
 * signal, after the save, so listeners meet a record that is already stored; PerformAfterSync
 * fires it without saving.
 */
#include "framework/net/TeamStateModel.h"

#include "framework/net/TeamData.h"
#include "runtime/json/JsonMapper.h"

#include <charconv>

namespace fw {

std::string TeamInfo::ToString() const {
    return json::ToJson(*this);
}

std::string TeamStateData::ToLogString() const {
    return json::ToJson(*this);
}

std::string TeamMedalTypeName(TeamMedalType type) {
    switch (type) {
    case TeamMedalType::gold:
        return "gold";
    case TeamMedalType::silver:
        return "silver";
    case TeamMedalType::bronze:
        return "bronze";
    }
    return std::to_string(static_cast<int>(type));
}

std::string TeamData::ToString() const {
    return json::ToJson(*this);
}

GenericPropertyData TeamData::GetProperty(const std::string& propertyId) const {
    for (const GenericPropertyData& property : properties) {
        if (property.id == propertyId) {
            return property;
        }
    }
    return GenericPropertyData{};
}

std::int32_t TeamData::GetMedals(TeamMedalType medalType) const {
    const std::string value = GetProperty(TeamMedalTypeName(medalType)).value;
    std::int32_t count = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), count);
    // The whole text must be a number that fits 32 bits: "12" gives 12, while "12x" stops early,
    // "+5" has a sign from_chars does not take and "3000000000" overflows, so these give 0.
    if (value.empty() || error != std::errc{} || end != value.data() + value.size()) {
        return 0;
    }
    return count;
}

bool TeamStateModel::PlayerHasATeam() {
    const std::optional<std::string>& id = Data().teamInfo.id;
    return id.has_value() && !id->empty();
}

void TeamStateModel::SetPlayerName(const std::string& name) {
    Data().playerName = name;
    Save();
}

// An equal or lower score returns before the save, so the stored score cannot go down through this
// method.
void TeamStateModel::SetScore(std::int32_t score) {
    if (score <= Data().score) {
        return;
    }
    Data().score = score;
    Save();
}

void TeamStateModel::SetState(const TeamStateData& teamStateData) {
    ReplaceRecord(teamStateData.Clone());
    Save();
    Notify();
}

void TeamStateModel::PerformAfterSync() {
    Notify();
}

void TeamStateModel::Notify() {
    if (teamStateUpdatedSignal) {
        teamStateUpdatedSignal->Dispatch();
    }
}

} // namespace fw
