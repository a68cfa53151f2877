#pragma once
// GoogleSigner: the signer of the Google sign mode. It signs in through the games-platform sign-in
// manager, then asks it for an access token and answers a sign info with the platform's player id
// and the token; for the user info it asks the manager for the player's name and picture. It keeps
// only the last token info and player info the manager answered (each replaced by every answer,
// an empty one too, and dropped at SignOut); a silent sign-in answers the cached token while it is
// not empty.
//
// Owned by the sign controller through a shared pointer (make it with std::make_shared): a request
// keeps the signer alive until the manager answers. Main thread only.

#include "online/client/GoogleAuthInfo.h"
#include "online/client/GoogleUserInfo.h"
#include "online/client/ILogHandler.h"
#include "online/client/ISigner.h"
#include "platform/ISignInPlayerInfo.h"
#include "platform/ISignInTokenInfo.h"

#include <memory>
#include <string>

namespace online {

class GoogleSigner : public ISigner, public std::enable_shared_from_this<GoogleSigner> {
public:
    bool IsSupported() override { return true; }
    bool IsSignedIn() override;
    std::shared_ptr<ISignAuthInfo> AuthInfo() override { return CreateAuthInfo(ResultStatus::Completed); }
    void SignIn(bool explicitly, AuthAction endAction) override;
    async::Task<std::shared_ptr<ISignAuthInfo>> SignInAsync(bool explicitly) override;
    void SignOut() override;
    SignUserInfoType UserInfoType() const override { return {"GoogleUserInfo", true}; }
    void RequestUserInfo(UserAction partAction, UserAction endAction) override;
    async::Task<std::shared_ptr<ISignUserInfo>> RequestUserInfoAsync(UserAction partAction) override;
    std::string TypeName() const override { return "GoogleSigner"; }

    // A fresh token when explicitly or when the cached one is empty; else the cached one.
    void RequestAccessToken(bool explicitly, AuthAction endAction);
    // Without a valid token: "empty user token" added to the message, Completed made Faulted.
    std::shared_ptr<GoogleAuthInfo> CreateAuthInfo(ResultStatus status,
                                                   const std::string& message = {}) const;
    // Faulted without a user id (empty or "0"); a missing name or picture is only noted.
    std::shared_ptr<GoogleUserInfo> CreateUserInfo() const;
    void Log(LogLevel logLevel, const std::string& methodKey, const std::string& message) const;

    bool IsAccessTokenValid() const { return TokenInfo && !TokenInfo->AccessToken().empty(); }
    std::string UserId() const { return TokenInfo ? TokenInfo->PlayerId() : std::string(); }
    std::string UserDisplayName() const { return PlayerInfo ? PlayerInfo->DisplayName() : std::string(); }
    std::string UserAvatarUrl() const { return PlayerInfo ? PlayerInfo->ImageUrl() : std::string(); }
    std::string AccessToken() const { return TokenInfo ? TokenInfo->AccessToken() : std::string(); }

    std::shared_ptr<const platform::ISignInPlayerInfo> PlayerInfo;
    std::shared_ptr<const platform::ISignInTokenInfo> TokenInfo;

private:
    void EndAccessTokenRequest(const AuthAction& endAction);
};

} // namespace online
