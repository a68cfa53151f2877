#pragma once
// NakamaRoomInfo: the record of one chat-room call of NakamaConnector (join, leave, write); the
// caller owns it.

#include "online/client/IServerRoomInfo.h"
#include "online/client/NakamaResultInfo.h"

namespace online {

class NakamaRoomInfo : public NakamaResultInfo, public IServerRoomInfo {
public:
    NakamaRoomInfo() = default;

    const std::string& RoomId() const override { return roomId_; }
    void set_RoomId(std::string roomId) { roomId_ = std::move(roomId); }
    const std::string& RoomName() const override { return roomName_; }
    void set_RoomName(std::string roomName) { roomName_ = std::move(roomName); }

    // "<base>, RoomId: <id>, RoomName: <name>"
    std::string ToString() const override;

private:
    std::string roomId_;
    std::string roomName_;
};

} // namespace online
