/*
 * Folds two layers of outcome, the client's call record and the code inside the answer's payload,
 * into one status and one message. The payload counts only once the call itself has completed.
 */
#include "online/save/module/RpcResponse.h"

#include "online/client/IServerRpcInfo.h"

namespace online {

std::string RpcResponsePayload::ToString() const {
    return "Code: " + std::to_string(static_cast<int>(Code)) + ", Message: " + Message.value_or("") +
           ", DataJson: " + DataJson.value_or("");
}

RpcResponse::RpcResponse(std::shared_ptr<IServerRpcInfo> info, RpcResponsePayload payload)
    : info_(std::move(info)), payload_(std::move(payload)) {}

ResultStatus RpcResponse::InfoStatus() const {
    // A response without a call record, such as a default-made one, counts as failed.
    return info_ ? info_->Status() : ResultStatus::Faulted;
}

ResultStatus RpcResponse::Status() const {
    ResultStatus infoStatus = InfoStatus();
    if (infoStatus != ResultStatus::Completed) {
        return infoStatus;
    }
    switch (payload_.Code) {
    case ServerGrpcStatusCode::Ok:
        return ResultStatus::Completed;
    case ServerGrpcStatusCode::Cancelled:
        return ResultStatus::Cancelled;
    // Codes other than Ok and Cancelled end here, including the default Unknown.
    default:
        return ResultStatus::Faulted;
    }
}

// Joins only the parts that have text: "timeout" and "busy" give "timeout; busy", and one alone
// comes without the separator.
std::string RpcResponse::Message() const {
    std::string infoMessage = info_ ? info_->Message() : std::string();
    std::string payloadMessage = payload_.Message.value_or("");
    if (infoMessage.empty()) {
        return payloadMessage;
    }
    if (payloadMessage.empty()) {
        return infoMessage;
    }
    return infoMessage + "; " + payloadMessage;
}

std::string RpcResponse::ToString() const {
    return "Info: " + (info_ ? info_->ToString() : std::string("null")) + ", Payload: " + payload_.ToString();
}

} // namespace online
