#pragma once
// GoogleUserInfo: the games-platform profile (player id, display name, picture address) that
// GoogleSigner reads from the sign-in manager.

#include "online/client/ISignUserAvatarInfo.h"
#include "online/client/ISignUserInfo.h"
#include "online/client/ResultInfo.h"

namespace online {

class GoogleUserInfo : public ResultInfo, public ISignUserInfo, public ISignUserAvatarInfo {
public:
    std::string Id() const override { return id_; }
    void set_Id(std::string id) { id_ = std::move(id); }
    std::string Name() const override { return name_; }
    void set_Name(std::string name) { name_ = std::move(name); }
    std::string AvatarUrl() const override { return avatarUrl_; }
    void set_AvatarUrl(std::string url) { avatarUrl_ = std::move(url); }
    std::string ToString() const override {
        return ResultInfo::ToString() + ", Id: " + id_ + ", Name: " + name_ + ", AvatarUrl: " + avatarUrl_;
    }

private:
    std::string id_;
    std::string name_;
    std::string avatarUrl_;
};

} // namespace online
