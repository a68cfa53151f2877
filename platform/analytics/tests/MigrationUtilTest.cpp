// The shared migration steps: long texts pruned, adjusters and defaults that fail or answer
// nothing, user properties with and without the SDK's operation, the store's transaction ids, the
// player values without a game record, ids masked in the log, and "main_scene_started".
#include "platform/CustomEventRecordUtil.h"
#include "platform/EventMigrationUtil.h"
#include "platform/IGameValues.h"
#include "platform/analytics/TransactionRecords.h"
#include "platform/analytics/tests/MigrationTestSupport.h"
#include "runtime/base/Provided.h"
#include "runtime/base/ProvidedStandIn.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace migrationtest {
namespace {

using platform::EventMigrationUtil;

class MigrationUtilTest : public MigrationWorld {};

TEST_F(MigrationUtilTest, AParameterIsPrunedAdjustedOrDefaultedAndTheSourceStaysAsItWas) {
    // Longer than the limit for one value: of these 100 characters 92 arrive in the target, while
    // the source keeps all 100.
    const std::string longText(100, 'x');
    // The key "nothing" is present but holds an empty value, a different case from "absent", which
    // is not in the map at all.
    const Params from{{"long", longText}, {"n", 5}, {"nothing", std::any()}};
    Params to;
    const auto throwing = [](const std::any&) -> std::any { throw std::runtime_error("bad"); };
    EXPECT_EQ(
        std::any_cast<std::string>(EventMigrationUtil::MigrateParam(from, to, "long", "long_to")).size(),
        92u);
    // The exception stays inside MigrateParam: it is logged, and the unadjusted 5 is stored under
    // the target key.
    EXPECT_EQ(std::any_cast<int>(EventMigrationUtil::MigrateParam(from, to, "n", "n_kept", {}, throwing)), 5)
        << "a failing adjuster keeps the value";
    EXPECT_FALSE(EventMigrationUtil::MigrateParam(from, to, "nothing", "nothing_to").has_value());
    EXPECT_FALSE(EventMigrationUtil::MigrateParam(from, to, "absent", "absent_to").has_value());
    EXPECT_EQ(std::any_cast<int>(EventMigrationUtil::MigrateParam(
                  from, to, "absent", "defaulted", [] { return std::any(3); }, throwing)),
              3)
        << "the adjuster is not applied to defaults";
    // A default that throws counts as no value, so the call returns an empty one and the exception
    // shows up only in the log.
    EXPECT_FALSE(EventMigrationUtil::MigrateParam(from, to, "absent", "failed_default", []() -> std::any {
                     throw std::runtime_error("x");
                 }).has_value());
    // Just the three parameters that ended up with a value are in the target. No key was created
    // for "nothing_to", "absent_to" or "failed_default", so a missing value never turns into a
    // null in the event.
    EXPECT_EQ(Render("to", to),
              R"(to {"defaulted":3,"long_to":")" + std::string(92, 'x') + R"(","n_kept":5})");
    EXPECT_EQ(std::any_cast<std::string>(from.at("long")).size(), 100u);
    ExpectLogContains("call adjustFunc exception: bad");
    ExpectLogContains("invalid value for to key: nothing_to from key nothing");
    ExpectLogContains("call defaultFunc exception: x");
}

TEST_F(MigrationUtilTest, WithoutTheSdksUserPropertyOperationThePlayerValuesStayInTheEvent) {
    // Takes away the recorder that the fixture's SetUp installed.
    EventMigrationUtil::set_SetUserPropertiesMethod(nullptr);
    Params event{{"user_level", 4}, {"other", 1}};
    // A false answer means that nothing was moved. Both entries must still be in the event,
    // because with no operation to receive it, an extracted user_level would be lost.
    EXPECT_FALSE(EventMigrationUtil::ExtractUserProperties(&event, EventMigrationUtil::BaseParamKeys(), {}));
    EXPECT_EQ(event.size(), 2u);
    ExpectLogContains("skip because 'SetUserProperties' method NOT exists");
}

TEST_F(MigrationUtilTest, TheStoresTransactionIdIsThatOfTheProductOrTheLastOne) {
    // Asked before the first record is added, when there is not even a last id to fall back on.
    EXPECT_FALSE(EventMigrationUtil::GetRealTransactionId("gems_1"));
    EventMigrationUtil::AddRealTransactionRecord("gems_1", "T-1");
    EventMigrationUtil::AddRealTransactionRecord("coins_1", "T-2");
    // A record lacking either its product or its id is ignored altogether: "T-3" does not become
    // the last id, and "gems_2" gets no entry.
    EventMigrationUtil::AddRealTransactionRecord("", "T-3");
    EventMigrationUtil::AddRealTransactionRecord("gems_2", "");
    EXPECT_EQ(EventMigrationUtil::GetRealTransactionId("gems_1"), "T-1");
    // A product without a record gets the id added last. That is "T-2", since coins_1 was recorded
    // after gems_1.
    EXPECT_EQ(EventMigrationUtil::GetRealTransactionId("unknown"), "T-2");
    EXPECT_EQ(EventMigrationUtil::GetRealTransactionId(""), "T-2");
    // One record: the migration's and the class's are the same ids.
    EXPECT_EQ(EventMigrationUtil::Transactions().Records(),
              (std::map<std::string, std::string>{{"coins_1", "T-2"}, {"gems_1", "T-1"}}));
    EXPECT_EQ(EventMigrationUtil::Transactions().LastTransactionId(), "T-2");
}

TEST_F(MigrationUtilTest, WithoutAGameRecordThePlayerValuesAreZeroAndMissionsStillCountOnce) {
    // From here on record() must not be called, as it reads the context that was just released.
    // TearDown stops the world a second time, finds no root object left and skips its destruction.
    DropRecord();
    Params to;
    // The source is empty, so the values checked below do not come from the event.
    EventMigrationUtil::MigrateBaseParams({}, to);
    EXPECT_EQ(std::any_cast<int>(to.at("user_level")), 0);
    EXPECT_EQ(std::any_cast<int>(to.at("sc_balance")), 0);
    bool mission = false;
    bool task = false;
    // The first start reports mission and task as new through the two flags. Repeating it returns
    // false, so the started pair is remembered even though there is no game record to hold it.
    EXPECT_TRUE(EventMigrationUtil::MarkMissionTaskStarted("M1", "T1", mission, task));
    EXPECT_TRUE(mission && task);
    EXPECT_FALSE(EventMigrationUtil::MarkMissionTaskStarted("M1", "T1", mission, task));
    // "NA" as the mission id stands for no mission, so nothing is started.
    EXPECT_FALSE(EventMigrationUtil::MarkMissionTaskStarted("NA", "T1", mission, task));
}

TEST_F(MigrationUtilTest, WithoutTheGamesValuesThePlayerValuesAreNoneAndMissionsStayOutOfTheRecord) {
    // A level other than 0, so that the 0 expected below shows the record was not read.
    record().set_level(7);
    Params to;
    bool mission = false;
    bool task = false;
    {
        const base::ProvidedStandIn<platform::IGameValues> none(nullptr);
        EventMigrationUtil::MigrateBaseParams({}, to);
        EXPECT_EQ(std::any_cast<int>(to.at("user_level")), 0);
        EXPECT_EQ(std::any_cast<int>(to.at("hc_balance")), 0);
        EXPECT_FALSE(EventMigrationUtil::LocationSource());
        EXPECT_FALSE(EventMigrationUtil::NakamaUserId());
        // Remembered while the values are away, since the same start is refused on the next line,
        // but not written to the game record.
        EXPECT_TRUE(EventMigrationUtil::MarkMissionTaskStarted("M1", "T1", mission, task));
        EXPECT_FALSE(EventMigrationUtil::MarkMissionTaskStarted("M1", "T1", mission, task));
    }
    // The stored record never heard of the mission: with the game's values back it starts afresh.
    EXPECT_EQ(EventMigrationUtil::UserLevel(), 7);
    EXPECT_TRUE(EventMigrationUtil::MarkMissionTaskStarted("M1", "T1", mission, task));
}

TEST_F(MigrationUtilTest, TheRecordLogMasksThePlayerDeviceAndTransactionIds) {
    // The keys already have their migrated names, because RecordEvent is called directly and no
    // migrator runs before it.
    const Params event{{"user_id", std::string("device-0123456789")},
                       {"transaction_id", std::string("GPA.1234-5678-9012")},
                       {"item_name", std::string("Corn")}};
    EventMigrationUtil::RecordEvent("item_transaction", &event);
    EXPECT_FALSE(LogContains("device-0123456789"));
    EXPECT_FALSE(LogContains("GPA.1234-5678-9012"));
    // Masking concerns the log text; the event itself is still sent.
    EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(MigrationUtilTest, MainSceneStartedKeepsThePlayerValuesAndSetsThemAsProperties) {
    record().set_level(3);
    record().set_coinNum(90);
    platform::CustomEventRecordUtil::RecordMainSceneStartedEvent();
    // An assertion that stops the test, because the next check reads the first element.
    ASSERT_EQ(Sent().size(), 1u);
    // Diamonds are not set in this test, so the expected text takes their number from the record.
    // Unlike in the migrated game events, the player values stay in this one.
    EXPECT_EQ(Sent()[0], R"(main_scene_started {"hc_balance":)" + std::to_string(record().diamond()) +
                             R"(,"medals_balance":0,"sc_balance":90,"user_id":"DEVICE","user_level":3})");
    // The same values go out twice in different forms: as numbers in the event and as text in the
    // properties, so level 3 is 3 above and "3" here.
    EXPECT_EQ(Properties(), R"({"hc_balance":")" + std::to_string(record().diamond()) +
                                R"(","medals_balance":"0","sc_balance":"90","user_level":"3"})");
}

} // namespace
} // namespace migrationtest
