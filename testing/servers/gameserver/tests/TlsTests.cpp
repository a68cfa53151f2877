// The TLS listener: the same HTTP API over TLS on its own port, on a certificate made at start that
// only a client trusting that certificate accepts.

#include <string>

// GCC 12 sees Beast's parser return an empty boost::optional as maybe-uninitialized when optimising.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#pragma GCC diagnostic pop
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "testing/servers/gameserver/LocalGameServer.h"
#include "testing/servers/gameserver/tests/TestClients.h"

namespace gameserver::local::testing {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

struct TlsReply {
    bool handshake = false;
    int status = 0;
    std::string body;
};

// One HTTPS GET to 127.0.0.1:port, trusting only the given authority.
TlsReply TlsGet(int port, const std::string& authorityPem, const std::string& target) {
    TlsReply reply;
    asio::io_context io;
    asio::ssl::context context(asio::ssl::context::tls_client);
    context.set_verify_mode(asio::ssl::verify_peer);
    context.add_certificate_authority(asio::buffer(authorityPem));
    beast::ssl_stream<beast::tcp_stream> stream(io, context);
    beast::get_lowest_layer(stream).expires_after(kWait);
    stream.set_verify_callback(asio::ssl::host_name_verification("127.0.0.1"));
    beast::error_code ec;
    beast::get_lowest_layer(stream).connect(
        asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)), ec);
    if (ec) {
        return reply;
    }
    stream.handshake(asio::ssl::stream_base::client, ec);
    if (ec) {
        return reply;
    }
    reply.handshake = true;
    http::request<http::empty_body> request(http::verb::get, target, 11);
    request.set(http::field::host, "127.0.0.1");
    http::write(stream, request, ec);
    beast::flat_buffer buffer;
    http::response<http::string_body> response;
    http::read(stream, buffer, response, ec);
    if (!ec || ec == http::error::end_of_stream || ec == asio::ssl::error::stream_truncated) {
        reply.status = response.result_int();
        reply.body = response.body();
    }
    return reply;
}

TEST(TlsListenerTest, ServesTheApiOverTlsToClientsThatTrustItsCertificate) {
    LocalGameServerOptions options(kServerKey);
    options.tls = true;
    auto server = LocalGameServer::Start(options);
    ASSERT_GT(server->TlsPort(), 0);
    EXPECT_NE(server->TlsPort(), server->Port());
    EXPECT_EQ(server->SecureSocketUrl(), "wss://127.0.0.1:" + std::to_string(server->TlsPort()) + "/ws");

    // An account call without a session is refused as on the plain port: the API answered over TLS.
    TlsReply refused = TlsGet(server->TlsPort(), server->TrustedAuthorityPem(), "/v2/account");
    ASSERT_TRUE(refused.handshake);
    EXPECT_EQ(refused.status, 401);
    EXPECT_EQ(nlohmann::json::parse(refused.body, nullptr, false).value("code", 0), 16);

    // A client trusting another authority does not get through the handshake.
    auto stranger = SelfSignedCertificate::Make();
    EXPECT_FALSE(TlsGet(server->TlsPort(), stranger.certificatePem, "/v2/account").handshake);

    // Without options.tls there is no TLS port and no authority.
    auto plain = LocalGameServer::Start(LocalGameServerOptions(kServerKey));
    EXPECT_EQ(plain->TlsPort(), 0);
    EXPECT_TRUE(plain->TrustedAuthorityPem().empty());
}

} // namespace
} // namespace gameserver::local::testing
