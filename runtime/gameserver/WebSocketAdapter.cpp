// The only translation unit of the client that includes Boost.Beast.
#include "runtime/gameserver/WebSocketAdapter.h"

#include "runtime/gameserver/Failures.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <atomic>
#include <deque>
#include <optional>
#include <thread>

namespace gameserver {

namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
namespace net = boost::asio;
using tcp = net::ip::tcp;

namespace {

// ParseAddress fills this; target is the path together with its query, as the WebSocket handshake
// sends it.
struct Address {
    bool tls = false;
    std::string host;
    std::string port;
    std::string target;
};

// "ws://host:port/path?query" or "wss://..."; none for another scheme or a missing host.
std::optional<Address> ParseAddress(const std::string& url) {
    Address address;
    std::string_view scheme;
    if (url.rfind("ws://", 0) == 0) {
        scheme = "ws://";
    } else if (url.rfind("wss://", 0) == 0) {
        scheme = "wss://";
        address.tls = true;
    } else {
        return std::nullopt;
    }
    const std::string rest = url.substr(scheme.size());
    // For host:8443/ws?lang=en the authority is host:8443 and the target /ws?lang=en. Without a
    // slash, find gives npos, so substr takes the whole rest as the authority and the target
    // becomes a single slash.
    const auto slash = rest.find('/');
    const std::string authority = rest.substr(0, slash);
    address.target = slash == std::string::npos ? "/" : rest.substr(slash);
    // Without a colon the host is the whole authority and the scheme's default port is used, 443
    // or 80. A colon with nothing behind it leaves an empty port, which is refused below.
    const auto colon = authority.rfind(':');
    address.host = authority.substr(0, colon);
    address.port = colon == std::string::npos ? (address.tls ? "443" : "80") : authority.substr(colon + 1);
    if (address.host.empty() || address.port.empty()) {
        return std::nullopt;
    }
    return address;
}

using PlainStream = websocket::stream<beast::tcp_stream>;
using TlsStream = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

} // namespace

// What the adapter needs from a connection, free of the stream type, so that one pointer can hold
// the plain or the TLS variant. Send and Close hand their work to the connection's thread; Stop
// followed by Join ends it without a report.
class WebSocketAdapter::Connection {
public:
    virtual ~Connection() = default;
    virtual void Start() = 0;
    virtual bool Send(std::string text) = 0;
    virtual void Close() = 0;
    virtual void Stop() = 0;
    virtual void Join() = 0;
};

namespace {

// One connection over a plain or a TLS stream; the TLS one checks the server's certificate against
// the trusted authorities and the host name before the WebSocket handshake.
template <class Ws>
class StreamConnection : public WebSocketAdapter::Connection,
                         public std::enable_shared_from_this<StreamConnection<Ws>> {
public:
    // Selects the TLS branches at compile time; the plain stream has no TLS layer for that code to
    // compile against.
    static constexpr bool kTls = std::is_same_v<Ws, TlsStream>;
    using Callbacks = ISocketAdapter::Callbacks;
    using std::enable_shared_from_this<StreamConnection<Ws>>::shared_from_this;

    // Stores and builds, without touching the network. The work can't begin here, because
    // shared_from_this needs a shared_ptr that already owns the object; Start comes after that.
    StreamConnection(Address address, std::chrono::seconds timeout, Callbacks callbacks,
                     std::shared_ptr<net::ssl::context> tls)
        : address_(std::move(address)), timeout_(timeout), callbacks_(std::move(callbacks)),
          tls_(std::move(tls)), ws_(MakeStream()) {}

    // The last reference may be dropped by the connection's own thread, when the lambda it got in
    // Start goes away. A thread can't join itself, so it is detached then; destroying a
    // std::thread that is still joinable would end the program.
    ~StreamConnection() override {
        if (thread_.joinable()) {
            if (thread_.get_id() == std::this_thread::get_id()) {
                thread_.detach();
            } else {
                thread_.join();
            }
        }
    }

    void Start() override {
        thread_ = std::thread([self = shared_from_this()] { self->Run(); });
    }

    // True means that the text was handed over, not that it arrived. The atomic flag gives callers
    // on other threads an immediate no before the handshake and after the end; the posted part
    // checks again, as the state may have changed by the time it runs.
    bool Send(std::string text) override {
        if (!connected_.load()) {
            return false;
        }
        net::post(ioc_, [self = shared_from_this(), text = std::move(text)]() mutable {
            if (!self->connected_.load() || self->closing_) {
                return;
            }
            self->outbox_.push_back(std::move(text));
            // The stream allows one write at a time. A size of 1 after the push means that nothing
            // was queued ahead, so the write starts here; with 2 or more, the handler in DoWrite
            // goes on to the next text.
            if (self->outbox_.size() == 1) {
                self->DoWrite();
            }
        });
        return true;
    }

    void Close() override {
        net::post(ioc_, [self = shared_from_this()] {
            if (self->closing_ || self->reported_) {
                return;
            }
            // Set before anything is cancelled: the connect handlers look at this flag to tell a
            // wanted close from a failure.
            self->closing_ = true;
            if (!self->connected_.load()) {
                // Still connecting: stop it; the pending handler reports the close.
                beast::error_code ignored;
                self->resolver_.cancel();
                beast::get_lowest_layer(self->ws_).socket().close(ignored);
                return;
            }
            self->ws_.async_close(websocket::close_code::normal, [self](beast::error_code ec) {
                if (ec) {
                    self->Report(static_cast<int>(SocketErrorCode::AbnormalClosure), ec.message());
                }
                // Otherwise the read loop ends with the server's close frame and reports it.
            });
        });
    }

    // Stops at once, without a close handshake and without reporting.
    void Stop() override {
        // The flag goes first: Run looks at it as soon as the stopped context returns, and would
        // otherwise report a closure.
        stopped_ = true;
        ioc_.stop();
    }

    void Join() override {
        if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) {
            thread_.join();
        }
    }

private:
    // Called from the constructor's initializer list, so it may use just the members declared
    // before ws_. tls_ and ioc_ are among them and have to stay ahead of it.
    Ws MakeStream() {
        if constexpr (kTls) {
            return Ws(ioc_, *tls_);
        } else {
            return Ws(ioc_);
        }
    }

