#pragma once
// DefaultGoogleSignInService: the sign-in service of platforms without sign-in: it signs no one in
// (every sign-in fails, there is never a token or a player). Owned by the sign-in manager.

#include "platform/IGoogleSignInService.h"

namespace platform {

class DefaultGoogleSignInService : public IGoogleSignInService {
public:
    std::string TypeName() const override { return "DefaultGoogleSignInService"; }
    bool IsSignedIn() const override { return false; }
    void SignIn(bool manually, SignInAction endAction) override;
    void RequestAccessToken(TokenAction endAction) override;
    void RequestPlayerInfo(PlayerInfoAction endAction) override;
    void SignOut() override;
};

} // namespace platform
