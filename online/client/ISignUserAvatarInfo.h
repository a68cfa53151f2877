#pragma once
// ISignUserAvatarInfo: a user info that also carries the address of the player's picture.

#include <string>

namespace online {

class ISignUserAvatarInfo {
public:
    virtual ~ISignUserAvatarInfo() = default;
    virtual std::string AvatarUrl() const = 0;
};

} // namespace online
