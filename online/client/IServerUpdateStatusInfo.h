#pragma once
// IServerUpdateStatusInfo: the outcome of publishing the session's status text. A fault is reported in a NakamaUpdateStatusInfo.

#include "online/client/IResultInfo.h"

namespace online {

class NakamaUpdateStatusInfo;

class IServerUpdateStatusInfo : public virtual IResultInfo {
public:
    using FaultRecord = NakamaUpdateStatusInfo;
};

} // namespace online
