#include "runtime/gameserver/WebSocketAdapter.h"

#include "runtime/gameserver/Failures.h"
#include "testing/http/LoopbackHttpServer.h"

#include "runtime/gameserver/tests/PortTestSupport.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace gameserver {
namespace {

using testing::ClosedPort;

using namespace std::chrono_literals;

// Waits (bounded) for the one close report of a connect that can't succeed.
struct CloseReport {
    std::mutex mutex;
    std::condition_variable cv;
    bool connected = false;
    bool closed = false;
    int code = 0;
    std::string reason;
    std::thread::id thread;

    ISocketAdapter::Callbacks Callbacks() {
        ISocketAdapter::Callbacks callbacks;
        callbacks.onConnected = [this] {
            std::lock_guard lock(mutex);
            connected = true;
        };
        callbacks.onMessage = [](std::string) {};
        callbacks.onClosed = [this](int c, std::string r) {
            std::lock_guard lock(mutex);
            closed = true;
            code = c;
            reason = std::move(r);
            thread = std::this_thread::get_id();
            cv.notify_all();
        };
        return callbacks;
    }
    bool Wait(std::chrono::milliseconds limit = 5000ms) {
        std::unique_lock lock(mutex);
        return cv.wait_for(lock, limit, [this] { return closed; });
    }
};

TEST(WebSocketAdapterTest, FailedConnectsReportTheirReasonOnTheAdaptersThread) {
    hftest::LoopbackHttpServer http; // speaks HTTP but no WebSocket: /ws answers 404
    http.Delay("/slow", 3000ms);
    const struct {
        const char* name;
        std::string url;
        std::chrono::seconds timeout;
        SocketErrorCode code;
    } cases[] = {
        {"nobody listens", "ws://127.0.0.1:" + std::to_string(ClosedPort()) + "/ws", 5s,
         SocketErrorCode::ConnectionFailed},
        {"no upgrade", "ws://127.0.0.1:" + std::to_string(http.port()) + "/ws?token=t", 5s,
         SocketErrorCode::HandshakeRejected},
        {"no answer in time", "ws://127.0.0.1:" + std::to_string(http.port()) + "/slow", 1s,
         SocketErrorCode::ConnectTimeout},
        {"other scheme", "http://127.0.0.1:1/ws", 5s, SocketErrorCode::ConnectionFailed},
        {"wss, nobody listens", "wss://127.0.0.1:" + std::to_string(ClosedPort()) + "/ws", 5s,
         SocketErrorCode::ConnectionFailed},
        {"wss to a server without TLS", "wss://127.0.0.1:" + std::to_string(http.port()) + "/ws", 5s,
         SocketErrorCode::ConnectionFailed},
    };
    for (const auto& c : cases) {
        CloseReport report; // outlives the adapter, whose thread calls it
        WebSocketAdapter adapter;
        adapter.Connect(c.url, c.timeout, report.Callbacks());
        ASSERT_TRUE(report.Wait()) << c.name;
        EXPECT_FALSE(report.connected) << c.name;
        EXPECT_EQ(report.code, static_cast<int>(c.code)) << c.name << ": " << report.reason;
        EXPECT_NE(report.thread, std::this_thread::get_id()) << c.name;
        EXPECT_FALSE(adapter.Send("{}")) << c.name;
    }
}

TEST(WebSocketAdapterTest, DestroyingWhileConnectingStopsWithoutWaitingForTheTimeout) {
    hftest::LoopbackHttpServer http;
    http.Delay("/slow", 3000ms);
    const auto start = std::chrono::steady_clock::now();
    {
        CloseReport report; // outlives the adapter, whose thread calls it
        WebSocketAdapter adapter;
        adapter.Connect("ws://127.0.0.1:" + std::to_string(http.port()) + "/slow", 30s, report.Callbacks());
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

} // namespace
} // namespace gameserver
