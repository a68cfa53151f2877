#pragma once
// IServerStorageReadInfo: the answer of a storage read: the objects that came back, unset when the
// read failed. A fault is reported in a NakamaStorageReadInfo.

#include "online/client/IResultInfo.h"
#include "online/client/IServerStorageData.h"

#include <optional>

namespace online {

class NakamaStorageReadInfo;

class IServerStorageReadInfo : public virtual IResultInfo {
public:
    using FaultRecord = NakamaStorageReadInfo;

    virtual const std::optional<ServerStorageDatas>& Datas() const = 0;
};

} // namespace online
