#include "testing/servers/gameserver/SocketFront.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <deque>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

// GCC 12 sees Beast's parser return an empty boost::optional as maybe-uninitialized when optimising.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#pragma GCC diagnostic pop
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "runtime/engine/core/Debug.h"
#include "testing/servers/gameserver/ChatRooms.h"
#include "testing/servers/gameserver/PresenceHub.h"
#include "testing/servers/gameserver/SessionTokens.h"

namespace gameserver::local {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using error_code = boost::system::error_code;

constexpr std::size_t kMaxHeaderBytes = 64 * 1024;
// After a failed accept (out of descriptors, say) the listener waits this long before the next one,
// so a lasting failure does not spin.
constexpr std::chrono::milliseconds kAcceptRetry{100};
constexpr std::size_t kMaxSocketMessageBytes = 1024 * 1024;

// Realtime error codes of the socket protocol.
constexpr int kUnrecognizedPayload = 1;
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
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !std::isxdigit(uint8_t(text[i]))) {
            return false;
        }
    }
    return true;
}

std::string PercentDecode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && std::isxdigit(uint8_t(text[i + 1])) &&
                   std::isxdigit(uint8_t(text[i + 2]))) {
            out += char(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

std::map<std::string, std::string> QueryParams(const std::string& target) {
    std::map<std::string, std::string> params;
    auto q = target.find('?');
    if (q == std::string::npos) {
        return params;
    }
    std::string query = target.substr(q + 1);
    std::size_t start = 0;
    while (start <= query.size()) {
        std::size_t end = query.find('&', start);
        if (end == std::string::npos) {
            end = query.size();
        }
        std::string pair = query.substr(start, end - start);
        auto eq = pair.find('=');
        if (!pair.empty()) {
            params[PercentDecode(pair.substr(0, eq))] =
                eq == std::string::npos ? "" : PercentDecode(pair.substr(eq + 1));
        }
        start = end + 1;
    }
    return params;
}

} // namespace

struct WsSession;

struct SocketFront::Impl {
    Impl(int port, int httpPort, PresenceHub& hub, ChatRooms& rooms, SocketFrontHooks hooks,
         std::optional<TlsIdentity> identity)
        : acceptor(io), tlsAcceptor(io), acceptRetry(io), tlsAcceptRetry(io), httpPort(httpPort), hub(hub),
          rooms(rooms), hooks(std::move(hooks)) {
        this->port = Listen(acceptor, port);
        if (identity) {
            tls.emplace(asio::ssl::context::tls_server);
            tls->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                             asio::ssl::context::no_sslv3);
            tls->use_certificate_chain(asio::buffer(identity->certificatePem));
            tls->use_private_key(asio::buffer(identity->privateKeyPem), asio::ssl::context::pem);
            tlsPort = Listen(tlsAcceptor, 0);
        }
    }

    static int Listen(tcp::acceptor& on, int port) {
        tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port));
        on.open(endpoint.protocol());
        on.set_option(asio::socket_base::reuse_address(true));
        on.bind(endpoint);
        on.listen();
        return on.local_endpoint().port();
    }

    void Accept();
    void AcceptTls();
    // False when the accept failed (or a test failed it): accepting goes on after kAcceptRetry.
    bool Accepted(error_code ec, tcp::socket& socket, asio::steady_timer& retry, void (Impl::*again)());

    asio::io_context io;
    tcp::acceptor acceptor;
    tcp::acceptor tlsAcceptor;
    asio::steady_timer acceptRetry;
    asio::steady_timer tlsAcceptRetry;
    std::optional<asio::ssl::context> tls;
    int port = 0;
    int tlsPort = 0;
    int httpPort;
    PresenceHub& hub;
    ChatRooms& rooms;
    SocketFrontHooks hooks;
    std::thread thread;
    bool stopped = false;
    mutable std::mutex mutex; // guards sessions
    std::map<std::string, std::shared_ptr<WsSession>> sessions;
};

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
        for (const auto& [key, value] : message.items()) {
            if (key != "cid") {
                return key;
            }
        }
        return {};
    }

    void Handle(const std::string& text) {
        auto message = nlohmann::json::parse(text, nullptr, false);
        if (!message.is_object()) {
            Error("", kUnrecognizedPayload, "Could not read the message as JSON.");
            return;
        }
        std::string cid =
            message.contains("cid") && message["cid"].is_string() ? message["cid"].get<std::string>() : "";
        const std::string kind = KindOf(message);
        using Fault = FaultInjector::SocketRequestFault;
        const Fault fault =
            front.hooks.socketRequestFault ? front.hooks.socketRequestFault(kind) : Fault::None;
        if (fault == Fault::Swallow) {
            engine::Debug::Log(fmt::format("Game server socket: swallowed {} (cid {}) as asked", kind, cid));
            return;
        }
        if (fault == Fault::Cut) {
            engine::Debug::Log(fmt::format("Game server socket: cut the connection on {} as asked", kind));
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
        const int type =
            body.contains("type") && body["type"].is_number_integer() ? body["type"].get<int>() : 0;
        if (type != kRoomChannel) {
            Error(cid, kBadInput, "Only room channels are supported."); // groups and direct chats are not
            return;
        }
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
        if (closed) {
            return false;
        }
        closed = true;
        front.hub.Disconnect(sessionId);
        front.rooms.Disconnect(sessionId);
        {
            std::lock_guard lock(front.mutex);
            front.sessions.erase(sessionId);
        }
        engine::Debug::Log(
            fmt::format("Game server socket: {} disconnected (session {})", user.userId, sessionId));
        return true;
    }

    SocketFront::Impl& front;
    SocketUser user;
    bool appearOnline;
    std::string lang;
    const std::string sessionId = RandomUuid();
    bool closed = false;
};

