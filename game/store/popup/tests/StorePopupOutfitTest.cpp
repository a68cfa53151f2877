// The outfit offers at the store's left end: which packs get a tile, the tiles' places and the
// parent's width, and tile names from design data that may not name a template.
#include "game/core/GameDressStateModel.h"
#include "game/store/offers/StoreSpecialOfferOutfitUIControl.h"
#include "game/store/popup/tests/StorePopupSupport.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/RectTransform.h"
#include "testing/engine/ScopedTemplate.h"

#include <gtest/gtest.h>

namespace storepopuptest {

class StorePopupOutfitTest : public StorePopupWorldTest {
protected:
    void SetUp() override {
        StorePopupWorldTest::SetUp();
        game::GameAssetsControl::InitClothDatas(
            "", "type,roles,id,model,materials,order,lock,show,coin,diamond,level,style,tag\n"
                "Tops,girl,winter_top,m,a,1,IAP,1,0,0,1,0,Winter Look,0,0,\n"
                "Tops,girl,cool_top,m,a,1,IAP,1,0,0,1,0,Cool Look,0,0,\n"
                "Tops,girl,spring_top,m,a,1,IAP,1,0,0,1,0,Spring Look,0,0,\n"
                "Tops,girl,evil_top,m,a,1,IAP,1,0,0,1,0,Evil Look,0,0,\n");
        game::GameAssetsControl::InitSpecialOfferPack(
            "", "specialOfferTag,timer,discount,ddnaName,triggerCategory,price,closetScore\n"
                "Winter Look,48,30%,WinterLookPack,1,180,60\n"
                "Cool Look,72,25%,CoolLookPack,1,200,70\n"
                "Spring Look,72,25%,SpringLookPack,1,200,70\n"
                "Evil Look,72,25%,../Popups/Evil,1,200,70\n");
        for (const char* path : {"WinterLookPackStoreUI", "CoolLookPackStoreUI", "SpringLookPackStoreUI"}) {
            tiles_.push_back(std::make_unique<hftest::ScopedTemplate>(
                path, [path] {
                    auto* tile = engine::GameObject::Create(path);
                    tile->AddComponent<game::StoreSpecialOfferOutfitUIControl>();
                    return tile;
                }));
        }
    }
    void TearDown() override {
        tiles_.clear();
        StorePopupWorldTest::TearDown();
    }
    void Offer(const std::string& tag, int hoursLeft) {
        record().Record().suitPackTimes[tag] = record().nowTime().AddHours(hoursLeft);
    }
    float ParentWidth(game::GameStorePopup* store) {
        return dynamic_cast<engine::RectTransform*>(store->specialOfferOutfitParent.get())->sizeDelta().x;
    }
    std::vector<std::unique_ptr<hftest::ScopedTemplate>> tiles_;
    // What each tile was given: its tag, position and number of clothes.
    std::vector<std::string> Setups(game::GameStorePopup* store) {
        std::vector<std::string> setups;
        for (const auto& t : store->specialOfferPopupList) {
            auto* control = t.tile->GetComponent<game::StoreSpecialOfferOutfitUIControl>();
            setups.push_back(control == nullptr ? "none"
                                                : control->packName + ":" + std::to_string(control->index) + ":" +
                                                      std::to_string(control->tryClothesDatas.size()));
        }
        return setups;
    }
};

TEST_F(StorePopupOutfitTest, RunningUnownedPacksGetATileInOrderAndBoughtOnesCloseTheGap) {
    Offer("Cool Look", 5);
    Offer("Spring Look", 5);
    Offer("Winter Look", 5);
    game::GameStorePopup* store = OpenStore(game::StoreOpenType::Gift);
    ASSERT_EQ(store->specialOfferPopupList.size(), 3u);
    EXPECT_EQ(Setups(store), (std::vector<std::string>{"Cool Look:1:1", "Spring Look:2:1", "Winter Look:3:1"}));
    EXPECT_FLOAT_EQ(ParentWidth(store), 1415.0f);

    // The first tile was bought and removed itself.
    engine::Object::Destroy(store->specialOfferPopupList[0].tile.get());
    store->UpdateSpecialOfferPackUI(1);
    ASSERT_EQ(store->specialOfferPopupList.size(), 2u);
    EXPECT_FLOAT_EQ(store->specialOfferPopupList[0].tile->transform()->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(store->specialOfferPopupList[1].tile->transform()->localPosition().x, 460.0f);
    EXPECT_EQ(store->specialOfferPopupList[1].index_, 2);
    EXPECT_FLOAT_EQ(ParentWidth(store), 960.0f);
}

TEST_F(StorePopupOutfitTest, EndedOwnedAndBadlyNamedPacksGetNoTile) {
    Offer("Cool Look", -1);   // ended
    Offer("Winter Look", 5);  // owned
    Offer("Evil Look", 5);    // its tile name is a path
    Offer("Spring Look", 5);
    dress().PurchaseItem("winter_top");
    game::GameStorePopup* store = OpenStore(game::StoreOpenType::Gift);
    ASSERT_EQ(store->specialOfferPopupList.size(), 1u);
    EXPECT_EQ(store->specialOfferPopupList[0].packName, "Spring Look");
    EXPECT_FLOAT_EQ(ParentWidth(store), 495.0f);
    ExpectLogContains("refused the resource name [../Popups/EvilStoreUI]");
    EXPECT_EQ(game::GameStorePopup::OutfitParentWidth(4), 0.0f);
}

TEST_F(StorePopupOutfitTest, ATilesCloseAndGemShortageReachTheStore) {
    Offer("Cool Look", 5);
    Offer("Spring Look", 5);
    game::GameStorePopup* store = OpenStore(game::StoreOpenType::Gift);
    ASSERT_EQ(store->specialOfferPopupList.size(), 2u);
    auto* first = store->specialOfferPopupList[0].tile->GetComponent<game::StoreSpecialOfferOutfitUIControl>();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->onGemsShort);
    first->onGemsShort();
    EXPECT_EQ(store->curIndex, 1) << "a shortage shows the gems";

    ASSERT_TRUE(first->onTileClosed);
    engine::Object::Destroy(first->gameObject());
    first->onTileClosed(1);
    ASSERT_EQ(store->specialOfferPopupList.size(), 1u);
    EXPECT_EQ(store->specialOfferPopupList[0].packName, "Spring Look");
    EXPECT_EQ(store->specialOfferPopupList[0].index_, 1);
    EXPECT_FLOAT_EQ(store->specialOfferPopupList[0].tile->transform()->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(ParentWidth(store), 495.0f);
}

} // namespace storepopuptest
