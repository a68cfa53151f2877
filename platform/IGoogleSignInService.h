#pragma once
// IGoogleSignInService: one way of signing the player in, chosen by platform when the game starts
// (the editor's, the Android SDK's, or a default one that signs no one in). Owned by the sign-in
// manager. Answers come on the main thread, each callback once.

#include "platform/ISignInPlayerInfo.h"
#include "platform/ISignInTokenInfo.h"
#include "platform/SignInStatus.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

class IGoogleSignInService {
public:
    using SignInAction = std::function<void(SignInStatus)>;
    // Null when there is no token (signed out, or the platform refused).
    using TokenAction = std::function<void(std::shared_ptr<const ISignInTokenInfo>)>;
    // Null when there is no signed-in player.
    using PlayerInfoAction = std::function<void(std::shared_ptr<const ISignInPlayerInfo>)>;

    virtual ~IGoogleSignInService() = default;
    // The class name, for the start-up log.
    virtual std::string TypeName() const = 0;

    virtual bool IsSignedIn() const = 0;
    // manually: the platform may show its own sign-in screen.
    virtual void SignIn(bool manually, SignInAction endAction) = 0;
    virtual void RequestAccessToken(TokenAction endAction) = 0;
    virtual void RequestPlayerInfo(PlayerInfoAction endAction) = 0;
    virtual void SignOut() = 0;
};

} // namespace platform
