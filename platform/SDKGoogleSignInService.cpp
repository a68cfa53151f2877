#include "platform/SDKGoogleSignInService.h"

#include "runtime/sdk/GamesServiceSdk.h"

namespace platform {

bool SDKGoogleSignInService::IsSignedIn() const {
    return sdk::GamesServiceSdk::Current().IsSignedIn();
}

void SDKGoogleSignInService::SignIn(bool manually, SignInAction endAction) {
    using Outcome = sdk::GamesServiceSdk::SignInOutcome;
    sdk::GamesServiceSdk::Current().SignInForOutcome(
        manually, [endAction = std::move(endAction)](Outcome outcome) {
            if (!endAction) {
                return;
            }
            endAction(outcome == Outcome::Success    ? SignInStatus::Success
                      : outcome == Outcome::Canceled ? SignInStatus::Canceled
                                                     : SignInStatus::Failed);
        });
}

void SDKGoogleSignInService::RequestAccessToken(TokenAction endAction) {
    sdk::GamesServiceSdk::Current().RequestAccessToken(
        [endAction = std::move(endAction)](std::optional<sdk::GamesServiceSdk::TokenInfo> info) {
            if (!endAction) {
                return;
            }
            std::shared_ptr<const ISignInTokenInfo> token;
            if (info) {
                token = std::make_shared<SignInTokenInfo>(info->playerId, info->accessToken);
            }
            endAction(std::move(token));
        });
}

void SDKGoogleSignInService::RequestPlayerInfo(PlayerInfoAction endAction) {
    sdk::GamesServiceSdk::Current().RequestPlayerInfo(
        [endAction = std::move(endAction)](std::optional<sdk::GamesServiceSdk::PlayerInfo> info) {
            if (!endAction) {
                return;
            }
            std::shared_ptr<const ISignInPlayerInfo> player;
            if (info) {
                player =
                    std::make_shared<SignInPlayerInfo>(info->playerId, info->displayName, info->imageUrl);
            }
            endAction(std::move(player));
        });
}

void SDKGoogleSignInService::SignOut() {
    sdk::GamesServiceSdk::Current().SignOut(nullptr);
}

} // namespace platform
