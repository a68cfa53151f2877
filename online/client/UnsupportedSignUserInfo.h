#pragma once
// UnsupportedSignUserInfo: the user info answered for a sign mode without a supported signer:
// Faulted, "not supported sign mode [<mode>]", no id and no name. Made by the sign controller.

#include "online/client/ISignUserInfo.h"
#include "online/client/ResultInfo.h"
#include "online/client/SignMode.h"

namespace online {

class UnsupportedSignUserInfo : public ResultInfo, public ISignUserInfo {
public:
    explicit UnsupportedSignUserInfo(SignMode mode = SignMode::None);
    std::string Id() const override { return {}; }
    std::string Name() const override { return {}; }
};

} // namespace online
