#pragma once
// The framework's server connection as the start chain sees it: ModelSyncService connects to the
// framework server and answers a promise that is resolved once the first sync is over. This build
// has the path where the sync type is "Off" (or the service is not initialised): the promise is
// resolved at once. HandleErrorResponse takes the failed answers of the framework server's
// requests: it puts the sync on hold (or back to logging in when the server no longer knows the
// player) and announces the disconnect reason. SocialSync and the sync interfaces are bound by the
// main context. Owned by the injection context that creates them.
#include "framework/net/ConnectionDisconnectedSignal.h"
#include "framework/net/RequestResult.h"
#include "framework/services/social/SocialConnectData.h"
#include "runtime/async/Promise.h"
#include "runtime/inject/Injectable.h"

#include <memory>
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

class IRealtimeMultiplayerService {
public:
    virtual ~IRealtimeMultiplayerService() = default;
};

class ModelSyncService : public ISyncService {
    HF_INJECTABLE(ModelSyncService);

public:
    enum class SyncLoopState { LoggingIn = 0, GettingSync = 1, Connected = 2, DisconnectedOnHold = 3 };

    HF_INJECT(std::shared_ptr<ConnectionDisconnectedSignal>, connectionDisconnectedSignal);

    // "Off" unless the connection configuration names another sync type.
    std::string syncType = "Off";
    bool initialised = false;
    // Resolved at once when the service is not initialised or its sync type is "Off".
    async::Promise<> TryConnectToServer() override;

    // Logs the failed answer, maps its result (and, inside an answer with an error member, the
    // error's code) to the disconnect reason and the sync state, then sends
    // ConnectionDisconnectedSignal with the reason. A reply that is not JSON is only logged.
    void HandleErrorResponse(RequestResult result, const std::string& response);

    SyncLoopState syncState() const { return _syncState; }
    FlowDisconnectReason flowDisconnectReason() const { return _flowDisconnectReason; }

private:
    async::Promise<> _promise;
    SyncLoopState _syncState = SyncLoopState::LoggingIn;
    FlowDisconnectReason _flowDisconnectReason = FlowDisconnectReason::Undefined;
};

} // namespace fw
