/*
 * Assembles the local game server and takes it down again. Start builds the store, tokens,
 * presence hub and chat rooms, then an HTTP server on an inner loopback port, and last the
 * SocketFront, which listens on the port clients use and is told the inner one. The hub and rooms
 * send to clients through the front, while the front asks the tokens, store and faults through
 * hooks. The port, URL and socket methods read from the front, so they depend on Start having
 * finished.
 */
#include "testing/servers/gameserver/LocalGameServer.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

#include "runtime/engine/core/Debug.h"
#include "runtime/gameserver/ServerCodeTable.h"
#include "testing/servers/gameserver/ApiError.h"
#include "testing/servers/gameserver/ContestFunctions.h"
#include "testing/servers/gameserver/HttpApi.h"
#include "testing/servers/gameserver/SocketFront.h"
#include "testing/http/SystemBacklog.h"

namespace gameserver::local {

namespace {

constexpr std::size_t kMaxBodyBytes = 4 * 1024 * 1024;

int64_t SystemNowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

std::vector<LeaderboardDefinition> GameLeaderboards() {
    std::vector<LeaderboardDefinition> boards;
    // Sort order and operator are converted by number, so the enums in ServerCodeTable and in the
    // store must give equal meanings equal values.
    for (const ServerLeaderboard& board : ServerCodeTable::Leaderboards()) {
        boards.push_back(
            {std::string(board.id), SortOrder(int(board.sortOrder)), LeaderboardOperator(int(board.op))});
    }
    return boards;
}

std::vector<std::string> GameRpcFunctions() {
    std::vector<std::string> ids;
    for (const ServerRpcFunction& function : ServerCodeTable::RpcFunctions()) {
        ids.push_back(ServerCodeTable::FunctionId(function));
    }
    return ids;
}

// Completed here, so the header needs no thread include; the destructor must therefore stay in
// this file too.
struct LocalGameServer::Threads {
    std::thread http;
};

LocalGameServer::LocalGameServer(LocalGameServerOptions options) : options_(std::move(options)) {}

std::unique_ptr<LocalGameServer> LocalGameServer::Start(LocalGameServerOptions options) {
    if (options.serverKey.empty()) {
        throw std::invalid_argument("LocalGameServer::Start: set options.serverKey (the server has no "
                                    "built-in key; the program takes "
                                    "it from --server-key or its environment)");
    }
    // Filled in before the options are moved and the clock is handed out, so the store, the tokens
    // and the socket hooks all run on the same clock, including one supplied by a test.
    if (!options.clock) {
        options.clock = SystemNowMs;
    }
    std::unique_ptr<LocalGameServer> server(new LocalGameServer(std::move(options)));
    // The callbacks below capture this object by reference. It lives on the heap, so its address
    // holds when the unique_ptr is returned to the caller.
    LocalGameServer& s = *server;
    const LocalGameServerOptions& o = s.options_;
    s.store_ = std::make_unique<GameServerStore>(o.databasePath, o.clock);
    for (const LeaderboardDefinition& board : o.leaderboards) {
        s.store_->CreateLeaderboard(board.id, board.order, board.op);
    }
    s.tokens_ = std::make_unique<SessionTokens>(o.sessionSigningKey, o.refreshSigningKey, o.clock);
    s.tokens_->set_OnIssued(o.onTokenIssued);
    // The front is built last, so a message sent before then finds front_ null and is dropped. The
    // chat rooms do the same.
    s.hub_ = std::make_unique<PresenceHub>([&s](const std::string& sessionId, const nlohmann::json& message) {
        if (s.front_) {
            s.front_->Send(sessionId, message.dump());
        }
    });

    s.rooms_ = std::make_unique<ChatRooms>([&s](const std::string& sessionId, const nlohmann::json& message) {
        if (s.front_) {
            s.front_->Send(sessionId, message.dump());
        }
    });
    std::optional<TlsIdentity> tls;
    if (o.tls) {
        // The identity stays in the server for TrustedAuthorityPem, and a copy goes to the front.
        s.tlsIdentity_ = SelfSignedCertificate::Make("localhost");
        tls = s.tlsIdentity_;
    }

    s.http_ = std::make_unique<httplib::Server>();
    s.http_->set_keep_alive_max_count(1); // one request per connection, so the front sees each one
    s.http_->set_payload_max_length(kMaxBodyBytes);
    // The parts are references, so the store, tokens and hub must exist by now; dereferencing them
    // earlier would be a null pointer.
    RegisterHttpApi(*s.http_, {s.options_, *s.store_, *s.tokens_, s.rpc_, s.faults_, *s.hub_,
                               s.leaderboardRules_, s.storageRules_});
    s.images_ = std::make_unique<ImageStore>(o.imageGameName);
    s.images_->Register(*s.http_, *s.tokens_);
    // This port is separate from options.port and only the front is told it.
    int httpPort = hftest::BindWithSystemBacklog(*s.http_, "127.0.0.1");
    if (httpPort <= 0) {
        throw std::runtime_error("LocalGameServer::Start: could not bind the HTTP API on 127.0.0.1");
    }
    s.threads_ = std::make_unique<Threads>();
    // The thread holds a plain pointer to the HTTP server, so it must be joined before http_ is
    // destroyed; Stop sees to that.
    s.threads_->http = std::thread([http = s.http_.get()] { http->listen_after_bind(); });
    // stop() is only heard once the listener runs; the socket already queues connections meanwhile.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!s.http_->is_running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    // The front takes these callbacks over, and they reach into tokens_, store_ and faults_. Those
    // members must outlive it, which their place before front_ in the class ensures.
    SocketFrontHooks hooks;
    hooks.dropRequest = [&s](const std::string& method, const std::string& path) {
        return s.faults_.TakeDrop(method, path);
    };
    // The upgrade is looked up as a GET, so a failure injected for the socket's route applies to
    // it like to an HTTP request.
    hooks.upgradeFailure = [&s](const std::string& path) {
        return s.faults_.OnRequest("GET", path).failStatus;
    };
    hooks.authenticate = [&s](const std::string& token) -> std::optional<SocketUser> {
        auto claims = s.tokens_->Verify(TokenKind::Session, token);
        if (!claims) {
            return std::nullopt;
        }
        try {
            return SocketUser{claims->userId, s.store_->GetAccount(claims->userId).username};
        } catch (const std::exception&) {
            return std::nullopt; // the account is gone
        }
    };
    // The front knows only an HTTP status, so the gRPC code is worked back from it to give the
    // same three fields as the other routes' errors.
    hooks.errorBody = [](int status, const std::string& message) {
        return nlohmann::json{
            {"code", int(GrpcCodeForHttpStatus(status))}, {"message", message}, {"error", message}}
            .dump();
    };
    hooks.socketRequestFault = [&s](const std::string& kind) { return s.faults_.OnSocketRequest(kind); };
    // Whole seconds, rounded down: a clock at 1999 ms gives 1.
    hooks.nowSeconds = [&s] { return static_cast<long long>(s.options_.clock() / 1000); };
    hooks.acceptFault = [&s] { return s.faults_.TakeAcceptFailure(); };
    hooks.headTimeout = s.options_.requestHeadTimeout;
    hooks.requestDeadline = s.options_.requestDeadline;
    hooks.connectionsPerClient = s.options_.connectionsPerClient;
    try {
        s.front_ = std::make_unique<SocketFront>(s.options_.port, httpPort, *s.hub_, *s.rooms_,
                                                 std::move(hooks), std::move(tls));
    } catch (const std::exception& e) {
        // The HTTP thread is already running here. Stop copes with front_ still being null and
        // joins the thread before the error leaves.
        s.Stop();
        throw std::runtime_error(fmt::format("LocalGameServer::Start: could not bind 127.0.0.1:{}: {}",
                                             s.options_.port, e.what()));
    }
    engine::Debug::Log(fmt::format("Game server: listening on {}", s.BaseUrl()));
    return server;
}

LocalGameServer::~LocalGameServer() {
    Stop();
}

// The front goes first, so that no new client requests come in while the HTTP server ends. The
// null checks cover a Start that failed halfway, and joinable() is false after the first join,
// which lets a second call pass. Without the join, destroying the running thread object would
// terminate the process.
void LocalGameServer::Stop() {
    if (front_) {
        front_->Stop();
    }
    faults_.Shutdown();
    if (http_) {
        http_->stop();
    }
    if (threads_ && threads_->http.joinable()) {
        threads_->http.join();
    }
}

void LocalGameServer::RegisterPrivacyRpcs(const std::string& rpcVersion) {
    RegisterRpc(rpcVersion + "_collect_helpshift_forget_me_user",
                [](const RpcContext&, const std::string&) { return std::string(R"({"code":0,"message":"","data":""})"); });
    RegisterRpc(rpcVersion + "_mp_delete_account", [this](const RpcContext& context, const std::string&) {
        const int removed = context.store.DeleteAccount(context.userId);
        // The account's sessions end with it, on every installation of the account.
        tokens_->RevokeUser(context.userId);
        // The count travels as text in "data", so one removed account answers "1". The code is 0
        // even when nothing was removed.
        nlohmann::json answer = {{"code", 0}, {"message", ""}, {"data", std::to_string(removed)}};
        return answer.dump();
    });
}

ContestFunctions& LocalGameServer::RegisterContestRpcs(const ContestFunctionsOptions& options) {
    // The new object is built before the old one is released. References returned by an earlier
    // call or by Contests() dangle after that, so fetch them again.
    contests_ = std::make_unique<ContestFunctions>(*store_, leaderboardRules_, storageRules_, rpc_,
                                                   options_.clock, options);
    return *contests_;
}

ContestFunctions& LocalGameServer::RegisterContestRpcs(const std::string& rpcVersion) {
    // All options but the version prefix keep their defaults.
    ContestFunctionsOptions options;
    options.rpcVersion = rpcVersion;
    return RegisterContestRpcs(options);
}

ContestFunctions& LocalGameServer::Contests() {
    if (!contests_) {
        throw std::logic_error("LocalGameServer::Contests: call RegisterContestRpcs first");
    }
    return *contests_;
}

std::string LocalGameServer::ImageStoreBaseUrl() const {
    return BaseUrl() + ImageStore::kBasePath;
}

std::string LocalGameServer::SecureImageStoreBaseUrl() const {
    return SecureBaseUrl() + ImageStore::kBasePath;
}

std::vector<std::string> LocalGameServer::MissingRpcFunctions() const {
    std::vector<std::string> missing;
    for (const std::string& id : options_.rpcFunctions) {
        // Looked up anew on each call, so handlers registered after Start count; ask once
        // registration is done.
        if (!rpc_.Find(id)) {
            missing.push_back(id);
        }
    }
    return missing;
}

// With options.port at 0 this is the port actually picked, which the options don't show.
int LocalGameServer::Port() const {
    return front_->Port();
}

std::string LocalGameServer::BaseUrl() const {
    return fmt::format("http://127.0.0.1:{}", Port());
}

std::string LocalGameServer::SocketUrl() const {
    return fmt::format("ws://127.0.0.1:{}/ws", Port());
}

int LocalGameServer::TlsPort() const {
    return front_->TlsPort();
}

// Without options.tls the port part is 0, so check options().tls before using the result.
std::string LocalGameServer::SecureBaseUrl() const {
    return fmt::format("https://127.0.0.1:{}", TlsPort());
}

std::string LocalGameServer::SecureSocketUrl() const {
    return fmt::format("wss://127.0.0.1:{}/ws", TlsPort());
}

// Stop leaves front_ in place, so this and the two methods below still have an object to call
// after the server has stopped.
int LocalGameServer::DropSockets(const std::string& userId) {
    return front_->DropSockets(userId);
}

int LocalGameServer::CloseSockets(const std::string& userId, int code, const std::string& reason) {
    return front_->CloseSockets(userId, code, reason);
}

int LocalGameServer::SocketCount(const std::string& userId) const {
    return front_->SocketCount(userId);
}

} // namespace gameserver::local
