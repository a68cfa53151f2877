// The building upgrade flow: its refusals in order (each opens its popup and takes nothing), a paid
// upgrade, a repaired building completed at once, the upgrade table's rows and the small texts the
// building screens show.
#include "game/core/GameAssetsControl.h"
#include "game/core/GameUpgradesGLD.h"
#include "game/core/tests/GoodsTestSupport.h"
#include "game/map/GameBuildingEffectDefine.h"
#include "game/map/GameBuildingEffectTools.h"
#include "game/map/GameBuildingShopItemTools.h"
#include "game/core/GameBuildingUpgradeConfigData.h"
#include "game/map/GameUpgradeBuildingBuyGoodsPopup.h"
#include "game/map/GameUpgradeBuildingNeedGoodsPopupTool.h"
#include "game/map/LandDataManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace maptest {

using game::BuildingState;
using game::BuildingStateStruct;
using game::BuildingType;
using game::GameBuildingEffectTools;

// Greenhouse: level rows 0..2 and "3+" (so upgrades from 0, 1 and 2). Truck: repaired, its first
// repair takes no time. Stable: constructed, its first build takes no time either.
const char* kUpgradedMap =
    "GreenHouse Building,Construct,0\n"
    "Level,Player level,Coins,Time (min),XP,Stone,Wood,Nail\n"
    "0,2,100,5,10,1,1,0\n1,5,500,30,20,2,2,1\n2,8,900,60,30,3,3,2\n3+,10,0,0,40,0,0,0\n"
    "\n"
    "Truck Building,Fix,0\n"
    "h\n"
    "0,1,0,0,5,0,0,0\n1,3,50,10,5,0,0,0\n2+,5,0,0,0,0,0,0\n"
    "\n"
    "Stable Building,Construct,0\n"
    "h\n"
    "0,1,0,0,5,0,0,0\n1+,3,0,0,0,0,0,0\n"
    "\n"
    "Silo Building,Construct,1\n"
    "h\n"
    "0,1,0,0,25,0,0,0\n1,4,600,10,50,2,3,0\n2,7,1350,40,75,4,6,2\n3+,10,2400,90,100,6,9,4\n";

using S = BuildingState::Status;

const std::vector<std::string> kRefusalPopups = {
    GameBuildingEffectTools::kNeedLevelPopup, GameBuildingEffectTools::kGreenHouseGrowingPopup, GameBuildingEffectTools::kQueBusyPopup};

class BuildingUpgradeTest : public goodstest::GoodsWorldTest {
protected:
    void SetUp() override {
        GoodsWorldTest::SetUp();
        game::GameAssetsControl::InitGLD("upgraded", kUpgradedMap, "");
        for (const std::string& path : kRefusalPopups) {
            engine::Templates::Register(path, [path] { return engine::GameObject::Create(path); });
        }
        land_ = engine::GameObject::Create("Land")->AddComponent<game::LandDataManager>();
        binder().Bind<game::LandDataManager>().ToValue(land_);
        StartGoods();
        StepFrames(1);
        winSub_ = game::GameBuildingEffectDefine::OnUpgradeWin().SubscribeScoped(
            [this](BuildingType type) { wins_.push_back(type); });
    }
    void TearDown() override {
        for (const std::string& path : kRefusalPopups) {
            engine::Templates::Unregister(path);
        }
        GoodsWorldTest::TearDown();
    }

