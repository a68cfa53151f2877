#pragma once
// Masks what must not leave the device in a mailed log report: the values after secret names (the
// one list of SecretMasker: tokens, keys, passwords, ids such as "playerId" or "user_id", ...), and
// every occurrence of the ids the caller knows (the player id, the device's identifier). Masked
// values keep their first and last 4 characters.
#include <string>
#include <vector>

namespace fw {

struct DebugReportMasker {
    static std::string Mask(const std::string& text, const std::vector<std::string>& knownIds);
};

} // namespace fw
