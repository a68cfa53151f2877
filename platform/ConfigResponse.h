#pragma once
// The answer of one remote-configuration request for a single key: its outcome, the error text of a
// failed or cancelled request and the key's value (empty when the service holds none). Made by the
// requester or by the remote-configuration manager; handed by value to the caller's callback.

#include <functional>
#include <string>

namespace platform {

enum class ResultStatus { Completed = 0, Failed = 1, Cancelled = 2 };

const char* ResultStatusName(ResultStatus status);

struct ConfigSingleResponse {
    ResultStatus Status = ResultStatus::Completed;
    std::string Message;
    std::string Data;
};

using ConfigSingleEndAction = std::function<void(const ConfigSingleResponse& response)>;

} // namespace platform
