/*
 * Works directly on a JSON tree owned by the game save: each call converts one member to or from a
 * typed value, and nothing is cached. Getters go through tolerant readers that turn a missing or
 * wrongly typed member into a default, while setters first make sure the record is an object. Init
 * fills a new record, and the registered hook lets the game save run it. Season results take a
 * longer path, since older entries need their dates and reward text converted. Setters change only
 * the tree; storing the game save is left to the caller.
 */
#include "game/competition/DressageCompetiitonSaveData.h"

#include "game/core/GameSaveData.h"
#include "runtime/engine/core/Debug.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace game {

namespace {

// Gives a value-initialised T when the record is not an object, the member is absent or its
// conversion fails; only the last case is logged, since a missing member is normal in a new
// record.
template <class T> T ReadMember(const json::Tree& record, const char* name) {
    T value{};
    if (!record.is_object()) {
        return value;
    }
    auto it = record.find(name);
    if (it == record.end()) {
        return value;
    }
    if (!json::FromTreeOverwrite(*it, value)) {
        engine::Debug::LogError(std::string("DressageCompetiitonSaveData: the saved ") + name +
                                " is unreadable; it reads as empty");
        // Returns a fresh T rather than value, so anything a failed conversion already wrote into
        // value is discarded.
        return T{};
    }
    return value;
}

// Season windows written before they took the game save's date format hold Unix seconds: they
// become the same instants in that format, so one reader serves old and new records. A number
// beyond the calendar is dropped (logged) and reads as unknown.
json::Tree SeasonEntryWithDates(const json::Tree& entry, int season) {
    // The conversion is done on a copy, so reading an old season leaves the saved entry in its old
    // form until SetSeasonRecord replaces it.
    json::Tree copy = entry;
    if (!copy.is_object()) {
        return copy;
    }
    for (const char* name : {"StartTime", "EndTime"}) {
        auto it = copy.find(name);
        if (it == copy.end()) {
            continue;
        }
        // A readable date text is kept as it is. A text that is not a date falls through to the
        // next check, which drops it because it is not a number either.
        if (it->is_string() && json::ReadDateTimeText(it->get<std::string>()).ok()) {
            continue;
        }
        if (!it->is_number()) {
            // Not a date: only this member reads as unknown, the rest of the result is kept.
            engine::Debug::LogError("DressageCompetiitonSaveData: the " + std::string(name) + " of season " +
                                    std::to_string(season) + " is not a date; it reads as unknown");
            copy.erase(name);
            continue;
        }
        try {
            std::int64_t seconds = 0;
            if (it->is_number_float()) {
                const double value = it->get<double>();
                // Written as a negated comparison so that NaN fails too. The bound also keeps the
                // cast below within int64. The fraction is cut off: 1700000000.9 becomes
                // 1700000000. The throw lands in the same handler as a time beyond the calendar.
                if (!(std::fabs(value) < 1e15)) {
                    throw std::out_of_range("season time");
                }
                seconds = static_cast<std::int64_t>(value);
            } else {
                seconds = it->get<std::int64_t>();
            }
            *it = json::ToTree(base::DateTime::FromUnixTimeSeconds(seconds).ToLocalTime());
        } catch (const std::exception&) {
            engine::Debug::LogError("DressageCompetiitonSaveData: the " + std::string(name) + " of season " +
                                    std::to_string(season) + " is out of range; it reads as unknown");
            copy.erase(name);
        }
    }
    return copy;
}

} // namespace

// Used by the writers only: a record that is not an object, such as null, is replaced by an empty
// one in the game save's own tree. Readers check is_object themselves, so reading never creates
// anything.
json::Tree& DressageCompetiitonSaveData::Object() {
    if (!_record.is_object()) {
        _record = json::Tree::object();
    }
    return _record;
}

// Accepts JSON integers only; a float, text or boolean under the name gives the fallback, exactly
// like a missing member.
int DressageCompetiitonSaveData::Int(const char* name, int fallback) const {
    if (!_record.is_object()) {
        return fallback;
    }
    auto it = _record.find(name);
    if (it == _record.end() || !it->is_number_integer()) {
        return fallback;
    }
    // A value beyond int32 (a damaged or edited save) reads as missing rather than wrapped.
    if (it->is_number_unsigned()) {
        // Unsigned numbers are read as uint64 first, because one beyond int64 would turn negative
        // in the signed read below. 2147483647 passes, while 2147483648 gives the fallback.
        const auto value = it->get<std::uint64_t>();
        return value <= 2147483647ULL ? static_cast<int>(value) : fallback;
    }
    const auto value = it->get<std::int64_t>();
    return value >= -2147483648LL && value <= 2147483647LL ? static_cast<int>(value) : fallback;
}

void DressageCompetiitonSaveData::SetInt(const char* name, int value) {
    Object()[name] = value;
}

