/*
 * Carries requests and server pushes over one WebSocket connection at a time and turns the
 * adapter's callbacks into finished tasks and raised events. A request is filed in pending_ under
 * a fresh cid and sent; an answer, a time-out, a failed send, the close or the destructor then
 * ends its task. Connect attempts are numbered by generation_, and callbacks carrying an older
 * number are dropped. The adapter and the event handlers are called with mutex_ released, so that
 * they may call back into the socket.
 */
#include "runtime/gameserver/Socket.h"

#include "runtime/gameserver/WebSocketAdapter.h"
#include "runtime/json/JsonMapper.h"

#include <stdexcept>

namespace gameserver {

namespace {

// Keeps letters, digits and - . _ ~ and writes each other byte as % and two hex digits, so a '&'
// or '=' inside a value can't end or alter its query parameter. It works on bytes, not characters:
// a space (0x20) becomes %20, and a two-byte UTF-8 character becomes two such groups.
std::string EscapeQuery(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : text) {
        // Unsigned first: where char is signed, a byte such as 0xC3 would be negative and the
        // shift below would give an index outside kHex.
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
            byte == '-' || byte == '.' || byte == '_' || byte == '~') {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        }
    }
    return out;
}

// Builds the body that follow and unfollow share: the ids a and b give {"user_ids":["a","b"]}.
json::Tree UserIdsBody(const std::vector<std::string>& userIds) {
    json::Tree body = json::Tree::object();
    body["user_ids"] = userIds;
    return body;
}

// Takes one member out of an answer or a push. An absent member yields a default T, so the answer
// {"cid":"4"} reads as a default ApiStatus, while a member that is there but doesn't fit T throws
// InvalidMessage. In the request coroutines the throw faults the caller's task; OnMessage has to
// catch it itself, as it runs inside an adapter callback.
template <class T> T ReadMember(const json::Value& envelope, const char* member) {
    const json::Value* node = envelope.Find(member);
    if (!node) {
        return T{};
    }
    auto read = json::FromTree<T>(json::detail::ValueToTree(*node));
    if (!read.ok()) {
        throw SocketException(SocketErrorCode::InvalidMessage, std::string("unreadable \"") + member +
                                                                   "\" answer: " + read.error().ToString());
    }
    return std::move(read).value();
}

} // namespace

// Null arguments are replaced here, so adapter_ and logger_ are never null and the other methods
// use them unchecked.
Socket::Socket(std::string scheme, std::string host, int port, std::shared_ptr<ISocketAdapter> adapter,
               std::shared_ptr<ILogger> logger)
    : scheme_(std::move(scheme)), host_(std::move(host)), port_(port),
      adapter_(adapter ? std::move(adapter) : std::make_shared<WebSocketAdapter>()),
      logger_(logger ? std::move(logger) : std::make_shared<NullLogger>()) {}

// By now the weak references can no longer be locked, so OnClosed won't run for this socket again;
// the tasks it would have ended are ended here.
Socket::~Socket() {
    // The adapter stops its connection when it goes; callbacks hold only weak references to us.
    adapter_->Close();
    // Nobody may wait forever on a socket that is gone.
    const SocketException gone(SocketErrorCode::NormalClosure, "the socket was destroyed");
    if (connect_) {
        connect_->TrySetException(std::make_exception_ptr(gone));
    }
    for (auto& [cid, completion] : pending_) {
        completion.TrySetException(std::make_exception_ptr(gone));
    }
    // Close waiters succeed instead of failing: the connection they want closed goes away with the
    // socket.
    for (auto& waiter : closeWaiters_) {
        waiter.TrySetResult();
    }
}

bool Socket::IsConnected() const {
    std::lock_guard lock(mutex_);
    return state_ == State::Connected;
}

bool Socket::IsConnecting() const {
    std::lock_guard lock(mutex_);
    return state_ == State::Connecting;
}

int Socket::RequestTimeoutSeconds() const {
    std::lock_guard lock(mutex_);
    return requestTimeoutSeconds_;
}

