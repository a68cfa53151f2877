/*
 * Builds the log text of a player's profile, masking the id but writing the display name and image
 * address as they are.
 */
#include "platform/ISignInPlayerInfo.h"

#include "platform/services/GoogleSignInUtil.h"

namespace platform {

std::string SignInPlayerInfo::ToString() const {
    return "PlayerId: " + GoogleSignInUtil::MaskId(playerId_) + ", DisplayName: " + displayName_ +
           ", ImageUrl: " + imageUrl_;
}

} // namespace platform
