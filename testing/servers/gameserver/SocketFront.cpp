// SocketFront: the listeners, and what a new connection becomes: a realtime socket (handed to its
// session) or HTTP passed through to the API's port.
#include "testing/servers/gameserver/SocketFront.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <stdexcept>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "runtime/engine/core/Debug.h"
#include "testing/servers/gameserver/SocketFrontInternal.h"

namespace gameserver::local {

namespace {

// Caps the read buffer as well as the parser, so a client that never sends the blank line fails
// the read instead of growing the buffer.
constexpr std::size_t kMaxHeaderBytes = 64 * 1024;
// After a failed accept (out of descriptors, say) the listener waits this long before the next one,
// so a lasting failure does not spin.
constexpr std::chrono::milliseconds kAcceptRetry{100};

// Decodes form-style text, where a plus is a space; an incomplete or non-hex escape is kept as it
// stands. "%41+b%2" gives "A b%2".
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

// For "/ws?token=a%2Bb&status=true&x" this gives token "a+b", status "true" and x with an empty
// value. When a name repeats, the last one wins.
std::map<std::string, std::string> QueryParams(const std::string& target) {
    std::map<std::string, std::string> params;
    auto q = target.find('?');
    if (q == std::string::npos) {
        return params;
    }
    std::string query = target.substr(q + 1);
    std::size_t start = 0;
    // start may equal the size, as after a trailing "&": substr then gives an empty pair, which is
    // skipped, and start moves past the size to end the loop.
    while (start <= query.size()) {
        std::size_t end = query.find('&', start);
        if (end == std::string::npos) {
            end = query.size();
        }
        std::string pair = query.substr(start, end - start);
        auto eq = pair.find('=');
        if (!pair.empty()) {
            // Split first and decoded after, so an encoded "&" or "=" stays part of its value.
            // Without "=", eq is npos and substr takes the whole pair as the name.
            params[PercentDecode(pair.substr(0, eq))] =
                eq == std::string::npos ? "" : PercentDecode(pair.substr(eq + 1));
        }
        start = end + 1;
    }
    return params;
}

// This pair of overloads gives the templates below the TCP socket itself, whether the stream is
// plain or wrapped in TLS.
tcp::socket& Lowest(tcp::socket& socket) {
    return socket;
}
tcp::socket& Lowest(TlsSocket& stream) {
    return stream.next_layer();
}

// One client address's share of the open passed-through connections, given back on destruction.
struct ClientSlot {
    ClientSlot(std::shared_ptr<std::map<std::string, std::size_t>> counts, std::string client)
        : counts(std::move(counts)), client(std::move(client)) {
        // `this->` matters: the parameters of the same names have been moved from. A client's
        // first connection creates its entry at 0 and raises it to 1.
        ++(*this->counts)[this->client];
    }
    ~ClientSlot() {
        // The entry goes at zero, so the map holds just the addresses with open connections and
        // does not grow with every client ever seen.
        if (auto it = counts->find(client); it != counts->end() && --it->second == 0) {
            counts->erase(it);
        }
    }
    ClientSlot(const ClientSlot&) = delete;
    ClientSlot& operator=(const ClientSlot&) = delete;
    std::shared_ptr<std::map<std::string, std::size_t>> counts;
    std::string client;
};

// Passes one HTTP connection through to the API's private port, both ways, until both ends close
// or the request's deadline passes.
template <class Stream> struct Splice : std::enable_shared_from_this<Splice<Stream>> {
    Splice(Stream client, std::string initial, std::unique_ptr<ClientSlot> slot)
        : client(std::move(client)), upstream(Lowest(this->client).get_executor()),
          deadline(Lowest(this->client).get_executor()), initial(std::move(initial)), slot(std::move(slot)) {}

    void Start(int port, std::chrono::milliseconds limit) {
        auto self = this->shared_from_this();
        deadline.expires_after(limit);
        // The timer holds a weak pointer, so a finished splice is destroyed at once and gives its
        // slot back, rather than living on until the deadline.
        deadline.async_wait([weak = std::weak_ptr<Splice>(self), limit](error_code ec) {
            auto self = weak.lock();
            if (ec || !self) {
                return;
            }
            engine::Debug::LogWarning(fmt::format(
                "Game server: cut an HTTP request that was not over within {} ms", limit.count()));
            self->Close();
        });
        tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port));
        // The handlers of connect, read and write own `self`: the splice lives as long as one of
        // them is pending, and nothing else keeps it.
        upstream.async_connect(endpoint, [self](error_code ec) {
            if (ec) {
                self->Close();
                return;
            }
            // `initial` is what the Sniffer has already read, the head and perhaps the start of a
            // body. It must be sent in full before the pumps start, or later bytes would overtake
            // it.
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

    // Moves one direction: read a chunk, write just those n bytes, then read again. The buffer is
    // thus never refilled while it is being sent, and a slow receiver holds the sender back. The
    // references point into the splice's own members, which `self` keeps alive.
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
                    // A plain client that stops sending first sets clientDone and the splice
                    // waits; when the API ends its answer too, both flags are set and it closes.
                    // Errors other than a clean end close both sides at once.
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

    // Can run several times for one splice: closing aborts the pending reads and writes, whose
    // handlers may come back here. The repeat does no harm, and once those handlers are gone the
    // splice is freed.
    void Close() {
        error_code ignored;
        deadline.cancel();
        Lowest(client).close(ignored);
        upstream.close(ignored);
    }

    // Must stay ahead of upstream and deadline: members are initialised in declaration order, and
    // both take their executor from this stream.
    Stream client;
    tcp::socket upstream;
    asio::steady_timer deadline;
    std::string initial;
    std::unique_ptr<ClientSlot> slot;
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
        // Weak for the same reason as in Splice: a waiting timer must not keep alive a connection
        // that is already dealt with.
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
        // The timer is already running, so a client that stalls in the handshake is cut by the
        // same limit as one that sends no head.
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
        // The read may run past the blank line. n counts the bytes up to and including it, while
        // data can hold more, such as the start of a body.
        asio::async_read_until(socket, asio::dynamic_buffer(data, kMaxHeaderBytes), "\r\n\r\n",
                               [self](error_code ec, std::size_t n) { self->OnHeader(ec, n); });
    }

    void Refuse(int status, const std::string& message) {
        auto self = this->shared_from_this();
        // 11 stands for HTTP/1.1. The write handler captures the shared pointer because the
        // response has to outlive the asynchronous write.
        auto res = std::make_shared<http::response<http::string_body>>(http::status(status), 11);
        res->set(http::field::content_type, "application/json");
        res->set(http::field::connection, "close");
        res->body() = front.hooks.errorBody ? front.hooks.errorBody(status, message) : message;
        // Sets the Content-Length from the body, so it comes after the body is filled in.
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
        // Just the first n bytes are parsed; anything after them stays in data for the splice to
        // forward.
        parser.put(asio::buffer(data.data(), n), parseError);
        if (parseError || !parser.is_header_done()) {
            Refuse(400, "Malformed request.");
            return;
        }
        http::request<http::empty_body> req = parser.release();
        std::string target(req.target());
        std::string path = target.substr(0, target.find('?'));
        std::string method(req.method_string());
        // Asked before the upgrade test, so a drop can hit realtime sockets and plain HTTP alike.
        if (front.hooks.dropRequest && front.hooks.dropRequest(method, path)) {
            engine::Debug::Log(fmt::format("Game server: dropped {} {} as asked", method, path));
            error_code ignored;
            // Linger with a zero timeout makes close reset the connection instead of ending it in
            // order, so the client sees it break without an answer.
            Lowest(socket).set_option(asio::socket_base::linger(true, 0), ignored);
            Lowest(socket).close(ignored);
            return;
        }
        if (websocket::is_upgrade(req)) {
            if (path != "/ws") {
                Refuse(404, "Not found.");
                return;
            }
            // The checks go in order: a wrong path answers 404 before a failure is injected, and
            // an injected failure wins over a bad token.
            if (auto status = front.hooks.upgradeFailure ? front.hooks.upgradeFailure(path) : std::nullopt) {
                Refuse(*status, fmt::format("Injected failure ({})", *status));
                return;
            }
            auto params = QueryParams(target);
            // A missing token reads as an empty string and goes to the hook like any other. With
            // no hook set, no user comes back and the connection is refused.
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
            // The socket is moved away here, so this Sniffer must not touch it afterwards.
            StartWsSession(front, std::move(socket), std::move(*user), appear, lang, std::move(req));
            return;
        }
        error_code ignored;
        const std::string client = Lowest(socket).remote_endpoint(ignored).address().to_string(ignored);
        // The limit counts passed-through HTTP connections, not realtime sockets, which returned
        // above. With a limit of 4, four may be open and the fifth gets 503.
        if (const auto it = front.openByClient->find(client);
            it != front.openByClient->end() && it->second >= front.hooks.connectionsPerClient) {
            engine::Debug::LogWarning(
                fmt::format("Game server: refused a connection over the {} one client may "
                            "have open",
                            front.hooks.connectionsPerClient));
            Refuse(503, "Too many connections");
            return;
        }
        // The slot moves into the splice and is given back when that is destroyed, however the
        // connection ends.
        auto slot = std::make_unique<ClientSlot>(front.openByClient, client);
        // data goes along as it was read, head included, so the API's port receives the client's
        // original bytes and not a rebuilt request.
        std::make_shared<Splice<Stream>>(std::move(socket), std::move(data), std::move(slot))
            ->Start(front.httpPort, front.hooks.requestDeadline);
    }

    SocketFront::Impl& front;
    Stream socket;
    asio::steady_timer deadline;
    std::string data;
};

} // namespace

// True means the socket can be used and the caller must start the next accept itself. On false the
// caller just returns: either the listener is closing, or `again` is scheduled here, and a second
// accept from the caller would leave two loops running.
bool SocketFront::Impl::Accepted(error_code ec, tcp::socket& socket, asio::steady_timer& retry,
                                 void (Impl::*again)()) {
    // The injected fault closes a connection that was really accepted and then reports an error in
    // its place, so it takes the same retry path as a real failure.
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
    // Each listener passes its own timer, since expires_after cancels a wait pending on the same
    // timer and a shared one would lose the other listener's retry.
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
        // Nothing here keeps the Sniffer; the handlers it starts hold it until the connection is
        // handed on or closed.
        std::make_shared<Sniffer<tcp::socket>>(*this, std::move(socket))->Start();
        Accept();
    });
}

