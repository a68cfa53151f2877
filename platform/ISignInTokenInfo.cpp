/*
 * Builds the log text of a token from the masked player id and the token's size, so a token "abc"
 * shows as length 3.
 */
#include "platform/ISignInTokenInfo.h"

#include "platform/services/GoogleSignInUtil.h"

namespace platform {

std::string SignInTokenInfo::ToString() const {
    return "PlayerId: " + GoogleSignInUtil::MaskId(playerId_) +
           ", AccessToken length: " + std::to_string(accessToken_.size());
}

} // namespace platform