void Socket::set_RequestTimeoutSeconds(int seconds) {
    std::lock_guard lock(mutex_);
    requestTimeoutSeconds_ = seconds;
}

std::shared_ptr<async::IDelayClock> Socket::DelayClock() const {
    std::lock_guard lock(mutex_);
    return clock_;
}

void Socket::set_DelayClock(std::shared_ptr<async::IDelayClock> clock) {
    std::lock_guard lock(mutex_);
    clock_ = std::move(clock);
}

// Claims the attempt under the lock, then starts the adapter outside it. A second call during the
// attempt gets the same task, and its own session, language and time-out are not used.
async::Task<void> Socket::ConnectAsync(std::shared_ptr<Session> session, bool appearOnline,
                                       int connectTimeoutSeconds, std::string langTag) {
    if (!session) {
        return async::Task<void>::FromException(std::make_exception_ptr(
            std::invalid_argument("Socket::ConnectAsync: no session given; authenticate first")));
    }
    std::uint64_t generation = 0;
    async::Task<void> task;
    {
        std::lock_guard lock(mutex_);
        if (state_ == State::Connected) {
            return async::Task<void>::CompletedTask();
        }
        if (state_ == State::Connecting && connect_) {
            return connect_->Task();
        }
        // State, number and completion change in one locked step, so a callback sees either the
        // old attempt or the whole new one. With generation_ at 1, the next connect gets 2, and a
        // late close from connection 1 no longer matches.
        state_ = State::Connecting;
        generation = ++generation_;
        connect_.emplace();
        task = connect_->Task();
    }
    // Kept apart from url because this part is logged; the token is added only below.
    const std::string address = scheme_ + "://" + host_ + ":" + std::to_string(port_) + "/ws";
    LogDebug(*logger_, "Socket: connecting to {0}, appear online: {1}, language: {2}, token of {3} chars",
             address, appearOnline, langTag, session->AuthToken().size());
    const std::string url = address + "?lang=" + EscapeQuery(langTag) +
                            "&status=" + (appearOnline ? "true" : "false") +
                            "&token=" + EscapeQuery(session->AuthToken());
    // The socket owns the adapter, so a strong reference kept in the adapter's callbacks would
    // form a cycle and the destructor would never run.
    std::weak_ptr<Socket> weak = weak_from_this();
    ISocketAdapter::Callbacks callbacks;
    callbacks.onConnected = [weak, generation] {
        if (auto self = weak.lock()) {
            self->OnConnected(generation);
        }
    };
    callbacks.onMessage = [weak, generation](std::string text) {
        if (auto self = weak.lock()) {
            self->OnMessage(generation, text);
        }
    };
    callbacks.onClosed = [weak, generation](int code, std::string reason) {
        if (auto self = weak.lock()) {
            self->OnClosed(generation, code, reason);
        }
    };
    // A time-out of zero or less becomes 1 second.
    adapter_->Connect(url, std::chrono::seconds(connectTimeoutSeconds > 0 ? connectTimeoutSeconds : 1),
                      std::move(callbacks));
    return task;
}

// The task ends in OnClosed or in the destructor, not when the adapter's Close returns.
async::Task<void> Socket::CloseAsync() {
    async::Task<void> task;
    {
        std::lock_guard lock(mutex_);
        if (state_ == State::Disconnected) {
            return async::Task<void>::CompletedTask();
        }
        // Registered before Close is called, so that a close reported at once finds this waiter.
        closeWaiters_.emplace_back();
        task = closeWaiters_.back().Task();
    }
    LogDebug(*logger_, "Socket: closing");
    adapter_->Close();
    return task;
}

