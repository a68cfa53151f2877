#pragma once
// IServerAccountLinkInfo: the answer of linking a further sign-in identity to the session's
// account. A fault is reported in a NakamaAccountLinkInfo.

#include "online/client/IResultInfo.h"

#include <string>

namespace online {

class NakamaAccountLinkInfo;

enum class ServerLinkFaultReason : int {
    Unknown = 0,
    AlreadyLinkOther = 1, // the identity already belongs to another account
};

std::string ServerLinkFaultReasonName(ServerLinkFaultReason reason);

class IServerAccountLinkInfo : public virtual IResultInfo {
public:
    using FaultRecord = NakamaAccountLinkInfo;
    virtual ServerLinkFaultReason FaultReason() const = 0;
};

} // namespace online
