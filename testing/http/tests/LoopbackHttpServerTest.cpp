#include "testing/http/LoopbackHttpServer.h"

#include <gtest/gtest.h>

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
    auto got = client.Get("/players/17?x=1", {{"token", "t0k3n"}});
    ASSERT_TRUE(got);
    EXPECT_EQ(got->body, "player 17");
    auto posted = client.Post("/players/login", " ", "text/plain");
    ASSERT_TRUE(posted);
    EXPECT_EQ(posted->body, " ");
    auto missing = client.Get("/nowhere");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404);

    const auto log = server.Requests();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].method, "GET");
    EXPECT_EQ(log[0].path, "/players/17");
    EXPECT_EQ(log[0].target, "/players/17?x=1");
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
    EXPECT_FALSE(client.Get("/data"));
    EXPECT_EQ(client.Get("/data")->status, 200);
}

TEST(LoopbackHttpServer, StoppingInterruptsADelayedRoute) {
    auto server = std::make_unique<LoopbackHttpServer>();
    server->Get("/slow", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("late", "text/plain");
    });
    server->Delay("/slow", 10000ms);
    httplib::Client client("127.0.0.1", server->port());
    client.set_read_timeout(5, 0);
    std::thread caller([&] { (void)client.Get("/slow"); });
    const auto limit = std::chrono::steady_clock::now() + 5s;
    while (server->RequestCount() == 0 && std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(server->RequestCount(), 1u);
    const auto start = std::chrono::steady_clock::now();
    server.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    caller.join();
}

TEST(LoopbackHttpServer, HeldAnswersWaitForReleaseWhileTheirRequestsAreCounted) {
    LoopbackHttpServer server;
    server.ServeBytes("/img/a.b.png", std::string("\x89PNG\0x", 6), "image/png");
    server.Hold("/img/a.b.png");
    std::vector<std::thread> clients;
    std::vector<std::string> bodies(2);
    for (int i = 0; i < 2; ++i) {
        clients.emplace_back([&, i] {
            httplib::Client client("127.0.0.1", server.port());
            if (auto got = client.Get("/img/a.b.png")) {
                bodies[i] = got->body;
            }
        });
    }
    for (int i = 0; i < 200 && server.HeldCount("/img/a.b.png") < 2; ++i) {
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

} // namespace
} // namespace hftest
