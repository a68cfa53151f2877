/*
 * Drives the loopback server over real sockets and checks its answers, its request log and its
 * connection limits. Each test builds its own server, sets up routes or faults, connects through
 * httplib clients or raw descriptors, and judges by the answers, the log or the counters. Where
 * the outcome depends on the server's threads, a test polls a counter for a bounded time first, so
 * a count that is not reached fails a check instead of looping for ever.
 */
#include "testing/http/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace hftest {
namespace {

using namespace std::chrono_literals;

TEST(LoopbackHttpServer, ServesRoutesWithCapturesAndLogsEveryRequest) {
    LoopbackHttpServer server;
    server.Get(R"(/players/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content("player " + req.matches[1].str(), "text/plain");
    });
    server.Post("/players/login", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.body, "text/plain");
    });
    httplib::Client client("127.0.0.1", server.port());
    // The query must stay out of route matching: the pattern sees /players/17 and captures 17,
    // while the log keeps the bare path and the full target apart.
    auto got = client.Get("/players/17?x=1", {{"token", "t0k3n"}});
    ASSERT_TRUE(got);
    EXPECT_EQ(got->body, "player 17");
    auto posted = client.Post("/players/login", " ", "text/plain");
    ASSERT_TRUE(posted);
    EXPECT_EQ(posted->body, " ");
    // An unknown path still counts as a received request, which makes it the third log entry
    // below.
    auto missing = client.Get("/nowhere");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404);

    const auto log = server.Requests();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].method, "GET");
    EXPECT_EQ(log[0].path, "/players/17");
    EXPECT_EQ(log[0].target, "/players/17?x=1");
    // Sent as "token" and looked up as "TOKEN", since header names compare without regard to case.
    EXPECT_EQ(log[0].Header("TOKEN"), "t0k3n");
    EXPECT_EQ(log[1].method, "POST");
    EXPECT_EQ(log[1].body, " ");
    EXPECT_EQ(server.RequestCount("/nowhere"), 1u);
    EXPECT_EQ(server.Url("/a"), "http://127.0.0.1:" + std::to_string(server.port()) + "/a");
}

TEST(LoopbackHttpServer, FaultsApplyToTheNextCallsOfTheirPathOnly) {
    LoopbackHttpServer server;
    server.Get("/data", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("{}", "application/json");
    });
    server.Get("/other",
               [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
    // Two failures are armed. The call to /other must not use one up, so /data answers 503 twice
    // and its third call reaches the route.
    server.FailNext("/data", 503, 2);
    httplib::Client client("127.0.0.1", server.port());

    EXPECT_EQ(client.Get("/other")->status, 200);
    EXPECT_EQ(client.Get("/data")->status, 503);
    EXPECT_EQ(client.Get("/data")->status, 503);
    EXPECT_EQ(client.Get("/data")->body, "{}");

    server.BadBodyNext("/data", "{\"broken\":");
    EXPECT_EQ(client.Get("/data")->body, "{\"broken\":");
    EXPECT_EQ(client.Get("/data")->body, "{}");

    server.DropNext("/data");
    // A dropped connection leaves no status to compare: httplib returns an empty result, which
    // converts to false.
    EXPECT_FALSE(client.Get("/data"));
    EXPECT_EQ(client.Get("/data")->status, 200);
}

TEST(LoopbackHttpServer, StoppingInterruptsADelayedRoute) {
    // Held by pointer so the test can destroy the server at a chosen moment, while a request is
    // still being delayed.
    auto server = std::make_unique<LoopbackHttpServer>();
    server->Get("/slow", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("late", "text/plain");
    });
    server->Delay("/slow", 10000ms);
    httplib::Client client("127.0.0.1", server->port());
    client.set_read_timeout(5, 0);
    std::thread caller([&] { (void)client.Get("/slow"); });
    const auto limit = std::chrono::steady_clock::now() + 5s;
    // Destroying the server before the request arrives would interrupt nothing, so the arrival is
    // awaited first.
    while (server->RequestCount() == 0 && std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(1ms);
    }
    // EXPECT and not ASSERT while caller runs: an early return would destroy a joinable thread,
    // which terminates the process.
    EXPECT_EQ(server->RequestCount(), 1u);
    const auto start = std::chrono::steady_clock::now();
    server.reset();
    // The route's delay is 10 s, so ending within 3 s shows that the stop cut it short instead of
    // waiting it out.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    caller.join();
}

