/*
 * Runs the server logger provider against a real TCP listener on the loopback interface and checks
 * both what arrives there and what reaches the engine's log. The fixture clears saved preferences,
 * the configuration reader and the logger before each test, and its Create helper stores an
 * address and activates a provider that connects to it. Tests of failure use a port whose listener
 * has just been closed, a malformed address, an engine quit or a server that goes away. Secret
 * masking and the FCDebug handlers are tested at the end without the fixture.
 */
#include "framework/core/logging/ServerLoggerProvider.h"
#include "framework/core/logging/CoreLogger.h"
#include "framework/core/logging/SecretMasker.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "testing/engine/EngineFixture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace fw {
namespace {

// A log server on 127.0.0.1 at a free port; accepts one client and collects what it sends.
class LoopbackListener {
public:
    LoopbackListener() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system choose a free port; getsockname then tells which one, in network
        // byte order, hence ntohs.
        addr.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd_, 1);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
    }
    ~LoopbackListener() {
        if (client_ >= 0) {
            ::close(client_);
        }
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int port() const { return port_; }
    void CloseListening() {
        ::close(fd_);
        fd_ = -1;
    }
    // Reads until the text contains `until` or two seconds of real time pass.
    const std::string& ReadUntil(const std::string& until) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (received_.find(until) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
            // The client is accepted lazily here. Until then its connection and first bytes wait
            // in the listening socket's queue, so a provider can connect and send before the test
            // reads.
            if (client_ < 0) {
                pollfd p{fd_, POLLIN, 0};
                // Waiting at most 50 ms at a time lets the loop look at the deadline again even
                // when nothing arrives.
                if (::poll(&p, 1, 50) > 0) {
                    client_ = ::accept(fd_, nullptr, nullptr);
                }
                continue;
            }
            pollfd p{client_, POLLIN, 0};
            if (::poll(&p, 1, 50) > 0) {
                char buf[4096];
                const ssize_t n = ::recv(client_, buf, sizeof buf, 0);
                // 0 means the peer closed the connection and a negative value is an error; neither
                // can bring more text.
                if (n <= 0) {
                    break;
                }
                received_.append(buf, static_cast<std::size_t>(n));
            }
        }
        // Also reached on time-out or a closed connection, so the caller must check that the text
        // it wanted is there.
        return received_;
    }

private:
    int fd_ = -1;
    // -1 means that no descriptor is held; the destructor closes only descriptors that are 0 or
    // more.
    int client_ = -1;
    int port_ = 0;
    std::string received_;
};

class ServerLoggerProviderTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        CoreLogger::ResetForTests();
        LoggerModules::Register();
        engine::PlayerPrefs::DeleteAll();
        // The reader is static, so one set by an earlier test would still supply its address here.
        ServerLoggerProvider::set_ConfigurationReader({});
    }
    void TearDown() override {
        ServerLoggerProvider::set_ConfigurationReader({});
        EngineFixture::TearDown();
        CoreLogger::ResetForTests();
    }
    ServerLoggerProvider* Create(int port, const std::string& ip = "127.0.0.1", bool passthrough = true) {
        engine::PlayerPrefs::SetString(ServerLoggerProvider::IP_KEY, ip);
        engine::PlayerPrefs::SetInt(ServerLoggerProvider::PORT_KEY, port);
        auto* go = engine::GameObject::Create("ServerLogger");
        // The object stays inactive while the component is added and passthrough is set, so the
        // provider does not start with the default value. The address is already in the
        // preferences by then.
        go->SetActive(false);
        auto* provider = go->AddComponent<ServerLoggerProvider>();
        provider->passthrough = passthrough;
        go->SetActive(true);
        return provider;
    }
    int Count(const std::string& text) {
        int n = 0;
        for (const auto& line : log().Lines()) {
            // A line counts once however often it contains the text.
            n += line.message.find(text) != std::string::npos ? 1 : 0;
        }
        return n;
    }
};

