#pragma once
// RpcRegistry: the table of server functions that POST /v2/rpc/{id} calls. Tests (and later the
// contest functions) register handlers by id; an id nobody registered answers not found. A handler
// gets the caller and the server's store, and refuses by throwing ApiError; any other exception
// answers an internal error. Owned by the LocalGameServer; safe to use from any thread.

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace gameserver::local {

class GameServerStore;

struct RpcContext {
    std::string userId;
    std::string username;
    nlohmann::json vars = nlohmann::json::object(); // the session's variables
    GameServerStore& store;
};

// Returns the answer payload (any text; usually JSON).
using RpcHandler = std::function<std::string(const RpcContext& context, const std::string& payload)>;

class RpcRegistry {
public:
    // Replaces any handler already registered under `id`.
    void Register(const std::string& id, RpcHandler handler);
    void Unregister(const std::string& id);
    std::optional<RpcHandler> Find(const std::string& id) const;

private:
    mutable std::mutex mutex_; // guards handlers_
    std::map<std::string, RpcHandler> handlers_;
};

} // namespace gameserver::local
