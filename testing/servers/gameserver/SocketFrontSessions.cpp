// SocketFront's realtime sessions: the socket protocol (status, follows, rooms, messages) over a
// plain or a TLS stream, and the front's calls that reach the open sessions.
#include "testing/servers/gameserver/SocketFrontInternal.h"

#include <cctype>
#include <deque>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "runtime/engine/app/SystemInfo.h"
#include "runtime/engine/core/Debug.h"
#include "testing/servers/gameserver/ChatRooms.h"
#include "testing/servers/gameserver/PresenceHub.h"
#include "testing/servers/gameserver/SessionTokens.h"

namespace gameserver::local {

namespace {

// Runs each upgraded connection as a session that reads one text message at a time, lets Handle
// answer it through the hub or the rooms, and sends what it has to say through an outbox with one
// write in flight. WsSession holds the protocol and WsStreamSession the stream work, so plain and
// TLS connections share the request handling. Start registers the session, Open begins the read
// loop, and Finish ends it from whichever path gets there first. The front's own calls may come
// from other threads: they look sessions up under the front's mutex and post the socket work to
// the I/O thread.
constexpr std::size_t kMaxSocketMessageBytes = 1024 * 1024;

// Realtime error codes of the socket protocol.
constexpr int kUnrecognizedPayload = 1;
// Answers a request whose kind is known but whose content is refused; kUnrecognizedPayload is for
// text that is no JSON object and for kinds Handle has no branch for.
constexpr int kBadInput = 3;
// The longest status text a real server takes.
constexpr std::size_t kMaxStatusBytes = 2048;
// Channel type of a chat room, and the longest room name a real server takes.
constexpr int kRoomChannel = 1;
constexpr std::size_t kMaxRoomNameBytes = 64;

// A user id as the protocol writes it: a UUID in its 8-4-4-4-12 hex form.
bool IsUuid(const std::string& text) {
    if (text.size() != 36) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The dashes follow from the group lengths: 8, then 8+1+4 = 13, 18 and 23; the 32 hex
        // digits and 4 dashes make the 36 checked above.
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        // The cast matters: isxdigit is undefined for a negative char, which a byte of 0x80 or
        // more can be.
        if (dash ? text[i] != '-' : !std::isxdigit(uint8_t(text[i]))) {
            return false;
        }
    }
    return true;
}

} // namespace

// One realtime socket connection, over a plain or a TLS stream: what does not depend on the stream.
// Lives on the I/O thread; kept alive by its pending operations.
struct WsSession {
    WsSession(SocketFront::Impl& front, SocketUser user, bool appearOnline, std::string lang)
        : front(front), user(std::move(user)), appearOnline(appearOnline), lang(std::move(lang)) {}
    virtual ~WsSession() = default;

    // On the I/O thread only.
    virtual void Queue(std::string text) = 0;
    virtual void CloseWith(websocket::close_reason reason) = 0;
    virtual void Finish() = 0;

    Presence Self() const { return {user.userId, sessionId, user.username, "", false}; }

    // Answers a request that succeeded. Without a cid nothing is sent, though the request has
    // already taken effect; Error, in contrast, answers either way.
    void Reply(const std::string& cid, nlohmann::json message) {
        if (!cid.empty()) {
            message["cid"] = cid;
            Queue(message.dump());
        }
    }

    void Error(const std::string& cid, int code, const std::string& text) {
        nlohmann::json message = {{"error", {{"code", code}, {"message", text}}}};
        if (!cid.empty()) {
            message["cid"] = cid;
        }
        Queue(message.dump());
    }

    // Reads the "user_ids" of a follow or unfollow. A missing list counts as an empty one, while a
    // body that is no object, a list that is no array or a single bad id gives nothing, so the
    // caller refuses the whole request and never acts on half of it.
    static std::optional<std::vector<std::string>> UserIds(const nlohmann::json& body) {
        if (!body.is_object()) {
            return std::nullopt;
        }
        std::vector<std::string> ids;
        auto it = body.find("user_ids");
        if (it == body.end()) {
            return ids;
        }
        if (!it->is_array()) {
            return std::nullopt;
        }
        for (const auto& id : *it) {
            if (!id.is_string() || !IsUuid(id.get<std::string>())) {
                return std::nullopt;
            }
            // Ids are compared in their lower-case form, the one accounts are made with.
            std::string text = id.get<std::string>();
            std::transform(text.begin(), text.end(), text.begin(),
                           [](unsigned char c) { return char(std::tolower(c)); });
            ids.push_back(std::move(text));
        }
        return ids;
    }

