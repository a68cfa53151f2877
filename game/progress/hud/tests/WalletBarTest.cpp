// The wallet bars: what a save stores (and the next start reads), how the number on screen counts
// to it, the checks before paying, the layers, and one bar per kind.
#include "game/core/tests/GoodsTestSupport.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "studio/core/data/MirraSignals.h"

#include <gtest/gtest.h>

#include <climits>

namespace hudtest {

// One Hud object carries a coin, a gem and an energy bar over a record with known balances.
// AddValueForSave changes the record, and AddValueForEffect starts a count from the number on
// screen to the record's value, so a test can save without moving the display. Time is stepped by
// hand to look at a count at its start, midway and after its end. Reloaded() gives the stored
// values, while record() gives the live ones.
class WalletBarTest : public goodstest::GoodsWorldTest {
protected:
    void SetUp() override {
        GoodsWorldTest::SetUp();
        // The balances are set before the bars are added, so that the first frame below already
        // shows them; later tests count on 200 coins and 50 gems on screen.
        record().set_coinNum(200);
        record().set_diamond(50);
        record().set_energy(100);
        record().energyMax = 300;
        hud_ = engine::GameObject::Create("Hud");
        coin_ = hud_->AddComponent<game::UiCoinControl>();
        gem_ = hud_->AddComponent<game::UiDiamondControl>();
        energy_ = hud_->AddComponent<game::UiEnergyControl>();
        StepFrames(1);
    }
    engine::GameObject* hud_ = nullptr;
    game::UiCoinControl* coin_ = nullptr;
    game::UiDiamondControl* gem_ = nullptr;
    game::UiEnergyControl* energy_ = nullptr;
};

// The bar name picks the branch in the test, where anything but Coin and Gem means energy. Only
// the energy branch reads noLimit.
struct SaveCase {
    const char* name;
    const char* bar;
    int before;
    int amount;
    bool noLimit;
    int after;
};

// The fixture already derives from the googletest Test class, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class WalletSaveTest : public WalletBarTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(WalletSaveTest, TheSavedValueIsWhatTheNextStartReads) {
    const SaveCase& c = GetParam();
    const std::string bar = c.bar;
    if (bar == "Coin") {
        // Writing the record directly leaves the display at the 200 from SetUp, so the screen
        // check holds whatever balance the case starts from.
        record().set_coinNum(c.before);
        coin_->AddValueForSave(c.amount);
        EXPECT_EQ(Reloaded().coinNum, c.after);
        EXPECT_EQ(coin_->curCoinValue, 200) << "saving does not move the number on screen";
    } else if (bar == "Gem") {
        record().set_diamond(c.before);
        gem_->AddValueForSave(c.amount);
        EXPECT_EQ(Reloaded().diamond, c.after);
        EXPECT_EQ(gem_->curDiamondValue, 50);
    } else {
        record().set_energy(c.before);
        if (c.noLimit) {
            energy_->AddValueForSaveNoLimite(c.amount);
        } else {
            energy_->AddValueForSave(c.amount);
        }
        EXPECT_EQ(Reloaded().energy, c.after);
    }
}

