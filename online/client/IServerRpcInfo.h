#pragma once
// IServerRpcInfo: the answer of a remote procedure call: the reply's HTTP key, RPC id and payload
// text, none while there is no reply (a failed call). A fault is reported in a NakamaRpcInfo.

#include "online/client/IResultInfo.h"

#include <optional>
#include <string>

namespace online {

class NakamaRpcInfo;

class IServerRpcInfo : public virtual IResultInfo {
public:
    using FaultRecord = NakamaRpcInfo;

    virtual std::optional<std::string> HttpKey() const = 0;
    virtual std::optional<std::string> Id() const = 0;
    virtual std::optional<std::string> Payload() const = 0;
};

} // namespace online