void DressageCompetiitonSaveData::RegisterSaveHooks() {
    // The view made here is a temporary that fills the local record through its reference; the
    // filled tree itself is what the game save receives.
    GameSaveData::Hooks().newDressageSaveData = [] {
        json::Tree record = json::Tree::object();
        DressageCompetiitonSaveData(record).Init();
        return record;
    };
}

// May run on a partly filled record: medals, ranks and season results already there survive, while
// the three containers of the current week are emptied whatever they held.
void DressageCompetiitonSaveData::Init() {
    json::Tree& record = Object();
    // Tests presence only. A member that exists with the wrong type stays, and its getter answers
    // with the fallback.
    const auto setIfMissing = [&record](const char* name, json::Tree value) {
        if (!record.contains(name)) {
            record[name] = std::move(value);
        }
    };
    setIfMissing("lastMedalCount", 0);
    setIfMissing("DressageRewardCount", 0);
    setIfMissing("LastSeason", -1);
    setIfMissing("CurSeason", 0);
    setIfMissing("ParticipateCount", 0);
    setIfMissing("CurSeasonParticipateState", false);
    setIfMissing("LastRank", 50);
    setIfMissing("CurRank", 50);
    setIfMissing("RankChanged", 0);
    setIfMissing("SeasonRankDic", json::Tree::object());
    setIfMissing("GainedGiftList", json::Tree::array());
    setIfMissing("lastRankMedal", -1);
    setIfMissing("curRefreshCount", 0);
    setIfMissing("PlayerDataList", json::Tree::array());
    setIfMissing("SpecialPlayerList", json::Tree::array());
    // These three belong to one week and are reset together. The empty competition list is also
    // what DressageCompetitionDataManager::InitData takes as the sign that a week must be created.
    record["CurCompetitionData"] = json::Tree::array();
    record["coolDownTimeDic"] = json::Tree::object();
    record["HavePurchaseList"] = json::Tree::array();
    setIfMissing("IsInRest", false);
    setIfMissing("DressageNewTip", false);
    // The window is not set here: StartTime and EndTime read as MinValue until the manager
    // computes one.
    record["HaveInit"] = true;
}

// An absent member is answered with MinValue without a log entry; an unreadable one is logged by
// ReadMember and gives a default-constructed DateTime.
base::DateTime DressageCompetiitonSaveData::StartTime() const {
    if (!_record.is_object() || !_record.contains("StartTime")) {
        return base::DateTime::MinValue;
    }
    return ReadMember<base::DateTime>(_record, "StartTime");
}

void DressageCompetiitonSaveData::set_StartTime(base::DateTime value) {
    Object()["StartTime"] = json::ToTree(value);
}

base::DateTime DressageCompetiitonSaveData::EndTime() const {
    if (!_record.is_object() || !_record.contains("EndTime")) {
        return base::DateTime::MinValue;
    }
    return ReadMember<base::DateTime>(_record, "EndTime");
}

void DressageCompetiitonSaveData::set_EndTime(base::DateTime value) {
    Object()["EndTime"] = json::ToTree(value);
}

int DressageCompetiitonSaveData::curMedalCount() const {
    return std::max(Int("DressageRewardCount", 0), 0);
}

// Never negative, whatever the save holds. In season 0, GetLastRankDate therefore asks for the
// entry "-1" and gets none unless one is stored under that key.
int DressageCompetiitonSaveData::m_Season() const {
    return std::max(Int("CurSeason", 0), 0);
}

int DressageCompetiitonSaveData::lastMedalCount() const {
    return Int("lastMedalCount", 0);
}

void DressageCompetiitonSaveData::set_lastMedalCount(int value) {
    SetInt("lastMedalCount", value);
}

// The current count has to be read before it is overwritten. With 30 medals stored, a call with -5
// leaves lastMedalCount at 30 and the count at 0.
void DressageCompetiitonSaveData::set_DressageRewardCount(int value) {
    const int current = curMedalCount();
    SetInt("lastMedalCount", current);
    SetInt("DressageRewardCount", std::max(value, 0));
}

void DressageCompetiitonSaveData::set_CurSeason(int value) {
    SetInt("CurSeason", std::max(value, 0));
}

// Only a real JSON true counts; a number 1 or the text "true" reads as false.
bool DressageCompetiitonSaveData::Bool(const char* name) const {
    if (!_record.is_object()) {
        return false;
    }
    auto it = _record.find(name);
    return it != _record.end() && it->is_boolean() && it->get<bool>();
}

// Like the other list getters, this returns a copy parsed on each call. Changing the returned list
// does nothing to the record until it is passed to the setter.
std::vector<int> DressageCompetiitonSaveData::GainedGiftList() const {
    return ReadMember<std::vector<int>>(_record, "GainedGiftList");
}

void DressageCompetiitonSaveData::set_GainedGiftList(const std::vector<int>& value) {
    Object()["GainedGiftList"] = json::ToTree(value);
}