    // The pack table of this module's test data: the greenhouse's level 3 pack, never loaded here.
    void StartAssetsControl() {
        auto* control = engine::GameObject::Create("Assets")->AddComponent<game::GameAssetsControl>();
        control->set_enabled(false); // its start would load every shipped table over the test's
    }
    BuildingStateStruct& AddBuilding(BuildingType type, int level, int firstUnlockLevel = 0) {
        BuildingStateStruct state;
        state.Type_ = type;
        state.Level = level;
        state.firstUnlockLevel = firstUnlockLevel;
        state.UpgradeState.CountDownEndTime = record().nowTime().AddYears(-1);
        buildings_->SetBuildingStateStruct(state);
        return *buildings_->GetBuildingStateStruct(type);
    }
    void SetWallet(int coins, int stone, int wood, int nail) {
        record().set_coinNum(coins);
        goods_->GetGoods()["Stone"].count = stone;
        goods_->GetGoods()["Wood"].count = wood;
        goods_->GetGoods()["Nail"].count = nail;
        record().SaveState();
    }
    void Grow() {
        game::LandStruct plot;
        plot.OccupyIndex = {0};
        plot.State = game::LandState::Growing;
        plot.PlantType = "Wheat";
        plot.ReadyTime = record().nowTime().AddYears(1);
        land_->LandDatas().push_back(plot);
    }
    std::vector<int> Wallet() { return {record().coinNum(), Count("Stone"), Count("Wood"), Count("Nail")}; }
    // The wallet as the next start reads it.
    std::vector<int> StoredWallet() {
        const auto stored = Reloaded();
        return {stored.coinNum, stored._GameGoods.at("Stone").count, stored._GameGoods.at("Wood").count,
                stored._GameGoods.at("Nail").count};
    }

    game::LandDataManager* land_ = nullptr;
    std::vector<BuildingType> wins_;
    base::Subscription winSub_;
};

struct RefusalCase {
    const char* name;
    int playerLevel;
    int coins, stone, wood, nail;
    bool assetsMissing;
    bool growing;
    BuildingState::Status work;
    BuildingState::Status upgrade;
    int buildingLevel;
    std::vector<std::string> popups;
};

class UpgradeRefusalTest : public BuildingUpgradeTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(UpgradeRefusalTest, OpensItsPopupAndTakesNothing) {
    const RefusalCase& c = GetParam();
    if (c.assetsMissing) {
        StartAssetsControl();
    }
    if (c.growing) {
        Grow();
    }
    record().set_level(c.playerLevel);
    SetWallet(c.coins, c.stone, c.wood, c.nail);
    BuildingStateStruct& house = AddBuilding(BuildingType::GreenHouse, c.buildingLevel, c.assetsMissing ? 3 : 0);
    house.NormalState.State = c.work;
    house.UpgradeState.State = c.upgrade;
    const BuildingStateStruct before = house;
    const std::vector<int> wallet = Wallet();
    const int gems = record().diamond();
    int refreshed = 0;

    EXPECT_FALSE(GameBuildingEffectTools::UpgradeBuilding(house, [&] { ++refreshed; }));

    EXPECT_EQ(OpenPopups(), c.popups);
    EXPECT_EQ(Wallet(), wallet);
    EXPECT_EQ(StoredWallet(), wallet);
    EXPECT_EQ(record().diamond(), gems);
    const BuildingStateStruct* after = buildings_->GetBuildingStateStruct(BuildingType::GreenHouse);
    EXPECT_EQ(after->Level, before.Level);
    EXPECT_EQ(after->UpgradeState.State, before.UpgradeState.State);
    EXPECT_EQ(after->UpgradeState.CountDownEndTime, before.UpgradeState.CountDownEndTime);
    EXPECT_EQ(buildings_->saveCount(), 0);
    EXPECT_EQ(refreshed, 0);
    EXPECT_TRUE(wins_.empty());
}

