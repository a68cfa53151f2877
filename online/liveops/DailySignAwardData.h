#pragma once
// DailySignAwardData: one day of a festival's daily sign-in calendar, as the festival settings give
// it: the day it can be signed (SignTime, local), the key the player's sign record keeps once signed
// (TimeKey) and the reward text of the day. FestivalAwardStruct holds a period's sign-in days.

#include "runtime/base/DateTime.h"
#include "runtime/json/JsonFields.h"

#include <string>
#include <vector>

namespace online {

struct DailySignAwardData {
    base::DateTime SignTime;
    std::string TimeKey;
    std::string Reward;

    HF_JSON_FIELDS(DailySignAwardData, SignTime, TimeKey, Reward)
};

struct FestivalAwardStruct {
    std::vector<DailySignAwardData> DailySignAwards;

    HF_JSON_FIELDS(FestivalAwardStruct, DailySignAwards)
};

} // namespace online