// Wraps the body as {"cid":"1","status_follow":{...}} and returns a task that OnMessage ends when
// an envelope with the same cid comes back. Being unconnected is reported through the task, so
// callers see it at their co_await like other request failures.
async::Task<json::Value> Socket::Request(const char* kind, json::Tree body) {
    Completion completion;
    std::string cid;
    {
        std::lock_guard lock(mutex_);
        if (state_ != State::Connected) {
            return async::Task<json::Value>::FromException(std::make_exception_ptr(SocketException(
                SocketErrorCode::NotConnected, std::string(kind) + ": the socket is not connected")));
        }
        cid = std::to_string(++nextCid_);
        // Filed before sending, because the answer can arrive on the socket's thread before Send
        // returns. The map's copy and the local completion share one task, which is why the task
        // can still be returned after the entry is gone.
        pending_.emplace(cid, completion);
    }
    json::Tree envelope = json::Tree::object();
    envelope["cid"] = cid;
    envelope[kind] = std::move(body);
    LogDebug(*logger_, "Socket: sending {0} (cid {1})", kind, cid);
    // An envelope that wasn't sent gets no answer, so its entry is taken back here and the caller
    // fails at once instead of waiting for the time-out.
    if (!adapter_->Send(json::Dump(envelope))) {
        std::lock_guard lock(mutex_);
        pending_.erase(cid);
        completion.TrySetException(std::make_exception_ptr(SocketException(
            SocketErrorCode::NotConnected, std::string(kind) + ": the socket is not connected")));
        return completion.Task();
    }
    ArmRequestTimeout(cid, kind);
    return completion.Task();
}

// Main thread. The timer is never cancelled: an answer that came first took the cid out of pending_,
// and cids are not reused, so a late timer finds nothing to fail.
void Socket::ArmRequestTimeout(const std::string& cid, const char* kind) {
    // Clock and limit are copied under the lock so that ScheduleAt can run without it.
    std::shared_ptr<async::IDelayClock> clock;
    int seconds = 0;
    {
        std::lock_guard lock(mutex_);
        clock = clock_;
        seconds = requestTimeoutSeconds_;
    }
    if (!clock || seconds <= 0) {
        return;
    }
    // Becomes true only after ScheduleAt returns. A clock that fires inside the call still sees
    // false, and the request goes on waiting without a limit instead of failing at once. With a
    // measuring clock at 100 and a limit of 15, the timer is due at 115 and sees true.
    auto armed = std::make_shared<bool>(false);
    std::weak_ptr<Socket> weak = weak_from_this();
    clock->ScheduleAt(clock->Now() + seconds, [weak, armed, cid, kind = std::string(kind)] {
        if (!*armed) {
            return; // fired inside ScheduleAt: the clock has no time to measure
        }
        if (auto self = weak.lock()) {
            self->OnRequestTimedOut(cid, kind);
        }
    });
    *armed = true;
}

// Removing the entry under the lock settles the race with OnMessage and OnClosed: whichever takes
// it out ends the task, and the others find nothing.
void Socket::OnRequestTimedOut(const std::string& cid, const std::string& kind) {
    std::optional<Completion> completion;
    int seconds = 0;
    {
        std::lock_guard lock(mutex_);
        auto it = pending_.find(cid);
        if (it == pending_.end()) {
            return;
        }
        completion = it->second;
        pending_.erase(it);
        seconds = requestTimeoutSeconds_;
    }
    LogWarn(*logger_, "Socket: {0} (cid {1}) got no answer within {2} s", kind, cid, seconds);
    completion->TrySetException(std::make_exception_ptr(SocketException(
        SocketErrorCode::RequestTimeout, kind + ": no answer within " + std::to_string(seconds) + " s")));
}

// The three requests touch the socket only before their co_await: the answer may come after the
// socket is gone (it fails what still waits when it goes), and holding it here would keep it alive.
async::Task<ApiStatus> Socket::FollowUsersAsync(std::vector<std::string> userIds) {
    const json::Value answer = co_await Request("status_follow", UserIdsBody(userIds));
    co_return ReadMember<ApiStatus>(answer, "status");
}

// The answer's content is dropped; the await is there to pass on a server error, a time-out or a
// closed connection.
async::Task<void> Socket::UnfollowUsersAsync(std::vector<std::string> userIds) {
    co_await Request("status_unfollow", UserIdsBody(userIds));
}

