#pragma once
// NakamaStorageDeleteInfo: the record of a storage deletion, with the fault reason worked out from
// the codes on every read.

#include "online/client/IServerStorageDeleteInfo.h"
#include "online/client/NakamaResultInfo.h"

namespace online {

class NakamaStorageDeleteInfo : public NakamaResultInfo, public virtual IServerStorageDeleteInfo {
public:
    NakamaStorageDeleteInfo() = default;

    ServerStorageDeleteFaultReason FaultReason() const override;
    std::string ToString() const override;
};

} // namespace online
