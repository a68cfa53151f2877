#pragma once
// AdsControlUtil: the ads-control module's log tag and the conversion of the backend's ad-popup
// parameters (every value delivered as text) into their typed, "in-depth" form for the publisher
// SDK's popup manager. The parameters are outside input: JSON texts are parsed without exceptions
// under a size and nesting cap, and a text that does not parse stays text. Static.
#include "runtime/json/JsonMapper.h"
#include "studio/core/logging/LogUtil.h"

#include <optional>
#include <string>

namespace platform {

class AdsControlUtil {
public:
    static constexpr const char* kTag = "[MW AdsControl]";
    // Larger texts are not parsed as JSON (they stay text).
    static constexpr std::size_t kMaxJsonTextBytes = 64 * 1024;
    static constexpr int kMaxJsonDepth = 32;

    static void Log(studio::LogUtil::LogLevel level, const std::string& key, const std::string& message);

    // A copy of the object with each text value in its typed form; none for no object.
    static std::optional<json::Tree> ToInDepthJsonObject(const json::Tree* parameters);
    // The text, trimmed, starts with "{" or "[".
    static bool IsJsonString(const std::string& text);
    // The JSON the text holds; none (and a logged warning) when it does not parse or is too large.
    static std::optional<json::Tree> ParseJsonString(const std::string& text);
    // A 64-bit integer, else a finite decimal number, else a boolean ("true"/"false", any case),
    // else the text itself.
    static json::Tree ParseSimpleString(const std::string& text);
};

} // namespace platform
