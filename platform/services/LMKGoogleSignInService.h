#pragma once
// LMKGoogleSignInService: a sign-in service through the publisher SDK bridge's social side. It
// signs in and out but has no player profile or token to give. Start-up does not install it; a
// build that signs in through the publisher SDK would. Owned by the sign-in manager.

#include "platform/IGoogleSignInService.h"

namespace platform {

class LMKGoogleSignInService : public IGoogleSignInService {
public:
    std::string TypeName() const override { return "LMKGoogleSignInService"; }
    bool IsSignedIn() const override;
    // Fails without an internet connection.
    void SignIn(bool manually, SignInAction endAction) override;
    void RequestAccessToken(TokenAction endAction) override;
    void RequestPlayerInfo(PlayerInfoAction endAction) override;
    void SignOut() override;
};

} // namespace platform
