// The unpaid-clothes check of the dress panel: which worn items must be paid (a table), the popup
// that lists them with their totals, and what paying, taking off, closing and a shop visit leave
// in the wallet, the dress state and the rider's saved clothes.

#include "game/core/GameAssetsControl.h"
#include "game/core/tests/GoodsTestSupport.h"
#include "game/dress/DressNeedPayPopup.h"
#include "game/dress/DressUIControl.h"
#include "game/core/GameDressStateModel.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "studio/core/scenes/MirraSceneSignals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace unpaidclothestest {

// type,roleList,id,model,materials,order,lockType,showStatus,coin,diamond,level,...
const char* kUnpaidClothesTable =
    "type,roleList,id,model,materials,order,lockType,showStatus,coin,diamond,level,style,specialOfferTag,"
    "bundleTag,doubleMats,tagList\n"
    "Body,girl,girl_body_001,girl_body_001,m,0,Non,0,0,0,1,0,,0,0,\n"
    "Tops,girl,girl_default_top,girl_default_top,m,0,Non,0,0,0,1,0,,0,0,\n"
    "Tops,girl,top_coin,top_coin,m,1,Level,1,200,0,2,4,,0,0,\n"
    "Pants,girl,pants_free,pants_free,m,0,Non,1,0,0,1,2,,0,0,\n"
    "HeadGear,girl,hat_gem,hat_gem,m,0,Gold,1,0,18,1,6,,0,0,\n";

// Fixture for the cases below: a level 5 player with 1000 coins and 50 gems, whose girl wears
// three items that are not owned on top of her saved body. The totals follow from the table:
// top_coin asks 200 coins at item level 2, hat_gem 18 gems, pants_free nothing, so a check has 200
// coins and 18 gems to collect.
class UnpaidClothesTest : public goodstest::GoodsWorldTest {
protected:
    void SetUp() override {
        GoodsWorldTest::SetUp();
        // The tables are static state shared by the tests, so they are emptied before this one is
        // loaded and again in TearDown.
        game::GameAssetsControl::ResetForTests();
        game::GameAssetsControl::InitGLD("ClothConfig", kUnpaidClothesTable, "");
        // Bound as singletons so that the signal a test dispatches is the same object the popup
        // gets from the binder.
        binder().Bind<studio::MirraPopupClosedSignal>().ToSingleton();
        binder().Bind<studio::MirraPopupShowSignal>().ToSingleton();
        record().set_level(5);
        record().set_coinNum(1000);
        record().set_diamond(50);
        // Saved at once because StoredWallet loads the record again; without it a test in which
        // nothing is paid would have no stored 1000 and 50 to read back.
        record().SaveState();
        game::RoleData rider;
        rider.roleType = game::RoleType::Girl_0;
        rider.name = "Riley";
        rider.basicTemplate = game::GameRoleControl::kGirlTemplate;
        rider.curCloths = {"girl_body_001", "girl_default_top"};
        rider.defaultCloths = {"girl_body_001", "girl_default_top"};
        record().set_girl0(rider);
        // Made from the rider held by the record, the one whose curCloths the buying test reads
        // afterwards.
        role_ = game::GameRoleControl::CreateRole(*record().girl0(), true);
        // top_coin and girl_default_top are both Tops, so the default top leaves the worn list
        // here.
        role_->TakeOnCloth(std::string("top_coin"), true);
        role_->TakeOnCloth(std::string("hat_gem"), true);
        role_->TakeOnCloth(std::string("pants_free"), true);
        panel_ = engine::GameObject::Create("DressPanel")->AddComponent<game::DressUIControl>();
    }
    void TearDown() override {
        game::GameAssetsControl::ResetForTests();
        GoodsWorldTest::TearDown();
    }

    game::GameDressStateModel& dress() { return *binder().GetInstance<game::GameDressStateModel>(); }