    // The request's kind: its one member besides "cid".
    static std::string KindOf(const nlohmann::json& message) {
        // An object with no member, or with just a cid, falls through to an empty kind, which the
        // fault hook still sees before Handle answers it as unrecognized.
        for (const auto& [key, value] : message.items()) {
            if (key != "cid") {
                return key;
            }
        }
        return {};
    }

    void Handle(const std::string& text) {
        // With exceptions turned off, bad JSON gives a discarded value, which is no object either,
        // so one test covers both broken text and valid JSON such as [1].
        auto message = nlohmann::json::parse(text, nullptr, false);
        if (!message.is_object()) {
            Error("", kUnrecognizedPayload, "Could not read the message as JSON.");
            return;
        }
        std::string cid =
            message.contains("cid") && message["cid"].is_string() ? message["cid"].get<std::string>() : "";
        const std::string kind = KindOf(message);
        using Fault = FaultInjector::SocketRequestFault;
        // The hook is asked before any checking of the content, so requests that are refused later
        // are counted too; text that is no JSON object never gets here.
        const Fault fault =
            front.hooks.socketRequestFault ? front.hooks.socketRequestFault(kind) : Fault::None;
        if (fault == Fault::Swallow) {
            engine::Debug::Log(fmt::format("Game server socket: swallowed {} (cid {}) as asked", kind, cid));
            return;
        }
        if (fault == Fault::Cut) {
            engine::Debug::Log(fmt::format("Game server socket: cut the connection on {} as asked", kind));
            // Finish sets closed, which stops the read loop once Handle returns.
            Finish();
            return;
        }
        if (auto it = message.find("status_follow"); it != message.end()) {
            auto ids = UserIds(*it);
            if (!ids) {
                Error(cid, kBadInput, "Invalid user IDs in status follow.");
                return;
            }
            nlohmann::json status = nlohmann::json::object(); // no presences: the list is left out
            for (const Presence& p : front.hub.Follow(sessionId, *ids)) {
                status["presences"].push_back(PresenceToJson(p));
            }
            Reply(cid, {{"status", status}});
        } else if (auto it = message.find("status_unfollow"); it != message.end()) {
            auto ids = UserIds(*it);
            if (!ids) {
                Error(cid, kBadInput, "Invalid user IDs in status unfollow.");
                return;
            }
            front.hub.Unfollow(sessionId, *ids);
            Reply(cid, nlohmann::json::object());
        } else if (auto it = message.find("status_update"); it != message.end()) {
            if (!it->is_object() || (it->contains("status") && !(*it)["status"].is_string())) {
                Error(cid, kBadInput, "Invalid status update.");
                return;
            }
            // Keeps a missing status apart from an empty one: {} passes nothing to the hub,
            // {"status": ""} passes an empty string. A null status was refused above, as it is
            // present but no string.
            std::optional<std::string> status;
            if (it->contains("status")) {
                status = (*it)["status"].get<std::string>();
            }
            if (status && status->size() > kMaxStatusBytes) {
                Error(cid, kBadInput, "Status must be 2048 characters or less.");
                return;
            }
            front.hub.UpdateStatus(sessionId, status);
            Reply(cid, nlohmann::json::object());
        } else if (auto it = message.find("channel_join"); it != message.end()) {
            HandleJoin(cid, *it);
        } else if (auto it = message.find("channel_leave"); it != message.end()) {
            std::string id = it->is_object() ? it->value("channel_id", "") : "";
            front.rooms.Leave(sessionId, id); // leaving a room one is not in is no error
            Reply(cid, nlohmann::json::object());
        } else if (auto it = message.find("channel_message_send"); it != message.end()) {
            HandleSend(cid, *it);
        } else if (message.contains("ping")) {
            Reply(cid, {{"pong", nlohmann::json::object()}});
        } else {
            Error(cid, kUnrecognizedPayload, "Unrecognized message.");
        }
    }

