// The wheels' table and roll: slots read from "SpinDatas", the weighted roll at its bounds, the
// name pools of "Material" and "Resource" slots.

#include "game/store/wheels/GameWheelBasePopup.h"
#include "game/store/wheels/tests/WheelTestSupport.h"
#include "runtime/engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Builds a wheel straight from chances: slot i gets the key of its index, "Coin" and the value i.
// The chances go in as given, without being scaled to 100, so the roll can be tested on wheels
// that sum to less or more.
game::SpinWheelData WheelDataChances(const std::vector<float>& chances) {
    game::SpinWheelData wheel;
    for (std::size_t i = 0; i < chances.size(); ++i) {
        wheel.insert({std::to_string(i), game::SpinWheelItem{"Coin", static_cast<int>(i), chances[i]}});
    }
    return wheel;
}

struct WheelDataRollCase {
    const char* what;
    std::vector<float> chances;
    // Percent points on the same 0 to 100 scale as the chances, handed to the roll directly.
    float roll;
    int slot;
};

// GetRandomIndex takes the roll as an argument, so each bound can be hit exactly instead of
// waiting for the generator to land on it.
TEST(WheelDataRoll, TheRollPicksTheFirstSlotWhoseRunningSumReachesIt) {
    // 100/12 has no exact float, so twelve of them need not add up to exactly 100. The top case
    // expects slot 11 whichever side the rounding falls.
    const std::vector<float> even(12, 100.0f / 12.0f);
    // Running sums are 10, 30, 60 and 100. A roll of 30 stops at slot 1 and 100 at slot 3, while
    // 10.001 has just passed slot 0.
    const std::vector<float> tenTwenty = {10, 20, 30, 40, 0, 0, 0, 0, 0, 0, 0, 0};
    // The sums stop at 80 from slot 7 on, so a roll of 80.5 is reached by no slot and falls
    // through to the last one.
    const std::vector<float> short80 = {10, 10, 10, 10, 10, 10, 10, 10, 0, 0, 0, 0};
    // The sums are 60, then 120. A roll of 100 is already covered at slot 1, and since rolls end
    // at 100 the ten slots after it cannot come up.
    const std::vector<float> over = {60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60};
    // The first sum is 0, which a roll of exactly 0 already reaches; 0.001 passes it and lands in
    // slot 1, whose sum is 50.
    const std::vector<float> zeroFirst = {0, 50, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const WheelDataRollCase cases[] = {
        {"a roll of 0 takes slot 0 even at chance 0", zeroFirst, 0.0f, 0},
        {"just above 0 skips the empty slot", zeroFirst, 0.001f, 1},
        {"a roll equal to a running sum takes the lower slot", tenTwenty, 10.0f, 0},
        {"just above it takes the next", tenTwenty, 10.001f, 1},
        {"the second sum", tenTwenty, 30.0f, 1},
        {"100 on a full wheel", tenTwenty, 100.0f, 3},
        {"the rest of a short wheel goes to slot 11", short80, 80.5f, 11},
        {"100 on a short wheel", short80, 100.0f, 11},
        {"slots after the sum reached 100 are never chosen", over, 100.0f, 1},
        {"even chances, the top", even, 100.0f, 11},
        {"even chances, the bottom", even, 0.0f, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(game::GameWheelBasePopup::GetRandomIndex(WheelDataChances(c.chances), c.roll), c.slot) << c.what;
    }
}

// Checks two things over 500 draws: the same seed gives the same list, and only the two slots with
// a chance come up.
TEST(WheelDataRoll, SeededRollsRepeatAndNeverPickAnUnreachableSlot) {
    const auto wheel = WheelDataChances({0, 50, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    auto draw = [&wheel] {
        std::vector<int> slots;
        for (int i = 0; i < 500; ++i) {
            slots.push_back(game::GameWheelBasePopup::GetRandomIndex(wheel, engine::Random::Range(0.0f, 100.0f)));
        }
        return slots;
    };
    engine::Random::InitState(7);
    const auto first = draw();
    // The first run moved the generator on, so it must be seeded again before the second run can
    // match.
    engine::Random::InitState(7);
    EXPECT_EQ(draw(), first);
    const std::set<int> seen(first.begin(), first.end());
    // Equality of the sets also demands that both 50% slots were drawn, not merely that no empty
    // slot was.
    EXPECT_EQ(seen, (std::set<int>{1, 2}));
}

class WheelDataTableTest : public wheeltest::WheelWorldTest {};

TEST_F(WheelDataTableTest, AWheelHasTwelveSlotsInOrderWithTheirValuesAndChances) {
    const game::SpinWheelData wheel = Table().GetDailySpinWheelData(1);
    ASSERT_EQ(wheel.size(), 12u);
    // Counts along with the iteration, so the wheel must yield "10" after "9"; plain text order
    // would put "10" straight after "1".
    int index = 0;
    for (const auto& [key, item] : wheel) {
        EXPECT_EQ(key, std::to_string(index));
        EXPECT_EQ(item.Value, index == 0 ? 150 : index);
        EXPECT_FLOAT_EQ(item.chance, index == 0 ? 100.0f : 0.0f);
        ++index;
    }
    EXPECT_EQ(Table().GetNextDailyWheelTime(), 24);
    EXPECT_EQ(Table().GetPremiumSPinCount(), 3);
    EXPECT_EQ(Table().GetPremiumWheelData(1, 2).begin()->second.Value, 40);
    EXPECT_EQ(Table().GetBounsLevelIndex(3), 1);
    EXPECT_EQ(Table().GetBounsLevelIndex(99), 0);
}

// With two Material slots and only Wheat and Carrot accepted at level 3, the pair must use up both
// names. Independent draws would collide about half the time, so twenty seeds would expose a
// repeat.
TEST_F(WheelDataTableTest, MaterialSlotsOfOneWheelDrawDifferentUnlockedNames) {
    LoadSpinTable(wheeltest::SpinTable({"Material,2,50%", "Material,3,50%"}));
    for (int seed = 0; seed < 20; ++seed) {
        engine::Random::InitState(seed);
        const game::SpinWheelData wheel = Table().GetDailySpinWheelData(3);
        const std::string a = wheel.find("0")->second.name;
        const std::string b = wheel.find("1")->second.name;
        EXPECT_NE(a, b) << "seed " << seed;
        for (const std::string& name : {a, b}) {
            EXPECT_TRUE(name == "Wheat" || name == "Carrot") << name << " is not unlocked at level 3";
        }
    }
}

// When the player's level unlocks no name, the pool falls back to the one with the lowest level
// instead of an empty name, and logs it.
TEST_F(WheelDataTableTest, APoolWithNothingUnlockedGivesTheLowestLevelName) {
    EXPECT_EQ(Table().GetMaterial(0), "Wheat");
    EXPECT_EQ(Table().GetResource(0), "Plain Wheat Bag");
    EXPECT_GE(CountLog("no name of [Game Material] is unlocked at level 0"), 1);
    // The same fallback has to hold when the name is drawn while building a wheel, not just when
    // the pool is asked directly.
    LoadSpinTable(wheeltest::SpinTable({"Resource,5,100%"}));
    EXPECT_EQ(Table().GetDailySpinWheelData(0).find("0")->second.name, "Plain Wheat Bag");
}

// "lots" is not a number, so slot 0 comes out with an empty name and value 0. It still takes its
// place: dropping it would shift the rest, and slot 5 would no longer hold 5.
TEST_F(WheelDataTableTest, ABrokenSlotCellGivesNothingAndKeepsTheOtherSlotsInPlace) {
    LoadSpinTable(wheeltest::SpinTable({"Coin,lots,100%"}));
    const game::SpinWheelData wheel = Table().GetDailySpinWheelData(1);
    ASSERT_EQ(wheel.size(), 12u);
    EXPECT_EQ(wheel.find("0")->second.name, "");
    EXPECT_EQ(wheel.find("0")->second.Value, 0);
    EXPECT_EQ(wheel.find("5")->second.Value, 5);
    EXPECT_GE(CountLog("is not \"name,value,chance\""), 1);
}

TEST_F(WheelDataTableTest, AStoredWheelReadsBackAndADamagedOneIsRebuilt) {
    const game::SpinWheelData wheel = Table().GetDailySpinWheelData(1);
    EXPECT_EQ(game::FromRecord(game::ToRecord(wheel), "test"), wheel);
    game::SpinWheelRecord damaged = game::ToRecord(wheel);
    // One unreadable slot makes the whole wheel read as empty, even though the other eleven are
    // intact. The second argument of FromRecord is the label that opens the log line.
    damaged["3"] = json::Tree("not a slot");
    EXPECT_TRUE(game::FromRecord(damaged, "WheelDataTest").empty());
    EXPECT_GE(CountLog("WheelDataTest: the stored wheel slot [3] does not read"), 1);
}

// Every wheel is the twelve keys "0" to "11": a stored one of another shape reads as damaged
// (empty, so its popup builds a new one) instead of showing a wheel that cannot spin.
TEST_F(WheelDataTableTest, AStoredWheelThatIsNotTheTwelveSlotsReadsAsDamaged) {
    const game::SpinWheelRecord full = game::ToRecord(Table().GetDailySpinWheelData(1));
    ASSERT_EQ(full.size(), 12u);
    game::SpinWheelRecord eleven = full;
    eleven.erase("11");
    game::SpinWheelRecord thirteen = full;
    // The extra slot is a valid copy of slot 0, so the count and the key are the only things
    // wrong.
    thirteen["12"] = full.find("0")->second;
    game::SpinWheelRecord shifted;
    for (int slot = 1; slot <= 12; ++slot) {
        // The remainder maps key "12" to slot 0's content (12 % 12 = 0). The record still has
        // twelve readable slots, so a check of the count alone would accept it although "0" is
        // missing.
        shifted[std::to_string(slot)] = full.find(std::to_string(slot % 12))->second;
    }
    game::SpinWheelRecord reordered;
    // The right keys stored from 11 down to 0: the order of storing is no damage, and reading must
    // put them back in slot order.
    for (int slot = 11; slot >= 0; --slot) {
        reordered[std::to_string(slot)] = full.find(std::to_string(slot))->second;
    }
    struct Case {
        const char* name;
        game::SpinWheelRecord stored;
        bool damaged;
    };
    for (const Case& c : {Case{"eleven slots", eleven, true}, Case{"thirteen slots", thirteen, true},
                          Case{"keys 1 to 12", shifted, true}, Case{"the twelve keys out of order", reordered, false}}) {
        SCOPED_TRACE(c.name);
        const game::SpinWheelData wheel = game::FromRecord(c.stored, "WheelDataTest");
        EXPECT_EQ(wheel.empty(), c.damaged);
        if (!c.damaged) {
            ASSERT_EQ(wheel.size(), 12u);
            EXPECT_EQ(wheel.begin()->first, "0") << "read in slot order";
        }
    }
    EXPECT_TRUE(game::FromRecord({}, "WheelDataTest").empty()) << "an empty stored wheel means a new one";
}

} // namespace
