/*
 * Checks what the gift box table hands out in a small game world: clothes drawn for regular and
 * premium boxes, buildings unlocked at a level, and car rewards chosen by level band. SetUp loads
 * short design tables into the static asset control and publishes the player's record, wardrobe
 * and buildings through a shared context. The table under test is handed none of these, so a test
 * changes the bound objects first and then asks the table to fill a reward.
 */
#include "framework/data/tests/GameDbTestSupport.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGiftBoxesGLD.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameDressStateModel.h"
#include "game/map/BuildingStateManager.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/inject/Context.h"
#include "studio/core/modules/MirraRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using game::BuildingStateManager;
using game::BuildingStateStruct;
using game::BuildingType;
using game::GameAssetsControl;
using game::GameGiftBoxesGLD;
using game::GameRewardData;
using Ids = std::set<std::string>;

// Comparing sets keeps the expectations independent of the order in which items were drawn.
Ids IdsOf(const std::vector<game::ClothesDataPtr>& items) {
    Ids ids;
    for (const auto& item : items) {
        ids.insert(item->id);
    }
    return ids;
}

// The player (level 3, owning "top_owned") and the map's buildings, reached as the game reaches
// them: through the game context.
class GiftBoxItemsTest : public fw::testdata::GameDbTest {
protected:
    void SetUp() override {
        // The base runs first because the context is bound to its db; the asset tables are static,
        // so they are cleared before this test's rows go in.
        GameDbTest::SetUp();
        GameAssetsControl::ResetForTests();
        GameAssetsControl::InitGLD("IAPLinked", "Currency-Ratio,,Gems-Energy,Gems-Coins\n,,2,100\n,,x\n,,0.5\n", "");
        // For a level 3 player top_cheap sits exactly on the level, hair_low is below it, body_x
        // has another type and pants_free has no price. saddle_gem costs gems alone, while
        // shoes_both has both prices and suits both boxes.
        GameAssetsControl::InitClothDatas("", "type,roles,id,model,mats,order,lock,show,coin,gem,level\n"
                                              "Tops,girl,top_cheap,m,x,0,Non,1,10,0,3\n"
                                              "Tops,girl,top_owned,m,x,0,Non,1,10,0,5\n"
                                              "Body,girl,body_x,m,x,0,Non,1,10,0,5\n"
                                              "Saddle,horse,saddle_gem,m,x,0,Non,1,0,5,4\n"
                                              "Hair,girl,hair_low,m,x,0,Non,1,10,0,2\n"
                                              "Pants,girl,pants_free,m,x,0,Non,1,0,0,5\n"
                                              "Shoes,girl,shoes_both,m,x,0,Non,1,20,2,6\n");
        // The row starting with 0 describes the unbuilt building, and its second number is the
        // player level that unlocks it: 4 for the truck, 3 for the others.
        GameAssetsControl::InitGLD("upgraded",
                                   "upgraded\n"
                                   "Silo Building,Construct,0\nh\n0,3,0,0,0,0,0,0\n1+,5,0,0,0,0,0,0\n\n"
                                   "Stable Building,Construct,0\nh\n0,3,0,0,0,0,0,0\n1+,5,0,0,0,0,0,0\n\n"
                                   "Truck Building,Fix,0\nh\n0,4,0,0,0,0,0,0\n1+,5,0,0,0,0,0,0\n\n"
                                   "RiderHouse Building,Construct,0\nh\n0,3,0,0,0,0,0,0\n1+,5,0,0,0,0,0,0\n",
                                   "");
        contextRoot = engine::GameObject::Create("ContextRoot");
        context = std::make_unique<inject::Context>(contextRoot);
        auto& binder = context->injectionBinder();
        binder.Bind<fw::IGameDB>().ToValue(inject::NonOwning<fw::IGameDB>(db.get()));
        binder.Bind<fw::SyncStatesSignal>().ToSingleton();
        binder.Bind<game::GameRecordStateModel>().ToSingleton();
        binder.Bind<game::GameDressStateModel>().ToSingleton();
        buildings = engine::GameObject::Create("Buildings")->AddComponent<BuildingStateManager>();
        binder.Bind<BuildingStateManager>().ToValue(buildings);
        studio::MirraRoot::set_Context(context.get());

        binder.GetInstance<game::GameRecordStateModel>()->set_level(3);
        binder.GetInstance<game::GameDressStateModel>()->PurchaseItem("top_owned");
    }
    void TearDown() override {
        // The root was given a raw pointer, so it is cleared before the context dies; the context
        // in turn goes before the db it refers to.
        studio::MirraRoot::set_Context(nullptr);
        context.reset();
        GameAssetsControl::ResetForTests();
        GameDbTest::TearDown();
    }
    // A building never passed here has no record at all, which is a different case from a record
    // at level 0.
    void SetBuilding(BuildingType type, int level) {
        BuildingStateStruct state;
        state.Type_ = type;
        state.Level = level;
        buildings->SetBuildingStateStruct(state);
    }

