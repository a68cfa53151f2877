/*
 * Sets up the connection to one game server and remembers the preferred sign-in. Setup checks the
 * named entry, builds a client with its logger, clock, certificates and retry rule, and then makes
 * the working objects around this server. The clock and the HTTP adapter are read only during
 * Setup, so they must be set before it. The sign-in takes a separate path: a cached record is
 * filled from the preferences on first read, written back on change, and then announced to the
 * listeners.
 */
#include "online/client/NakamaServer.h"

#include "framework/kernel/boot/BuildSettings.h"
#include "online/client/BaaSManager.h"
#include "online/client/NakamaAuthInfo.h"
#include "online/client/NakamaAuthenticator.h"
#include "online/client/NakamaConnector.h"
#include "online/client/NakamaGameplay.h"
#include "online/client/NakamaLogger.h"
#include "online/client/NakamaStorage.h"
#include "online/client/WriteBufferedStorage.h"
#include "runtime/engine/bootstrap/EngineDelayClock.h"
#include "runtime/gameserver/Client.h"
#include "runtime/gameserver/Session.h"

#include <cmath>

namespace online {

namespace {

bool IsLoopbackHost(const std::string& host) {
    return host == "127.0.0.1" || host == "localhost" || host == "::1" || host == "[::1]";
}

online::Logger& NakamaServerLog() {
    return BaaSManager::Instance()->Logger();
}

} // namespace

// The listener list starts empty but not null, so subscribing and raising can dereference it
// without a check.
NakamaServer::NakamaServer()
    : jitterRandom_(std::make_shared<std::mt19937_64>(std::random_device{}())),
      listeners_(std::make_shared<const Listeners>()) {}

NakamaServer::~NakamaServer() = default;

// For http the build is tested before the host, so a release build refuses even localhost. The
// scheme is matched exactly: "HTTPS" counts as unknown.
std::string NakamaServer::CheckServerEntry(const NakamaSettings::Server& server, bool developmentBuild) {
    if (server.scheme == "https") {
        return {};
    }
    if (server.scheme != "http") {
        return "unknown scheme [" + server.scheme + "]";
    }
    if (!developmentBuild) {
        return "plain http is NOT allowed in release builds";
    }
    if (!IsLoopbackHost(server.host)) {
        return "plain http is allowed only for the loopback host";
    }
    return {};
}

// With delayMs 10, a share of 0.25 gives 2.5 and returns 2, and a share of 0.75 gives 7.5 and
// returns 8. A share close to 1 can round up to delayMs itself.
int NakamaServer::Jitter(int delayMs, std::mt19937_64& random) {
    double share = std::generate_canonical<double, 53>(random);
    // Some implementations of generate_canonical can round up to 1.0; the largest double below 1
    // keeps the share inside its half-open range.
    if (share >= 1.0) {
        share = std::nextafter(1.0, 0.0);
    }
    // nearbyint rounds in the default mode: to nearest, ties to even.
    return static_cast<int>(std::nearbyint(static_cast<double>(delayMs) * share));
}

// A missing or refused entry returns before anything is replaced, so the client and objects of an
// earlier Setup stay in use.
void NakamaServer::Setup(const std::string& serverName, StorageBufferMode bufferMode,
                         ServerStorageAccess storageAccess) {
    const auto server = NakamaSettings::GetServer(serverName);
    if (!server) {
        NakamaServerLog().LogError("NakamaServer->Setup: can NOT find server settings for [" + serverName + "]");
        return;
    }
    if (const std::string refused = CheckServerEntry(*server, fw::BuildSettings::IsDevelopmentBuild()); !refused.empty()) {
        NakamaServerLog().LogError("NakamaServer->Setup: can NOT use server settings for [" + serverName +
                       "]: " + refused);
        return;
    }
    const bool autoRefresh = NakamaSettings::SessionAutoRefresh();
    NakamaServerLog().LogInfo(base::Format("{0}->{1}: create client with settings: {2}, buffer mode: {3}, access: {4}, "
                               "auto refresh: {5}",
                               "NakamaServer", "Setup", server->ToString(), StorageBufferModeName(bufferMode),
                               ServerStorageAccessName(storageAccess), autoRefresh));
    if (server->serverKey.empty()) {
        NakamaServerLog().LogWarning("NakamaServer->Setup: no server key for [" + serverName +
                         "]; the server will refuse authentication");
    }

    auto client = std::make_shared<gameserver::Client>(server->scheme, server->host, server->port,
                                                       server->serverKey, httpAdapter_, autoRefresh);
    client->set_Logger(std::make_shared<NakamaLogger>(BaaSManager::Instance()->LoggerPtr()));
    client->set_DelayClock(
        delayClock_ ? delayClock_
                    : std::make_shared<engine::EngineDelayClock>(engine::EngineDelayClock::Kind::Realtime));
    client->set_TrustedAuthorityPem(trustedAuthorityPem_);
    // ConfigureRetry works on client_, so the new client must be in place before it is called.
    client_ = std::move(client);
    ConfigureRetry();

    authenticator_ = std::make_shared<NakamaAuthenticator>(*this);
    connector_ = std::make_shared<NakamaConnector>(*this);
    storage_ = std::make_shared<NakamaStorage>(*this, storageAccess);
    gameplay_ = std::make_shared<NakamaGameplay>(*this);
    // Attach is given the plain storage made above, and what it returns takes its place, so
    // Storage() hands that out in Write mode.
    if (bufferMode == StorageBufferMode::Write) {
        storage_ = WriteBufferedStorage::Attach(*this, storage_);
    }
}

void NakamaServer::ConfigureRetry() {
    // Fills a new object instead of changing the current one, which others may hold. Delay,
    // attempts and listener are carried over, so only the jitter differs; the numbers below apply
    // when the client has no configuration yet.
    auto configuration = std::make_shared<gameserver::RetryConfiguration>();
    if (auto current = client_->GlobalRetryConfiguration()) {
        configuration->baseDelayMs = current->baseDelayMs;
        configuration->maxAttempts = current->maxAttempts;
        configuration->listener = current->listener;
    } else {
        configuration->baseDelayMs = 500;
        configuration->maxAttempts = 4;
    }
    // The lambda shares the generator rather than pointing at the server, so a client that
    // outlives the server can still draw from it. SeedJitter reseeds that same generator in place
    // and so also affects clients made earlier. The library's own random source is ignored.
    configuration->jitter = [random = jitterRandom_](const std::vector<gameserver::Retry>&, int delayMs,
                                                     base::SystemRandom&) {
        return Jitter(delayMs, *random);
    };
    client_->set_GlobalRetryConfiguration(std::move(configuration));
}

void NakamaServer::set_DelayClock(std::shared_ptr<async::IDelayClock> clock) {
    delayClock_ = std::move(clock);
}

void NakamaServer::set_TrustedAuthorityPem(std::string pem) {
    trustedAuthorityPem_ = std::move(pem);
    if (client_) {
        client_->set_TrustedAuthorityPem(trustedAuthorityPem_);
    }
}

void NakamaServer::set_HttpAdapter(std::shared_ptr<gameserver::IHttpAdapter> adapter) {
    httpAdapter_ = std::move(adapter);
}

void NakamaServer::SeedJitter(std::uint64_t seed) {
    jitterRandom_->seed(seed);
}

IServer::ListenerId NakamaServer::SubscribeAuthInfoChanged(std::function<void()> listener) {
    std::lock_guard lock(listenersMutex_);
    // A published list is never changed: each change copies it and swaps the pointer, so a raise
    // that is walking the old list is not disturbed.
    auto next = std::make_shared<Listeners>(*listeners_);
    const ListenerId id = nextListenerId_++;
    next->emplace_back(id, std::move(listener));
    listeners_ = std::move(next);
    return id;
}

void NakamaServer::UnsubscribeAuthInfoChanged(ListenerId id) {
    std::lock_guard lock(listenersMutex_);
    auto next = std::make_shared<Listeners>(*listeners_);
    // An unknown id, or one already removed, matches nothing and leaves the entries as they were.
    std::erase_if(*next, [id](const auto& entry) { return entry.first == id; });
    listeners_ = std::move(next);
}

void NakamaServer::RaiseAuthInfoChanged() {
    std::shared_ptr<const Listeners> snapshot;
    {
        // The lock covers only the pointer copy, so a listener may subscribe or unsubscribe
        // without a deadlock. A listener removed during a raise can still be called by it; one
        // added then waits for the next.
        std::lock_guard lock(listenersMutex_);
        snapshot = listeners_;
    }
    for (const auto& [id, listener] : *snapshot) {
        // Calling an empty std::function would throw and keep the listeners after it from being
        // called.
        if (listener) {
            listener();
        }
    }
}

std::shared_ptr<IServerAuthInfo> NakamaServer::PreferredAuthInfo() {
    // Setting null empties this cache too, so the next read builds a new record from what the
    // preferences hold by then.
    if (!preferredAuthInfo_) {
        preferredAuthInfo_ = LoadPreferredAuthInfo();
    }
    return preferredAuthInfo_;
}

void NakamaServer::set_PreferredAuthInfo(std::shared_ptr<IServerAuthInfo> authInfo) {
    // Setting the held record again neither saves nor raises, even if its contents have changed
    // since. Null is let through each time, so it deletes the saved key and tells the listeners
    // even when nothing was held.
    if (authInfo != nullptr && authInfo == preferredAuthInfo_) {
        return;
    }
    preferredAuthInfo_ = authInfo;
    SavePreferredAuthInfo(authInfo);
    RaiseAuthInfoChanged();
}

std::shared_ptr<IServerAuthInfo> NakamaServer::LoadPreferredAuthInfo() {
    const std::string token = BaaSManager::Instance()->Prefs().GetString(PREFS_KEY_SESSION, "");
    auto info =
        std::make_shared<NakamaAuthInfo>(token.empty() ? nullptr : gameserver::Session::Restore(token));
    // This tests the session rather than the token, so a stored token that yields no session is
    // reported in the same way as none stored.
    if (!info->Session()) {
        info->set_Status(ResultStatus::Faulted);
        info->set_GrpcStatusCode(static_cast<int>(ServerGrpcStatusCode::NotFound));
        info->set_Message("no saved session");
    }
    NakamaServerLog().LogInfo(base::Format("{0}->{1}: saved auth info: {2}", "NakamaServer", "LoadPreferredAuthInfo",
                               info->ToString()));
    return info;
}

// Null and a record without a token both delete the saved key. A record of another type is only
// logged, and the key keeps its earlier value.
void NakamaServer::SavePreferredAuthInfo(const std::shared_ptr<IServerAuthInfo>& authInfo) {
    IPrefs& prefs = BaaSManager::Instance()->Prefs();
    if (!authInfo) {
        NakamaServerLog().LogInfo("NakamaServer->SavePreferredAuthInfo: delete because auth info is null");
        prefs.DeleteKey(PREFS_KEY_SESSION);
        return;
    }
    auto nakama = std::dynamic_pointer_cast<NakamaAuthInfo>(authInfo);
    if (!nakama) {
        NakamaServerLog().LogWarning(base::Format("{0}->{1}: NOT supported auth info: {2}", "NakamaServer",
                                      "SavePreferredAuthInfo", authInfo->ToString()));
        return;
    }
    if (!nakama->Session() || nakama->Session()->AuthToken().empty()) {
        NakamaServerLog().LogWarning("NakamaServer->SavePreferredAuthInfo: delete because auth token is empty");
        prefs.DeleteKey(PREFS_KEY_SESSION);
        return;
    }
    NakamaServerLog().LogInfo(base::Format("{0}->{1}: save auth info: {2}", "NakamaServer", "SavePreferredAuthInfo",
                               nakama->ToString()));
    prefs.SetString(PREFS_KEY_SESSION, nakama->Session()->AuthToken());
}

} // namespace online
