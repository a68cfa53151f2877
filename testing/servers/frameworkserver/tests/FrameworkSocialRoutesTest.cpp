// The local framework server's friends' scores: a friend every player has answers on each level
// without seeded scores; scores seeded for a player and level still answer as seeded.
#include "testing/servers/frameworkserver/FrameworkSocialRoutes.h"
#include "testing/servers/frameworkserver/FrameworkServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace hftest {
namespace {

TEST(FrameworkSocialRoutesTest, ACommonFriendScoresOnEveryLevelWithoutSeededScores) {
    FrameworkServer server;
    FrameworkSocialRoutes social(server);
    httplib::Client client{"127.0.0.1", server.http().port()};
    client.set_read_timeout(5, 0);
    const httplib::Headers withToken{{"token", server.token()}};
    const auto scores = [&](const std::string& player, const std::string& level) {
        auto res = client.Get("/players/" + player + "/realtionshipsScore/" + level, withToken);
        EXPECT_TRUE(res && res->status == 200);
        return res ? nlohmann::json::parse(res->body, nullptr, false) : nlohmann::json();
    };
    EXPECT_EQ(scores("42", "3"), nlohmann::json::array()) << "no friend yet";

    social.SetCommonFriend("81234567890123456");
    social.SetScores("42", "5",
                     nlohmann::json::parse(R"([{"id":"5","scores":[{"playerId":"7","score":60}]}])"));
    EXPECT_EQ(
        scores("42", "3"),
        nlohmann::json::parse(R"([{"id":"3","scores":[{"playerId":"81234567890123456","score":90}]}])"));
    EXPECT_EQ(scores("1001", "12")[0]["scores"][0]["playerId"], "81234567890123456");
    EXPECT_EQ(scores("42", "5"),
              nlohmann::json::parse(R"([{"id":"5","scores":[{"playerId":"7","score":60}]}])"));
}

} // namespace
} // namespace hftest
