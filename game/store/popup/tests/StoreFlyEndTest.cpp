// A coin trade in the store: the reward popup opens with what was traded, and the reward that flies
// from it lands on the store, whose coin bar and counter then show what the record holds.
#include "game/store/popup/StoreRewardPopupView.h"
#include "game/store/popup/tests/StorePopupSupport.h"
#include "runtime/engine/ui/Text.h"

#include <gtest/gtest.h>

namespace storepopuptest {

class StoreFlyEndTest : public StorePopupWorldTest {};

TEST_F(StoreFlyEndTest, ATradeOpensTheRewardPopupAndItsFlightCountsTheStoresCoinsUp) {
    game::GameStorePopup* store = OpenStore(game::StoreOpenType::Coins);
    ASSERT_NE(store, nullptr);
    const int shownBefore = coin_->shownValue();
    store->BuyConfirmPopClickCallBack(game::StoreTradeRow{game::StoreRewardType::Coin, 0, 500, 10});
    EXPECT_EQ(record().coinNum(), 1500);
    EXPECT_EQ(record().diamond(), 90);

    std::vector<game::StoreRewardPopupView*> rewards = OpenOf<game::StoreRewardPopupView>();
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]->rewardTypeRecord, game::StoreRewardType::Coin);
    EXPECT_EQ(rewards[0]->rewardCountRecord, 500);
    EXPECT_EQ(rewards[0]->RewardCountText, "+500");

    StepSeconds(1.0f, 0.1f);
    rewards[0]->CloseStorePopup();
    StepSeconds(4.0f, 0.1f);
    EXPECT_EQ(store->StoreRewardCount, 500);
    EXPECT_EQ(coin_->shownValue(), record().coinNum());
    EXPECT_GE(coin_->shownValue(), shownBefore);
    EXPECT_EQ(store->CoinsText->text(), "1500");
}

TEST_F(StoreFlyEndTest, AFlightOfNoCurrencyMovesNoCounter) {
    game::GameStorePopup* store = OpenStore(game::StoreOpenType::Coins);
    ASSERT_NE(store, nullptr);
    record().set_coinNum(4000);
    record().SaveState();
    const int shown = coin_->shownValue();
    store->StoreRewardCount = 3000;
    store->RewardFlyEndCallBack(game::StoreRewardType::None);
    StepSeconds(1.0f, 0.1f);
    EXPECT_EQ(coin_->shownValue(), shown);
    EXPECT_EQ(store->CoinsText->text(), "1000");
}

} // namespace storepopuptest
