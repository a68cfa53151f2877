// The contest record as the server sends it (its dates, type and activity) and the contest's build
// debug switches.

#include "online/contest/game/FashionContestDebugData.h"
#include "online/contest/game/FashionContestBuildDebugData.h"
#include "online/contest/game/FashionContestItemData.h"
#include "runtime/json/JsonMapper.h"
#include "studio/core/settings/DebugSettings.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using online::FashionContestItemData;
using online::FashionContestType;

// Feeds contest records and debug switches to the game code and checks what it derives from them.
// A record keeps its dates and metadata as plain text, and the accessors read that text on
// request, so a test can change a field and ask again. The debug switches live in shared objects
// behind static accessors, so the tests set the shared state first and then ask.
class ContestRecordsTest : public hftest::EngineFixture {};

TEST_F(ContestRecordsTest, TheServersRecordIsReadWithItsDatesAndType) {
    // The metadata is a JSON text inside a JSON string, hence the escaped quotes: reading the
    // record leaves it as text, and the contest type comes from reading that text in turn.
    const std::string text = R"({"id":"c1","name":"Spring","subtitle":"s","start_date":"2026-12-01T10:00:00Z",)"
                             R"("end_date":"2026-12-08T10:00:00Z","image_url":"i","poster_image_url":"p",)"
                             R"("leaderboard_id":"lb_c1","reward_rules":"r","metadata":"{\"contest_type\":\"premium\"}"})";
    auto read = json::FromJson<FashionContestItemData>(text);
    ASSERT_TRUE(read.ok());
    const FashionContestItemData& c = read.value();
    EXPECT_EQ(c.Id(), "c1");
    EXPECT_EQ(c.leaderboard_id, "lb_c1");
    EXPECT_TRUE(c.IsPremium());
    // The Z dates are UTC while the accessors answer in local time; converting the expected value
    // too keeps the test independent of the machine's time zone.
    EXPECT_EQ(c.StartTime(), base::DateTime(2026, 12, 1, 10, 0, 0, base::DateTimeKind::Utc).ToLocalTime());
    EXPECT_EQ(c.EndTime(), base::DateTime(2026, 12, 8, 10, 0, 0, base::DateTimeKind::Utc).ToLocalTime());
}

TEST_F(ContestRecordsTest, TheTypeAndTheEnd) {
    struct Case {
        std::string metadata;
        FashionContestType type;
    };
    // The match is exact, so "Premium" with a capital is Normal. Text that is not JSON, empty text
    // and a number in place of the string also end as Normal instead of failing.
    const std::vector<Case> cases = {{R"({"contest_type":"premium"})", FashionContestType::Premium},
                                     {R"({"contest_type":"Premium"})", FashionContestType::Normal},
                                     {"not json", FashionContestType::Normal},
                                     {"", FashionContestType::Normal},
                                     {R"({"contest_type":1})", FashionContestType::Normal}};
    for (const Case& c : cases) {
        FashionContestItemData item;
        item.metadata = c.metadata;
        EXPECT_EQ(item.ContestType(), c.type) << c.metadata;
    }
    FashionContestItemData item;
    const base::DateTime now = FashionContestItemData::ContestNow();
    item.end_date = now.AddSeconds(3600).ToUniversalTime().ToString("o");
    EXPECT_TRUE(item.IsActive());
    // The clock was read before this call, so one second earlier is already past. The hour used
    // above leaves room for a slow run.
    item.end_date = now.AddSeconds(-1).ToUniversalTime().ToString("o");
    EXPECT_FALSE(item.IsActive()) << "ended from the end time on";
    item.end_date = "someday";
    EXPECT_FALSE(item.IsActive()) << "an unreadable end counts as ended";
    item.end_date = "2026-12-08 10:00:00";
    EXPECT_EQ(item.EndTime(), base::DateTime(2026, 12, 8, 10, 0, 0, base::DateTimeKind::Utc).ToLocalTime())
        << "a date without zone is UTC";
}

TEST_F(ContestRecordsTest, TheBuildDebugSwitchesCountOnlyWhileTheDebugSettingsAreOn) {
    struct Case {
        bool debugOn;
        bool abTest;
        bool logEnable;
        bool useABTest;
        bool log;
    };
    // A/B testing is on unless debug is on with ABTest off; logging needs both debug and
    // logEnable. In the first row debug is off, so ABTest false still gives true and logEnable
    // true still gives false.
    const std::vector<Case> cases = {{false, false, true, true, false},
                                     {true, false, true, false, true},
                                     {true, true, false, true, false}};
    for (const Case& c : cases) {
        studio::DebugSettings::Instance()->set_IsEnabled(c.debugOn);
        auto* s = online::FashionContestBuildDebugData::Editable();
        s->ABTest = c.abTest;
        s->logEnable = c.logEnable;
        EXPECT_EQ(online::FashionContestBuildDebugData::UseABTest(), c.useABTest);
        EXPECT_EQ(online::FashionContestBuildDebugData::LogEnable(), c.log);
    }
}

TEST_F(ContestRecordsTest, TheContestDebugDataTakesTheBuildSecondsOnlyWhileDebugIsOn) {
    online::FashionContestBuildDebugData::set_LastContestUpdateSeconds(3);
    // The 3 is already stored, but with debug off Load answers its own 10. The same call gives 3
    // once debug is on.
    EXPECT_EQ(online::FashionContestDebugData::Load().LastContestUpdateSeconds, 10);
    studio::DebugSettings::Instance()->set_IsEnabled(true);
    EXPECT_EQ(online::FashionContestDebugData::Load().LastContestUpdateSeconds, 3);
    EXPECT_EQ(online::FashionContestDebugData::Instance().LastContestUpdateSeconds, 3);
    EXPECT_EQ(online::FashionContestDebugData::Instance().FileClear_EffectiveDays, 10);
}

} // namespace
