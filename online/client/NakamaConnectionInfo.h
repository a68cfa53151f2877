#pragma once
// NakamaConnectionInfo: the record of outcome of connecting the realtime socket; only its outcome. Made by
// NakamaConnector::ConnectAsync; the caller owns it.

#include "online/client/IServerConnectionInfo.h"
#include "online/client/NakamaResultInfo.h"

namespace online {

class NakamaConnectionInfo : public NakamaResultInfo, public IServerConnectionInfo {
public:
    NakamaConnectionInfo() = default;
    std::string ToString() const override { return NakamaResultInfo::ToString(); }
};

} // namespace online
