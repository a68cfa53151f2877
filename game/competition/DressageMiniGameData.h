#pragma once
// DressageMiniGameData: everything that decides one dressage duel: the league's difficulty row
// (timing-bar zones, pin speed, tap values, the random addend), the opponent's rolled level,
// outfit quality, style points and per-figure tendencies, the figure and camera lists, both sides'
// tap values and the three scores of each side (style, dance move, competition). One instance for
// the whole process, made and bound by DressageMiniGameSceneModule; InitDressageData resets
// everything a duel fills, so a second duel never sees the first one's taps. Nothing is saved.
// Main thread only.
//
// A missing or malformed design-table row falls back to the shipped value (logged), so a broken
// download still plays a duel.

#include "game/core/CsvParser2.h"
#include "game/ui/RoleData.h"

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace base {
class Random;
}

namespace game {

// The judgement of one tap on the timing bar.
enum class ClickResultType { none = 0, miss = 1, pass = 2, Good = 3, Perfect = 4 };

// What the player's pair wears: 2 when any worn item is premium.
enum class UserDUStyleType { None = 0, OnlyRegularItems = 1, AtLastOnePremiunItem = 2 };

// One league's row of "DressageScore". The yellow and red percents are cumulative (yellow holds
// green + yellow, red green + yellow + red); grey stays as read.
struct DressageScoreLeagueGLDData {
    std::string LeagueName;
    float GreenPercentValue = 30, YellowPercentValue = 55, RedPercentValue = 70, GreyPercentValue = 30;
    float PinMoveTime = 1.6f;
    float GreenClickValue = 3, YellowClickValue = 2, RedClickValue = 1, GreyClickValue = 0;
    float ClickValueRandomValue = 10;
    // The league's medal range (from "DressageRankData"), filled when a duel is prepared.
    std::pair<int, int> MedalPair{0, 0};
};

// The design table "DressageScore".
struct DressageScoreGLDData {
    float StylePointValue = 1.5f;
    std::vector<DressageScoreLeagueGLDData> LeagueDataList;
    float DanceMoveScore = 200;
};

// The design table "DressageOpponent": percent chances (lower, same, higher than the player) of the
// opponent's outfit per style type, the factor range on the player's style points per outfit
// quality, and the chances of the opponent's per-figure tendencies.
struct DressageOpponentGLDData {
    std::map<UserDUStyleType, std::array<float, 3>> OpponetDUStyleDic{
        {UserDUStyleType::OnlyRegularItems, {40, 40, 20}}, {UserDUStyleType::AtLastOnePremiunItem, {20, 40, 40}}};
    std::vector<std::pair<float, float>> OppnentPossibleDUStyleValuePairList{{0.6f, 0.9f}, {0.9f, 1.1f}, {1.1f, 1.4f}};
    float LowerThanPlayerMiniGameScore = 35, SameAsPlayerMiniGameScore = 40, HigherThanPlayerMiniGameScore = 25;
};

class DressageMiniGameData {
public:
    // The design data a duel is prepared from.
    struct Tables {
        DressageScoreGLDData score;
        DressageOpponentGLDData opponent;
        // "DressageRankData", "League Info": each league's medal range, in league order.
        std::vector<std::pair<int, int>> leagueMedalRanges;
        // "OpponentsData", "Opponent ID": the names of the rows the opponent's name is drawn from.
        std::vector<std::string> opponentNames;
        // The league's row; the last one for a league beyond the table, the shipped one without rows.
        const DressageScoreLeagueGLDData& League(int leagueIndex) const;
    };
    // Reads the tables; each missing or malformed part keeps its shipped value (logged).
    static Tables ParseTables(const GLDRows& scoreTable, const GLDRows& opponentTable,
                              const GLDRows& rankTable = {}, const GLDRows& opponentsTable = {});
    // The tables as loaded by the game's design data (shipped values where not loaded).
    static Tables LoadedTables();

    DressageMiniGameData();

    // Prepares one duel from the loaded tables, the player's league (from the tournament's medals),
    // the player's level and the engine's random source. Resets every value an earlier duel filled.
    void InitDressageData(bool firstRun, int unlockLevel, UserDUStyleType styleType, int playerStylePoints);
    // The same over given tables, league, player level and random source.
    void Prepare(const Tables& tables, int leagueIndex, int playerLevel, bool firstRun, int unlockLevel,
                 UserDUStyleType styleType, int playerStylePoints, base::Random& random);

