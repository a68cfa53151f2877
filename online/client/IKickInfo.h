#pragma once
// IKickInfo: what one device of an account tells the others when it logs in: its device id (the id
// the account's devices compare; the cloud save gives a derived one, never the raw device id).

#include <string>

namespace online {

class IKickInfo {
public:
    virtual ~IKickInfo() = default;
    virtual std::string DeviceId() const = 0;
};

} // namespace online
