#pragma once
// NakamaReceivedStatusInfo: one status presence event of the library, as NakamaConnector passes it
// on; writing the event rebuilds Joins and Leaves. Made on the socket's thread for each event and
// shared with every handler of OnReceivedStatusInfo; not changed after it is raised.

#include "online/client/INakamaApiObjectWrapper.h"
#include "online/client/IServerReceivedStatusInfo.h"
#include "online/client/NakamaResultInfo.h"
#include "runtime/gameserver/ApiStatus.h"

#include <optional>

namespace online {

class NakamaReceivedStatusInfo : public NakamaResultInfo,
                                 public IServerReceivedStatusInfo,
                                 public INakamaApiObjectWrapper<std::optional<gameserver::StatusPresenceEvent>> {
public:
    NakamaReceivedStatusInfo() = default;

    const std::optional<StatusInfos>& Joins() const override { return joins_; }
    const std::optional<StatusInfos>& Leaves() const override { return leaves_; }

    const std::optional<gameserver::StatusPresenceEvent>& ApiObject() const override { return apiObject_; }
    void set_ApiObject(std::optional<gameserver::StatusPresenceEvent> apiObject) override;

    // "<base>, _apiObject: <event>"
    std::string ToString() const override;

private:
    std::optional<StatusInfos> joins_;
    std::optional<StatusInfos> leaves_;
    std::optional<gameserver::StatusPresenceEvent> apiObject_;
};

} // namespace online
