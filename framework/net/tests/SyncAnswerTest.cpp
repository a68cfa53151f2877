// The model sync's answers given to its handler directly: the merge rules, what never reaches the
// database, and the server's table names.
#include "framework/net/tests/SyncLoopTestSupport.h"

#include <gtest/gtest.h>

namespace fw::testdata {
namespace {

// Answers given to the handler directly: the merge rules and what never reaches the database.
class SyncAnswerTest : public SyncLoopTest {
protected:
    void SetUp() override {
        SyncLoopTest::SetUp();
        // The configuration has to be written before the service is made, since the service reads
        // it. Make also empties the event list, so each test starts with no events recorded.
        Configure("Off");
        Make();
    }
    // Hands the body over as the text of a successful answer, so the handler runs without a
    // request being sent.
    void Answer(const SyncJson& body) { sync->HandleGetdataResponse(RequestResult::Ok, body.dump()); }
};

// Starting from 7, a data answer of 5 is ignored and one of 9 is stored. A push answer of 5 then
// replaces the 9, although it is lower.
TEST_F(SyncAnswerTest, MaxProgressKeepsTheHigherValueFromDataButTakesAPushAnswerAsItIs) {
    shared->SaveSyncInfo("maxProgress", "7");
    Answer({{"maxProgress", 5}});
    EXPECT_EQ(sync->GetMaxProgress(), 7);
    ExpectLogContains("ModelSync - got a lower remote maxProgress, ignoring it");
    Answer({{"maxProgress", 9}});
    EXPECT_EQ(Info("maxProgress"), "9");
    sync->HandleSyncStateResponse(SyncUpdates{}, RequestResult::Ok, R"({"maxProgress":5})");
    EXPECT_EQ(Info("maxProgress"), "5");
    // A missing or broken value reads 0.
    for (const char* stored : {"", "abc"}) {
        shared->SaveSyncInfo("maxProgress", stored);
        EXPECT_EQ(sync->GetMaxProgress(), 0);
    }
    // Removes the row altogether, which is a different case from the empty text tried in the loop.
    // Both must read 0.
    Exec(dbFile, "DELETE FROM sync_info WHERE sync_info_key = 'maxProgress'");
    EXPECT_EQ(sync->GetMaxProgress(), 0);
}

TEST_F(SyncAnswerTest, StatesBlobsAndEmptyObjects) {
    // The blob is the state's JSON text in Base64, the form in which a wrapped state arrives under
    // its data member.
    const std::string blob = SyncDataExchange::Base64Encode(R"({"coins":4})");
    // One state for each rule: three members including data are unwrapped, four members are kept
    // as an ordinary state that happens to have a data member, and an empty object is skipped.
    Answer({{"playerData",
             {{"rewardState", {{"data", blob}, {"v", 1}, {"w", 2}}},
              {"currencyState", {{"data", "x"}, {"a", 1}, {"b", 2}, {"c", 3}}},
              {"settingsState", SyncJson::object()}}}});
    EXPECT_EQ(StateData("rewardState"), R"({"coins":4})") << "three members with data: a blob";
    EXPECT_EQ(StateData("currencyState"), R"({"data":"x","a":1,"b":2,"c":3})") << "four members: stored as is";
    EXPECT_EQ(StateData("settingsState"), "") << "an empty object writes nothing";
    // The signal names just the states that were written, reward and currency, so the skipped
    // settings state is missing from the count of 2.
    EXPECT_EQ(events, (std::vector<std::string>{"states:2", "completed"}));
    EXPECT_TRUE(sync->loggedIn());
}

TEST_F(SyncAnswerTest, OnlyKnownTableNamesReachTheDatabase) {
    // Beside one proper table the answer names one with SQL inside it, SQLite's own catalogue, a
    // different spelling in capitals, an unknown table, and a real table that holds no
    // configuration. None of these may be written to as configuration.
    Answer({{"gameData",
             {{"item_config", {{{"id", "a"}, {"price", 1}}}},
              {"item_config\"; DROP TABLE state; --", {{{"id", "b"}}}},
              {"sqlite_master", {{{"id", "c"}}}},
              {"Item_Config", {{{"id", "d"}}}},
              {"unknown_config", {{{"id", "e"}}}},
              {"state", {{{"id", "rewardState"}}}}}},
            {"sharedData",
             {{"sync_info", {{{"id", "token"}}}},
              {"level_state", {{{"id", "l2"}, {"stars", 1}}}},
              {"request_state", nullptr},
              {"relationship_state", {{{"id", "never"}}}}}}});
    EXPECT_EQ(QueryInt(dbFile, "SELECT COUNT(*) FROM item_config"), 1);
    EXPECT_EQ(QueryText(dbFile, "SELECT level_state_data FROM level_state WHERE level_state_id = 'l2'"),
              R"({"id":"l2","stars":1})");
    // The JSON type keeps its members in the order written, so relationship_state comes after the
    // null request_state and is not reached. In another order this check would mean something
    // else.
    EXPECT_EQ(QueryInt(dbFile, "SELECT COUNT(*) FROM relationship_state"), 0) << "a null table ends the rows";
    // The sync_info table exists but is not a shared-state table, so an answer cannot plant a
    // token through it.
    EXPECT_EQ(Info("token"), "");
    // Each count is 1 because refused names are left out of the signals: item_config on one side,
    // level_state on the other.
    EXPECT_EQ(events, (std::vector<std::string>{"configs:1", "shared:1", "completed"}));
    ExpectLogContains("Skipping configuration rows of an unknown table");
    ExpectLogContains("Skipping shared-state rows of an unknown table");
}

TEST_F(SyncAnswerTest, TheSharedStampIsStoredUnderBothNames) {
    Answer({{"lastSharedStateUpdate", "2026-05-01T10:00:00Z"}});
    EXPECT_EQ(Info("lastSharedStateUpdate"), "2026-05-01T10:00:00Z");
    EXPECT_EQ(Info("lastSharedUpdate"), "2026-05-01T10:00:00Z");
    // The push answer takes the other way into the service and must move the second name along as
    // well.
    sync->HandleSyncStateResponse(SyncUpdates{}, RequestResult::Ok, R"({"lastSharedStateUpdate":"2026-05-02T10:00:00Z"})");
    EXPECT_EQ(Info("lastSharedUpdate"), "2026-05-02T10:00:00Z");
}

TEST_F(SyncAnswerTest, SwitchingUserRestartsFromTheStartOfTime) {
    shared->SaveSyncInfo("token", "old-token");
    // The values below are checked without stepping a frame, so the id, the switch mark, the
    // emptied token and the reset stamps must all be in place when this call returns.
    sync->SwitchUserAndRestartFlow("123");
    EXPECT_EQ(LMPlayerPrefs::GetValue("playerId", std::string()), "123");
    EXPECT_EQ(LMPlayerPrefs::GetValue("SwitchPlayerInProgress", 0), 1);
    EXPECT_EQ(Info("token"), "");
    EXPECT_EQ(Info("lastStateUpdate"), "2015-01-01T12:00:00Z");
    EXPECT_EQ(Info("lastSharedStateUpdate"), "2015-01-01T12:00:00Z");
    EXPECT_EQ(Info("lastSharedUpdate"), "2015-01-01T12:00:00Z");
    EXPECT_EQ(sync->syncState(), SyncState::LoggingIn);
    // Looks at the first event alone, so the check does not depend on what the new login raises
    // later.
    EXPECT_EQ(events.front(), "start");
    EXPECT_EQ(PlayerInfoService().NumericalPlayerId(), 123);
    // The whole text has to be a number: 12x gives 0, not the leading 12.
    LMPlayerPrefs::SetValue("playerId", std::string("12x"));
    EXPECT_EQ(PlayerInfoService().NumericalPlayerId(), 0);
}

TEST(SyncDataExchangeTest, ServerTableNamesAndBlobs) {
    // Each pair shows one part of the naming: fan_bonus joins its words as FanBonus, level_2 keeps
    // the underscore before the digit, and shop_Config_config loses both endings whatever their
    // capitals.
    const struct {
        const char* local;
        const char* server;
    } names[] = {{"fan_bonus_config", "FanBonus"}, {"item_config", "Item"}, {"level_2_config", "Level_2"},
                 {"shop_Config_config", "Shop"}};
    for (const auto& n : names) {
        EXPECT_EQ(SyncDataExchange::AdjustTableToServerTableName(n.local), n.server);
    }
    EXPECT_THROW(SyncDataExchange::AdjustTableToServerTableName(""), std::invalid_argument);
    const SyncJson value{{"a", 1}};
    // Wrapping and unwrapping must give back the same value. With false the value is passed on
    // unwrapped, and data that is not Base64 gives an empty optional.
    const SyncJson sent = SyncDataExchange::PreSend(value, true);
    EXPECT_EQ(SyncDataExchange::PostReceive(sent).value(), value);
    EXPECT_EQ(SyncDataExchange::PreSend(value, false), value);
    EXPECT_FALSE(SyncDataExchange::PostReceive(SyncJson{{"data", "%%%"}}).has_value());
    EXPECT_EQ(SyncDataExchange::MaskedAnswer(R"({"playerId":5,"token":"abcdefghijklmnop"})", 300).find("abcdefghijklmnop"),
              std::string::npos);
    // Ids are secrets as well as tokens and addresses, numbers as well as texts, and the log text
    // stays valid UTF-8 whatever the answer holds.
    const std::string answer = SyncDataExchange::MaskedAnswer(
        R"({"token":918273645546372819,"playerId":"51234567890","player":{"googlePlayId":"g-1234567890",)"
        R"("facebookId":"fb-1234567890","email":"\u00fcr\u00fcn@\u00f6rnek.com"}})",
        1000);
    // These are pieces from inside the values, such as 7364554637 out of the middle of the numeric
    // token. The check therefore allows a mask that leaves a few characters at either end.
    for (const char* secret : {"7364554637", "3456789", "g-1234567890", "fb-1234567890", "rnek"}) {
        EXPECT_EQ(answer.find(secret), std::string::npos) << secret << " in " << answer;
    }
    // An answer that is no JSON is masked as a log text, and its broken bytes are repaired.
    for (const std::string broken : {
             // Three texts that do not parse as JSON: an object cut off before its end with a
             // stray byte in the address, an object followed by loose text and broken bytes, and a
             // form-style line whose address has its @ written as %40.
             std::string(R"({"player":{"token":"tk-0123456789abcdef","playerEmail":"j)") + "\xFC" +
                 R"(rgen@example.com","playerId":9182736455)",
             std::string(R"({"token":"tk-0123456789abcdef"} and then )") + "\xE9\xFF",
             std::string("error=denied&token=tk-0123456789abcdef&email=j%40example.com&playerId=9182736455"),
         }) {
        const std::string shown = SyncDataExchange::MaskedAnswer(broken, 1000);
        for (const char* secret : {"0123456789abcdef", "example", "27364"}) {
            EXPECT_EQ(shown.find(secret), std::string::npos) << secret << " in " << shown;
        }
        // Repairing the text once more changes nothing, which shows that the masked text was
        // already valid UTF-8.
        EXPECT_EQ(base::ValidUtf8(shown), shown);
    }
}

} // namespace
} // namespace fw::testdata