    void HandleJoin(const std::string& cid, const nlohmann::json& body) {
        if (!body.is_object() || !body.contains("target") || !body["target"].is_string()) {
            Error(cid, kBadInput, "Invalid channel target.");
            return;
        }
        const std::string target = body["target"].get<std::string>();
        // A missing or non-integer type becomes 0, which is not kRoomChannel, so it is refused
        // below and not taken for a room.
        const int type =
            body.contains("type") && body["type"].is_number_integer() ? body["type"].get<int>() : 0;
        if (type != kRoomChannel) {
            Error(cid, kBadInput, "Only room channels are supported."); // groups and direct chats are not
            return;
        }
        // The limit is inclusive: a name of 64 bytes passes, one of 65 is refused.
        if (target.empty() || target.size() > kMaxRoomNameBytes) {
            Error(cid, kBadInput, "Room name is required and must be 64 characters or less.");
            return;
        }
        Reply(cid, {{"channel", front.rooms.Join(Self(), target)}});
    }

    void HandleSend(const std::string& cid, const nlohmann::json& body) {
        if (!body.is_object() || !body.contains("channel_id") || !body["channel_id"].is_string() ||
            !body.contains("content") || !body["content"].is_string()) {
            Error(cid, kBadInput, "Invalid channel message.");
            return;
        }
        const std::string content = body["content"].get<std::string>();
        // Message content must be a JSON object, as a real server requires.
        if (!nlohmann::json::parse(content, nullptr, false).is_object()) {
            Error(cid, kBadInput, "Message content must be a JSON object.");
            return;
        }
        const long long now = front.hooks.nowSeconds ? front.hooks.nowSeconds() : 0;
        auto ack = front.rooms.Send(Self(), body["channel_id"].get<std::string>(), content, now);
        if (!ack) {
            Error(cid, kBadInput, "Must join channel before sending messages.");
            return;
        }
        Reply(cid, {{"channel_message_ack", *ack}});
    }

    // Takes the session out of the server's books; true the first time.
    bool Forget() {
        // Several paths can end one session, such as a failed read and a failed write after the
        // same loss. The flag lets the first through, so the departure is handled and logged once
        // here.
        if (closed) {
            return false;
        }
        closed = true;
        front.hub.Disconnect(sessionId);
        front.rooms.Disconnect(sessionId);
        {
            // Held for the erase alone: the mutex is not recursive and SocketFront::Send takes it,
            // so calling the hub or the rooms under it would deadlock if they sent to a session.
            // After DropSockets the entry is already gone and the erase does nothing.
            std::lock_guard lock(front.mutex);
            front.sessions.erase(sessionId);
        }
        engine::Debug::Log(fmt::format("Game server socket: {} disconnected (session {})",
                                       engine::SystemInfo::MaskSecret(user.userId), sessionId));
        return true;
    }

    SocketFront::Impl& front;
    SocketUser user;
    bool appearOnline;
    std::string lang;
    // Fixed at construction, so the session can be registered before the handshake; the same id is
    // its key in the front's map, the hub and the rooms.
    const std::string sessionId = RandomUuid();
    // Set by Forget and never cleared. Belongs to the I/O thread, so DropSockets leaves it alone
    // and posts Finish.
    bool closed = false;
};

// The stream side of a session. It must be owned by a shared_ptr before Start is called, because
// each asynchronous handler captures one from shared_from_this to keep the session alive until the
// handler has run.
template <class Stream>
struct WsStreamSession : WsSession, std::enable_shared_from_this<WsStreamSession<Stream>> {
    using std::enable_shared_from_this<WsStreamSession<Stream>>::shared_from_this;

    WsStreamSession(SocketFront::Impl& front, Stream stream, SocketUser user, bool appearOnline,
                    std::string lang)
        : WsSession(front, std::move(user), appearOnline, std::move(lang)), ws(std::move(stream)) {}

