/*
 * Holds the log texts and the logic for ranks, level results and the player's progress. Progress
 * changes are made in the record behind Data() and then saved. Gains in level, score and rank are
 * kept only when they exceed the held value, and a matching signal may then be sent; the resets
 * set values back without a signal. Xp drives the rank through the rank table. Signals and the
 * rank model are tested before use, so a missing one just skips its step.
 */
#include "framework/core/extensions/CollectionExtensions.h"
#include "framework/data/GameElementListExtensions.h"
#include "framework/data/LevelStateModel.h"
#include "framework/data/LooseCommit.h"
#include "framework/data/ProgressStateModel.h"

#include <algorithm>

namespace fw {

namespace {
// Its saves commit inside one player action (LooseCommit.h).
[[maybe_unused]] const bool kProgressCountsAsOwned = fw::CountAsOwned("progressState");
} // namespace

std::string ProgressStateData::ToLogString() const {
    return "ProgressStateData: Progress:" + ICollectionExtensions::ArrayString(progress) +
           ", maxLevel:" + std::to_string(maxLevel) + ", rank:" + std::to_string(rankIndex) +
           ", xp:" + std::to_string(xp) + ", topScore:" + std::to_string(topScore);
}

std::string RankConfigData::ToLogString() const {
    return "RankConfigData: Id:" + id + ", Name: " + name + ", Xp:" + std::to_string(xp) +
           ", RankUpTextId:" + rankUpTextId + ", Index:" + std::to_string(index) +
           ",Restrictions:" + ICollectionExtensions::ArrayString(restrictions) +
           ",Properties:" + ICollectionExtensions::ArrayString(properties);
}

std::string MatchStatusName(MatchStatus status) {
    switch (status) {
    case MatchStatus::Lost:
        return "Lost";
    case MatchStatus::Pause:
        return "Pause";
    case MatchStatus::Playing:
        return "Playing";
    case MatchStatus::Ready:
        return "Ready";
    case MatchStatus::Won:
        return "Won";
    }
    // Gives the plain number for a value outside the enumeration.
    return std::to_string(static_cast<int>(status));
}

std::string LevelStateData::ToLogString() const {
    using C = ICollectionExtensions;
    return "[LevelSharedData: LevelConfigId=" + id + ", Score=" + std::to_string(score) +
           ", XpGained=" + std::to_string(xpGained) + ", Status=" + MatchStatusName(status) +
           ", ItemsInUse=" + C::ArrayString(itemsInUse) + ", Progress=" + C::ArrayString(progress) +
           ", CurrenciesEarned=" + C::ArrayString(currenciesEarned) +
           ", Properties=" + C::ArrayString(properties) + "]";
}

// --- RankConfigModel ---

std::optional<RankConfigData> RankConfigModel::GetRank(const std::string& id) const {
    for (const auto& rank : _configs) {
        if (rank.id == id) {
            return rank.Clone();
        }
    }
    return std::nullopt;
}

std::optional<RankConfigData> RankConfigModel::GetRankForXp(int xp) const {
    std::vector<RankConfigData> below;
    for (const auto& rank : _configs) {
        // The comparison is strict: with ranks at 0 and 100 xp, a player with 100 xp still gets
        // the first, and one with 101 gets the second.
        if (rank.xp < xp) {
            below.push_back(rank);
        }
    }
    // Needed before back(), which must not be called on an empty list.
    if (below.empty()) {
        return std::nullopt;
    }
    // After the sort the last entry has the highest xp below the player's; of several with equal
    // xp, the one latest in the table wins.
    std::stable_sort(below.begin(), below.end(), [](const auto& a, const auto& b) { return a.xp < b.xp; });
    return below.back();
}

std::vector<RankConfigData> RankConfigModel::GetRanks() const {
    std::vector<RankConfigData> all = _configs;
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.index < b.index; });
    return all;
}

// --- LevelStateModel ---

LevelStateData LevelStateModel::GetLevel(const std::string& levelConfigId) const {
    if (auto level = GetSharedStateItem(levelConfigId)) {
        return *level;
    }
    // Built only for the caller, so asking about a level does not add a row. Score and xp are 0
    // and the status is Lost, as in any new record.
    LevelStateData level;
    level.id = levelConfigId;
    return level;
}

GameElementData LevelStateModel::GetLevelProgress(const std::string& levelConfigId,
                                                  const std::string& key) const {
    if (auto level = GetSharedStateItem(levelConfigId)) {
        for (const auto& counter : level->progress) {
            if (counter.key == key) {
                return counter;
            }
        }
    }
    return GameElementData::CreateState(key, 0);
}

// --- ProgressStateModel ---

bool ProgressStateModel::ReportLevel(int level) {
    // A replay of a level already reached changes nothing and sends no signal. False therefore
    // means either no new maximum or a failed save.
    if (level <= Data().maxLevel) {
        return false;
    }
    // Set before the signal goes out, so listeners already read the new maximum, though it is
    // saved only after they have run.
    Data().maxLevel = level;
    if (firstWinInLevelSignal) {
        firstWinInLevelSignal->Dispatch(level);
    }
    return Save();
}

