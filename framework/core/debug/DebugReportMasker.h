#pragma once
// Masks what must not leave the device in a mailed log report: the values after secret-looking
// names (tokens, keys, passwords, sessions, device ids: see SecretMasker), the values after id names
// ("id", "playerId", "user_id", "userID"), and every occurrence of the ids the caller knows (the
// player id, the device's identifier). Masked values keep their first and last 4 characters.
#include <string>
#include <vector>

namespace fw {

struct DebugReportMasker {
    static std::string Mask(const std::string& text, const std::vector<std::string>& knownIds);
};

} // namespace fw
