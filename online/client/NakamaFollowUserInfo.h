#pragma once
// NakamaFollowUserInfo: the record of one follow, holding the library's status reply; writing the
// reply wraps its presences into NakamaUserStatusInfos. Made by NakamaConnector::FollowUsersAsync;
// the caller owns it.

#include "online/client/INakamaApiObjectWrapper.h"
#include "online/client/IServerFollowUserInfo.h"
#include "online/client/NakamaResultInfo.h"
#include "runtime/gameserver/ApiStatus.h"

#include <optional>

namespace online {

class NakamaFollowUserInfo : public NakamaResultInfo,
                             public IServerFollowUserInfo,
                             public INakamaApiObjectWrapper<std::optional<gameserver::ApiStatus>> {
public:
    NakamaFollowUserInfo() = default;

    const std::optional<StatusInfos>& Follows() const override { return follows_; }

    const std::optional<gameserver::ApiStatus>& ApiObject() const override { return apiObject_; }
    void set_ApiObject(std::optional<gameserver::ApiStatus> apiObject) override;

    // "<base>,\nFollows:\n<presence>,\n<presence>"
    std::string ToString() const override;

private:
    std::optional<StatusInfos> follows_;
    std::optional<gameserver::ApiStatus> apiObject_;
};

} // namespace online
