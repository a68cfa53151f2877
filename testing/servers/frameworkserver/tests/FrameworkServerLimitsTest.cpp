// The local framework server under load and bad input: what it keeps stays bounded, bodies over
// its limit are refused unread, malformed paths answer 400, and slow clients that keep coming back
// leave a worker for a request that arrives whole.
#include "testing/servers/frameworkserver/FrameworkServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace hftest {
namespace {

class FrameworkServerLimitsTest : public ::testing::Test {
protected:
    FrameworkServer server;
    httplib::Client client{"127.0.0.1", server.http().port()};
    httplib::Headers withToken{{"token", server.token()}};

    void SetUp() override {
        client.set_read_timeout(5, 0);
        client.set_write_timeout(5, 0);
    }
};

TEST_F(FrameworkServerLimitsTest, BodiesOverTheLimitAreRefusedAndRefusedBodiesAreNotKept) {
    const std::string huge(FrameworkServer::kBodyLimit + 1, 'x');
    auto refused = client.Post("/analytics/levelReport", huge, "application/json");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 413);
    EXPECT_TRUE(server.AnalyticsReports().empty());

    const std::string large(64 * 1024, 'y');
    auto unauthorised = client.Post(FrameworkServer::RegistrationPath("cup", "7"), large, "application/json");
    ASSERT_TRUE(unauthorised);
    EXPECT_EQ(unauthorised->status, 401);
    EXPECT_EQ(server.http().LastRequest().path, FrameworkServer::RegistrationPath("cup", "7"));
    EXPECT_TRUE(server.http().LastRequest().body.empty()) << "a refused request keeps no body";

    auto accepted = client.Post("/analytics/levelReport", R"({"level":3})", "application/json");
    ASSERT_TRUE(accepted);
    EXPECT_EQ(accepted->status, 200);
    ASSERT_EQ(server.AnalyticsReports().size(), 1u);
    EXPECT_EQ(server.AnalyticsReports()[0].body, R"({"level":3})");
    EXPECT_EQ(server.http().LastRequest().path, "/analytics/levelReport");
    EXPECT_TRUE(server.http().LastRequest().body.empty()) << "a report is kept once, in the reports";
}

TEST_F(FrameworkServerLimitsTest, ReportsWithoutATokenAreKeptOnceAndWithinTheirBytes) {
    const std::string large(1900 * 1024, 'r');
    const std::size_t sent = FrameworkServer::kKeptReportBytes / large.size() + 10;
    for (std::size_t i = 0; i < sent; ++i) {
        auto res = client.Post("/analytics/levelReport", large, "application/json");
        ASSERT_TRUE(res) << i;
        ASSERT_EQ(res->status, 200);
    }
    std::size_t bytes = 0;
    for (const auto& report : server.AnalyticsReports()) {
        bytes += report.body.size();
    }
    EXPECT_LE(bytes, FrameworkServer::kKeptReportBytes);
    EXPECT_EQ(server.AnalyticsReports().back().body.size(), large.size());
    for (const RecordedRequest& r : server.http().Requests()) {
        EXPECT_TRUE(r.body.empty()) << r.path;
    }
}

TEST_F(FrameworkServerLimitsTest, KeptRequestsAndReportsAreTheNewestFewHundred) {
    const std::size_t sent = FrameworkServer::kKeptReports + 100;
    for (std::size_t i = 0; i < sent; ++i) {
        auto res = client.Post("/analytics/levelReport", std::to_string(i), "application/json");
        ASSERT_TRUE(res) << i;
    }
    const auto reports = server.AnalyticsReports();
    ASSERT_EQ(reports.size(), FrameworkServer::kKeptReports);
    EXPECT_EQ(reports.front().body, std::to_string(sent - FrameworkServer::kKeptReports));
    EXPECT_EQ(reports.back().body, std::to_string(sent - 1));
    EXPECT_EQ(server.http().Requests().size(), LoopbackHttpServer::kKeptRequests);
    EXPECT_EQ(server.http().RequestCount(), sent) << "counts stay whole";
    EXPECT_EQ(server.http().RequestCount("/analytics/levelReport"), sent);
}