    void Start(http::request<http::empty_body> request) {
        ws.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        // A longer message makes the read fail, and Read then finishes the session.
        ws.read_message_max(kMaxSocketMessageBytes);
        auto self = shared_from_this();
        auto req = std::make_shared<http::request<http::empty_body>>(std::move(request));
        // The session is on the books before the handshake answer goes out, so a client that
        // has its answer always finds it counted, closable and droppable.
        {
            std::lock_guard lock(front.mutex);
            front.sessions[sessionId] = self;
        }
        ws.async_accept(*req, [self, req](error_code ec) {
            if (ec) {
                engine::Debug::LogWarning(
                    fmt::format("Game server socket: handshake failed: {}", ec.message()));
                self->Finish();
                return;
            }
            self->Open();
        });
    }

    void Open() {
        opened = true;
        // A drop may have finished the session while the handshake was under way. Connecting to
        // the hub now would leave a presence behind, since Forget does its work just once and has
        // already run.
        if (closed) {
            return;
        }
        engine::Debug::Log(fmt::format("Game server socket: {} connected (session {}, online {})",
                                       engine::SystemInfo::MaskSecret(user.userId), sessionId, appearOnline));
        front.hub.Connect(sessionId, user.userId, user.username, appearOnline);
        // Picks up what was asked for during the handshake, when Queue and CloseWith could only
        // store it. With texts waiting, the write chain sends them first and then the close; with
        // none, the close goes out from here.
        if (!outbox.empty()) {
            Write();
        } else if (closeReason) {
            SendClose();
        }
        Read();
    }

    void Read() {
        auto self = shared_from_this();
        ws.async_read(buffer, [self](error_code ec, std::size_t) {
            if (ec) {
                self->Finish();
                return;
            }
            std::string text = beast::buffers_to_string(self->buffer.data());
            // The next read appends to the buffer, so the message just copied out has to be
            // removed first.
            self->buffer.consume(self->buffer.size());
            self->Handle(text);
            if (!self->closed) {
                self->Read();
            }
        });
    }

    void Queue(std::string text) override {
        if (closed || closeReason) {
            return;
        }
        outbox.push_back(std::move(text));
        // The frame being written stays at the front until its write completes, so a size of 1
        // means nothing is in flight. Queue A and the write starts; queue B meanwhile and the size
        // is 2, so B waits for A's handler. Beast allows one write at a time.
        if (opened && outbox.size() == 1) {
            Write();
        }
    }

    void Write() {
        auto self = shared_from_this();
        ws.text(true);
        writing = true;
        // The write refers to the string inside the outbox and does not copy it, so that element
        // must stay in place until the handler runs.
        ws.async_write(asio::buffer(outbox.front()), [self](error_code ec, std::size_t) {
            self->writing = false;
            if (ec || self->closed) {
                // A session finished while this frame was out kept the frame until now.
                self->outbox.clear();
                self->Finish();
                return;
            }
            self->outbox.pop_front();
            if (!self->outbox.empty() && !self->closed) {
                self->Write();
            } else if (self->closeReason) {
                self->SendClose();
            }
        });
    }

    // Ends the session with a close frame once what is queued has gone out.
    void CloseWith(websocket::close_reason reason) override {
        // The first close reason wins. Once it is set, Queue takes no more texts, so the outbox is
        // sure to drain and the close frame gets its turn.
        if (closed || closeReason) {
            return;
        }
        closeReason = std::move(reason);
        if (opened && outbox.empty()) {
            SendClose();
        }
    }

    void SendClose() {
        auto self = shared_from_this();
        // The result is ignored because the session is over either way, whether the peer answered
        // the close or was already gone.
        ws.async_close(*closeReason, [self](error_code) { self->Finish(); });
    }

    // Ends the session once, whichever side ended it.
    void Finish() override {
        if (!Forget()) {
            return;
        }
        // Clearing the outbox during a write would free the bytes being sent; in that case the
        // write's handler clears it.
        if (!writing) {
            outbox.clear();
        }
        error_code ignored;
        // Closes the TCP socket beneath any TLS layer, with no close frame or TLS shutdown.
        // Operations still pending complete with an error, and their calls to Finish stop at
        // Forget.
        beast::get_lowest_layer(ws).close(ignored);
    }

