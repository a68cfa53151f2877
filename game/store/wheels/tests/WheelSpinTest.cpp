// Spinning: the daily wheel pays once per cycle and moves the cycle on in the same save; a premium
// spin is paid from the award and origin kept in the record, its count never going below 0.

#include "game/core/GameRecordStateModel.h"
#include "game/store/wheels/GamePremiumWheelPopup.h"
#include "game/store/wheels/GameSpinWheelPopupControl.h"
#include "game/store/wheels/GameSpinWheelUIButtonControl.h"
#include "game/store/wheels/tests/WheelTestSupport.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/EventData.h"

#include <gtest/gtest.h>

namespace {

// A record without the key reads as state 0, the same as one that stored 0, so the tests can
// compare states without first checking that the key exists.
int WheelSpinState(const game::GameRecordData& data) {
    const int* state = data.intKeyValueDic.get("SpinWheelState");
    return state ? *state : 0;
}

class WheelSpinTest : public wheeltest::WheelWorldTest {
protected:
    // The base setup must run first, since it loads the spin table and starts the goods. The due
    // time is then put one second into the past, so a daily spin is available at once, and the
    // save lets Reloaded() start from the same values.
    void SetUp() override {
        WheelWorldTest::SetUp();
        record().set_IsCanShowSpinWheel(true);
        record().set_SpinWheelState(0);
        record().set_NextDailySpinTime(record().nowTime().AddSeconds(-1));
        record().SaveState();
    }
    // The 30 frames run before the popup is returned, so callers can read its datas straight away.
    // The pointer is a plain view of a component on the new game object; don't use it after that
    // object is destroyed.
    template <class T> T* OpenWheel(const char* name) {
        auto* popup = engine::GameObject::Create(name)->AddComponent<T>();
        StepFrames(30);
        return popup;
    }
};

TEST_F(WheelSpinTest, TheDailySpinPaysOnceAndUsesTheCycleInOneSave) {
    const int coins = record().coinNum();
    auto* wheel = OpenWheel<game::GameSpinWheelPopupControl>("SpinWheelPopup");
    ASSERT_EQ(wheel->datas.size(), 12u);
    EXPECT_EQ(Reloaded().dailySpinDataDic.size(), 12u); // the wheel shown is the stored one
    // Logging starts only after the wheel is open, so the writes examined below come from the
    // click onwards and not from building the wheel. It creates a table under a fixed name, so
    // call it once per database.
    RecordWrites();
    wheel->OnWheelButtonClick();

    // Whichever write a kill came after, the next start reads the award and the used spin together.
    const auto writes = Writes();
    ASSERT_FALSE(writes.empty());
    for (const auto& data : writes) {
        // Each logged write must be wholly before or wholly after the spin. A write with the 150
        // coins but still in state 0 fails here, because a start from it would offer the same paid
        // wheel again.
        const bool paid = data.coinNum == coins + 150;
        EXPECT_TRUE(paid || data.coinNum == coins) << data.coinNum;
        EXPECT_EQ(paid, WheelSpinState(data) == 1);
        EXPECT_EQ(paid, data.dailySpinDataDic.empty());
    }
    const game::GameRecordData stored = Reloaded();
    EXPECT_EQ(stored.coinNum, coins + 150);
    EXPECT_EQ(WheelSpinState(stored), 1);
    // The 3 spins and the 24 hours below come from the "Spins,3" and "Hours,24" rows of the test
    // table. The tolerance of 0.01 hours leaves 36 seconds for time passing between the spin and
    // the check.
    EXPECT_EQ(stored.spinPremiumCount, 3);
    EXPECT_TRUE(stored.isCanPremiumSPin);
    EXPECT_TRUE(stored.isAutoOpenPremiumSPin);
    EXPECT_FALSE(stored.isFirstSpin);
    EXPECT_NEAR((stored.nextDailySpinTime - record().nowTime()).TotalHours(), 24.0, 0.01);

    // The same wheel shown again (a stale queue entry, a second tap) cannot spin the cycle again.
    wheel->isCanClickSpin = true;
    wheel->spinning = false;
    wheel->OnSpinWheel(1);
    auto* again = OpenWheel<game::GameSpinWheelPopupControl>("SpinWheelPopup");
    again->OnWheelButtonClick();
    EXPECT_EQ(Reloaded().coinNum, coins + 150);
    EXPECT_EQ(record().coinNum(), coins + 150);
}

TEST_F(WheelSpinTest, AWheelIntervalFromTheTableAtOrPastItsRangeStillPaysAndSavesTheSpinOnce) {
    const base::DateTime now = record().nowTime();
    struct Case {
        const char* what;
        const char* hours;
        int expectedYear; // of the next spin; 0 = 24 hours on
    };
    // 2147483647 hours is roughly 245,000 years, so the sum leaves the calendar and the expected
    // date sits at its last year, 9999; the negative count ends at year 1. The middle value
    // doesn't fit a 32-bit int, so the default of 24 hours applies.
    const Case cases[] = {
        {"the largest count", "2147483647", 9999},
        {"past the reader's range: the table's default", "99999999999", 0},
        {"negative-huge", "-2147483648", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string table = wheeltest::SpinTable();
        const std::string day = "Next Daily Wheel Time\nHours,24\n";
        // The text searched for must match the table built by SpinTable() exactly. If that layout
        // changes, find() returns npos and replace() throws, so the case fails instead of quietly
        // testing the ordinary 24 hours.
        table.replace(table.find(day), day.size(),
                      std::string("Next Daily Wheel Time\nHours,") + c.hours + "\n");
        LoadSpinTable(table);
        // The previous case left the cycle spent and the next spin as far off as year 9999, so
        // both are put back before the wheel opens again.
        record().set_SpinWheelState(0);
        record().set_NextDailySpinTime(now.AddSeconds(-1));
        record().SaveState();
        const int coins = record().coinNum();
        auto* wheel = OpenWheel<game::GameSpinWheelPopupControl>("SpinWheelPopup");
        ASSERT_EQ(wheel->datas.size(), 12u);
        EXPECT_NO_THROW(wheel->OnSpinWheel(1));
        EXPECT_FALSE(record().SaveHeld()) << "no save is left held";
        const game::GameRecordData stored = Reloaded();
        EXPECT_EQ(stored.coinNum, coins + 150) << "the award is stored";
        EXPECT_EQ(WheelSpinState(stored), 1) << "with its cycle change";
        if (c.expectedYear == 0) {
            EXPECT_NEAR((stored.nextDailySpinTime - now).TotalHours(), 24.0, 0.01);
        } else {
            EXPECT_EQ(stored.nextDailySpinTime.Year(), c.expectedYear);
        }
        // The next save after it is written, not held.
        record().set_coinNum(record().coinNum() + 1);
        record().SaveState();
        EXPECT_EQ(Reloaded().coinNum, coins + 151);
        // The popup goes away, with a frame run after it, before the next case opens its own. The
        // wheel pointer must not be used past this point.
        engine::Object::Destroy(wheel->gameObject());
        StepFrames(1);
    }
}

TEST_F(WheelSpinTest, GoodsAndEnergyFromTheDailyWheelPassTheSiloAndTheEnergyMaximum) {
    struct Case {
        const char* slot;
        const char* name;
    } cases[] = {{"Energy,400,100%", "Energy"}, {"Wheat,500,100%", "Wheat"}};
    for (const auto& c : cases) {
        // The given slot carries the whole 100% in both the daily and the first-time wheel, so the
        // roll is certain whichever of the two is used.
        LoadSpinTable(wheeltest::SpinTable({c.slot}));
        // A wheel kept in the record is shown again instead of a new one, so it is emptied here to
        // make the popup build from the table just loaded.
        record().Record().dailySpinDataDic.clear();
        record().set_SpinWheelState(0);
        record().set_NextDailySpinTime(record().nowTime().AddSeconds(-1));
        const int energy = record().energy();
        const int wheat = Count("Wheat");
        auto* wheel = OpenWheel<game::GameSpinWheelPopupControl>("SpinWheelPopup");
        wheel->OnWheelButtonClick();
        // Energy is a field of the record and is read back from storage, while wheat is counted
        // through the goods inventory. Both expect the full amount on top of the old one, with
        // nothing cut off.
        if (std::string(c.name) == "Energy") {
            EXPECT_EQ(Reloaded().energy, energy + 400);
        } else {
            EXPECT_EQ(Count("Wheat"), wheat + 500);
        }
    }
}

TEST_F(WheelSpinTest, ClosingWithoutSpinningKeepsTheWheelAndTheCycle) {
    auto* wheel = OpenWheel<game::GameSpinWheelPopupControl>("SpinWheelPopup");
    // This is a copy, taken before closing, so the comparison doesn't depend on the first popup
    // still existing.
    const game::SpinWheelData shown = wheel->datas;
    wheel->CloseBtnClick();
    StepFrames(60);
    EXPECT_EQ(WheelSpinState(Reloaded()), 0);
    auto* reopened = OpenWheel<game::GameSpinWheelPopupControl>("SpinWheelPopup");
    EXPECT_EQ(reopened->datas, shown);
}

TEST_F(WheelSpinTest, AShortLastFlickStepLeavesTheWheelWhereItWasDraggedALongOneSpinsAndPays) {
    const int coins = record().coinNum();
    auto* wheel = OpenWheel<game::GameSpinWheelPopupControl>("SpinWheelPopup");
    // The first point begins the drag, the ones between are drag steps, and the last goes only to
    // OnEndDrag. The step that decides the flick is therefore the one between the last two points.
    // At least two points are needed.
    auto flick = [wheel](std::vector<engine::Vector2> points) {
        engine::PointerEventData e;
        e.set_position(points.front());
        wheel->OnBeginDrag(e);
        for (std::size_t i = 1; i + 1 < points.size(); ++i) {
            e.set_position(points[i]);
            wheel->OnDrag(e);
        }
        e.set_position(points.back());
        wheel->OnEndDrag(e);
    };
    // Both flicks share the same first drag of about 37 degrees and differ only in the last step:
    // 0.05 long here, about 0.89 in the second one.
    flick({{1, 0}, {0.8f, 0.6f}, {0.8f, 0.65f}});
    EXPECT_FALSE(wheel->spinning);
    EXPECT_NE(wheel->wheelAngle, 0.0f);
    EXPECT_EQ(Reloaded().coinNum, coins);

    flick({{1, 0}, {0.8f, 0.6f}, {0.0f, 1.0f}});
    // The award is already stored while the wheel is still turning, so closing the game during the
    // animation doesn't lose it.
    EXPECT_TRUE(wheel->spinning);
    EXPECT_EQ(Reloaded().coinNum, coins + 150);
}

struct WheelSpinPaidCase {
    const char* what;
    int spinsBefore;
    bool fromStore;
    int stateBefore;
    int spinsAfter;
    int stateAfter;
};

TEST_F(WheelSpinTest, APaidSpinUsesASpinOnlyOutsideTheStoreAndNeverGoesBelowZero) {
    // Outside the store the count drops by one but stops at 0; from the store it stays. The state
    // then follows the resulting count: 2 when no spins are left, otherwise 1, even when the state
    // before was 0.
    const WheelSpinPaidCase cases[] = {
        {"the last spin ends the cycle's premium spins", 1, false, 1, 0, 2},
        {"spins left keep the premium wheel", 3, false, 1, 2, 1},
        {"a late completion with none left stays at 0", 0, false, 2, 0, 2},
        {"the store's gold wheel costs no spin", 2, true, 1, 2, 1},
        {"the store's gold wheel with none left", 0, true, 0, 0, 2},
    };
    for (const auto& c : cases) {
        record().set_SpinPremiumCount(c.spinsBefore);
        record().set_SpinWheelState(c.stateBefore);
        record().Record().awardDataDic.clear();
        // The pair holds the amount and the slot index counted from 0, so index 4 is reported as
        // slot number 5. The 25 are paid as gems although the key says "Coin".
        record().Record().awardDataDic.insert({"Coin", fw::Pair<int, int>(25, 4)});
        record().SetData(game::GamePremiumWheelPopup::kFromStoreKey, c.fromStore);
        const int gems = record().diamond();
        // The popup that rolled may be long closed: its origin flag is gone, the record's stays.
        game::GamePremiumWheelPopup::set_isZGroupOpen(false);
        // No popup is opened in this test: the completion takes the award and the origin from the
        // record alone.
        const auto grant = game::GamePremiumWheelPopup::CompletePaidSpin(record());
        const game::GameRecordData stored = Reloaded();
        EXPECT_EQ(grant.gems, 25) << c.what;
        EXPECT_EQ(grant.slotNumbers, std::vector<int>{5}) << c.what;
        EXPECT_EQ(stored.diamond, gems + 25) << c.what;
        EXPECT_EQ(stored.spinPremiumCount, c.spinsAfter) << c.what;
        EXPECT_EQ(WheelSpinState(stored), c.stateAfter) << c.what;
        EXPECT_FALSE(stored.isCanPremiumSPin) << c.what;
    }
}

TEST_F(WheelSpinTest, APaidSpinWithoutAUsableAwardStillMovesTheCycleAndGrantsNothing) {
    struct Case {
        const char* what;
        int amount; // below 0: nothing stored
    } cases[] = {{"no stored award", -100}, {"a damaged negative award", -5}};
    for (const auto& c : cases) {
        record().set_SpinPremiumCount(1);
        record().set_SpinWheelState(1);
        record().Record().awardDataDic.clear();
        // Only -100 marks a case without a stored award. The -5 case passes this test and is
        // stored as a damaged entry.
        if (c.amount > -100) {
            record().Record().awardDataDic.insert({"Gem", fw::Pair<int, int>(c.amount, 2)});
        }
        record().SetData(game::GamePremiumWheelPopup::kFromStoreKey, false);
        const int gems = record().diamond();
        const auto grant = game::GamePremiumWheelPopup::CompletePaidSpin(record());
        // A negative amount must count as nothing; added as it stands, -5 would take gems away.
        // The spin is still used up, so the count goes from 1 to 0 and the state to 2.
        EXPECT_EQ(grant.gems, 0) << c.what;
        EXPECT_EQ(Reloaded().diamond, gems) << c.what;
        EXPECT_EQ(Reloaded().spinPremiumCount, 0) << c.what;
        EXPECT_EQ(WheelSpinState(Reloaded()), 2) << c.what;
    }
    EXPECT_GE(CountLog("the stored award [Gem] is negative"), 1);
}

TEST_F(WheelSpinTest, ThePremiumRollIsKeptWithItsOriginAndPaysGemsWhateverTheSlotIsCalled) {
    record().set_SpinWheelState(1);
    record().set_SpinPremiumCount(2);
    record().set_NextDailySpinTime(record().nowTime().AddSeconds(3600));
    // The flag is set before the popup opens and marks the spin as coming from the store. The roll
    // copies that origin into the record, which the check of kFromStoreKey below confirms.
    game::GamePremiumWheelPopup::set_isZGroupOpen(true);
    auto* wheel = OpenWheel<game::GamePremiumWheelPopup>("PremiumWheelPopup");
    ASSERT_EQ(wheel->datas.size(), 12u);
    wheel->OnWheelButtonClick();
    // The purchase did not go through: ready again, nothing granted, the roll kept for the store.
    EXPECT_TRUE(wheel->isCanClickSpin);
    EXPECT_FALSE(wheel->isPurches);
    EXPECT_EQ(wheel->awardName, "Gem");
    const game::GameRecordData stored = Reloaded();
    ASSERT_EQ(stored.awardDataDic.size(), 1u);
    // First is the amount and Second the slot index, 0 because slot 0 has the whole chance. The
    // table row calls this slot "Coin", yet the award is named "Gem".
    EXPECT_EQ(stored.awardDataDic.begin()->second.First, 40);
    EXPECT_EQ(stored.awardDataDic.begin()->second.Second, 0);
    EXPECT_TRUE(stored.boolKeyValueDic.get(game::GamePremiumWheelPopup::kFromStoreKey) &&
                *stored.boolKeyValueDic.get(game::GamePremiumWheelPopup::kFromStoreKey));
    EXPECT_EQ(stored.spinPremiumCount, 2);

    // The popup closes before the store answers; the completion still costs no spin.
    wheel->CloseWithoutAnimation();
    StepFrames(2);
    // Closing clears the static flag, so from here on only the origin saved in the record can tell
    // the completion to leave the 2 spins alone.
    EXPECT_FALSE(game::GamePremiumWheelPopup::isZGroupOpen());
    const int gems = record().diamond();
    game::GamePremiumWheelPopup::CompletePaidSpin(record());
    EXPECT_EQ(Reloaded().diamond, gems + 40);
    EXPECT_EQ(Reloaded().spinPremiumCount, 2);
}

TEST_F(WheelSpinTest, ABoughtSpinShowsOnlyWhatIsGranted) {
    record().set_SpinWheelState(1);
    record().set_SpinPremiumCount(1);
    record().set_NextDailySpinTime(record().nowTime().AddSeconds(3600));
    auto* wheel = OpenWheel<game::GamePremiumWheelPopup>("PremiumWheelPopup");
    wheel->bouns = 50.0f;
    wheel->GenrateRandomData();
    // The award is set after GenrateRandomData, so the texts are checked against a known 40
    // whatever that call leaves behind. With a bonus of 50 also set, the popup must still show 40,
    // 0 and 40.
    wheel->awardValue = 40;
    wheel->isPurches = true;
    wheel->BuyPremiumWheel();
    EXPECT_TRUE(wheel->spinning);
    EXPECT_EQ(wheel->originText, "40");
    EXPECT_EQ(wheel->bonusText, "0");
    EXPECT_EQ(wheel->totalText, "40");
}

} // namespace
