// The realtime socket of an https server entry connects over wss only to a server whose certificate
// chains to the authority the game gave the server object.

#include "online/client/IServerConnectionInfo.h"
#include "online/client/tests/RpcServerSupport.h"

#include <gtest/gtest.h>

namespace {

using online::ResultStatus;

class RoadSecureSocketTest : public rpctest::LocalServerFixture {
protected:
    gameserver::local::LocalGameServerOptions Options() override {
        auto options = gameserver::local::LocalGameServerOptions(kServerKey);
        options.tls = true;
        return options;
    }

    // Sets the server up on the TLS port, trusting `pem`, with a session of the plain port preferred.
    void SecureSetupTrusting(const std::string& pem, const std::shared_ptr<online::IServerAuthInfo>& session) {
        online::NakamaServerEntry entry;
        entry.serverName = "secure";
        entry.scheme = "https";
        entry.host = server->Host();
        entry.port = server->TlsPort();
        entry.serverKey = kServerKey;
        online::NakamaSettings::Editable()->servers.push_back(entry);
        Manager().Server().set_TrustedAuthorityPem(pem);
        Manager().Setup("secure");
        ASSERT_TRUE(Manager().Server().Client());
        Manager().set_PreferredAuthInfo(session);
    }
};

TEST_F(RoadSecureSocketTest, WssConnectsOnlyWithTheServersAuthorityTrusted) {
    auto session = SignIn("device-secure-0001");
    SecureSetupTrusting("", session);
    auto refused = Await(Manager().ConnectAsync(true));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->Status(), ResultStatus::Faulted);
    EXPECT_FALSE(Manager().IsConnected());
    EXPECT_EQ(server->SocketCount(session->UserId()), 0);

    SecureSetupTrusting(server->TrustedAuthorityPem(), session);
    EXPECT_EQ(Manager().Server().Client()->TrustedAuthorityPem(), server->TrustedAuthorityPem());
    auto connected = Await(Manager().ConnectAsync(true));
    ASSERT_TRUE(connected);
    EXPECT_EQ(connected->Status(), ResultStatus::Completed) << connected->ToString();
    EXPECT_TRUE(Manager().IsConnected());
    EXPECT_TRUE(StepUntil([&] { return server->SocketCount(session->UserId()) == 1; }));
    Await(Manager().DisconnectAsync());
}

} // namespace
