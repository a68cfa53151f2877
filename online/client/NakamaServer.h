#pragma once
// NakamaServer: the client's connection to one game server. Setup makes the library's client from a
// server entry of NakamaSettings (https only in release builds; http also for loopback hosts in
// development builds), gives it the delay clock its retries wait on (the engine's real-time clock
// unless a test sets a stepped one) and the server's own retry jitter, and makes the authenticator,
// connector, storage and gameplay objects. A later Setup replaces client and objects; callers that
// still hold the old ones keep them alive.
//
// The preferred auth info is loaded from the preference key PREFS_KEY_SESSION on first read (the
// auth token only; a faulted record "no saved session" when none is stored) and saved there on each
// change, before OnAuthInfoChanged is raised. Owned by BaaSManager; main thread only, except the
// auth-info listeners, which may be added and removed from any thread.

#include "online/client/IServer.h"
#include "online/client/NakamaSettings.h"

#include <memory>
#include <mutex>
#include <random>
#include <vector>

namespace async {
class IDelayClock;
}
namespace gameserver {
class Client;
class IHttpAdapter;
struct Retry;
} // namespace gameserver

namespace online {

class NakamaServer : public IServer {
public:
    static constexpr const char* PREFS_KEY_SESSION = "mw_baas_nakama_session";

    NakamaServer();
    ~NakamaServer() override;

    void Setup(const std::string& serverName, StorageBufferMode bufferMode,
               ServerStorageAccess storageAccess = ServerStorageAccess::ReadWrite) override;
    ListenerId SubscribeAuthInfoChanged(std::function<void()> listener) override;
    void UnsubscribeAuthInfoChanged(ListenerId id) override;
    std::shared_ptr<IServerAuthInfo> PreferredAuthInfo() override;
    void set_PreferredAuthInfo(std::shared_ptr<IServerAuthInfo> authInfo) override;
    std::shared_ptr<IServerAuthenticator> Authenticator() const override {
        return authenticator_;
    }
    std::shared_ptr<IServerConnector> Connector() const override {
        return connector_;
    }
    std::shared_ptr<IServerStorage> Storage() const override {
        return storage_;
    }
    std::shared_ptr<IServerGameplay> Gameplay() const override {
        return gameplay_;
    }

    // The library's client; null until a Setup found its entry.
    const std::shared_ptr<gameserver::Client>& Client() const {
        return client_;
    }

    // Why an entry can't be used ("" when it can): an unknown scheme, plain http outside
    // development builds or to a host other than the loopback one.
    static std::string CheckServerEntry(const NakamaSettings::Server& server, bool developmentBuild);
    // The retry wait: delayMs times a uniform value in [0, 1) of `random`, rounded half to even.
    static int Jitter(int delayMs, std::mt19937_64& random);

    // The clock the clients of later Setups measure retry delays on; null: the engine's real time.
    void set_DelayClock(std::shared_ptr<async::IDelayClock> clock);
    // PEM certificates the wss sockets of this Setup's client and of later Setups' clients must chain
    // to; empty (the default): the system's authorities. https requests go through the HTTP adapter,
    // which decides its own trust (the engine's web requests: the system's authorities).
    void set_TrustedAuthorityPem(std::string pem);
    const std::string& TrustedAuthorityPem() const {
        return trustedAuthorityPem_;
    }
    // The HTTP adapter the clients of later Setups send through; null: the engine's web requests.
    void set_HttpAdapter(std::shared_ptr<gameserver::IHttpAdapter> adapter);
    // Seeds the jitter's generator (tests).
    void SeedJitter(std::uint64_t seed);

private:
    std::shared_ptr<IServerAuthInfo> LoadPreferredAuthInfo();
    void SavePreferredAuthInfo(const std::shared_ptr<IServerAuthInfo>& authInfo);
    void ConfigureRetry();
    void RaiseAuthInfoChanged();

    std::shared_ptr<gameserver::Client> client_;
    std::shared_ptr<std::mt19937_64> jitterRandom_;
    std::shared_ptr<IServerAuthInfo> preferredAuthInfo_;
    std::shared_ptr<IServerAuthenticator> authenticator_;
    std::shared_ptr<IServerConnector> connector_;
    std::shared_ptr<IServerStorage> storage_;
    std::shared_ptr<IServerGameplay> gameplay_;
    std::shared_ptr<async::IDelayClock> delayClock_;
    std::shared_ptr<gameserver::IHttpAdapter> httpAdapter_;
    std::string trustedAuthorityPem_;

    using Listeners = std::vector<std::pair<ListenerId, std::function<void()>>>;
    std::mutex listenersMutex_; // guards listeners_ and nextListenerId_
    std::shared_ptr<const Listeners> listeners_;
    ListenerId nextListenerId_ = 1;
};

} // namespace online
