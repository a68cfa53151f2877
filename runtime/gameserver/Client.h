#pragma once
// The client of one game server: made from scheme, host, port and the server key (a setting of the
// host; there is no default key), it authenticates players into sessions and makes every call of
// the server's HTTP API with a session, through an HTTP adapter (the engine's web requests unless
// another is given). Make the realtime socket with NewSocket.
//
// Every call returns a task and never throws at its caller: the task ends with the answer, or faulted
// with one of the failures of Failures.h. Calls start on the main thread; their tasks continue on the
// main-thread queue (MainThreadContext). Requests that fail on the way (HTTP 500, 502, 503, 504, no
// answer) are retried under the global retry configuration, or a call's own (RequestOptions), with
// the delays measured on the client's delay clock. When AutoRefreshSession is on and a call's session
// expires within the next 30 seconds (RefreshMarginSeconds), the client first renews it with its
// refresh token and updates it in place; a session without refresh token (a restored one) is sent as
// it is and the server decides.
//
// The client owns its settings; calls in flight keep what they need alive, so the client may go
// before they end. Tokens and the key never reach the logger: only their lengths.

#include "runtime/async/CancellationToken.h"
#include "runtime/async/IDelayClock.h"
#include "runtime/async/Task.h"
#include "runtime/gameserver/ApiAccount.h"
#include "runtime/gameserver/ApiLeaderboard.h"
#include "runtime/gameserver/ApiRpc.h"
#include "runtime/gameserver/ApiStorage.h"
#include "runtime/gameserver/IHttpAdapter.h"
#include "runtime/gameserver/ILogger.h"
#include "runtime/gameserver/RetryConfiguration.h"
#include "runtime/gameserver/Session.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gameserver {

class ISocketAdapter;
class Socket;

// Per-call choices; the defaults take the client's.
struct RequestOptions {
    std::shared_ptr<const RetryConfiguration> retry; // null: the client's global configuration
    async::CancellationToken cancel;                 // cancels waits and the request in flight
};

class Client {
public:
    using Vars = std::map<std::string, std::string>;

    static constexpr int kDefaultTimeoutSeconds = 15;
    static constexpr int kDefaultRefreshMarginSeconds = 30;

    // An empty server key is accepted (the server then refuses every authentication) and warned about
    // at the first authentication.
    Client(std::string scheme, std::string host, int port, std::string serverKey,
           std::shared_ptr<IHttpAdapter> adapter = nullptr, bool autoRefreshSession = true);
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    const std::string& Scheme() const;
    const std::string& Host() const;
    int Port() const;
    bool AutoRefreshSession() const;

    // Seconds each HTTP request may take.
    int Timeout() const;
    void set_Timeout(int seconds);
    int RefreshMarginSeconds() const;
    void set_RefreshMarginSeconds(int seconds);
    // Never null; setting null installs a NullLogger.
    std::shared_ptr<ILogger> Logger() const;
    void set_Logger(std::shared_ptr<ILogger> logger);
    // The configuration for calls that bring none; null means no retries.
    std::shared_ptr<const RetryConfiguration> GlobalRetryConfiguration() const;
    void set_GlobalRetryConfiguration(std::shared_ptr<const RetryConfiguration> configuration);
    // The clock retry delays are measured on: by default the current engine's real-time clock (an
    // EngineDelayClock), or a test's stepped one. Set to null, a retry follows its failure at once.
    std::shared_ptr<async::IDelayClock> DelayClock() const;
    void set_DelayClock(std::shared_ptr<async::IDelayClock> clock);
    // The random source handed to the jitter; seeded from the system unless a test seeds it.
    void SeedRetryRandom(std::int32_t seed);
    const std::shared_ptr<IHttpAdapter>& HttpAdapter() const;

    // --- Authentication (server key); each answers a new session ---
    async::Task<std::shared_ptr<Session>>
    AuthenticateDeviceAsync(std::string id, std::optional<std::string> username = {}, bool create = true,
                            std::optional<Vars> vars = {}, RequestOptions options = {});
    // The social network's access token; importFriends makes the server import the player's friends.
    async::Task<std::shared_ptr<Session>>
    AuthenticateFacebookAsync(std::string token, std::optional<std::string> username = {}, bool create = true,
                              bool importFriends = true, std::optional<Vars> vars = {},
                              RequestOptions options = {});
    // The games platform's access token.
    async::Task<std::shared_ptr<Session>>
    AuthenticateGoogleAsync(std::string token, std::optional<std::string> username = {}, bool create = true,
                            std::optional<Vars> vars = {}, RequestOptions options = {});
    // The third platform's identity token.
    async::Task<std::shared_ptr<Session>>
    AuthenticateAppleAsync(std::string token, std::optional<std::string> username = {}, bool create = true,
                           std::optional<Vars> vars = {}, RequestOptions options = {});
    // Renews the session with its refresh token, updates it in place and answers it. A session
    // without refresh token fails with std::invalid_argument.
    async::Task<std::shared_ptr<Session>> SessionRefreshAsync(std::shared_ptr<Session> session,
                                                              std::optional<Vars> vars = {},
                                                              RequestOptions options = {});

