#pragma once
// DefaultGoogleSignInService: the sign-in service of platforms without sign-in: it signs no one in
// (every sign-in fails, there is never a token or a player). Owned by the sign-in manager.

#include "platform/IGoogleSignInService.h"

namespace platform {

class DefaultGoogleSignInService : public IGoogleSignInService {
public:
    std::string TypeName() const override { return "DefaultGoogleSignInService"; }
    bool IsSignedIn() const override { return false; }
    void SignIn(bool, SignInAction endAction) override {
        if (endAction) {
            endAction(SignInStatus::Failed);
        }
    }
    void RequestAccessToken(TokenAction endAction) override {
        if (endAction) {
            endAction(nullptr);
        }
    }
    void RequestPlayerInfo(PlayerInfoAction endAction) override {
        if (endAction) {
            endAction(nullptr);
        }
    }
    void SignOut() override {}
};

} // namespace platform
