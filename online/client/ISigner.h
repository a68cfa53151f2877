#pragma once
// ISigner: signs the player in for one sign mode (a device id, a social-network or games-platform
// account) and answers the sign info the authenticator turns into a game-server session, and the
// identity's profile. The sign controller owns the registered signers, one per mode.
//
// `explicitly` tells whether the sign-in may show the account's own sign-in screen (true) or must
// stay silent (false). `partAction` receives the user info as parts of it arrive; `endAction`
// receives the final record once. Callbacks come on the main thread.

#include "online/client/ISignAuthInfo.h"
#include "online/client/ISignUserInfo.h"
#include "runtime/async/Task.h"

#include <functional>
#include <memory>
#include <string>

namespace online {

// The record type a signer's user info has: its class name and whether it carries a picture.
struct SignUserInfoType {
    std::string name;
    bool isAvatarInfo = false;
};

class ISigner {
public:
    using AuthAction = std::function<void(std::shared_ptr<ISignAuthInfo>)>;
    using UserAction = std::function<void(std::shared_ptr<ISignUserInfo>)>;

    virtual ~ISigner() = default;
    virtual bool IsSupported() = 0;
    virtual bool IsSignedIn() = 0;
    virtual std::shared_ptr<ISignAuthInfo> AuthInfo() = 0;
    virtual void SignIn(bool explicitly, AuthAction endAction) = 0;
    virtual async::Task<std::shared_ptr<ISignAuthInfo>> SignInAsync(bool explicitly) = 0;
    virtual void SignOut() = 0;
    virtual SignUserInfoType UserInfoType() const = 0;
    virtual void RequestUserInfo(UserAction partAction, UserAction endAction) = 0;
    virtual async::Task<std::shared_ptr<ISignUserInfo>> RequestUserInfoAsync(UserAction partAction) = 0;
    // The class name, for log lines.
    virtual std::string TypeName() const = 0;
};

} // namespace online
