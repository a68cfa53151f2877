#pragma once
// IServerAccountUpdateInfo: the answer of an account profile update. A fault is reported in a
// NakamaAccountUpdateInfo.

#include "online/client/IResultInfo.h"

namespace online {

class NakamaAccountUpdateInfo;

class IServerAccountUpdateInfo : public virtual IResultInfo {
public:
    using FaultRecord = NakamaAccountUpdateInfo;
};

} // namespace online
