/*
 * Binds the shared response base to a single string value, which the base's ToString prints
 * through DataJson.
 */
#pragma once
// LMKConfigSingleResponse: the publisher SDK requester's answer for one key.

#include "platform/messaging/LMKConfigResponse.h"
#include "platform/messaging/IConfigSingleResponse.h"

#include <optional>
#include <string>

namespace platform {

class LMKConfigSingleResponse final : public LMKConfigResponse<std::string, IConfigSingleResponse> {
public:
    LMKConfigSingleResponse() = default;
    LMKConfigSingleResponse(ResultStatus status, std::string message, std::optional<std::string> data)
        : LMKConfigResponse(status, std::move(message), std::move(data)) {}

    // The value goes out as it stands, without JSON quotes, so a value abc shows as "Data: abc".
    std::string DataJson() const override { return Data(); }
};

} // namespace platform