    GameGiftBoxesGLD table;
    engine::GameObject* contextRoot = nullptr;
    std::unique_ptr<inject::Context> context;
    BuildingStateManager* buildings = nullptr;
};

// Asking for 5 exceeds the two candidates of each box, so both must come back whichever is picked
// first. shoes_both at level 6 shows that the player's level is a lower bound.
TEST_F(GiftBoxItemsTest, DrawsOnlyUnownedBoxItemsOfThePlayersLevelWithAPrice) {
    GameRewardData regular;
    table.GetRegularDuItems(regular, 5);
    EXPECT_EQ(IdsOf(regular.gainCoinClotheData), (Ids{"top_cheap", "shoes_both"}));
    EXPECT_TRUE(regular.gainDiamondClotheData.empty());

    GameRewardData premium;
    table.GePermiumDuItems(premium, 5);
    EXPECT_EQ(IdsOf(premium.gainDiamondClotheData), (Ids{"saddle_gem", "shoes_both"}));

    // Fewer than the candidates: distinct items, as many as asked.
    for (int round = 0; round < 20; ++round) {
        GameRewardData one;
        table.GePermiumDuItems(one, 1);
        ASSERT_EQ(one.gainDiamondClotheData.size(), 1u);
        EXPECT_TRUE(Ids({"saddle_gem", "shoes_both"}).count(one.gainDiamondClotheData[0]->id));
        GameRewardData none;
        table.GetRegularDuItems(none, 0);
        EXPECT_TRUE(none.gainCoinClotheData.empty());
    }
}

// The unlock level must match exactly: 4 gives the truck without repeating the silo, and 9 gives
// nothing. The stable also unlocks at 3 but already stands at level 1.
TEST_F(GiftBoxItemsTest, UnlockedBuildingsAreUnbuiltStartBuildingsOfThatLevel) {
    SetBuilding(BuildingType::Silo, 0);
    SetBuilding(BuildingType::Stable, 1); // already built
    SetBuilding(BuildingType::Truck, 0);
    // The rider house has no state record.
    GameRewardData atThree;
    table.GetLvUpUnlockBuildings(atThree, 3);
    EXPECT_EQ(atThree.unlockBuildings, std::vector<BuildingType>{BuildingType::Silo});
    GameRewardData atFour;
    table.GetLvUpUnlockBuildings(atFour, 4);
    EXPECT_EQ(atFour.unlockBuildings, std::vector<BuildingType>{BuildingType::Truck});
    GameRewardData atNine;
    table.GetLvUpUnlockBuildings(atNine, 9);
    EXPECT_TRUE(atNine.unlockBuildings.empty());
}

// SetUp left the record at level 3, which falls in the open band 3+, so the count is 90 and not
// the 60 of band 1.
TEST_F(GiftBoxItemsTest, BandRewardsFollowTheRecordsLevel) {
    table.InitGLD("", "Truck - chance to get currency \nLevel,Reward\n1,\"Coin,60,100\"\n3+,\"Coin,90,100\"\n");
    EXPECT_EQ(table.GetCarRewardData().GetRewardCount("Coin"), 90);
}

} // namespace
