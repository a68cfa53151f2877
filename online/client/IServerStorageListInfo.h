#pragma once
// IServerStorageListInfo: one page of a storage listing: its objects and the cursor of the next
// page (empty on the last one). A fault is reported in a NakamaStorageListInfo.

#include "online/client/IServerStorageReadInfo.h"

#include <string>

namespace online {

class NakamaStorageListInfo;

class IServerStorageListInfo : public virtual IServerStorageReadInfo {
public:
    using FaultRecord = NakamaStorageListInfo;

    virtual const std::string& Cursor() const = 0;
};

} // namespace online
