/*
 * Prints the call's outcome, then the room's id and name, which are empty until set.
 */
#include "online/client/NakamaRoomInfo.h"

#include "runtime/base/Format.h"

namespace online {

std::string NakamaRoomInfo::ToString() const {
    return base::Format("{0}, {1}: {2}, {3}: {4}", NakamaResultInfo::ToString(), "RoomId", roomId_,
                        "RoomName", roomName_);
}

} // namespace online
