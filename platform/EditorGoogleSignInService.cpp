#include "platform/EditorGoogleSignInService.h"

namespace platform {

void EditorGoogleSignInService::SignIn(bool, SignInAction endAction) {
    signedIn_ = true;
    if (endAction) {
        endAction(SignInStatus::Success);
    }
}

void EditorGoogleSignInService::RequestAccessToken(TokenAction endAction) {
    std::shared_ptr<const ISignInTokenInfo> token;
    if (signedIn_) {
        token = std::make_shared<SignInTokenInfo>(kPlayerId, "editor-access-token");
    }
    if (endAction) {
        endAction(std::move(token));
    }
}

void EditorGoogleSignInService::RequestPlayerInfo(PlayerInfoAction endAction) {
    std::shared_ptr<const ISignInPlayerInfo> player;
    if (signedIn_) {
        player = std::make_shared<SignInPlayerInfo>(kPlayerId, kDisplayName, "");
    }
    if (endAction) {
        endAction(std::move(player));
    }
}

} // namespace platform
