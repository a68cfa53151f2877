/*
 * Takes the saved game record through first start, version check, changes by setters, saving and
 * import. A test may put raw JSON into the GameRecordState row, then starts a model through the
 * injection binder and compares its getters with the row's text read back from the database. The
 * row has to be written before the model starts, because starting is what loads it. Wallet changes
 * stay in memory until SaveState, while the starting values and the clock offset reach the row at
 * once. The balance tables and the default date converter are static state, which TearDown resets.
 */
#include "game/core/GameRecordStateModel.h"
#include "framework/data/LMPlayerPrefs.h"
#include "framework/data/tests/GameDbTestSupport.h"
#include "game/core/GameAssetsControl.h"
#include "runtime/base/SaturatedTime.h"
#include "runtime/base/WallClock.h"
#include "runtime/engine/io/File.h"
#include "runtime/inject/InjectionBinder.h"
#include "runtime/json/DateTimeConverter.h"
#include "studio/core/data/MirraSignals.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using game::GameAssetsControl;
using game::GameRecordData;
using game::GameRecordStateModel;

class GameRecordStateModelTest : public fw::testdata::GameDbTest {
protected:
    void SetUp() override {
        GameDbTest::SetUp();
        GameAssetsControl::ResetForTests();
        GameAssetsControl::InitGLD("IAPLinked",
                                   "Currency-Ratio,,Gems-Energy,Gems-Coins\n,,2,100\n,,x\n,,0.5\n", "");
        // These differ from the record's built-in 30 energy, 200 coins and 50 gems, so a test can
        // tell whether the table has been applied.
        GameAssetsControl::InitGLD("general", "Starting energy,40\nStarting coins,500\nStarting gems,25\n",
                                   "");
        binder.Bind<fw::IGameDB>().ToValue(inject::NonOwning<fw::IGameDB>(db.get()));
        binder.Bind<fw::SyncStatesSignal>().ToSingleton();
    }
    void TearDown() override {
        // The model and the binder's hold on it go first, since they work on the database that the
        // base fixture takes down last.
        model.reset();
        binder.Unbind<GameRecordStateModel>();
        json::SetDefaultDateTimeConverter(nullptr);
        GameAssetsControl::ResetForTests();
        GameDbTest::TearDown();
    }
    // The JSON is pasted between single quotes, so it must not contain an apostrophe. UPDATE
    // changes only a row that is already there; it adds none.
    void Store(const std::string& json) {
        fw::testdata::Exec(dbFile,
                           "UPDATE state SET state_data = '" + json + "' WHERE state_id = 'GameRecordState'");
    }
    std::string Stored() {
        return fw::testdata::QueryText(dbFile,
                                       "SELECT state_data FROM state WHERE state_id = 'GameRecordState'");
    }
    // Rebinding drops the binder's singleton, so GetInstance builds a new model that loads the row
    // again, as a restart of the game would. The fixture then lets go of the previous model, so a
    // reference from an earlier Start must not be used afterwards.
    GameRecordStateModel& Start() {
        binder.Unbind<GameRecordStateModel>();
        binder.Bind<GameRecordStateModel>().ToSingleton();
        model = binder.GetInstance<GameRecordStateModel>();
        return *model;
    }

    inject::InjectionBinder binder;
    std::shared_ptr<GameRecordStateModel> model;
};

TEST_F(GameRecordStateModelTest, FirstStartOfANewInstall) {
    // Counting begins before the model starts, or the write of that first start would be missed.
    fw::testdata::CountRowWrites(dbFile, "GameRecordState");
    auto& m = Start();
    EXPECT_EQ(fw::testdata::RowWrites(dbFile), 1) << "the version check and the install time are one write";
    EXPECT_EQ(m.Record().appVersion, "1.2.8");
    EXPECT_EQ(m.coinNum(), 200);
    EXPECT_EQ(m.diamond(), 50);
    EXPECT_EQ(m.energy(), 30);
    EXPECT_EQ(m.level(), 1);
    EXPECT_TRUE(m.rateusEnabled());
    EXPECT_FALSE(m.ShowWhatsNew());
    EXPECT_TRUE(m.AppIsNewInstalled());
    EXPECT_TRUE(m.IsSpecialVersion());
    EXPECT_NE(Stored().find(R"("appVersion":"1.2.8")"), std::string::npos);
    // The starting values of the general table are saved as soon as they are applied.
    m.ApplyStartingValues();
    EXPECT_NE(Stored().find(R"("coinNum":500,"diamond":25)"), std::string::npos);
    EXPECT_NE(Stored().find(R"("energy":40)"), std::string::npos);
}

