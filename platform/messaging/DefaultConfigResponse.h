#pragma once
// DefaultConfigResponse<T>: the base of the answers the remote-configuration manager makes itself
// (when no requester is plugged in). Abstract: the single and multi forms give DataJson.

#include "platform/messaging/IConfigResponse.h"
#include "platform/messaging/RemoteConfigUtil.h"

namespace platform {

template <class T, class TInterface> class DefaultConfigResponse : public ConfigResponseFields<T, TInterface> {
public:
    std::string ToString() const override {
        return RemoteConfigUtil::ResponseText(this->Status(), this->Message(), this->DataJson());
    }

protected:
    using ConfigResponseFields<T, TInterface>::ConfigResponseFields;
};

} // namespace platform
