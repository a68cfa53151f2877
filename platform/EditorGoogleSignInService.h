#pragma once
// EditorGoogleSignInService: the editor's sign-in service: it plays the answers of
// SimulationSignInResponse without a device. A prompted sign-in answers the response's status; a
// silent one succeeds only when the stored sign-in flag says the last sign-in did, and neither
// changes the flag (setting IsSignedIn does). Owned by the sign-in manager.

#include "platform/IGoogleSignInService.h"

namespace platform {

class EditorGoogleSignInService : public IGoogleSignInService {
public:
    EditorGoogleSignInService();

    std::string TypeName() const override { return "EditorGoogleSignInService"; }
    bool IsSignedIn() const override;
    void set_IsSignedIn(bool signedIn);
    void SignIn(bool manually, SignInAction endAction) override;
    void RequestAccessToken(TokenAction endAction) override;
    void RequestPlayerInfo(PlayerInfoAction endAction) override;
    void SignOut() override;
};

} // namespace platform
