// The goods inventory: the refresh from the design tables, counts, room in the silo with its
// popups, take-or-offer-to-buy, and the stored form of the entries.
#include "game/core/GameGoodsConfig.h"
#include "game/core/GameGoodsDefine.h"
#include "game/core/GameGoodsFactory.h"
#include "game/core/GameGoodsModule.h"
#include "game/core/GameGoodsToosKit.h"
#include "game/core/tests/GoodsTestSupport.h"
#include "game/map/ComSiloUpdatePopup.h"
#include "game/store/popup/CommonBuyGoodsPopup.h"

#include <gtest/gtest.h>

namespace goodstest {

using game::GameGoodsData;

class GoodsInventoryTest : public GoodsWorldTest {};

// The expected names are a vector, so their order counts too: 8 plants, then 3 special materials,
// then 4 food mill goods, 15 in all.
TEST_F(GoodsInventoryTest, ANewPlayersRefreshBuildsEveryConfiguredItemAtItsStartingAmount) {
    auto& goods = StartGoods();
    std::vector<std::string> names;
    for (const auto& [name, entry] : goods.GetGoods()) {
        names.push_back(name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Wheat", "Grass", "Carrot", "Berry", "Apple", "Snow Peas",
                                               "Corn", "Grape", "Stone", "Wood", "Nail", "Plain Wheat Bag",
                                               "Grain Mix", "Fruit Mix", "Green Goods"}))
        << "the ninth Plants row is not built";
    const auto* corn = goods.GetGoodsByName("Corn");
    ASSERT_NE(corn, nullptr);
    // The entry's type is not the table's own word: rows marked "Plants" become "Plant", and
    // "FoodMill" rows are found under "Food Mill".
    EXPECT_EQ(corn->type, "Plant");
    EXPECT_EQ(corn->sellPrice, 5);
    EXPECT_EQ(corn->buyPrice, 11);
    EXPECT_EQ(corn->unlockLevel, 4);
    EXPECT_EQ(goods.GetGoodsByName("Grain Mix")->unlockLevel, 2);
    EXPECT_EQ(goods.GetGoodsByName("Stone")->type, "Special Materials");
    EXPECT_EQ(goods.GetGoodsByType("Food Mill").size(), 4u);
    // curCapacity is the amount lying in the silo, not its limit: the starting amounts of the
    // goods add up to 20.
    EXPECT_EQ(silo_->curCapacity, 5 + 4 + 3 + 3 + 3 + 2);
    // What the next start reads: the refresh was saved.
    const auto stored = Reloaded()._GameGoods;
    ASSERT_EQ(stored.size(), 15u);
    EXPECT_EQ(stored.at("Wheat").count, 5);
    EXPECT_EQ(stored.at("Corn").unlockLevel, 4);
}

TEST_F(GoodsInventoryTest, TheModuleCreatesTheOneControlOnItsObject) {
    // The control is reached through a static instance, so this also relies on earlier tests in
    // the same process having released theirs.
    EXPECT_EQ(game::GameGoodsControl::Instance(), nullptr);
    auto* module = engine::GameObject::Create("Module")->AddComponent<game::GameGoodsModule>();
    module->Init(studio::ModuleId{});
    auto* control = game::GameGoodsControl::Instance();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->gameObject(), module->gameObject());
    // StartGoods is not called here, so the 15 entries can come from nothing but the module's
    // Init.
    EXPECT_EQ(control->GetGoods().size(), 15u) << "registered with the context and refreshed";
}

