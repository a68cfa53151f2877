#pragma once
// IServer: the client's connection to one game server: its set-up from a named server entry, the
// preferred auth info (the session used when a caller passes none) and the four working objects.
// Implemented by NakamaServer, owned by BaaSManager.

#include "online/client/IServerAuthInfo.h"
#include "online/client/ServerStorageAccess.h"
#include "online/client/StorageBufferMode.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace online {

class IServerAuthenticator;
class IServerConnector;
class IServerGameplay;
class IServerStorage;

class IServer {
public:
    using ListenerId = std::uint64_t;

    virtual ~IServer() = default;
    virtual void Setup(const std::string& serverName, StorageBufferMode bufferMode,
                       ServerStorageAccess storageAccess = ServerStorageAccess::ReadWrite) = 0;
    // Raised after the preferred auth info changed (and was saved). Safe from any thread.
    virtual ListenerId SubscribeAuthInfoChanged(std::function<void()> listener) = 0;
    virtual void UnsubscribeAuthInfoChanged(ListenerId id) = 0;
    virtual std::shared_ptr<IServerAuthInfo> PreferredAuthInfo() = 0;
    virtual void set_PreferredAuthInfo(std::shared_ptr<IServerAuthInfo> authInfo) = 0;
    // Null until a Setup found its entry.
    virtual std::shared_ptr<IServerAuthenticator> Authenticator() const = 0;
    virtual std::shared_ptr<IServerConnector> Connector() const = 0;
    virtual std::shared_ptr<IServerStorage> Storage() const = 0;
    virtual std::shared_ptr<IServerGameplay> Gameplay() const = 0;
};

} // namespace online