    websocket::stream<Stream> ws;
    beast::flat_buffer buffer;
    // A deque, since push_back leaves references to its elements valid while the front one is
    // being written.
    std::deque<std::string> outbox;
    std::optional<websocket::close_reason> closeReason;
    bool opened = false;  // the handshake answer went out
    bool writing = false; // a frame of the outbox is being written
};

void StartWsSession(SocketFront::Impl& front, tcp::socket stream, SocketUser user, bool appearOnline,
                    std::string lang, http::request<http::empty_body> request) {
    // The local pointer goes away on return; from then on the front's map and the pending handlers
    // hold the session.
    auto session = std::make_shared<WsStreamSession<tcp::socket>>(front, std::move(stream), std::move(user),
                                                                  appearOnline, std::move(lang));
    session->Start(std::move(request));
}

void StartWsSession(SocketFront::Impl& front, TlsSocket stream, SocketUser user, bool appearOnline,
                    std::string lang, http::request<http::empty_body> request) {
    auto session = std::make_shared<WsStreamSession<TlsSocket>>(front, std::move(stream), std::move(user),
                                                                appearOnline, std::move(lang));
    session->Start(std::move(request));
}

// Takes the sessions out of the map and reports the departures on the calling thread, so both are
// done on return, while the sockets themselves close a little later on the I/O thread. The posted
// Finish still runs in full, as closed is not yet set.
int SocketFront::DropSockets(const std::string& userId) {
    std::vector<std::shared_ptr<WsSession>> dropped;
    {
        std::lock_guard lock(impl_->mutex);
        for (auto it = impl_->sessions.begin(); it != impl_->sessions.end();) {
            if (userId.empty() || it->second->user.userId == userId) {
                dropped.push_back(it->second);
                it = impl_->sessions.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (const auto& s : dropped) {
        impl_->hub.Disconnect(s->sessionId);
        impl_->rooms.Disconnect(s->sessionId);
        asio::post(impl_->io, [s] { s->Finish(); });
    }
    return int(dropped.size());
}

// Leaves the sessions in the map until their close completes, so SocketCount still includes them
// on return, and a second call counts them again although CloseWith then ignores it.
int SocketFront::CloseSockets(const std::string& userId, int code, const std::string& reason) {
    std::vector<std::shared_ptr<WsSession>> closing;
    {
        std::lock_guard lock(impl_->mutex);
        for (const auto& [id, s] : impl_->sessions) {
            if (userId.empty() || s->user.userId == userId) {
                closing.push_back(s);
            }
        }
    }
    // A control frame carries at most 125 bytes and the code takes 2, which leaves 123 for the
    // reason.
    websocket::close_reason why(static_cast<websocket::close_code>(code), reason);
    for (const auto& s : closing) {
        asio::post(impl_->io, [s, why] { s->CloseWith(why); });
    }
    return int(closing.size());
}

int SocketFront::SocketCount(const std::string& userId) const {
    std::lock_guard lock(impl_->mutex);
    int n = 0;
    for (const auto& [id, s] : impl_->sessions) {
        // Adds 1 for a match and 0 otherwise. Sessions still in their handshake count too, as
        // Start registers them before it.
        n += userId.empty() || s->user.userId == userId;
    }
    return n;
}

bool SocketFront::Send(const std::string& sessionId, const std::string& text) {
    std::shared_ptr<WsSession> session;
    {
        std::lock_guard lock(impl_->mutex);
        auto it = impl_->sessions.find(sessionId);
        if (it == impl_->sessions.end()) {
            return false;
        }
        // The copied pointer keeps the session alive after the lock is released, even if it is
        // erased before the posted work runs.
        session = it->second;
    }
    asio::post(impl_->io, [session, text] { session->Queue(text); });
    // True means the text was handed to the I/O thread, not that it was delivered: Queue drops it
    // if the session has closed or begun closing by then.
    return true;
}

} // namespace gameserver::local
