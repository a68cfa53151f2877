#pragma once
// IServerStorageWriteInfo: the answer of a storage write: one acknowledgement per object (unset
// when the write failed) and why a write failed. A fault is reported in a NakamaStorageWriteInfo.

#include "online/client/IResultInfo.h"
#include "online/client/IServerStorageWriteId.h"

#include <optional>
#include <string>

namespace online {

class NakamaStorageWriteInfo;

enum class ServerStorageWriteFaultReason : int { Unknown = 0, DataInvalid = 1 };
std::string ServerStorageWriteFaultReasonName(ServerStorageWriteFaultReason reason);

class IServerStorageWriteInfo : public virtual IResultInfo {
public:
    using FaultRecord = NakamaStorageWriteInfo;

    virtual const std::optional<ServerStorageWriteIds>& Ids() const = 0;
    // DataInvalid when the server refused the objects (gRPC 3 or HTTP 400), else Unknown.
    virtual ServerStorageWriteFaultReason FaultReason() const = 0;
};

} // namespace online
