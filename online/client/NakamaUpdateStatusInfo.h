#pragma once
// NakamaUpdateStatusInfo: the record of outcome of publishing the session's status text; only its outcome. Made by
// NakamaConnector::UpdateStatusAsync; the caller owns it.

#include "online/client/IServerUpdateStatusInfo.h"
#include "online/client/NakamaResultInfo.h"

namespace online {

class NakamaUpdateStatusInfo : public NakamaResultInfo, public IServerUpdateStatusInfo {
public:
    NakamaUpdateStatusInfo() = default;
    std::string ToString() const override { return NakamaResultInfo::ToString(); }
};

} // namespace online
