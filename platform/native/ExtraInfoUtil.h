#pragma once
// ExtraInfoUtil: the log of the extra-info routing, under the tag "[MW ExtraInfo]" with keys
// "Class->Method". Static.

#include "studio/core/logging/LogUtil.h"

#include <string>

namespace platform {

class ExtraInfoUtil {
public:
    static constexpr const char* LOG_TAG = "[MW ExtraInfo]";
    using Level = studio::LogUtil::LogLevel;

    static void Log(Level level, const std::string& key, const std::string& message) {
        studio::LogUtil::Log(LOG_TAG, level, key, message);
    }
};

} // namespace platform
