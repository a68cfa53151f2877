#pragma once
// ISignInPlayerInfo: the signed-in games-platform player's profile, as a sign-in service answers
// it; whoever asked keeps it. SignInPlayerInfo is the plain record the services answer.

#include <string>

namespace platform {

class ISignInPlayerInfo {
public:
    virtual ~ISignInPlayerInfo() = default;
    virtual std::string PlayerId() const = 0;
    virtual std::string DisplayName() const = 0;
    virtual std::string ImageUrl() const = 0;
};

class SignInPlayerInfo : public ISignInPlayerInfo {
public:
    SignInPlayerInfo(std::string playerId, std::string displayName, std::string imageUrl)
        : playerId_(std::move(playerId)), displayName_(std::move(displayName)),
          imageUrl_(std::move(imageUrl)) {}
    std::string PlayerId() const override { return playerId_; }
    std::string DisplayName() const override { return displayName_; }
    std::string ImageUrl() const override { return imageUrl_; }
    // For the log: the id shows only its first and last 4 characters.
    std::string ToString() const;

private:
    std::string playerId_;
    std::string displayName_;
    std::string imageUrl_;
};

} // namespace platform
