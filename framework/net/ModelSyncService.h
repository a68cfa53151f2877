#pragma once
// The framework's server connection as the start chain sees it: ModelSyncService connects to the
// framework server and answers a promise that is resolved once the first sync is over. This build
// has the path where the sync type is "Off" (or the service is not initialised): the promise is
// resolved at once. SocialSync and the sync interfaces are bound by the main context. Owned by the
// injection context that creates them.
#include "framework/services/social/SocialConnectData.h"
#include "runtime/async/Promise.h"

#include <string>
#include <vector>

namespace fw {

class ISyncService {
public:
    virtual ~ISyncService() = default;
    virtual async::Promise<> TryConnectToServer() = 0;
    // Tells the server the highest level the player has reached; nothing without a server.
    virtual void ReportMaxProgress(int level) { (void)level; }
};

class ISocialSync {
public:
    virtual ~ISocialSync() = default;
};

class IRealtimeMultiplayerService {
public:
    virtual ~IRealtimeMultiplayerService() = default;
};

class ModelSyncService : public ISyncService {
public:
    // "Off" unless the connection configuration names another sync type.
    std::string syncType = "Off";
    bool initialised = false;
    // Resolved at once when the service is not initialised or its sync type is "Off".
    async::Promise<> TryConnectToServer() override;

private:
    async::Promise<> _promise;
};

// Connects the accounts the sign-ins produce on the framework server. Without a server in this
// build it logs and keeps each account it is handed, in order.
class SocialSync : public ISocialSync {
public:
    void ConnectToNetwork(const SocialConnectData& data);
    const std::vector<SocialConnectData>& ConnectedAccounts() const { return _accounts; }

private:
    std::vector<SocialConnectData> _accounts;
};

} // namespace fw
