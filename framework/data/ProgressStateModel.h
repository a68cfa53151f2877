#pragma once
// The player's progress: highest level, experience and the rank it reaches, top score and named
// counters; checks State restrictions. Changing operations answer the save's result. Bound as a
// cross-context singleton; main thread only.

#include "framework/data/ProgressSignals.h"
#include "framework/data/ProgressStateData.h"
#include "framework/data/RankConfigModel.h"
#include "framework/data/StateModel.h"

#include <memory>
#include <optional>
#include <string>

namespace fw {

class ProgressStateModel : public StateModel<ProgressStateData> {
    HF_INJECTABLE(ProgressStateModel, StateModelBase);

public:
    HF_INJECT(std::shared_ptr<RankConfigModel>, rankConfigModel);
    HF_INJECT(std::shared_ptr<RankUpSignal>, rankUpSignal);
    HF_INJECT(std::shared_ptr<TopScoreSignal>, topScoreSignal);
    HF_INJECT(std::shared_ptr<FirstWinInLevelSignal>, firstWinInLevelSignal);
    HF_INJECT(std::shared_ptr<SocialProgressUpdatedSignal>, socialProgressUpdatedSignal);

    int GetMaxLevel() { return Data().maxLevel; }
    int GetXp() { return Data().xp; }
    int GetTopScore() { return Data().topScore; }
    int GetRank() { return Data().rankIndex; }

    // A level above the highest: stored, FirstWinInLevelSignal, saved. Otherwise false, no save.
    bool ReportLevel(int level);
    // Experience beyond the 32-bit range stays at its bound (logged).
    bool IncreaseXp(int deltaXp);
    // Raises the rank to the one the experience reached; ranks never go down.
    bool UpdateRank();
    // A score above the top score: stored and saved (the result is the save's), then TopScoreSignal
    // when asked. Otherwise false, no save.
    bool ReportScore(int score, bool notifyOnTopScore);
    bool ResetMaxLevel();
    bool ResetXp();
    bool ResetTopScore();
    bool ResetRank();

    std::optional<GameElementData> GetProgress(const std::string& key);
    int GetProgressValue(const std::string& key);
    bool IncreaseProgress(const GameElementData& progress);
    bool IncreaseProgress(const std::string& key, int value) {
        return IncreaseProgress(GameElementData::CreateState(key, value));
    }
    // The counter's value becomes `value` (its type stays); a missing counter is appended.
    void SetProgress(const std::string& key, int value, GameElementType type);
    // The counter takes the element's type and value; a missing counter is appended.
    void SetProgress(const GameElementData& data);
    // Replaces the counter by a State element; false without saving when there is none.
    bool ResetProgress(const std::string& key, int value);

    bool VerifyRestriction(const GameElementData& restriction);

    void PerformAfterSync() override;

private:
    GameElementData* FindCounter(const std::string& key);
};

} // namespace fw
