#pragma once
// DressageCompetitionDataManager: the dressage seasons and ranks; a component on the start module's
// object, bound as a value in the game context. Its save data is the dressage sub-record of the
// game save (CurSaveData), saved with the game save (SaveData). The engine owns it.
//
// The league of 49 simulated riders gains medals in refresh ticks while the season runs; the tick
// rules and the rank order are class functions over plain rider lists, each draw taken from the
// LeagueDraws given, so a season replays from fixed draws.

#include "game/competition/CompetitionDemand.h"
#include "game/competition/DressageCompetitionGLDData.h"
#include "game/competition/DressageCompetiitonSaveData.h"
#include "game/competition/OpponentData.h"
#include "game/competition/TempRefreshParameter.h"
#include "game/core/CsvParser2.h"
#include "runtime/base/DateTime.h"
#include "runtime/base/TimeSpan.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/inject/Signal.h"

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace base {
class Random;
}

namespace game {

class GameSaveModule;

class DressageCompetitionDataManager : public engine::MonoBehaviour {
    HF_COMPONENT(DressageCompetitionDataManager, "game::DressageCompetitionDataManager")
public:
    using TempRefreshParameter = game::TempRefreshParameter;

    // --- The week's competitions ---
    static constexpr const char* FTUEGUIDECLOTHID = "girl_top_005_001";

    // The slot the player chose last (0 until one is chosen) and a full copy of its competition.
    int CurSelectIndex = 0;
    std::optional<CompetitionDemand> CurSelectDemand;

    // Loads the tournament's record (a missing or uninitialised one is replaced by a fresh one,
    // saved) and makes a new week when it holds no competitions. True when it made the week. Also
    // run when a restored cloud copy replaced the game save (GameSaveModule::DataResumedSignal).
    bool InitData();
    // The periodic tournament check: at or after EndTime a new week; far before StartTime (the
    // clock went back by more than a rest) the window is computed again.
    void CheckTournament();
    // StartTime and EndTime of the week of the game clock (the week starts on Monday). An end
    // weekday not before the start weekday moves EndTime on by weeks until it is after now.
    void SetTournamentTime();
    // The window of the week holding `now` for the table's weekdays, as SetTournamentTime sets it.
    struct TournamentWindow {
        base::DateTime StartTime;
        base::DateTime EndTime;
    };
    static TournamentWindow ComputeWindow(base::DateTime now, const WeekTime& start,
                                          const WeekTime& end);
    // Closes the season, draws the new week's competitions for the first league, computes the
    // window, drops paid entries and cooldowns, saves and updates the rest state.
    void CreateNewData();
    // One competition per group: league 0 for a new season, else the player's league; titled.
    std::vector<CompetitionDemand> GetRandomDemand(bool newSeason);
    // IsInRest follows the clock (before StartTime); saves and signals when it changed, signals
    // also when newData.
    void CheckRestState(bool newData);
    // The length of the rest between two weeks: (StartTime + 7 days) - EndTime.
    base::TimeSpan m_maxDiff;
    // Medal count when the data were loaded (-1 before); the duel refreshes it.
    int LastCompetiotionMedal = -1;
    // A slot's competition for a league (clamped to the demand table's rows): the slot's template of
    // that league row, without title or demands; none (logged) when the slot has no such row.
    static std::optional<CompetitionDemand> CreateDemand(int slot, int leagueIndex);
    // Ends a slot's rest now (key: the slot as decimal text) and replaces its competition with a new
    // one of the current league, titled apart from the other two; raises CompetitionDemandUpdateSignal.
    // Does not save.
    void CoolDownOver(const std::string& key);
    // Ends every rest that is over (in the order of the rest map) and saves when any ended.
    void DoCheckCoolDown();
    // The periodic check: every 10th frame, from the first one on.
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    static constexpr int Interal = 10;

    // The slot's rest starts now for its CoolDownTime minutes; its paid entry is used; saved.
    // Class functions over the world's game save, so the duel can use them without the scene's
    // component.
    static void BeginCoolDown(int index);
    // Uses the slot's paid entry: true (saved) when there was one.
    static bool CleanPurchase(int index);
    // Adds medals (kept within 0 .. int max), raises MedalCountChangeSignal, ranks the player again
    // (LastRank = CurRank, CurRank = the new place, RankChanged = CurRank - LastRank); saves when asked.
    static void AddMedal(int count, bool save);
    // The player's 0-based place among the league's riders (ties rank the player after them).
    int GetPlayerRank() const;

    // --- The simulated league ---
    // The model's numbers (read from "DressageRankData" the first time they are needed).
    const TempRefreshParameter& TempPara();
    // Creates the league's riders when there are none (saved); true when it created them.
    bool InitPlayerData();
    // A new season for the riders: back to startValue medals, no contenders, no steps run.
    // The caller saves.
    void ResetPlayerData();
    // Runs every due step of the season (catching up after an absence) and ranks again; saved.
    void RefreshPlayerData();
    // The inverse normal of a probability for the mean and deviation.
    static double GetNorminvValue(double probability, double mean, double sigma);
    static constexpr float kRefreshRandomMin = 0.0001f;
    static constexpr float kRefreshRandomMax = 0.9999f;

