#pragma once
// DressageCompetiitonSaveData: the weekly dressage tournament's save (seasons, ranks, medals, the
// simulated league), kept as the dressage sub-record of the game save. This view reads and writes
// its members in place, so members it does not know stay as they are; it refers to the game save's
// record and lives no longer than one call. A missing or unreadable member reads as its value on
// creation (LastSeason -1, ranks 50, lastRankMedal -1, empty lists).

#include "game/competition/CompetitionDemand.h"
#include "game/competition/DressagaRankData.h"
#include "game/competition/OpponentData.h"
#include "runtime/json/JsonMapper.h"

#include "runtime/base/DateTime.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {

class DressageCompetiitonSaveData {
public:
    explicit DressageCompetiitonSaveData(json::Tree& record) : _record(record) {}

    // Lets the game save create the dressage record fresh (Init) whenever it makes one; the
    // game's start-up calls it once.
    static void RegisterSaveHooks();
    // A fresh record: the initial values, the empty week containers and HaveInit.
    void Init();
    // Set by Init; a record without it is replaced.
    bool HaveInit() const { return Bool("HaveInit"); }
    // The player opened the dressage building once (hides its "new" marker).
    bool DressageNewTip() const { return Bool("DressageNewTip"); }
    void set_DressageNewTip(bool value) { Object()["DressageNewTip"] = value; }
    // This week's window (the game save's date format); MinValue when missing or unreadable.
    base::DateTime StartTime() const;
    void set_StartTime(base::DateTime value);
    base::DateTime EndTime() const;
    void set_EndTime(base::DateTime value);

    // Medals now and before the last change (0 when missing or unreadable). The count is stored
    // under "DressageRewardCount".
    int curMedalCount() const;
    int lastMedalCount() const;
    void set_lastMedalCount(int value);
    // Remembers the current count as the last one and sets the new count, at least 0.
    void set_DressageRewardCount(int value);

    // Medals of the finished season waiting to be claimed; -1 when none waits.
    int lastRankMedal() const { return Int("lastRankMedal", -1); }
    void set_lastRankMedal(int value) { SetInt("lastRankMedal", value); }
    // The season number, stored under "CurSeason".
    int m_Season() const;
    int CurSeason() const { return m_Season(); }
    // Sets the season number, at least 0.
    void set_CurSeason(int value);
    int LastSeason() const { return Int("LastSeason", -1); }
    void set_LastSeason(int value) { SetInt("LastSeason", value); }
    int CurRank() const { return Int("CurRank", 50); }
    void set_CurRank(int value) { SetInt("CurRank", value); }
    int LastRank() const { return Int("LastRank", 50); }
    void set_LastRank(int value) { SetInt("LastRank", value); }
    int RankChanged() const { return Int("RankChanged", 0); }
    void set_RankChanged(int value) { SetInt("RankChanged", value); }
    int curRefreshCount() const { return Int("curRefreshCount", 0); }
    void set_curRefreshCount(int value) { SetInt("curRefreshCount", value); }
    bool IsInRest() const { return Bool("IsInRest"); }
    void set_IsInRest(bool value) { Object()["IsInRest"] = value; }
    // The player opened the dressage scene during the running season.
    bool CurSeasonParticipateState() const { return Bool("CurSeasonParticipateState"); }
    void set_CurSeasonParticipateState(bool value) { Object()["CurSeasonParticipateState"] = value; }
    // Competitions finished over all seasons.
    int ParticipateCount() const { return Int("ParticipateCount", 0); }
    void set_ParticipateCount(int value) { SetInt("ParticipateCount", value); }

    // The week's competitions, one per slot (index 0 to 2).
    std::vector<CompetitionDemand> CurCompetitionData() const;
    void set_CurCompetitionData(const std::vector<CompetitionDemand>& value);
    // Slots whose entry is paid and not yet used.
    std::vector<int> HavePurchaseList() const;
    void set_HavePurchaseList(const std::vector<int>& value);
    bool HavePurchased(int index) const;
    // Slot (decimal text) -> the end of its rest after it was ridden.
    std::map<std::string, base::DateTime> coolDownTimeDic() const;
    void set_coolDownTimeDic(const std::map<std::string, base::DateTime>& value);

    std::vector<int> GainedGiftList() const;
    void set_GainedGiftList(const std::vector<int>& value);
    // The simulated riders, and the indexes of the season's contenders among them.
    std::vector<OpponentData> PlayerDataList() const;
    void set_PlayerDataList(const std::vector<OpponentData>& value);
    std::vector<int> SpecialPlayerList() const;
    void set_SpecialPlayerList(const std::vector<int>& value);

    // The stored result of a season (SeasonRankDic, keyed by the season as decimal text), or none.
    std::optional<DressagaRankData> GetSeasonRecord(int season) const;
    void SetSeasonRecord(int season, const DressagaRankData& data);
    // The record of season m_Season - 1, or none.
    std::optional<DressagaRankData> GetLastRankDate() const { return GetSeasonRecord(m_Season() - 1); }

private:
    int Int(const char* name, int fallback) const;
    bool Bool(const char* name) const;
    void SetInt(const char* name, int value);
    json::Tree& Object();

    json::Tree& _record;
};

} // namespace game