async::Task<void> Socket::UpdateStatusAsync(std::string status) {
    json::Tree body = json::Tree::object();
    body["status"] = status;
    co_await Request("status_update", std::move(body));
}

// A room channel, as the protocol numbers channel types.
constexpr int kRoomChannelType = 1;

async::Task<ApiChannel> Socket::JoinChatAsync(std::string roomName) {
    json::Tree body = json::Tree::object();
    body["target"] = roomName;
    body["type"] = kRoomChannelType;
    body["persistence"] = false;
    body["hidden"] = false;
    const json::Value answer = co_await Request("channel_join", std::move(body));
    co_return ReadMember<ApiChannel>(answer, "channel");
}

async::Task<void> Socket::LeaveChatAsync(std::string channelId) {
    json::Tree body = json::Tree::object();
    body["channel_id"] = channelId;
    co_await Request("channel_leave", std::move(body));
}

// The content goes in as a JSON string, not as a nested object, so its quotes are escaped in the
// envelope. The answer stands under another name than the request: channel_message_ack.
async::Task<ApiChannelMessageAck> Socket::WriteChatMessageAsync(std::string channelId, std::string content) {
    json::Tree body = json::Tree::object();
    body["channel_id"] = channelId;
    body["content"] = content;
    const json::Value answer = co_await Request("channel_message_send", std::move(body));
    co_return ReadMember<ApiChannelMessageAck>(answer, "channel_message_ack");
}

void Socket::OnConnected(std::uint64_t generation) {
    std::optional<async::TaskCompletionSource<void>> connect;
    {
        std::lock_guard lock(mutex_);
        if (generation != generation_) {
            return;
        }
        state_ = State::Connected;
        // Moved out so that the task is ended outside the lock. The reset is needed because a
        // moved-from optional still counts as holding a value, and ConnectAsync, OnClosed and the
        // destructor test for one.
        connect = std::move(connect_);
        connect_.reset();
    }
    LogDebug(*logger_, "Socket: connected");
    // state_ is already Connected, so a handler may send requests. The connect task ends after the
    // handlers have run, so code awaiting it continues later than they do.
    Connected.Raise(HandlerErrorReporter());
    if (connect) {
        connect->TrySetResult();
    }
}

