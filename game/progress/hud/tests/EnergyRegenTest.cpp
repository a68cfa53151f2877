// Energy regeneration: the once-a-second tick, the catch-up after time away, what is stored, what
// the analytics event reports, and what the energy bar shows.
#include "analytics/MirraFlurry.h"
#include "game/core/ComEnergyUpdateTool.h"
#include "game/core/tests/GoodsTestSupport.h"
#include "game/progress/hud/UiEnergyControl.h"

#include <gtest/gtest.h>

#include <any>

namespace hudtest {

using Tool = game::ComEnergyUpdateTool;

// One row for CatchUp: the energy and the seconds already carried towards the next point, the
// seconds away, and both numbers afterwards. A negative elapsed stands for a clock set back.
struct CatchUpCase {
    const char* name;
    int energy;
    float progress;
    double elapsed;
    int energyAfter;
    float progressAfter;
};

class EnergyCatchUpTest : public ::testing::TestWithParam<CatchUpCase> {};

// The maximum of 300 and the interval of 180 s are the same for each row, so the rows differ in
// the starting state and the time away alone.
TEST_P(EnergyCatchUpTest, WholeIntervalsThenTheCarriedProgress) {
    const CatchUpCase& c = GetParam();
    const Tool::CatchUpResult r = Tool::CatchUp(c.energy, 300, c.progress, c.elapsed, 180.0f);
    EXPECT_EQ(r.energy, c.energyAfter);
    EXPECT_NEAR(r.progress, c.progressAfter, 1e-3);
}

// 1000 s hold five whole intervals of 180 s and leave 100 s; with the 100 s carried that makes 200
// s, so a sixth point comes and 20 s remain. Going back 200 s starts two intervals, which costs
// two points and leaves 2 x 180 - 200 = 160 s. At the maximum the remainder of the division is
// still returned, 100 s for 100000 s. 1e12 s make over five billion intervals, more than a 32-bit
// int holds, so the clamp must come before any narrowing to int.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnergyCatchUpTest,
    ::testing::Values(CatchUpCase{"AwayForAThousandSeconds", 10, 100.0f, 1000.0, 16, 20.0f},
                      CatchUpCase{"ShortAbsenceOnlyMovesProgress", 10, 20.0f, 50.0, 10, 70.0f},
                      CatchUpCase{"StopsAtTheMaximum", 298, 0.0f, 100000.0, 300, 100.0f},
                      CatchUpCase{"AboveTheMaximumIsKept", 350, 0.0f, 1000.0, 350, 100.0f},
                      CatchUpCase{"AClockSetBackRemovesPerStartedInterval", 10, 0.0f, -200.0, 8, 160.0f},
                      CatchUpCase{"AClockSetBackNeverGoesBelowZero", 1, 0.0f, -10000.0, 0, 80.0f},
                      CatchUpCase{"YearsAwayDoNotOverflow", 0, 0.0f, 1e12, 300, 100.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// Each call stands for one second and returns true on the call that adds a point, so the loops
// count the calls that returned false and the checks add the last one.
TEST(EnergyTickTest, APointArrivesAfterTheIntervalAndTheSurplusCarries) {
    int energy = 10;
    float progress = 0.0f;
    int ticks = 0;
    while (!Tool::TickStep(energy, progress, 300, 180.0f, true)) {
        ++ticks;
    }
    // After 180 calls the progress equals the interval, which is not yet greater; call 181 adds
    // the point and carries 1 s. The second round therefore starts at 1 and needs 180 calls.
    EXPECT_EQ(ticks + 1, 181) << "the test is 'greater than' the interval";
    EXPECT_EQ(energy, 11);
    int next = 0;
    while (!Tool::TickStep(energy, progress, 300, 180.0f, true)) {
        ++next;
    }
    EXPECT_EQ(next + 1, 180);

    energy = 300;
    progress = 50.0f;
    EXPECT_FALSE(Tool::TickStep(energy, progress, 300, 180.0f, true));
    EXPECT_EQ(progress, 0.0f) << "at the maximum nothing accumulates";
    energy = 5;
    // One more second would reach 180.5 and pass the interval, so the false flag alone holds the
    // point back.
    progress = 179.5f;
    EXPECT_FALSE(Tool::TickStep(energy, progress, 300, 180.0f, false))
        << "nothing before the first-time flow";
    EXPECT_EQ(energy, 5);
}

// 90061 s are 25 hours, 1 minute and 1 second: hours run on past 24 and do not turn into days. A
// negative time shows as zero.
TEST(EnergyCountdownTest, HoursMinutesAndSeconds) {
    EXPECT_EQ(game::UiEnergyControl::CountdownText(143.0f), "00:02:23");
    EXPECT_EQ(game::UiEnergyControl::CountdownText(90061.0f), "25:01:01");
    EXPECT_EQ(game::UiEnergyControl::CountdownText(-5.0f), "00:00:00");
}

// Runs the real tool component against a test record and design data, and collects the amount of
// each energy transaction in gains_, in the order sent.
class EnergyToolTest : public goodstest::GoodsWorldTest {
protected:
    void SetUp() override {
        GoodsWorldTest::SetUp();
        // Three minutes a point is the 180 s that the tests below expect from refillDuration.
        game::GameAssetsControl::InitGLD("general",
                                         "Max energy,300\n"
                                         "1 energy gained every (min),3\n",
                                         "");
        analytics::MirraFlurry::set_EventListener(
            [this](const std::string& name, const analytics::MirraFlurry::Parameters& p) {
                if (name == "transaction") {
                    gains_.push_back(EnergyReceived(p));
                }
            });
        record().set_FlowStep(7);
        // Differs from the 300 in the design data, so a test can tell whether the tool took the
        // design value or kept the old one.
        record().energyMax = 100;
    }
    void TearDown() override {
        // The tool saves the record when it goes: before the database does.
        for (auto* tool : engine::Object::FindObjectsOfType<Tool>()) {
            // The tool must be gone before the base class tears down, so this does not wait for a
            // later frame.
            engine::Object::DestroyImmediate(tool->gameObject());
        }
        // The listener holds this fixture's pointer and the interval is class-wide; both would
        // reach into the next test if they were not put back.
        analytics::MirraFlurry::set_EventListener(nullptr);
        Tool::set_refillDuration(180.0f);
        GoodsWorldTest::TearDown();
    }
    // Unwraps productsReceived, the first of virtualCurrencies and its virtualCurrency, down to
    // the amount. A missing key or a different stored type throws in at() or any_cast, so the
    // nesting and the exact types of the event are checked too.
    static int EnergyReceived(const analytics::MirraFlurry::Parameters& p) {
        const auto& received = std::any_cast<const fw::AnalyticsParameters&>(p.at("productsReceived"));
        const auto& list = std::any_cast<const std::vector<std::any>&>(received.at("virtualCurrencies"));
        const auto& entry = std::any_cast<const fw::AnalyticsParameters&>(list.at(0));
        const auto& currency =
            std::any_cast<const fw::AnalyticsParameters&>(entry.at("virtualCurrency"));
        EXPECT_EQ(std::any_cast<std::string>(currency.at("virtualCurrencyName")), "Energy");
        EXPECT_EQ(std::any_cast<std::string>(p.at("missionID")), "NA");
        return std::any_cast<int>(currency.at("virtualCurrencyAmount"));
    }
    // Adding the component does not start it; the frame step does, and the start is where the
    // catch-up runs.
    Tool* StartTool() {
        auto* tool = engine::GameObject::Create("EnergyTool")->AddComponent<Tool>();
        StepFrames(1);
        return tool;
    }

    std::vector<int> gains_;
};

TEST_F(EnergyToolTest, TheStartCatchesUpTheTimeAwayAndReportsTheWholeGain) {
    record().set_energy(10);
    record().set_curEnergyProgress(100.0f);
    record().set_energyRefillTime(record().nowTime().AddSeconds(-1000));
    record().SaveState();
    auto* hud = engine::GameObject::Create("Hud");
    auto* bar = hud->AddComponent<game::UiEnergyControl>();
    StepFrames(1);

    StartTool();
    EXPECT_EQ(record().energyMax, 300) << "the maximum comes from the design data";
    EXPECT_FLOAT_EQ(Tool::refillDuration(), 180.0f);
    const auto stored = Reloaded();
    EXPECT_EQ(stored.energy, 16) << "five whole intervals and one from the carried progress";
    // The tolerance leaves room for a little time passing between the stamp above and the start's
    // own reading of the clock.
    EXPECT_NEAR(stored.curEnergyPrgress, 20.0f, 1.5f);
    ASSERT_FALSE(gains_.empty());
    EXPECT_EQ(gains_.front(), 6) << "the event reports everything the catch-up added";

    // The number counts up over kCountTime, so the text is read just after that has run out.
    StepSeconds(game::UiEnergyControl::kCountTime + 0.05f);
    EXPECT_EQ(bar->valueText, "16/300");
    EXPECT_TRUE(bar->countdownVisible);
}

TEST_F(EnergyToolTest, FocusCatchesUpOnlyAfterTheStartAndOneToolRuns) {
    record().set_energy(10);
    record().set_curEnergyProgress(0.0f);
    record().set_energyRefillTime(record().nowTime());
    // StartTool is not used here, because its frame step would run the start before the early
    // focus can be tried.
    auto* tool = engine::GameObject::Create("EnergyTool")->AddComponent<Tool>();
    ASSERT_FALSE(tool->haveInit);
    record().set_energyRefillTime(record().nowTime().AddSeconds(-720));
    tool->OnApplicationFocus(true);
    EXPECT_EQ(record().energy(), 10) << "focus before the start does nothing";
    StepFrames(1);
    EXPECT_EQ(record().energy(), 14) << "the start caught up 720 s";

    // 360 s are two more intervals, from 14 to 16.
    record().set_energyRefillTime(record().nowTime().AddSeconds(-360));
    tool->OnApplicationFocus(true);
    EXPECT_EQ(Reloaded().energy, 16) << "a focus gain after the start catches up and saves";

    // The second tool is removed when it starts, so it is held by a Ref that can be asked whether
    // the object still lives; a raw pointer would dangle.
    engine::Ref<Tool> second(engine::GameObject::Create("EnergyTool2")->AddComponent<Tool>());
    StepFrames(1);
    EXPECT_FALSE(second.IsAlive());
    EXPECT_EQ(Tool::instance(), tool);
    EXPECT_EQ(record().energy(), 16) << "the removed tool caught up nothing";
}

TEST_F(EnergyToolTest, TheTickRegeneratesOnePointPerIntervalAndSavesPeriodically) {
    record().set_energy(10);
    record().set_curEnergyProgress(0.0f);
    record().set_energyRefillTime(record().nowTime());
    StartTool();
    // 179.5 s stay short of the interval, and the next 2 s bring the total to 181.5, past the
    // 181st tick that adds the point. The 60 s after that are too few for another point, so the
    // saved value must be 11.
    StepSeconds(179.5f, 0.25f);
    EXPECT_EQ(record().energy(), 10);
    StepSeconds(2.0f, 0.25f);
    EXPECT_EQ(record().energy(), 11);
    EXPECT_EQ(gains_.back(), 1);
    StepSeconds(60.0f, 0.25f);
    EXPECT_EQ(Reloaded().energy, 11) << "the periodic save has it";
}

// Neither the text x nor an interval of 0 can be used, so the 180 s and the maximum of 100 stay.
// 400 s away are then two whole intervals, from 10 to 12.
TEST_F(EnergyToolTest, ABrokenIntervalKeepsTheOneInUse) {
    game::GameAssetsControl::InitGLD("general", "Max energy,x\n1 energy gained every (min),0\n", "");
    record().set_energy(10);
    record().set_energyRefillTime(record().nowTime().AddSeconds(-400));
    StartTool();
    EXPECT_FLOAT_EQ(Tool::refillDuration(), 180.0f);
    EXPECT_EQ(record().energyMax, 100);
    EXPECT_EQ(record().energy(), 12);
    ExpectLogContains("1 energy gained every (min)");
}

TEST_F(EnergyToolTest, AnIntervalTheABTestSetBeforeTheToolStartsIsKept) {
    Tool::set_refillDuration(60.0f);
    record().set_energy(10);
    record().set_energyRefillTime(record().nowTime().AddSeconds(-300));
    StartTool();
    EXPECT_FLOAT_EQ(Tool::refillDuration(), 60.0f) << "the design value must not replace the test's";
    EXPECT_EQ(record().energyMax, 300) << "the maximum still comes from the design data";
    EXPECT_EQ(Reloaded().energy, 15) << "five minutes away at one point a minute";
    // At 60 s a point the tick needs 61 calls, again because the progress must be greater than the
    // interval.
    StepSeconds(61.5f, 0.25f);
    EXPECT_EQ(record().energy(), 16) << "the tick uses the test's interval too";
}

} // namespace hudtest
