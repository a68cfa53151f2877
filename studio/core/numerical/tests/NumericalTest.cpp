/*
 * Checks the studio counters from plain values up to the stored record. The first tests drive
 * counters, level tables and levelled counters directly, mostly through tables of cases whose
 * expected numbers fix the rounding and clamping at the edges. The timer test moves a fake wall
 * clock instead of waiting. The last group runs a currency model on a test database and reads its
 * row back, or loads a second model from it, to tell what was saved from what is merely held in
 * memory.
 */
#include "framework/data/tests/GameDbTestSupport.h"
#include "runtime/inject/InjectionBinder.h"
#include "studio/core/numerical/MirraCurrencyStateModel.h"
#include "studio/core/numerical/MirraNumericalLevelData.h"
#include "studio/core/numerical/MirraNumericalLevelFixedIntervalConfigData.h"
#include "studio/core/numerical/MirraNumericalLevelNonFixedIntervalConfigData.h"
#include "studio/core/numerical/MirraTimerData.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace studio {
namespace {

constexpr std::int32_t kInf = MirraNumericalData::InfinityValue;

// Pins partial application: the answer is true as soon as part of the amount fits, and the totals
// count that part alone. 95 + 10 under a maximum of 100 ends at 100 with an income of 5, and 5 -
// 10 ends at 0 with a spending of 5. Zero and negative amounts are refused and change nothing.
TEST(NumericalDataTest, IncreaseAndDecreaseApplyWhatFits) {
    struct Case {
        std::int32_t value, min, max;
        bool increase;
        std::int32_t amount;
        bool answer;
        std::int32_t after, income, spending;
    };
    // The rows with kInf keep their value, yet the full 10 is booked as income or spending. The
    // last two rows start outside their range: 150 reads as 100 and -5 as 0, so the change is
    // refused at the bound and no total moves.
    const std::vector<Case> cases = {
        {50, 0, 100, true, 0, false, 50, 0, 0},      {50, 0, 100, true, -5, false, 50, 0, 0},
        {95, 0, 100, true, 10, true, 100, 5, 0},     {100, 0, 100, true, 1, false, 100, 0, 0},
        {50, 0, 100, true, 20, true, 70, 20, 0},     {5, 0, 100, false, 10, true, 0, 0, 5},
        {0, 0, 100, false, 1, false, 0, 0, 0},       {50, 0, 100, false, 0, false, 50, 0, 0},
        {10, 5, 100, false, 20, true, 5, 0, 5},      {kInf, 0, kInf, false, 10, true, kInf, 0, 10},
        {kInf, 0, kInf, true, 10, true, kInf, 10, 0}, {150, 0, 100, true, 1, false, 100, 0, 0},
        {-5, 0, 100, false, 1, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        MirraCurrencyData currency;
        currency.Init(c.value, c.min, c.max);
        const bool answer = c.increase ? currency.Increase(c.amount) : currency.Decrease(c.amount);
        const std::string what = std::to_string(c.value) + (c.increase ? " + " : " - ") + std::to_string(c.amount);
        EXPECT_EQ(answer, c.answer) << what;
        EXPECT_EQ(currency.Value(), c.after) << what;
        EXPECT_EQ(currency.TotalIncome(), c.income) << what;
        EXPECT_EQ(currency.TotalSpending(), c.spending) << what;
    }
    MirraNumericalData infinite(kInf);
    EXPECT_TRUE(infinite.IsInfinity());
    EXPECT_TRUE(infinite.IsSufficient(kInf));
    MirraNumericalData plain(3);
    plain.set_IsInfinity(false);
    EXPECT_EQ(plain.Value(), 3);
    plain.set_IsInfinity(true);
    EXPECT_TRUE(plain.IsInfinity());
}

// A clone must carry bounds and totals as well as the value. 40 + 5 - 3 gives 42, so the copy has
// room for 8 more and can drop by 32; asking for 100 either way is answered true and stops at 50
// and then at 10.
TEST(NumericalDataTest, ACloneAnswersLikeItsSource) {
    MirraCurrencyData source;
    source.Init(40, 10, 50);
    source.Increase(5);
    source.Decrease(3);
    const std::unique_ptr<MirraNumericalData> copy = source.Clone();
    // Clone returns the base type, so the cast is what shows that the derived kind, and with it
    // the totals, survived.
    auto* currency = dynamic_cast<MirraCurrencyData*>(copy.get());
    ASSERT_NE(currency, nullptr) << "a clone is of its source's kind";
    EXPECT_EQ(currency->Value(), 42);
    EXPECT_EQ(currency->Min(), 10);
    EXPECT_EQ(currency->Max(), 50);
    EXPECT_EQ(currency->TotalIncome(), 5);
    EXPECT_EQ(currency->TotalSpending(), 3);
    EXPECT_TRUE(currency->Increase(100)) << "the copy keeps its source's room";
    EXPECT_EQ(currency->Value(), 50);
    EXPECT_TRUE(currency->Decrease(100));
    EXPECT_EQ(currency->Value(), 10) << "and its source's floor";

    // With levels of 10 starting at 0, value 25 lies in level 2, which starts at 20: (25 - 20) /
    // 10 = 0.5. The copy needs its table too, since adding 10 must bring it to 35 and level 3.
    auto table = std::make_shared<MirraNumericalLevelFixedIntervalConfigData>(0, true, 0, 10, 10);
    MirraNumericalLevelData level(25, table);
    auto levelCopy = level.Clone();
    auto* copied = dynamic_cast<MirraNumericalLevelData*>(levelCopy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->CurrLevel(), 2);
    EXPECT_FLOAT_EQ(copied->CurrLevelProgress(), 0.5f);
    EXPECT_TRUE(copied->Increase(10));
    EXPECT_EQ(copied->CurrLevel(), 3);
}

// The index is the number of whole intervals from the start value and is not capped by the full
// level, while the reported level is. Value 200 on the rising table has index 20 but level 10 with
// progress 1.
TEST(NumericalLevelTest, FixedIntervalTable) {
    const MirraNumericalLevelFixedIntervalConfigData rising(0, true, 0, 10, 10);
    // Values and levels both go down here: 75 is 25 below the start, so index 2, level 10 - 2 = 8,
    // which begins at 80, and progress (80 - 75) / 10 = 0.5.
    const MirraNumericalLevelFixedIntervalConfigData falling(100, false, 10, 0, 10);
    const MirraNumericalLevelFixedIntervalConfigData flat(0, true, 0, 10, 0);
    struct Case {
        const MirraNumericalLevelConfigData* table;
        std::int32_t value, index, level;
        float progress;
    };
    // A value before the start, such as -5 on the rising table, stays at index 0 with progress 0.
    // The flat table has interval 0, which must not be divided by; it answers index 0 and progress
    // 1.
    const std::vector<Case> cases = {
        {&rising, 25, 2, 2, 0.5f},    {&rising, -5, 0, 0, 0.0f},  {&rising, 0, 0, 0, 0.0f},
        {&rising, 200, 20, 10, 1.0f}, {&falling, 75, 2, 8, 0.5f}, {&falling, 100, 0, 10, 0.0f},
        {&falling, 0, 10, 0, 0.0f},  {&falling, -10, 11, 0, 1.0f},   {&flat, 35, 0, 0, 1.0f},
    };
    for (const Case& c : cases) {
        std::int32_t level = -99;
        EXPECT_EQ(c.table->GetLevelIndexByValue(c.value), c.index) << c.value;
        EXPECT_FLOAT_EQ(c.table->GetLevelProgress(c.value, level), c.progress) << c.value;
        EXPECT_EQ(level, c.level) << c.value;
    }
    EXPECT_EQ(rising.GetLevelData(2).First, 20);
    EXPECT_EQ(rising.GetLevelData(2).Second, 10);
    EXPECT_EQ(rising.GetLevelData(99).First, 100) << "clamped to the full level";
    EXPECT_EQ(falling.GetLevelData(8).First, 80);
    // The full level has to be used up before it counts as full: level 10 starts at 100 and lasts
    // 10, so 109 is not enough and 110 is. The falling table mirrors this, with 0 not yet full and
    // -10 full.
    EXPECT_TRUE(rising.LevelIsFull(110));
    EXPECT_FALSE(rising.LevelIsFull(109));
    EXPECT_TRUE(rising.LevelIsEmpty(-1));
    EXPECT_FALSE(rising.LevelIsEmpty(0));
    EXPECT_TRUE(falling.LevelIsFull(-10));
    EXPECT_FALSE(falling.LevelIsFull(0));
    EXPECT_TRUE(falling.LevelIsEmpty(101));
}

// Start values are running sums of the intervals, which a falling table subtracts: 10, 20, 30 give
// starts 0, 10, 30 or 0, -10, -30. The last interval contributes no start of its own, but it still
// sets where index 3 begins.
TEST(NumericalLevelTest, VariableIntervalTable) {
    const MirraNumericalLevelNonFixedIntervalConfigData rising(0, true, 1, 5, {10, 20, 30});
    const MirraNumericalLevelNonFixedIntervalConfigData falling(0, false, 1, 5, {10, 20, 30});
    const MirraNumericalLevelNonFixedIntervalConfigData empty(0, true, 1, 5, {});
    EXPECT_EQ(rising.LevelStartValues, (std::vector<std::int32_t>{0, 10, 30}));
    EXPECT_EQ(falling.LevelStartValues, (std::vector<std::int32_t>{0, -10, -30}));
    struct Case {
        const MirraNumericalLevelConfigData* table;
        std::int32_t value, index;
    };
    // Past the end the last interval repeats, so 60 to 89 is index 3 and 90 opens index 4. Before
    // the start the first one repeats: -10 to -1 is index -1 and -11 falls to -2. Unlike the fixed
    // table, the index does go below 0 here.
    const std::vector<Case> indexes = {
        {&rising, 35, 2},   {&rising, 60, 3},   {&rising, 89, 3},   {&rising, 90, 4},  {&rising, 9, 0},
        {&rising, 10, 1},   {&rising, -1, -1},  {&rising, -10, -1}, {&rising, -11, -2}, {&falling, -35, 2},
        {&falling, -60, 3}, {&falling, 1, -1},  {&falling, -9, 0},  {&empty, 50, 0},
    };
    for (const Case& c : indexes) {
        EXPECT_EQ(c.table->GetLevelIndexByValue(c.value), c.index) << c.value;
    }
    struct Data {
        const MirraNumericalLevelConfigData* table;
        std::int32_t index, first, interval;
    };
    // The reverse direction, from index to start and interval. Index 4 is two repeats of 30 past
    // the last start, 30 + 2 * 30 = 90, and index -2 is two repeats of 10 before the first, -20. A
    // table without intervals answers 0 and 0.
    const std::vector<Data> data = {
        {&rising, 4, 90, 30},  {&rising, 1, 10, 20},    {&rising, -2, -20, 10}, {&falling, 3, -60, 30},
        {&falling, -1, 10, 10}, {&empty, 3, 0, 0},
    };
    for (const Data& d : data) {
        const auto pair = d.table->GetLevelDataByIndex(d.index);
        EXPECT_EQ(pair.First, d.first) << d.index;
        EXPECT_EQ(pair.Second, d.interval) << d.index;
    }
    std::int32_t level = 0;
    // Value 35 is 5 into the level that starts at 30 and lasts 30.
    EXPECT_FLOAT_EQ(rising.GetLevelProgress(35, level), 5.0f / 30);
    EXPECT_EQ(level, 3) << "index 2 above start level 1";
}

TEST(NumericalLevelTest, TheLevelFollowsTheValue) {
    auto table = std::make_shared<MirraNumericalLevelFixedIntervalConfigData>(0, true, 1, 5, 100);
    MirraNumericalLevelData xp(0, table);
    EXPECT_EQ(xp.CurrLevel(), 1);
    // Value 250 is two whole hundreds plus 50, so level 1 + 2 = 3, half done. Taking 200 leaves
    // 50, back in level 1.
    xp.Increase(250);
    EXPECT_EQ(xp.CurrLevel(), 3);
    EXPECT_FLOAT_EQ(xp.CurrLevelProgress(), 0.5f);
    xp.Decrease(200);
    EXPECT_EQ(xp.CurrLevel(), 1);
    // The value stays 50 while the interval shrinks to 10, which makes index 5 and would be level
    // 6; the full level 5 caps it.
    xp.set_LevelConfigData(std::make_shared<MirraNumericalLevelFixedIntervalConfigData>(0, true, 1, 5, 10));
    EXPECT_EQ(xp.CurrLevel(), 5) << "the new table is applied at once";
}

class NumericalTimerTest : public hftest::EngineFixture {};

TEST_F(NumericalTimerTest, TargetsFollowTheLocalClock) {
    MirraTimerData timer(base::TimeSpan::FromHours(1), "Ready");
    EXPECT_TRUE(timer.IsTargetReached()) << "a timer that does not run has nothing to wait for";
    EXPECT_TRUE(timer.StartTimer());
    const base::DateTime target = timer.TargetTime();
    EXPECT_FALSE(timer.IsTargetReached());
    // Calling T the start, the target is T + 60 min and the clock now stands at T + 31. Shortening
    // the interval to 30 min pulls the target to T + 30, which has already passed.
    wallClock().Advance(base::TimeSpan::FromMinutes(31));
    EXPECT_FALSE(timer.IsTargetReached());
    timer.ChangeInterval(base::TimeSpan::FromMinutes(30), true);
    EXPECT_TRUE(timer.IsTargetReached()) << "the shorter interval has passed";
    EXPECT_EQ(timer.TargetTime(), target - base::TimeSpan::FromMinutes(30));
    timer.ChangeInterval(base::TimeSpan::FromMinutes(45), false);
    EXPECT_EQ(timer.TargetTime(), target - base::TimeSpan::FromMinutes(30)) << "the target stays";
    EXPECT_EQ(timer.IntervalString(), "00:45:00");
    timer.set_IntervalString("1.02:03:04");
    // 02:03:04 is 2 * 3600 + 3 * 60 + 4 = 7384 seconds on top of the one day.
    EXPECT_EQ(timer.IntervalTime(), base::TimeSpan::FromDays(1) + base::TimeSpan::FromSeconds(7384));
    timer.set_IntervalString("soon");
    EXPECT_EQ(timer.IntervalString(), "1.02:03:04");
    timer.ChangeTarget(base::TimeSpan::FromMinutes(5));
    // The span is added to the present target, 30 min before the original one, hence 25 min before
    // it.
    EXPECT_EQ(timer.TargetTime(), target - base::TimeSpan::FromMinutes(25));
    const MirraTimerData copy = timer.Clone();
    EXPECT_TRUE(copy.IsTiming());
    EXPECT_EQ(copy.TargetTime(), timer.TargetTime());
    EXPECT_EQ(copy.NotificationText(), "");
    // Reaching the target does not end the countdown; the timer keeps timing until FinishTimer is
    // called. FinishTimer counts every call, also on a timer already stopped, so two calls give 2.
    // The copy was taken earlier and keeps its own count.
    timer.ReachTargetNow();
    EXPECT_TRUE(timer.IsTargetReached());
    EXPECT_TRUE(timer.IsTiming());
    timer.FinishTimer();
    timer.FinishTimer();
    EXPECT_FALSE(timer.IsTiming());
    EXPECT_EQ(timer.FinishCount(), 2);
    EXPECT_EQ(copy.FinishCount(), 0);
    timer.ResetFinishCount();
    EXPECT_EQ(timer.FinishCount(), 0);
}

class CurrencyStateModelTest : public fw::testdata::GameDbTest {
protected:
    void SetUp() override {
        GameDbTest::SetUp();
        // Bound without ownership, because the database belongs to the base fixture, which closes
        // its own setup and teardown around this one.
        binder.Bind<fw::IGameDB>().ToValue(inject::NonOwning<fw::IGameDB>(db.get()));
        binder.Bind<fw::SyncStatesSignal>().ToSingleton();
        binder.Bind<MirraCurrencyStateModel>().ToSingleton();
        model = binder.GetInstance<MirraCurrencyStateModel>();
    }
    void TearDown() override {
        // The model works on the base fixture's database, so both it and its binding are let go
        // before that fixture is torn down.
        model.reset();
        binder.Unbind<MirraCurrencyStateModel>();
        GameDbTest::TearDown();
    }
    // Reads the saved row straight from the database file, so what it shows does not depend on the
    // model's memory.
    nlohmann::json Stored() {
        return nlohmann::json::parse(fw::testdata::QueryText(
            dbFile, "SELECT state_data FROM state WHERE state_id = 'mirraCurrencyState'"));
    }
    // A second model on the same database, wired by hand in place of the binder, which would hand
    // back the singleton. Init without arguments loads the record; the overload with a key sets a
    // range.
    std::shared_ptr<MirraCurrencyStateModel> Reload() {
        auto fresh = std::make_shared<MirraCurrencyStateModel>();
        fresh->_gameDB = inject::NonOwning<fw::IGameDB>(db.get());
        fresh->Init();
        return fresh;
    }
    inject::InjectionBinder binder;
    std::shared_ptr<MirraCurrencyStateModel> model;
};

TEST_F(CurrencyStateModelTest, AKeyFirstMetRefusesIncreasesUntilItHasARangeAndStillSaves) {
    EXPECT_FALSE(model->Increase("gems", 5));
    EXPECT_EQ(model->GetValue("gems"), 0);
    // The refused increase still wrote the row, with the range at 0 to 0, which left no room for
    // the 5.
    EXPECT_EQ(Stored()["dataDic"]["gems"], (nlohmann::json{{"Value", 0}, {"Min", 0}, {"Max", 0},
                                                           {"TotalSpending", 0}, {"TotalIncome", 0}}));
    // This range is not saved by itself and reaches the database with the next increase. From 10,
    // adding 95 fits only 90, then 30 is spent: value 70, income 90, spending 30.
    model->Init("gems", 10, 0, 100);
    EXPECT_TRUE(model->Increase("gems", 95));
    EXPECT_TRUE(model->Decrease("gems", 30));
    EXPECT_EQ(model->GetValue("gems"), 70);
    auto next = Reload();
    EXPECT_EQ(next->GetValue("gems"), 70);
    EXPECT_EQ(next->GetTotalIncome("gems"), 90);
    EXPECT_EQ(next->GetTotalSpending("gems"), 30);
    EXPECT_TRUE(next->Increase("gems", 50)) << "the stored range is read back";
    EXPECT_EQ(next->GetValue("gems"), 100);
}

// Changing a copy must leave the model alone. The model holds 10 + 1 = 11; the record copy goes on
// to 16 and the entry copy down to 0, and neither shows in the model.
TEST_F(CurrencyStateModelTest, CopiesOfTheRecordKeepTheirBounds) {
    model->Init("coins", 10, 0, 20);
    model->Increase("coins", 1);
    MirraCurrencyStateData copy = model->GetState();
    ASSERT_EQ(copy.dataDic.count("coins"), 1u);
    EXPECT_TRUE(copy.dataDic["coins"].Increase(5));
    EXPECT_EQ(copy.dataDic["coins"].Value(), 16);
    EXPECT_EQ(model->GetValue("coins"), 11) << "the held record is not the copy";
    MirraCurrencyData entry = model->GetData("coins");
    EXPECT_EQ(entry.Max(), 20);
    EXPECT_TRUE(entry.Decrease(11));
    EXPECT_EQ(copy.ToLogString(), "mirraCurrencyState: data cout [1]");
    // SetInfinity saves on its own, so a reloaded model sees it without any further change.
    EXPECT_TRUE(model->SetInfinity("coins", true));
    EXPECT_TRUE(Reload()->IsInfinity("coins"));
    EXPECT_TRUE(model->IsSufficient("coins", 1000000));
}

} // namespace
} // namespace studio