bool ProgressStateModel::IncreaseXp(int deltaXp) {
    Data().xp = GameElementData::SaturatedSum(Data().xp, deltaXp, "xp");
    // The result is dropped on purpose of the save below: UpdateRank saves only when the rank
    // rises, while the new xp has to be saved in either case.
    UpdateRank();
    return Save();
}

bool ProgressStateModel::UpdateRank() {
    const auto rank = rankConfigModel ? rankConfigModel->GetRankForXp(Data().xp) : std::nullopt;
    // The rank only rises here: at rankIndex 3, a rank with index 3 or 2 leaves it unchanged.
    // Without a rank model or a fitting rank nothing happens.
    if (!rank || Data().rankIndex >= rank->index) {
        return false;
    }
    Data().rankIndex = rank->index;
    if (rankUpSignal) {
        rankUpSignal->Dispatch(rank->index);
    }
    return Save();
}

bool ProgressStateModel::ReportScore(int score, bool notifyOnTopScore) {
    if (score <= Data().topScore) {
        return false;
    }
    Data().topScore = score;
    // Saved before the signal, unlike in ReportLevel, so listeners run after the save attempt. The
    // signal goes out even if that save failed, and the result still tells of the failure.
    const bool saved = Save();
    if (notifyOnTopScore && topScoreSignal) {
        topScoreSignal->Dispatch(score);
    }
    return saved;
}

bool ProgressStateModel::ResetMaxLevel() {
    Data().maxLevel = 0;
    return Save();
}

bool ProgressStateModel::ResetXp() {
    Data().xp = 0;
    return Save();
}

bool ProgressStateModel::ResetTopScore() {
    Data().topScore = 0;
    return Save();
}

bool ProgressStateModel::ResetRank() {
    // When no rank fits 0 xp, the rank index keeps its value, and the save still runs.
    if (auto rank = rankConfigModel ? rankConfigModel->GetRankForXp(0) : std::nullopt) {
        Data().rankIndex = rank->index;
    }
    return Save();
}

// The pointer leads into the progress list, so it is valid only until a counter is added or
// removed. Callers here use it at once.
GameElementData* ProgressStateModel::FindCounter(const std::string& key) {
    for (auto& counter : Data().progress) {
        if (counter.key == key) {
            return &counter;
        }
    }
    return nullptr;
}

std::optional<GameElementData> ProgressStateModel::GetProgress(const std::string& key) {
    const GameElementData* counter = FindCounter(key);
    return counter ? std::optional<GameElementData>(*counter) : std::nullopt;
}

// A missing counter and one that holds 0 give the same answer; GetProgress tells them apart.
int ProgressStateModel::GetProgressValue(const std::string& key) {
    const GameElementData* counter = FindCounter(key);
    return counter ? counter->value : 0;
}

bool ProgressStateModel::IncreaseProgress(const GameElementData& progress) {
    GameElementListExtensions::Increase(Data().progress, progress);
    return Save();
}

void ProgressStateModel::SetProgress(const std::string& key, int value, GameElementType type) {
    if (GameElementData* counter = FindCounter(key)) {
        // The type argument counts only for a new counter; an existing one keeps its type. The
        // overload that takes a whole element replaces the type too.
        counter->value = value;
    } else {
        Data().progress.emplace_back(type, key, value);
    }
    Save();
}

void ProgressStateModel::SetProgress(const GameElementData& data) {
    if (GameElementData* counter = FindCounter(data.key)) {
        counter->type = data.type;
        counter->value = data.value;
    } else {
        Data().progress.push_back(data);
    }
    Save();
}

bool ProgressStateModel::ResetProgress(const std::string& key, int value) {
    GameElementData* counter = FindCounter(key);
    // Only an existing counter is reset; an unknown key neither creates one nor saves.
    if (!counter) {
        return false;
    }
    *counter = GameElementData::CreateState(key, value);
    return Save();
}

// Compares one held value with the required minimum. The four fixed keys are tested first, so a
// counter with the same key as one of them is never consulted. An unknown key fails even when the
// required value is 0.
bool ProgressStateModel::VerifyRestriction(const GameElementData& restriction) {
    if (restriction.type != GameElementType::State) {
        return false;
    }
    int held = 0;
    const std::string& key = restriction.key;
    if (key == "maxLevel") {
        held = Data().maxLevel;
    } else if (key == "rank") {
        held = Data().rankIndex;
    } else if (key == "xp") {
        held = Data().xp;
    } else if (key == "topScore") {
        held = Data().topScore;
    } else if (const GameElementData* counter = FindCounter(key)) {
        held = counter->value;
    } else {
        return false;
    }
    // Reaching the value is enough: a restriction of "maxLevel" 5 holds at 5 and 6 but not at 4.
    return held >= restriction.value;
}

// The signal carries no values, so listeners must fetch the progress they need themselves.
void ProgressStateModel::PerformAfterSync() {
    if (socialProgressUpdatedSignal) {
        socialProgressUpdatedSignal->Dispatch();
    }
}

} // namespace fw
