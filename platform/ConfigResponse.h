#pragma once
// The answers of remote-configuration requests: for one key (its value as text) or for several
// (the keys that hold a non-empty value, with their values), with the outcome and the error text of
// a failed or cancelled request. Empty means absent: the service holds no value for the key. Made
// by the requester or by the remote-configuration manager; handed by value to the caller's
// callback. ResultStatus here is remote configuration's own, not the game server's.

#include <functional>
#include <map>
#include <string>

namespace platform {

enum class ResultStatus { Completed = 0, Failed = 1, Cancelled = 2 };

const char* ResultStatusName(ResultStatus status);

struct ConfigSingleResponse {
    ResultStatus Status = ResultStatus::Completed;
    std::string Message;
    std::string Data;

    const std::string& DataJson() const { return Data; }
    // "Status: <name>, Message: <message>, Data: <data>".
    std::string ToString() const;
};

struct ConfigMultiResponse {
    ResultStatus Status = ResultStatus::Completed;
    std::string Message;
    std::map<std::string, std::string> Data;

    // Data as compact JSON ("{}" when empty).
    std::string DataJson() const;
    std::string ToString() const;
};

using ConfigSingleEndAction = std::function<void(const ConfigSingleResponse& response)>;
using ConfigMultiEndAction = std::function<void(const ConfigMultiResponse& response)>;

} // namespace platform