// The upgrade from level 1 asks player level 5, 500 coins, 2 stone, 2 wood and 1 nail.
INSTANTIATE_TEST_SUITE_P(
    CheckOrder, UpgradeRefusalTest,
    ::testing::Values(
        RefusalCase{"LevelBeforeEverything", 4, 0, 0, 0, 0, true, true, S::Idle, S::Idle, 1,
                    {GameBuildingEffectTools::kNeedLevelPopup}},
        RefusalCase{"GoodsBeforeAssets", 5, 500, 2, 1, 1, true, true, S::Idle, S::Idle, 1,
                    {"GameUpgradeBuildingBuyGoodsPopup"}},
        RefusalCase{"CoinsWithTheGoods", 5, 499, 2, 2, 1, true, true, S::Idle, S::Idle, 1,
                    {"GameUpgradeBuildingBuyGoodsPopup"}},
        RefusalCase{"AssetsBeforeGrowingCrops", 5, 500, 2, 2, 1, true, true, S::Idle, S::Idle, 1,
                    {"ComAssetsNotReadyPopup"}},
        RefusalCase{"GrowingCrops", 5, 500, 2, 2, 1, false, true, S::Idle, S::Idle, 1,
                    {GameBuildingEffectTools::kGreenHouseGrowingPopup}},
        RefusalCase{"FinishedWorkQuietly", 9, 9000, 9, 9, 9, false, false, S::Finish, S::Idle, 1, {}},
        RefusalCase{"RunningUpgradeQuietly", 9, 9000, 9, 9, 9, false, false, S::Idle, S::Progress, 1, {}},
        RefusalCase{"UncollectedUpgradeQuietly", 9, 9000, 9, 9, 9, false, false, S::Idle, S::Finish, 1, {}},
        RefusalCase{"TopLevelQuietly", 99, 9000, 9, 9, 9, false, false, S::Idle, S::Idle, 3, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BuildingUpgradeTest, APaidUpgradeTakesTheCostsStartsTheTimerAndIsSaved) {
    record().set_level(7);
    SetWallet(2000, 10, 10, 2);
    AddBuilding(BuildingType::Silo, 2);
    std::vector<std::string> calls;
    buildings_->BuildingUpgradeStateChageSignal.AddListener(
        [&](BuildingType, S from, S to) { calls.push_back(std::to_string(int(from)) + ">" + std::to_string(int(to))); });
    int refreshed = 0;
    const base::DateTime start = base::DateTime::Now();

    ASSERT_TRUE(GameBuildingEffectTools::UpgradeBuilding(*buildings_->GetBuildingStateStruct(BuildingType::Silo),
                                                         [&] { ++refreshed; }));

    // The upgrade from level 2: 1350 coins, 4 stone, 6 wood, 2 nails, 40 minutes.
    EXPECT_EQ(Wallet(), (std::vector<int>{650, 6, 4, 0}));
    EXPECT_EQ(StoredWallet(), (std::vector<int>{650, 6, 4, 0}));
    const BuildingStateStruct* silo = buildings_->GetBuildingStateStruct(BuildingType::Silo);
    EXPECT_EQ(silo->Level, 2) << "the level comes when the timer completes";
    EXPECT_TRUE(silo->IsInUpgrade());
    const double seconds = (silo->UpgradeState.CountDownEndTime - start).TotalSeconds();
    EXPECT_GE(seconds, 2400 - 1);
    EXPECT_LE(seconds, 2400 + 60);
    EXPECT_EQ(calls, (std::vector<std::string>{"0>1"}));
    EXPECT_EQ(buildings_->saveCount(), 1);
    EXPECT_EQ(refreshed, 1);
    EXPECT_TRUE(wins_.empty()) << "the refresh callback stands in for the event";
    EXPECT_TRUE(OpenPopups().empty());
    EXPECT_EQ(silo_->curCapacity, 5 + 4 + 3 + 6 + 4 + 0) << "the silo recounted the goods taken";

    // A second press while the timer runs takes nothing more.
    EXPECT_FALSE(GameBuildingEffectTools::UpgradeBuilding(*silo, [&] { ++refreshed; }));
    EXPECT_EQ(StoredWallet(), (std::vector<int>{650, 6, 4, 0}));
    EXPECT_EQ(refreshed, 1);
}

TEST_F(BuildingUpgradeTest, WithoutARefreshCallbackTheFlowRaisesUpgradeWin) {
    record().set_level(2);
    SetWallet(100, 1, 1, 0);
    AddBuilding(BuildingType::GreenHouse, 0);
    ASSERT_TRUE(GameBuildingEffectTools::UpgradeBuilding(*buildings_->GetBuildingStateStruct(BuildingType::GreenHouse),
                                                         nullptr));
    EXPECT_EQ(wins_, (std::vector<BuildingType>{BuildingType::GreenHouse}));
    EXPECT_EQ(StoredWallet(), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(BuildingUpgradeTest, BuyingWhatIsMissingRunsTheUpgradeAfterwards) {
    record().set_level(5);
    record().set_diamond(100);
    SetWallet(400, 1, 2, 1);
    AddBuilding(BuildingType::GreenHouse, 1);
    int refreshed = 0;
    ASSERT_FALSE(GameBuildingEffectTools::UpgradeBuilding(*buildings_->GetBuildingStateStruct(BuildingType::GreenHouse),
                                                          [&] { ++refreshed; }));
    ASSERT_EQ(OpenPopups(), (std::vector<std::string>{"GameUpgradeBuildingBuyGoodsPopup"}));
    auto* popup = game::ComPopupManager::Instance()
                      ->OpenPopups()
                      .back()
                      ->gameObject()
                      ->GetComponent<game::GameUpgradeBuildingBuyGoodsPopup>();
    ASSERT_NE(popup, nullptr);
    // Short: 1 stone (20 gems each) and 100 coins.
    ASSERT_EQ(popup->missingGoods.size(), 1u);
    EXPECT_EQ(popup->missingGoods[0].name, "Stone");
    EXPECT_EQ(popup->missingGoods[0].count, 1);
    EXPECT_EQ(popup->missingCoins, 100);
    const int price = 20 + record().GetDiamonByCoin(100);
    EXPECT_EQ(popup->gemPrice, price);
    EXPECT_EQ(popup->BuyButtonText(), "txt_com_buy  <color=#FFFFFF>" + std::to_string(price) + "</color>");

    ASSERT_TRUE(popup->BuyClick());
    EXPECT_FALSE(popup->BuyClick()) << "one purchase per popup";
    StepFrames(2);
    // Bought up to the costs, then paid them: the wallet is empty, the gems paid the lack.
    EXPECT_EQ(StoredWallet(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(Reloaded().diamond, 100 - price);
    EXPECT_TRUE(buildings_->GetBuildingStateStruct(BuildingType::GreenHouse)->IsInUpgrade());
    EXPECT_EQ(refreshed, 1);
    EXPECT_TRUE(OpenPopups().empty());
}

TEST_F(BuildingUpgradeTest, ARepairedBuildingWithoutUpgradeTimeCompletesAtOnceAConstructedOneStartsItsTimer) {
    record().set_level(1);
    AddBuilding(BuildingType::Truck, 0);
    AddBuilding(BuildingType::Stable, 0);
    std::vector<BuildingType> completed;
    buildings_->UpgradeCompleteSignal.AddListener([&](BuildingType type) { completed.push_back(type); });

    ASSERT_TRUE(GameBuildingEffectTools::UpgradeBuilding(*buildings_->GetBuildingStateStruct(BuildingType::Truck), {}));
    ASSERT_TRUE(GameBuildingEffectTools::UpgradeBuilding(*buildings_->GetBuildingStateStruct(BuildingType::Stable), {}));

    const BuildingStateStruct* truck = buildings_->GetBuildingStateStruct(BuildingType::Truck);
    EXPECT_EQ(truck->Level, 1);
    EXPECT_EQ(truck->UpgradeState.State, S::Finish);
    const BuildingStateStruct* stable = buildings_->GetBuildingStateStruct(BuildingType::Stable);
    EXPECT_EQ(stable->Level, 0);
    EXPECT_EQ(stable->UpgradeState.State, S::Progress);
    EXPECT_EQ(completed, (std::vector<BuildingType>{BuildingType::Truck}));
    EXPECT_EQ(wins_, (std::vector<BuildingType>{BuildingType::Truck, BuildingType::Stable}));
}

TEST_F(BuildingUpgradeTest, TheLevelAndResourceChecksReadTheNextLevelsRow) {
    AddBuilding(BuildingType::GreenHouse, 1);
    const BuildingStateStruct& house = *buildings_->GetBuildingStateStruct(BuildingType::GreenHouse);
    record().set_level(4);
    EXPECT_FALSE(GameBuildingEffectTools::GetBuildingHasEnoughLevelToUpgrade(house));
    record().set_level(5);
    EXPECT_TRUE(GameBuildingEffectTools::GetBuildingHasEnoughLevelToUpgrade(house));
    SetWallet(500, 2, 2, 1);
    EXPECT_TRUE(GameBuildingEffectTools::GetBuildingHasEnoughResourcesToUpgrade(house));
    SetWallet(500, 2, 2, 0);
    EXPECT_FALSE(GameBuildingEffectTools::GetBuildingHasEnoughResourcesToUpgrade(house));

    BuildingStateStruct unknown;
    unknown.Type_ = BuildingType::Competition; // no section in the table
    EXPECT_FALSE(GameBuildingEffectTools::GetBuildingHasEnoughLevelToUpgrade(unknown));
    EXPECT_FALSE(GameBuildingEffectTools::GetBuildingHasEnoughResourcesToUpgrade(unknown));
    EXPECT_FALSE(GameBuildingEffectTools::UpgradeBuilding(unknown, {})) << "no state record";
    ExpectLogContains("no state record of Competition");
}

TEST(BuildingUpgradeConfigTest, ARowReadsItsColumnsAndNonNumbersAsZero) {
    const game::GameBuildingUpgradeConfigData config(8, 2, {"2", "7", "1350", "40", "75", "4", "6", "2"});
    EXPECT_EQ(config.buildingType, 8);
    EXPECT_EQ(config.level, 2);
    EXPECT_EQ(config.BuildingLevel, 2);
    EXPECT_EQ(config.PlayerLevelNeed, 7);
    EXPECT_EQ(config.ConisCost, 1350);
    EXPECT_EQ(config.UpgradeTime, 2400);
    EXPECT_EQ(config.XPReward, 75);
    EXPECT_EQ((std::vector<int>{config.StoneCost, config.WoodCost, config.NailCost}), (std::vector<int>{4, 6, 2}));

    const game::GameBuildingUpgradeConfigData odd(8, 5, {"5+", "x", "", "99999999", "1.5"});
    EXPECT_EQ(odd.BuildingLevel, 0);
    EXPECT_EQ(odd.PlayerLevelNeed, 0);
    EXPECT_EQ(odd.ConisCost, 0);
    EXPECT_EQ(odd.UpgradeTime, std::numeric_limits<int>::max()) << "huge minutes saturate, never wrap";
    EXPECT_EQ(odd.XPReward, 0);
    EXPECT_EQ(odd.NailCost, 0) << "missing cells";
}

TEST_F(BuildingUpgradeTest, TheShopAndPopupTextsOfABuilding) {
    EXPECT_EQ(GameBuildingEffectTools::GetBuildingUpgradeGLDName(BuildingType::CleaningCenter),
              "CleaningCenter Building");
    EXPECT_EQ(game::GameBuildingShopItemTools::GetItemIcon(BuildingType::WaterPump), "BuildingPrefabs/icon/WaterPump");
    record().set_diamond(10);
    EXPECT_EQ(game::GameUpgradeBuildingNeedGoodsPopupTool::GetBuyButtonTextString(10),
              "txt_com_buy  <color=#FFFFFF>10</color>");
    EXPECT_EQ(game::GameUpgradeBuildingNeedGoodsPopupTool::GetBuyButtonTextString(11),
              "txt_com_buy  <color=#FF0000>11</color>");
}

} // namespace maptest
