#pragma once
// EditorGoogleSignInService: the editor's sign-in service: signs in a fixed test player without a
// device, at once. Its token is a fixed text that no real server accepts. Owned by the sign-in
// manager.

#include "platform/IGoogleSignInService.h"

namespace platform {

class EditorGoogleSignInService : public IGoogleSignInService {
public:
    static constexpr const char* kPlayerId = "editor-player";
    static constexpr const char* kDisplayName = "Editor Player";

    std::string TypeName() const override { return "EditorGoogleSignInService"; }
    bool IsSignedIn() const override { return signedIn_; }
    void SignIn(bool manually, SignInAction endAction) override;
    void RequestAccessToken(TokenAction endAction) override;
    void RequestPlayerInfo(PlayerInfoAction endAction) override;
    void SignOut() override { signedIn_ = false; }

private:
    bool signedIn_ = false;
};

} // namespace platform
