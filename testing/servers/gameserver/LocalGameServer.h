#pragma once
// LocalGameServer: a game server on 127.0.0.1 that speaks the v2 HTTP and realtime socket protocol,
// for tests and local runs. HTTP and the socket ("/ws") share one port; state lives in SQLite.
// A test starts one in a line and stops it by letting it go:
//
//     auto server = gameserver::local::LocalGameServer::Start(LocalGameServerOptions("test-key"));
//     httplib::Client http("127.0.0.1", server->Port());
//
// Tests register RPC handlers, read and seed the store, and inject faults through it:
//
//     server->RegisterContestRpcs("v1").SetSchedule({...});  // the fashion contests' functions
//     server->Faults().FailNext("PUT /images/*", 503);        // the loopback image store's uploads
//
//     server->RegisterRpc("echo", [](const RpcContext&, const std::string& payload) { return payload; });
//     server->Faults().FailNext("POST /v2/rpc/*", 503, 2);  // the next two RPCs answer 503, code 14
//     server->Faults().DropNext("GET /ws");                 // the next socket connect loses its connection
//     server->Faults().DelayRoute("GET /v2/account", std::chrono::milliseconds(300), 1);
//     server->ExpireSessions();       // session tokens so far now answer 401, code 16
//     server->DropSockets(userId);    // a lost network, as the followers see it
//     server->Faults().SwallowSocketRequest("status_follow");  // the next follow is never answered
//     server->Faults().CutSocketOnRequest("status_update");    // the connection ends mid-request
//
// With options.tls the same is served over TLS on a second port (SecureBaseUrl, SecureSocketUrl),
// on a certificate made at start that is its own authority: give TrustedAuthorityPem() to the
// client. Chat rooms (Rooms) carry the messages that devices of one account send each other.
//
// It answers as a real server of the protocol does, no more permissively: leaderboards exist only
// once created (at start from the options, which take the game's boards from ServerCodeTable), an
// RPC nobody registered answers 404, an empty storage owner is the system and never the caller, a
// logout ends its tokens, and unset fields are left out of the answers. Errors answer the HTTP
// status with `{"code": <gRPC code>, "message", "error"}`. The caller owns the server; destroying it
// stops both listeners and joins their threads.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "testing/servers/ExtremeNumbers.h"
#include "testing/servers/gameserver/ChatRooms.h"
#include "testing/servers/gameserver/FaultInjector.h"
#include "testing/servers/gameserver/GameServerStore.h"
#include "testing/servers/gameserver/ImageStore.h"
#include "testing/servers/gameserver/LeaderboardWriteRules.h"
#include "testing/servers/gameserver/PresenceHub.h"
#include "testing/servers/gameserver/RpcRegistry.h"
#include "testing/servers/gameserver/SelfSignedCertificate.h"
#include "testing/servers/gameserver/SessionTokens.h"
#include "testing/servers/gameserver/StorageWriteRules.h"

namespace httplib {
class Server;
}

namespace gameserver::local {

class ContestFunctions;
struct ContestFunctionsOptions;
class SocketFront;

struct LeaderboardDefinition {
    std::string id;
    SortOrder order = SortOrder::Descending;
    LeaderboardOperator op = LeaderboardOperator::Best;
};

// The mode both local servers share.
using hftest::ExtremeNumbers;
using hftest::ParseExtremeNumbers;
using hftest::WithExtremeNumbers;

// The game's boards and RPC ids (the default RPC version), from the client library's ServerCodeTable.
std::vector<LeaderboardDefinition> GameLeaderboards();
std::vector<std::string> GameRpcFunctions();

struct LocalGameServerOptions {
    explicit LocalGameServerOptions(std::string serverKey = {}) : serverKey(std::move(serverKey)) {}

    // The key clients present (Basic auth) to authenticate and refresh. Required: there is no default.
    std::string serverKey;
    // 0 picks a free port. The server binds loopback only.
    int port = 0;
    // A database file, or ":memory:".
    std::string databasePath = ":memory:";
    // Keys that sign session and refresh tokens; empty ones are random for each start.
    std::string sessionSigningKey;
    std::string refreshSigningKey;
    int64_t sessionLifetimeSeconds = 60;
    int64_t refreshLifetimeSeconds = 3600;
    // The boards created at start, as a deployment's server code creates them; writes and lists of
    // any other board answer 404 until someone creates it (Store().CreateLeaderboard).
    std::vector<LeaderboardDefinition> leaderboards = GameLeaderboards();
    // The RPC functions the deployment must provide; MissingRpcFunctions names those without handler.
    std::vector<std::string> rpcFunctions = GameRpcFunctions();
    // Milliseconds since the epoch; the system clock when empty.
    std::function<int64_t()> clock;
    // The account identity a social-network token stands for, or nothing to refuse it. When empty,
    // the token itself is the identity (no provider is asked).
    std::function<std::optional<std::string>(IdentityKind kind, const std::string& token)> resolveSocialToken;
    // The e-mail address every account answers as linked to it (a player who gave one); none when
    // empty.
    std::string accountEmail;
    // Hears every session and refresh token the server issues; none when empty.
    std::function<void(TokenKind kind, const std::string& token)> onTokenIssued;
    // Also listen for TLS connections on a certificate made at start.
    bool tls = false;
    // A connection that sends no whole request head within this time is closed (idle clients).
    std::chrono::milliseconds requestHeadTimeout{5000};
    // A passed-through HTTP request not over within this time is cut (a body trickled byte by
    // byte), and one client address has at most connectionsPerClient of them open at once.
    std::chrono::milliseconds requestDeadline{30000};
    std::size_t connectionsPerClient = 64;
    // The first segment of every image upload path ("{game}/players/{user id}/..."); empty takes
    // any one.
    std::string imageGameName;
    // Every number of every answered call at this extreme (see ExtremeNumbers.h); Off answers as
    // stored.
    ExtremeNumbers extremeNumbers = ExtremeNumbers::Off;
};

class LocalGameServer {
public:
    // Binds, starts the threads and returns once both listeners accept connections. Throws
    // std::invalid_argument without a server key, std::runtime_error when it can't bind.
    static std::unique_ptr<LocalGameServer> Start(LocalGameServerOptions options);
    ~LocalGameServer();
    LocalGameServer(const LocalGameServer&) = delete;
    LocalGameServer& operator=(const LocalGameServer&) = delete;