    // --- Analytics values ---
    // "week_{0}" of the season; "league_{0}" of the league index + 1.
    static std::string GetEventWeek(int season);
    std::string EventWeek() const;
    static std::string GetLeagueID(int leagueIndex);
    std::string LeagueID() const;
    // The demands of the chosen competition as "colour,style,Type;" per demand; empty for a
    // negative CurSelectIndex.
    std::string CompetitionType() const;
    int MedalsBalance() const;
    // Whole hours from the start to now (negative while resting).
    static int GetTimeInEvent(base::DateTime start, base::DateTime now);
    int TimeInEvent() const;
    // Adds "eventWeek", "leagueID", "medalsBalance" and "timeInEvent", of the season record when
    // given, else of the running season.
    void AddDressageBaseDate(std::map<std::string, std::any>& parameters,
                             const DressagaRankData* season = nullptr) const;

    // Development aid: for player levels 5 to 19 and each of five leagues, logs the pair and draws
    // one demand list (nothing is stored). Answers the lists drawn; does nothing outside
    // development builds.
    std::vector<std::vector<LabelDemandStruct>> TestUnit();

    // The first-visit guide's competition: slot 0 asks for one pink top; saved. Logs "repair data
    // error:" and changes nothing when there is no competition.
    void RepairDataForFTUE();
    // The entry of the slot is paid: it joins HavePurchaseList (saved when new); the slot becomes
    // the selection.
    void OnSelectCompetition(int index);
    // The localised "txt_dressage_Name_{0}" of a title key.
    static std::string GetCompetitionName(const std::string& title);
    // "{0}_{1}" of the current league + 1 and the slot + 1; empty for a negative slot.
    std::string GetCompetitionID(int index) const;
    std::string CompetitionID() const { return GetCompetitionID(CurSelectIndex); }
    // The league of the player's medals, 0 when none holds them.
    static int CurLeagueIndex();
    // Gives every untitled competition a title key of the pool not used by another one (titles stay
    // empty when the pool runs out, logged).
    static void RandomName(std::vector<CompetitionDemand>& competitions, const std::vector<std::string>& pool,
                           base::Random& random);

    // Signals of the tournament (class-wide, per engine world): the rest state changed or a new
    // week was made; a slot's competition was replaced (its index); the medal count changed.
    static inject::Signal<>& TournamentStateChangeSignal();
    static inject::Signal<int>& CompetitionDemandUpdateSignal();
    static inject::Signal<>& MedalCountChangeSignal();

private:
    int _checkInterval = 0;
    std::optional<TempRefreshParameter> m_TempPara;
    inject::ListenerId _levelUpListener = 0;
    inject::ListenerId _resumeListener = 0;

public:

    // The tournament's save in the game save of the running context; none without a game save.
    static std::optional<DressageCompetiitonSaveData> CurSaveData();
    // The game save that holds it, or none.
    static GameSaveModule* SaveData();

    // The random draws of the league: a uniform value in [min, max] and a normal one.
    struct LeagueDraws {
        std::function<float(float min, float max)> uniform;
        std::function<float(float mean, float deviation)> normal;
        static LeagueDraws From(base::Random& random);
    };

    // The player's place counting from 0: riders sorted by medals, highest first, stable, the
    // player (appended last) below every rider with as many medals.
    static int GetPlayerRank(const std::vector<OpponentData>& riders, int playerMedals);
    // The mean gain of the tick at t seconds since the season start.
    static float MeanGain(const TempRefreshParameter& p, float t);
    // Normal quantile of the probability for the mean and deviation.
    static double NormalQuantile(double probability, double mean, double deviation);
    // One distinct rider index per contender pair (at most one per rider).
    static std::vector<int> DrawContenders(const TempRefreshParameter& p, int riderCount, base::Random& random);
    // One tick: every rider's gain added to its medals (never below 0).
    static void RunTick(const TempRefreshParameter& p, int tick, std::vector<OpponentData>& riders,
                        const std::vector<int>& contenders, const LeagueDraws& draws);
    // Every due tick (tick x SecsToRefresh below the elapsed seconds, capped at the season's
    // length) from refreshCount on, at most kMaxTicksPerRefresh of them (the rest at the next
    // refreshes, so a long catch-up spreads over frames); returns how many ran and advances refreshCount.
    static constexpr int kMaxTicksPerRefresh = 1000;
    static int RunDueTicks(const TempRefreshParameter& p, float elapsedSeconds, int& refreshCount,
                           std::vector<OpponentData>& riders, const std::vector<int>& contenders,
                           const LeagueDraws& draws);

    // Creates the league when the save has none: one rider per name (at most 49) with startValue
    // medals, the tick count 0. True when it created the league.
    static bool InitPlayerData(DressageCompetiitonSaveData& save, const std::vector<std::string>& names,
                               const TempRefreshParameter& p);
    // The names of the league's riders: section "Opponent ID" of the table "OpponentsData", the
    // rows after its first two up to the section's end, at most 49.
    static std::vector<std::string> LeagueRiderNames(const GLDRows& opponentsTable);
    // The league refresh of a running season, elapsed seconds after its start: the contenders are
    // drawn once, every due tick runs, and when anything ran the ranks move (LastRank = CurRank,
    // CurRank = the player's place, RankChanged = their difference). True when the save changed.
    static bool RefreshLeague(DressageCompetiitonSaveData& save, const TempRefreshParameter& p, float elapsedSeconds,
                              base::Random& random);
};

} // namespace game
