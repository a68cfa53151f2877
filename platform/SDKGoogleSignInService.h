#pragma once
// SDKGoogleSignInService: the sign-in service over the Android games-platform SDK (the games-service
// SDK of this engine world), which it sets up when made. A silent sign-in tries the SDK only when
// the last sign-in on the device succeeded (SignInRecord); every SDK answer updates that record.
// Answers arrive when the SDK calls back. Owned by the sign-in manager.

#include "platform/IGoogleSignInService.h"

namespace platform {

class SDKGoogleSignInService : public IGoogleSignInService {
public:
    SDKGoogleSignInService();

    std::string TypeName() const override { return "SDKGoogleSignInService"; }
    bool IsSignedIn() const override;
    void SignIn(bool manually, SignInAction endAction) override;
    void RequestAccessToken(TokenAction endAction) override;
    void RequestPlayerInfo(PlayerInfoAction endAction) override;
    void SignOut() override;

    // Neither absent, empty nor "0".
    static bool IsValidPlayerId(const std::string& id) { return !id.empty() && id != "0"; }
};

} // namespace platform
