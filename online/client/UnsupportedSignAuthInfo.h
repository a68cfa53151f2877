#pragma once
// UnsupportedSignAuthInfo: the sign info answered for a sign mode without a supported signer:
// Faulted, "not supported sign mode [<mode>]", no id and no token. Made by the sign controller.

#include "online/client/ISignAuthInfo.h"
#include "online/client/ResultInfo.h"

namespace online {

class UnsupportedSignAuthInfo : public ResultInfo, public ISignAuthInfo {
public:
    explicit UnsupportedSignAuthInfo(SignMode mode = SignMode::None);
    SignMode Mode() const override { return mode_; }
    std::string Id() const override { return {}; }
    std::string Token() const override { return {}; }

private:
    SignMode mode_;
};

} // namespace online