std::vector<OpponentData> DressageCompetiitonSaveData::PlayerDataList() const {
    return ReadMember<std::vector<OpponentData>>(_record, "PlayerDataList");
}

void DressageCompetiitonSaveData::set_PlayerDataList(const std::vector<OpponentData>& value) {
    Object()["PlayerDataList"] = json::ToTree(value);
}

std::vector<int> DressageCompetiitonSaveData::SpecialPlayerList() const {
    return ReadMember<std::vector<int>>(_record, "SpecialPlayerList");
}

void DressageCompetiitonSaveData::set_SpecialPlayerList(const std::vector<int>& value) {
    Object()["SpecialPlayerList"] = json::ToTree(value);
}

std::vector<CompetitionDemand> DressageCompetiitonSaveData::CurCompetitionData() const {
    return ReadMember<std::vector<CompetitionDemand>>(_record, "CurCompetitionData");
}

void DressageCompetiitonSaveData::set_CurCompetitionData(const std::vector<CompetitionDemand>& value) {
    Object()["CurCompetitionData"] = json::ToTree(value);
}

std::vector<int> DressageCompetiitonSaveData::HavePurchaseList() const {
    return ReadMember<std::vector<int>>(_record, "HavePurchaseList");
}

void DressageCompetiitonSaveData::set_HavePurchaseList(const std::vector<int>& value) {
    Object()["HavePurchaseList"] = json::ToTree(value);
}

bool DressageCompetiitonSaveData::HavePurchased(int index) const {
    const std::vector<int> paid = HavePurchaseList();
    return std::find(paid.begin(), paid.end(), index) != paid.end();
}

std::map<std::string, base::DateTime> DressageCompetiitonSaveData::coolDownTimeDic() const {
    return ReadMember<std::map<std::string, base::DateTime>>(_record, "coolDownTimeDic");
}

void DressageCompetiitonSaveData::set_coolDownTimeDic(const std::map<std::string, base::DateTime>& value) {
    Object()["coolDownTimeDic"] = json::ToTree(value);
}

// Looks the season up by its decimal text, brings old dates into the current format, converts the
// entry, then picks the reward text and rebuilds the reward from it. None means no entry exists; a
// damaged entry still gives a result.
std::optional<DressagaRankData> DressageCompetiitonSaveData::GetSeasonRecord(int season) const {
    if (!_record.is_object()) {
        return std::nullopt;
    }
    auto dic = _record.find("SeasonRankDic");
    if (dic == _record.end() || !dic->is_object()) {
        return std::nullopt;
    }
    auto it = dic->find(std::to_string(season));
    if (it == dic->end()) {
        return std::nullopt;
    }
    DressagaRankData data;
    // A failure is only logged, so whatever the conversion could fill is still returned.
    if (!json::FromTreeOverwrite(SeasonEntryWithDates(*it, season), data)) {
        engine::Debug::LogError("DressageCompetiitonSaveData: the result of season " + std::to_string(season) +
                                " is unreadable in part");
    }
    // The reward is rebuilt from its content text, kept in the reward's own form (older records
    // hold only the text beside it); the stored gold-league flag is not read back.
    if (it->is_object()) {
        auto reward = it->find("reward");
        if (reward != it->end() && reward->is_object()) {
            auto content = reward->find("rewardContent");
            if (content != reward->end() && content->is_string()) {
                // The text nested in the reward wins over the one read from beside it; without a
                // nested text, the outer one stands.
                data.rewardContent = content->get<std::string>();
            }
        }
    }
    // Has to come after the text is chosen above, because the reward is rebuilt from that text.
    data.RebuildReward();
    return data;
}

// Replaces the season's whole entry, so members of the old entry that DressagaRankData does not
// write are gone afterwards.
void DressageCompetiitonSaveData::SetSeasonRecord(int season, const DressagaRankData& data) {
    // Indexing creates a null member when the dictionary is missing; the check below turns that,
    // or any other wrong type, into an empty object before it is used.
    json::Tree& dic = Object()["SeasonRankDic"];
    if (!dic.is_object()) {
        dic = json::Tree::object();
    }
    json::Tree entry = json::ToTree(data);
    json::Tree reward = json::Tree::object();
    // The reward's own text is preferred, with the outer text as the substitute, so a result whose
    // reward was never filled still stores the content it can be rebuilt from.
    reward["rewardContent"] = data.reward.rewardContent.empty() ? data.rewardContent : data.reward.rewardContent;
    json::Tree amounts = json::Tree::object();
    for (const auto& [key, amount] : data.reward.rewardDic) {
        amounts[key] = amount;
    }
    reward["rewardDic"] = std::move(amounts);
    entry["reward"] = std::move(reward);
    entry["isGoldLeague"] = data.isGoldLeague();
    dic[std::to_string(season)] = std::move(entry);
}

} // namespace game