TEST_F(GoodsInventoryTest, TheRefreshKeepsTheAmountsAndForceInitStartsOver) {
    // The record is written straight into the database before StartGoods, so the refresh meets it
    // as an earlier session's save. Wheat is stored without type or prices, which lets the checks
    // below tell what the tables fill in from what the save keeps.
    fw::testdata::Exec(dbFile,
                       R"(UPDATE state SET state_data = '{"_GameGoods":{"Wheat":{"name":"Wheat","count":37},)"
                       R"("Gift":{"name":"Gift","count":2}}}' WHERE state_id = 'GameRecordState')");
    auto& goods = StartGoods();
    EXPECT_EQ(Count("Wheat"), 37);
    EXPECT_EQ(goods.GetGoodsByName("Wheat")->type, "Plant");
    EXPECT_EQ(goods.GetGoodsByName("Wheat")->buyPrice, 5);
    EXPECT_EQ(Count("Gift"), 2) << "names the tables do not list stay";
    EXPECT_EQ(goods.GetGoods().begin()->first, "Wheat") << "a refreshed entry keeps its place";

    goods.ForceInitGoods();
    EXPECT_EQ(Count("Wheat"), 5);
    // Count answers -1 for a name the inventory does not hold, as opposed to 0 for goods that have
    // run out. Starting over therefore removes Gift instead of emptying it.
    EXPECT_EQ(Count("Gift"), -1);
    EXPECT_EQ(Reloaded()._GameGoods.at("Wheat").count, 5);
    EXPECT_EQ(silo_->curCapacity, 20);
}

TEST_F(GoodsInventoryTest, PlantEntriesAreStoredWithTheirPlantMembersAndPlainEntriesWithout) {
    auto& goods = StartGoods();
    // GetGoods hands out the live entries. Writing to them directly skips the methods that save,
    // so SaveState has to follow before the stored text is read.
    goods.GetGoods()["Gift"] = GameGoodsData("Gift", 2);
    record().SaveState();
    const json::Tree stored = json::Tree::parse(StoredRecord())["_GameGoods"];
    EXPECT_EQ(stored["Gift"],
              json::Tree::parse(R"({"type":"","id":0,"name":"Gift","count":2,"buyPrice":0,"sellPrice":0})"));
    EXPECT_EQ(stored["Corn"],
              json::Tree::parse(R"({"type":"Plant","id":0,"name":"Corn","count":0,"buyPrice":11,)"
                                R"("sellPrice":5,"unlockLevel":4,"minFeedNum":0,"maxFeedNum":0})"));
    // Read back, a plant entry is a plant entry again and is written the same way.
    const auto reloaded = Reloaded();
    // The stored form has no key for isPlant, so reading must recover it from the other members;
    // otherwise the next save would drop the unlock level and feed numbers.
    EXPECT_TRUE(reloaded._GameGoods.at("Corn").isPlant);
    EXPECT_FALSE(reloaded._GameGoods.at("Gift").isPlant);
    EXPECT_EQ(json::ToTree(reloaded)["_GameGoods"], stored);
}

