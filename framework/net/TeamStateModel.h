#pragma once
// TeamStateModel: the persisted state of the player's own team (state row "teamState"): which team
// the player is in, the player's score and name in it. A new or empty row means no team. Saves after
// every change; TeamStateUpdatedSignal fires when the record was replaced (a join) or reloaded by a
// sync. Bound as a cross-context singleton by the main context.

#include "framework/data/StateModel.h"
#include "framework/net/TeamStateData.h"
#include "runtime/inject/Signal.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace fw {

// Fired whenever the own team's state record was replaced or reloaded.
class TeamStateUpdatedSignal : public inject::Signal<> {};

class TeamStateModel : public StateModel<TeamStateData> {
    HF_INJECTABLE(TeamStateModel, StateModelBase);

public:
    HF_INJECT(std::shared_ptr<TeamStateUpdatedSignal>, teamStateUpdatedSignal);

    // True when the own team's id is present and not empty.
    bool PlayerHasATeam();
    // The team's id (not the member row's); absent without a team.
    std::optional<std::string> GetTeamId() { return Data().teamInfo.id; }
    std::int32_t GetScore() { return Data().score; }
    std::optional<std::string> GetTeamCountry() { return Data().teamInfo.countryId; }
    std::string GetTeamName() { return Data().teamInfo.name; }
    std::string GetPlayerName() { return Data().playerName; }
    void SetPlayerName(const std::string& name);
    // Stores and saves only a score above the stored one.
    void SetScore(std::int32_t score);
    // The live record, not a copy: a change made to it is written by the next save.
    TeamStateData& GetState() { return Data(); }
    // Replaces the record, saves it and fires TeamStateUpdatedSignal.
    void SetState(const TeamStateData& teamStateData);

    void PerformAfterSync() override;

private:
    void Notify();
};

} // namespace fw
