#pragma once
// IServerUnfollowUserInfo: the outcome of unfollowing users on the realtime socket. A fault is reported in a NakamaUnfollowUserInfo.

#include "online/client/IResultInfo.h"

namespace online {

class NakamaUnfollowUserInfo;

class IServerUnfollowUserInfo : public virtual IResultInfo {
public:
    using FaultRecord = NakamaUnfollowUserInfo;
};

} // namespace online
