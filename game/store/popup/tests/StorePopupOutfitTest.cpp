// The outfit offers at the store's left end: which packs get a tile, the tiles' places and the
// parent's width, and tile names from design data that may not name a template.
#include "game/dress/GameDressStateModel.h"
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
                path, [path] { return engine::GameObject::Create(path); }));
        }
        game::GameStorePopup::OutfitTileSetupHook() = [this](engine::GameObject*, const std::string& tag, int index) {
            setups_.push_back(tag + ":" + std::to_string(index));
        };
    }
    void TearDown() override {
        game::GameStorePopup::OutfitTileSetupHook() = nullptr;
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
    std::vector<std::string> setups_;
};

TEST_F(StorePopupOutfitTest, RunningUnownedPacksGetATileInOrderAndBoughtOnesCloseTheGap) {
    Offer("Cool Look", 5);
    Offer("Spring Look", 5);
    Offer("Winter Look", 5);
    game::GameStorePopup* store = OpenStore(game::StoreOpenType::Gift);
    ASSERT_EQ(store->specialOfferPopupList.size(), 3u);
    EXPECT_EQ(setups_, (std::vector<std::string>{"Cool Look:1", "Spring Look:2", "Winter Look:3"}));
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

} // namespace storepopuptest