// One stored version with the preference marks, 0 or 1, that the version check must leave behind.
struct VersionCase {
    const char* stored;
    int needCorrectCDP;
    int needResetProgress;
    int needCompensation;
};

class VersionTest : public GameRecordStateModelTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(VersionTest, OlderRecordsShowWhatsNewAndSetTheirPreferences) {
    // A new record has rateusEnabled true, so it is stored as false here; otherwise the test could
    // not see that the version check turns it back on.
    Store(std::string(R"({"appVersion":")") + GetParam().stored + R"(","rateusEnabled":false})");
    fw::testdata::CountRowWrites(dbFile, "GameRecordState");
    auto& m = Start();
    EXPECT_EQ(fw::testdata::RowWrites(dbFile), 1) << "the version check and its marks are one write";
    EXPECT_NE(Stored().find(R"("appVersion":"1.2.8")"), std::string::npos);
    EXPECT_EQ(m.Record().appVersion, "1.2.8");
    EXPECT_TRUE(m.rateusEnabled());
    EXPECT_TRUE(m.ShowWhatsNew());
    EXPECT_FALSE(m.AppIsNewInstalled());
    EXPECT_EQ(fw::LMPlayerPrefs::GetValue("needCorrectCDP", 0), GetParam().needCorrectCDP);
    EXPECT_EQ(fw::LMPlayerPrefs::GetValue("needResetProgress", 0), GetParam().needResetProgress);
    EXPECT_EQ(fw::LMPlayerPrefs::GetValue("needCompensation", 0), GetParam().needCompensation);
    EXPECT_EQ(m.needCorrectCDP(), GetParam().needCorrectCDP == 1);
    EXPECT_EQ(m.needCompensationRole(), GetParam().needCompensation == 1);
}

// 1.2.7 is older but needs no mark. 0.0.1 sets the correction and reset marks yet no compensation,
// and 1.2.4 sets compensation alone, so the marks do not simply add up with age.
INSTANTIATE_TEST_SUITE_P(Versions, VersionTest,
                         ::testing::Values(VersionCase{"1.2.7", 0, 0, 0}, VersionCase{"0.0.1", 1, 1, 0},
                                           VersionCase{"1.2.4", 0, 0, 1}));

TEST_F(GameRecordStateModelTest, JsonHas86MembersInOrderWithAbsentRolesAsNull) {
    auto& m = Start();
    auto tree = json::ParseTree(m.cdpJson());
    ASSERT_TRUE(tree.ok());
    // The count, together with the first and last keys, holds the layout still: a member added,
    // dropped or moved to either end fails here. An absent role must be written as null, or the
    // count would change with the roles.
    ASSERT_EQ(tree.value().size(), 86u);
    EXPECT_EQ(tree.value().begin().key(), "appVersion");
    EXPECT_TRUE(tree.value()["girl0"].is_null());
    EXPECT_EQ(std::prev(tree.value().end()).key(), "missionEventRecord");
    EXPECT_TRUE(tree.value()["missionEventRecord"]["startedMissions"].is_object());
}

TEST_F(GameRecordStateModelTest, RoundTripThroughTheDatabaseInBothDateForms) {
    for (bool roundTrip : {false, true}) {
        // A null converter selects the default form, month first: 03/04/2026 for 4 March. The
        // second pass starts from the row the first one wrote, so its load meets dates in the
        // other form.
        json::SetDefaultDateTimeConverter(roundTrip
                                              ? std::shared_ptr<const json::IDateTimeConverter>(
                                                    std::make_shared<json::RoundTripUtcDateTimeConverter>())
                                              : nullptr);
        auto& m = Start();
        const base::DateTime when(2026, 3, 4, 5, 6, 7, base::DateTimeKind::Local);
        m.Record().dailyDealTime = when;
        m.Record().rvOfferTime.emplace("rv_coins", when);
        m.Record().girl0 = game::RoleData{};
        m.Record().girl0->curCloths = {"top_basic_01"};
        m.Record().awardDataDic.emplace("wheel", fw::Pair<int, int>(3, 4));
        m.set_coinNum(777);
        ASSERT_TRUE(m.SaveState());
        const std::string text = Stored();
        // The round-trip form writes UTC, so the day depends on the machine's zone: 05:06:07 on
        // the 4th at UTC+8 is 21:06:07 on the 3rd. Only the text up to the day's first digit is
        // compared.
        EXPECT_NE(text.find(roundTrip ? "\"dailyDealTime\":\"2026-03-0"
                                      : "\"dailyDealTime\":\"03/04/2026 05:06:07\""),
                  std::string::npos)
            << text.substr(0, 400);
        auto& again = Start();
        EXPECT_EQ(again.coinNum(), 777);
        EXPECT_EQ(again.Record().dailyDealTime.ToLocalTime().Ticks(), when.Ticks());
        EXPECT_EQ(again.Record().rvOfferTime.at("rv_coins").ToLocalTime().Ticks(), when.Ticks());
        EXPECT_EQ(again.Record().girl0->curCloths, std::vector<std::string>{"top_basic_01"});
        EXPECT_EQ(again.Record().awardDataDic.at("wheel").Second, 4);
    }
}

TEST_F(GameRecordStateModelTest, KeyValueStoresAreSeparate) {
    auto& m = Start();
    // The value's type picks the store: 5 goes to the integers and true to the booleans under the
    // same key, so the later 6 replaces only the 5.
    m.SetData("k", 5);
    m.SetData("k", true);
    m.SetData("k", 6); // replaces
    EXPECT_EQ(m.GetInt("k"), 6);
    EXPECT_TRUE(m.GetBool("k"));
    EXPECT_TRUE(m.HasKey("k"));
    EXPECT_EQ(m.GetString("missing"), "");
    EXPECT_FLOAT_EQ(m.GetFloat("missing"), 0.0f);
    // Has to clear the key from both stores, since HasKey would still find it in the other one.
    m.RemoveData("k");
    EXPECT_FALSE(m.HasKey("k"));
    EXPECT_EQ(Stored().find("\"k\""), std::string::npos);
    m.SetLayerMuted(fw::SoundLayer::Music, true);
    EXPECT_TRUE(m.Record().boolKeyValueDic.at("MuteLayerMusic"));
    EXPECT_FALSE(m.IsLayerMute(fw::SoundLayer::Main));
}

TEST_F(GameRecordStateModelTest, WalletSettersClampSignalAndDoNotSave) {
    auto& m = Start();
    int raised = 0;
    studio::MirraSignals::updateCurrencySignal().AddListener([&] { ++raised; });
    const std::string before = Stored();
    m.set_coinNum(-5);
    EXPECT_EQ(m.coinNum(), 0);
    EXPECT_EQ(raised, 1);
    m.set_diamond(10);
    // Setting an unchanged value signals as well: one signal from the coins and two from the gems
    // make 3.
    m.set_diamond(10);
    EXPECT_EQ(raised, 3);
    // Only the lower end is clamped: 500 stays, far above the starting 30.
    m.set_energy(500);
    EXPECT_EQ(m.energy(), 500);
    m.set_level(-1);
    EXPECT_EQ(m.level(), 0);
    EXPECT_EQ(Stored(), before);
}

TEST_F(GameRecordStateModelTest, GemPrices) {
    auto& m = Start();
    EXPECT_EQ(m.GetDiamonByCoin(0), 0);
    // Gems are whole and rounded up at 100 coins each: 250 coins are 2.5 gems and cost 3, 200 cost
    // exactly 2, and a single coin still costs 1.
    EXPECT_EQ(m.GetDiamonByCoin(250), 3);
    EXPECT_EQ(m.GetDiamonByCoin(200), 2);
    EXPECT_EQ(m.GetDiamonByCoin(1), 1);
    EXPECT_EQ(m.GetDiamonByEnergy(1), 1);
    EXPECT_EQ(m.GetCoinByEnergy(3), 6);
    EXPECT_EQ(m.GetDiamonByTime(100), 0); // no bands in this table
}

TEST_F(GameRecordStateModelTest, ARushLongerThanAnIntOfSecondsCostsTheLastBandAndNotANumberTheFirst) {
    GameAssetsControl::InitGLD("IAPLinked",
                               "Time to gems ratio\nFrom,To,Gems\n0,60,1\n61,600,5\n601+,,10\n\n"
                               "Currency-Ratio,,Gems-Energy,Gems-Coins\n,,2,100\n",
                               "");
    auto& m = Start();
    // 3e9 seconds is beyond the largest 32-bit int, 2,147,483,647, and converting such a double to
    // int is undefined in C++. It has to land in the open band 601+, as infinity does; NaN takes
    // the first band's 1 gem, and a negative time costs nothing.
    const struct {
        double seconds;
        int gems;
    } cases[] = {{30.0, 1},
                 {3e9, 10},
                 {std::numeric_limits<double>::infinity(), 10},
                 {std::numeric_limits<double>::quiet_NaN(), 1},
                 {-3e9, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(m.GetDiamonByTime(c.seconds), c.gems) << c.seconds << " s";
    }
}

TEST_F(GameRecordStateModelTest, ClockOffsetIsSaved) {
    auto& m = Start();
    // Read before the offset is set, so the real time that passes can only add to the difference;
    // 3600 is therefore a lower bound and not an exact value.
    const auto before = base::DateTime::Now();
    m.set_timeOffset(3600);
    EXPECT_GE((m.nowTime() - before).TotalSeconds(), 3600.0);
    EXPECT_NE(Stored().find(R"("timeOffsetKey":3600)"), std::string::npos);
}

// A span read from a table or a server moves the game's clock as far as the calendar goes: past
// either end the moment is held there instead of throwing out of the caller.
TEST_F(GameRecordStateModelTest, AMomentAfterTheClockIsHeldAtTheCalendarsEnds) {
    using base::DateTime;
    using base::DateTimeKind;
    using base::TimeSpan;
    // 30 December leaves room for one more day but not for ten, which tells a plain addition from
    // a held one. The start works the same way: from 2 January of year 1 a minute back still fits,
    // ten days do not.
    const DateTime end(9999, 12, 30, 0, 0, 0, DateTimeKind::Utc);
    const DateTime start(1, 1, 2, 0, 0, 0, DateTimeKind::Utc);
    const DateTime midYear(2027, 6, 10, 10, 0, 0, DateTimeKind::Utc);
    const DateTime last(DateTime::MaxTicks, DateTimeKind::Utc);
    const DateTime first(0, DateTimeKind::Utc);
    struct Case {
        const char* name;
        DateTime clock;
        TimeSpan span;
        DateTime expected; // in UTC
    };
    const Case cases[] = {
        {"an hour in the year 2027", midYear, TimeSpan::FromHours(1),
         DateTime(2027, 6, 10, 11, 0, 0, DateTimeKind::Utc)},
        {"a day before the calendar's end", end, TimeSpan::FromDays(1),
         DateTime(9999, 12, 31, 0, 0, 0, DateTimeKind::Utc)},
        {"ten days past the calendar's end", end, TimeSpan::FromDays(10), last},
        {"the longest span at the calendar's end", end, TimeSpan::MaxValue, last},
        {"the longest span in 2027", midYear, TimeSpan::MaxValue, last},
        {"ten days before the calendar's start", start, -TimeSpan::FromDays(10), first},
        {"the longest negative span at the calendar's start", start, TimeSpan::MinValue, first},
        {"the longest negative span in 2027", midYear, TimeSpan::MinValue, first},
        {"a minute back at the calendar's start", start, -TimeSpan::FromMinutes(1),
         DateTime(1, 1, 1, 23, 59, 0, DateTimeKind::Utc)},
    };
    auto& m = Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The manual clock is set to the case's moment after the model has started, so
        // nowTimeAfter must ask the clock when it is called and cannot use a time kept from the
        // start.
        base::ScopedWallClock clock(std::make_shared<base::ManualWallClock>(c.clock.Ticks()));
        // Declared out here because ASSERT_NO_THROW runs its statement in a block of its own.
        DateTime after;
        ASSERT_NO_THROW(after = m.nowTimeAfter(c.span));
        EXPECT_EQ(after.Kind(), DateTimeKind::Local);
        EXPECT_EQ(after, c.expected.ToLocalTime());
    }
}

TEST_F(GameRecordStateModelTest, ImportValidatesAndClamps) {
    auto& m = Start();
    // 900 is neither the starting value nor part of a failing import, so finding it again shows
    // that a refused import left the record alone.
    m.set_coinNum(900);
    EXPECT_FALSE(m.ResumeDataByJson("not json"));
    EXPECT_FALSE(m.ResumeDataByJson("[1,2]"));
    EXPECT_FALSE(m.ResumeDataByJson(R"({"hello":1})"));
    // One member of the wrong type refuses the whole import, though its appVersion is valid.
    EXPECT_FALSE(m.ResumeDataByJson(R"({"appVersion":"1.2.8","coinNum":"lots"})"));
    EXPECT_EQ(m.coinNum(), 900);
    ASSERT_TRUE(m.ResumeDataByJson(
        R"({"appVersion":"1.2.7","coinNum":-40,"diamond":-1,"energy":-9,"FeedPlanList":null,)"
        R"("_GameGoods":{"Wheat":{"name":"Wheat","count":-3}}})"));
    EXPECT_EQ(m.coinNum(), 0);
    EXPECT_EQ(m.diamond(), 0);
    EXPECT_EQ(m.energy(), 0);
    EXPECT_EQ(m.Record()._GameGoods.at("Wheat").count, 0);
    EXPECT_FALSE(m.Record().FeedPlanList.has_value());
    EXPECT_EQ(m.level(), 1) << "missing members take their defaults";
    EXPECT_EQ(m.Record().appVersion, "1.2.7") << "no version check on import";
}

TEST_F(GameRecordStateModelTest, AnImportOverAnUnreadableRowIsSaved) {
    // Cut off after the colon, so the row cannot be parsed. That failed load must not hold back
    // the saves that follow the import.
    Store(R"({"appVersion":)");
    auto& m = Start();
    ASSERT_TRUE(m.ResumeDataByJson(R"({"appVersion":"1.2.8","coinNum":321})"));
    m.SaveState();
    EXPECT_NE(Stored().find(R"("coinNum":321)"), std::string::npos) << "the import reached the database";
    m.set_coinNum(400);
    m.SaveState();
    EXPECT_EQ(Start().coinNum(), 400) << "the next start reads the imported record and its later changes";
}

// A record saved with its missions (as the mission records write them) reads back into the typed
// missions and is written again byte for byte.
TEST_F(GameRecordStateModelTest, StoredMissionsReadBackAndAreWrittenUnchanged) {
    // Set before Start, which reads the record and at once writes it again, both with this
    // converter.
    json::SetDefaultDateTimeConverter(std::make_shared<json::RoundTripUtcDateTimeConverter>());
    std::string fixture = engine::File::ReadAllText(std::string(HF_SOURCE_DIR) +
                                                    "/game/core/tests/data/StoredRecordWithMissions.json")
                              .value_or("");
    // The saved text ends without a line break, but a text file may close with one; left on, it
    // would fail the byte-for-byte comparison.
    while (!fixture.empty() && (fixture.back() == '\n' || fixture.back() == '\r')) {
        fixture.pop_back();
    }
    ASSERT_FALSE(fixture.empty());
    Store(fixture);
    auto& m = Start(); // the version check saves the record at once
    // The start has already rewritten the row, so this holds only if the fixture carries the
    // version and the member order that the model writes.
    EXPECT_EQ(Stored(), fixture);

    using game::MissionStatus;
    const auto& missions = m.missionDatas();
    // Stops the test before an index could run past the end of a shorter list.
    ASSERT_EQ(missions.size(), 2u);
    EXPECT_EQ(missions[0].id, "N12");
    EXPECT_EQ(missions[0].cluster, "NC3");
    ASSERT_EQ(missions[0].taskList.size(), 2u);
    EXPECT_EQ(missions[0].taskList[0].activity, game::ActivityType::TrainObstacle);
    EXPECT_EQ(missions[0].taskList[0].status, MissionStatus::Complete);
    EXPECT_FLOAT_EQ(missions[0].taskList[0].timeValue, 300.0f);
    EXPECT_EQ(missions[0].taskList[1].missionType, game::MissionType::UpgradeBuilding);
    ASSERT_NE(missions[0].rewardDic.get("Wheat"), nullptr);
    EXPECT_EQ(*missions[0].rewardDic.get("Wheat"), 3);
    EXPECT_EQ(missions[1].typeIndex, 1);
    EXPECT_EQ(missions[1].status, MissionStatus::Claim);
    EXPECT_EQ(missions[1].taskList[0].competitionLevel, 4);
    EXPECT_EQ(missions[1].taskList[0].final_competitionMedal, 2);
    ASSERT_TRUE(m.lastFinishedMission().has_value());
    EXPECT_EQ(m.lastFinishedMission()->id, "N11");

    // The repair must leave sound missions as they are; a field it changed would show in the next
    // save.
    m.CheckErrorMissions();
    m.SaveState();
    EXPECT_EQ(Stored(), fixture) << "nothing to repair: the next save writes the same text";
}

} // namespace
