#pragma once
// IServerFollowUserInfo: the answer of following users on the realtime socket: the presences the
// server listed for the followed users, in its order (none while there is no reply). A fault is
// reported in a NakamaFollowUserInfo.

#include "online/client/IResultInfo.h"
#include "online/client/IServerUserStatusInfo.h"

#include <memory>
#include <optional>
#include <vector>

namespace online {

class NakamaFollowUserInfo;

class IServerFollowUserInfo : public virtual IResultInfo {
public:
    using FaultRecord = NakamaFollowUserInfo;
    using StatusInfos = std::vector<std::shared_ptr<IServerUserStatusInfo>>;

    virtual const std::optional<StatusInfos>& Follows() const = 0;
};

} // namespace online
