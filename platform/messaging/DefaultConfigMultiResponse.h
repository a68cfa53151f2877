#pragma once
// DefaultConfigMultiResponse: the remote-configuration manager's own failure for several keys.

#include "platform/messaging/DefaultConfigResponse.h"
#include "platform/messaging/IConfigMultiResponse.h"

#include <optional>
#include <string>

namespace platform {

class DefaultConfigMultiResponse final : public DefaultConfigResponse<ConfigValues, IConfigMultiResponse> {
public:
    DefaultConfigMultiResponse() = default;
    DefaultConfigMultiResponse(ResultStatus status, std::string message, std::optional<ConfigValues> data)
        : DefaultConfigResponse(status, std::move(message), std::move(data)) {}

    // Compact JSON of the values; "" without data.
    std::string DataJson() const override { return HasData() ? RemoteConfigUtil::ValuesJson(Data()) : ""; }
};

} // namespace platform
