#pragma once
// RemoteConfigUtil: the log of remote configuration, under the tag "[MW Firebase/RemoteConfig]"
// with keys "Class->Method", and the text forms its answers share. Static.

#include "platform/messaging/IConfigMultiResponse.h"
#include "platform/messaging/ResultStatus.h"
#include "studio/core/logging/LogUtil.h"

#include <string>

namespace platform {

class RemoteConfigUtil {
public:
    static constexpr const char* LOG_TAG = "[MW Firebase/RemoteConfig]";
    using Level = studio::LogUtil::LogLevel;

    static void Log(Level level, const std::string& key, const std::string& message) {
        studio::LogUtil::Log(LOG_TAG, level, key, message);
    }

    // "Status: <name>, Message: <message>, Data: <data>".
    static std::string ResponseText(ResultStatus status, const std::string& message, const std::string& data);
    // The values as compact JSON ("{}" when there are none).
    static std::string ValuesJson(const ConfigValues& values);
    // Seconds in their shortest decimal form: 4, not 4.0.
    static std::string SecondsText(float seconds);
};

} // namespace platform
