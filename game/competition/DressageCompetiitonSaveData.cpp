#include "game/competition/DressageCompetiitonSaveData.h"

#include "runtime/engine/core/Debug.h"

#include <algorithm>

namespace game {

namespace {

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
        return T{};
    }
    return value;
}

} // namespace

json::Tree& DressageCompetiitonSaveData::Object() {
    if (!_record.is_object()) {
        _record = json::Tree::object();
    }
    return _record;
}

int DressageCompetiitonSaveData::Int(const char* name, int fallback) const {
    if (!_record.is_object()) {
        return fallback;
    }
    auto it = _record.find(name);
    return it != _record.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

void DressageCompetiitonSaveData::SetInt(const char* name, int value) {
    Object()[name] = value;
}

int DressageCompetiitonSaveData::curMedalCount() const {
    return Int("curMedalCount", 0);
}

int DressageCompetiitonSaveData::lastMedalCount() const {
    return Int("lastMedalCount", 0);
}

void DressageCompetiitonSaveData::set_lastMedalCount(int value) {
    SetInt("lastMedalCount", value);
}

void DressageCompetiitonSaveData::set_DressageRewardCount(int value) {
    const int current = curMedalCount();
    SetInt("lastMedalCount", current);
    SetInt("curMedalCount", std::max(value, 0));
}

void DressageCompetiitonSaveData::set_CurSeason(int value) {
    SetInt("m_Season", std::max(value, 0));
}

bool DressageCompetiitonSaveData::Bool(const char* name) const {
    if (!_record.is_object()) {
        return false;
    }
    auto it = _record.find(name);
    return it != _record.end() && it->is_boolean() && it->get<bool>();
}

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
    if (!json::FromTreeOverwrite(*it, data)) {
        engine::Debug::LogError("DressageCompetiitonSaveData: the result of season " + std::to_string(season) +
                                " is unreadable in part");
    }
    data.RebuildReward();
    return data;
}

void DressageCompetiitonSaveData::SetSeasonRecord(int season, const DressagaRankData& data) {
    json::Tree& dic = Object()["SeasonRankDic"];
    if (!dic.is_object()) {
        dic = json::Tree::object();
    }
    dic[std::to_string(season)] = json::ToTree(data);
}

} // namespace game