    // --- Account ---
    async::Task<ApiAccount> GetAccountAsync(std::shared_ptr<Session> session, RequestOptions options = {});
    // Only the fields given are sent; an absent field stays as the server has it.
    async::Task<void>
    UpdateAccountAsync(std::shared_ptr<Session> session, std::optional<std::string> username,
                       std::optional<std::string> displayName = {}, std::optional<std::string> avatarUrl = {},
                       std::optional<std::string> langTag = {}, std::optional<std::string> location = {},
                       std::optional<std::string> timezone = {}, RequestOptions options = {});
    async::Task<void> LinkDeviceAsync(std::shared_ptr<Session> session, std::string id,
                                      RequestOptions options = {});
    async::Task<void> LinkFacebookAsync(std::shared_ptr<Session> session, std::string token,
                                        bool importFriends = true, RequestOptions options = {});
    async::Task<void> LinkGoogleAsync(std::shared_ptr<Session> session, std::string token,
                                      RequestOptions options = {});
    async::Task<void> LinkAppleAsync(std::shared_ptr<Session> session, std::string token,
                                     RequestOptions options = {});
    async::Task<void> UnlinkDeviceAsync(std::shared_ptr<Session> session, std::string id,
                                        RequestOptions options = {});
    async::Task<void> UnlinkFacebookAsync(std::shared_ptr<Session> session, std::string token,
                                          RequestOptions options = {});
    async::Task<void> UnlinkGoogleAsync(std::shared_ptr<Session> session, std::string token,
                                        RequestOptions options = {});
    async::Task<void> UnlinkAppleAsync(std::shared_ptr<Session> session, std::string token,
                                       RequestOptions options = {});

    // --- Storage ---
    // Objects the caller may read, in no particular order; missing and unreadable ones are left out.
    // Every id names its owner: an id with an empty user id fails the task with
    // std::invalid_argument and nothing is sent (the server would read the system's object).
    async::Task<ApiStorageObjects> ReadStorageObjectsAsync(std::shared_ptr<Session> session,
                                                           std::vector<ApiReadStorageObjectId> ids,
                                                           RequestOptions options = {});
    async::Task<ApiStorageObjectAcks> WriteStorageObjectsAsync(std::shared_ptr<Session> session,
                                                               std::vector<ApiWriteStorageObject> objects,
                                                               RequestOptions options = {});
    // One page of the objects of a collection, by owner and key. With the caller's own user id: the
    // caller's objects it may read (read permission 1 or 2); with another user's: that user's public
    // ones (read permission 2); with an empty user id: the public objects of every user, never the
    // caller's private ones.
    async::Task<ApiStorageObjectList> ListUsersStorageObjectsAsync(std::shared_ptr<Session> session,
                                                                   std::string collection, std::string userId,
                                                                   int limit,
                                                                   std::optional<std::string> cursor = {},
                                                                   RequestOptions options = {});
    async::Task<void> DeleteStorageObjectsAsync(std::shared_ptr<Session> session,
                                                std::vector<ApiDeleteStorageObjectId> ids,
                                                RequestOptions options = {});

    // --- Remote procedures and leaderboards ---
    // The payload goes to the server's function as text and its answer comes back as text.
    async::Task<ApiRpc> RpcAsync(std::shared_ptr<Session> session, std::string id, std::string payload,
                                 RequestOptions options = {});
    async::Task<ApiLeaderboardRecord>
    WriteLeaderboardRecordAsync(std::shared_ptr<Session> session, std::string leaderboardId,
                                std::int64_t score, std::int64_t subscore = 0,
                                std::optional<std::string> metadata = {},
                                ApiOperator op = ApiOperator::NoOverride, RequestOptions options = {});
    async::Task<ApiLeaderboardRecordList>
    ListLeaderboardRecordsAsync(std::shared_ptr<Session> session, std::string leaderboardId,
                                std::vector<std::string> ownerIds = {},
                                std::optional<std::int64_t> expiry = {}, int limit = 1,
                                std::optional<std::string> cursor = {}, RequestOptions options = {});
    async::Task<ApiLeaderboardRecordList>
    ListLeaderboardRecordsAroundOwnerAsync(std::shared_ptr<Session> session, std::string leaderboardId,
                                           std::string ownerId, std::optional<std::int64_t> expiry = {},
                                           int limit = 1, RequestOptions options = {});
    // Deletes the caller's own record.
    async::Task<void> DeleteLeaderboardRecordAsync(std::shared_ptr<Session> session,
                                                   std::string leaderboardId, RequestOptions options = {});

    // --- Realtime ---
    // A socket to this server ("ws" for "http", "wss" for "https"); null adapter: the WebSocket one,
    // trusting TrustedAuthorityPem. The socket measures request time-outs on the delay clock, for
    // as long as Timeout() says.
    std::shared_ptr<Socket> NewSocket(std::shared_ptr<ISocketAdapter> adapter = nullptr) const;
    // PEM certificates a wss socket's server must chain to; empty (the default): the system's
    // authorities. Tests give their local server's own authority here.
    const std::string& TrustedAuthorityPem() const;
    void set_TrustedAuthorityPem(std::string pem);

    struct Core; // the state calls in flight share

private:
    std::shared_ptr<Core> core_;
};

} // namespace gameserver
