/*
 * Maps a downloader state number to a localisation key by using it as an index into a fixed
 * 20-entry table, with out-of-range numbers sent to the first entry.
 */
#include "platform/OBBDownloadStateExcention.h"

#include <array>

namespace platform {

std::string OBBDownloadStateExcention::GetOBBDownloadStateStr(int state) {
    // Index = state; 15 has no key of its own.
    static const std::array<const char*, 20> kKeys = {
        "txt_obb_state_start",
        "txt_obb_state_idle",
        "txt_obb_state_fetching_url",
        "txt_obb_state_connecting",
        "txt_obb_state_downloading",
        "txt_obb_state_completed",
        "txt_obb_state_pause_net_unavial",
        "txt_obb_state_pase_by_request",
        "txt_obb_state_pause_wifi_disable_need_permis",
        "txt_obb_state_pause_need_ce_permis",
        "txt_obb_state_pause_wifi_disable",
        "txt_obb_state_pause_need_wifi",
        "txt_obb_state_pause_roaming",
        "txt_obb_state_pause_net_setup_fail",
        "txt_obb_state_pause_sdcard_unavail",
        "txt_obb_state_start",
        "txt_obb_state_failed_fetch_url",
        "txt_obb_state_failed_sdcard_full",
        "txt_obb_state_failed_canceled",
        "txt_obb_state_failed_failed",
    };
    // Valid indices run from 1 to 19: -1, 0 and 20 all give entry 0, while 5 gives
    // "txt_obb_state_completed". The lower bound also keeps a negative state out of the unsigned
    // cast below.
    if (state < 1 || state >= static_cast<int>(kKeys.size())) {
        return kKeys[0];
    }
    return kKeys[static_cast<std::size_t>(state)];
}

} // namespace platform
