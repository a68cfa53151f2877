// Presenting a bundle that was granted already: as a gift box that saves nothing, or as icons that
// fly to the bars, with the store's counters following while the store is open.
#include "game/core/GameRewardData.h"
#include "game/progress/rewards/ComGiftRewardPopup.h"
#include "game/progress/rewards/ComGiftRewardTool.h"
#include "game/store/popup/tests/StorePopupSupport.h"
#include "runtime/engine/ui/Text.h"

#include <gtest/gtest.h>

namespace storepopuptest {

class StoreFlyEffectTest : public StorePopupWorldTest {
protected:
    // The caller's grant, made before the presentation.
    game::GameRewardData GrantCoins(int coins) {
        record().set_coinNum(record().coinNum() + coins);
        record().SaveState();
        game::GameRewardData reward;
        reward.SetRewerdContent("Coin," + std::to_string(coins), false);
        return reward;
    }
    game::ComGiftRewardPopup* GiftBox() {
        for (auto* open : OpenOf<game::ComGiftRewardPopup>()) {
            return open;
        }
        return nullptr;
    }
};

TEST_F(StoreFlyEffectTest, IconsStartThreeARowCentredRowsAHundredApart) {
    struct Case {
        int index, total;
        float x, y;
    };
    const Case cases[] = {{0, 1, 0, 0},      {0, 2, -140, 0},   {1, 2, 140, 0},   {0, 4, -280, 50},
                          {1, 4, 0, 50},     {2, 4, 280, 50},   {3, 4, -280, -50}, {6, 7, -280, -100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + " of " + std::to_string(c.total));
        const engine::Vector3 p = game::GameStorePopup::GetRewardPos(c.index, c.total);
        EXPECT_FLOAT_EQ(p.x, c.x);
        EXPECT_FLOAT_EQ(p.y, c.y);
    }
}

TEST_F(StoreFlyEffectTest, AGiftOverTheStoreOpensABoxThatGrantsNothingAgainAndTheCountersFollow) {
    game::GameStorePopup* store = OpenStore(game::StoreOpenType::Gift);
    ASSERT_NE(store, nullptr);
    game::GameStorePopup::ProcessFlyEffect(GrantCoins(700), game::GiftType::Gift);
    StepSeconds(1.0f, 0.1f);
    game::ComGiftRewardPopup* box = GiftBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->giftType, game::GiftType::Gift);
    EXPECT_EQ(box->toLayer, 50);
    ASSERT_TRUE(box->giftRewardTool);
    EXPECT_FALSE(box->giftRewardTool->saveRewardAtStart);
    ASSERT_TRUE(box->giftRewardTool->rewardData.has_value());
    EXPECT_EQ(box->giftRewardTool->rewardData->GetRewardCount("Coin"), 700);
    EXPECT_EQ(store->CoinsText->text(), "1700");
    CloseAllPopups();
    StepSeconds(2.0f, 0.1f);
    EXPECT_EQ(record().coinNum(), 1700) << "shown, not granted a second time";
}

TEST_F(StoreFlyEffectTest, FlyingIconsCountTheBarUpWithOrWithoutAStore) {
    for (bool withStore : {true, false}) {
        SCOPED_TRACE(withStore ? "store open" : "no store");
        game::GameStorePopup* store = withStore ? OpenStore(game::StoreOpenType::Coins) : nullptr;
        const int before = record().coinNum();
        game::GameStorePopup::ProcessFlyEffect(GrantCoins(300), game::GiftType::None);
        EXPECT_EQ(GiftBox(), nullptr);
        StepSeconds(4.0f, 0.1f);
        EXPECT_EQ(record().coinNum(), before + 300) << "nothing saved a second time";
        EXPECT_EQ(coin_->shownValue(), record().coinNum());
        if (store != nullptr) {
            EXPECT_EQ(store->CoinsText->text(), std::to_string(record().coinNum()));
        }
        CloseAllPopups();
        StepSeconds(1.0f, 0.1f);
    }
}

} // namespace storepopuptest
