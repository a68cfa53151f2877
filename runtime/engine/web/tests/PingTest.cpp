// The reachability probe: a listening loopback port answers with a round trip, a closed one with
// -1, and a replaced probe answers when the test says, once.
#include "runtime/engine/web/Ping.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Waits for the probe's worker thread (not game time) for at most a few seconds.
bool PingWaitDone(const engine::Ping& ping) {
    for (int i = 0; i < 5000 && !ping.isDone(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return ping.isDone();
}

// A loopback port that listens (open) or was closed again (nothing listens there).
int PingLoopbackPort(bool keepListening, int& fd) {
    fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    socklen_t length = sizeof(address);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    listen(fd, 4);
    if (!keepListening) {
        close(fd);
        fd = -1;
    }
    return ntohs(address.sin_port);
}

TEST(PingTest, ALoopbackListenerAnswersAndAClosedPortDoesNot) {
    int open = -1;
    int closed = -1;
    const int openPort = PingLoopbackPort(true, open);
    const int closedPort = PingLoopbackPort(false, closed);
    engine::Ping answering("127.0.0.1:" + std::to_string(openPort));
    engine::Ping silent("127.0.0.1:" + std::to_string(closedPort));
    ASSERT_TRUE(PingWaitDone(answering));
    ASSERT_TRUE(PingWaitDone(silent));
    EXPECT_GE(answering.time(), 1);
    EXPECT_EQ(silent.time(), -1);
    close(open);
}

TEST(PingTest, AReplacedProbeAnswersWhenToldAndOnlyOnce) {
    engine::Ping::Completion later;
    std::string asked;
    engine::Ping::SetProbe([&](const std::string& address, engine::Ping::Completion complete) {
        asked = address;
        later = std::move(complete);
    });
    engine::Ping ping("store.example:443");
    engine::Ping::SetProbe(nullptr);
    EXPECT_EQ(asked, "store.example:443");
    EXPECT_FALSE(ping.isDone());
    EXPECT_EQ(ping.time(), -1);
    later(42);
    later(7);
    EXPECT_TRUE(ping.isDone());
    EXPECT_EQ(ping.time(), 42);
}

} // namespace
