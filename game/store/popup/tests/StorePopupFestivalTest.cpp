// The store while festival sales begin and end: the gem rows show the count the running sale
// grants, and a purchase is started with the discount its row shows at that moment.
#include "game/store/popup/GameStoreItemUIFestival.h"
#include "game/store/popup/GameStoreItemUIView.h"
#include "game/store/popup/tests/StorePopupSupport.h"
#include "online/liveops/FestivalConfigData.h"
#include "online/liveops/FestivalControl.h"
#include "online/liveops/FestivalPackControl.h"
#include "game/core/GameAssetsControl.h"
#include "runtime/engine/core/Templates.h"
#include "online/liveops/FestivalDiscountGLDData.h"
#include "runtime/engine/ui/Text.h"

#include <gtest/gtest.h>

namespace storepopuptest {

const char* kStoreFestivalCalendar = R"({
  "festivals": [
    { "Name": "ChristmasSale",
      "Datas": [ { "TimeData": { "BeginTime": "2026-12-18T00:00:00", "EndTime": "2026-12-28T00:00:00" } } ] }
  ]
})";

const char* kStoreFestivalDiscounts = "Festival,Group,P1,P2,P3,P4,P5,P6\r\n"
                                      "ChristmasSale,default,0.1,0.2,0.5,0.4,0.5,0.6\r\n";

class StorePopupFestivalTest : public StorePopupWorldTest {
protected:
    void SetUp() override {
        StorePopupWorldTest::SetUp();
        record().set_level(5);
        wallClock().Set(base::DateTime(2026, 12, 20, 12, 0, 0, base::DateTimeKind::Local));
        festivals_ = engine::GameObject::Create("Festivals")->AddComponent<online::FestivalControl>();
        binder().Bind<online::FestivalControl>().ToValue(festivals_);
        StepFrames(1);
        auto config = online::FestivalConfigData::FromJsonText(kStoreFestivalCalendar);
        ASSERT_TRUE(config.has_value());
        festivals_->InitData(*config);
        online::FestivalDiscountGLDData::GetInstance()->LoadTable(kStoreFestivalDiscounts);
        festivals_->ForceCheck();
    }
    void TearDown() override {
        online::FestivalDiscountGLDData::GetInstance()->LoadTable("Festival,Group\r\n");
        StorePopupWorldTest::TearDown();
    }
    game::GameStoreItemUIView* GemRow(game::GameStorePopup* store, int n) {
        for (auto& ref : store->m_StoreItemViewArray) {
            if (ref->m_RewardType == game::StoreRewardType::Diamond && ref->m_Index == n) {
                return ref.get();
            }
        }
        return nullptr;
    }
    online::FestivalControl* festivals_ = nullptr;
};

TEST_F(StorePopupFestivalTest, TheRunningSaleShowsAndGrantsItsCountUntilItEnds) {
    game::GameStorePopup* store = OpenStore(game::StoreOpenType::Diamonds);
    game::GameStoreItemUIView* row = GemRow(store, 3); // 120 gems, 50 % during the sale
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(game::GameStorePopup::specialEnable());
    EXPECT_EQ(store->shownSale, online::FestivalName::ChristmasSale);
    EXPECT_EQ(row->m_UIFestival->_curAwardText->text(), "180");
    store->ClickChildBtn("Gems-3");
    ASSERT_EQ(purchases_.size(), 1u);
    EXPECT_FLOAT_EQ(game::GameStorePopup::saleFactor(), 0.5f);

    // The sale ends while the store is open: the rows return to their own counts at once.
    wallClock().Set(base::DateTime(2026, 12, 29, 12, 0, 0, base::DateTimeKind::Local));
    festivals_->ForceCheck();
    EXPECT_FALSE(game::GameStorePopup::specialEnable());
    EXPECT_EQ(row->m_UIFestival->_curAwardText->text(), "120");
    StepSeconds(1.1f);
    store->ClickChildBtn("Gems-3");
    ASSERT_EQ(purchases_.size(), 2u);
    EXPECT_FLOAT_EQ(game::GameStorePopup::saleFactor(), 0.0f);
}

} // namespace storepopuptest

namespace storepopuptest {

const char* kStorePackCalendar = R"({
  "festivals": [
    { "Name": "ChristmasSale",
      "Datas": [ { "TimeData": { "BeginTime": "2026-12-18T00:00:00", "EndTime": "2026-12-28T00:00:00" } } ] }
  ],
  "festivalPackDatas": [
    { "festivalName": "ChristmasSale", "packTag": "Winter Look", "storeId": -1,
      "popupPrefab": "ComChristmasSaleTipPopup", "itemInStorePrefab": "StoreTestWinterPackTile" }
  ]
})";

TEST_F(StorePopupFestivalTest, AFestivalPackTileComesWhenItsSaleBeginsAndGoesWhenItEnds) {
    game::GameAssetsControl::InitGLD("ClothConfig",
                                     "type,roleList,id,model,materials,order,lockType,showStatus,coin,diamond,level\n"
                                     "Tops,girl,winter_top,m,x,1,Gold,1,100,0,1,1,Winter Look\n",
                                     "");
    engine::Templates::Register("StoreTestWinterPackTile", [] {
        auto* tile = engine::GameObject::Create("StoreTestWinterPackTile");
        tile->AddComponent<online::FestivalPackControl>();
        return tile;
    });
    wallClock().Set(base::DateTime(2026, 12, 17, 12, 0, 0, base::DateTimeKind::Local));
    auto config = online::FestivalConfigData::FromJsonText(kStorePackCalendar);
    ASSERT_TRUE(config.has_value());
    festivals_->InitData(*config);
    festivals_->ForceCheck();

    game::GameStorePopup* store = OpenStore(game::StoreOpenType::Diamonds);
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->festivalPackUis.empty()) << "no tile before the sale begins";

    wallClock().Set(base::DateTime(2026, 12, 20, 12, 0, 0, base::DateTimeKind::Local));
    festivals_->ForceCheck();
    ASSERT_EQ(store->festivalPackUis.count(online::FestivalName::ChristmasSale), 1u);
    engine::Ref<engine::GameObject> tile = store->festivalPackUis[online::FestivalName::ChristmasSale];
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->transform()->parent(), store->itemsParent.get());
    EXPECT_EQ(tile->transform()->GetSiblingIndex(), 0) << "the pack comes first";
    EXPECT_TRUE(game::GameStorePopup::specialEnable());

    wallClock().Set(base::DateTime(2026, 12, 29, 12, 0, 0, base::DateTimeKind::Local));
    festivals_->ForceCheck();
    EXPECT_TRUE(store->festivalPackUis.empty());
    EXPECT_FALSE(game::GameStorePopup::specialEnable());
    StepSeconds(1.0f);
    EXPECT_FALSE(tile.IsAlive()) << "the tile shrinks away";
    engine::Templates::Unregister("StoreTestWinterPackTile");
}

} // namespace storepopuptest
