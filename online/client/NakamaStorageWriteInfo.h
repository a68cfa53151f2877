#pragma once
// NakamaStorageWriteInfo: the record of a storage write: the acknowledgements (with the server's
// versions, or none when the write buffer took the objects) and the fault reason, worked out from
// the codes on every read.

#include "online/client/IServerStorageWriteInfo.h"
#include "online/client/NakamaResultInfo.h"

namespace online {

class NakamaStorageWriteInfo : public NakamaResultInfo, public virtual IServerStorageWriteInfo {
public:
    NakamaStorageWriteInfo() = default;

    const std::optional<ServerStorageWriteIds>& Ids() const override { return ids_; }
    void set_Ids(std::optional<ServerStorageWriteIds> ids) { ids_ = std::move(ids); }
    ServerStorageWriteFaultReason FaultReason() const override;

    std::string ToString() const override;

private:
    std::optional<ServerStorageWriteIds> ids_;
};

} // namespace online
