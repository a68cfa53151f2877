#pragma once
// NakamaUnfollowUserInfo: the record of outcome of unfollowing users on the realtime socket; only its outcome. Made by
// NakamaConnector::UnfollowUsersAsync; the caller owns it.

#include "online/client/IServerUnfollowUserInfo.h"
#include "online/client/NakamaResultInfo.h"

namespace online {

class NakamaUnfollowUserInfo : public NakamaResultInfo, public IServerUnfollowUserInfo {
public:
    NakamaUnfollowUserInfo() = default;
    std::string ToString() const override { return NakamaResultInfo::ToString(); }
};

} // namespace online
