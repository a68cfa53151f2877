#pragma once
// IServerAccountUnlinkInfo: the answer of unlinking a sign-in identity from the session's account.
// A fault is reported in a NakamaAccountUnlinkInfo.

#include "online/client/IResultInfo.h"

#include <string>

namespace online {

class NakamaAccountUnlinkInfo;

enum class ServerUnlinkFaultReason : int {
    Unknown = 0,
    NoOrLastLink = 1,    // the identity is not linked, or it is the account's last one
    Unauthenticated = 2, // the session was refused
};

std::string ServerUnlinkFaultReasonName(ServerUnlinkFaultReason reason);

class IServerAccountUnlinkInfo : public virtual IResultInfo {
public:
    using FaultRecord = NakamaAccountUnlinkInfo;
    virtual ServerUnlinkFaultReason FaultReason() const = 0;
};

} // namespace online
