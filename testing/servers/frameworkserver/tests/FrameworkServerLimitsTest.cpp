// The local framework server under load and bad input: what it keeps stays bounded, bodies over
// its limit are refused unread, and malformed paths answer 400.
#include "testing/servers/frameworkserver/FrameworkServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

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

} // namespace
} // namespace hftest
