#pragma once
// MultiplayerWriteResultData: how a contest write ended (an entry, a reward claim). rpcResponse is
// the server function's answer when the write got that far. A plain value.

#include "online/save/module/RpcResponse.h"

#include <memory>
#include <string>

namespace online {

enum class MultiplayerWriteResultStatus { Success = 0, DataNull = 1, TextureError = 2, StorageError = 3, RpcError = 4 };

struct MultiplayerWriteResultData {
    MultiplayerWriteResultStatus Status = MultiplayerWriteResultStatus::DataNull;
    std::string message;
    std::shared_ptr<RpcResponse> rpcResponse;
};

} // namespace online
