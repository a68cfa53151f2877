/*
 * Reads the plug-in's JSON text into a result and answers lookups on it. Parse starts from
 * NOT_FOUND and fills in more only as far as the text allows, so a bad text shows in the status.
 * The getters look at the top level of the link first and then inside its click event.
 */
#include "platform/messaging/DeepLinkResult.h"

#include "runtime/base/Format.h"
#include "studio/core/util/JsonUtil.h"

namespace platform {

const char* DeepLinkStatusName(DeepLinkStatus status) {
    switch (status) {
    case DeepLinkStatus::FOUND:
        return "FOUND";
    case DeepLinkStatus::NOT_FOUND:
        return "NOT_FOUND";
    case DeepLinkStatus::ERROR:
        return "ERROR";
    }
    return "NOT_FOUND";
}

DeepLinkResult DeepLinkResult::Parse(const std::string& deepLinkJson) {
    DeepLinkResult result;
    // Kept before any check, so even a text that is too long or unreadable stays available whole.
    result.RawResult = deepLinkJson;
    if (deepLinkJson.size() > kMaxJsonBytes) {
        DeepLinkUtil::Log(
            studio::LogUtil::LogLevel::Warning, "DeepLinkResult->Parse",
            base::Format("text of {0} bytes not read", static_cast<long long>(deepLinkJson.size())));
        return result;
    }
    auto parsed = json::ParseTree(deepLinkJson);
    if (!parsed.ok() || !parsed.value().is_object()) {
        return result;
    }
    const json::Tree& root = parsed.value();
    std::string status;
    DeepLinkStatus value = DeepLinkStatus::NOT_FOUND;
    // Only the three names count: a misspelt or numeric status must not read as FOUND.
    if (studio::JsonUtil::GetParamString(&root, "status", status)) {
        for (DeepLinkStatus s : {DeepLinkStatus::FOUND, DeepLinkStatus::NOT_FOUND, DeepLinkStatus::ERROR}) {
            // The comparison respects case, so "found" stays NOT_FOUND.
            if (status == DeepLinkStatusName(s)) {
                value = s;
            }
        }
    }
    result.Status = value;
    if (value == DeepLinkStatus::ERROR) {
        auto it = root.find("error");
        if (it != root.end() && !it->is_null()) {
            result.Error = it->is_string() ? it->get<std::string>() : json::Dump(*it);
        }
    } else if (value == DeepLinkStatus::FOUND) {
        auto it = root.find("deepLink");
        // Without an object here the status stays FOUND but RawContent stays unset, and the string
        // getters then give empty texts.
        if (it != root.end() && it->is_object()) {
            result.RawContent = *it;
        }
    }
    return result;
}

std::optional<json::Tree> DeepLinkResult::GetObjectValue(const std::string& key) const {
    if (!RawContent) {
        return std::nullopt;
    }
    auto it = RawContent->find(key);
    if (it != RawContent->end() && !it->is_null()) {
        return *it;
    }
    // Reached for a missing or null top-level value:
    // {"campaign":null,"click_event":{"campaign":"spring"}} gives "spring".
    auto click = RawContent->find(KEY_CLICK_EVENT);
    if (click == RawContent->end() || !click->is_object()) {
        return std::nullopt;
    }
    auto inner = click->find(key);
    if (inner == click->end()) {
        // A click event without the key answers JSON null, not nullopt; GetStringValue turns that
        // null into none because it is no text.
        return json::Tree(nullptr);
    }
    return *inner;
}

std::optional<std::string> DeepLinkResult::GetStringValue(const std::string& key) const {
    if (!RawContent) {
        return std::string();
    }
    auto it = RawContent->find(key);
    // Must stay the same test as in GetObjectValue; with the next check it separates the empty
    // default from none, and past them GetObjectValue always returns a value.
    const bool topLevel = it != RawContent->end() && !it->is_null();
    auto click = RawContent->find(KEY_CLICK_EVENT);
    if (!topLevel && (click == RawContent->end() || !click->is_object())) {
        return std::string(); // the default: the empty text
    }
    std::optional<json::Tree> v = GetObjectValue(key);
    if (v && v->is_string()) {
        return v->get<std::string>();
    }
    return std::nullopt;
}

std::string DeepLinkResult::ToString() const {
    return base::Format("{0}: {1}, {2}: {3}, {4}: {5}", "Status", DeepLinkStatusName(Status), "RawContent",
                        RawContent ? json::Dump(*RawContent) : std::string(), "Error", Error);
}

} // namespace platform
