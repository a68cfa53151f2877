#pragma once
// AnonymousAuthInfo: the sign info of both anonymous sign modes: the device id, which is also the
// token the game server receives. Made by the anonymous signers; its text form masks the id.

#include "online/client/IAnonymousAuthInfo.h"
#include "online/client/ResultInfo.h"

namespace online {

class AnonymousAuthInfo : public ResultInfo, public IAnonymousAuthInfo {
public:
    // Without a mode: PersistentAnonymous (the record a failed anonymous task is reported in).
    explicit AnonymousAuthInfo(SignMode mode = SignMode::PersistentAnonymous) : mode_(mode) {}

    SignMode Mode() const override { return mode_; }
    std::string Id() const override { return id_; }
    void set_Id(std::string id) { id_ = std::move(id); }
    std::string Token() const override { return id_; }
    std::string ToString() const override;

private:
    SignMode mode_;
    std::string id_;
};

} // namespace online
