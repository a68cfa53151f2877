#pragma once
// The rate-us prompt's persisted record (state "rateUsState"): points collected, the player's
// never-ask answer, when the prompt was last shown and the version it was last updated for. The
// framework's rate-us modal writes it; the service itself keeps its counters in memory. Owned by
// RateUsStateModel.
#include "framework/data/IStateData.h"
#include "runtime/base/DateTime.h"
#include "runtime/json/JsonFields.h"

#include <cstdint>
#include <string>

namespace fw {

struct RateUsStateData : IStateData {
    std::int32_t satisfactionPoints = 0;
    bool neverShow = false;
    base::DateTime lastDisplayed = base::DateTime::MinValue;
    std::string lastUpdateVersion;

    std::string GetStateName() const override { return "rateUsState"; }
    // "RateUsState: " followed by the record's JSON.
    std::string ToLogString() const override;
    // A copy made through the record's JSON form, as it is stored.
    RateUsStateData Clone() const;

    HF_JSON_FIELDS(RateUsStateData, satisfactionPoints, neverShow, lastDisplayed, lastUpdateVersion)
};

} // namespace fw
