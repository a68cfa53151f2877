/*
 * Logs the configuration at Info level and does nothing else, so callers need no platform check.
 */
#include "platform/publishing/AdsControlDefaultBinding.h"

#include "platform/publishing/AdsControlUtil.h"

namespace platform {

void AdsControlDefaultBinding::UpdatePopupConfiguration(const std::string& json) {
    AdsControlUtil::Log(studio::LogUtil::LogLevel::Info, "AdsControlDefaultBinding->UpdatePopupConfiguration",
                        "update config: " + json);
}

} // namespace platform
