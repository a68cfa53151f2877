#pragma once
// FacebookAuthInfo: the sign info of the social-network signer: the SDK's access token (user id and
// token text) and why a sign-in failed. Made by FacebookSigner; its text form never carries the
// token.

#include "online/client/FacebookFaultReason.h"
#include "online/client/IFacebookAuthInfo.h"
#include "online/client/ResultInfo.h"
#include "runtime/sdk/SocialNetworkSdk.h"

#include <optional>

namespace online {

class FacebookAuthInfo : public ResultInfo, public IFacebookAuthInfo {
public:
    using AccessTokenData = sdk::SocialNetworkSdk::AccessToken;

    SignMode Mode() const override { return SignMode::Facebook; }
    // The token's user id; empty without token.
    std::string Id() const override { return AccessToken ? AccessToken->userId : std::string(); }
    std::string Token() const override { return AccessToken ? AccessToken->tokenString : std::string(); }
    std::string ToString() const override;

    std::optional<AccessTokenData> AccessToken;
    FacebookFaultReason FaultReason = FacebookFaultReason::Unknown;
};

} // namespace online
