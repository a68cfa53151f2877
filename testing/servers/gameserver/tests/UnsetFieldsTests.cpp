#include <gtest/gtest.h>

#include "testing/servers/gameserver/LocalGameServer.h"
#include "testing/servers/gameserver/WithoutUnsetFields.h"
#include "testing/servers/gameserver/tests/TestClients.h"

namespace gameserver::local::testing {
namespace {

using nlohmann::json;

TEST(WithoutUnsetFieldsTest, DropsDefaultsAtEveryDepthAndKeepsMessages) {
    json message = {{"text", ""},
                    {"flag", false},
                    {"count", 0},
                    {"list", json::array()},
                    {"none", nullptr},
                    {"key", "0"},
                    {"kept", {{"n", 0}}},
                    {"set", true},
                    {"rows", {{{"a", ""}, {"b", 2}}}}};
    EXPECT_EQ(WithoutUnsetFields(message),
              json({{"key", "0"}, {"kept", json::object()}, {"set", true}, {"rows", {{{"b", 2}}}}}));
}

// What a real server leaves out of its answers, call by call: paging code stops on a missing cursor.
TEST(UnsetFieldsAnswersTest, AnswersLeaveOutWhatIsUnset) {
    auto server = LocalGameServer::Start(LocalGameServerOptions(kServerKey));
    Api api(server->Port());
    Login login = api.Device("device-unset-1", "una");
    ASSERT_EQ(api.Send("PUT", "/v2/storage", login,
                       json{{"objects", {{{"collection", "saves"}, {"key", "slot"}, {"value", "{}"}}}}})
                  .status,
              200);
    server->Store().WriteObjects(login.userId, {{"wallet", "coins", "{}", "", 1, 0}}, true);
    ASSERT_EQ(api.Send("POST", "/v2/leaderboard/top_closet", login, json{{"score", "5"}}).status, 200);

    struct Case {
        const char* name;
        const char* method;
        std::string path;
        json body;
        std::vector<std::string> absent; // a path of members, '/'-separated, as json pointers
        std::vector<std::string> present;
    };
    const Case cases[] = {
        {"login of an existing account", "AUTH", "", nullptr, {"/created"}, {"/token", "/refresh_token"}},
        {"account",
         "GET",
         "/v2/account",
         nullptr,
         {"/email", "/custom_id", "/user/display_name", "/user/facebook_id", "/user/online",
          "/user/edge_count", "/devices/0/vars"},
         {"/user/id", "/user/username", "/devices/0/id"}},
        {"last page of a storage list",
         "GET",
         "/v2/storage/saves?limit=10&user_id=" + login.userId,
         nullptr,
         {"/cursor"},
         {"/objects/0/key"}},
        {"empty storage list", "GET", "/v2/storage/nothing?limit=10", nullptr, {"/objects", "/cursor"}, {}},
        {"storage object of write permission 0",
         "POST",
         "/v2/storage",
         {{"object_ids", {{{"collection", "wallet"}, {"key", "coins"}, {"user_id", login.userId}}}}},
         {"/objects/0/permission_write"},
         {"/objects/0/permission_read", "/objects/0/version"}},
        {"read of nothing",
         "POST",
         "/v2/storage",
         {{"object_ids", {{{"collection", "saves"}, {"key", "none"}, {"user_id", login.userId}}}}},
         {"/objects"},
         {}},
        {"one page of a leaderboard",
         "GET",
         "/v2/leaderboard/top_closet?limit=10",
         nullptr,
         {"/next_cursor", "/prev_cursor", "/owner_records", "/records/0/subscore"},
         {"/records/0/score", "/records/0/rank", "/rank_count"}},
        {"empty leaderboard",
         "GET",
         "/v2/leaderboard/top_likes_month?limit=10",
         nullptr,
         {"/records", "/owner_records", "/next_cursor", "/rank_count"},
         {}},
    };
    for (const Case& c : cases) {
        Reply r = std::string(c.method) == "AUTH"
                      ? api.AuthenticateRaw("device", {{"id", "device-unset-1"}}, "create=true")
                      : api.Send(c.method, c.path, login,
                                 c.body.is_null() ? std::nullopt : std::optional<json>(c.body));
        ASSERT_EQ(r.status, 200) << c.name << ": " << r.body.dump();
        for (const std::string& member : c.absent) {
            EXPECT_FALSE(r.body.contains(json::json_pointer(member))) << c.name << ": " << member;
        }
        for (const std::string& member : c.present) {
            EXPECT_TRUE(r.body.contains(json::json_pointer(member))) << c.name << ": " << member;
        }
    }
}

} // namespace
} // namespace gameserver::local::testing
