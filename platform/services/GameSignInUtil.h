#pragma once
// GameSignInUtil: logs what may be said of an identity token: whether it is empty, and its
// length. The token's characters never reach the log. Static.

#include <string>

namespace platform {

class GameSignInUtil {
public:
    // "token info: token is empty" or "token info: token length: N", at Verbose under the key.
    static void LogToken(const std::string& key, const std::string& token);
};

} // namespace platform
