#pragma once
// AppleUserInfo: the profile of a third-platform identity (id and name). No signer of this build
// makes one; it stays for such a signer.

#include "online/client/ISignUserInfo.h"
#include "online/client/ResultInfo.h"

namespace online {

class AppleUserInfo : public ResultInfo, public ISignUserInfo {
public:
    std::string Id() const override { return id_; }
    void set_Id(std::string id) { id_ = std::move(id); }
    std::string Name() const override { return name_; }
    void set_Name(std::string name) { name_ = std::move(name); }
    std::string ToString() const override {
        return ResultInfo::ToString() + ", Id: " + id_ + ", Name: " + name_;
    }

private:
    std::string id_;
    std::string name_;
};

} // namespace online
