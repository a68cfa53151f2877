/*
 * Offers the team requests as promises, keeps the last known team score and works out the time to
 * the next score reset. A request method creates a promise and passes Send a handler that logs the
 * answer, parses it and then resolves or rejects; the requests that need a country code first go
 * through AfterCountryCode. A join replaces the own team's state, and a team-data or score answer
 * updates the stored score and fires its signal. Init reads the reset time from the parameters, so
 * it belongs before TimeUntilNextTeamScoreReset. Handlers capture the service itself, which is why
 * late answers are checked against _alive.
 */
#include "framework/net/TeamSyncService.h"

#include "framework/core/logging/CoreLogger.h"
#include "framework/data/LMPlayerPrefs.h"
#include "runtime/base/SaturatedTime.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/json/JsonMapper.h"

#include <utility>

namespace fw {

namespace {

// Reads an Ok answer into T; the error text when it is not the expected JSON.
template <class T> bool ReadTeamAnswer(const std::string& response, T& value, std::string& error) {
    // The output value is written only on success; after a failure it is as the caller left it and
    // the error text is filled instead.
    json::JsonResult<T> read = json::FromJson<T>(response);
    if (!read.ok()) {
        error = read.error().ToString();
        return false;
    }
    value = std::move(read.value());
    return true;
}

} // namespace

std::string TeamSyncService::Tag() {
    return StringLoggingExtensions::Bold(StringLoggingExtensions::Colored("TeamSyncService", Colors::teal));
}

// Only warns about an unreadable reset time and leaves the text in place;
// TimeUntilNextTeamScoreReset parses it again and does the fallback to midnight. Without
// parameters _resetTime keeps the value it had.
void TeamSyncService::Init() {
    if (generalParameters) {
        _resetTime = generalParameters->GetString("TeamsResetTime", "00:00:00");
    }
    base::TimeSpan parsed;
    if (!base::TimeSpan::TryParse(_resetTime, parsed)) {
        engine::Debug::LogWarning(Tag() + " TeamsResetTime \"" + _resetTime +
                                  "\" is no time of day; resets at 00:00:00");
    }
}

// Starts one request on the given handler and routes its end to onAnswer. The arguments are moved
// into the routine, so the caller's locals may go out of scope while the request is running.
void TeamSyncService::Send(const std::shared_ptr<TeamSyncConnectionHandler>& handler, Type type,
                           Handler onAnswer, std::int32_t score, TeamData teamData, std::string name,
                           bool flag) {
    // In this case onAnswer runs before Send returns, so the promise a request method gives back
    // may already be rejected.
    if (!handler || !routineRunner) {
        onAnswer(Result::CantReachServer, "TeamSyncService: no team connection");
        return;
    }
    // A weak reference lets the answer be dropped once the service is gone, since onAnswer would
    // use its this pointer. The promise of a dropped answer is not settled by the handler, so code
    // waiting on it must not rely on an end after the service has gone.
    std::weak_ptr<bool> alive = _alive;
    auto guarded = [alive, onAnswer = std::move(onAnswer)](Result result, const std::string& response) {
        if (!alive.expired()) {
            onAnswer(result, response);
        }
    };
    routineRunner->StartCoroutine(
        handler->SendRequest(type, std::move(guarded), score, std::move(teamData), std::move(name), flag));
}

// Logs the answer and tells the handler whether to go on to parsing. The prefix must end with an
// open bracket, as in "(result=", because the closing one is added here.
bool TeamSyncService::LogResponse(const std::string& prefix, Result result,
                                  const std::string& response) const {
    engine::Debug::Log(Tag() + " " + prefix + ConnectionHandler::RequestResultName(result) +
                       ")\nresponse=" + response);
    return result == Result::Ok;
}

TeamData TeamSyncService::CreateTeamData(const std::string& countryCode) {
    (void)countryCode; // the request carries the team's stored country, not the player's
    TeamData data;
    // Without a team state, or without a team, the id stays absent and the address is built with
    // an empty one; RefreshTopIds checks for a team before it gets here.
    data.id = teamStateModel ? teamStateModel->GetTeamId() : std::nullopt;
    const std::optional<std::string> country =
        teamStateModel ? teamStateModel->GetTeamCountry() : std::nullopt;
    // An empty country is treated like a missing one, so countryId is either absent or holds text.
    if (country && !country->empty()) {
        data.teamInfo.countryId = country;
    }
    return data;
}

// The score is saved before the signal fires, so a listener that reads the preference finds the
// new value. GetTeamData falls back on the same preference when its request fails.
void TeamSyncService::NotifyTeamScoreIsUpdated(std::int32_t teamScore) {
    LMPlayerPrefs::SetValue(TeamScorePref, static_cast<int>(teamScore));
    LMPlayerPrefs::Save();
    if (teamScoreUpdatedSignal) {
        teamScoreUpdatedSignal->Dispatch(teamScore);
    }
}

// Runs the next step only after the country code has arrived; the code itself is just logged and
// not passed on. If it cannot be had, the promise is rejected and the step, which would send the
// request, does not run.
template <class T>
void TeamSyncService::AfterCountryCode(const async::Promise<T>& promise, std::function<void()> then) {
    if (!regionalService) {
        promise.Reject("TeamSyncService: no regional service for the country code");
        return;
    }
    // The step captures the service, so it must not run after the service is gone; the check comes
    // before the step is called.
    std::weak_ptr<bool> alive = _alive;
    regionalService->GetCountryCode()
        .Then([alive, then = std::move(then)](const std::string& code) {
            if (alive.expired()) {
                return;
            }
            engine::Debug::Log(Tag() + " CountryCode :" + code);
            then();
        })
        .Catch([promise](const std::exception_ptr& error) { promise.Reject(error); });
}

// The prefix is passed as the name argument, the one this request type reads; score and team data
// are fillers. An empty array in the answer resolves to an empty list and is no error.
async::Promise<std::vector<TeamData>> TeamSyncService::GetTeamsByName(const std::string& namePrefix) {
    async::Promise<std::vector<TeamData>> promise;
    Send(
        connectionHandler, Type::GetTeamsByName,
        [this, promise](Result result, const std::string& response) {
            if (!LogResponse("HandleGetTeamsByNameResponse (result=", result, response)) {
                promise.Reject(response);
                return;
            }
            std::vector<TeamData> teams;
            std::string error;
            if (!ReadTeamAnswer(response, teams, error)) {
                engine::Debug::LogError(Tag() + " HandleGetTeamsByNameResponse: unreadable answer: " + error);
                promise.Reject("Unreadable team search answer: " + error);
                return;
            }
            promise.Resolve(std::move(teams));
        },
        0, {}, namePrefix);
    return promise;
}

// The flag ends up in the address as rankChange=True or rankChange=False, so the server works out
// the moves and this code only passes on the rankChange values it gets.
async::Promise<std::vector<TeamData>> TeamSyncService::GetTopTeams(bool calcRankChanges) {
    async::Promise<std::vector<TeamData>> promise;
    AfterCountryCode(promise, [this, promise, calcRankChanges] {
        Send(
            topTeamsConnectionHandler, Type::GetTeamLeaderboard,
            [this, promise](Result result, const std::string& response) {
                if (!LogResponse("HandleGetTopTeamsResponse (result=", result, response)) {
                    promise.Reject(response);
                    return;
                }
                std::vector<TeamData> teams;
                std::string error;
                if (!ReadTeamAnswer(response, teams, error)) {
                    engine::Debug::LogError(Tag() +
                                            " HandleGetTopTeamsResponse: unreadable answer: " + error);
                    promise.Reject("Unreadable team leaderboard answer: " + error);
                    return;
                }
                promise.Resolve(std::move(teams));
            },
            0, CreateTeamData(""), {}, calcRankChanges);
    });
    return promise;
}

// Asks for the own team's players without checking first that there is a team, unlike
// RefreshTopIds and UpdateTeamScore.
async::Promise<std::vector<TeamStateData>> TeamSyncService::GetTeamTopPlayers() {
    async::Promise<std::vector<TeamStateData>> promise;
    TeamData team;
    team.id = teamStateModel ? teamStateModel->GetTeamId() : std::nullopt;
    Send(
        connectionHandler, Type::GetPlayersLeaderboard,
        [this, promise](Result result, const std::string& response) {
            if (!LogResponse("HandleGetTopPlayersResponse (result=", result, response)) {
                promise.Reject(response);
                return;
            }
            std::vector<TeamStateData> players;
            std::string error;
            if (!ReadTeamAnswer(response, players, error)) {
                engine::Debug::LogError(Tag() + " HandleGetTopPlayersResponse: unreadable answer: " + error);
                promise.Reject("Unreadable top players answer: " + error);
                return;
            }
            promise.Resolve(std::move(players));
        },
        0, std::move(team));
    return promise;
}

async::Promise<RankChange> TeamSyncService::CheckRankChanges() {
    return async::Promise<RankChange>::Rejected(
        "CheckRankChanges: rank changes are not worked out here; ask GetTopTeams with rank changes");
}

async::Promise<TopData> TeamSyncService::RefreshTopIds() {
    // Checked before the country code is asked for, so a player without a team gets the rejection
    // at once and nothing is sent.
    if (!teamStateModel || !teamStateModel->PlayerHasATeam()) {
        return async::Promise<TopData>::Rejected(NoTeamMessage);
    }
    async::Promise<TopData> promise;
    AfterCountryCode(promise, [this, promise] {
        Send(
            connectionHandler, Type::GetTop,
            [this, promise](Result result, const std::string& response) {
                if (!LogResponse("HandleRefreshTopIdsResponse (result=", result, response)) {
                    promise.Reject(response);
                    return;
                }
                TopData top;
                std::string error;
                if (!ReadTeamAnswer(response, top, error)) {
                    engine::Debug::LogError(Tag() +
                                            " HandleRefreshTopIdsResponse: unreadable answer: " + error);
                    promise.Reject("Unreadable top ids answer: " + error);
                    return;
                }
                promise.Resolve(std::move(top));
            },
            0, CreateTeamData(""));
    });
    return promise;
}

async::Promise<TeamStateData> TeamSyncService::JoinTeam(const std::string& teamId) {
    async::Promise<TeamStateData> promise;
    TeamData team;
    // An empty id would leave an empty path segment, so it is replaced and the address reads
    // teams/0/players.
    team.id = teamId.empty() ? std::string("0") : teamId;
    Send(
        connectionHandler, Type::JoinTeam,
        [this, promise](Result result, const std::string& response) {
            if (!LogResponse("HandleJoinTeamResponse (result=", result, response)) {
                promise.Reject(response);
                return;
            }
            TeamStateData state;
            std::string error;
            if (!ReadTeamAnswer(response, state, error)) {
                engine::Debug::LogError(
                    Tag() + " HandleJoinTeamResponse: unreadable answer, team state kept: " + error);
                promise.Reject("Unreadable join answer: " + error);
                return;
            }
            // The state is stored before the promise resolves, so whoever waits on the join
            // already finds the new team in the model. The order also matters because the next
            // step moves the record away. An unreadable answer returned earlier, leaving the old
            // team in place.
            if (teamStateModel) {
                teamStateModel->SetState(state);
            }
            promise.Resolve(std::move(state));
        },
        0, std::move(team));
    return promise;
}

// Both failure paths reject with the last stored score as text, not with an error message, so a
// caller can still show a number; with nothing stored that text is "0".
async::Promise<TeamData> TeamSyncService::GetTeamData(const std::string& teamId) {
    async::Promise<TeamData> promise;
    TeamData team;
    team.id = teamId;
    Send(
        notificationConnectionHandler, Type::GetTeam,
        [this, promise](Result result, const std::string& response) {
            // Read before the answer is handled, so it is the score from before this request.
            const std::string lastScore = std::to_string(LMPlayerPrefs::GetValue(TeamScorePref, 0));
            if (!LogResponse("HandleGetTeamDataResponse (result=", result, response)) {
                promise.Reject(lastScore);
                return;
            }
            TeamData data;
            std::string error;
            if (!ReadTeamAnswer(response, data, error)) {
                engine::Debug::LogError(Tag() + " HandleGetTeamDataResponse: unreadable answer: " + error);
                promise.Reject(lastScore);
                return;
            }
            NotifyTeamScoreIsUpdated(data.score);
            promise.Resolve(std::move(data));
        },
        0, std::move(team));
    return promise;
}

// No team id is passed along: the connection takes it from the team state while building the
// address, hence the check for a team first.
async::Promise<std::int32_t> TeamSyncService::UpdateTeamScore(std::int32_t scoreToAdd) {
    if (!teamStateModel || !teamStateModel->PlayerHasATeam()) {
        return async::Promise<std::int32_t>::Rejected(NoTeamMessage);
    }
    async::Promise<std::int32_t> promise;
    Send(
        topTeamsConnectionHandler, Type::UpdateScore,
        [this, promise](Result result, const std::string& response) {
            if (!LogResponse("HandleUpdateTeamScoreResponse (result=", result, response)) {
                promise.Reject(response);
                return;
            }
            TeamScore score;
            std::string error;
            if (!ReadTeamAnswer(response, score, error)) {
                engine::Debug::LogError(Tag() +
                                        " HandleUpdateTeamScoreResponse: unreadable answer: " + error);
                promise.Reject("Unreadable team score answer: " + error);
                return;
            }
            // The score stored and returned is the one in the server's answer, not a local sum. If
            // 5 is added and the answer says 120, then 120 is saved, signalled and resolved.
            NotifyTeamScoreIsUpdated(score.score);
            promise.Resolve(score.score);
        },
        scoreToAdd);
    return promise;
}

// Gives the time left until the daily reset, never negative. With a reset at 06:00, 05:00 gives
// one hour and 07:00 gives 23 hours.
base::TimeSpan TeamSyncService::TimeUntilNextTeamScoreReset() {
    // A time of day only: anything else (unreadable, negative, a day or more) counts as midnight.
    base::TimeSpan reset;
    if (!base::TimeSpan::TryParse(_resetTime, reset) || reset < base::TimeSpan() ||
        reset >= base::TimeSpan::FromDays(1)) {
        reset = base::TimeSpan();
    }
    // The reset time is a UTC time of day, so the clock is converted before its date and time are
    // taken; using local time would shift the reset by the zone's offset. The device clock stands
    // in when there is no server time.
    const base::DateTime now =
        (serverTime ? serverTime->GetLocalTime() : base::DateTime::Now()).ToUniversalTime();
    // Starts from today's reset; as reset is below one day, the sum stays within today's date.
    base::DateTime next = now.Date() + reset;
    // Strictly later, so at the exact moment of the reset the result is zero and not a full day.
    if (now.TimeOfDay() > reset) {
        // The last day of the calendar has no next midnight: the reset is held at its end.
        next = base::AddSaturated(next, base::SaturatedSpan(1, base::SecondsPerDay));
    }
    return next - now;
}

} // namespace fw