template <class Stream>
struct WsStreamSession : WsSession, std::enable_shared_from_this<WsStreamSession<Stream>> {
    using std::enable_shared_from_this<WsStreamSession<Stream>>::shared_from_this;

    WsStreamSession(SocketFront::Impl& front, Stream stream, SocketUser user, bool appearOnline,
                    std::string lang)
        : WsSession(front, std::move(user), appearOnline, std::move(lang)), ws(std::move(stream)) {}

    void Start(http::request<http::empty_body> request) {
        ws.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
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
        if (closed) {
            return;
        }
        engine::Debug::Log(fmt::format("Game server socket: {} connected (session {}, online {})",
                                       user.userId, sessionId, appearOnline));
        front.hub.Connect(sessionId, user.userId, user.username, appearOnline);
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
        if (opened && outbox.size() == 1) {
            Write();
        }
    }

    void Write() {
        auto self = shared_from_this();
        ws.text(true);
        ws.async_write(asio::buffer(outbox.front()), [self](error_code ec, std::size_t) {
            if (ec) {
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
        ws.async_close(*closeReason, [self](error_code) { self->Finish(); });
    }

    // Ends the session once, whichever side ended it.
    void Finish() override {
        if (!Forget()) {
            return;
        }
        outbox.clear();
        error_code ignored;
        beast::get_lowest_layer(ws).close(ignored);
    }

    websocket::stream<Stream> ws;
    beast::flat_buffer buffer;
    std::deque<std::string> outbox;
    std::optional<websocket::close_reason> closeReason;
    bool opened = false;  // the handshake answer went out
};

namespace {

using TlsSocket = asio::ssl::stream<tcp::socket>;

tcp::socket& Lowest(tcp::socket& socket) {
    return socket;
}
tcp::socket& Lowest(TlsSocket& stream) {
    return stream.next_layer();
}

// Passes one HTTP connection through to the API's private port, both ways, until both ends close.
template <class Stream> struct Splice : std::enable_shared_from_this<Splice<Stream>> {
    Splice(Stream client, std::string initial)
        : client(std::move(client)), upstream(Lowest(this->client).get_executor()),
          initial(std::move(initial)) {}

    void Start(int port) {
        auto self = this->shared_from_this();
        tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port));
        upstream.async_connect(endpoint, [self](error_code ec) {
            if (ec) {
                self->Close();
                return;
            }
            asio::async_write(
                self->upstream, asio::buffer(self->initial), [self](error_code ec, std::size_t) {
                    if (ec) {
                        self->Close();
                        return;
                    }
                    self->Pump(self->client, self->upstream, self->toUpstream, self->clientDone);
                    self->Pump(self->upstream, self->client, self->toClient, self->upstreamDone);
                });
        });
    }

    template <class From, class To>
    void Pump(From& from, To& to, std::array<char, 16384>& buffer, bool& done) {
        auto self = this->shared_from_this();
        from.async_read_some(
            asio::buffer(buffer), [self, &from, &to, &buffer, &done](error_code ec, std::size_t n) {
                if (ec) {
                    // The sender finished (or failed): pass its end on and wait for the other way. A
                    // TLS client can't be half-closed; it is closed once the answer has gone out.
                    done = true;
                    error_code ignored;
                    if constexpr (std::is_same_v<To, tcp::socket>) {
                        to.shutdown(tcp::socket::shutdown_send, ignored);
                    }
                    if (ec != asio::error::eof || (self->clientDone && self->upstreamDone) ||
                        !std::is_same_v<To, tcp::socket>) {
                        self->Close();
                    }
                    return;
                }
                asio::async_write(to, asio::buffer(buffer.data(), n),
                                  [self, &from, &to, &buffer, &done](error_code ec, std::size_t) {
                                      if (ec) {
                                          self->Close();
                                          return;
                                      }
                                      self->Pump(from, to, buffer, done);
                                  });
            });
    }

    void Close() {
        error_code ignored;
        Lowest(client).close(ignored);
        upstream.close(ignored);
    }

    Stream client;
    tcp::socket upstream;
    std::string initial;
    std::array<char, 16384> toUpstream{};
    std::array<char, 16384> toClient{};
    bool clientDone = false;
    bool upstreamDone = false;
};

// Reads the head of a new connection (after the TLS handshake on the TLS port) and decides: realtime
// socket, passed-through HTTP, or dropped.
template <class Stream> struct Sniffer : std::enable_shared_from_this<Sniffer<Stream>> {
    Sniffer(SocketFront::Impl& front, Stream socket)
        : front(front), socket(std::move(socket)), deadline(Lowest(this->socket).get_executor()) {}

    void Start() {
        auto self = this->shared_from_this();
        // A client that opens a connection and sends no whole head in time (idle, or trickling
        // bytes) loses it, so idle connections never pile up.
        deadline.expires_after(front.hooks.headTimeout);
        deadline.async_wait([weak = std::weak_ptr<Sniffer>(self)](error_code ec) {
            auto self = weak.lock();
            if (ec || !self) {
                return;
            }
            engine::Debug::LogWarning(fmt::format("Game server: closed a connection that sent no request within {} ms",
                                                  self->front.hooks.headTimeout.count()));
            error_code ignored;
            Lowest(self->socket).close(ignored);
        });
        if constexpr (std::is_same_v<Stream, TlsSocket>) {
            socket.async_handshake(asio::ssl::stream_base::server, [self](error_code ec) {
                if (ec) {
                    engine::Debug::LogWarning(
                        fmt::format("Game server: TLS handshake failed: {}", ec.message()));
                    self->deadline.cancel();
                    error_code ignored;
                    Lowest(self->socket).close(ignored);
                    return;
                }
                self->ReadHeader();
            });
        } else {
            ReadHeader();
        }
    }

    void ReadHeader() {
        auto self = this->shared_from_this();
        asio::async_read_until(socket, asio::dynamic_buffer(data, kMaxHeaderBytes), "\r\n\r\n",
                               [self](error_code ec, std::size_t n) { self->OnHeader(ec, n); });
    }

    void Refuse(int status, const std::string& message) {
        auto self = this->shared_from_this();
        auto res = std::make_shared<http::response<http::string_body>>(http::status(status), 11);
        res->set(http::field::content_type, "application/json");
        res->set(http::field::connection, "close");
        res->body() = front.hooks.errorBody ? front.hooks.errorBody(status, message) : message;
        res->prepare_payload();
        http::async_write(socket, *res, [self, res](error_code, std::size_t) {
            error_code ignored;
            Lowest(self->socket).shutdown(tcp::socket::shutdown_send, ignored);
            Lowest(self->socket).close(ignored);
        });
    }

    void OnHeader(error_code ec, std::size_t n) {
        deadline.cancel();
        if (ec) {
            error_code ignored;
            Lowest(socket).close(ignored);
            return;
        }
        http::request_parser<http::empty_body> parser;
        parser.header_limit(kMaxHeaderBytes);
        error_code parseError;
        parser.put(asio::buffer(data.data(), n), parseError);
        if (parseError || !parser.is_header_done()) {
            Refuse(400, "Malformed request.");
            return;
        }
        http::request<http::empty_body> req = parser.release();
        std::string target(req.target());
        std::string path = target.substr(0, target.find('?'));
        std::string method(req.method_string());
        if (front.hooks.dropRequest && front.hooks.dropRequest(method, path)) {
            engine::Debug::Log(fmt::format("Game server: dropped {} {} as asked", method, path));
            error_code ignored;
            Lowest(socket).set_option(asio::socket_base::linger(true, 0), ignored);
            Lowest(socket).close(ignored);
            return;
        }
        if (websocket::is_upgrade(req)) {
            if (path != "/ws") {
                Refuse(404, "Not found.");
                return;
            }
            if (auto status = front.hooks.upgradeFailure ? front.hooks.upgradeFailure(path) : std::nullopt) {
                Refuse(*status, fmt::format("Injected failure ({})", *status));
                return;
            }
            auto params = QueryParams(target);
            std::string token = params["token"];
            std::optional<SocketUser> user =
                front.hooks.authenticate ? front.hooks.authenticate(token) : std::nullopt;
            if (!user) {
                engine::Debug::LogWarning(fmt::format(
                    "Game server socket: refused a connection with a bad token ({} chars)", token.size()));
                Refuse(401, "Auth token invalid");
                return;
            }
            std::string lang = params.count("lang") != 0 ? params["lang"] : "en";
            bool appear = params["status"] == "true"; // hidden unless asked, as the protocol has it
            auto session = std::make_shared<WsStreamSession<Stream>>(front, std::move(socket),
                                                                     std::move(*user), appear, lang);
            session->Start(std::move(req));
            return;
        }
        std::make_shared<Splice<Stream>>(std::move(socket), std::move(data))->Start(front.httpPort);
    }

    SocketFront::Impl& front;
    Stream socket;
    asio::steady_timer deadline;
    std::string data;
};

} // namespace

bool SocketFront::Impl::Accepted(error_code ec, tcp::socket& socket, asio::steady_timer& retry,
                                 void (Impl::*again)()) {
    if (!ec && hooks.acceptFault && hooks.acceptFault()) {
        error_code ignored;
        socket.close(ignored);
        ec = asio::error::no_descriptors;
    }
    if (!ec) {
        return true;
    }
    if (ec == asio::error::operation_aborted) {
        return false; // closed on stop
    }
    // A passing failure (out of descriptors, a connection reset before it was taken) must not end
    // accepting for good: try again shortly.
    engine::Debug::LogWarning(fmt::format("Game server: accepting a connection failed ({}); retrying in {} ms",
                                          ec.message(), kAcceptRetry.count()));
    retry.expires_after(kAcceptRetry);
    retry.async_wait([this, again](error_code waited) {
        if (!waited) {
            (this->*again)();
        }
    });
    return false;
}

void SocketFront::Impl::Accept() {
    acceptor.async_accept([this](error_code ec, tcp::socket socket) {
        if (!Accepted(ec, socket, acceptRetry, &Impl::Accept)) {
            return;
        }
        std::make_shared<Sniffer<tcp::socket>>(*this, std::move(socket))->Start();
        Accept();
    });
}

void SocketFront::Impl::AcceptTls() {
    tlsAcceptor.async_accept([this](error_code ec, tcp::socket socket) {
        if (!Accepted(ec, socket, tlsAcceptRetry, &Impl::AcceptTls)) {
            return;
        }
        std::make_shared<Sniffer<TlsSocket>>(*this, TlsSocket(std::move(socket), *tls))->Start();
        AcceptTls();
    });
}

SocketFront::SocketFront(int port, int httpPort, PresenceHub& hub, ChatRooms& rooms, SocketFrontHooks hooks,
                         std::optional<TlsIdentity> tls)
    : impl_(std::make_unique<Impl>(port, httpPort, hub, rooms, std::move(hooks), std::move(tls))) {
    impl_->Accept();
    if (impl_->tls) {
        impl_->AcceptTls();
    }
    impl_->thread = std::thread([impl = impl_.get()] {
        try {
            impl->io.run();
        } catch (const std::exception& e) {
            engine::Debug::LogError(fmt::format("Game server socket: I/O thread stopped: {}", e.what()));
        }
    });
}

SocketFront::~SocketFront() {
    Stop();
}

int SocketFront::Port() const {
    return impl_->port;
}

int SocketFront::TlsPort() const {
    return impl_->tlsPort;
}

void SocketFront::Stop() {
    if (impl_->stopped) {
        return;
    }
    impl_->stopped = true;
    impl_->io.stop();
    if (impl_->thread.joinable()) {
        impl_->thread.join();
    }
    error_code ignored;
    impl_->acceptor.close(ignored);
    impl_->tlsAcceptor.close(ignored);
    std::lock_guard lock(impl_->mutex);
    impl_->sessions.clear();
}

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
        session = it->second;
    }
    asio::post(impl_->io, [session, text] { session->Queue(text); });
    return true;
}

} // namespace gameserver::local
