#pragma once
// SDKGoogleSignInService: the sign-in service over the Android SDK (the games-service SDK of this
// engine world); its answers arrive when the SDK calls back. Owned by the sign-in manager.

#include "platform/IGoogleSignInService.h"

namespace platform {

class SDKGoogleSignInService : public IGoogleSignInService {
public:
    std::string TypeName() const override { return "SDKGoogleSignInService"; }
    bool IsSignedIn() const override;
    void SignIn(bool manually, SignInAction endAction) override;
    void RequestAccessToken(TokenAction endAction) override;
    void RequestPlayerInfo(PlayerInfoAction endAction) override;
    void SignOut() override;
};

} // namespace platform
