#pragma once
// IServerDisconnectionInfo: the outcome of closing the realtime socket. A fault is reported in a NakamaDisconnectionInfo.

#include "online/client/IResultInfo.h"

namespace online {

class NakamaDisconnectionInfo;

class IServerDisconnectionInfo : public virtual IResultInfo {
public:
    using FaultRecord = NakamaDisconnectionInfo;
};

} // namespace online
