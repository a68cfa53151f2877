#pragma once
// NakamaAccountUnlinkInfo: the record of an unlink; the refusal of an identity that is not linked or
// is the last one reads NoOrLastLink, a refused session Unauthenticated.

#include "online/client/IServerAccountUnlinkInfo.h"
#include "online/client/NakamaResultInfo.h"

namespace online {

class NakamaAccountUnlinkInfo : public NakamaResultInfo, public IServerAccountUnlinkInfo {
public:
    ServerUnlinkFaultReason FaultReason() const override;
    std::string ToString() const override;
};

} // namespace online
