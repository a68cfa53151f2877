#pragma once
// BEDebugStatus: what the live-operations backend reports about its start-up for the debug panel
// (download state, campaign and request flags) and its category notes. One per engine world, made
// on first use; the backend writes it, the panel reads it. Main thread only.

#include "studio/core/debug/BEDebugCategoryLog.h"

#include <string>

namespace studio {

class BEDebugStatus {
public:
    std::string EventJsonDownloadState;
    bool CampaignInitialized = false;
    bool RequestJsonComplete = false;
    bool RequestDDNAComplete = false;
    bool NoAds = false;
    std::string time;
    BEDebugCategoryLog categoryLog;

    static BEDebugStatus& Instance();
    static BEDebugCategoryLog& CategoryLog() { return Instance().categoryLog; }
    // One line "{0} = {1}" per field above but the category log.
    std::string GetLog() const;
};

} // namespace studio
