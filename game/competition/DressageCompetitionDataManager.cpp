/*
 * Runs the weekly tournament on top of the saved dressage record. Start loads or creates the
 * record and hooks into save restores and level-ups; Update then periodically turns the week, the
 * rest state, the cool-downs and the simulated league. Selecting a competition, starting a
 * cool-down and adding medals change the same record in between. Methods take a new view of the
 * record through CurSaveData and give up or return a neutral value when there is no game save.
 * Signals tell listeners about a changed state, a renewed competition or new medals.
 */
#include "game/competition/DressageCompetitionDataManager.h"
#include "framework/data/LooseCommit.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "game/competition/ClothDataAnalysis.h"
#include "game/competition/ComMathfTool.h"
#include "game/competition/DressageCompetitionGLDData.h"
#include "game/competition/DressageRankControl.h"
#include "game/competition/OpponentsConfig.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameSaveModule.h"
#include "game/progress/hud/UiXpControl.h"
#include "runtime/base/Format.h"
#include "runtime/base/Random.h"
#include "runtime/base/SaturatedTime.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Random.h"
#include "studio/core/localization/GameLocalization.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <algorithm>
#include <stdexcept>
#include <cmath>

namespace game {

namespace {

// Held in one shared instance that Signals() looks up by type, rather than as members of the
// manager component.
struct TournamentSignals {
    inject::Signal<> tournamentStateChange;
    inject::Signal<int> competitionDemandUpdate;
    inject::Signal<> medalCountChange;
};

TournamentSignals& Signals() {
    return studio::detail::World<TournamentSignals>();
}

void SaveGame() {
    if (GameSaveModule* save = DressageCompetitionDataManager::SaveData()) {
        save->SaveState();
    }
}

} // namespace

inject::Signal<>& DressageCompetitionDataManager::TournamentStateChangeSignal() {
    return Signals().tournamentStateChange;
}

inject::Signal<int>& DressageCompetitionDataManager::CompetitionDemandUpdateSignal() {
    return Signals().competitionDemandUpdate;
}

inject::Signal<>& DressageCompetitionDataManager::MedalCountChangeSignal() {
    return Signals().medalCountChange;
}

namespace {

// The game's own clock decides wherever it exists; the device clock only stands in while there is
// no game record. Window, rest state and elapsed league time are all measured against this.
base::DateTime GameNow() {
    if (auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>()) {
        return record->nowTime();
    }
    return base::DateTime::Now();
}

// The game's clock a span of real time from now, in local time, held at the calendar's ends.
base::DateTime GameNowAfter(base::TimeSpan span) {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    return record ? record->nowTimeAfter(span)
                  : base::AddSaturated(base::DateTime::UtcNow(), span).ToLocalTime();
}

// A season record's start when it is known (a record without one reads as MinValue).
std::optional<base::DateTime> SeasonStartTime(const base::DateTime& start) {
    if (start == base::DateTime::MinValue) {
        return std::nullopt;
    }
    return start;
}

// Seeds a separate generator from the engine's. Functions such as RandomName receive it as a
// parameter, so their result depends only on their input and the seed.
base::Random NewRandom() {
    return base::Random(static_cast<std::int32_t>(engine::Random::Range(0, 1 << 30)));
}

} // namespace

// The order matters: the rank control gets its refresh hook and start value first, since creating
// a week below already calls into it, and m_maxDiff needs the window that InitData and
// CheckTournament leave behind.
void DressageCompetitionDataManager::Start() {
    DressageRankControl::Current().refreshPlayers = [this] { RefreshPlayerData(); };
    DressageRankControl::Current().leagueStartValue = TempPara().startValue;
    {
        const fw::LooseCommit start(
            "the tournament's record is made, or its week turned, when it starts; a season's result is "
            "claimed later");
        // Creating the record, creating a week and the check can each ask for a save; the hold
        // spans all of them and ends with this block.
        std::optional<fw::HeldSaves<GameSaveModule>> held;
        if (GameSaveModule* module = SaveData()) {
            held.emplace(*module);
        }
        InitData();
        CheckTournament();
    }
    if (std::optional<DressageCompetiitonSaveData> save = CurSaveData()) {
        try {
            // The length of the pause between one week's close and the next opening. A window from
            // Monday 00:00 to Saturday 00:00 gives 2 days. CheckTournament uses it to tell a
            // normal pause from a clock that was moved back.
            m_maxDiff = save->StartTime().AddDays(7) - save->EndTime();
        } catch (const std::out_of_range&) {
            // A window beyond the calendar (a damaged save): the first check replaces it.
            m_maxDiff = base::TimeSpan();
        }
    }
    // A restored cloud copy replaced the game save: its tournament record is loaded (or made) again.
    engine::Ref<DressageCompetitionDataManager> self(this);
    _resumeListener = GameSaveModule::DataResumedSignal().AddListener([self] {
        if (DressageCompetitionDataManager* manager = self.get()) {
            engine::Debug::Log("DressageCompetitionDataManager: the game save was restored; the tournament loads again");
            manager->InitData();
        }
    });
    // Creates a week only while the record has no competitions, so a level-up never disturbs a
    // running week. The listener captures this directly, so OnDestroy has to remove it.
    _levelUpListener = UiXpControl::LevelUpSignal().AddListener([this](int) {
        std::optional<DressageCompetiitonSaveData> save = CurSaveData();
        if (save && save->CurCompetitionData().empty()) {
            CreateNewData();
        }
    });
}

// An id of 0 means no listener is registered, so a call without a preceding Start, or a second
// call, removes nothing.
void DressageCompetitionDataManager::OnDestroy() {
    if (_resumeListener != 0) {
        GameSaveModule::DataResumedSignal().RemoveListener(_resumeListener);
        _resumeListener = 0;
    }
    if (_levelUpListener != 0) {
        UiXpControl::LevelUpSignal().RemoveListener(_levelUpListener);
        _levelUpListener = 0;
    }
    // The hook installed in Start captures this and would otherwise outlive the component inside
    // the shared rank control.
    DressageRankControl::Current().refreshPlayers = nullptr;
}

// Returns true only when a new week was created; false covers both a missing game save and a
// record that already has its competitions. Runs at start and again after a restored save.
bool DressageCompetitionDataManager::InitData() {
    GameSaveModule* module = SaveData();
    if (module == nullptr) {
        engine::Debug::LogError("DressageCompetitionDataManager->InitData: no game save; no tournament");
        return false;
    }
    if (!DressageCompetiitonSaveData(module->DressageSaveData()).HaveInit()) {
        module->InitDressageSaveData();
        // The record is viewed anew after the module has made it, instead of relying on a view
        // taken before.
        DressageCompetiitonSaveData fresh(module->DressageSaveData());
        // Steps in when the module's record still lacks the mark, for example because no creation
        // hook was registered.
        if (!fresh.HaveInit()) {
            fresh.Init();
            SaveGame();
        }
    }
    DressageCompetiitonSaveData save(module->DressageSaveData());
    LastCompetiotionMedal = save.curMedalCount();
    if (!save.CurCompetitionData().empty()) {
        return false;
    }
    CreateNewData();
    return true;
}

// Three outcomes: the week is over and a new one is created, the opening lies implausibly far
// ahead and only the window is recomputed, or nothing happens. A record without a window reads
// MinValue as its close, so it counts as over.
void DressageCompetitionDataManager::CheckTournament() {
    std::optional<DressageCompetiitonSaveData> save = CurSaveData();
    if (!save) {
        return;
    }
    const base::DateTime now = GameNow();
    // A week held at the calendar's end (its last second, as a whole-second record keeps it) has no
    // week after it: it stays open.
    const bool heldAtTheEnd = base::DateTime::MaxTicks - save->EndTime().Ticks() < base::TimeSpan::TicksPerSecond;
    if (now >= save->EndTime() && !heldAtTheEnd) {
        CreateNewData();
    } else if (now < save->StartTime() && save->StartTime() - now > m_maxDiff) {
        // The opening is further away than the usual pause, so the clock has gone back.
        // Competitions, season and medals stay; only the dates are set again.
        SetTournamentTime();
        SaveGame();
    }
}

// Finds the Monday of the week containing now, places opening and close on it as weekday and time,
// then pushes the close forward where needed. It touches no saved data; SetTournamentTime stores
// the result.
DressageCompetitionDataManager::TournamentWindow DressageCompetitionDataManager::ComputeWindow(base::DateTime now,
                                                                                               const WeekTime& start,
                                                                                               const WeekTime& end) {
    // The week around the calendar's first or last days runs past its ends: those moments are held
    // at the ends.
    const auto days = [](const base::DateTime& t, std::int64_t count) {
        return base::AddSaturated(t, base::SaturatedSpan(count, base::SecondsPerDay));
    };
    const base::DateTime today = now.Date();
    const int weekday = static_cast<int>(today.DayOfWeek());
    // Goes back to Monday: Wednesday is 3, so 1 - 3 moves two days back. Sunday is 0 and lands on
    // the following Monday, which the next step corrects by a week, giving the Monday six days
    // earlier.
    base::DateTime weekStart = days(today, 1 - weekday);
    if (weekday == 0) {
        weekStart = days(weekStart, -7);
    }
    // Week counts from Monday as 1, and only hours and minutes of the time are used. Week 3 at
    // 10:30 becomes Monday plus 2 days plus 630 minutes; a Week of 0 lands on the day before
    // Monday.
    const auto at = [&weekStart, &days](const WeekTime& w) {
        const std::int64_t minutes = std::int64_t{w.Time.Hour()} * 60 + w.Time.Minute();
        return base::AddSaturated(days(weekStart, static_cast<int>(w.Week) - 1),
                                  base::SaturatedSpan(minutes, base::SecondsPerMinute));
    };
    TournamentWindow window{at(start), at(end)};
    // A close on an earlier weekday than the opening belongs to the following week: opening Friday
    // (5) and close Tuesday (2) puts the close on the next Tuesday.
    if (static_cast<int>(end.Week) < static_cast<int>(start.Week)) {
        window.EndTime = days(window.EndTime, 7);
    }
    // A table whose close is not before its opening in the week (or on a Sunday) would close the
    // week it just opened: the close moves on by weeks until it lies ahead.
    for (int guard = 0; window.EndTime <= now && window.EndTime < base::DateTime::MaxValue && guard < 520;
         ++guard) {
        window.EndTime = days(window.EndTime, 7);
    }
    return window;
}

// Changes the record without saving; both callers save afterwards.
void DressageCompetitionDataManager::SetTournamentTime() {
    std::optional<DressageCompetiitonSaveData> save = CurSaveData();
    if (!save) {
        return;
    }
    const DressageCompetitionGLDData& table = DressageCompetitionGLDData::Current();
    const TournamentWindow window = ComputeWindow(GameNow(), table.StartTime, table.EndTime);
    save->set_StartTime(window.StartTime);
    save->set_EndTime(window.EndTime);
    engine::Debug::Log("DressageCompetitionDataManager->SetTournamentTime: " + window.StartTime.ToString() + " - " +
                       window.EndTime.ToString());
}

// Turns the week: season, competitions, window, then the per-week state. The whole change is saved
// before CheckRestState tells listeners.
void DressageCompetitionDataManager::CreateNewData() {
    std::optional<DressageCompetiitonSaveData> save = CurSaveData();
    if (!save) {
        return;
    }
    // Must run before SetTournamentTime, because it is given the window of the week that is
    // ending, which is overwritten below.
    DressageRankControl::Current().StartNewRankSeason(*save, save->StartTime(), save->EndTime());
    save->set_CurCompetitionData(GetRandomDemand(true));
    SetTournamentTime();
    save->set_HavePurchaseList({});
    save->set_coolDownTimeDic({});
    save->set_CurSeasonParticipateState(false);
    SaveGame();
    CheckRestState(true);
}

std::vector<CompetitionDemand> DressageCompetitionDataManager::GetRandomDemand(bool newSeason) {
    // A new season always draws its demands for league index 0, whatever league the rank control
    // reports.
    const int league = newSeason ? 0 : CurLeagueIndex();
    std::vector<CompetitionDemand> week;
    for (int g = 0; g < DressageCompetitionGLDData::kGroupCount; ++g) {
        // A slot that cannot be filled gets an empty competition instead of being skipped, so the
        // position in the list stays equal to the slot number.
        week.push_back(CreateDemand(g, league).value_or(CompetitionDemand{}));
    }
    base::Random random = NewRandom();
    RandomName(week, DressageCompetitionGLDData::Current().NamePool, random);
    return week;
}

// The tournament rests while its opening is still ahead. The signal goes out once per call at
// most: when the flag flips, or when a new week was made without flipping it. The periodic check
// passes false and so stays quiet when nothing changed.
void DressageCompetitionDataManager::CheckRestState(bool newData) {
    std::optional<DressageCompetiitonSaveData> save = CurSaveData();
    if (!save) {
        return;
    }
    const bool resting = GameNow() < save->StartTime();
    if (resting != save->IsInRest()) {
        save->set_IsInRest(resting);
        SaveGame();
        TournamentStateChangeSignal().Dispatch();
    } else if (newData) {
        TournamentStateChangeSignal().Dispatch();
    }
}

void DressageCompetitionDataManager::BeginCoolDown(int index) {
    std::optional<DressageCompetiitonSaveData> save = CurSaveData();
    if (!save) {
        return;
    }
    const std::vector<CompetitionDemand> week = save->CurCompetitionData();
    if (index < 0 || index >= static_cast<int>(week.size())) {
        engine::Debug::LogError(base::Format("DressageCompetitionDataManager->BeginCoolDown: no competition {0}", index));
        return;
    }
    auto rests = save->coolDownTimeDic();
    // CoolDownTime is in minutes: 90 sets the end of the rest 5400 seconds from now. The slot's
    // decimal text is the key that CoolDownOver later parses back.
    rests[std::to_string(index)] =
        GameNowAfter(base::SaturatedSpan(week[static_cast<std::size_t>(index)].CoolDownTime, base::SecondsPerMinute));
    save->set_coolDownTimeDic(rests);
    // The entry is used up by the ride. CleanPurchase saves only if it removed something, so the
    // save below is still needed to keep the rest when no purchase was recorded.
    CleanPurchase(index);
    SaveGame();
}

// Removes every occurrence of the slot and returns whether there was one.
bool DressageCompetitionDataManager::CleanPurchase(int index) {
    std::optional<DressageCompetiitonSaveData> save = CurSaveData();
    if (!save || !save->HavePurchased(index)) {
        return false;
    }
    std::vector<int> paid = save->HavePurchaseList();
    paid.erase(std::remove(paid.begin(), paid.end(), index), paid.end());
    save->set_HavePurchaseList(paid);
    SaveGame();
    return true;
}

void DressageCompetitionDataManager::AddMedal(int count, bool save) {
    std::optional<DressageCompetiitonSaveData> record = CurSaveData();
    if (!record) {
        engine::Debug::LogError(base::Format("DressageCompetitionDataManager->AddMedal: no game save; {0} medals lost", count));
        return;
    }
    // Added in 64 bits and then clamped, so the count cannot wrap: 2147483647 plus 10 stays at
    // 2147483647, and 5 plus -8 gives 0.
    const long long sum = static_cast<long long>(record->curMedalCount()) + count;
    record->set_DressageRewardCount(static_cast<int>(std::clamp<long long>(sum, 0, 2147483647LL)));
    MedalCountChangeSignal().Dispatch();
    // The old rank is kept before the new one is computed from the updated count. RankChanged is
    // new minus old, so moving from 12 to 9 gives -3.
    record->set_LastRank(record->CurRank());
    record->set_CurRank(GetPlayerRank(record->PlayerDataList(), record->curMedalCount()));
    record->set_RankChanged(record->CurRank() - record->LastRank());
    // Passing false leaves the save to the caller, who can then store the medals together with its
    // own changes.
    if (save) {
        SaveGame();
    }
}

int DressageCompetitionDataManager::GetPlayerRank() const {
    std::optional<DressageCompetiitonSaveData> save = CurSaveData();
    return save ? GetPlayerRank(save->PlayerDataList(), save->curMedalCount()) : 0;
}

// Read from the rank table on first use and kept for the life of this component, with the shipped
// values passed along as defaults.
const TempRefreshParameter& DressageCompetitionDataManager::TempPara() {
    if (!m_TempPara) {
        m_TempPara = TempRefreshParameter::Read(DressageRankControl::Current().Table(), TempRefreshParameter::Shipped());
    }
    return *m_TempPara;
}

// Creates the simulated riders only while the record has none, and returns true only when it has
// just created and saved them.
bool DressageCompetitionDataManager::InitPlayerData() {
    const TempRefreshParameter& p = TempPara();
    std::optional<DressageCompetiitonSaveData> save = CurSaveData();
    // The names table is read only when the league is made, not at every periodic check.
    if (!save || !save->PlayerDataList().empty() ||
        !InitPlayerData(*save, LeagueRiderNames(OpponentsConfig::ShippedRows()), p)) {
        return false;
    }
    SaveGame();
    return true;
}

// A league that was just created needs no reset. An existing one keeps its riders and only puts
// their trophies back to the start value. Contenders and refresh count are cleared either way, and
// those changes are left for the caller to save.
void DressageCompetitionDataManager::ResetPlayerData() {
    const bool created = InitPlayerData();
    std::optional<DressageCompetiitonSaveData> save = CurSaveData();
    if (!save) {
        return;
    }
    if (!created) {
        std::vector<OpponentData> riders = save->PlayerDataList();
        for (OpponentData& rider : riders) {
            rider.TrophiesNum = TempPara().startValue;
        }
        save->set_PlayerDataList(riders);
    }
    save->set_SpecialPlayerList({});
    save->set_curRefreshCount(0);
}

// Makes sure the league exists, works out how many seconds its season has run, and lets
// RefreshLeague advance the riders to that point. The rank control calls it through the hook set
// in Start, and Update calls it periodically.
void DressageCompetitionDataManager::RefreshPlayerData() {
    // A league made here and its first refresh are written once.
    std::optional<fw::HeldSaves<GameSaveModule>> held;
    if (GameSaveModule* module = SaveData()) {
        held.emplace(*module);
    }
    InitPlayerData();
    std::optional<DressageCompetiitonSaveData> save = CurSaveData();
    if (!save) {
        return;
    }
    base::DateTime start = save->StartTime();
    // Takes the smaller of the two season numbers, so a LastSeason that lags behind selects its
    // own stored start. With LastSeason -1 and no entry under that key, the current window's
    // opening is used.
    const int key = save->LastSeason() < save->m_Season() ? save->LastSeason() : save->m_Season();
    if (std::optional<DressagaRankData> season = save->GetSeasonRecord(key)) {
        start = SeasonStartTime(season->StartTime).value_or(start);
    }
    const TempRefreshParameter& p = TempPara();
    // The upper limit freezes the league once the competition time is over. A time before the
    // start gives a negative value, -30 for half a minute, and ends the refresh below; the lower
    // limit merely keeps that number small.
    const double elapsed = std::clamp((GameNow() - start).TotalSeconds(), -100.0, static_cast<double>(p.TotalCompTime));
    if (elapsed < 0.0) {
        return;
    }
    base::Random random = NewRandom();
    if (RefreshLeague(*save, p, static_cast<float>(elapsed), random)) {
        SaveGame();
        // Ends the hold before SendRefreshRankAc, so the refreshed league is not still held back
        // when the update is announced.
        held.reset();
        DressageRankControl::SendRefreshRankAc();
    }
}

double DressageCompetitionDataManager::GetNorminvValue(double probability, double mean, double sigma) {
    return ComMathfTool::NormInv(probability, mean, sigma);
}

std::string DressageCompetitionDataManager::GetEventWeek(int season) {
    return base::Format("week_{0}", season);
}

std::string DressageCompetitionDataManager::EventWeek() const {
    std::optional<DressageCompetiitonSaveData> save = CurSaveData();
    return GetEventWeek(save ? save->m_Season() : 0);
}

// Indexes count from 0 and the names from 1: index 0 gives "league_1".
std::string DressageCompetitionDataManager::GetLeagueID(int leagueIndex) {
    return base::Format("league_{0}", leagueIndex + 1);
}

std::string DressageCompetitionDataManager::LeagueID() const {
    return GetLeagueID(CurLeagueIndex());
}

// Describes the selected competition as text, one part per demand, using only the first colour and
// the first style. A demand for any garment with the colour Pink and no style gives "Pink,Any;".
// The text is empty when nothing valid is selected.
std::string DressageCompetitionDataManager::CompetitionType() const {
    if (CurSelectIndex < 0) {
        return std::string();
    }
    std::optional<DressageCompetiitonSaveData> save = CurSaveData();
    const std::vector<CompetitionDemand> week = save ? save->CurCompetitionData() : std::vector<CompetitionDemand>{};
    if (CurSelectIndex >= static_cast<int>(week.size())) {
        return std::string();
    }
    std::string text;
    for (const LabelDemandStruct& demand : week[static_cast<std::size_t>(CurSelectIndex)].DemandPool) {
        if (!demand.colorLabels.empty()) {
            text += demand.colorLabels.front() + ",";
        }
        if (!demand.styleLabels.empty()) {
            text += demand.styleLabels.front() + ",";
        }
        text += demand.Target == LabelDemandStruct::TargetType::Any ? std::string("Any")
                                                                    : std::string(ClothesTypeName(demand.ClothesType));
        text += ";";
    }
    return text;
}

int DressageCompetitionDataManager::MedalsBalance() const {
    std::optional<DressageCompetiitonSaveData> save = CurSaveData();
    return save ? save->curMedalCount() : 0;
}

// Whole hours with the fraction cut off: 90 minutes give 1, and 30 minutes before the start give
// 0.
int DressageCompetitionDataManager::GetTimeInEvent(base::DateTime start, base::DateTime now) {
    return static_cast<int>((now - start).TotalHours());
}

int DressageCompetitionDataManager::TimeInEvent() const {
    std::optional<DressageCompetiitonSaveData> save = CurSaveData();
    return save ? GetTimeInEvent(save->StartTime(), GameNow()) : 0;
}

// With a season given, the values come from that stored result; without one they come from the
// running tournament. Existing entries under the same four keys are overwritten.
void DressageCompetitionDataManager::AddDressageBaseDate(std::map<std::string, std::any>& parameters,
                                                         const DressagaRankData* season) const {
    if (season != nullptr) {
        parameters["eventWeek"] = GetEventWeek(season->Season);
        parameters["leagueID"] = GetLeagueID(season->leagueIndex);
        parameters["medalsBalance"] = season->medal;
        // A result without a known start uses the present time instead, which gives 0 hours rather
        // than the span since MinValue.
        parameters["timeInEvent"] =
            GetTimeInEvent(SeasonStartTime(season->StartTime).value_or(base::DateTime(GameNow())), GameNow());
        return;
    }
    parameters["eventWeek"] = EventWeek();
    parameters["leagueID"] = LeagueID();
    parameters["medalsBalance"] = MedalsBalance();
    parameters["timeInEvent"] = TimeInEvent();
}

// Builds one slot's competition: the league index selects a demand row, that row's LeagueIndex
// selects the competition in the slot's pool, and the garment demands are then drawn for the
// player's level. Without demand rows, pool key 1 is used and the competition keeps the demands
// from the table.
std::optional<CompetitionDemand> DressageCompetitionDataManager::CreateDemand(int slot, int leagueIndex) {
    const DressageCompetitionGLDData& table = DressageCompetitionGLDData::Current();
    int row = 1;
    const RequirementLeague* league = nullptr;
    if (!table.RequirementDiff.empty()) {
        const int last = static_cast<int>(table.RequirementDiff.size()) - 1;
        // The index is held within the rows, so a league beyond the table uses the last row.
        league = &table.RequirementDiff[static_cast<std::size_t>(std::clamp(leagueIndex, 0, last))];
        row = league->LeagueIndex;
    }
    const CompetitionConfigStruct& group = table.Slot(slot);
    auto it = group.CompetitionLeaguePool.find(row);
    if (it == group.CompetitionLeaguePool.end()) {
        engine::Debug::LogError(base::Format(
            "DressageCompetitionDataManager->CreateDemand: slot {0} has no competition of league row {1}", slot, row));
        return std::nullopt;
    }
    // A copy is taken because its demands, and later its title, are changed for this week, while
    // the table is shared.
    CompetitionDemand competition = it->second.Clone();
    if (league != nullptr) {
        auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
        // The level never falls below the unlock level: with UnLockLevel 5, a player at level 3
        // gets demands for level 5. Without a game record, level 1 is assumed before that limit
        // applies.
        const int level = std::max(table.UnLockLevel, record ? record->level() : 1);
        competition.DemandPool = ClothDataAnalysis::GetInstance()->CreateDemand(level, *league);
    }
    return competition;
}

// Draws demands for levels 5 to 19 in five leagues, 75 lists in all, and returns them without
// touching the save. Outside development builds the result is empty.
std::vector<std::vector<LabelDemandStruct>> DressageCompetitionDataManager::TestUnit() {
    std::vector<std::vector<LabelDemandStruct>> lists;
    if (!fw::BuildSettings::IsDevelopmentBuild()) {
        return lists;
    }
    const DressageCompetitionGLDData& table = DressageCompetitionGLDData::Current();
    if (table.RequirementDiff.empty()) {
        engine::Debug::LogError("DressageCompetitionDataManager->TestUnit: the table has no league demands");
        return lists;
    }
    const int last = static_cast<int>(table.RequirementDiff.size()) - 1;
    for (int level = 5; level < 20; ++level) {
        for (int league = 0; league < 5; ++league) {
            engine::Debug::Log(base::Format("-----------create demand Level:{0} League:{1}", level, league));
            // With fewer than five rows, the remaining leagues repeat the last one.
            const RequirementLeague& row = table.RequirementDiff[static_cast<std::size_t>(std::min(league, last))];
            lists.push_back(ClothDataAnalysis::GetInstance()->CreateDemand(level, row));
        }
    }
    return lists;
}

// Ends one slot's rest: removes its entry, replaces the competition with a new one for the current
// league and announces the slot. It does not save; DoCheckCoolDown does that once after all slots.
void DressageCompetitionDataManager::CoolDownOver(const std::string& key) {
    engine::Debug::Log("DressageCompetitionDataManager->CoolDownOver: " + key);
    std::optional<DressageCompetiitonSaveData> save = CurSaveData();
    // Stays -1 when the key is no number or too large for an int, which ends the call below before
    // anything is changed.
    int index = -1;
    try {
        index = std::stoi(key);
    } catch (const std::exception&) {
        engine::Debug::LogError("DressageCompetitionDataManager->CoolDownOver: the key [" + key + "] is no slot");
    }
    if (!save || index < 0) {
        return;
    }
    auto rests = save->coolDownTimeDic();
    rests.erase(key);
    save->set_coolDownTimeDic(rests);
    std::vector<CompetitionDemand> week = save->CurCompetitionData();
    if (index < static_cast<int>(week.size())) {
        // If no competition can be created, the old one stays in the slot and can be ridden again.
        if (std::optional<CompetitionDemand> fresh = CreateDemand(index, CurLeagueIndex())) {
            week[static_cast<std::size_t>(index)] = *fresh;
        }
        base::Random random(static_cast<std::int32_t>(engine::Random::Range(0, 1 << 30)));
        // Only entries without a title receive one, so the other slots keep the names the player
        // already knows.
        RandomName(week, DressageCompetitionGLDData::Current().NamePool, random);
        save->set_CurCompetitionData(week);
    }
    CompetitionDemandUpdateSignal().Dispatch(index);
}

// Needs the game's own clock and does nothing without it, unlike GameNow, which would fall back to
// the device clock.
void DressageCompetitionDataManager::DoCheckCoolDown() {
    std::optional<DressageCompetiitonSaveData> save = CurSaveData();
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (!save || !record) {
        return;
    }
    const base::DateTime now = record->nowTime();
    // Finished rests are collected first, because CoolDownOver rewrites the stored dictionary for
    // each of them.
    std::vector<std::string> needRemovePool;
    for (const auto& [key, end] : save->coolDownTimeDic()) {
        if (end <= now) {
            needRemovePool.push_back(key);
        }
    }
    for (const std::string& key : needRemovePool) {
        CoolDownOver(key);
    }
    if (!needRemovePool.empty()) {
        SaveGame();
    }
}

// Counts calls and runs the checks each time the counter runs out; with Interal at 3, that is
// every third call. A negative counter switches the checks off, while a counter of 0 makes them
// run on the next call.
void DressageCompetitionDataManager::Update() {
    if (_checkInterval < 0) {
        return;
    }
    if (--_checkInterval > 0) {
        return;
    }
    const fw::LooseCommit tick(
        "the tournament's periodic check turns its week, rests, cool-downs and league; a season's "
        "result is claimed later");
    // The week is turned first, so that the rest state, cool-downs and league below are judged
    // against the window that now applies.
    CheckTournament();
    CheckRestState(false);
    DoCheckCoolDown();
    RefreshPlayerData();
    _checkInterval = Interal;
}

void DressageCompetitionDataManager::RepairDataForFTUE() {
    std::optional<DressageCompetiitonSaveData> save = CurSaveData();
    std::vector<CompetitionDemand> week = save ? save->CurCompetitionData() : std::vector<CompetitionDemand>{};
    // Also covers a missing game save, which yields an empty week; past this point save is known
    // to hold a record.
    if (week.empty()) {
        engine::Debug::LogError("repair data error: there is no competition to guide");
        return;
    }
    // The first slot's demands are replaced by a single one, a pink top with the guide garment as
    // best fit, so the tutorial has a known solution.
    LabelDemandStruct top;
    top.Target = LabelDemandStruct::TargetType::Cloth;
    top.ClothesType = ClothesType::Tops;
    top.colorLabels = {"Pink"};
    top.BestFitCloth = FTUEGUIDECLOTHID;
    week.front().DemandPool = {top};
    save->set_CurCompetitionData(week);
    SaveGame();
}

// Fills in missing titles without repeating one within the week. With the pool A, B, C and a first
// slot titled A, the second slot gets B or C and the third gets the other.
void DressageCompetitionDataManager::RandomName(std::vector<CompetitionDemand>& competitions,
                                                const std::vector<std::string>& pool, base::Random& random) {
    std::vector<std::string> used;
    for (const CompetitionDemand& c : competitions) {
        if (!c.TitleName.empty()) {
            used.push_back(c.TitleName);
        }
    }
    for (CompetitionDemand& c : competitions) {
        if (!c.TitleName.empty()) {
            continue;
        }
        std::vector<std::string> free;
        for (const std::string& key : pool) {
            if (std::find(used.begin(), used.end(), key) == used.end()) {
                free.push_back(key);
            }
        }
        if (free.empty()) {
            engine::Debug::LogError("DressageCompetitionDataManager->RandomName: the title pool has no unused title");
            // Giving up entirely is enough: used titles only grow, so no later slot could find a
            // free one. The remaining slots stay untitled.
            return;
        }
        c.TitleName = free[static_cast<std::size_t>(random.Range(0, static_cast<int>(free.size())))];
        used.push_back(c.TitleName);
    }
}

void DressageCompetitionDataManager::OnSelectCompetition(int index) {
    std::optional<DressageCompetiitonSaveData> save = CurSaveData();
    if (!save) {
        engine::Debug::LogError("DressageCompetitionDataManager->OnSelectCompetition: no game save");
        return;
    }
    // The slot is added only if it is not listed yet, so selecting a paid competition again
    // neither duplicates the entry nor saves.
    if (!save->HavePurchased(index)) {
        std::vector<int> paid = save->HavePurchaseList();
        paid.push_back(index);
        save->set_HavePurchaseList(paid);
        SaveGame();
    }
    CurSelectIndex = index;
    const std::vector<CompetitionDemand> week = save->CurCompetitionData();
    if (index >= 0 && index < static_cast<int>(week.size())) {
        // The selection is kept as a clone of its own, so renewing the slot in the record later
        // does not change the competition being played.
        CurSelectDemand = week[static_cast<std::size_t>(index)].AllClone();
    } else {
        CurSelectDemand.reset();
    }
}

std::string DressageCompetitionDataManager::GetCompetitionName(const std::string& title) {
    return studio::GameLocalization::Get(base::Format("txt_dressage_Name_{0}", title));
}

int DressageCompetitionDataManager::CurLeagueIndex() {
    return DressageRankControl::Current().curLeagueIndex();
}

// League and slot both count from 1 in the text: league index 0 and slot 2 give "1_3". A negative
// slot gives an empty text.
std::string DressageCompetitionDataManager::GetCompetitionID(int index) const {
    if (index < 0) {
        return std::string();
    }
    return base::Format("{0}_{1}", CurLeagueIndex() + 1, index + 1);
}

GameSaveModule* DressageCompetitionDataManager::SaveData() {
    return studio::MirraRoot::TryGetInstance<GameSaveModule>().get();
}

// The view refers to the module's record, so it is fetched for each call rather than stored; a
// restored save may have replaced the record in the meantime.
std::optional<DressageCompetiitonSaveData> DressageCompetitionDataManager::CurSaveData() {
    GameSaveModule* save = SaveData();
    if (save == nullptr) {
        return std::nullopt;
    }
    return DressageCompetiitonSaveData(save->DressageSaveData());
}

} // namespace game

HF_REGISTER_COMPONENT(game::DressageCompetitionDataManager)
