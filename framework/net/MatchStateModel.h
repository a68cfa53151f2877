#pragma once
// The player's current match: a start (with or without a level, with a drawn or given seed),
// score, experience, currencies and progress counters reported while it runs, and an end with a
// result that reports the level to analytics, moves the earnings into the player's progress, keeps
// the best result per level, raises MatchEndSignal, asks for a sync and saves the row
// "matchState". The row is saved only at the end of a match. The match's random values come from
// a generator seeded at every start, so one seed gives one sequence. Bound as a cross-context
// singleton; main thread only.
#include "framework/data/CurrencyStateData.h"
#include "framework/data/CurrencyStateModel.h"
#include "framework/data/InventoryStateModel.h"
#include "framework/data/LevelStateModel.h"
#include "framework/data/ProgressStateModel.h"
#include "framework/data/StateModel.h"
#include "framework/net/MatchSignals.h"
#include "framework/net/MatchStateData.h"
#include "framework/net/ModelSyncService.h"
#include "framework/services/platform/PlatformServices.h"
#include "framework/services/social/SocialStateModel.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace fw {

class MatchStateModel : public StateModel<MatchStateData> {
    HF_INJECTABLE(MatchStateModel, StateModelBase);

public:
    // The seed and the level that a start draws or leaves out.
    static constexpr int RandomSeed = -1;
    static constexpr const char* NoLevel = "-1";

    HF_INJECT(std::shared_ptr<MatchStartSignal>, matchStartSignal);
    HF_INJECT(std::shared_ptr<MatchEndSignal>, matchEndSignal);
    HF_INJECT(std::shared_ptr<MatchScoreUpdatedSignal>, matchScoreUpdateSignal);
    HF_INJECT(std::shared_ptr<ProgressStateModel>, progressStateModel);
    HF_INJECT(std::shared_ptr<CurrencyStateModel>, currencyStateModel);
    HF_INJECT(std::shared_ptr<InventoryStateModel>, inventoryStateModel);
    HF_INJECT(std::shared_ptr<LevelStateModel>, levelStateModel);
    HF_INJECT(std::shared_ptr<SocialStateModel>, socialStateModel);
    HF_INJECT(std::shared_ptr<fw::IAnalyticsService>, analyticsService);
    HF_INJECT(std::shared_ptr<ISyncService>, syncService);

    bool SyncDataOnMatchEnd = true;

    // The progress counter that ranks the results of a level before the score does.
    virtual void SetLeadingProgressType(const std::string& progressKey);
    virtual void StartMatch();
    virtual void StartMatchInLevel(int levelConfigId);
    virtual void StartMatchInLevel(const std::string& levelConfigId);
    virtual void StartMatchWithSeed(int seed);
    // Seed -1 draws a fresh seed; level "-1" is a match without a level.
    virtual void StartMatchInLevelWithSeed(int seed, const std::string& levelConfigId);
    // Only a match that is Playing or Pause ends; anything else is logged and changes nothing.
    virtual void EndMatch(MatchStatus result);

    // The local player's record itself; an empty player list gets a new local player first.
    PlayerMatchData& Player();
    MatchStatus GetMatchStatus() { return Player().matchStatus; }
    // Raises MatchScoreUpdatedSignal with the score held before a change.
    bool SetScore(int score);
    bool IncreaseScore(int amount) { return SetScore(Player().score + amount); }
    // The local player's score for an empty id; that player's otherwise (0 when none has the id).
    int GetScore(const std::string& profileId = {});
    bool IncreaseXp(int amount);
    // Grants the amount to the wallet at once and counts it as earned in the match.
    bool IncreaseCurrencyEarned(CurrenciesType key, int value);
    // A copy of the match's counter; a State element (key, 0) when there is none.
    GameElementData GetProgress(const std::string& key);
    // False (nothing written) when only a higher value may be written and the value is lower.
    bool SetProgress(const std::string& key, int value, bool setOnlyIfHigher);
    bool IncreaseProgress(const std::string& key, int amount);

    std::optional<std::string> GetLevel();
    std::optional<LevelMatchData> GetLevelData();
    int MatchSeed();
    // A copy of the first player of that profile id; none when no player has it.
    std::optional<PlayerMatchData> GetPlayer(const std::string& profileId);
    std::vector<PlayerMatchData> GetPlayers();
    // Replaces the entry of the same player (the profile's player id); false when none has it.
    bool SetPlayer(const PlayerMatchData& player);

    // The next value of the match generator in [0, 1).
    float GetRandValue();
    // min + value * (max - min), floored.
    int GetRandValue(int min, int max);
    float GetRandValue(float min, float max);

private:
    double NextDouble();
    void ReportLevelSummaryToAnalytics();
    void UpdatePlayerProgress();
    void UpdateLevelState();
    // The level of the match as a number; none when it has no level or the id is not a number.
    std::optional<int> LevelNumber();

    std::mt19937 _random;
    std::optional<std::string> _leadingProgressType;
};

} // namespace fw
