#pragma once
// AnonymousUserInfo: the profile of an anonymous identity: the device id and "Anonymous-" with it as
// name. Made by the anonymous signers.

#include "online/client/ISignUserInfo.h"
#include "online/client/ResultInfo.h"

namespace online {

class AnonymousUserInfo : public ResultInfo, public ISignUserInfo {
public:
    std::string Id() const override { return id_; }
    void set_Id(std::string id) { id_ = std::move(id); }
    std::string Name() const override { return name_; }
    void set_Name(std::string name) { name_ = std::move(name); }
    // The id is the device id, so it is masked.
    std::string ToString() const override;

private:
    std::string id_;
    std::string name_;
};

} // namespace online
