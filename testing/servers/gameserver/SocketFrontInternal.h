#pragma once
// What the parts of SocketFront (the listeners and the passed-through HTTP in SocketFront.cpp, the
// realtime sessions in SocketFrontSessions.cpp) share: the I/O state and the hand-over of an upgraded
// connection to its session. For those sources only.

#include "testing/servers/gameserver/SocketFront.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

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

namespace gameserver::local {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using error_code = boost::system::error_code;
using TlsSocket = asio::ssl::stream<tcp::socket>;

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
    // Open passed-through HTTP connections by client address; the I/O thread's alone. Shared, as
    // the connections that count in it may outlive the front while the I/O context winds down.
    std::shared_ptr<std::map<std::string, std::size_t>> openByClient =
        std::make_shared<std::map<std::string, std::size_t>>();
    mutable std::mutex mutex; // guards sessions
    std::map<std::string, std::shared_ptr<WsSession>> sessions;
};

// Starts the realtime session of a connection whose upgrade request was accepted: answers the
// handshake and registers the session with the front once it is open.
void StartWsSession(SocketFront::Impl& front, tcp::socket stream, SocketUser user, bool appearOnline,
                    std::string lang, http::request<http::empty_body> request);
void StartWsSession(SocketFront::Impl& front, TlsSocket stream, SocketUser user, bool appearOnline,
                    std::string lang, http::request<http::empty_body> request);

} // namespace gameserver::local
