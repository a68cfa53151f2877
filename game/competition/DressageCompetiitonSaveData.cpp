#include "game/competition/DressageCompetiitonSaveData.h"

#include <algorithm>

namespace game {

namespace {
int IntMember(const json::Tree& record, const char* name) {
    if (!record.is_object()) {
        return 0;
    }
    auto it = record.find(name);
    return it != record.end() && it->is_number_integer() ? it->get<int>() : 0;
}
} // namespace

int DressageCompetiitonSaveData::curMedalCount() const {
    return IntMember(_record, "curMedalCount");
}

int DressageCompetiitonSaveData::lastMedalCount() const {
    return IntMember(_record, "lastMedalCount");
}

void DressageCompetiitonSaveData::set_DressageRewardCount(int value) {
    if (!_record.is_object()) {
        _record = json::Tree::object();
    }
    _record["lastMedalCount"] = curMedalCount();
    _record["curMedalCount"] = std::max(value, 0);
}

} // namespace game