    void Run() {
        // Started before run(), because a context without work returns straight away. A Close
        // posted early therefore finds a resolve to cancel.
        resolver_.async_resolve(
            address_.host, address_.port,
            [self = shared_from_this()](beast::error_code ec, tcp::resolver::results_type results) {
                self->OnResolved(ec, results);
            });
        // Blocks while the connection lives: handlers start the next operation, and the loop ends
        // when nothing is pending or Stop was called. The report behind it does nothing if an end
        // was already reported.
        ioc_.run();
        if (!stopped_) {
            Report(static_cast<int>(SocketErrorCode::AbnormalClosure), "connection ended");
        }
    }

    // Turns a failed connect stage into the closing report. closing_ is tested first: Close makes
    // the pending operation fail with an abort error, or comes just after it succeeded, and both
    // would otherwise be told as a failed connection.
    void FailConnect(beast::error_code ec, const char* stage) {
        if (closing_) {
            Report(static_cast<int>(SocketErrorCode::NormalClosure), "closed while connecting");
        } else if (ec == beast::error::timeout) {
            Report(static_cast<int>(SocketErrorCode::ConnectTimeout),
                   std::string(stage) + " timed out after " + std::to_string(timeout_.count()) + " s");
        } else if (ec == websocket::error::upgrade_declined) {
            // The handshake filled response_ with the server's HTTP answer, so a refusal with 401
            // names that number in the reason.
            Report(static_cast<int>(SocketErrorCode::HandshakeRejected),
                   "handshake declined with HTTP status " + std::to_string(response_.result_int()));
        } else {
            Report(static_cast<int>(SocketErrorCode::ConnectionFailed),
                   std::string(stage) + ": " + ec.message());
        }
    }

    void OnResolved(beast::error_code ec, tcp::resolver::results_type results) {
        // A resolve that finished just before Close arrives here without an error, so closing_ has
        // to be tested as well. The later stages do the same.
        if (ec || closing_) {
            FailConnect(ec, "resolve");
            return;
        }
        // The limit is per stage: it is set anew for the connect, the TLS handshake and the
        // WebSocket handshake. With a timeout of 5 s, a wss connect may spend up to 15 s in these
        // three.
        beast::get_lowest_layer(ws_).expires_after(timeout_);
        beast::get_lowest_layer(ws_).async_connect(
            results, [self = shared_from_this()](beast::error_code connectError, const tcp::endpoint&) {
                self->OnConnected(connectError);
            });
    }

