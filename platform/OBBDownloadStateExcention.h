#pragma once
// OBBDownloadStateExcention: the localisation key of each state number the expansion-file
// downloader plug-in reports, for the loading screen. Stateless.

#include <string>

namespace platform {

class OBBDownloadStateExcention {
public:
    // States 1 to 19 have their own key; any other value (0 before the plug-in runs) gives
    // "txt_obb_state_start".
    static std::string GetOBBDownloadStateStr(int state);
};

} // namespace platform
