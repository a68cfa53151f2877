#pragma once
// SummarySignInfo: the cloud's mapping of social identity ids to the ids the server links them under
// ("summary"/"signIdMapping"), at most one entry per sign mode (the data unit keeps it so). A plain
// value written and read by BaaSSaveUtil.

#include "online/client/SignMode.h"
#include "runtime/json/JsonFields.h"

#include <string>
#include <vector>

namespace online {

struct SummarySignInfo {
    struct IdMapping {
        SignMode signMode = SignMode::None;
        std::string signId;
        std::string linkId;
        HF_JSON_FIELDS(IdMapping, signMode, signId, linkId)
    };

    std::vector<IdMapping> idMappings;
    HF_JSON_FIELDS(SummarySignInfo, idMappings)

    std::string ToString() const;
};

} // namespace online