    // The player's result of one figure and the opponent's answer to it join both sides' taps.
    void ClickEndSetResultValue(ClickResultType result);
    float GetResultValueFromClickResultType(ClickResultType result) const;
    // The opponent's result for the player's: the next tendency of the list, removed (miss when none
    // is left).
    ClickResultType GetOpponentClickValueFromPlayerClickResult(ClickResultType playerResult);
    // The opponent's result for a tendency: 0 the same, -1 one step worse, 1 one step better; none
    // for any other tendency.
    static ClickResultType OpponentAnswer(ClickResultType playerResult, int tendency);
    static ClickResultType OpponetLowerThanPlayerGetResultType(ClickResultType playerResult);
    static ClickResultType OpponetMoreThanPlayerGetResultType(ClickResultType playerResult);
    // The judgement of a pin position (0..1) on a bar whose zones (whole percents, yellow and red
    // cumulative) are centred on 0.5; the right end of the red zone is outside it.
    static ClickResultType JudgePin(float pin, float green, float yellow, float red);

    // Roll again (also the debug popup's buttons).
    void GetRandomOpponentStyleValueTypeAndLevel();
    void GetOpponentClickValueList();

    // --- Scores (whole numbers) ---
    int GetPlayerStyleScore() const;
    int GetOpponentStyleScore() const;
    int GetPlayerDanceMoveScore() const;
    int GetOpponentDanceMoveScore() const { return GetPlayerDanceMoveScore(); }
    int GetPlayerCompetitionScore() const;
    // Includes DebugOpponentScoreChange in development builds only.
    int GetOpponentCompetitionScore() const;
    int PlayerTotalScore() const;
    int OpponentTotalScore() const;
    // The value of a full score bar; 0 or less when the player has no style points.
    int GetScoreBarMaxValue() const;
    // 1 when the player's total is at least the opponent's (a tie is a win), else 2.
    int GameResult() const { return PlayerTotalScore() >= OpponentTotalScore() ? 1 : 2; }

    float GetPinMoveTime() const { return CurDressageScoreLeagueGLDData.PinMoveTime; }
    float GetGreenPercentValue() const { return CurDressageScoreLeagueGLDData.GreenPercentValue; }
    float GetYellowPercentValue() const { return CurDressageScoreLeagueGLDData.YellowPercentValue; }
    float GetRedPercentValue() const { return CurDressageScoreLeagueGLDData.RedPercentValue; }
    int PlayTrotMode() const { return playTrotMode; }

    void InitDebug() { DebugOpponentScoreChange = 0; }
    void OnClean() {}

    // --- Duel state ---
    int StyleType = static_cast<int>(UserDUStyleType::OnlyRegularItems);
    RoleData OpponentRoleData;
    RoleData OpponentHorseRoleData;
    int DressageCompetitionUnlockLevel = 0;
    int PlayerDUStylePoint = 0;
    int OpponentDUStylePoint = 0;
    float OpponentDUStylePointRandomValue = 0;
    bool FTUE = false;
    DressageScoreGLDData scoreGLD;
    DressageOpponentGLDData opponentGLD;
    int playTrotMode = 1;
    int OpponentLevel = 0;
    // -1 lower, 0 same, 1 higher than the player's outfit.
    int OpponentDUStyleValueType = -1;
    // One tendency per figure still to answer (-1 worse, 0 same, 1 better), consumed from the front.
    std::vector<int> OpponentClickRandomValueList;
    std::vector<int> OpponentClickRandomValueListCopy;
    // Figure kinds: 1 trot, 2 passage, 3 half pass, 4 canter pirouette; cameras equal the figures.
    std::vector<int> PlayerTrotList, OpponentTrotList, PlayerCameraList, OpponentCameraList;
    float TrotTime_1 = 6, TrotTime_2 = 6, TrotTime_3 = 6;
    DressageScoreLeagueGLDData CurDressageScoreLeagueGLDData;
    int leagueIndex = 0;
    // Whole numbers.
    float playerCompetitionScoreRandomValue = 0;
    float opponentCompetitionScoreRandomValue = 0;
    std::string PlayerLeagueName;
    std::vector<float> PlayerResultValueList;
    float playerResultTotalValue = 0;
    std::vector<float> OpponentClickValueList;
    std::string OpponentName, OpponentLeagueName;
    int OpponentMedalCount = 0;
    float OpponentClickTotalValue = 0;
    float lowerThanPlayerDUValue = 0, sameAsPlayerDUValue = 0, higherThanPlayerDUValue = 0;
    // The debug popup's -2000 or +2000 on the opponent's competition score.
    int DebugOpponentScoreChange = 0;
    // Both sides' judgements, in figure order (what the logs and the road show).
    std::vector<ClickResultType> playerClicks, opponentClicks;

private:
    void RollOpponentStyleValueTypeAndLevel(base::Random& random);
    void RollOpponentClickValueList(base::Random& random);
    int _playerLevel = 1;
};

} // namespace game
