// Reward icons flying to their heads-up bars: what is saved and when, the timeline the player sees
// (bar in, landing, the end action 1.25 s later, bar out), and which bar a reward key flies to.
#include "game/ui/ComFlyEffectTool.h"
#include "game/core/tests/GoodsTestSupport.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/progress/hud/UiJumpControl.h"
#include "game/progress/hud/UiXpControl.h"
#include "runtime/engine/core/Transform.h"
#include "testing/money/MoneyLedger.h"

#include <gtest/gtest.h>

namespace uitest {

// A world with coin, XP, gem and jump bars. It has no energy bar on purpose of the cases below:
// they expect "Energy" to find none, so adding one here would change their results.
class ComFlyEffectToolTest : public goodstest::GoodsWorldTest {
protected:
    void SetUp() override {
        GoodsWorldTest::SetUp();
        auto* hud = engine::GameObject::Create("Hud");
        coinBar_ =
            engine::GameObject::Create("CoinBar", hud->transform())->AddComponent<game::UiCoinControl>();
        xpBar_ = engine::GameObject::Create("XpBar", hud->transform())->AddComponent<game::UiXpControl>();
        hud->AddComponent<game::UiDiamondControl>();
        hud->AddComponent<game::UiJumpControl>();
        // Shown at 0 and hidden at 200, the bar starts in its hidden place, so its height tells
        // whether it has slid in or out.
        coinBar_->showPosY = 0.0f;
        coinBar_->hidePosY = 200.0f;
        coinBar_->transform()->set_localPosition({0.0f, 200.0f, 0.0f});
        // The settings are shared by all tests and this callback captures the fixture, which is
        // why TearDown clears it before anything else.
        game::ComFlyEffectTool::settings().flyFinishedCallback = [this](const std::string& key,
                                                                        game::ComUiBarBase* bar) {
            finished_.push_back(key);
            finishedBar_ = bar;
        };
        StepFrames(1);
    }
    void TearDown() override {
        game::ComFlyEffectTool::settings().flyFinishedCallback = nullptr;
        GoodsWorldTest::TearDown();
    }