TEST_F(ServerLoggerProviderTest, AnnouncesModulesThenSendsLinesAndKeepsTheConsole) {
    LoopbackListener server;
    auto* provider = Create(server.port());
    EXPECT_TRUE(provider->IsConnected());
    // The two bytes C3 A9 are one UTF-8 character and reach the server as a single question mark.
    // The token keeps only its first and last four characters.
    CoreLogger::LogWarning("Store", "caf\xC3\xA9 token=abcdef1234567890 done");
    CoreLogger::LogCritical(LoggerModules::Tasks, "down");
    const std::string& wire = server.ReadUntil("|critical|");
    const std::string expectedStart = "+node|Default|LumoraLog\r\n+node|SceneManager|LumoraLog\r\n";
    // rfind with position 0 matches only at the very start, so this is a prefix test: module
    // announcements must come before any log line.
    EXPECT_EQ(wire.rfind(expectedStart, 0), 0u) << wire;
    const auto providerSet = wire.find("+log|LumoraLog|ServerLoggerProvider|debug|0:provider set\r\n");
    EXPECT_NE(providerSet, std::string::npos) << wire;
    // InputSystem has the highest index among the standard modules, so the provider's own message
    // must follow the whole list.
    EXPECT_GT(providerSet, wire.find("+node|InputSystem|LumoraLog\r\n"));
    EXPECT_NE(wire.find("+log|LumoraLog|Store|warning|0:caf? token=abcd...7890 done\r\n"), std::string::npos)
        << wire;
    EXPECT_NE(wire.find("+log|LumoraLog|Tasks|critical|0:down\r\n"), std::string::npos) << wire;
    // The console still gets every line, the announcement included, in its own format.
    EXPECT_EQ(Count(":Debug:                  ServerLoggerProvider:provider set"), 1);
    EXPECT_EQ(Count(":Critical:                  Tasks:down"), 1);
}

TEST_F(ServerLoggerProviderTest, UnreachableServerLeavesARelayWithOneLocalWarning) {
    int port;
    {
        // The listener is destroyed at the end of this block, which leaves a port number where
        // nobody is listening and the connection is refused.
        LoopbackListener closed;
        port = closed.port();
    }
    auto* provider = Create(port);
    EXPECT_FALSE(provider->IsConnected());
    EXPECT_EQ(Count(":Warning:                  ServerLoggerProvider:failed to connect to socket: "), 1);
    // The warning is first tried on the socket not yet dropped: one send failure, then the relay.
    EXPECT_EQ(Count("ServerLoggerProvider: socket.Send fail 1 "), 1);
    CoreLogger::LogError("Game", "later");
    EXPECT_EQ(Count(":Error:                  Game:later"), 1);
    EXPECT_EQ(Count("socket.Send fail"), 1) << "nothing more is attempted on the network";
}

TEST_F(ServerLoggerProviderTest, WithoutPassthroughAnUnreachableServerLosesEverything) {
    int port;
    {
        LoopbackListener closed;
        port = closed.port();
    }
    Create(port, "127.0.0.1", false);
    // Removes what creation itself logged, so that an empty log proves the later error went
    // nowhere.
    ClearLog();
    CoreLogger::LogError("Game", "lost");
    EXPECT_TRUE(log().Lines().empty());
}

TEST_F(ServerLoggerProviderTest, AddressThatIsNotNumericIsAFailedConnection) {
    ServerLoggerProvider* provider = nullptr;
    EXPECT_NO_THROW(provider = Create(28777, "logs.example.com"));
    EXPECT_FALSE(provider->IsConnected());
    EXPECT_EQ(Count("failed to connect to socket: invalid server address 'logs.example.com:28777'"), 1);
}

TEST_F(ServerLoggerProviderTest, SendsAfterQuitOnlyRelay) {
    LoopbackListener server;
    auto* provider = Create(server.port());
    // Waits until the announcement has arrived, so the quit hits a connection that was really in
    // use.
    server.ReadUntil("provider set");
    engine().Quit();
    EXPECT_FALSE(provider->IsConnected());
    CoreLogger::LogWarning("Game", "after quit");
    EXPECT_EQ(Count("Game:after quit"), 1);
    // No failure is logged because after the quit no send is attempted, unlike with a broken
    // connection.
    EXPECT_EQ(Count("socket.Send fail"), 0);
}

