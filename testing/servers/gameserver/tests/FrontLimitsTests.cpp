// The public front under clients that misbehave: connections that never send a request, and an
// accept that fails once (the process out of descriptors).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "testing/servers/gameserver/LocalGameServer.h"
#include "testing/servers/gameserver/tests/TestClients.h"

namespace gameserver::local::testing {
namespace {

// A raw loopback connection; -1 when it could not connect.
int ConnectRaw(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        if (fd >= 0) {
            ::close(fd);
        }
        return -1;
    }
    return fd;
}

// How many of the connections the server closed (end of stream or reset) within the bound.
int ClosedWithin(const std::vector<int>& fds, std::chrono::milliseconds bound) {
    std::vector<bool> closed(fds.size(), false);
    int count = 0;
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (count < int(fds.size()) && std::chrono::steady_clock::now() < deadline) {
        std::vector<pollfd> waiting;
        std::vector<std::size_t> which;
        for (std::size_t i = 0; i < fds.size(); ++i) {
            if (!closed[i]) {
                waiting.push_back({fds[i], POLLIN, 0});
                which.push_back(i);
            }
        }
        if (::poll(waiting.data(), waiting.size(), 100) <= 0) {
            continue;
        }
        for (std::size_t k = 0; k < waiting.size(); ++k) {
            if (waiting[k].revents == 0) {
                continue;
            }
            char byte = 0;
            if (::recv(waiting[k].fd, &byte, 1, 0) <= 0) {
                closed[which[k]] = true;
                ++count;
            }
        }
    }
    return count;
}

class FrontLimitsTest : public ::testing::Test {
protected:
    static LocalGameServerOptions Options() {
        LocalGameServerOptions options(kServerKey);
        options.requestHeadTimeout = std::chrono::milliseconds(300);
        options.requestDeadline = std::chrono::milliseconds(2000);
        options.connectionsPerClient = 48;
        return options;
    }
    void TearDown() override {
        for (int fd : fds) {
            ::close(fd);
        }
    }
    std::unique_ptr<LocalGameServer> server = LocalGameServer::Start(Options());
    Api api{server->Port()};
    std::vector<int> fds;
};

TEST_F(FrontLimitsTest, ConnectionsThatSendNoWholeRequestAreClosed) {
    for (int i = 0; i < 40; ++i) {
        const int fd = ConnectRaw(server->Port());
        ASSERT_GE(fd, 0);
        fds.push_back(fd);
    }
    // Half of them start a request and stop in the middle of its head.
    const std::string partial = "GET /v2/account HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    for (std::size_t i = 0; i < fds.size(); i += 2) {
        ASSERT_EQ(::send(fds[i], partial.data(), partial.size(), 0), ssize_t(partial.size()));
    }
    EXPECT_EQ(ClosedWithin(fds, std::chrono::seconds(5)), int(fds.size()));
    EXPECT_EQ(api.AuthenticateRaw("device", {{"id", "device-front-1"}}).status, 200)
        << "requests that come whole are served as before";
}

TEST_F(FrontLimitsTest, AcceptingGoesOnAfterAFailedAccept) {
    server->Faults().FailNextAccepts(1);
    EXPECT_EQ(api.AuthenticateRaw("device", {{"id", "device-front-2"}}).status, -1)
        << "the connection the failed accept took is lost";
    int served = 0;
    for (int attempt = 0; attempt < 3 && served == 0; ++attempt) {
        served += api.AuthenticateRaw("device", {{"id", "device-front-2"}}).status == 200 ? 1 : 0;
    }
    EXPECT_EQ(served, 1);
    Login login = api.Device("device-front-3");
    EXPECT_EQ(api.Send("GET", "/v2/account", login).status, 200);
}

TEST_F(FrontLimitsTest, ABodyTrickledByteByByteIsCutAtTheRequestDeadlineAndOthersAreStillServed) {
    // More slow clients than the API has workers, each sending a byte a second of a body that
    // never ends.
    constexpr int kSlow = 40;
    const std::string head =
        "POST /v2/account/authenticate/device HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100000\r\n\r\n";
    for (int i = 0; i < kSlow; ++i) {
        const int fd = ConnectRaw(server->Port());
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::send(fd, head.data(), head.size(), MSG_NOSIGNAL), ssize_t(head.size()));
        fds.push_back(fd);
    }
    std::atomic<bool> done{false};
    std::thread trickle([&] {
        for (int second = 0; second < 20 && !done; ++second) {
            for (const int fd : fds) {
                ::send(fd, "x", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
            }
            std::this_thread::sleep_for(std::chrono::seconds(1)); // the slow client's own pace, real time
        }
    });
    const int cut = ClosedWithin(fds, std::chrono::seconds(15));
    int served = 0;
    for (int i = 0; i < 3; ++i) {
        served +=
            api.AuthenticateRaw("device", {{"id", "device-front-slow-" + std::to_string(i)}}).status == 200;
    }
    done = true;
    trickle.join();
    EXPECT_EQ(cut, kSlow);
    EXPECT_EQ(served, 3);
}

TEST_F(FrontLimitsTest, OneClientAddressHasAtMostItsCapOfPassedThroughRequestsOpen) {
    const std::string head =
        "POST /v2/account/authenticate/device HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100000\r\n\r\n";
    constexpr int kOpened = 48 + 4;
    for (int i = 0; i < kOpened; ++i) {
        const int fd = ConnectRaw(server->Port());
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::send(fd, head.data(), head.size(), MSG_NOSIGNAL), ssize_t(head.size()));
        fds.push_back(fd);
        // Each is passed through before the next comes (bounded real-time wait on the front).
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The ones over the cap are answered 503 and closed before the deadline cuts the rest.
    std::vector<int> over(fds.end() - 4, fds.end());
    EXPECT_EQ(ClosedWithin(over, std::chrono::milliseconds(1500)), 4);
}

} // namespace
} // namespace gameserver::local::testing