    void OnConnected(beast::error_code ec) {
        if (ec || closing_) {
            FailConnect(ec, "connect");
            return;
        }
        beast::get_lowest_layer(ws_).expires_after(timeout_);
        if constexpr (kTls) {
            auto& tls = ws_.next_layer();
            beast::error_code notAnAddress;
            net::ip::make_address(address_.host, notAnAddress);
            if (notAnAddress) {
                // A name (not an address literal) goes out as the server name indication.
                SSL_set_tlsext_host_name(tls.native_handle(), address_.host.c_str());
            }
            // Both settings must be made before the handshake starts, since the certificate is
            // checked during it.
            tls.set_verify_mode(net::ssl::verify_peer);
            tls.set_verify_callback(net::ssl::host_name_verification(address_.host));
            tls.async_handshake(net::ssl::stream_base::client,
                                [self = shared_from_this()](beast::error_code tlsError) {
                                    if (tlsError || self->closing_) {
                                        self->FailConnect(tlsError, "tls handshake");
                                        return;
                                    }
                                    self->Handshake();
                                });
        } else {
            Handshake();
        }
    }

    void Handshake() {
        beast::get_lowest_layer(ws_).expires_after(timeout_);
        ws_.async_handshake(response_, address_.host + ":" + address_.port, address_.target,
                            [self = shared_from_this()](beast::error_code handshakeError) {
                                self->OnHandshake(handshakeError);
                            });
    }

    void OnHandshake(beast::error_code ec) {
        if (ec || closing_) {
            FailConnect(ec, "handshake");
            return;
        }
        // The stage timer is switched off, or the connection would be cut once timeout_ had
        // passed. From here the WebSocket stream's own timeout settings apply.
        beast::get_lowest_layer(ws_).expires_never();
        ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
        ws_.text(true);
        // Set before the callback, so that a Send made inside onConnected is accepted. Reading
        // starts after it, so no onMessage can come ahead of onConnected.
        connected_ = true;
        if (callbacks_.onConnected) {
            callbacks_.onConnected();
        }
        DoRead();
    }

    void DoRead() {
        ws_.async_read(buffer_,
                       [self = shared_from_this()](beast::error_code ec, std::size_t) { self->OnRead(ec); });
    }

    void OnRead(beast::error_code ec) {
        if (ec) {
            // The server's close frame ended the stream. One without a status code counts as a
            // normal closure; otherwise the server's own number is passed on.
            if (ec == websocket::error::closed) {
                const auto& reason = ws_.reason();
                Report(reason.code == websocket::close_code::none
                           ? static_cast<int>(SocketErrorCode::NormalClosure)
                           : static_cast<int>(reason.code),
                       std::string(reason.reason.c_str()));
            } else {
                Report(static_cast<int>(SocketErrorCode::AbnormalClosure), ec.message());
            }
            return;
        }
        std::string text = beast::buffers_to_string(buffer_.data());
        // Reads append to the buffer, so without emptying it the next message would come with this
        // one in front.
        buffer_.consume(buffer_.size());
        if (callbacks_.onMessage) {
            callbacks_.onMessage(std::move(text));
        }
        // The next read starts after the callback has returned, so messages are handed over one by
        // one and in order. A slow callback also holds up writes and closes, which share this
        // thread.
        DoRead();
    }

    void DoWrite() {
        writing_ = true;
        // The buffer refers to the queued string without copying it, so the front element must
        // stay until the handler runs. Adding to the back of a deque doesn't move it.
        ws_.async_write(net::buffer(outbox_.front()),
                        [self = shared_from_this()](beast::error_code ec, std::size_t) {
                            self->writing_ = false;
                            if (self->reported_) {
                                self->outbox_.clear(); // kept while this frame was out
                                return;
                            }
                            if (ec) {
                                return; // the read loop sees the broken connection and reports it
                            }
                            // Removed here and not before the write, as the stream was reading
                            // from it until now.
                            self->outbox_.pop_front();
                            if (!self->outbox_.empty()) {
                                self->DoWrite();
                            }
                        });
    }