    // Runs the check; the popup it opened, once it takes input, or none.
    game::DressNeedPayPopup* Check(bool forceCallback) {
        // The callback only counts, which lets a test tell apart no call, one call and a second
        // one.
        panel_->CheckNeedPayClothes({role_}, forceCallback, [this] { ++successes_; });
        auto* popup = engine::Object::FindObjectOfType<game::DressNeedPayPopup>();
        if (popup != nullptr) {
            // The ref turns false if the popup is destroyed while frames are stepped, so the wait
            // ends instead of reading a dead object.
            engine::Ref<game::DressNeedPayPopup> held(popup);
            StepUntil([&] { return !held || held->handleBackEvent; }, 5);
        }
        return popup;
    }
    std::vector<std::string> Worn() const {
        std::vector<std::string> ids;
        // Keeps the order of the dressed list; a test that does not care about the order sorts the
        // result first.
        for (const auto& item : role_->dressedClothList) {
            ids.push_back(item->id);
        }
        return ids;
    }
    // The wallet as stored (what the next start reads).
    std::pair<int, int> StoredWallet() {
        // Loading replaces the values in memory, so a payment that was made but never saved shows
        // up here as the old amount.
        record().Load();
        return {record().coinNum(), record().diamond()};
    }

    game::GameRoleControl* role_ = nullptr;
    game::DressUIControl* panel_ = nullptr;
    int successes_ = 0;
};

// The rows fix the rule: coins count from the item's level on, gems count when the item is on show
// whatever the level, and owning it ends both. In the last row level 1 is below 9, so the 100
// coins do not count, but the 20 gems on show still make the item unpaid.
TEST(UnpaidClothesRuleTest, AWornItemIsUnpaidWhenNotOwnedAndPricedForThePlayer) {
    struct Case {
        const char* name;
        bool owned;
        int playerLevel, itemLevel, coin, showStatus, diamond;
        bool unpaid;
    };
    const Case cases[] = {
        {"coins at the player's level", false, 5, 5, 100, 1, 0, true},
        {"coins above the player's level", false, 4, 5, 100, 1, 0, false},
        {"owned", true, 5, 1, 100, 1, 0, false},
        {"gems on show", false, 1, 9, 0, 1, 20, true},
        {"gems not on show", false, 1, 9, 0, 0, 20, false},
        {"free", false, 5, 1, 0, 1, 0, false},
        {"owned gems", true, 5, 1, 0, 1, 20, false},
        {"coins out of level, gems on show", false, 1, 9, 100, 1, 20, true},
    };
    for (const Case& c : cases) {
        game::ClothesData item;
        item.level = c.itemLevel;
        item.coin = c.coin;
        item.showStatus = c.showStatus;
        item.diamond = c.diamond;
        EXPECT_EQ(game::DressUIControl::IsUnpaid(item, c.owned, c.playerLevel), c.unpaid) << c.name;
    }
    // The total comes first, the amount held second. Holding 100 of 200 gives the red text, while
    // holding exactly 200 is already enough.
    EXPECT_EQ(game::DressNeedPayPopup::TotalText(200, 100), "<color=#FF0000>200</color>");
    EXPECT_EQ(game::DressNeedPayPopup::TotalText(200, 200), "<color=#5E366F>200</color>");
}

TEST_F(UnpaidClothesTest, BuyingPaysBothTotalsOwnsTheItemsAndKeepsThemWorn) {
    game::DressNeedPayPopup* popup = Check(false);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->totalPrice, 200);
    EXPECT_EQ(popup->totalGem, 18);
    ASSERT_EQ(popup->listedItems().size(), 2u) << "the free trousers are not listed";
    // top_coin costs no gems and hat_gem 18, so the top leads the list.
    EXPECT_EQ(popup->listedItems()[0]->id, "top_coin") << "cheapest in gems first";

    popup->ClickChildBtn("BuyBtn");
    StepSeconds(1.0f);
    // 1000 - 200 = 800 coins and 50 - 18 = 32 gems, read from the store and not from memory.
    EXPECT_EQ(StoredWallet(), std::make_pair(800, 32));
    EXPECT_TRUE(dress().IsItemPurchased("top_coin"));
    EXPECT_TRUE(dress().IsItemPurchased("hat_gem"));
    EXPECT_EQ(successes_, 1);
    EXPECT_EQ(Worn(), (std::vector<std::string>{"girl_body_001", "top_coin", "hat_gem", "pants_free"}));
    // StoredWallet has reloaded the record just before, so this is the saved list and not one
    // merely changed in memory.
    const auto& saved = record().girl0()->curCloths;
    EXPECT_NE(std::find(saved.begin(), saved.end(), "top_coin"), saved.end()) << "the paid top is saved as worn";
    EXPECT_EQ(engine::Object::FindObjectOfType<game::DressNeedPayPopup>(), nullptr);

    // With both items owned the callback runs without a popup, so the count goes from 1 to 2 and
    // the wallet stays at 800 and 32.
    Check(false);
    EXPECT_EQ(engine::Object::FindObjectOfType<game::DressNeedPayPopup>(), nullptr) << "nothing left to pay";
    EXPECT_EQ(successes_, 2);
    EXPECT_EQ(StoredWallet(), std::make_pair(800, 32));
}