// Energy's maximum is 300. A normal gain stops there (299 + 10 gives 300), while the no-limit call
// gives 309. A balance already above it is neither raised nor cut back by a gain: 309 + 5 stays
// 309. Spending from there is plain subtraction, and no wallet goes below 0.
INSTANTIATE_TEST_SUITE_P(
    Bars, WalletSaveTest,
    ::testing::Values(SaveCase{"CoinGain", "Coin", 200, 30, false, 230},
                      SaveCase{"CoinSpendBeyondTheBalanceStopsAtZero", "Coin", 20, -50, false, 0},
                      SaveCase{"CoinGainStopsAtTheIntegerRange", "Coin", INT_MAX - 5, 10, false, INT_MAX},
                      SaveCase{"GemSpend", "Gem", 50, -20, false, 30},
                      SaveCase{"EnergyGainStopsAtTheMaximum", "Energy", 299, 10, false, 300},
                      SaveCase{"BoughtEnergyGoesAboveTheMaximum", "Energy", 299, 10, true, 309},
                      SaveCase{"EnergyAboveTheMaximumDoesNotGrow", "Energy", 309, 5, false, 309},
                      SaveCase{"EnergyAboveTheMaximumCanBeSpent", "Energy", 309, -10, false, 299},
                      SaveCase{"EnergySpendStopsAtZero", "Energy", 5, -10, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WalletBarTest, TheCoinNumberCountsToTheRecordAndAnUpdateContinuesFromTheScreen) {
    coin_->AddValueForSave(-30);
    // An amount of 0 is enough, since the count takes its target from the record: 200 - 30 = 170.
    coin_->AddValueForEffect(0);
    EXPECT_TRUE(coin_->isShowingEffect());
    EXPECT_EQ(coin_->curCoinValue, 200) << "the count starts from the number on screen";
    // The extra 0.05 s steps past the end of the count, so the final value has landed.
    StepSeconds(game::UiCoinControl::kCountTime + 0.05f);
    EXPECT_FALSE(coin_->isShowingEffect());
    EXPECT_EQ(coin_->curCoinValue, 170);
    EXPECT_EQ(coin_->valueText, "170");

    coin_->AddValueForSave(100); // 270
    coin_->AddValueForEffect(0);
    StepSeconds(0.25f);
    const int midway = coin_->curCoinValue;
    EXPECT_GT(midway, 170);
    EXPECT_LT(midway, 270);
    coin_->AddValueForSave(-200); // 70, while counting
    coin_->AddValueForEffect(0);
    EXPECT_EQ(coin_->curCoinValue, midway) << "the new count starts where the screen is";
    StepFrames(1);
    // Equality is allowed because a single frame may not yet move the whole number.
    EXPECT_LE(coin_->curCoinValue, midway) << "and heads down from there";
    StepSeconds(game::UiCoinControl::kCountTime + 0.05f);
    EXPECT_EQ(coin_->curCoinValue, 70);

    coin_->AddValueForEffect(500);
    StepSeconds(game::UiCoinControl::kCountTime + 0.05f);
    EXPECT_EQ(coin_->curCoinValue, 70) << "the amount is not the target: the record is";
}

TEST_F(WalletBarTest, ThePriceSignalCountsBothWalletsToTheRecord) {
    // The setters involve no bar, so only the signal can start these counts. One wait serves both
    // wallets, which means the coin count must also finish within the gem bar's kCountTime.
    record().set_coinNum(260);
    record().set_diamond(10);
    studio::MirraSignals::updatePriceSignal().Dispatch();
    StepSeconds(game::UiDiamondControl::kCountTime + 0.05f);
    EXPECT_EQ(coin_->curCoinValue, 260);
    EXPECT_EQ(gem_->curDiamondValue, 10);
    EXPECT_EQ(gem_->valueText, "10");
}

// The counts start at 0 s and 0.2 s. At 0.55 s the later one is 0.35 s old and must still run; at
// 0.85 s it is 0.65 s old and must have ended on 50 + 40 + 10 = 100.
TEST_F(WalletBarTest, TwoGemCountsRunSideBySideAndTheLaterLeavesTheLatestValue) {
    gem_->AddValueForSave(40); // 90
    gem_->AddValueForEffect(0);
    StepSeconds(0.2f);
    gem_->AddValueForSave(10); // 100
    gem_->AddValueForEffect(0);
    StepSeconds(0.35f);
    EXPECT_TRUE(gem_->isShowingEffect()) << "the later count still runs";
    StepSeconds(0.3f);
    EXPECT_FALSE(gem_->isShowingEffect());
    EXPECT_EQ(gem_->curDiamondValue, 100);

    // SetCurValue moves only the number on screen; shownValue() reports the target of the count,
    // so the two may differ.
    gem_->SetCurValue(7);
    EXPECT_EQ(gem_->curDiamondValue, 7);
    EXPECT_EQ(gem_->shownValue(), 100) << "the target stays";
}

struct SoundCase {
    long long shown;
    long long target;
    bool sound;
};

// A rise sounds even when it is 1. For a fall from 100, a drop of 49 is silent and a drop of 50
// sounds, so the boundary itself counts as large.
TEST(CountSoundTest, GainsAndLargeSpendsPlayTheCounter) {
    for (const SoundCase& c :
         {SoundCase{100, 130, true}, SoundCase{100, 70, false}, SoundCase{100, 51, false},
          SoundCase{100, 50, true}, SoundCase{100, 0, true}, SoundCase{0, 1, true}}) {
        EXPECT_EQ(game::CountPlaysSound(c.shown, c.target), c.sound) << c.shown << " -> " << c.target;
    }
}

TEST_F(WalletBarTest, ChecksAnswerWhetherThePlayerCanPay) {
    std::vector<int> answers;
    // The lambda holds a reference to answers, and the energy check calls it only later during
    // StepSeconds, so the vector has to outlive the popup.
    auto answer = [&answers](int a) { answers.push_back(a); };
    EXPECT_TRUE(coin_->CheckHaveEnoughValue(200, false));
    EXPECT_FALSE(coin_->CheckHaveEnoughValue(201, false));
    EXPECT_TRUE(gem_->CheckHaveEnoughValueNoShowStore(50));
    EXPECT_FALSE(gem_->CheckHaveEnoughValue(51, true));
    gem_->CheckHaveEnoughValue(50, answer, true);
    gem_->CheckHaveEnoughValue(51, answer, true);
    coin_->CheckHaveEnoughValue(10, answer, true);
    // Energy that suffices answers at once. The check for 101 holds its answer back, so its 0
    // becomes the fifth entry only after the popup has been closed.
    energy_->CheckHaveEnoughValue(100, answer, false);
    energy_->CheckHaveEnoughValue(101, answer, false);
    EXPECT_EQ(answers, (std::vector<int>{1, 0, 1, 1})) << "the short energy check waits for its popup";
    EXPECT_FALSE(OpenPopups().empty());
    CloseAllPopups();
    StepSeconds(1.0f);
    EXPECT_EQ(answers, (std::vector<int>{1, 0, 1, 1, 0})) << "closed without buying";
    EXPECT_TRUE(OpenPopups().empty());
    // A check never pays: the wallets are as they were.
    EXPECT_EQ(record().coinNum(), 200);
    EXPECT_EQ(record().diamond(), 50);
    EXPECT_EQ(record().energy(), 100);
}

TEST_F(WalletBarTest, LayersAndOneBarPerKind) {
    EXPECT_EQ(coin_->sortLayer(), game::ComUiBarBase::oldMinLayer) << "bars start on the default layer";
    coin_->ShowUiAtTopLayer();
    EXPECT_EQ(coin_->sortLayer(), 25);
    // kDefaultLayer asks for the bar's own low layer, here 21, whereas an explicit number such as
    // 19 is used as it is.
    coin_->HideUiAtLowLayer(game::ComUiBarBase::kDefaultLayer);
    EXPECT_EQ(coin_->sortLayer(), 21);
    coin_->HideUiAtLowLayer(19);
    EXPECT_EQ(coin_->sortLayer(), 19);

    // The Ref can be asked whether the bar is still alive after it has removed itself; a raw
    // pointer could not.
    engine::Ref<game::UiCoinControl> second(
        engine::GameObject::Create("Hud2")->AddComponent<game::UiCoinControl>());
    StepFrames(1);
    EXPECT_FALSE(second.IsAlive()) << "a second coin bar removes itself";
    EXPECT_EQ(game::UiCoinControl::instance(), coin_);
}

TEST_F(WalletBarTest, ABarThatDoesNotClaimTheInstanceStaysAndShowsTheSameBalance) {
    auto* object = engine::GameObject::Create("Popup");
    // The object stays inactive while the component is added, so updateInstance is already false
    // when the bar starts. Otherwise it would act as a second coin bar and remove itself.
    object->SetActive(false);
    auto* extra = object->AddComponent<game::UiCoinControl>();
    extra->updateInstance = false;
    object->SetActive(true);
    engine::Ref<game::UiCoinControl> ref(extra);
    StepFrames(1);
    // An assert rather than an expect, because ref is dereferenced below.
    ASSERT_TRUE(ref.IsAlive());
    EXPECT_EQ(game::UiCoinControl::instance(), coin_);
    EXPECT_EQ(ref->curCoinValue, 200);
    engine::Object::Destroy(object);
    StepFrames(1);
    EXPECT_EQ(game::UiCoinControl::instance(), coin_) << "it never held the instance, so it leaves it alone";
}

TEST_F(WalletBarTest, SlidingRunsTheEndActionAfterTheSlide) {
    coin_->showPosY = -100.0f;
    coin_->hidePosY = 100.0f;
    int shown = 0;
    int hidden = 0;
    coin_->ShowUiAtPosY(0.25f, [&shown] { ++shown; });
    // At 0.1 s of a 0.25 s slide the end action must not have run; at 0.3 s it has run exactly
    // once and the bar rests at showPosY.
    StepSeconds(0.1f);
    EXPECT_EQ(shown, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(shown, 1);
    EXPECT_FLOAT_EQ(coin_->transform()->localPosition().y, -100.0f);
    coin_->HideUiAtPosY(0.25f, [&hidden] { ++hidden; });
    StepSeconds(0.3f);
    EXPECT_EQ(hidden, 1);
    EXPECT_FLOAT_EQ(coin_->transform()->localPosition().y, 100.0f);
}

TEST_F(WalletBarTest, ALandingRewardPulsesTheIconOnceFromRest) {
    // The odd starting scale proves that ShakeScale resets to 1 first instead of pulsing from 2.
    coin_->transform()->set_localScale({2.0f, 2.0f, 2.0f});
    coin_->ShakeScale();
    EXPECT_FLOAT_EQ(coin_->transform()->localScale().x, 1.0f) << "a pulse starts from rest";
    // The fine 0.01 s step makes the sample land close to the peak of 1.3 at 0.1 s; by 0.3 s the
    // icon is back at 1.
    StepSeconds(0.1f, 0.01f);
    EXPECT_NEAR(coin_->transform()->localScale().x, 1.3f, 0.02f);
    StepSeconds(0.2f, 0.01f);
    EXPECT_NEAR(coin_->transform()->localScale().x, 1.0f, 1e-4);
}

} // namespace hudtest