    // io thread: reports the end once and lets the context run out.
    void Report(int code, std::string reason) {
        if (reported_) {
            return;
        }
        reported_ = true;
        connected_ = false;
        // A frame still going out refers to the front text; clearing is then left to the write's
        // handler.
        if (!writing_) {
            outbox_.clear();
        }
        beast::error_code ignored;
        beast::get_lowest_layer(ws_).socket().shutdown(tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(ws_).socket().close(ignored);
        if (callbacks_.onClosed) {
            callbacks_.onClosed(code, std::move(reason));
        }
    }

    Address address_;
    std::chrono::seconds timeout_;
    Callbacks callbacks_;
    std::shared_ptr<net::ssl::context> tls_; // TLS only

    // Declared before the resolver and the stream, which are built on it and have to be destroyed
    // before it.
    net::io_context ioc_;
    tcp::resolver resolver_{ioc_};
    Ws ws_;
    websocket::response_type response_;
    beast::flat_buffer buffer_;
    // io thread only:
    std::deque<std::string> outbox_;
    bool writing_ = false; // io thread: a frame of the outbox is being written
    bool closing_ = false;
    bool reported_ = false;
    // read from other threads:
    std::atomic<bool> connected_{false};
    std::atomic<bool> stopped_{false};
    std::thread thread_;
};

// The client context of a wss connection: peers are verified against the given authorities, or the
// system's when none are given. Throws a boost::system::system_error for an unreadable authority.
std::shared_ptr<net::ssl::context> MakeTlsContext(const std::string& trustedAuthorityPem) {
    auto context = std::make_shared<net::ssl::context>(net::ssl::context::tls_client);
    context->set_options(net::ssl::context::default_workarounds | net::ssl::context::no_sslv2 |
                         net::ssl::context::no_sslv3 | net::ssl::context::no_tlsv1 |
                         net::ssl::context::no_tlsv1_1);
    context->set_verify_mode(net::ssl::verify_peer);
    if (trustedAuthorityPem.empty()) {
        context->set_default_verify_paths();
    } else {
        context->add_certificate_authority(net::buffer(trustedAuthorityPem));
    }
    return context;
}

} // namespace

WebSocketAdapter::WebSocketAdapter() = default;

WebSocketAdapter::WebSocketAdapter(std::string trustedAuthorityPem)
    : trustedAuthorityPem_(std::move(trustedAuthorityPem)) {}

WebSocketAdapter::~WebSocketAdapter() {
    std::shared_ptr<Connection> connection;
    {
        std::lock_guard lock(mutex_);
        // Taken out under the lock but stopped outside it: a callback on the connection's thread
        // may be calling Send or Close, which lock mutex_, and Join would then wait for a thread
        // that waits for this lock.
        connection = std::move(connection_);
    }
    if (connection) {
        connection->Stop();
        connection->Join();
    }
}

void WebSocketAdapter::Connect(const std::string& url, std::chrono::seconds timeout, Callbacks callbacks) {
    std::shared_ptr<Connection> previous;
    // A connect that can't start is reported like any failed connect: on a thread of its own.
    auto refuse = [&callbacks](std::string reason) {
        // The callbacks are copied into the thread, because it is detached and may outlive this
        // call.
        std::thread([callbacks, reason = std::move(reason)] {
            if (callbacks.onClosed) {
                callbacks.onClosed(static_cast<int>(SocketErrorCode::ConnectionFailed), reason);
            }
        }).detach();
    };
    auto address = ParseAddress(url);
    if (!address) {
        refuse("unsupported socket address (only ws:// and wss://host:port/... are supported)");
        return;
    }
    std::shared_ptr<Connection> connection;
    if (address->tls) {
        std::shared_ptr<net::ssl::context> tls;
        try {
            // Built on the caller's thread, so an unreadable certificate is refused before a
            // connection object exists. The callbacks haven't been moved away yet, which refuse
            // relies on.
            tls = MakeTlsContext(trustedAuthorityPem_);
        } catch (const std::exception& e) {
            refuse(std::string("unusable trusted authority: ") + e.what());
            return;
        }
        connection = std::make_shared<StreamConnection<TlsStream>>(std::move(*address), timeout,
                                                                   std::move(callbacks), std::move(tls));
    } else {
        connection = std::make_shared<StreamConnection<PlainStream>>(std::move(*address), timeout,
                                                                     std::move(callbacks), nullptr);
    }
    {
        std::lock_guard lock(mutex_);
        previous = std::exchange(connection_, connection);
    }
    if (previous) {
        // The old thread is joined before the new one starts, so the callbacks of the two don't
        // overlap. The exception is a Connect made from a callback of the old connection, where
        // Join returns at once.
        previous->Stop();
        previous->Join();
    }
    connection->Start();
}

bool WebSocketAdapter::Send(std::string text) {
    std::lock_guard lock(mutex_);
    return connection_ && connection_->Send(std::move(text));
}

void WebSocketAdapter::Close() {
    std::lock_guard lock(mutex_);
    if (connection_) {
        connection_->Close();
    }
}

} // namespace gameserver
