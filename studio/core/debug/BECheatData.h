#pragma once
// BECheatData: the two access keys of the backend-mode switch, delivered by the backend's start-up
// campaign. Secrets: the text form masks them. A plain value held by the mode popup.

#include "runtime/json/JsonFields.h"

#include <string>

namespace studio {

struct BECheatData {
    std::string liveKey;
    std::string stagingKey;

    // "liveKey: <masked>, stagingKey: <masked>".
    std::string ToString() const;

    HF_JSON_FIELDS(BECheatData, liveKey, stagingKey)
};

} // namespace studio
