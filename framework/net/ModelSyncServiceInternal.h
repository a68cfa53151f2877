#pragma once
// What the parts of ModelSyncService (the flow, the answers of its own requests, the data exchange)
// share: the tagged log lines and two small readers. For its sources only.

#include "framework/core/extensions/StringExtensions.h"
#include "framework/net/ServerTime.h"
#include "runtime/engine/core/Debug.h"

#include <charconv>
#include <cstdint>
#include <memory>
#include <string>

namespace fw::model_sync_detail {

inline void SetServerTime(const std::shared_ptr<IServerTime>& clock, const std::string& text) {
    if (auto server = std::dynamic_pointer_cast<ServerTime>(clock)) {
        server->Set(text);
    }
}

inline std::string Tag() {
    return StringLoggingExtensions::Bold(StringLoggingExtensions::Colored("ModelSync", Colors::teal));
}

inline void Log(const std::string& text) {
    engine::Debug::Log(Tag() + " " + text);
}
inline void LogWarning(const std::string& text) {
    engine::Debug::LogWarning(Tag() + " " + text);
}
inline void LogError(const std::string& text) {
    engine::Debug::LogError(Tag() + " " + text);
}

inline bool ParseInt32(const std::string& text, std::int32_t& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() && !text.empty();
}

} // namespace fw::model_sync_detail
