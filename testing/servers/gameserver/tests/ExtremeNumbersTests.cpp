/*
 * Checks the mode in which a server replaces the numbers in its answers with the extremes of their
 * types, so that a client can be tried against them. The first test runs the replacement on one
 * sample answer for each mode, and the second runs it in a live server. Together they hold that
 * only the answer changes, not what is stored.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "testing/servers/ExtremeNumbers.h"
#include "testing/servers/gameserver/LocalGameServer.h"
#include "testing/servers/gameserver/tests/TestClients.h"

namespace gameserver::local::testing {
namespace {

using nlohmann::json;

constexpr std::int64_t kTop = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kBottom = std::numeric_limits<std::int64_t>::min();
// Its negative serves as the lower extreme, because min() of a double is the smallest positive
// normal value and not the most negative one.
constexpr double kLargest = std::numeric_limits<double>::max();

TEST(ExtremeNumbersTest, EveryNumberOfAnAnswerIsAtTheModesExtreme) {
    // One field for each kind of value: whole and fractional numbers, a number as text, text that
    // merely contains digits, a flag, JSON packed in a string, and nested rows.
    const json answer = {{"count", 3},
                         {"ratio", 0.5},
                         {"score", "42"},
                         {"id", "c0ffee-1"},
                         {"when", "2027-06-10T10:00:00Z"},
                         {"flag", true},
                         {"value", R"({"coins":5,"rate":1.5,"name":"x"})"},
                         {"rows", {{{"n", -7}}, {{"n", "-7"}}}}};
    struct Case {
        ExtremeNumbers mode;
        json expected;
    };
    // The sign of the original does not matter: -7 becomes kTop under Huge. A number sent as text
    // stays text, and the packed JSON is changed inside and written out again. The id, the date
    // and the flag pass through.
    const Case cases[] = {
        {ExtremeNumbers::Off, answer},
        {ExtremeNumbers::Huge,
         {{"count", kTop},
          {"ratio", kLargest},
          {"score", std::to_string(kTop)},
          {"id", "c0ffee-1"},
          {"when", "2027-06-10T10:00:00Z"},
          {"flag", true},
          {"value", json{{"coins", kTop}, {"rate", kLargest}, {"name", "x"}}.dump()},
          {"rows", {{{"n", kTop}}, {{"n", std::to_string(kTop)}}}}}},
        {ExtremeNumbers::HugeNegative,
         {{"count", kBottom},
          {"ratio", -kLargest},
          {"score", std::to_string(kBottom)},
          {"id", "c0ffee-1"},
          {"when", "2027-06-10T10:00:00Z"},
          {"flag", true},
          {"value", json{{"coins", kBottom}, {"rate", -kLargest}, {"name", "x"}}.dump()},
          {"rows", {{{"n", kBottom}}, {{"n", std::to_string(kBottom)}}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        EXPECT_EQ(WithExtremeNumbers(answer, c.mode), c.expected);
    }
    EXPECT_EQ(ParseExtremeNumbers("huge"), ExtremeNumbers::Huge);
    EXPECT_EQ(ParseExtremeNumbers("negative"), ExtremeNumbers::HugeNegative);
    EXPECT_EQ(ParseExtremeNumbers("off"), ExtremeNumbers::Off);
    // An unknown word gives no mode at all rather than falling back to Off.
    EXPECT_EQ(ParseExtremeNumbers("large"), std::nullopt);
}

// A stored object is read back with its numbers at the extreme; the sign-in still works, and what
// is stored is unchanged (the next server without the mode answers it as written).
TEST(ExtremeNumbersTest, AServerInTheModeAnswersStoredNumbersAtTheExtreme) {
    LocalGameServerOptions options(kServerKey);
    options.extremeNumbers = ExtremeNumbers::Huge;
    auto server = LocalGameServer::Start(options);
    Api api(server->Port());
    Login login = api.Device("device-extreme-1", "extreme");
    ASSERT_FALSE(login.token.empty());
    ASSERT_EQ(api.Send("PUT", "/v2/storage", login,
                       json{{"objects",
                             {{{"collection", "wallet"}, {"key", "coins"}, {"value", R"({"coins":5})"}}}}})
                  .status,
              200);
    Reply read = api.Send(
        "POST", "/v2/storage", login,
        json{{"object_ids", {{{"collection", "wallet"}, {"key", "coins"}, {"user_id", login.userId}}}}});
    ASSERT_EQ(read.status, 200);
    ASSERT_EQ(read.body["objects"].size(), 1u);
    EXPECT_EQ(json::parse(read.body["objects"][0]["value"].get<std::string>()), json({{"coins", kTop}}));
    // Reads the store directly, past the HTTP answers where the numbers are replaced, and so finds
    // the 5 that was written.
    const auto stored = server->Store().ReadObjects(login.userId, {{"wallet", "coins", login.userId}});
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(json::parse(stored[0].value), json({{"coins", 5}}));
}

} // namespace
} // namespace gameserver::local::testing