TEST_F(ServerLoggerProviderTest, ServerClosingTheConnectionLosesLinesButNotTheProcess) {
    auto server = std::make_unique<LoopbackListener>();
    Create(server->port());
    server->ReadUntil("provider set");
    // Closes the accepted connection as well as the listening socket. Writing to such a connection
    // can raise SIGPIPE, which by default ends the process.
    server.reset();
    for (int i = 0; i < 3; ++i) { // the first sends may still be accepted by the system
        CoreLogger::LogWarning("Game", "into the void");
    }
    EXPECT_EQ(Count("Game:into the void"), 3);
    // At least one and not three, since a send succeeds as long as the system has not yet learned
    // that the peer is gone.
    EXPECT_GE(Count("ServerLoggerProvider: socket.Send fail 1 "), 1);
}

TEST_F(ServerLoggerProviderTest, AddressComesFromPrefsThenConfigurationThenDefault) {
    auto* go = engine::GameObject::Create("Probe");
    // Never activated in this test, so only the address lookup is exercised and no connection is
    // wanted.
    go->SetActive(false);
    auto* provider = go->AddComponent<ServerLoggerProvider>();
    // SetUp removed the saved address and the reader, which leaves the built-in default.
    EXPECT_EQ(provider->GetServerAddress().ip, "127.0.0.1");
    EXPECT_EQ(provider->GetServerAddress().port, 28777);
    ServerLoggerProvider::set_ConfigurationReader([] { return ServerAddress{"10.0.0.2", 9000}; });
    EXPECT_EQ(provider->GetServerAddress().port, 9000);
    provider->SetServerAddress("10.0.0.3", 0); // port 0: ignored
    EXPECT_FALSE(provider->HasSavedServerAddress());
    EXPECT_EQ(provider->GetServerAddress().ip, "10.0.0.2");
    provider->SetServerAddress("10.0.0.3", 7000);
    // The saved address now wins over the reader, which would still give 10.0.0.2.
    EXPECT_EQ(provider->GetServerAddress().ip, "10.0.0.3");
}

TEST_F(ServerLoggerProviderTest, DestroyedProviderHandsTheLoggerBack) {
    int port;
    {
        LoopbackListener closed;
        port = closed.port();
    }
    auto* provider = Create(port);
    // Creating the provider has installed it in the logger, so destroying it must not leave the
    // logger with a dead object.
    EXPECT_EQ(CoreLogger::Provider().get(), provider);
    // From here on the provider pointer dangles and must not be used.
    engine::Object::DestroyImmediate(provider->gameObject());
    CoreLogger::LogError("Game", "still logged");
    EXPECT_EQ(Count(":Error:                  Game:still logged"), 1);
}

TEST(SecretMaskerTest, MasksValuesOfSecretNames) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Long values keep four characters at each end, as the ten of 0123456789 become 0123...6789,
    // while the seven of hunter2 vanish entirely. Names that merely contain key, such as monkey
    // and keyboard, are left alone.
    for (const Case& c :
         {Case{"token=abcdef1234567890", "token=abcd...7890"},
          Case{"{\"accessToken\":\"abcdef1234567890\",\"n\":1}", "{\"accessToken\":\"abcd...7890\",\"n\":1}"},
          Case{"password: hunter2", "password: ***"},
          Case{"api_key=0123456789&x=1", "api_key=0123...6789&x=1"},
          Case{"deviceId=ABCDEFGHIJKL", "deviceId=ABCD...IJKL"}, Case{"monkey business", "monkey business"},
          Case{"keyboard=on", "keyboard=on"}, Case{"scene=Main", "scene=Main"}}) {
        EXPECT_EQ(SecretMasker::Mask(c.in), c.out) << c.in;
    }
}

TEST(FCDebugTest, LogsThroughItsHandlers) {
    FCDebug::Log("nobody listens"); // no handler: nothing happens
    std::vector<std::string> seen;
    // The handler refers to the local list, so it has to be unsubscribed before the test returns.
    auto token = FCDebug::SubscribeOnLogAction([&](const std::string& t) { seen.push_back(t); });
    FCDebug::Log("hello");
    FCDebug::UnsubscribeOnLogAction(token);
    FCDebug::Log("gone");
    EXPECT_EQ(seen, std::vector<std::string>{"hello"});
}

} // namespace
} // namespace fw
