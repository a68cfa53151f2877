// The local framework server with extreme numbers: every number of a successful answer is at the
// mode's extreme, also inside JSON texts and the base64 data of sync rows; error answers and what
// the server stores stay as they are.
#include "runtime/gameserver/Base64.h"
#include "testing/servers/ExtremeNumbers.h"
#include "testing/servers/frameworkserver/FrameworkServer.h"
#include "testing/servers/frameworkserver/FrameworkSyncRoutes.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace hftest {
namespace {

using nlohmann::json;

constexpr std::int64_t kTop = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kBottom = std::numeric_limits<std::int64_t>::min();
constexpr double kLargest = std::numeric_limits<double>::max();

std::string Blob(const json& value) {
    return gameserver::Base64Encode(value.dump());
}

TEST(FrameworkExtremeNumbersTest, SuccessfulAnswersCarryTheExtremeAndErrorsAreUntouched) {
    struct Case {
        const char* name;
        ExtremeNumbers mode;
        int status;
        std::string lmstatus; // empty: no header
        json body;
        json expected;
    };
    const std::vector<Case> cases = {
        {"plain numbers",
         ExtremeNumbers::Huge,
         200,
         "200",
         {{"score", 3}, {"ratio", 0.5}, {"done", true}},
         {{"score", kTop}, {"ratio", kLargest}, {"done", true}}},
        {"plain numbers, negative",
         ExtremeNumbers::HugeNegative,
         200,
         "",
         {{"score", 3}, {"ratio", 0.5}},
         {{"score", kBottom}, {"ratio", -kLargest}}},
        {"64-bit decimal texts",
         ExtremeNumbers::Huge,
         200,
         "200",
         {{"playerId", "1001"}, {"rows", {"-7", "c0ffee"}}, {"when", "2027-06-10T10:00:00Z"}},
         {{"playerId", std::to_string(kTop)},
          {"rows", {std::to_string(kTop), "c0ffee"}},
          {"when", "2027-06-10T10:00:00Z"}}},
        {"numbers inside a JSON text",
         ExtremeNumbers::HugeNegative,
         200,
         "200",
         {{"value", R"({"coins":5,"name":"x","list":[1,"2"]})"}},
         {{"value",
           json{{"coins", kBottom}, {"name", "x"}, {"list", {kBottom, std::to_string(kBottom)}}}.dump()}}},
        {"base64 sync data",
         ExtremeNumbers::Huge,
         200,
         "200",
         {{"gameData", {{"level_config", {{{"id", "l1"}, {"data", Blob({{"coins", 5}, {"rate", 1.5}})}}}}}}},
         {{"gameData",
           {{"level_config", {{{"id", "l1"}, {"data", Blob({{"coins", kTop}, {"rate", kLargest}})}}}}}}}},
        {"base64 sync data, negative",
         ExtremeNumbers::HugeNegative,
         200,
         "200",
         {{"data", Blob(json::array({1, R"({"n":2})"}))}},
         {{"data", Blob(json::array({kBottom, json{{"n", kBottom}}.dump()}))}}},
        {"data that do not decode",
         ExtremeNumbers::Huge,
         200,
         "200",
         {{"data", "not base64!"}, {"other", "abcd"}, {"n", 1}},
         {{"data", "not base64!"}, {"other", "abcd"}, {"n", kTop}}},
        {"a framework error status", ExtremeNumbers::Huge, 200, "500", {{"code", 7}}, {{"code", 7}}},
        {"an error member",
         ExtremeNumbers::Huge,
         200,
         "200",
         {{"error", {{"code", 500}, {"message", "x"}}}},
         {{"error", {{"code", 500}, {"message", "x"}}}}},
        {"an HTTP error", ExtremeNumbers::HugeNegative, 404, "", {{"code", 4}}, {{"code", 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameworkServer server;
        server.SetExtremeNumbers(c.mode);
        server.http().Get("/canned", [&c](const httplib::Request&, httplib::Response& res) {
            res.status = c.status;
            if (!c.lmstatus.empty()) {
                res.set_header("LMSTATUS", c.lmstatus);
            }
            res.set_content(c.body.dump(), "application/json");
        });
        httplib::Client client{"127.0.0.1", server.http().port()};
        client.set_read_timeout(5, 0);
        auto res = client.Get("/canned");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status);
        EXPECT_EQ(json::parse(res->body, nullptr, false), c.expected);
    }
}

// A player's sync answer carries the stored blob's numbers at the extreme; the server keeps the
// blob as written (an answer in the mode switched off reads it back unchanged).
TEST(FrameworkExtremeNumbersTest, ASyncAnswerCarriesTheExtremeAndTheStoredBlobIsKept) {
    FrameworkServer server;
    FrameworkSyncRoutes sync(server);
    sync.SetConfigBlob("level_config", "l1", FrameworkSyncRoutes::Json{{"coins", 5}, {"timer", 90}});
    const std::int64_t player = sync.AddPlayer();
    httplib::Client client{"127.0.0.1", server.http().port()};
    client.set_read_timeout(5, 0);
    const httplib::Headers withToken{{"token", server.token()}};
    const auto blob = [&] {
        auto res = client.Get(FrameworkSyncRoutes::PlayerPath(player), withToken);
        EXPECT_TRUE(res && res->status == 200);
        const json body = res ? json::parse(res->body, nullptr, false) : json();
        const json& rows =
            body.is_object() ? body.value("gameData", json::object()).value("level_config", json()) : json();
        if (!rows.is_array() || rows.size() != 1 || !rows[0].contains("data")) {
            ADD_FAILURE() << "no level_config row in " << body.dump();
            return json();
        }
        const auto decoded = gameserver::Base64Decode(rows[0]["data"].get<std::string>());
        return decoded ? json::parse(*decoded, nullptr, false) : json();
    };
    server.SetExtremeNumbers(ExtremeNumbers::HugeNegative);
    EXPECT_EQ(blob(), (json{{"coins", kBottom}, {"timer", kBottom}}));
    server.SetExtremeNumbers(ExtremeNumbers::Off);
    EXPECT_EQ(blob(), (json{{"coins", 5}, {"timer", 90}}));
}

} // namespace
} // namespace hftest
