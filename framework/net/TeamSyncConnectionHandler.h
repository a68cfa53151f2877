#pragma once
// TeamSyncConnectionHandler: sends the team requests of the framework server (create and join a
// team, search by name, the team leaderboard, a team's top players, the top ids around a team, one
// team's data, the own team's score update). It reuses the framework connection's base address,
// headers, answer evaluation and retry rule (3 attempts, 0.5 s apart, for no internet, unreachable
// server and server error), and adds the catalogue of team addresses and bodies. Every request in
// flight keeps its own address, headers and answer, so requests may overlap on the one handler.
// The new-team record is sent as UTF-8.
// One instance, bound to itself as a cross-context singleton; the team service is its user.

#include "framework/net/ConnectionHandler.h"
#include "framework/net/RegionalService.h"
#include "framework/net/TeamData.h"
#include "framework/net/TeamStateModel.h"
#include "framework/services/social/SocialStateModel.h"

#include <cstdint>
#include <memory>
#include <string>

namespace fw {

class TeamSyncConnectionHandler : public ConnectionHandler {
    HF_INJECTABLE(TeamSyncConnectionHandler, ConnectionHandler);

public:
    enum class TeamRequestType {
        AddTeam = 1,
        JoinTeam = 2,
        GetTeamsByName = 3,
        GetTeamLeaderboard = 4,
        GetPlayersLeaderboard = 5,
        GetTop = 6,
        GetTeam = 7,
        UpdateScore = 8,
    };

    HF_INJECT(std::shared_ptr<TeamStateModel>, teamStateModel);
    HF_INJECT(std::shared_ptr<SocialStateModel>, socialStateModel);
    HF_INJECT(std::shared_ptr<RegionalService>, regionalService);

    // One request as it is sent: method, address, body (none for GET) and the name it is logged by.
    struct TeamRequest {
        bool post = false;
        std::string url;
        std::string body;
        std::string logName;
    };

    // A frame-stepped routine for the caller to start: sends the request with retries and calls the
    // callback exactly once at its end with the result and the answer (or error) text of the last
    // attempt. Each type reads only its own arguments (see BuildRequest).
    engine::Routine SendRequest(TeamRequestType type, Callback callback, std::int32_t score = 0,
                                TeamData teamData = {}, std::string name = {}, bool flag = false);

    // The request of a type: `teamData` for AddTeam (its JSON is the body), JoinTeam,
    // GetPlayersLeaderboard, GetTop and GetTeam; `teamData` and `flag` (rank changes) for
    // GetTeamLeaderboard; `name` for GetTeamsByName; `score` for UpdateScore. Ids go into the path
    // percent-encoded, query values escaped; an absent id or country is written as nothing.
    TeamRequest BuildRequest(TeamRequestType type, std::int32_t score, const TeamData& teamData,
                             const std::string& name, bool flag) const;

    static std::string TeamRequestTypeName(TeamRequestType type);

private:
    std::string PlayerQuery() const;
};

} // namespace fw
