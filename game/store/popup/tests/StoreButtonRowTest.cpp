// The gem rows' own buy buttons: each row sells its gem pack, an accepted press buys through the
// row's button, and a row without one buys nothing.
#include "game/store/popup/GameStoreItemButton.h"
#include "game/store/popup/GameStoreItemConfigData.h"
#include "game/store/popup/GameStoreItemUIView.h"
#include "game/store/popup/tests/StorePopupSupport.h"

#include <gtest/gtest.h>

namespace storepopuptest {

class StoreButtonRowTest : public StorePopupWorldTest {
protected:
    game::GameStoreItemUIView* GemRow(game::GameStorePopup* store, int number) {
        for (auto& ref : store->m_StoreItemViewArray) {
            if (ref->m_RewardType == game::StoreRewardType::Diamond && ref->m_Index == number) {
                return ref.get();
            }
        }
        return nullptr;
    }
};

TEST_F(StoreButtonRowTest, EachGemRowsButtonSellsItsPackAndAPressBuysThroughIt) {
    game::GameStorePopup* store = OpenStore(game::StoreOpenType::Diamonds);
    ASSERT_NE(store, nullptr);
    for (int number = 1; number <= 6; ++number) {
        SCOPED_TRACE(number);
        game::GameStoreItemUIView* row = GemRow(store, number);
        ASSERT_NE(row, nullptr);
        auto* button = row->gameObject()->GetComponent<game::GameStoreItemButton>();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->m_StoreID, game::GameStoreItemConfigData::GemsPackOfRank(number - 1));
        EXPECT_EQ(button->m_UIView.get(), row);
    }
    // No energy or coin row buys a pack with money.
    for (auto& ref : store->m_StoreItemViewArray) {
        if (ref->m_RewardType != game::StoreRewardType::Diamond) {
            EXPECT_EQ(ref->gameObject()->GetComponent<game::GameStoreItemButton>(), nullptr);
        }
    }
    store->ClickChildBtn("Gems-4");
    ASSERT_EQ(purchases_.size(), 1u);
    EXPECT_EQ(purchases_[0].id, studio::MirraStoreID::GemsPack4);
    record().set_diamond(2100);
    purchases_[0].done(true);
    EXPECT_EQ(store->GemsText->text(), "2100");
    EXPECT_EQ(Reloaded().diamond, 100) << "the grant is the purchase command's, not the button's";
}

TEST_F(StoreButtonRowTest, AGemRowWithoutItsButtonBuysNothing) {
    game::GameStorePopup* store = OpenStore(game::StoreOpenType::Diamonds);
    game::GameStoreItemUIView* row = GemRow(store, 2);
    ASSERT_NE(row, nullptr);
    row->m_Index = 9; // the template lost the second row's buy button
    store->ClickChildBtn("Gems-2");
    EXPECT_TRUE(purchases_.empty());
    ExpectLogContains("the gem row 2 has no buy button");
}

} // namespace storepopuptest