    int Port() const;
    std::string Host() const { return "127.0.0.1"; }
    // "http://127.0.0.1:<port>"
    std::string BaseUrl() const;
    // "ws://127.0.0.1:<port>/ws"
    std::string SocketUrl() const;
    // The TLS listener's port; 0 without options.tls.
    int TlsPort() const;
    // "https://127.0.0.1:<tls port>" and "wss://127.0.0.1:<tls port>/ws"
    std::string SecureBaseUrl() const;
    std::string SecureSocketUrl() const;
    // The PEM certificate the TLS listener presents, its own authority; empty without options.tls.
    const std::string& TrustedAuthorityPem() const { return tlsIdentity_.certificatePem; }
    const LocalGameServerOptions& options() const { return options_; }

    RpcRegistry& Rpc() { return rpc_; }
    // The ids of options().rpcFunctions that have no handler yet, in the options' order.
    std::vector<std::string> MissingRpcFunctions() const;
    void RegisterRpc(const std::string& id, RpcHandler handler) { rpc_.Register(id, std::move(handler)); }
    // The cloud save's two forget-me functions under the given version prefix: the support
    // service's record (answers code 0) and the account deletion, which removes the caller's own
    // account only, whatever the payload names: its identities, storage and records, and every
    // session and refresh token issued to it (they answer Unauthenticated from then on).
    void RegisterPrivacyRpcs(const std::string& rpcVersion);
    // The fashion contests' functions under the given version prefix (see ContestFunctions), with
    // the write rules of the game's boards and records. Register before clients call: registering
    // again replaces them, with an empty schedule (the boards and records stay).
    ContestFunctions& RegisterContestRpcs(const ContestFunctionsOptions& options);
    ContestFunctions& RegisterContestRpcs(const std::string& rpcVersion);
    // The registered contest functions; throws std::logic_error before RegisterContestRpcs.
    ContestFunctions& Contests();
    // The loopback image store (ImageStore) and its bases: "<BaseUrl()>/images" and, with TLS,
    // "<SecureBaseUrl()>/images". Uploads and downloads share them.
    ImageStore& Images() { return *images_; }
    std::string ImageStoreBaseUrl() const;
    std::string SecureImageStoreBaseUrl() const;
    LeaderboardWriteRules& LeaderboardRules() { return leaderboardRules_; }
    StorageWriteRules& StorageRules() { return storageRules_; }
    GameServerStore& Store() { return *store_; }
    FaultInjector& Faults() { return faults_; }
    PresenceHub& Presences() { return *hub_; }
    ChatRooms& Rooms() { return *rooms_; }
    SessionTokens& Tokens() { return *tokens_; }

    // Every session token issued so far is refused from now on (refresh tokens still work).
    void ExpireSessions() { tokens_->ExpireIssuedSessions(); }
    // Cuts the user's realtime sockets (everyone's when empty) without a close frame.
    int DropSockets(const std::string& userId = "");
    // Closes the user's realtime sockets (everyone's when empty) with a close frame.
    int CloseSockets(const std::string& userId, int code = 1000, const std::string& reason = "");
    int SocketCount(const std::string& userId = "") const;

    // Stops both listeners; called by the destructor. Idempotent.
    void Stop();

private:
    explicit LocalGameServer(LocalGameServerOptions options);

    LocalGameServerOptions options_;
    RpcRegistry rpc_;
    FaultInjector faults_;
    LeaderboardWriteRules leaderboardRules_;
    StorageWriteRules storageRules_;
    std::unique_ptr<GameServerStore> store_;
    std::unique_ptr<ImageStore> images_;
    std::unique_ptr<ContestFunctions> contests_;
    std::unique_ptr<SessionTokens> tokens_;
    std::unique_ptr<PresenceHub> hub_;
    std::unique_ptr<ChatRooms> rooms_;
    TlsIdentity tlsIdentity_;
    std::unique_ptr<httplib::Server> http_;
    std::unique_ptr<SocketFront> front_;
    struct Threads;
    std::unique_ptr<Threads> threads_;
};

} // namespace gameserver::local
