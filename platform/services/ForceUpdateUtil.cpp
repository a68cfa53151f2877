/*
 * Turns version and time texts into comparable values and back. Malformed input gives a fixed low
 * value instead of an error, so callers compare without a separate failure path.
 */
#include "platform/services/ForceUpdateUtil.h"

#include <charconv>

namespace platform {

std::string ForceUpdateVersion::ToString() const {
    std::string text;
    for (int part : parts) {
        // Missing components stand only at the end of a parsed version, so the first negative one
        // ends the text: {1,5,-1,-1} gives "1.5".
        if (part < 0) {
            break;
        }
        text += (text.empty() ? "" : ".") + std::to_string(part);
    }
    return text;
}

ForceUpdateVersion ForceUpdateUtil::VersionFromString(std::string_view text) {
    const ForceUpdateVersion zero{{0, 0, 0, -1}};
    ForceUpdateVersion version{{-1, -1, -1, -1}};
    std::size_t count = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        const std::string_view part = text.substr(start, dot == std::string_view::npos ? text.size() - start : dot - start);
        int value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // Each part must be a whole number from first to last character. "1.2b", "1..2", "1.2.", a
        // number too large for int and a fifth part each turn the entire text into 0.0.0.
        if (part.empty() || error != std::errc() || end != part.data() + part.size() || value < 0 || count >= 4) {
            return zero;
        }
        version.parts[count++] = value;
        if (dot == std::string_view::npos) {
            break;
        }
        start = dot + 1;
    }
    // A lone "7" is not accepted as a version and reads as 0.0.0; "1.5" gives {1,5,-1,-1}.
    return count >= 2 ? version : zero;
}

base::DateTime ForceUpdateUtil::TimeFromString(std::string_view text) {
    base::DateTime time = base::DateTime::MinValue;
    if (!base::DateTime::TryParse(text, time)) {
        return base::DateTime::MinValue;
    }
    return time;
}

std::string ForceUpdateUtil::TimeToString(const base::DateTime& time) {
    return time.ToString();
}

void ForceUpdateUtil::Log(studio::LogUtil::LogLevel level, const std::string& key, const std::string& message) {
    studio::LogUtil::Log(LOG_TAG, level, key, message);
}

} // namespace platform
