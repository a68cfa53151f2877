/*
 * Maps each team request type to its method, address, body and log name, and hands the result to
 * the retrying send of the base connection. SendRequest wraps the arguments in a prepare step, and
 * that step calls BuildRequest to make the address. The player's name and image come from the
 * social state and the own team's id from the team state, both read while the request is built.
 * SendRequest only returns the routine; nothing is sent until the caller starts it.
 */
#include "framework/net/TeamSyncConnectionHandler.h"

#include "runtime/base/Format.h"
#include "runtime/json/JsonMapper.h"

#include <utility>

namespace fw {

namespace {

// One space: the body of the requests posted without content.
const std::string kTeamEmptyBody = " ";

} // namespace

std::string TeamSyncConnectionHandler::TeamRequestTypeName(TeamRequestType type) {
    switch (type) {
    case TeamRequestType::AddTeam:
        return "AddTeam";
    case TeamRequestType::JoinTeam:
        return "JoinTeam";
    case TeamRequestType::GetTeamsByName:
        return "GetTeamsByName";
    case TeamRequestType::GetTeamLeaderboard:
        return "GetTeamLeaderboard";
    case TeamRequestType::GetPlayersLeaderboard:
        return "GetPlayersLeaderboard";
    case TeamRequestType::GetTop:
        return "GetTop";
    case TeamRequestType::GetTeam:
        return "GetTeam";
    case TeamRequestType::UpdateScore:
        return "UpdateScore";
    }
    return std::to_string(static_cast<int>(type));
}

// Without a social state both values are empty but the keys stay, giving playerName=&playerImage=.
std::string TeamSyncConnectionHandler::PlayerQuery() const {
    const std::string name = socialStateModel ? socialStateModel->GetPlayerName() : std::string();
    const std::string image = socialStateModel ? socialStateModel->GetProfileImage().value : std::string();
    return base::Format("{0}={1}&{2}={3}", "playerName", EscapeQueryValue(name), "playerImage",
                        EscapeQueryValue(image));
}

TeamSyncConnectionHandler::TeamRequest
TeamSyncConnectionHandler::BuildRequest(TeamRequestType type, std::int32_t score, const TeamData& teamData,
                                        const std::string& name, bool flag) const {
    // The formats below put no separator between this address and "teams", so it has to end with a
    // slash.
    const std::string& base = Url();
    // Worked out for every type, though only the addresses with a team in the path use it. An
    // absent id leaves an empty segment, as in teams//players, so callers should supply one.
    const std::string teamId = EscapePathSegment(teamData.id.value_or(""));
    switch (type) {
    case TeamRequestType::AddTeam:
        // The record goes out as UTF-8, so team names in any script arrive as typed.
        return {true, base::Format("{0}{1}?{2}", base, "teams", PlayerQuery()), json::ToJson(teamData),
                "AddTeamRequest"};
    case TeamRequestType::JoinTeam:
        return {true, base::Format("{0}{1}/{2}/{3}?{4}", base, "teams", teamId, "players", PlayerQuery()),
                kTeamEmptyBody, "JoinTeamRequest"};
    case TeamRequestType::GetTeamsByName:
        return {false,
                base::Format("{0}{1}?{2}={3}", base, "teams", "query", EscapeQueryValue(name)),
                {},
                "GetTeamsByNameRequest"};
    case TeamRequestType::GetTeamLeaderboard:
        // The flag is written as the words True and False, with a capital, because base::Format is
        // given text here and not a bool.
        return {false,
                base::Format("{0}{1}/{2}?{3}={4}", base, "teams", "leaderboard", "rankChange",
                             flag ? "True" : "False"),
                {},
                "GetTopTeamsRequest"};
    case TeamRequestType::GetPlayersLeaderboard:
        return {false,
                base::Format("{0}{1}/{2}/{3}", base, "teams", teamId, "leaderboard"),
                {},
                "GetTopPlayersRequest"};
    case TeamRequestType::GetTop:
        return {false,
                base::Format("{0}{1}/{2}/{3}?{4}={5}", base, "teams", teamId, "top", "country",
                             EscapeQueryValue(teamData.teamInfo.countryId.value_or(""))),
                {},
                "GetTopRequest"};
    case TeamRequestType::GetTeam:
        return {false, base::Format("{0}{1}/{2}", base, "teams", teamId), {}, "GetTeamRequest"};
    case TeamRequestType::UpdateScore: {
        // The team comes from the own team's state and not from teamData, so a caller passes just
        // the score. Placeholder 3 serves twice, as path segment and as query key: team 7 with
        // score 50 gives teams/7/score?score=50.
        const std::string ownTeam =
            EscapePathSegment(teamStateModel ? teamStateModel->GetTeamId().value_or("") : std::string());
        return {true, base::Format("{0}{1}/{2}/{3}?{3}={4}", base, "teams", ownTeam, "score", score),
                kTeamEmptyBody, "UpdateScoreRequest"};
    }
    }
    // Reached only by a value outside the enum; the result is a GET with an empty address.
    return {};
}

engine::Routine TeamSyncConnectionHandler::SendRequest(TeamRequestType type, Callback callback,
                                                       std::int32_t score, TeamData teamData,
                                                       std::string name, bool flag) {
    // Built anew for every attempt, each request keeping its own, so overlapping team requests never
    // read one another's address or answer.
    Prepare prepare = [this, type, score, teamData = std::move(teamData), name = std::move(name),
                       flag]() -> std::optional<PreparedRequest> {
        // The arguments are copies held by this closure, but the own team, player name and image
        // are read afresh, so a retry carries their current values. The closure also holds this,
        // so the handler has to outlive the routine.
        TeamRequest request = BuildRequest(type, score, teamData, name, flag);
        PreparedRequest prepared;
        prepared.logName = std::move(request.logName);
        prepared.url = std::move(request.url);
        // Only a post sets a body; for the other types prepared.body keeps its initial value.
        if (request.post) {
            prepared.body = std::move(request.body);
            prepared.logBody = std::string();
        }
        return prepared;
    };
    return SendWithRetries(TeamRequestTypeName(type), std::move(prepare), std::move(callback));
}

} // namespace fw
