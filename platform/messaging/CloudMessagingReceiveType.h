#pragma once
// CloudMessagingReceiveType: how a push message reached the player, as the cloud-messaging plug-in
// names it: opened from the background, received in the foreground, or the one that launched the
// game. CloudMessagingUtil: the module's log tag and logger.

#include "runtime/json/JsonFields.h"
#include "studio/core/logging/LogUtil.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class CloudMessagingReceiveType : std::int32_t { InBackground = 0, InForeground = 1, InLaunch = 2 };
HF_JSON_ENUM(CloudMessagingReceiveType, InBackground, InForeground, InLaunch)

const char* CloudMessagingReceiveTypeName(CloudMessagingReceiveType type);
// The member the text names exactly; none for any other text (numbers included).
std::optional<CloudMessagingReceiveType> ParseCloudMessagingReceiveType(std::string_view text);

class CloudMessagingUtil {
public:
    static constexpr const char* LOG_TAG = "[MW Firebase/CloudMessaging]";
    static void Log(studio::LogUtil::LogLevel level, const std::string& key, const std::string& message) {
        studio::LogUtil::Log(LOG_TAG, level, key, message);
    }
};

} // namespace platform
