// The in-game store: the section it opens on, the single active store, gem pack purchases through
// the store control, and energy and coin trades for gems after a confirmation.
#include "game/store/popup/GameStoreItemUIFestival.h"
#include "game/store/popup/GameStoreItemUIView.h"
#include "game/store/popup/StoreBuyConfirmPopView.h"
#include "game/store/popup/tests/StorePopupSupport.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Text.h"

#include <gtest/gtest.h>

namespace storepopuptest {

using game::StoreOpenType;
using game::StoreRewardType;

class StorePopupTest : public StorePopupWorldTest {};

// One opening request and what it must lead to: the selected tab's index and the x the scroll
// content rests at. The name becomes the suffix of the generated test, so it has to be unique and
// made of plain letters and digits.
struct StorePopupSectionCase {
    const char* name;
    StoreOpenType type;
    int tab;
    float contentX;
};

class StorePopupSectionTest : public StorePopupWorldTest,
                              public ::testing::WithParamInterface<StorePopupSectionCase> {};

TEST_P(StorePopupSectionTest, TheStoreOpensOnTheSectionItsOpenerAsks) {
    const auto& c = GetParam();
    game::GameStorePopup* store = OpenStore(c.type);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(game::GameStorePopup::Instance(), store);
    EXPECT_EQ(store->curIndex, c.tab);
    EXPECT_FLOAT_EQ(store->scrollContent->localPosition().x, c.contentX);
    engine::Transform* tabs = store->tabBtnParent.get();
    // The scaled node is the first child of the first child of each tab button. The loop checks
    // the others too, so a tab left enlarged fails as well: for Energy, index 2 must be at 1.3 and
    // the rest at 1.1.
    for (int i = 0; i < tabs->childCount(); ++i) {
        EXPECT_FLOAT_EQ(tabs->GetChild(i)->GetChild(0)->GetChild(0)->localScale().x, i == c.tab ? 1.3f : 1.1f);
    }
    // The counters show the wallet.
    EXPECT_EQ(store->GemsText->text(), "100");
    EXPECT_EQ(store->CoinsText->text(), "1000");
    EXPECT_EQ(store->EnergyText->text(), "50/60");
}

// Gift and None have no section to scroll to and rest on tab 0 with the content at its start. The
// energy and coin positions differ by only 20 units, as the scroll ends at -2920, so the tab index
// is what tells these two cases apart.
INSTANTIATE_TEST_SUITE_P(
    Sections, StorePopupSectionTest,
    ::testing::Values(StorePopupSectionCase{"Gems", StoreOpenType::Diamonds, 1, -1000.0f},
                      StorePopupSectionCase{"Energy", StoreOpenType::Energy, 2, -2900.0f},
                      // The coin section sits past the scroll's end: the content stops at its end.
                      StorePopupSectionCase{"CoinsClampedAtTheEnd", StoreOpenType::Coins, 3, -2920.0f},
                      StorePopupSectionCase{"Gift", StoreOpenType::Gift, 0, 0.0f},
                      StorePopupSectionCase{"None", StoreOpenType::None, 0, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// Create still returns a popup for the second store, but Instance never moves to it, and within a
// second it is gone from the open popups. Closing the first store clears Instance at once, before
// any time is stepped, while its removal from the list is checked a second later.
TEST_F(StorePopupTest, ASecondStoreLeavesAndTheFirstStaysTheActiveOne) {
    game::GameStorePopup* first = OpenStore(StoreOpenType::Diamonds);
    game::GameStorePopup* second = game::GameStorePopup::Create(StoreOpenType::Coins);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(game::GameStorePopup::Instance(), first);
    StepSeconds(1.0f);
    EXPECT_EQ(OpenPopups(), std::vector<std::string>{"GameStorePopup"});
    EXPECT_EQ(game::GameStorePopup::Instance(), first);
    first->CloseBtnClick();
    EXPECT_EQ(game::GameStorePopup::Instance(), nullptr);
    StepSeconds(1.0f);
    EXPECT_TRUE(OpenPopups().empty());
}

// The click only starts a purchase, which lands in purchases_ with its id and a callback. Calling
// done with true or false plays the outcome, so the test decides when and how the purchase ends.
TEST_F(StorePopupTest, AGemRowBuysItsPackThroughTheStoreControl) {
    game::GameStorePopup* store = OpenStore(StoreOpenType::Diamonds);
    store->ClickChildBtn("Gems-2");
    ASSERT_EQ(purchases_.size(), 1u);
    EXPECT_EQ(purchases_[0].id, studio::MirraStoreID::GemsPack2);
    // Row names count from 1 and ranks from 0, so "Gems-2" is rank 1 and buys GemsPack2 with its
    // 450 gems.
    EXPECT_EQ(store->StoreBtnRank, 1);
    EXPECT_EQ(store->StoreRewardCount, 450);
    EXPECT_TRUE(OpenOf<game::StoreBuyConfirmPopView>().empty()) << "gem packs need no gem confirmation";
    // The grant is the purchase command's: the store itself only shows the wallet again.
    record().set_diamond(550);
    purchases_[0].done(true);
    EXPECT_EQ(store->GemsText->text(), "550");
    EXPECT_EQ(Reloaded().diamond, 100) << "the store grants nothing itself";

    // A press locks the store's rows for a second. Without this step the second click would be
    // dropped and no second purchase would start.
    StepSeconds(1.1f);
    store->ClickChildBtn("Gems-6");
    // A wallet of 10 makes a refresh visible: if the failed purchase updated the counters, the
    // text would turn from "550" to "10".
    record().set_diamond(10);
    purchases_[1].done(false);
    EXPECT_EQ(purchases_[1].id, studio::MirraStoreID::GemsPack6);
    EXPECT_EQ(store->GemsText->text(), "550") << "a failed purchase changes nothing shown";
}

TEST_F(StorePopupTest, AGemRowPurchaseCarriesTheDiscountItsRowShows) {
    game::GameStorePopup* store = OpenStore(StoreOpenType::Diamonds);
    // m_Index counts from 1 like the row names, so type Diamond with index 3 is the row behind
    // "Gems-3".
    game::GameStoreItemUIView* row3 = nullptr;
    for (auto& ref : store->m_StoreItemViewArray) {
        if (ref->m_RewardType == StoreRewardType::Diamond && ref->m_Index == 3) {
            row3 = ref.get();
        }
    }
    ASSERT_NE(row3, nullptr);
    row3->m_UIFestival->SetUITheme(online::FestivalName::StoreSale, 0.5f);
    // This flag belongs to the class, not to this store object, and so does saleFactor, which the
    // purchase fills from the pressed row's look. The row's base is 120 gems, and a factor of 0.5
    // makes it 180.
    game::GameStorePopup::specialEnable() = true;
    store->ClickChildBtn("Gems-3");
    ASSERT_EQ(purchases_.size(), 1u);
    EXPECT_EQ(purchases_[0].id, studio::MirraStoreID::GemsPack3);
    EXPECT_FLOAT_EQ(game::GameStorePopup::saleFactor(), 0.5f);
    EXPECT_EQ(row3->m_UIFestival->_curAwardText->text(), "180") << "the row shows what is granted";

    // A row in its normal look grants no discount even while a sale runs elsewhere.
    StepSeconds(1.1f);
    store->ClickChildBtn("Gems-1");
    // The factor is shared by all purchases, so a press on a plain row has to set it back to 0.
    // Otherwise the 0.5 left by "Gems-3" would apply to this pack too.
    EXPECT_FLOAT_EQ(game::GameStorePopup::saleFactor(), 0.0f);
}

// Each confirmation has to keep the type and price of the row that opened it. The store's own
// fields hold just the last press, here the coin row, and would charge the wrong trade when the
// older window is confirmed.
TEST_F(StorePopupTest, TheConfirmationTradesItsOwnRowOnceWhateverWasPressedSince) {
    game::GameStorePopup* store = OpenStore(StoreOpenType::Energy);
    store->ClickChildBtn("Energy-1"); // 20 energy for 10 gems
    StepSeconds(1.1f);
    store->ClickChildBtn("Coins-2"); // 2750 coins for 50 gems
    const auto confirms = OpenOf<game::StoreBuyConfirmPopView>();
    ASSERT_EQ(confirms.size(), 2u);
    EXPECT_EQ(store->storeRewardType, StoreRewardType::Coin) << "the store remembers the last press";
    StepSeconds(1.0f);

    // Pressed twice on purpose: the first press takes 100 - 10 = 90 gems and gives 50 + 20 = 70
    // energy, and the second must do nothing.
    confirms[0]->ClickChildBtn("ConfirmBtn");
    confirms[0]->ClickChildBtn("ConfirmBtn");
    auto stored = Reloaded();
    EXPECT_EQ(stored.diamond, 90) << "the energy row's price, once";
    EXPECT_EQ(stored.energy, 70) << "may go past the maximum of 60";
    EXPECT_EQ(stored.coinNum, 1000);
    EXPECT_EQ(store->EnergyText->text(), "70/60");
    EXPECT_EQ(store->GemsText->text(), "90");

    // The second trade starts from what the first left: 90 - 50 = 40 gems and 1000 + 2750 = 3750
    // coins, with the energy untouched.
    confirms[1]->ClickChildBtn("ConfirmBtn");
    stored = Reloaded();
    EXPECT_EQ(stored.diamond, 40);
    EXPECT_EQ(stored.coinNum, 3750);
    EXPECT_EQ(stored.energy, 70);
    // The HUD counters run to their new values over kCountTime, so they are read only after it has
    // passed. The store's own texts above are right without any wait.
    StepSeconds(game::UiCoinControl::kCountTime + 0.5f);
    EXPECT_EQ(gem_->curDiamondValue, 40);
    EXPECT_EQ(coin_->curCoinValue, 3750);
    EXPECT_TRUE(OpenOf<game::StoreBuyConfirmPopView>().empty());
}

// The lock covers the whole store, not one row: a press on an energy row right after a coin row is
// dropped and leaves CurrentButtonName as it was. After 1.1 s the same press counts, and its
// confirmation opens beside the first.
TEST_F(StorePopupTest, PressesWithinASecondCountOnce) {
    game::GameStorePopup* store = OpenStore(StoreOpenType::Coins);
    store->ClickChildBtn("Coins-1");
    store->ClickChildBtn("Energy-3");
    EXPECT_EQ(store->CurrentButtonName, "Coins-1");
    EXPECT_EQ(OpenOf<game::StoreBuyConfirmPopView>().size(), 1u);
    StepSeconds(1.1f);
    store->ClickChildBtn("Energy-3");
    EXPECT_EQ(store->CurrentButtonName, "Energy-3");
    EXPECT_EQ(OpenOf<game::StoreBuyConfirmPopView>().size(), 2u);
}

TEST_F(StorePopupTest, TooFewGemsTakeNothingAndShowTheGems) {
    record().set_diamond(40);
    // Saved so that the stored wallet starts at 40 as well. Reloaded() reads the stored state, and
    // the check for an untouched balance needs that baseline.
    record().SaveState();
    game::GameStorePopup* store = OpenStore(StoreOpenType::Energy);
    store->ClickChildBtn("Energy-3"); // 160 energy for 60 gems
    auto confirms = OpenOf<game::StoreBuyConfirmPopView>();
    ASSERT_EQ(confirms.size(), 1u);
    StepSeconds(1.0f);
    confirms[0]->ConfirmBtnClick();
    const auto stored = Reloaded();
    EXPECT_EQ(stored.diamond, 40);
    EXPECT_EQ(stored.energy, 50);
    // The store opened on energy at -2900, so resting at -1000, the gem section's position, proves
    // that the refused trade moved it.
    EXPECT_FLOAT_EQ(store->scrollContent->localPosition().x, -1000.0f) << "scrolled to the gems";
}

TEST_F(StorePopupTest, UnknownRowNamesAndRowsPastTheirSectionSellNothing) {
    game::GameStorePopup* store = OpenStore(StoreOpenType::Coins);
    // A name whose number is not readable or is below 1 is refused before the lock is set. That is
    // why allowClick stays true and the next clicks need no waiting time between them.
    store->ClickChildBtn("Coins-x");
    store->ClickChildBtn("Coins-0");
    EXPECT_TRUE(store->allowClick) << "a bad name is no press";
    store->ClickChildBtn("Coins-3"); // the table holds two coin packs
    EXPECT_TRUE(OpenOf<game::StoreBuyConfirmPopView>().empty());
    EXPECT_EQ(Reloaded().diamond, 100);
    ExpectLogContains("no store row is named [Coins-x]");
}

} // namespace storepopuptest
