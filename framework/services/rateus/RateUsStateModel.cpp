/*
 * Implements the record's log and copy helpers and the model's setters, each of which changes its
 * field in memory and then saves, so setting two properties saves twice.
 */
#include "framework/services/rateus/RateUsStateModel.h"

#include "runtime/json/JsonMapper.h"

#include <utility>

namespace fw {

std::string RateUsStateData::ToLogString() const {
    return "RateUsState: " + json::ToJson(*this);
}

RateUsStateData RateUsStateData::Clone() const {
    auto copy = json::FromJson<RateUsStateData>(json::ToJson(*this));
    // Falls back to a plain copy of the record when the JSON cannot be read back.
    return copy ? std::move(copy).value() : *this;
}

void RateUsStateModel::set_SatisfactionPoints(int points) {
    Data().satisfactionPoints = points;
    Save();
}

void RateUsStateModel::set_NeverShow(bool never) {
    Data().neverShow = never;
    Save();
}

void RateUsStateModel::set_LastDisplayed(base::DateTime when) {
    Data().lastDisplayed = when;
    Save();
}

void RateUsStateModel::set_LastUpdateVersion(const std::string& version) {
    Data().lastUpdateVersion = version;
    Save();
}

} // namespace fw
