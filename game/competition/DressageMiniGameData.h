#pragma once
// DressageMiniGameData: the scoring data of one dressage duel: the league's timing windows, pin
// speed and tap values (design table "DressageScore"), the opponent's drawn style level, style
// points and answers to the player's taps (design table "DressageOpponent"), both sides' taps and
// scores, the figure and camera lists, and the opponent's generated looks. One instance for the
// whole process, made and bound by DressageMiniGameSceneModule; InitDressageData resets everything a
// duel fills. Main thread only.
//
// A missing or malformed table row falls back to the shipped value (logged), so a broken download
// still plays a duel.

#include "game/core/CsvParser2.h"
#include "game/ui/RoleData.h"

#include <string>
#include <vector>

namespace base {
class Random;
}

namespace game {

// How a tap on the moving pin was judged, lowest first.
enum class ClickResultType { miss = 0, pass = 1, Good = 2, Perfect = 3 };

// What the player's pair wears: 2 when any worn item is premium.
enum class UserDUStyleType { OnlyRegularItems = 1, AtLastOnePremiunItem = 2 };

class DressageMiniGameData {
public:
    // One league's row of the score table. Window percentages are cumulated (yellow holds green +
    // yellow, red green + yellow + red).
    struct LeagueValues {
        float green = 30, yellow = 55, red = 70, grey = 30;
        float pinMoveTime = 1.6f;
        float clickGreen = 3, clickYellow = 2, clickRed = 1, clickGrey = 0;
        float ClickValueRandomValue = 10;
    };
    // The opponent's draws: index 0 lower, 1 same, 2 higher.
    struct OpponentValues {
        // Percent chance of each style level, per style type (0 regular, 1 premium).
        int styleChance[3][2] = {{40, 20}, {40, 40}, {20, 40}};
        // The factor range on the player's style points, per style level.
        float styleFactor[3][2] = {{0.6f, 0.9f}, {0.9f, 1.1f}, {1.1f, 1.4f}};
        // Percent chance of each click tendency (-1, 0, 1).
        int clickChance[3] = {35, 40, 25};
    };
    struct Tables {
        float StylePointValue = 1.5f;
        int DanceMoveScore = 200;
        std::vector<LeagueValues> leagues;
        OpponentValues opponent;
        // The league's row; the last one for a league beyond the table, the shipped one without rows.
        const LeagueValues& League(int leagueIndex) const;
    };
    // Reads both tables; each missing or malformed part keeps its shipped value (logged).
    static Tables ParseTables(const GLDRows& scoreTable, const GLDRows& opponentTable);
    // The tables as loaded by the game's design data (shipped values where not loaded).
    static Tables LoadedTables();

    DressageMiniGameData();

    // Prepares one duel from the loaded tables and the engine's random source: the player's league
    // from the tournament's medal count, the opponent's style level, click tendencies and style
    // points, both random score offsets, the figure and camera lists.
    void InitDressageData(bool firstDuel, int unlockLevel, UserDUStyleType styleType, int playerStylePoints);
    // The same over given tables, league and random source.
    void Prepare(const Tables& tables, int leagueIndex, bool firstDuel, UserDUStyleType styleType,
                 int playerStylePoints, base::Random& random);

    // The player's tap and the opponent's answer to it (the next drawn tendency; a miss when none is
    // left) join both sides' taps.
    void ClickEndSetResultValue(ClickResultType tap);
    // The opponent's answer to a tap for a tendency: 0 the same, -1 one grade lower, 1 one higher.
    static ClickResultType OpponentAnswer(ClickResultType tap, int tendency);
    float ClickValue(ClickResultType tap) const;
    // The judgement of a pin position (0..1) against the cumulated window percentages, centred on 0.5.
    static ClickResultType JudgePin(float pin, float green, float yellow, float red);

    // --- Scores (whole numbers) ---
    int PlayerStyleScore() const;
    int OpponentStyleScore() const;
    int DanceMoveScore() const { return _tables.DanceMoveScore; }
    int PlayerCompetitionScore() const;
    int OpponentCompetitionScore() const;
    int PlayerTotalScore() const;
    int OpponentTotalScore() const;
    // The score bar's full value.
    int BarFullValue() const;
    // 1 when the player's total is at least the opponent's, else 2.
    int GameResult() const { return PlayerTotalScore() >= OpponentTotalScore() ? 1 : 2; }

    float GetPinMoveTime() const { return League().pinMoveTime; }
    float GetGreenPercentValue() const { return League().green; }
    float GetYellowPercentValue() const { return League().yellow; }
    float GetRedPercentValue() const { return League().red; }
    // "txt_dressage_title_league_{0}" with the league index + 1, localised.
    std::string LeagueName() const;
    int PlayTrotMode() const { return 1; }

    // --- Duel state ---
    int leagueIndex = 0;
    int UnLockLevel = 0;
    bool firstDuel = false;
    int playerStylePoints = 0;
    int opponentStylePoints = 0;
    // -1 lower, 0 same, 1 higher than the player's style.
    int opponentStyleLevel = -1;
    // Click tendencies still to answer taps with, in order.
    std::vector<int> opponentClickTendencies;
    int playerRandomOffset = 0;
    int opponentRandomOffset = 0;
    std::vector<ClickResultType> playerClicks;
    std::vector<ClickResultType> opponentClicks;
    float playerClickTotal = 0;
    float opponentClickTotal = 0;
    std::vector<int> PlayerTrotList, PlayerCameraList, OpponentTrotList, OpponentCameraList;
    // The figures' judging times, seconds.
    float TrotTime_1 = 6, TrotTime_2 = 6, TrotTime_3 = 6;
    RoleData OpponentRoleData;
    RoleData OpponentHorseRoleData;

private:
    const LeagueValues& League() const { return _tables.League(leagueIndex); }
    Tables _tables;
};

} // namespace game
