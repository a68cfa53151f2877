#pragma once
// MPSubmitRoleData: the look of a submitted entry as JSON: the clothes ids the girl and the horse
// wear. Written by the photo stage, read by every screen that shows an entry's clothes.

#include "runtime/json/JsonFields.h"

#include <optional>
#include <string>
#include <vector>

namespace online {

struct MPPlayerAvatarData {
    std::vector<std::string> dress;

    HF_JSON_FIELDS(MPPlayerAvatarData, dress)
};

struct MPSubmitRoleData {
    std::optional<MPPlayerAvatarData> girl;
    std::optional<MPPlayerAvatarData> horse;

    HF_JSON_FIELDS(MPSubmitRoleData, girl, horse)
};

} // namespace online
