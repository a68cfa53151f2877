/*
 * Passes server calls on to the save manager's RpcAsync and turns image bytes into a texture.
 */
#include "online/contest/module/BaaSMPUtil.h"

#include "online/save/module/BaaSSaveManager.h"
#include "runtime/engine/core/Object.h"

namespace online {

async::Task<RpcResponse> BaaSMPUtil::RpcAsync(std::string rpcId, std::string payload) {
    return BaaSSaveManager::Instance()->RpcAsync(std::move(rpcId), std::move(payload), nullptr);
}

engine::Ref<engine::Texture2D> BaaSMPUtil::CreateTexture(std::span<const std::uint8_t> bytes) {
    engine::Ref<engine::Texture2D> texture = engine::Texture2D::Create(2, 2);
    if (!texture || !texture->LoadImage(bytes)) {
        // Destroys a texture that was created but could not load the bytes; if Create gave null
        // there is nothing to destroy.
        if (texture) {
            engine::Object::Destroy(texture.get());
        }
        return {};
    }
    return texture;
}

} // namespace online