// ReduceGoods refuses when too little is held, whereas ChangeGoodsCount takes what there is and
// stops at 0: 4 wood minus 10 leaves 0. Both listeners are attached before the first call so that
// refused calls would be noticed as well.
TEST_F(GoodsInventoryTest, CountsChangeOnlyForHeldGoodsAndNeverGoNegative) {
    auto& goods = StartGoods();
    int events = 0;
    std::vector<bool> directions;
    const auto e = game::GameGoodsDefine::GoodsNumberChangeEvent().AddListener([&] { ++events; });
    const auto d =
        game::GameGoodsDefine::GoodsNumberChange().AddListener([&](bool up) { directions.push_back(up); });

    EXPECT_FALSE(goods.ReduceGoods("Stone", 5));
    ExpectLogContains("数量不够，弹出商店弹窗");
    EXPECT_EQ(Count("Stone"), 3);
    goods.GetGoods()["Stone"].count = 5;
    EXPECT_TRUE(goods.ReduceGoods("Stone", 5));
    EXPECT_EQ(Count("Stone"), 0);

    goods.GetGoods()["Wood"].count = 4;
    goods.ChangeGoodsCount(false, {GameGoodsData("Wood", 10)});
    EXPECT_EQ(Count("Wood"), 0);

    // An unknown name: the answer callers rely on, the save and the notifications, and a warning.
    ClearLog();
    EXPECT_TRUE(goods.IncreaceGoods("Metal", 3));
    EXPECT_EQ(Count("Metal"), -1);
    ExpectLogContains("the inventory holds no goods [Metal]");
    // The three events are the stone taken, the wood taken and the metal add. The refused take of
    // 5 stone and the direct writes to count raise none.
    EXPECT_EQ(events, 3);
    EXPECT_EQ(directions, (std::vector<bool>{false, false, true}));

    // A negative count would give goods through a take, or take them through an add.
    EXPECT_TRUE(goods.ReduceGoods("Nail", -5));
    goods.IncreaceGoods("Nail", -2, false);
    EXPECT_EQ(Count("Nail"), 2);
    EXPECT_EQ(Reloaded()._GameGoods.at("Wood").count, 0);
    // The listeners refer to local variables while the events outlive the test, so they must be
    // removed here. An ASSERT added above would return early and leave them attached.
    game::GameGoodsDefine::GoodsNumberChangeEvent().RemoveListener(e);
    game::GameGoodsDefine::GoodsNumberChange().RemoveListener(d);
}

// One silo situation with the expected answer and the popups it should open. With check at 0 the
// withPopups member is not looked at.
struct RoomCase {
    const char* name;
    int siloLevel;
    bool upgrading;
    int used;
    int check; // capacity asked for; 0 = CheckEnoughCapacity
    bool withPopups;
    bool room;
    std::vector<std::string> popups;
};

class GoodsRoomTest : public GoodsWorldTest, public ::testing::WithParamInterface<RoomCase> {};

TEST_P(GoodsRoomTest, AnswersAndPopups) {
    const RoomCase& c = GetParam();
    auto& goods = StartGoods();
    SetSilo(c.siloLevel, c.upgrading);
    FillSilo(c.used);
    ClearLog();
    // CheckEnoughCapacity asks for room for one more: 99 of 100 passes and 100 of 100 does not.
    const bool room = c.check == 0   ? goods.CheckEnoughCapacity()
                      : c.withPopups ? goods.HasEnoughCapacity(c.check)
                                     : goods.HasEnoughCapacityWithOutPopup(c.check);
    EXPECT_EQ(room, c.room);
    EXPECT_EQ(OpenPopups(), c.popups);
}

// Level 2 holds 100, so 95 + 5 fits and 95 + 6 does not. Lack of room opens the upgrade tip, or
// the finish offer while an upgrade runs, and the quiet call suppresses both. At level 5 the full
// tip opens even for the quiet call. The case names become test names, so they must be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Silo, GoodsRoomTest,
    ::testing::Values(
        RoomCase{"FitsExactly", 2, false, 95, 5, true, true, {}},
        RoomCase{"OneTooMany", 2, false, 95, 6, true, false, {"SiloTipUpdatePopup"}},
        RoomCase{"OneTooManyQuietly", 2, false, 95, 6, false, false, {}},
        RoomCase{"OneMoreFits", 2, false, 99, 0, true, true, {}},
        RoomCase{"OneMoreOfAFullSilo", 2, false, 100, 0, true, false, {"SiloTipUpdatePopup"}},
        RoomCase{"UpgradingOffersToFinish", 2, true, 95, 6, true, false, {"ComSiloUpdatePopup"}},
        RoomCase{"UpgradingQuietly", 2, true, 95, 6, false, false, {}},
        RoomCase{"UpgradingWithRoom", 2, true, 95, 5, true, true, {}},
        RoomCase{"FullAtTheTopLevel", 5, false, 300, 1, true, false, {"SiloFullTipPopup"}},
        RoomCase{"FullAtTheTopLevelEvenQuietly", 5, false, 300, 1, false, false, {"SiloFullTipPopup"}},
        RoomCase{"FullAtTheTopLevelForNothing", 5, false, 300, 0, true, false, {"SiloFullTipPopup"}}),
    [](const auto& info) { return std::string(info.param.name); });

