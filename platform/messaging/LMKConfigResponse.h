#pragma once
// LMKConfigResponse<T>: the base of the answers the publisher SDK requester makes
// (LMKConfigRequester). Abstract: the single and multi forms give DataJson.

#include "platform/messaging/IConfigResponse.h"
#include "platform/messaging/RemoteConfigUtil.h"

namespace platform {

template <class T, class TInterface> class LMKConfigResponse : public ConfigResponseFields<T, TInterface> {
public:
    std::string ToString() const override {
        return RemoteConfigUtil::ResponseText(this->Status(), this->Message(), this->DataJson());
    }

protected:
    using ConfigResponseFields<T, TInterface>::ConfigResponseFields;
};

} // namespace platform
