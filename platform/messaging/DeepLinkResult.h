#pragma once
// DeepLinkResult: one resolution of an attribution link as the deep-link plug-in reports it: the
// status, the link's parameters (found only), the native error (error only) and the whole text.
// A parameter missing at the top level is looked up inside "click_event". DeepLinkStatus: the
// outcome; DeepLinkUtil: the module's log tag and logger. Plain values.

#include "runtime/json/JsonFields.h"
#include "runtime/json/JsonMapper.h"
#include "studio/core/logging/LogUtil.h"

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

enum class DeepLinkStatus : std::int32_t { FOUND = 0, NOT_FOUND = 1, ERROR = 2 };
HF_JSON_ENUM(DeepLinkStatus, FOUND, NOT_FOUND, ERROR)
const char* DeepLinkStatusName(DeepLinkStatus status);

class DeepLinkUtil {
public:
    static constexpr const char* LOG_TAG = "[MW DeepLink]";
    static void Log(studio::LogUtil::LogLevel level, const std::string& key, const std::string& message) {
        studio::LogUtil::Log(LOG_TAG, level, key, message);
    }
};

class DeepLinkResult {
public:
    static constexpr const char* KEY_MEDIA_SOURCE = "media_source";
    static constexpr const char* KEY_CAMPAIGN = "campaign";
    static constexpr const char* KEY_DEEP_LINK_VALUE = "deep_link_value";
    static constexpr const char* KEY_DEEP_LINK_SUB1 = "deep_link_sub1";
    static constexpr const char* KEY_CLICK_EVENT = "click_event";
    // A longer text is not parsed: it comes from outside and is kept only as the status NOT_FOUND.
    static constexpr std::size_t kMaxJsonBytes = 16384;

    DeepLinkStatus Status = DeepLinkStatus::NOT_FOUND;
    std::optional<json::Tree> RawContent; // an object when set
    std::string Error;
    std::string RawResult;

    // Unknown, missing or unreadable statuses read as NOT_FOUND.
    static DeepLinkResult Parse(const std::string& deepLinkJson);

    // The value at the key (a top-level one that is not null wins), else the one inside
    // "click_event"; none when neither holds it.
    std::optional<json::Tree> GetObjectValue(const std::string& key) const;
    // The text at the key: empty without content or "click_event"; none when the value is not a
    // text or "click_event" lacks the key.
    std::optional<std::string> GetStringValue(const std::string& key) const;

    std::optional<std::string> MediaSource() const { return GetStringValue(KEY_MEDIA_SOURCE); }
    std::optional<std::string> Campaign() const { return GetStringValue(KEY_CAMPAIGN); }
    std::optional<std::string> DeepLinkValue() const { return GetStringValue(KEY_DEEP_LINK_VALUE); }
    std::optional<std::string> DeepLinkSub1() const { return GetStringValue(KEY_DEEP_LINK_SUB1); }

    std::string ToString() const;
};

} // namespace platform
