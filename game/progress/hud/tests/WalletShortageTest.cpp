// What the wallet and energy bars open when the player is short or taps them, how the coin
// shortage popup answers its caller and pays, and the cross-device copy written on the map.
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/progress/hud/tests/HudTestSupport.h"
#include "game/store/popup/ComCoinNotEnoughPopup.h"
#include "game/store/popup/GameStorePopup.h"
#include "online/save/BaaSSaveBridge.h"
#include "online/save/GamePopupUtil.h"

#include <gtest/gtest.h>

namespace hudtest {

// These tests follow a failed check or a tap from the bar into the popup it opens, and from there
// to the answer, the purchase or the store. The popup templates are registered first, then the
// record is filled and saved, and the bars come last. An answer of 1 means the caller can pay and
// 0 that it cannot; for coins it waits until the popup is settled. Popups take time to open and
// close, so tests step a second before they press a button or read the outcome.
class WalletShortageTest : public HudWorldTest {
protected:
    void SetUp() override {
        HudWorldTest::SetUp();
        templates().Add<game::GameStorePopup>(game::GameStorePopup::kTemplatePath);
        templates().Add<game::ComCoinNotEnoughPopup>(game::ComCoinNotEnoughPopup::kTemplatePath);
        record().set_coinNum(200);
        record().set_diamond(50);
        record().set_energy(100);
        record().energyMax = 300;
        // This is the number of coins one gem buys, which sets the prices in the purchase tests.
        record().diamondToCoin = 100.0f;
        // Saving now gives Reloaded() these balances even in a test where nothing is bought, such
        // as the one that closes the coin popup.
        record().SaveState();
        auto* hud = engine::GameObject::Create("Hud");
        coin_ = hud->AddComponent<game::UiCoinControl>();
        gem_ = hud->AddComponent<game::UiDiamondControl>();
        energy_ = hud->AddComponent<game::UiEnergyControl>();
        StepFrames(1);
    }
    // The last open popup counts as the top one. The result is null when none is open, so callers
    // that dereference it directly rely on a popup being there.
    game::ComPopupBase* Top() {
        auto popups = game::ComPopupManager::Instance()->OpenPopups();
        return popups.empty() ? nullptr : popups.back();
    }
    game::UiCoinControl* coin_ = nullptr;
    game::UiDiamondControl* gem_ = nullptr;
    game::UiEnergyControl* energy_ = nullptr;
};

// Taps do not use hideBefore, and openType is compared only when the popup is a store, so None in
// the coin rows is never checked.
struct ShortageCase {
    const char* name;
    const char* bar;
    bool hideBefore;
    const char* popup; // "" when nothing opens
    game::PrePopHideType hideType;
    game::StoreOpenType openType;
};

class WalletShortagePopupTest : public WalletShortageTest,
                                public ::testing::WithParamInterface<ShortageCase> {};

TEST_P(WalletShortagePopupTest, AShortCheckOpensTheWayToGetMore) {
    const ShortageCase& c = GetParam();
    const std::string bar = c.bar;
    // Taps return nothing and leave this true. The later comparison with the bar name thus expects
    // false from the two checks and true from the three taps.
    bool enough = true;
    if (bar == "Coin") {
        enough = coin_->CheckHaveEnoughValue(250, c.hideBefore);
    } else if (bar == "Gem") {
        enough = gem_->CheckHaveEnoughValue(60, c.hideBefore);
    } else if (bar == "CoinTap") {
        coin_->ClickWholeBtn();
    } else if (bar == "GemTap") {
        gem_->ClickAddBtn();
    } else if (bar == "EnergyTap") {
        energy_->ClickWholeBtn();
    }
    EXPECT_EQ(enough, bar.find("Tap") != std::string::npos);
    game::ComPopupBase* top = Top();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->popupName(), c.popup);
    EXPECT_EQ(top->hideType(), c.hideType);
    if (auto* store = top->gameObject()->GetComponent<game::GameStorePopup>()) {
        EXPECT_EQ(store->openType, c.openType);
        EXPECT_EQ(game::GameStorePopup::Instance(), store);
    } else {
        // needCoin holds the full price of 250, not the 50 coins that are missing.
        EXPECT_EQ(top->gameObject()->GetComponent<game::ComCoinNotEnoughPopup>()->needCoin, 250);
    }
    EXPECT_EQ(record().coinNum(), 200) << "opening never pays";
    EXPECT_EQ(record().diamond(), 50);
}

