#pragma once
// ITeamSyncService: the promise-based face of the team features (search, leaderboards, the top ids,
// joining a team, one team's data, the own team's score and the daily score reset). Every request
// operation answers a pending promise at once and settles it from the server's answer; none of them
// throws. TeamSyncService implements it; the main context binds it as a cross-context singleton.

#include "framework/data/RankChange.h"
#include "framework/net/TeamData.h"
#include "framework/net/TeamStateData.h"
#include "framework/net/TopData.h"
#include "runtime/async/Promise.h"
#include "runtime/base/TimeSpan.h"
#include "runtime/inject/Signal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fw {

// Fired with every team score that arrives from the server.
class TeamScoreUpdatedSignal : public inject::Signal<std::int32_t> {};

class ITeamSyncService {
public:
    virtual ~ITeamSyncService() = default;
    virtual async::Promise<std::vector<TeamData>> GetTeamsByName(const std::string& namePrefix) = 0;
    virtual async::Promise<std::vector<TeamData>> GetTopTeams(bool calcRankChanges) = 0;
    virtual async::Promise<std::vector<TeamStateData>> GetTeamTopPlayers() = 0;
    virtual async::Promise<RankChange> CheckRankChanges() = 0;
    virtual async::Promise<TopData> RefreshTopIds() = 0;
    virtual async::Promise<TeamStateData> JoinTeam(const std::string& teamId) = 0;
    virtual async::Promise<TeamData> GetTeamData(const std::string& teamId) = 0;
    virtual async::Promise<std::int32_t> UpdateTeamScore(std::int32_t scoreToAdd) = 0;
    virtual base::TimeSpan TimeUntilNextTeamScoreReset() = 0;
};

} // namespace fw
