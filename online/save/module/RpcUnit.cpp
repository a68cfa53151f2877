/*
 * Sends a server function call through the client and turns the answer into an RpcResponse.
 * Unreadable payloads become a DataLoss code with a message, so callers find them through the
 * response's status like other failures.
 */
#include "online/save/module/RpcUnit.h"

#include "online/client/BaaSManager.h"
#include "online/client/IServerRpcInfo.h"
#include "runtime/json/JsonMapper.h"

#include <nlohmann/json.hpp>

namespace online {

async::Task<RpcResponse> RpcUnit::RpcAsync(std::string rpcId, std::optional<std::string> payload,
                                           std::shared_ptr<IServerAuthInfo> authInfo) {
    std::shared_ptr<IServerRpcInfo> info =
        co_await BaaSManager::Instance()->RpcAsync(rpcId, payload, std::move(authInfo));
    co_return ParseRpcResponse(std::move(info));
}

RpcResponse RpcUnit::ParseRpcResponse(std::shared_ptr<IServerRpcInfo> rpcInfo) {
    // A missing call record is parsed as a missing payload and gives DataLoss. The text is taken
    // out before the record is moved into the response.
    std::optional<std::string> payloadText = rpcInfo ? rpcInfo->Payload() : std::nullopt;
    RpcResponsePayload payload = ParseRpcResponsePayload(payloadText);
    return RpcResponse(std::move(rpcInfo), std::move(payload));
}

RpcResponsePayload RpcUnit::ParseRpcResponsePayload(const std::optional<std::string>& payloadJson) {
    RpcResponsePayload payload;
    if (!payloadJson || payloadJson->empty()) {
        payload.Code = ServerGrpcStatusCode::DataLoss;
        payload.Message = "empty payload json";
        return payload;
    }
    // Depth-limited: the data member is written out again below.
    nlohmann::json root = json::ParseDocument(*payloadJson);
    // Valid JSON that is not an object, such as an array or a number, is refused too.
    if (!root.is_object()) {
        payload.Code = ServerGrpcStatusCode::DataLoss;
        payload.Message = "parse payload json failed";
        return payload;
    }
    // A code that is no integer is as unreadable as a broken text: it must not pass for Ok.
    if (auto code = root.find("code"); code != root.end() && !code->is_null()) {
        if (!code->is_number_integer()) {
            payload.Code = ServerGrpcStatusCode::DataLoss;
            payload.Message = "parse payload json failed";
            return payload;
        }
        payload.Code = static_cast<ServerGrpcStatusCode>(code->get<std::int64_t>());
    }
    if (auto message = root.find("message"); message != root.end() && message->is_string()) {
        payload.Message = message->get<std::string>();
    }
    if (auto data = root.find("data"); data != root.end() && !data->is_null()) {
        // The data is kept as JSON text whatever its type: an object {"a":1} stays {"a":1}, and a
        // string keeps its quotes. Null or absent data leaves DataJson empty.
        payload.DataJson = data->dump();
    }
    return payload;
}

} // namespace online
