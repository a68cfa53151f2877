#pragma once
// What the parts of GameServerStore (accounts, storage, leaderboards) share; for its sources only.

#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "testing/servers/gameserver/ApiError.h"
#include "testing/servers/gameserver/SessionTokens.h"

namespace gameserver::local::store_detail {

inline constexpr int kMaxIdLength = 128;
inline constexpr int kMaxListLimit = 100;

inline void CheckJsonObject(const std::string& text, const char* what) {
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_object()) {
        throw ApiError(GrpcCode::InvalidArgument, fmt::format("{} must be a JSON object.", what));
    }
}

// A list's position as the protocol hands it out: opaque to the client, checked when it returns.
inline std::string EncodeCursor(const nlohmann::json& state) {
    return Base64UrlEncode(state.dump());
}

inline nlohmann::json DecodeCursor(const std::string& cursor) {
    auto text = Base64UrlDecode(cursor);
    auto state = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!state.is_object()) {
        throw ApiError(GrpcCode::InvalidArgument, "Malformed cursor was used.");
    }
    return state;
}

} // namespace gameserver::local::store_detail
