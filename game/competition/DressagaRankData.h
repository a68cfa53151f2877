#pragma once
// DressagaRankData: one record of the dressage tournament's ranking: a league of "League Info", a
// place range of "Reward Range", a row of a rank list (a rider or the player), or a finished
// season's result kept in the tournament save under its season number. Plain value; whoever
// builds one owns it. A stored season holds its reward (content text and amounts) and the
// gold-league flag; the reward is rebuilt from the content text when read back. Its window is
// written in the game save's date format; records written before hold Unix seconds, which the
// tournament save reads back as the same instants.

#include "game/core/CsvParser2.h"
#include "game/core/GameRewardData.h"
#include "runtime/base/DateTime.h"
#include "runtime/json/JsonFields.h"

#include <string>

namespace game {

struct DressagaRankData {
    static constexpr int kGoldLeagueMin = 9999999;

    int typeIndex = 0;
    GameRewardData reward;
    std::string rewardContent;
    int rangeMin = 0;
    int rangeMax = 0;
    int leagueIndex = 0;
    std::string leagueId;
    bool isMe = false;
    int rank = 50;
    std::string playerName;
    int medal = 0;
    int Season = 0;
    // The closed season's week; MinValue when not known (never set or unreadable).
    base::DateTime StartTime = base::DateTime::MinValue;
    base::DateTime EndTime = base::DateTime::MinValue;
    bool ParticipateState = false;
    bool Processed = false;
    int LastRank = 50;

    HF_JSON_FIELDS(DressagaRankData, typeIndex, rewardContent, rangeMin, rangeMax, leagueIndex, leagueId, isMe, rank,
                   playerName, medal, Season, StartTime, EndTime, ParticipateState, Processed, LastRank)

    DressagaRankData() = default;
    // From a table row: mode 0 a league row (id 0, lowest 2, highest 3, reward 4), mode 2 a reward
    // range row (first place 1, last place 2, reward 3), mode 1 a rider (name 0, medals 1).
    DressagaRankData(const GLDRow& row, int mode);
    // A rank-list row of a rider or of the player.
    DressagaRankData(std::string name, int medals, bool me);

    bool isGoldLeague() const { return rangeMax > kGoldLeagueMin; }
    // The reward of the stored content (after a reload of a saved record).
    void RebuildReward();
};

} // namespace game
