#pragma once
// RpcUnit: calls one of the game's server functions through the game-server client and reads its
// answer's {"code", "message", "data"} payload. Owned by the cloud-save manager for the process;
// the parsing is static so other callers can read such payloads too.

#include "online/save/module/RpcResponse.h"
#include "runtime/async/Task.h"

#include <memory>
#include <optional>
#include <string>

namespace online {

class IServerAuthInfo;
class IServerRpcInfo;

class RpcUnit {
public:
    // Without authInfo the client's current session is used.
    async::Task<RpcResponse> RpcAsync(std::string rpcId, std::optional<std::string> payload,
                                      std::shared_ptr<IServerAuthInfo> authInfo = nullptr);

    static RpcResponse ParseRpcResponse(std::shared_ptr<IServerRpcInfo> rpcInfo);
    static RpcResponsePayload ParseRpcResponsePayload(const std::optional<std::string>& payloadJson);
};

} // namespace online
