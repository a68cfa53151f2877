/*
 * Keeps handlers in a map behind a mutex that is held for the map access alone, never while a
 * handler runs.
 */
#include "testing/servers/gameserver/RpcRegistry.h"

#include <stdexcept>

namespace gameserver::local {

void RpcRegistry::Register(const std::string& id, RpcHandler handler) {
    if (id.empty() || !handler) {
        throw std::invalid_argument("RpcRegistry::Register: give a non-empty id and a handler");
    }
    std::lock_guard lock(mutex_);
    handlers_[id] = std::move(handler);
}

void RpcRegistry::Unregister(const std::string& id) {
    std::lock_guard lock(mutex_);
    handlers_.erase(id);
}

std::optional<RpcHandler> RpcRegistry::Find(const std::string& id) const {
    std::lock_guard lock(mutex_);
    auto it = handlers_.find(id);
    if (it == handlers_.end()) {
        return std::nullopt;
    }
    // Hands out a copy, so the caller's handler stays valid even if another thread replaces or
    // unregisters it meanwhile.
    return it->second;
}

} // namespace gameserver::local
