// What the store shows after a purchase, beyond the counters counting: the bars a gift box lifts
// above the popups and puts back, currency icons that land on the store's own counters, the counter
// pulse that gives touch back, and bought clothes flying to the experience bar.
#include "game/core/GameGlobalData.h"
#include "game/core/GameRewardData.h"
#include "game/progress/hud/UiXpControl.h"
#include "game/progress/rewards/ComGiftRewardPopup.h"
#include "game/store/popup/StoreRewardPopupView.h"
#include "game/store/popup/tests/StorePopupSupport.h"
#include "game/ui/ComFlyEffectTool.h"
#include "runtime/engine/anim/Animator.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/data/MirraGlobalData.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/ui/tests/BareControllerSupport.h"

#include <gtest/gtest.h>

namespace storepopuptest {

class StoreClothesFlyTest : public StorePopupWorldTest {
protected:
    void SetUp() override {
        StorePopupWorldTest::SetUp();
        global_ = EnsureGlobalData();
        controller_ = uitest::MakeBareController();
        xp_ = engine::GameObject::Create("XpBar")->AddComponent<game::UiXpControl>();
        StepFrames(2);
    }
    bool Touch() { return controller_->TouchEnable(); }
    std::shared_ptr<game::GameGlobalData> Global() { return studio::MirraRoot::TryGetInstance<game::GameGlobalData>(); }

    std::shared_ptr<game::GameGlobalData> global_;
    studio::MirraMainController* controller_ = nullptr;
    game::UiXpControl* xp_ = nullptr;
};

TEST_F(StoreClothesFlyTest, AGiftBoxLiftsTheBarsAboveThePopupsAndPutsThemBackWhenItCloses) {
    game::GameRewardData reward;
    reward.SetRewerdContent("Coin,50", false);
    game::GameStorePopup::ProcessFlyEffect(reward, game::GiftType::Gift);
    StepSeconds(0.5f, 0.1f);
    EXPECT_EQ(coin_->maxLayer, 90);
    EXPECT_EQ(gem_->maxLayer, 90);
    EXPECT_EQ(game::ComFlyEffectTool::settings().maxLayer, 90) << "icons of the box draw above it";
    CloseAllPopups();
    StepSeconds(1.0f, 0.1f);
    EXPECT_EQ(coin_->maxLayer, game::ComUiBarBase::oldMaxLayer);
    EXPECT_EQ(energy_->maxLayer, game::ComUiBarBase::oldMaxLayer);
    EXPECT_EQ(game::ComFlyEffectTool::settings().maxLayer, 30);
}

TEST_F(StoreClothesFlyTest, CurrencyIconsLandOnTheOpenStoresCounterNotOnTheRaisedBar) {
    game::GameStorePopup* store = OpenStore(game::StoreOpenType::Coins);
    ASSERT_NE(store, nullptr);
    record().set_coinNum(record().coinNum() + 250);
    record().SaveState();
    game::GameRewardData reward;
    reward.SetRewerdContent("Coin,250", false);
    game::GameStorePopup::ProcessFlyEffect(reward, game::GiftType::None);
    StepSeconds(0.3f, 0.1f);
    EXPECT_EQ(store->CoinsText->text(), "1000") << "the counter follows only when the icon lands";
    EXPECT_EQ(coin_->maxLayer, game::ComUiBarBase::oldMaxLayer) << "the store's counter takes it, not the bar";
    StepSeconds(3.0f, 0.1f);
    EXPECT_EQ(store->CoinsText->text(), "1250");
    EXPECT_EQ(coin_->shownValue(), 1250);
    EXPECT_EQ(record().coinNum(), 1250) << "shown, never granted twice";
}

TEST_F(StoreClothesFlyTest, TheCounterPulseGivesTouchBackAfterTheAcceptedTap) {
    game::GameStorePopup* store = OpenStore(game::StoreOpenType::Diamonds);
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->rewardAni[0]);
    record().set_diamond(record().diamond() + 80);
    record().SaveState();
    auto* view = game::StoreRewardPopupView::Create();
    ASSERT_NE(view, nullptr);
    view->StoreRewardPopInit(store, game::StoreRewardType::Diamond, 0, 80);
    StepSeconds(1.0f, 0.1f);
    view->CloseStorePopup();
    StepFrames(1);
    EXPECT_FALSE(Touch()) << "touch is off from the accepted tap";
    float largest = 0.0f;
    engine::Transform* icon = store->rewardAni[0]->transform();
    for (int i = 0; i < 120 && !Touch(); ++i) {
        largest = std::max(largest, icon->localScale().x);
        StepSeconds(0.05f, 0.05f);
    }
    EXPECT_GT(largest, 1.1f) << "the gem counter swelled";
    EXPECT_TRUE(Touch()) << "and touch came back when the pulse ended";
    EXPECT_FLOAT_EQ(icon->localScale().x, 1.0f);
    EXPECT_EQ(store->GemsText->text(), "180");
}

TEST_F(StoreClothesFlyTest, BoughtClothesAppearOneByOneThenAllFlyAndTouchReturnsAfterTheLast) {
    game::GameStorePopup* store = OpenStore(game::StoreOpenType::Gift);
    ASSERT_NE(store, nullptr);
    std::map<game::ClothesType, engine::Ref<engine::GameObject>> icons;
    std::vector<engine::Ref<engine::GameObject>> made;
    for (game::ClothesType type : {game::ClothesType::Tops, game::ClothesType::Pants, game::ClothesType::Shoes}) {
        auto* icon = engine::GameObject::Create("ClothesIcon");
        icon->transform()->set_localScale(engine::Vector3::zero());
        icons[type] = engine::Ref<engine::GameObject>(icon);
        made.emplace_back(icon);
    }
    Global()->flyStoreClothesSignal.Dispatch(studio::MirraSceneID::Dress, icons);
    StepFrames(2);
    EXPECT_EQ(store->totoalFlyAmount, 0) << "only the store's own scene id plays here";

    Global()->flyStoreClothesSignal.Dispatch(studio::MirraSceneID::None, icons);
    EXPECT_EQ(store->readyFlyClothes, 3);
    EXPECT_EQ(xp_->maxLayer, 51);
    StepSeconds(0.6f, 0.05f);
    EXPECT_FALSE(Touch());
    EXPECT_TRUE(store->tempGrayBg->activeSelf());
    EXPECT_EQ(store->appearFlyAmount, 0) << "the first appears 0.5 s in, after its grow";
    StepSeconds(1.0f, 0.05f);
    EXPECT_EQ(store->appearFlyAmount, 3) << "0.3 s apart";
    for (const auto& icon : made) {
        EXPECT_TRUE(icon.IsAlive()) << "none leaves before all appeared plus a second";
    }
    StepSeconds(3.0f, 0.1f);
    for (const auto& icon : made) {
        EXPECT_FALSE(icon.IsAlive());
    }
    EXPECT_EQ(store->totoalFlyAmount, 0);
    EXPECT_FALSE(store->tempGrayBg->activeSelf());
    EXPECT_TRUE(Touch());
    EXPECT_EQ(xp_->maxLayer, game::ComUiBarBase::oldMaxLayer);
}

} // namespace storepopuptest
