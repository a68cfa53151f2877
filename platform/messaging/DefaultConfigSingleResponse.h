/*
 * Hands out one key's value as its own JSON text, without quoting or re-encoding it.
 */
#pragma once
// DefaultConfigSingleResponse: the remote-configuration manager's own failure for one key.

#include "platform/messaging/DefaultConfigResponse.h"
#include "platform/messaging/IConfigSingleResponse.h"

#include <optional>
#include <string>

namespace platform {

class DefaultConfigSingleResponse final : public DefaultConfigResponse<std::string, IConfigSingleResponse> {
public:
    DefaultConfigSingleResponse() = default;
    DefaultConfigSingleResponse(ResultStatus status, std::string message, std::optional<std::string> data)
        : DefaultConfigResponse(status, std::move(message), std::move(data)) {}

    // Returns a copy; an answer without data gives "", because Data() then reads as the empty
    // string.
    std::string DataJson() const override { return Data(); }
};

} // namespace platform