    game::UiCoinControl* coinBar_ = nullptr;
    game::UiXpControl* xpBar_ = nullptr;
    std::vector<std::string> finished_;
    game::ComUiBarBase* finishedBar_ = nullptr;
};

TEST_F(ComFlyEffectToolTest, TheBarComesInTheIconLandsAndTheEndActionFollows) {
    const int before = record().coinNum();
    int ended = 0;
    // The two flags are "hide when finished" and "save"; the null bar makes the tool look the bar
    // up by the key.
    auto* tool = game::ComFlyEffectTool::AddEffect("Coin", {500.0f, 300.0f, 0.0f}, 40, 0.0f, true, true,
                                                   nullptr, [&] { ++ended; });
    ASSERT_NE(tool, nullptr);
    // The reference turns empty when the icon is destroyed, so it can still be tested later, when
    // the plain pointer could not.
    const engine::Ref<game::ComFlyEffectTool> icon(tool); // the icon goes once it has landed
    EXPECT_EQ(record().coinNum(), before + 40) << "saved before anything moves";
    EXPECT_EQ(Reloaded().coinNum, before + 40) << "and on disk: the next start has it";
    EXPECT_EQ(coinBar_->shownValue(), before) << "the bar counts up only when the icon lands";
    EXPECT_TRUE(coinBar_->atTopLayer());

    const float landing = game::ComFlyEffectTool::kBarSlideTime + game::ComFlyEffectTool::kFlyTime;
    // Stops 0.05 s short of the landing; the 0.1 s step further down ends 0.05 s past it. The two
    // checks together pin the landing to that window.
    StepSeconds(landing - 0.05f);
    ASSERT_TRUE(icon);
    EXPECT_FALSE(icon->landed());
    EXPECT_EQ(coinBar_->shownValue(), before);
    EXPECT_FLOAT_EQ(coinBar_->transform()->localPosition().y, 0.0f) << "the bar slid in";
    StepSeconds(0.1f);
    // Once landed, the icon may already be destroyed, so an empty reference counts as landed too.
    EXPECT_TRUE(!icon || icon->landed());
    EXPECT_EQ(coinBar_->shownValue(), before + 40);
    EXPECT_EQ(ended, 0);

    // The clock stands 0.05 s past the landing. Adding 1.25 - 0.1 brings it to 1.20 s, still too
    // early for the end action; the next 0.1 s brings it to 1.30 s, when it must have run once.
    StepSeconds(game::ComFlyEffectTool::kFinishDelay - 0.1f);
    EXPECT_EQ(ended, 0) << "the end action waits 1.25 s after the landing";
    EXPECT_TRUE(finished_.empty());
    StepSeconds(0.1f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(finished_, std::vector<std::string>{"Coin"});
    EXPECT_EQ(finishedBar_, coinBar_);

    // Leaves time for the slide out plus a small margin, after which the bar must be back in its
    // hidden place and on its old layer.
    StepSeconds(game::ComFlyEffectTool::kBarSlideTime + 0.05f);
    EXPECT_FLOAT_EQ(coinBar_->transform()->localPosition().y, 200.0f) << "hide when finished: slid out";
    EXPECT_FALSE(coinBar_->atTopLayer());
    EXPECT_EQ(coinBar_->sortLayer(), game::ComUiBarBase::oldMinLayer);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(record().coinNum(), before + 40) << "the landing adds nothing a second time";
}

TEST_F(ComFlyEffectToolTest, OnlyAPositiveValueWithSaveReachesTheStoredRecord) {
    struct Case {
        int value;
        bool save;
        int stored; // change of the stored coins
    };
    // Just the first case changes the stored coins. Zero and -30 are asked to be saved but must
    // not be, so a negative reward can never take coins away; the end action runs in all four.
    for (const Case& c : {Case{25, true, 25}, Case{25, false, 0}, Case{0, true, 0}, Case{-30, true, 0}}) {
        // Read anew for each case, because the first one leaves the record 25 higher for those
        // after it.
        const int before = record().coinNum();
        bool ended = false;
        game::ComFlyEffectTool::AddEffect("Coin", {}, c.value, 0.0f, false, c.save, nullptr,
                                          [&] { ended = true; });
        StepSeconds(3.0f);
        EXPECT_TRUE(ended) << c.value << "/" << c.save;
        EXPECT_EQ(Reloaded().coinNum, before + c.stored) << c.value << "/" << c.save;
        EXPECT_EQ(coinBar_->shownValue(), before + c.stored) << c.value << "/" << c.save;
    }
}

TEST_F(ComFlyEffectToolTest, AnIconGoneBeforeItLandsStillEndsTheShow) {
    int ended = 0;
    auto* tool =
        game::ComFlyEffectTool::AddEffect("Coin", {}, 10, 0.0f, false, true, nullptr, [&] { ++ended; });
    // Read after AddEffect, so it already includes the 10 coins, which are saved before the icon
    // moves.
    const int stored = record().coinNum();
    // Short enough that the icon is still flying: the next line uses the plain pointer, so the
    // icon must not have landed and gone by then.
    StepSeconds(0.3f);
    engine::Object::Destroy(tool->gameObject());
    // Losing the icon must not lose the rest of the show: within the finish delay the end action
    // runs once and the bar counts up to the stored total, with nothing added again.
    StepSeconds(game::ComFlyEffectTool::kFinishDelay + 0.1f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(coinBar_->shownValue(), stored);
    EXPECT_EQ(Reloaded().coinNum, stored);
}

TEST_F(ComFlyEffectToolTest, EachKeyFliesToItsBar) {
    struct Case {
        const char* key;
        game::ComUiBarBase* bar;
    };
    auto* gems = game::UiDiamondControl::instance();
    auto* jump = game::UiJumpControl::instance();
    // Without this check a missing gem bar would compare null with null, and the "Gem" case would
    // pass for nothing.
    ASSERT_NE(gems, nullptr);
    // An unknown key such as "SomeBadge" falls back to the XP bar, while "Energy", "Metal" and
    // "Wheat" must give null and not that fallback.
    for (const Case& c : {Case{"Coin", coinBar_}, Case{"Gem", gems}, Case{"JumpXp", jump}, Case{"XP", xpBar_},
                          Case{"SomeBadge", xpBar_}, Case{"Energy", nullptr}, Case{"Metal", nullptr},
                          Case{"Wheat", nullptr}}) {
        EXPECT_EQ(game::ComFlyEffectTool::GetFlyToUiBar(c.key), c.bar) << c.key;
    }
}

// Without a bar nothing flies; a reward asked to be saved is granted into the record all the same
// (nothing else would grant it), one only shown is not.
TEST_F(ComFlyEffectToolTest, WithoutABarNothingFliesASavedRewardIsStillStoredAndTheEndActionRuns) {
    StartGoods();
    // Energy is set and saved first, so it can be compared as a total: 10 + 5 = 15 after the saved
    // case, and still 15 after the others.
    record().set_energy(10);
    record().SaveState();
    struct Case {
        const char* key;
        int value;
        bool save;
        int energy; // stored afterwards
        int wheat;  // change of the stored count
    };
    for (const Case& c : {Case{"Energy", 5, true, 15, 0}, Case{"Energy", 5, false, 15, 0},
                          Case{"Wheat", 3, true, 15, 3}, Case{"Wheat", 3, false, 15, 0}}) {
        SCOPED_TRACE(std::string(c.key) + (c.save ? ", saved" : ", shown only"));
        // Reads the stored record afresh on each call, so the count taken before AddEffect can be
        // compared with the one after it.
        const auto stored = [this] { return moneytest::Wallet::FromRecordJson(StoredRecord()); };
        ASSERT_TRUE(stored());
        // Wheat is compared as a change, since its starting count is not set here: the saved case
        // adds 3, the one only shown adds 0.
        const long long wheat = stored()->goods["Wheat"];
        bool ended = false;
        EXPECT_EQ(game::ComFlyEffectTool::AddEffect(c.key, {}, c.value, 0.0f, true, c.save, nullptr,
                                                    [&] { ended = true; }),
                  nullptr);
        // No frame is stepped before this check: without a bar the end action has to run inside
        // AddEffect itself, or a caller waiting for it would hang.
        EXPECT_TRUE(ended);
        ExpectLogContains(std::string("ComFlyEffectTool->AddEffect: no heads-up bar shows [") + c.key + "]");
        EXPECT_EQ(Reloaded().energy, c.energy);
        EXPECT_EQ(stored()->goods["Wheat"], wheat + c.wheat);
    }
}

} // namespace uitest
