#pragma once
// NakamaAccountLinkInfo: the record of a link; a refusal because the identity belongs to another
// account (gRPC 6) reads AlreadyLinkOther.

#include "online/client/IServerAccountLinkInfo.h"
#include "online/client/NakamaResultInfo.h"

namespace online {

class NakamaAccountLinkInfo : public NakamaResultInfo, public IServerAccountLinkInfo {
public:
    ServerLinkFaultReason FaultReason() const override;
    std::string ToString() const override;
};

} // namespace online
