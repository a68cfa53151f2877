#pragma once
// ISignInTokenInfo: an access token of the signed-in games-platform player, as a sign-in service
// answers it; whoever asked keeps it. SignInTokenInfo is the plain record the services answer.

#include <string>

namespace platform {

class ISignInTokenInfo {
public:
    virtual ~ISignInTokenInfo() = default;
    virtual std::string PlayerId() const = 0;
    // A secret: never log it in full.
    virtual std::string AccessToken() const = 0;
};

class SignInTokenInfo : public ISignInTokenInfo {
public:
    SignInTokenInfo(std::string playerId, std::string accessToken)
        : playerId_(std::move(playerId)), accessToken_(std::move(accessToken)) {}
    std::string PlayerId() const override { return playerId_; }
    std::string AccessToken() const override { return accessToken_; }
    // For the log: the masked id and the token's length, never the token.
    std::string ToString() const;

private:
    std::string playerId_;
    std::string accessToken_;
};

} // namespace platform
