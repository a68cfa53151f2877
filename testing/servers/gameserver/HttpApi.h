#pragma once
// HttpApi: the v2 HTTP routes of the local game server — authenticate and refresh (Basic auth with
// the server key), account, storage, RPC and leaderboards (Bearer session token) — registered on a
// cpp-httplib server, with the faults a test injected applied before routing. Every refusal answers
// its HTTP status with `{"code","message","error"}`. Logs name the route and status, never a token.

namespace httplib {
class Server;
}

namespace gameserver::local {

class FaultInjector;
class GameServerStore;
class LeaderboardWriteRules;
class StorageWriteRules;
class PresenceHub;
class RpcRegistry;
class SessionTokens;
struct LocalGameServerOptions;

struct HttpApiParts {
    const LocalGameServerOptions& options;
    GameServerStore& store;
    SessionTokens& tokens;
    RpcRegistry& rpc;
    FaultInjector& faults;
    PresenceHub& presences;
    const LeaderboardWriteRules& leaderboardRules;
    const StorageWriteRules& storageRules;
};

// The parts must outlive the server.
void RegisterHttpApi(httplib::Server& server, HttpApiParts parts);

} // namespace gameserver::local