TEST(LoopbackHttpServer, HeldAnswersWaitForReleaseWhileTheirRequestsAreCounted) {
    LoopbackHttpServer server;
    // The length is given because the bytes contain a zero: built from the literal alone, the
    // string would end after 4 of its 6 bytes.
    server.ServeBytes("/img/a.b.png", std::string("\x89PNG\0x", 6), "image/png");
    server.Hold("/img/a.b.png");
    std::vector<std::thread> clients;
    std::vector<std::string> bodies(2);
    for (int i = 0; i < 2; ++i) {
        // i is copied because the loop goes on changing it. Each thread writes only its own
        // element of bodies, so the vector needs no lock.
        clients.emplace_back([&, i] {
            httplib::Client client("127.0.0.1", server.port());
            if (auto got = client.Get("/img/a.b.png")) {
                bodies[i] = got->body;
            }
        });
    }
    for (int i = 0; i < 200 && server.HeldCount("/img/a.b.png") < 2; ++i) {
        // 200 rounds of 10 ms give both requests about 2 s to arrive and be held.
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(server.HeldCount("/img/a.b.png"), 2u);
    EXPECT_EQ(server.RequestCount("/img/a.b.png"), 2u);
    EXPECT_TRUE(bodies[0].empty());
    server.Release("/img/a.b.png");
    for (auto& c : clients) {
        c.join();
    }
    EXPECT_EQ(bodies[0], std::string("\x89PNG\0x", 6));
    EXPECT_EQ(bodies[1], bodies[0]);
    EXPECT_EQ(server.MaxInFlight(), 2u);
    // The dot of the path is no pattern: a look-alike path is unknown.
    httplib::Client client("127.0.0.1", server.port());
    auto other = client.Get("/img/aXb.png");
    ASSERT_TRUE(other);
    EXPECT_EQ(other->status, 404);
}

// A raw connection to the server from a loopback address of the test's choosing; -1 when it fails.
int ConnectFrom(const char* source, int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0 from the zero initialisation, so the bind below fixes only the source
    // address and the system picks a free port.
    sockaddr_in from{};
    from.sin_family = AF_INET;
    ::inet_pton(AF_INET, source, &from.sin_addr);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<unsigned short>(port));
    ::inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
        ::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
        // A failed socket call skips bind and connect and leaves nothing to close. Otherwise the
        // descriptor is closed here, so the caller owns one only when the result is not negative.
        if (fd >= 0) {
            ::close(fd);
        }
        return -1;
    }
    return fd;
}

