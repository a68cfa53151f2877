// The shortage popups: what they buy and for how many gems, what the wallet and the stored record
// hold afterwards, and goods without a buy price not being sold.
#include "framework/kernel/boot/BuildSettings.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameGoodsControl.h"
#include "studio/core/data/MirraGlobalData.h"
#include "studio/core/modules/MirraRoot.h"
#include "game/store/popup/ComCoinNotEnoughPopup.h"
#include "game/store/popup/CommonBuyGoodsPopup.h"
#include "game/store/popup/tests/StorePopupSupport.h"
#include "runtime/engine/ui/Text.h"

#include <gtest/gtest.h>

namespace storepopuptest {

// Fixture with 4 Stone and 7 Wood in the inventory, the numbers from which the tests work out what
// is missing. Popups are opened and pressed as a player would, and the results are read from the
// reloaded record as well as from the popup.
class ShortagePopupTest : public StorePopupWorldTest {
protected:
    void SetUp() override {
        StorePopupWorldTest::SetUp();
        // The goods must be running before SetHeld() can write the held counts into them.
        StartGoods();
        StepFrames(1);
        SetHeld("Stone", 4);
        SetHeld("Wood", 7);
    }
    // Indexing creates the entry when the goods are not held yet, which is why the name is set
    // along with the count. The save makes the count visible in a reloaded record.
    void SetHeld(const std::string& name, int count) {
        goods_->GetGoods()[name].name = name;
        goods_->GetGoods()[name].count = count;
        record().SaveState();
    }
    game::CommonBuyGoodsPopup* OpenGoods(const base::OrderedMap<std::string, int>& needs) {
        game::CommonBuyGoodsPopup* popup = game::CommonBuyGoodsPopup::Create(needs);
        // Gives the popup a second to open before a test reads its figures or presses its buttons.
        StepSeconds(1.0f);
        return popup;
    }
};

TEST_F(ShortagePopupTest, TheGoodsPopupBuysOnlyWhatIsMissingAtItsBuyPrice) {
    struct Case {
        int stone;
        int wood;
        int missingStone;
        int missingWood;
        int gems;
    };
    // Needing 10 Stone with 4 held leaves 6 at 20 gems, so 120. Needing 9 Wood with 7 held adds 2
    // at 16, so 152. Wood held beyond the need counts as 0 missing and does not lower the price.
    const Case cases[] = {
        {10, 5, 6, 0, 6 * 20},      // 4 and 7 held
        {10, 9, 6, 2, 6 * 20 + 2 * 16},
        {4, 7, 0, 0, 0},
    };
    for (const Case& c : cases) {
        base::OrderedMap<std::string, int> needs;
        needs["Stone"] = c.stone;
        needs["Wood"] = c.wood;
        game::CommonBuyGoodsPopup* popup = OpenGoods(needs);
        ASSERT_NE(popup, nullptr);
        // Both start at 0, so goods that the popup leaves out of its list count as not missing.
        int stone = 0;
        int wood = 0;
        for (const auto& goods : popup->missingGoods) {
            (goods.name == "Stone" ? stone : wood) = goods.count;
        }
        EXPECT_EQ(stone, c.missingStone);
        EXPECT_EQ(wood, c.missingWood);
        EXPECT_EQ(popup->gemPrice, c.gems);
        EXPECT_NE(popup->m_GemsNeedText->text().find(std::to_string(c.gems)), std::string::npos);
        popup->CloseBtnClick();
        StepSeconds(1.0f);
    }
}

TEST_F(ShortagePopupTest, BuyingTheGoodsPaysOnceAndTheRecordKeepsBoth) {
    record().set_diamond(200);
    record().SaveState();
    base::OrderedMap<std::string, int> needs;
    needs["Stone"] = 10;
    needs["Wood"] = 5;
    game::CommonBuyGoodsPopup* popup = OpenGoods(needs);
    EXPECT_TRUE(gem_->atTopLayer());
    int bought = 0;
    popup->HadBuyGoods.Subscribe([&bought](bool ok) { bought += ok ? 1 : 0; });
    popup->ClickChildBtn("BuyBtn");
    // The first press already took 120 of the 200 gems. The second must neither pay again nor
    // report another purchase.
    popup->ClickChildBtn("BuyBtn"); // a second press while it closes
    EXPECT_EQ(bought, 1);
    // Read before any time passes, so the payment and the goods must be stored by the press itself
    // and not when the popup has finished closing.
    const auto stored = Reloaded();
    EXPECT_EQ(stored.diamond, 80) << "6 stones at 20 gems, once";
    EXPECT_EQ(stored._GameGoods.at("Stone").count, 10);
    // Wood was needed too, but 7 were held for a need of 5, so its count stays untouched.
    EXPECT_EQ(stored._GameGoods.at("Wood").count, 7);
    StepSeconds(1.0f);
    EXPECT_TRUE(OpenPopups().empty());
    EXPECT_FALSE(gem_->atTopLayer()) << "the bars the popup raised go back below the popups";
    EXPECT_FALSE(coin_->atTopLayer());
}

// A shortage of gems must not end the purchase: the store opens, nothing is paid or reported, and
// the same popup with the same subscriber completes the purchase afterwards.
TEST_F(ShortagePopupTest, ShortOfGemsTheGoodsPopupOpensTheGemsAndStays) {
    record().set_diamond(100);
    record().SaveState();
    base::OrderedMap<std::string, int> needs;
    needs["Stone"] = 10; // 120 gems
    game::CommonBuyGoodsPopup* popup = OpenGoods(needs);
    int bought = 0;
    popup->HadBuyGoods.Subscribe([&bought](bool ok) { bought += ok ? 1 : 0; });
    popup->ClickChildBtn("BuyBtn");
    auto* store = game::GameStorePopup::Instance();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->openType, game::StoreOpenType::Diamonds);
    EXPECT_EQ(store->hideType(), game::PrePopHideType::HideAll);
    EXPECT_EQ(Reloaded().diamond, 100);
    EXPECT_EQ(Count("Stone"), 4);
    EXPECT_EQ(bought, 0);
    // Back from the store with enough gems, the same popup buys.
    store->CloseBtnClick();
    StepSeconds(1.0f);
    // Just enough: 130 - 120 leaves the 10 gems expected below.
    record().set_diamond(130);
    popup->ClickChildBtn("BuyBtn");
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(Reloaded().diamond, 10);
    EXPECT_EQ(Count("Stone"), 10);
}

