#pragma once
// FacebookUserInfo: the social-network profile (id, name, picture address) that FacebookSigner
// gathers from two graph answers, and why it failed.

#include "online/client/FacebookFaultReason.h"
#include "online/client/ISignUserAvatarInfo.h"
#include "online/client/ISignUserInfo.h"
#include "online/client/ResultInfo.h"

namespace online {

class FacebookUserInfo : public ResultInfo, public ISignUserInfo, public ISignUserAvatarInfo {
public:
    std::string Id() const override { return id_; }
    void set_Id(std::string id) { id_ = std::move(id); }
    std::string Name() const override { return name_; }
    void set_Name(std::string name) { name_ = std::move(name); }
    std::string AvatarUrl() const override { return avatarUrl_; }
    void set_AvatarUrl(std::string url) { avatarUrl_ = std::move(url); }
    std::string ToString() const override;

    FacebookFaultReason FaultReason = FacebookFaultReason::Unknown;

private:
    std::string id_;
    std::string name_;
    std::string avatarUrl_;
};

} // namespace online
