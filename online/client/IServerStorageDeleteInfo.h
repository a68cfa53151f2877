#pragma once
// IServerStorageDeleteInfo: the answer of a storage deletion. A fault is reported in a
// NakamaStorageDeleteInfo.

#include "online/client/IResultInfo.h"

#include <string>

namespace online {

class NakamaStorageDeleteInfo;

enum class ServerStorageDeleteFaultReason : int { Unknown = 0, NotFound = 1 };
std::string ServerStorageDeleteFaultReasonName(ServerStorageDeleteFaultReason reason);

class IServerStorageDeleteInfo : public virtual IResultInfo {
public:
    using FaultRecord = NakamaStorageDeleteInfo;

    // NotFound when the server refused the ids (gRPC 3 or HTTP 400), else Unknown.
    virtual ServerStorageDeleteFaultReason FaultReason() const = 0;
};

} // namespace online
