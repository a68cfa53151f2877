#pragma once
// The realtime socket to the game server: connects with a session, follows other users' status,
// publishes the own status text and reports status presence changes; joins chat rooms, sends to
// them and reports their messages. Requests carry a "cid" and
// their tasks end with the server's answer; pushes arrive as events. A request the server leaves
// unanswered fails after RequestTimeoutSeconds on the socket's delay clock (SocketException
// RequestTimeout), so nobody waits forever on a follow or status update that got lost.
//
// Threads: calls start on the main thread and their tasks continue there (MainThreadContext). The
// events (Connected, Closed, ReceivedStatusPresence, ReceivedChannelMessage, ReceivedError) are raised on the
// socket's own thread, never the main thread: handlers that touch game state move their work to the main
// thread themselves. Closed is raised once for each connection that was established; a connect that fails
// ends its task faulted (SocketException) and raises nothing. Requests still waiting when the
// connection closes fail with a SocketException. ReceivedError reports server errors that answer no
// request and messages the socket can't read.
//
// Made by Client::NewSocket (which gives it the client's delay clock and time-out) and held by shared
// pointer; a socket may connect again after it closed. "wss" connects over TLS with the server's
// certificate checked (WebSocketAdapter).
// The auth token travels only in the connect address and is never logged.

#include "runtime/async/IDelayClock.h"
#include "runtime/async/Task.h"
#include "runtime/async/TaskCompletionSource.h"
#include "runtime/gameserver/ApiChannel.h"
#include "runtime/gameserver/ApiStatus.h"
#include "runtime/gameserver/Failures.h"
#include "runtime/gameserver/ILogger.h"
#include "runtime/gameserver/ISocketAdapter.h"
#include "runtime/gameserver/Session.h"
#include "runtime/gameserver/SocketEvent.h"
#include "runtime/json/Value.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace gameserver {

struct SocketClosedInfo {
    int code = 0; // a WebSocket close code (SocketErrorCode)
    std::string reason;
};

class Socket : public std::enable_shared_from_this<Socket> {
public:
    static constexpr int kDefaultConnectTimeoutSeconds = 30;
    static constexpr int kDefaultRequestTimeoutSeconds = 15;

    // scheme "ws" or "wss"; null adapter: WebSocketAdapter.
    Socket(std::string scheme, std::string host, int port, std::shared_ptr<ISocketAdapter> adapter = nullptr,
           std::shared_ptr<ILogger> logger = nullptr);
    ~Socket();
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    // Ends when the connection is open. While connected: ends at once. While connecting: the task of
    // the connect under way. A session that is missing fails the task with std::invalid_argument.
    async::Task<void> ConnectAsync(std::shared_ptr<Session> session, bool appearOnline = false,
                                   int connectTimeoutSeconds = kDefaultConnectTimeoutSeconds,
                                   std::string langTag = "en");
    // Ends once the connection has closed (at once without one).
    async::Task<void> CloseAsync();
    bool IsConnected() const;
    bool IsConnecting() const;

    // Seconds a request waits for its answer, measured on the delay clock; 0 or less: no limit.
    int RequestTimeoutSeconds() const;
    void set_RequestTimeoutSeconds(int seconds);
    // The clock request time-outs are measured on (timers fire on the main thread as it is stepped).
    // Null, or a clock that fires at once because it has nothing to measure (no engine bound):
    // requests wait without a time-out.
    std::shared_ptr<async::IDelayClock> DelayClock() const;
    void set_DelayClock(std::shared_ptr<async::IDelayClock> clock);

    // The followed users' presences as the server answers them.
    async::Task<ApiStatus> FollowUsersAsync(std::vector<std::string> userIds);
    async::Task<void> UnfollowUsersAsync(std::vector<std::string> userIds);
    // Publishes the status text to this user's followers.
    async::Task<void> UpdateStatusAsync(std::string status);

    // Joins the chat room of that name (not persisted, not hidden); its messages then arrive as
    // ReceivedChannelMessage, the session's own included, until it leaves or the connection closes.
    async::Task<ApiChannel> JoinChatAsync(std::string roomName);
    async::Task<void> LeaveChatAsync(std::string channelId);
    // Content must be a JSON object text.
    async::Task<ApiChannelMessageAck> WriteChatMessageAsync(std::string channelId, std::string content);

    SocketEvent<> Connected;
    SocketEvent<const SocketClosedInfo&> Closed;
    SocketEvent<const StatusPresenceEvent&> ReceivedStatusPresence;
    SocketEvent<const ApiChannelMessage&> ReceivedChannelMessage;
    SocketEvent<const SocketException&> ReceivedError;

private:
    enum class State { Disconnected, Connecting, Connected };
    using Completion = async::TaskCompletionSource<json::Value>;

    // Sends an envelope {"cid": ..., kind: body}; the task ends with the answering envelope.
    async::Task<json::Value> Request(const char* kind, json::Tree body);
    void OnConnected(std::uint64_t generation);
    void OnMessage(std::uint64_t generation, const std::string& text);
    void OnClosed(std::uint64_t generation, int code, const std::string& reason);
    void ArmRequestTimeout(const std::string& cid, const char* kind);
    void OnRequestTimedOut(const std::string& cid, const std::string& kind);
    void RaiseError(const SocketException& error);
    std::function<void(std::exception_ptr)> HandlerErrorReporter() const;

    const std::string scheme_;
    const std::string host_;
    const int port_;
    const std::shared_ptr<ISocketAdapter> adapter_;
    const std::shared_ptr<ILogger> logger_;

    mutable std::mutex mutex_; // guards everything below (main thread and socket thread)
    State state_ = State::Disconnected;
    std::uint64_t generation_ = 0; // one per connect, so late callbacks of an old connection are ignored
    std::optional<async::TaskCompletionSource<void>> connect_;
    std::vector<async::TaskCompletionSource<void>> closeWaiters_;
    std::uint64_t nextCid_ = 0;
    std::map<std::string, Completion> pending_;
    int requestTimeoutSeconds_ = kDefaultRequestTimeoutSeconds;
    std::shared_ptr<async::IDelayClock> clock_;
};

} // namespace gameserver
