#pragma once
// IServerConnectionInfo: the outcome of connecting the realtime socket. A fault is reported in a NakamaConnectionInfo.

#include "online/client/IResultInfo.h"

namespace online {

class NakamaConnectionInfo;

class IServerConnectionInfo : public virtual IResultInfo {
public:
    using FaultRecord = NakamaConnectionInfo;
};

} // namespace online
