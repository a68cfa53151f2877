#pragma once
// ForceUpdateShowInfo: the last decision to show the update prompt, stored as JSON under
// "force_update_last_show_info": when (invariant general date-time text) and for which minimum
// version. Plain value.

#include "runtime/json/JsonFields.h"

#include <string>

namespace platform {

struct ForceUpdateShowInfo {
    std::string showTime;
    std::string minVersion;

    HF_JSON_FIELDS(ForceUpdateShowInfo, showTime, minVersion)
};

} // namespace platform