TEST_F(ShortagePopupTest, GoodsWithoutABuyPriceAreNotSold) {
    // Far more gems than needed, so the refusal can only come from the missing price.
    record().set_diamond(500);
    record().SaveState();
    SetHeld("Gold Dust", 0); // held by the inventory, absent from "resource"
    base::OrderedMap<std::string, int> needs;
    needs["Stone"] = 5;
    needs["Gold Dust"] = 2;
    game::CommonBuyGoodsPopup* popup = OpenGoods(needs);
    EXPECT_EQ(popup->unpricedGoods, std::vector<std::string>{"Gold Dust"});
    int bought = 0;
    popup->HadBuyGoods.Subscribe([&bought](bool ok) { bought += ok ? 1 : 0; });
    popup->ClickChildBtn("BuyBtn");
    // Calling the purchase directly is refused as well, not just the button press.
    EXPECT_FALSE(popup->BuyClick());
    EXPECT_EQ(bought, 0);
    const auto stored = Reloaded();
    EXPECT_EQ(stored.diamond, 500);
    EXPECT_EQ(Count("Gold Dust"), 0);
    // One unpriced kind blocks the whole purchase: the Stone has a price and was missing, yet it
    // is not bought on its own.
    EXPECT_EQ(Count("Stone"), 4);
    EXPECT_EQ(game::GameStorePopup::Instance(), nullptr) << "not a shortage of gems";
    ExpectLogContains("[Gold Dust] has no buy price");
}

TEST_F(ShortagePopupTest, ClosingTheGoodsPopupWithoutBuyingTellsNoOne) {
    base::OrderedMap<std::string, int> needs;
    needs["Stone"] = 5;
    game::CommonBuyGoodsPopup* popup = OpenGoods(needs);
    int answers = 0;
    // Counts every answer, true or false, because closing must send none at all rather than a
    // refusal.
    popup->HadBuyGoods.Subscribe([&answers](bool) { ++answers; });
    popup->CloseBtnClick();
    StepSeconds(1.0f);
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(OpenPopups().empty());
    EXPECT_EQ(Reloaded().diamond, 100);
}

