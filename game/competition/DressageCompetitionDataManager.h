#pragma once
// DressageCompetitionDataManager: the dressage seasons and ranks; a component on the start module's
// object, bound as a value in the game context. Its save data is the dressage sub-record of the
// game save (CurSaveData), saved with the game save (SaveData). The engine owns it.
//
// The league of 49 simulated riders gains medals in refresh ticks while the season runs; the tick
// rules and the rank order are class functions over plain rider lists, each draw taken from the
// LeagueDraws given, so a season replays from fixed draws.

#include "game/competition/CompetitionDemand.h"
#include "game/competition/DressageCompetiitonSaveData.h"
#include "game/competition/OpponentData.h"
#include "game/competition/TempRefreshParameter.h"
#include "game/core/CsvParser2.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/inject/Signal.h"

#include <functional>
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

    // Makes the week's three competitions when the save holds none (one per slot of the design
    // table, for the first league, titled from the name pool) and saves. True when it made them.
    bool InitData();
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
    void Update() override;
    static constexpr int Interal = 10;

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
    // length) from refreshCount on; returns how many ran and advances refreshCount.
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
