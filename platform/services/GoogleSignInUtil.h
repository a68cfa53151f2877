#pragma once
// GoogleSignInUtil: the log of the games-platform sign-in, under the tag "[MW GoogleSignIn]" with
// keys "Class->Method". Static.

#include "studio/core/logging/LogUtil.h"

#include <string>

namespace platform {

class GoogleSignInUtil {
public:
    static constexpr const char* LOG_TAG = "[MW GoogleSignIn]";
    using Level = studio::LogUtil::LogLevel;

    static void Log(Level level, const std::string& key, const std::string& message) {
        studio::LogUtil::Log(LOG_TAG, level, key, message);
    }
    // A player id for the log: its first and last 4 characters.
    static std::string MaskId(const std::string& id);
};

} // namespace platform
