#pragma once
// LMKConfigMultiResponse: the publisher SDK requester's answer for several keys.

#include "platform/messaging/LMKConfigResponse.h"
#include "platform/messaging/IConfigMultiResponse.h"

#include <optional>
#include <string>

namespace platform {

class LMKConfigMultiResponse final : public LMKConfigResponse<ConfigValues, IConfigMultiResponse> {
public:
    LMKConfigMultiResponse() = default;
    LMKConfigMultiResponse(ResultStatus status, std::string message, std::optional<ConfigValues> data)
        : LMKConfigResponse(status, std::move(message), std::move(data)) {}

    // Compact JSON of the values; "" without data.
    std::string DataJson() const override { return HasData() ? RemoteConfigUtil::ValuesJson(Data()) : ""; }
};

} // namespace platform
