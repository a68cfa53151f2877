#pragma once
// IServerReceivedStatusInfo: one status presence event of the realtime socket: the presences that
// joined (a status update is a join with the new status) and those that left, in the event's order;
// a list the event lacks is none.

#include "online/client/IResultInfo.h"
#include "online/client/IServerUserStatusInfo.h"

#include <memory>
#include <optional>
#include <vector>

namespace online {

class NakamaReceivedStatusInfo;

class IServerReceivedStatusInfo : public virtual IResultInfo {
public:
    using FaultRecord = NakamaReceivedStatusInfo;
    using StatusInfos = std::vector<std::shared_ptr<IServerUserStatusInfo>>;

    virtual const std::optional<StatusInfos>& Joins() const = 0;
    virtual const std::optional<StatusInfos>& Leaves() const = 0;
};

} // namespace online
