#pragma once
// MultiplayerWriteResultData: how a contest write ended (an entry, a reward claim). rpcResponse is
// the server function's answer, set only when the function refused (RpcError). A plain value.

#include "online/save/module/RpcResponse.h"

#include <memory>
#include <string>

namespace online {

enum class MultiplayerWriteResultStatus { Success = 0, DataNull = 1, TextureError = 2, StorageError = 3, RpcError = 4 };

const char* MultiplayerWriteResultStatusName(MultiplayerWriteResultStatus status);

struct MultiplayerWriteResultData {
    MultiplayerWriteResultStatus Status = MultiplayerWriteResultStatus::Success;
    std::string message;
    std::shared_ptr<RpcResponse> rpcResponse;
};

} // namespace online
