#pragma once
// NakamaDisconnectionInfo: the record of outcome of closing the realtime socket; only its outcome. Made by
// NakamaConnector::DisconnectAsync; the caller owns it.

#include "online/client/IServerDisconnectionInfo.h"
#include "online/client/NakamaResultInfo.h"

namespace online {

class NakamaDisconnectionInfo : public NakamaResultInfo, public IServerDisconnectionInfo {
public:
    NakamaDisconnectionInfo() = default;
    std::string ToString() const override { return NakamaResultInfo::ToString(); }
};

} // namespace online
