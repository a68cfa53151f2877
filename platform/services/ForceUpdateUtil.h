#pragma once
// ForceUpdateUtil: the force-update module's version and time readers and its tagged logger
// ("[MW ForceUpdate]"). Static.

#include "runtime/base/DateTime.h"
#include "studio/core/logging/LogUtil.h"

#include <array>
#include <compare>
#include <string>
#include <string_view>

namespace platform {

// Two to four dot-separated whole numbers; a component the text leaves out is -1 and ranks below 0,
// so "1.2" is lower than "1.2.0".
struct ForceUpdateVersion {
    std::array<int, 4> parts{0, 0, 0, -1};

    auto operator<=>(const ForceUpdateVersion&) const = default;
    std::string ToString() const;
};

class ForceUpdateUtil {
public:
    static constexpr const char* LOG_TAG = "[MW ForceUpdate]";

    // 0.0.0 when the text is absent or malformed.
    static ForceUpdateVersion VersionFromString(std::string_view text);
    // The invariant culture's reading; DateTime::MinValue when it fails.
    static base::DateTime TimeFromString(std::string_view text);
    // The invariant general form ("MM/dd/yyyy HH:mm:ss").
    static std::string TimeToString(const base::DateTime& time);
    static void Log(studio::LogUtil::LogLevel level, const std::string& key, const std::string& message);
};

} // namespace platform
