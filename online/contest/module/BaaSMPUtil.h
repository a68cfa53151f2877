#pragma once
// BaaSMPUtil: the contest module's door to the server functions (through the cloud save's function
// call for the signed-in player) and its image decoding.

#include "online/save/module/RpcResponse.h"
#include "runtime/async/Task.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/render/Texture2D.h"

#include <cstdint>
#include <span>
#include <string>

namespace online {

class BaaSMPUtil {
public:
    // Status is Completed only when the call went through and the reply's code is 0.
    static async::Task<RpcResponse> RpcAsync(std::string rpcId, std::string payload);
    // A texture holding the decoded PNG or JPEG bytes; null when they cannot be decoded.
    static engine::Ref<engine::Texture2D> CreateTexture(std::span<const std::uint8_t> bytes);
};

} // namespace online