// 95 + 6 is 101, one over the 100 of level 2, so the whole add is refused instead of being cut to
// 5. After the paid upgrade the same add fits.
TEST_F(GoodsInventoryTest, AnAddWithoutRoomChangesNothingAndFinishingTheUpgradeMakesRoom) {
    auto& goods = StartGoods();
    SetSilo(2, true);
    FillSilo(95);
    record().set_diamond(50);
    EXPECT_FALSE(goods.IncreaceGoods("Stone", 6));
    ExpectLogContains("库存不足，谷仓正在升级");
    EXPECT_EQ(Count("Stone"), 3);

    // The refused add opened this popup, so it is the last one in the list.
    auto* popup = game::ComPopupManager::Instance()
                      ->OpenPopups()
                      .back()
                      ->gameObject()
                      ->GetComponent<game::ComSiloUpdatePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->SpeedUpPrice(), 5);
    ASSERT_TRUE(popup->SpeedUp());
    // The second call comes before any frame has passed, so the guard cannot depend on the popup
    // having closed. The balance of 45 confirms that the price of 5 left the 50 diamonds once.
    EXPECT_FALSE(popup->SpeedUp()) << "one payment per popup";
    StepFrames(1);
    EXPECT_EQ(record().diamond(), 45);
    const auto* silo = buildings_->GetBuildingStateStruct(game::BuildingType::Silo);
    EXPECT_EQ(silo->Level, 3);
    EXPECT_FALSE(silo->IsInUpgrade());
    EXPECT_EQ(buildings_->saveCount(), 1);
    EXPECT_TRUE(goods.IncreaceGoods("Stone", 6)) << "level 3 holds 150";
    EXPECT_EQ(Count("Stone"), 9);
}

TEST_F(GoodsInventoryTest, TakeOrOfferToBuyTakesOnceThePlayerPaid) {
    auto& goods = StartGoods();
    record().set_diamond(50);
    int completed = 0;
    base::OrderedMap<std::string, int> payment;
    payment["Stone"] = 5;
    payment["Wood"] = 2;
    // False means that nothing has been taken yet, not that the payment is lost: the callback is
    // left to the popup and runs after the purchase.
    EXPECT_FALSE(goods.ReduceGoods(payment, [&] { ++completed; }));
    EXPECT_EQ(OpenPopups(), (std::vector<std::string>{"UI/CommonBuyGoodsPopup"}));
    auto* popup = game::ComPopupManager::Instance()
                      ->OpenPopups()
                      .back()
                      ->gameObject()
                      ->GetComponent<game::CommonBuyGoodsPopup>();
    ASSERT_NE(popup, nullptr);
    // Of the 5 stone 3 are held, so 2 are missing at 20 gems each. The 2 wood are covered by the 3
    // held and are not offered.
    ASSERT_EQ(popup->missingGoods.size(), 1u);
    EXPECT_EQ(popup->missingGoods[0].name, "Stone");
    EXPECT_EQ(popup->gemPrice, 2 * 20);

    ASSERT_TRUE(popup->BuyClick());
    EXPECT_FALSE(popup->BuyClick());
    StepFrames(1);
    EXPECT_EQ(completed, 1);
    // The 2 bought stones join the 3 held and the payment takes all 5, while the wood goes from 3
    // to 1. The gems go from 50 to 10.
    EXPECT_EQ(Count("Stone"), 0);
    EXPECT_EQ(Count("Wood"), 1);
    EXPECT_EQ(record().diamond(), 10);
    const auto stored = Reloaded();
    EXPECT_EQ(stored.diamond, 10);
    EXPECT_EQ(stored._GameGoods.at("Stone").count, 0);
    EXPECT_TRUE(OpenPopups().empty());

    // Too few gems: nothing is bought, taken or completed.
    EXPECT_FALSE(goods.ReduceSignalGoods("Nail", 4, [&] { ++completed; }));
    // The first popup has closed by now, so the pointer has to be fetched again for the new offer.
    popup = game::ComPopupManager::Instance()
                ->OpenPopups()
                .back()
                ->gameObject()
                ->GetComponent<game::CommonBuyGoodsPopup>();
    EXPECT_FALSE(popup->BuyClick());
    EXPECT_EQ(record().diamond(), 10);
    EXPECT_EQ(Count("Nail"), 2);
    EXPECT_EQ(completed, 1);
    // With enough goods the payment is taken at once.
    EXPECT_TRUE(goods.ReduceSignalGoods("Nail", 2, [&] { ++completed; }));
    // No frame is stepped here: the callback has already run by the time the call returns.
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(Count("Nail"), 0);
}

