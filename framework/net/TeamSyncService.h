#pragma once
// TeamSyncService: the team features over the framework server. Each operation starts a team
// request on the routine runner and answers a promise at once; the answer is read into the team
// records and settles it (any result but Ok, or an answer that is not the expected JSON, rejects).
// A join stores the new team state; every team score that arrives is kept in the preference
// "TeamScore" and announced by TeamScoreUpdatedSignal. The team score resets daily at the general
// parameter "TeamsResetTime" (UTC, by the game's clock). A cross-context singleton of the main
// context; main thread only.

#include "framework/data/GeneralParameterConfigModel.h"
#include "framework/data/ProgressSignals.h"
#include "framework/kernel/injection/MainContext.h"
#include "framework/net/ITeamSyncService.h"
#include "framework/net/PlayerInfoService.h"
#include "framework/net/RegionalService.h"
#include "framework/net/TeamStateModel.h"
#include "framework/net/TeamSyncConnectionHandler.h"
#include "framework/services/IServerTime.h"
#include "runtime/inject/Injectable.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace fw {

class TeamSyncService : public ITeamSyncService {
    HF_INJECTABLE(TeamSyncService);

public:
    static constexpr const char* TeamScorePref = "TeamScore";
    static constexpr const char* NoTeamMessage =
        "Error : Attempted to update team score before a team was joined";

    // The score update's answer: the team's score after it.
    struct TeamScore {
        std::int32_t score = 0;
        HF_JSON_FIELDS(TeamScore, score)
    };

    HF_INJECT(std::shared_ptr<TeamStateModel>, teamStateModel);
    HF_INJECT(std::shared_ptr<TeamSyncConnectionHandler>, connectionHandler);
    HF_INJECT(std::shared_ptr<TeamSyncConnectionHandler>, notificationConnectionHandler);
    HF_INJECT(std::shared_ptr<TeamSyncConnectionHandler>, topTeamsConnectionHandler);
    HF_INJECT(std::shared_ptr<IRoutineRunner>, routineRunner);
    HF_INJECT(std::shared_ptr<RegionalService>, regionalService);
    HF_INJECT(std::shared_ptr<PlayerInfoService>, playerInfoService);
    HF_INJECT(std::shared_ptr<IServerTime>, serverTime);
    HF_INJECT(std::shared_ptr<GeneralParameterConfigModel>, generalParameters);
    HF_INJECT(std::shared_ptr<RankChangedSignal>, rankChangedSignal);
    HF_INJECT(std::shared_ptr<TeamScoreUpdatedSignal>, teamScoreUpdatedSignal);

    TeamSyncService() = default;
    TeamSyncService(const TeamSyncService&) = delete;
    TeamSyncService& operator=(const TeamSyncService&) = delete;

    // Reads the reset time of day ("TeamsResetTime", "00:00:00" by default).
    void Init();
    HF_POST_CONSTRUCT(Init);

    async::Promise<std::vector<TeamData>> GetTeamsByName(const std::string& namePrefix) override;
    // Asks for the country first; when that fails, rejects with the country error.
    async::Promise<std::vector<TeamData>> GetTopTeams(bool calcRankChanges) override;
    // Without a team it asks for the top players of an empty team id.
    async::Promise<std::vector<TeamStateData>> GetTeamTopPlayers() override;
    // Rank changes are not worked out on the device: rejects at once, so no caller waits for ever.
    async::Promise<RankChange> CheckRankChanges() override;
    // Needs a team; asks for the country first and rejects with its error when that fails.
    async::Promise<TopData> RefreshTopIds() override;
    // An absent or empty id joins team "0". Stores and announces the new team state.
    async::Promise<TeamStateData> JoinTeam(const std::string& teamId) override;
    // Announces the team's score; a failure rejects with the last stored team score in decimal.
    async::Promise<TeamData> GetTeamData(const std::string& teamId) override;
    // Needs a team; announces and answers the team's new score.
    async::Promise<std::int32_t> UpdateTeamScore(std::int32_t scoreToAdd) override;
    // From now (the game's clock, in UTC) to the next daily reset; zero at the reset instant.
    base::TimeSpan TimeUntilNextTeamScoreReset() override;

    const std::string& resetTime() const { return _resetTime; }
    static std::string Tag();

private:
    using Result = ConnectionHandler::RequestResult;
    using Handler = std::function<void(Result, const std::string&)>;
    using Type = TeamSyncConnectionHandler::TeamRequestType;

    void Send(const std::shared_ptr<TeamSyncConnectionHandler>& handler, Type type, Handler onAnswer,
              std::int32_t score = 0, TeamData teamData = {}, std::string name = {}, bool flag = false);
    // Logs the answer; true when it is Ok.
    bool LogResponse(const std::string& prefix, Result result, const std::string& response) const;
    TeamData CreateTeamData(const std::string& countryCode);
    void NotifyTeamScoreIsUpdated(std::int32_t teamScore);
    // Runs `then` once the country code is known; rejects `promise` with the country error otherwise.
    template <class T> void AfterCountryCode(const async::Promise<T>& promise, std::function<void()> then);

    std::string _resetTime = "00:00:00";
    // Answers that arrive after the service is gone only reject their promise.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace fw