using game::PrePopHideType;
using game::StoreOpenType;
// For coins the flag picks the hide type: HideAll when true, HideGrayBg when false. The gem check
// opens the store with HideGrayBg even when the flag is true.
INSTANTIATE_TEST_SUITE_P(
    Bars, WalletShortagePopupTest,
    ::testing::Values(ShortageCase{"CoinsShortHidingAll", "Coin", true, "ComCoinNotEnoughPopup",
                                   PrePopHideType::HideAll, StoreOpenType::None},
                      ShortageCase{"CoinsShortKeepingWhatIsBelow", "Coin", false, "ComCoinNotEnoughPopup",
                                   PrePopHideType::HideGrayBg, StoreOpenType::None},
                      ShortageCase{"GemsShortOpenTheGemSection", "Gem", true, "GameStorePopup",
                                   PrePopHideType::HideGrayBg, StoreOpenType::Diamonds},
                      ShortageCase{"CoinBarTap", "CoinTap", false, "GameStorePopup",
                                   PrePopHideType::HideGrayBg, StoreOpenType::Coins},
                      ShortageCase{"GemBarTap", "GemTap", false, "GameStorePopup", PrePopHideType::HideGrayBg,
                                   StoreOpenType::Diamonds},
                      ShortageCase{"EnergyBarTap", "EnergyTap", false, "GameStorePopup",
                                   PrePopHideType::HideGrayBg, StoreOpenType::Energy}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WalletShortageTest, TheGemCheckWithAnAnswerAndATapDuringTheLinkRewardOpenNothing) {
    std::vector<int> answers;
    // Unlike the coin check, the gem check with a callback answers 0 at once and offers no popup.
    gem_->CheckHaveEnoughValue(
        60, [&answers](int a) { answers.push_back(a); }, true);
    // The flag is static, so it is put back right after the tap to keep it from reaching later
    // tests.
    online::GamePopupUtil::set_IsLinkRewardGrantEffectShowing(true);
    gem_->ClickWholeBtn();
    online::GamePopupUtil::set_IsLinkRewardGrantEffectShowing(false);
    EXPECT_EQ(answers, std::vector<int>{0});
    EXPECT_TRUE(OpenPopups().empty());
}

TEST_F(WalletShortageTest, TheCoinPopupAnswersOnceWhenItClosesWithoutBuyingAndTeachesOnce) {
    // The plain base class is enough as a template, since the test only looks at the popup's name.
    templates().Add<game::ComPopupBase>(game::ComCoinNotEnoughPopup::kTutorialPopup);
    // The first round shows the tutorial and stores its key; the second repeats the same steps and
    // finds the key set.
    for (int round = 0; round < 2; ++round) {
        std::vector<int> answers;
        coin_->CheckHaveEnoughValue(
            250, [&answers](int a) { answers.push_back(a); }, true);
        StepSeconds(1.0f);
        EXPECT_TRUE(answers.empty()) << "the answer waits for the popup";
        Top()->CloseBtnClick();
        // The popup may still be listed while it closes. Pressing again must not add a second 0 to
        // answers.
        if (game::ComPopupBase* again = Top()) {
            again->CloseBtnClick(); // a second press while it closes
        }
        StepSeconds(1.0f);
        EXPECT_EQ(answers, std::vector<int>{0});
        EXPECT_EQ(Reloaded().coinNum, 200);
        EXPECT_EQ(Reloaded().diamond, 50);
        if (round == 0) {
            EXPECT_EQ(OpenPopups(), std::vector<std::string>{game::ComCoinNotEnoughPopup::kTutorialPopup});
            EXPECT_TRUE(Reloaded().boolKeyValueDic.contains("NoMaterialTipKey"));
            // The tutorial has to go before the next round, or it could be mistaken for the coin
            // popup by Top().
            CloseAllPopups();
            StepSeconds(1.0f);
        } else {
            EXPECT_TRUE(OpenPopups().empty()) << "the tutorial shows once per player";
        }
    }
}

// The arguments are the price, the gems owned and the label. Owning exactly the price is enough,
// so 3 of 3 is white.
TEST(CoinPopupPriceTest, TheGemPriceIsRedWhileTheGemsDoNotSuffice) {
    EXPECT_EQ(game::ComCoinNotEnoughPopup::PriceText(3, 2, "Buy"), "Buy  <color=#FF0000>3</color>");
    EXPECT_EQ(game::ComCoinNotEnoughPopup::PriceText(3, 3, "Buy"), "Buy  <color=#FFFFFF>3</color>");
}

TEST_F(WalletShortageTest, BuyingTheMissingCoinsPaysAndGrantsInOneSave) {
    std::vector<int> answers;
    coin_->CheckHaveEnoughValue(
        450, [&answers](int a) { answers.push_back(a); }, false);
    StepSeconds(1.0f);
    auto* popup = Top()->gameObject()->GetComponent<game::ComCoinNotEnoughPopup>();
    EXPECT_EQ(popup->offsetCoin, 250);
    EXPECT_EQ(popup->needDiamond, 3) << "250 coins at 100 a gem";
    popup->ClickChildBtn("BuyBtn");
    // The second press comes before any frame has passed and must neither pay nor answer again.
    popup->ClickChildBtn("BuyBtn");
    EXPECT_EQ(answers, std::vector<int>{1});
    const auto stored = Reloaded();
    EXPECT_EQ(stored.coinNum, 450);
    EXPECT_EQ(stored.diamond, 47) << "paid once";
    // The wait covers both the counting numbers and the closing of the popup.
    StepSeconds(game::UiCoinControl::kCountTime + 0.5f);
    EXPECT_EQ(coin_->curCoinValue, 450);
    EXPECT_EQ(gem_->curDiamondValue, 47);
    EXPECT_TRUE(OpenPopups().empty());
    EXPECT_TRUE(coin_->CheckHaveEnoughValue(450, false)) << "the caller can now pay";
}

TEST_F(WalletShortageTest, TheCoinPopupWithTooFewGemsSendsToTheStoreAndTakesNothing) {
    // The shortage again costs 3 gems, so 2 are one too few and the press leads to the store
    // instead of a purchase.
    record().set_diamond(2);
    coin_->CheckHaveEnoughValue(450, false);
    StepSeconds(1.0f);
    auto* popup = Top()->gameObject()->GetComponent<game::ComCoinNotEnoughPopup>();
    popup->ClickChildBtn("BuyBtn");
    EXPECT_EQ(Top()->popupName(), "GameStorePopup");
    EXPECT_EQ(record().diamond(), 2);
    EXPECT_EQ(record().coinNum(), 200);
    EXPECT_EQ(popup->purchaseResult, 0);
}

TEST_F(WalletShortageTest, OnTheMapASaveAlsoWritesTheCrossDeviceCopy) {
    struct Step {
        std::function<void()> save;
        const char* member;
        int value;
    };
    // The steps run in order on one record, so the last energy value builds on the one before: 100
    // + 10 = 110, then 110 + 500 = 610, past the maximum of 300 because that call has no limit.
    const std::vector<Step> steps = {
        {[this] { coin_->AddValueForSave(30); }, "coinNum", 230},
        {[this] { gem_->AddValueForSave(-5); }, "diamond", 45},
        {[this] { energy_->AddValueForSave(10); }, "energy", 110},
        {[this] { energy_->AddValueForSaveNoLimite(500); }, "energy", 610},
    };
    for (const Step& step : steps) {
        // Each pass has to return to the map, since the previous one ended in the Dress scene.
        scene_->cur = studio::MirraSceneID::Map;
        step.save();
        // curDataJson is a string that itself holds JSON, hence the second parse.
        const auto document = json::Tree::parse(online::BaaSSaveBridge::PendingMainData());
        const auto progress = json::Tree::parse(document.at("curDataJson").get<std::string>());
        EXPECT_EQ(progress.at(step.member).get<int>(), step.value) << step.member;

        scene_->cur = studio::MirraSceneID::Dress;
        // The pending copy is taken after the scene change, so any difference could come only from
        // the save that follows.
        const std::string before = online::BaaSSaveBridge::PendingMainData();
        coin_->AddValueForSave(1);
        EXPECT_EQ(online::BaaSSaveBridge::PendingMainData(), before) << "away from the map only the record";
        // Takes back the coin added for the Dress check, so the live balance is the same for the
        // next step.
        record().set_coinNum(record().coinNum() - 1);
    }
}

} // namespace hudtest