// The tables must be replaced before StartGoods reads them. Short groups are logged and the rows
// present are still built: 2 plants, 1 material and 1 feed make 4. Goods without an unlock level
// in the activities table get 0.
TEST_F(GoodsInventoryTest, ShortTablesBuildTheRowsTheyHave) {
    LoadTables("Name,Type,Start,Sell,Buy\nstring,string,int,int,int\n"
               "Wheat,Plants,5,2,5\nCarrot,Plants,5,3,7\nStone,Special Materials,3,10,20\n"
               "Horse Feed,FoodMill,0,15,30\n",
               "Silo Activity\nSilo level,Capacity\n0,50\n1,75\n2,100\n\nFood Mill Activity\n");
    auto& goods = StartGoods();
    EXPECT_EQ(goods.GetGoods().size(), 4u);
    EXPECT_EQ(goods.GetGoodsByName("Carrot")->unlockLevel, 0);
    EXPECT_EQ(goods.GetGoodsByName("Horse Feed")->unlockLevel, 0);
    ExpectLogContains("the resource table has 2 \"Plants\" rows, 8 expected");
    ExpectLogContains("the resource table has 1 \"FoodMill\" rows, 4 expected");
    ExpectLogContains("the activities table has no \"Plant Unlocked at Building Level\"");
    ExpectLogContains("the activities table has no unlock level for [Horse Feed]");
    EXPECT_EQ(Reloaded()._GameGoods.size(), 4u);
}

TEST_F(GoodsInventoryTest, NamesIconsAndObjectKinds) {
    StartGoods();
    // The text name is the goods name in lower case with its spaces removed, behind a fixed
    // prefix.
    EXPECT_EQ(game::GameGoodsControl::GetGoodsTxtBgName("Iron Bar"), "txt_goods_ironbar");
    EXPECT_EQ(game::GameGoodsControl::GetGoodsTxtBgName("Snow Peas"), "txt_goods_snowpeas");
    EXPECT_EQ(game::GameGoodsConfig::GetObjectIcon("Room_Decorate_Lamp"), "Room_Decorate_Lamp");
    EXPECT_EQ(game::GameGoodsConfig::GetObjectIcon("Snow Peas"), "UI/Snow_peas");
    // GetObjectIcon returns a name it has no icon for unchanged, whereas GetGoodsIcon below
    // answers an unknown one with an empty string.
    EXPECT_EQ(game::GameGoodsConfig::GetObjectIcon("Metal"), "Metal");
    EXPECT_EQ(game::GameGoodsFactory::ProcuctUIData("Wood").IconPath, "UI/Wood");
    EXPECT_EQ(game::GameGoodsToosKit::GetGoodsIcon("Gift"), "");
    // An undefined kind yields an empty result and a log line, so callers have to test what they
    // get.
    EXPECT_FALSE(game::GameGoodsFactory::CreateGoods("Toys"));
    ExpectLogContains("没有定义Toys");
}

} // namespace goodstest
