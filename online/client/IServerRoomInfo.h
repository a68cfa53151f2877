#pragma once
// IServerRoomInfo: the outcome of joining, leaving or writing to a chat room of the realtime socket,
// with the room's id and name (empty when the call failed). A fault is reported in a NakamaRoomInfo.

#include "online/client/IResultInfo.h"

#include <string>

namespace online {

class NakamaRoomInfo;

class IServerRoomInfo : public virtual IResultInfo {
public:
    using FaultRecord = NakamaRoomInfo;

    virtual const std::string& RoomId() const = 0;
    virtual const std::string& RoomName() const = 0;
};

} // namespace online
