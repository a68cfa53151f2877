#pragma once
// GoogleSignInManager: the player's games-platform sign-in; it signs in through the service the
// start-up stages install and forwards every call to it. Without a service nobody is signed in, a
// sign-in answers Canceled and token and player requests answer null. One instance per engine
// world; main thread only.

#include "platform/IGoogleSignInService.h"
#include "studio/core/singleton/GeneralSingleton.h"

#include <memory>

namespace platform {

class GoogleSignInManager : public studio::GeneralDefaultSingleton<GoogleSignInManager> {
public:
    void set_Service(std::shared_ptr<IGoogleSignInService> service);
    const std::shared_ptr<IGoogleSignInService>& Service() const { return _service; }

    bool IsSignedIn() const;
    void SignIn(bool manually, IGoogleSignInService::SignInAction endAction);
    void RequestAccessToken(IGoogleSignInService::TokenAction endAction);
    void RequestPlayerInfo(IGoogleSignInService::PlayerInfoAction endAction);
    void SignOut();

private:
    std::shared_ptr<IGoogleSignInService> _service;
};

} // namespace platform
