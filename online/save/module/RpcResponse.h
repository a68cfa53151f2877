#pragma once
// RpcResponse: the answer of one of the game's server functions, whose payload is a JSON object
// {"code", "message", "data"}. Made by RpcUnit from the game-server client's call record; the
// caller owns it. The client's own failure always wins over what the payload says.

#include "online/client/IResultInfo.h"
#include "online/client/INakamaResultInfo.h"

#include <memory>
#include <optional>
#include <string>

namespace online {

class IServerRpcInfo;

// The parsed payload of a server function's answer.
struct RpcResponsePayload {
    ServerGrpcStatusCode Code = ServerGrpcStatusCode::Unknown;
    std::optional<std::string> Message;
    std::optional<std::string> DataJson;

    std::string ToString() const;
};

class RpcResponse {
public:
    RpcResponse() = default;
    RpcResponse(std::shared_ptr<IServerRpcInfo> info, RpcResponsePayload payload);

    const std::shared_ptr<IServerRpcInfo>& Info() const { return info_; }
    const RpcResponsePayload& Payload() const { return payload_; }
    ResultStatus InfoStatus() const;
    ResultStatus Status() const;
    std::string Message() const;
    ServerGrpcStatusCode GrpcStatusCode() const { return payload_.Code; }
    const std::optional<std::string>& DataJson() const { return payload_.DataJson; }

    std::string ToString() const;

private:
    std::shared_ptr<IServerRpcInfo> info_;
    RpcResponsePayload payload_;
};

// One server function call to make: its id and the JSON text to send.
class RpcRequest {
public:
    std::string RpcId;
    std::optional<std::string> PayloadJson;
};

} // namespace online
