#pragma once
// IServerUserStatusInfo: one user's presence on the realtime socket: the user id and the status
// text the session published (none without a presence; an empty text when nothing was published).

#include <optional>
#include <string>

namespace online {

class IServerUserStatusInfo {
public:
    virtual ~IServerUserStatusInfo() = default;
    virtual std::optional<std::string> UserId() const = 0;
    virtual std::optional<std::string> Status() const = 0;
    virtual std::string ToString() const = 0;
};

} // namespace online