TEST_F(FrameworkServerLimitsTest, ABucketNumberOutOfRangeAnswers400) {
    struct Case {
        std::string path;
        int status;
    } cases[] = {
        {"/events/cup/bucket/99999999999999999999/leaderboard/top", 400},
        {"/events/cup/bucket/2147483648/leaderboard/top", 400},
        {"/events/cup/bucket/-2147483649/leaderboard/neighbors?score=1", 400},
        {"/events/cup/bucket/2147483647/leaderboard/top", 200},
        {"/events/cup/bucket/-3/leaderboard/neighbors?score=1", 200},
    };
    for (const auto& c : cases) {
        auto res = client.Get(c.path, withToken);
        ASSERT_TRUE(res) << c.path;
        EXPECT_EQ(res->status, c.status) << c.path;
        const auto body = nlohmann::json::parse(res->body, nullptr, false);
        EXPECT_EQ(body.is_object() && body.contains("error"), c.status == 400) << c.path << ": " << res->body;
    }
}

// A client that opens a request and never finishes it: the head of a long body, then a byte now and
// then. Cut by the server, it comes back at once with a new connection.
class ComebackClient {
public:
    explicit ComebackClient(int port) : port_(port) { Open(); }
    ~ComebackClient() { ::close(fd_); }
    ComebackClient(const ComebackClient&) = delete;
    ComebackClient& operator=(const ComebackClient&) = delete;

    // One byte more, or a new connection when the server has cut this one. The number of comebacks.
    int Trickle() {
        char byte = 0;
        const ssize_t got = ::recv(fd_, &byte, 1, MSG_DONTWAIT);
        if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK) ||
            ::send(fd_, "x", 1, MSG_NOSIGNAL | MSG_DONTWAIT) < 0) {
            ::close(fd_);
            Open();
            return ++comebacks_;
        }
        return comebacks_;
    }

private:
    void Open() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<unsigned short>(port_));
        ::inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0) {
            const std::string head =
                "POST /analytics/levelReport HTTP/1.1\r\nHost: x\r\nContent-Length: 100000\r\n\r\n";
            ::send(fd_, head.data(), head.size(), MSG_NOSIGNAL);
        }
    }

    int port_;
    int fd_ = -1;
    int comebacks_ = 0;
};

TEST_F(FrameworkServerLimitsTest, SlowClientsThatComeBackLeaveAWorkerForANewClientsRequest) {
    // More slow clients than the pool has workers less one, all from the game's own address.
    constexpr int kSlow = 16;
    std::atomic<bool> done{false};
    std::atomic<int> cutAll{0}; // the fewest comebacks of any slow client
    std::thread slow([&] {
        std::vector<std::unique_ptr<ComebackClient>> clients;
        for (int i = 0; i < kSlow; ++i) {
            clients.push_back(std::make_unique<ComebackClient>(server.http().port()));
        }
        while (!done) {
            int fewest = 1 << 30;
            for (auto& c : clients) {
                fewest = std::min(fewest, c->Trickle());
            }
            cutAll = fewest;
            std::this_thread::sleep_for(std::chrono::milliseconds(50)); // the slow clients' pace, real time
        }
    });
    // Bounded real-time wait until every slow client has been cut and has come back.
    for (int i = 0; i < 500 && cutAll < 1; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_GE(cutAll.load(), 1) << "the slow clients hold connections and come back";
    constexpr int kProbes = 12;
    int answered = 0;
    for (int i = 0; i < kProbes; ++i) {
        httplib::Client probe("127.0.0.1", server.http().port());
        probe.set_connection_timeout(2, 0);
        probe.set_read_timeout(2, 0);
        probe.set_write_timeout(2, 0);
        auto res = probe.Get(FrameworkServer::kReachabilityPath);
        answered += res && res->status == 200 ? 1 : 0;
    }
    done = true;
    slow.join();
    EXPECT_EQ(answered, kProbes) << "each new client answered within 2 s";
    EXPECT_GT(server.http().WaitingClosings(), 0u);
}

} // namespace
} // namespace hftest