void SocketFront::Impl::AcceptTls() {
    tlsAcceptor.async_accept([this](error_code ec, tcp::socket socket) {
        if (!Accepted(ec, socket, tlsAcceptRetry, &Impl::AcceptTls)) {
            return;
        }
        // The new stream borrows the front's TLS context, which carries over from one connection
        // to the next; the handshake itself happens in the Sniffer's Start.
        std::make_shared<Sniffer<TlsSocket>>(*this, TlsSocket(std::move(socket), *tls))->Start();
        AcceptTls();
    });
}

SocketFront::SocketFront(int port, int httpPort, PresenceHub& hub, ChatRooms& rooms, SocketFrontHooks hooks,
                         std::optional<TlsIdentity> tls)
    : impl_(std::make_unique<Impl>(port, httpPort, hub, rooms, std::move(hooks), std::move(tls))) {
    // The first accept is queued before the thread starts, because io.run returns as soon as it
    // has no work.
    impl_->Accept();
    if (impl_->tls) {
        impl_->AcceptTls();
    }
    // The thread holds a bare pointer to the Impl, which is good as long as Stop joins it before
    // impl_ is destroyed; the destructor sees to that.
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
    // Lets Stop be called by hand and then again by the destructor.
    if (impl_->stopped) {
        return;
    }
    impl_->stopped = true;
    // The order matters: stop makes run return, the join waits for a handler in progress, and
    // after that the acceptors and sessions can be touched without racing the I/O thread. Because
    // of the join, Stop must not be called from a hook running on that thread.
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

} // namespace gameserver::local