// Sorts an incoming text in a fixed order: a cid marks an answer, then comes an error without a
// cid, then the two known pushes. The cid is tested first because an answer may carry an error
// too, and that error belongs to its request and not to ReceivedError.
void Socket::OnMessage(std::uint64_t generation, const std::string& text) {
    {
        std::lock_guard lock(mutex_);
        if (generation != generation_) {
            return;
        }
    }
    auto parsed = json::Value::Parse(text);
    if (!parsed.ok() || !parsed.value().IsObject()) {
        LogWarn(*logger_, "Socket: unreadable message of {0} bytes", text.size());
        RaiseError(SocketException(SocketErrorCode::InvalidMessage, "unreadable message from the server"));
        return;
    }
    const json::Value& envelope = parsed.value();
    const json::Value* error = envelope.Find("error");
    std::string cid;
    // A missing, null or empty cid leaves the string empty, and the message is treated as a push.
    // The number 7 becomes "7" and so matches the key Request made with to_string.
    if (const json::Value* member = envelope.Find("cid")) {
        cid = member->AsString().value_or(
            member->IsNull() ? "" : member->ToJson()); // a number is read as its text
    }
    if (!cid.empty()) {
        std::optional<Completion> completion;
        {
            std::lock_guard lock(mutex_);
            auto it = pending_.find(cid);
            if (it != pending_.end()) {
                completion = it->second;
                pending_.erase(it);
            }
        }
        // Happens when the time-out took the entry before a late answer came; the answer is logged
        // and goes no further.
        if (!completion) {
            LogWarn(*logger_, "Socket: answer to unknown request cid {0}", cid);
            return;
        }
        // An error without a code is given 0, and one without a message the text "server error",
        // so the task fails even when the error object is incomplete.
        if (error) {
            completion->TrySetException(std::make_exception_ptr(
                SocketException(static_cast<int>(error->GetInt64("code").value_or(0)),
                                error->GetString("message").value_or("server error"))));
        } else {
            // The whole envelope is handed on; the awaiting method picks its member with
            // ReadMember.
            completion->TrySetResult(envelope);
        }
        return;
    }
    if (error) {
        const SocketException failure(static_cast<int>(error->GetInt64("code").value_or(0)),
                                      error->GetString("message").value_or("server error"));
        LogWarn(*logger_, "Socket: server error: {0}", failure.ToString());
        RaiseError(failure);
        return;
    }
    if (envelope.Find("status_presence_event")) {
        StatusPresenceEvent event;
        // The try covers the reading alone. Handlers run after it and get a fully read event, and
        // what they throw goes to HandlerErrorReporter instead of being taken for an unreadable
        // message.
        try {
            event = ReadMember<StatusPresenceEvent>(envelope, "status_presence_event");
        } catch (const SocketException& e) {
            LogWarn(*logger_, "Socket: {0}", e.ToString());
            RaiseError(e);
            return;
        }
        ReceivedStatusPresence.Raise(HandlerErrorReporter(), event);
        return;
    }
    if (envelope.Find("channel_message")) {
        ApiChannelMessage message;
        try {
            message = ReadMember<ApiChannelMessage>(envelope, "channel_message");
        } catch (const SocketException& e) {
            LogWarn(*logger_, "Socket: {0}", e.ToString());
            RaiseError(e);
            return;
        }
        ReceivedChannelMessage.Raise(HandlerErrorReporter(), message);
        return;
    }
    // An envelope of another kind is not treated as an error: it leaves a debug line and raises
    // nothing.
    LogDebug(*logger_, "Socket: ignored a message of {0} bytes", text.size());
}

// Goes to Disconnected and takes over the waiting work in one locked step, then ends that work
// unlocked. A second report for the same connection finds Disconnected and empty lists, so nothing
// is ended or raised twice.
void Socket::OnClosed(std::uint64_t generation, int code, const std::string& reason) {
    State previous;
    std::optional<async::TaskCompletionSource<void>> connect;
    std::vector<async::TaskCompletionSource<void>> waiters;
    std::map<std::string, Completion> pending;
    {
        std::lock_guard lock(mutex_);
        if (generation != generation_) {
            return;
        }
        previous = state_;
        state_ = State::Disconnected;
        connect = std::move(connect_);
        connect_.reset();
        waiters.swap(closeWaiters_);
        pending.swap(pending_);
    }
    LogDebug(*logger_, "Socket: closed with {0} <{1}>: {2}", code, SocketErrorCodeName(code), reason);
    for (auto& [cid, completion] : pending) {
        completion.TrySetException(std::make_exception_ptr(
            SocketException(code, "the socket closed before the answer came: " + reason)));
    }
    if (connect) {
        connect->TrySetException(std::make_exception_ptr(SocketException(code, "connect failed: " + reason)));
    }
    // The earlier state tells a lost connection from a failed connect: coming from Connecting, the
    // connect task has failed above and Closed is not raised.
    if (previous == State::Connected) {
        Closed.Raise(HandlerErrorReporter(), SocketClosedInfo{code, reason});
    }
    // Done last, so a CloseAsync task ends after the pending requests have failed and the Closed
    // handlers have run.
    for (auto& waiter : waiters) {
        waiter.TrySetResult();
    }
}

void Socket::RaiseError(const SocketException& error) {
    ReceivedError.Raise(HandlerErrorReporter(), error);
}

// Captures the logger and not the socket, so the returned function neither keeps the socket alive
// nor depends on it.
std::function<void(std::exception_ptr)> Socket::HandlerErrorReporter() const {
    return [logger = logger_](std::exception_ptr failure) {
        LogError(*logger, "Socket: an event handler failed: {0}", DescribeFailure(failure).text);
    };
}

} // namespace gameserver