// The missing coins are divided by the ratio and rounded up to whole gems: 250 / 100 = 2.5 costs
// 3, 1 / 100 costs 1, and 100 / 30 = 3.33 costs 4.
TEST_F(ShortagePopupTest, TheCoinPopupSellsTheMissingCoinsAtTheRatio) {
    struct Case {
        float ratio;
        int need;
        int missing;
        int gems;
    };
    const Case cases[] = {
        {100.0f, 1250, 250, 3},
        {100.0f, 1001, 1, 1},
        {30.0f, 1100, 100, 4},
    };
    hudtest::HudPopupTemplates popups;
    popups.Add<game::ComPopupBase>(game::ComCoinNotEnoughPopup::kTutorialPopup);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.need);
        record().diamondToCoin = c.ratio;
        record().set_coinNum(1000);
        record().set_diamond(100);
        record().SaveState();
        auto* popup = game::ComPopupManager::ShowPopupOf<game::ComCoinNotEnoughPopup>(
            game::ComCoinNotEnoughPopup::kTemplatePath, game::PrePopHideType::HideAll, "test");
        ASSERT_NE(popup, nullptr);
        // The need is set after the popup is created but before any time passes, so that it is in
        // place when the missing coins and the price are worked out.
        popup->needCoin = c.need;
        StepSeconds(1.0f);
        EXPECT_EQ(popup->offsetCoin, c.missing);
        EXPECT_EQ(popup->needDiamond, c.gems);
        popup->ClickChildBtn("BuyBtn");
        popup->ClickChildBtn("BuyBtn");
        const auto stored = Reloaded();
        // Only the missing coins are added, although the gems were rounded up: in the first case 3
        // gems bring 250 coins, ending at 1250 and not at 1300.
        EXPECT_EQ(stored.coinNum, c.need);
        EXPECT_EQ(stored.diamond, 100 - c.gems);
        StepSeconds(1.0f);
        EXPECT_TRUE(OpenPopups().empty());
    }
}

} // namespace storepopuptest

namespace storepopuptest {

// Automated play: the goods popup buys by itself, also after the store it opened brought the gems;
// a release build never switches it on.
class ShortageAutoWorkTest : public ShortagePopupTest {
protected:
    void SetUp() override {
        ShortagePopupTest::SetUp();
        global_ = EnsureGlobalData();
    }
    // Automated play is switched off while the world still stands, and the build settings are
    // reset, so neither reaches the next test. The base is torn down last because the global data
    // is still used here.
    void TearDown() override {
        studio::MirraRoot::TryGetInstance<game::GameGlobalData>()->SetAutoWorkEnable(false);
        fw::BuildSettings::Reset();
        ShortagePopupTest::TearDown();
    }
    std::shared_ptr<game::GameGlobalData> global_;
};

TEST_F(ShortageAutoWorkTest, TheGoodsPopupBuysByItselfOnceTheStoreBroughtTheGems) {
    // Must come before automated play is switched on, because a release build refuses the switch.
    fw::BuildSettings::set_DevelopmentBuild(true);
    studio::MirraRoot::TryGetInstance<game::GameGlobalData>()->SetAutoWorkEnable(true);
    record().set_diamond(100);
    record().SaveState();
    base::OrderedMap<std::string, int> needs;
    needs["Stone"] = 10; // 120 gems
    // A checked reference instead of a plain pointer: the popup closes itself during the test and
    // may be destroyed before the last check asks about it.
    const engine::Ref<game::CommonBuyGoodsPopup> popup(OpenGoods(needs));
    StepSeconds(1.5f);
    game::GameStorePopup* store = game::GameStorePopup::Instance();
    ASSERT_NE(store, nullptr) << "short of gems, it went to the store by itself";
    record().set_diamond(130);
    record().SaveState();
    store->CloseBtnClick();
    // Nobody presses a button in this time. The popup must notice by itself that the store has
    // closed and buy with the 130 gems.
    StepSeconds(3.0f);
    EXPECT_EQ(Reloaded().diamond, 10);
    EXPECT_EQ(Count("Stone"), 10);
    EXPECT_TRUE(!popup.IsAlive() || popup->isClosed()) << "bought, it closed";
}

TEST_F(ShortageAutoWorkTest, AReleaseBuildNeverSwitchesAutomatedPlayOn) {
    fw::BuildSettings::set_DevelopmentBuild(false);
    auto global = studio::MirraRoot::TryGetInstance<game::GameGlobalData>();
    global->SetAutoWorkEnable(true);
    EXPECT_FALSE(global->enableAutoWork);
    // Enough for the 120 gems needed, so a popup that buys nothing is waiting for the player and
    // not short of gems.
    record().set_diamond(200);
    record().SaveState();
    base::OrderedMap<std::string, int> needs;
    needs["Stone"] = 10;
    OpenGoods(needs);
    StepSeconds(3.0f);
    EXPECT_EQ(Reloaded().diamond, 200) << "nothing bought without the player";
    EXPECT_EQ(Count("Stone"), 4);
}

} // namespace storepopuptest
