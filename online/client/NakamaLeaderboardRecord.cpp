/*
 * Holds the library's leaderboard record and gives the game a reading view of it. Setting the
 * record parses both numbers once, so Rank and Score return stored values and drop any set by hand
 * before. The text readers copy from the held record and give nullopt while none is set.
 */
#include "online/client/NakamaLeaderboardRecord.h"

#include "runtime/base/Format.h"

#include <charconv>

namespace online {

namespace {

// The whole text as a signed 64-bit decimal, or none.
std::optional<std::int64_t> ParseDecimal(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    // from_chars takes a minus sign but no plus sign or leading space. "12" gives 12; "12a" stops
    // at the a, so rest is not end and the result is none, as for a number beyond 64 bits.
    if (text.empty() || error != std::errc() || rest != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<std::string> NakamaLeaderboardRecord::LeaderboardId() const {
    return apiObject_ ? std::optional<std::string>(apiObject_->leaderboard_id) : std::nullopt;
}

std::optional<std::string> NakamaLeaderboardRecord::OwnerId() const {
    return apiObject_ ? std::optional<std::string>(apiObject_->owner_id) : std::nullopt;
}

std::optional<std::string> NakamaLeaderboardRecord::Metadata() const {
    return apiObject_ ? std::optional<std::string>(apiObject_->metadata) : std::nullopt;
}

void NakamaLeaderboardRecord::set_ApiObject(std::optional<gameserver::ApiLeaderboardRecord> apiObject) {
    apiObject_ = std::move(apiObject);
    rank_ = apiObject_ ? ParseDecimal(apiObject_->rank).value_or(kUnknownRank) : kUnknownRank;
    score_ = apiObject_ ? ParseDecimal(apiObject_->score).value_or(0) : 0;
}

std::string NakamaLeaderboardRecord::ToString() const {
    return base::Format("{0}: {1}", "ApiObject", apiObject_ ? apiObject_->ToString() : std::string());
}

} // namespace online
