/*
 * Writes a token's state to the sign-in log from its emptiness and size alone, so a token of 40
 * bytes gives "token info: token length: 40".
 */
#include "platform/services/GameSignInUtil.h"

#include "platform/services/GoogleSignInUtil.h"

namespace platform {

void GameSignInUtil::LogToken(const std::string& key, const std::string& token) {
    GoogleSignInUtil::Log(GoogleSignInUtil::Level::Verbose, key,
                          token.empty() ? std::string("token info: token is empty")
                                        : "token info: token length: " + std::to_string(token.size()));
}

} // namespace platform
