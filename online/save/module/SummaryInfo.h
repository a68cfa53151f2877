#pragma once
// SummaryInfo: the outcome of the start-up summary check, whose data is in the cloud: nobody's, this
// installation's or another one's, with the cloud's records and, where read, its main save. Made by
// BaaSSaveUtil::GetSummaryInfoAsync and kept by the data unit until the next check; never stored.

#include "online/save/module/ActiveInfo.h"
#include "online/save/module/BaaSSaveEnums.h"
#include "online/save/module/SummarySignInfo.h"

#include <optional>
#include <string>

namespace online {

struct SummaryInfo {
    SummaryStatus status = SummaryStatus::None;
    std::optional<ActiveInfo> activeInfo;
    std::optional<SummarySignInfo> signInfo;
    std::optional<std::string> mainDataJson;
    std::string mainDataVersion;

    // The main save is shown by its length only: a whole save never goes to the log.
    std::string ToString() const;
};

} // namespace online