TEST_F(UnpaidClothesTest, RemovingTakesTheTrialItemsOffAndGoesOnOnlyOnTheBackPath) {
    // Both passes share one role and one panel. The first pass takes the two priced items off, so
    // each pass puts them on again and starts the count at 0.
    for (bool force : {false, true}) {
        SCOPED_TRACE(force ? "back path" : "complete path");
        role_->TakeOnCloth(std::string("top_coin"), true);
        role_->TakeOnCloth(std::string("hat_gem"), true);
        successes_ = 0;
        game::DressNeedPayPopup* popup = Check(force);
        ASSERT_NE(popup, nullptr);
        popup->ClickChildBtn("RemoveBtn");
        StepSeconds(1.0f);
        std::vector<std::string> worn = Worn();
        // Putting the default top back changes the order of the list, so both sides are compared
        // sorted.
        std::sort(worn.begin(), worn.end());
        EXPECT_EQ(worn, (std::vector<std::string>{"girl_body_001", "girl_default_top", "pants_free"}))
            << "the default top goes back, the hat goes";
        EXPECT_TRUE(panel_->haveTakeOffCloth);
        // After a removal the callback runs only when it was forced: 0 calls in the first pass, 1
        // in the second.
        EXPECT_EQ(successes_, force ? 1 : 0);
        EXPECT_EQ(StoredWallet(), std::make_pair(1000, 50));
        EXPECT_FALSE(dress().IsItemPurchased("top_coin"));
    }
}

TEST_F(UnpaidClothesTest, ClosingWithoutAChoiceLeavesTheTrialItemsAndTheWallet) {
    // Checked with the forced callback, under which a removal would count 1, so the 0 below shows
    // that closing is not treated as removing.
    game::DressNeedPayPopup* popup = Check(true);
    ASSERT_NE(popup, nullptr);
    popup->CloseBtnClick();
    StepSeconds(1.0f);
    EXPECT_EQ(successes_, 0);
    EXPECT_EQ(Worn(), (std::vector<std::string>{"girl_body_001", "top_coin", "hat_gem", "pants_free"}));
    EXPECT_EQ(StoredWallet(), std::make_pair(1000, 50));
    EXPECT_FALSE(dress().IsItemPurchased("hat_gem"));
}

TEST_F(UnpaidClothesTest, ShortOfCoinsNothingIsPaidUntilTheShopLeavesNothingToPay) {
    // 100 coins against a price of 200; the 50 gems would cover the 18, so the coins alone hold
    // the purchase back.
    record().set_coinNum(100);
    record().SaveState();
    game::DressNeedPayPopup* popup = Check(false);
    ASSERT_NE(popup, nullptr);
    // Held by ref because the popup is gone by the end of the test, when the raw pointer may no
    // longer be used.
    engine::Ref<game::DressNeedPayPopup> held(popup);
    popup->ClickChildBtn("BuyBtn");
    popup->CheckDiamondEnough();
    StepFrames(2);
    EXPECT_TRUE(held) << "the popup waits";
    EXPECT_EQ(StoredWallet(), std::make_pair(100, 50)) << "no coins go below what is held";

    // Bought meanwhile in the shop: the list is rebuilt empty and the popup closes as bought.
    dress().PurchaseItem("top_coin");
    dress().PurchaseItem("hat_gem");
    // Stands in for the shop popup closing. PurchaseItem above made the items owned without
    // touching the wallet, so 100 coins and 50 gems must still be stored afterwards.
    binder().GetInstance<studio::MirraPopupClosedSignal>()->Dispatch("GameStorePopup");
    StepSeconds(1.0f);
    EXPECT_FALSE(held);
    EXPECT_EQ(successes_, 1);
    EXPECT_EQ(StoredWallet(), std::make_pair(100, 50)) << "nothing is charged twice";
}

} // namespace unpaidclothestest