TEST(LoopbackHttpServer, ABodyTrickledByteByByteIsCutAtTheRequestDeadlineAndOthersAreStillAnswered) {
    LoopbackHttpServer server;
    server.Post("/upload",
                [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
    server.Get("/probe",
               [](const httplib::Request&, httplib::Response& res) { res.set_content("1", "text/plain"); });
    // More slow clients than the server has workers, each sending a byte every second of a body
    // that never ends.
    constexpr int kSlow = 40;
    std::vector<int> slow;
    for (int i = 0; i < kSlow; ++i) {
        const int fd = ConnectFrom("127.0.0.1", server.port());
        ASSERT_GE(fd, 0);
        // The head promises 100000 bytes, but the trickle sends at most 40 to each connection, so
        // the request can't become whole.
        const std::string head = "POST /upload HTTP/1.1\r\nHost: x\r\nContent-Length: 100000\r\n\r\n";
        ASSERT_EQ(::send(fd, head.data(), head.size(), MSG_NOSIGNAL), static_cast<ssize_t>(head.size()));
        slow.push_back(fd);
    }
    std::atomic<bool> done{false};
    std::thread trickle([&] {
        // 40 rounds of a second outlast the 10 s request deadline, so the clients are still
        // sending when it strikes; done ends the loop early.
        for (int second = 0; second < 40 && !done; ++second) {
            // Sends to connections already cut are expected to fail and their results are ignored.
            // MSG_NOSIGNAL keeps such a send from raising SIGPIPE, and MSG_DONTWAIT keeps one full
            // socket from holding up the others.
            for (const int fd : slow) {
                ::send(fd, "x", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
            }
            std::this_thread::sleep_for(1s); // the slow client's own pace, real time
        }
    });
    // Probes are answered, after the deadline at the latest. One that waited behind the slow ones
    // as long as they did may be cut with them, and asks once more.
    httplib::Client probe("127.0.0.1", server.port());
    // Both timeouts exceed the 10 s deadline, so a probe stuck behind slow clients can outwait
    // them instead of giving up first.
    probe.set_connection_timeout(30, 0);
    probe.set_read_timeout(30, 0);
    int answered = 0;
    for (int i = 0; i < 3; ++i) {
        auto res = probe.Get("/probe");
        if (!res) {
            res = probe.Get("/probe");
        }
        answered += res && res->status == 200 ? 1 : 0;
    }
    // The slow clients left within the pool are cut at their deadline (a bounded real-time wait).
    for (int i = 0; i < 700 && server.DeadlineClosings() + server.WaitingClosings() < kSlow - 1u; ++i) {
        // 700 rounds of 20 ms are about 14 s, enough to pass the 10 s deadline.
        std::this_thread::sleep_for(20ms);
    }
    // The trickle must end before the descriptors are closed below: a closed number may be reused,
    // and the thread would then write into some other connection.
    done = true;
    trickle.join();
    EXPECT_EQ(answered, 3);
    // Each slow client is cut: those over the pool at once, the others at their deadline.
    EXPECT_GE(server.DeadlineClosings() + server.WaitingClosings(), static_cast<std::size_t>(kSlow) - 1);
    EXPECT_GE(server.DeadlineClosings(), 1u) << "the slow clients within the pool are cut at the deadline";
    EXPECT_EQ(server.RequestCount("/upload"), 0u) << "no trickled body reached the route";
    for (const int fd : slow) {
        ::close(fd);
    }
}

TEST(LoopbackHttpServer, OneClientAddressKeepsAtMostItsCapOfConnections) {
    LoopbackHttpServer server;
    server.Get("/probe",
               [](const httplib::Request&, httplib::Response& res) { res.set_content("1", "text/plain"); });
    // With a cap of 64 this opens 72 connections, so at least 8 must be refused.
    constexpr std::size_t kOpened = LoopbackHttpServer::kConnectionsPerClient + 8;
    std::vector<int> idle;
    for (std::size_t i = 0; i < kOpened; ++i) {
        const int fd = ConnectFrom("127.0.0.2", server.port());
        ASSERT_GE(fd, 0);
        idle.push_back(fd);
    }
    // The guard looks a few times a second; bounded real-time wait for it.
    for (int i = 0; i < 100 && server.CapClosings() < kOpened - LoopbackHttpServer::kConnectionsPerClient;
         ++i) {
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_GE(server.CapClosings(), kOpened - LoopbackHttpServer::kConnectionsPerClient);
    // Another address is not held up by them.
    httplib::Client probe("127.0.0.1", server.port());
    auto res = probe.Get("/probe");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    for (const int fd : idle) {
        ::close(fd);
    }
}

TEST(LoopbackHttpServer, RefusedRequestsKeepNoBodyAndTheKeptBodiesStayWithinTheirBytes) {
    LoopbackHttpServer server;
    server.Post("/kept",
                [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
    server.Post("/refused", [](const httplib::Request&, httplib::Response& res) { res.status = 403; });
    // 1000 is well above the 20 calls made, so the fault doesn't run out during the loop.
    server.FailNext("/failing", 503, 1000);
    httplib::Client client("127.0.0.1", server.port());
    const std::string body(1900 * 1024, 'b');
    // Three ways to be refused: no route (404), a route's own 403 and an injected 503. The log is
    // read after each one, so earlier paths' records are checked again too.
    for (const char* path : {"/unknown", "/refused", "/failing"}) {
        SCOPED_TRACE(path);
        for (int i = 0; i < 20; ++i) {
            auto res = client.Post(path, body, "application/octet-stream");
            ASSERT_TRUE(res);
            EXPECT_GE(res->status, 400);
        }
        for (const RecordedRequest& r : server.Requests()) {
            EXPECT_TRUE(r.body.empty()) << r.path;
        }
    }
    // 64 MiB holds 34 whole bodies of 1900 KiB, so 44 are sent and the oldest must give way. With
    // the 60 refused requests that makes 104, below the 500 kept requests, so it is the byte limit
    // that is put to work here.
    const std::size_t sent = LoopbackHttpServer::kKeptBodyBytes / body.size() + 10;
    for (std::size_t i = 0; i < sent; ++i) {
        ASSERT_TRUE(client.Post("/kept", body, "application/octet-stream"));
    }
    std::size_t bytes = 0;
    for (const RecordedRequest& r : server.Requests()) {
        bytes += r.body.size();
    }
    EXPECT_LE(bytes, LoopbackHttpServer::kKeptBodyBytes);
    EXPECT_EQ(server.LastRequest().body.size(), body.size()) << "the newest is kept whole";
    // The 60 are three refused paths with 20 calls each; dropping old records from the log must
    // not lower the count.
    EXPECT_EQ(server.RequestCount(), 60 + sent) << "counts stay whole";
}

} // namespace
} // namespace hftest
