// Granting reward bundles and single entries: through the heads-up bars or straight into the
// record, goods into the inventory, clothing into the dress state; what the next start reads; the
// analytics transaction of a bundle; the ownership checks of backend packages.
#include "game/core/analytics/GameDDNAManager.h"
#include "analytics/MirraFlurry.h"
#include "game/core/GameRewardData.h"
#include "game/core/tests/GoodsTestSupport.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/progress/hud/UiHorsePowerControl.h"
#include "game/progress/hud/UiJumpControl.h"
#include "game/progress/hud/UiRiderPowerControl.h"
#include "game/progress/hud/UiSpeedControl.h"
#include "game/progress/hud/UiStaminaControl.h"
#include "game/progress/hud/UiXpControl.h"
#include "online/contest/game/FCPlayerDataControl.h"

#include <gtest/gtest.h>

#include <any>

namespace goodstest {

using game::GameRewardData;

// Entries are assigned by key, so a key given twice keeps its last amount.
GameRewardData Bundle(std::initializer_list<std::pair<const char*, int>> entries) {
    GameRewardData reward;
    for (const auto& [key, amount] : entries) {
        reward.rewardDic[key] = amount;
    }
    return reward;
}

// The world of these tests starts with 200 coins, 50 gems and 5 Wheat once StartGoods has run; the
// expected totals below build on those numbers.
class RewardGrantTest : public GoodsWorldTest {
protected:
    // Puts the bars that rewards can pass through on one object, so that destroying hud_ removes
    // them together. A test that doesn't call this grants straight into the record.
    void ShowAllBars() {
        auto* hud = engine::GameObject::Create("Hud");
        hud->AddComponent<game::UiCoinControl>();
        hud->AddComponent<game::UiDiamondControl>();
        hud->AddComponent<game::UiEnergyControl>();
        hud->AddComponent<game::UiXpControl>();
        hud->AddComponent<game::UiHorsePowerControl>();
        hud->AddComponent<game::UiRiderPowerControl>();
        hud->AddComponent<game::UiSpeedControl>();
        hud->AddComponent<game::UiStaminaControl>();
        hud->AddComponent<game::UiJumpControl>();
        hud_ = hud;
    }
    // Returns -1 for a skill that was not stored as an object or has no curXp, which keeps
    // "missing" apart from an experience of 0.
    static int SkillXp(const json::Tree& skill) { return skill.is_object() ? skill.value("curXp", -1) : -1; }

    engine::GameObject* hud_ = nullptr;
};

// Whether a grant meets bars on the screen; the stored result has to be the same either way.
struct GrantPath {
    const char* name;
    bool withBars;
};

class RewardPathTest : public RewardGrantTest, public ::testing::WithParamInterface<GrantPath> {};

TEST_P(RewardPathTest, ABundleReachesTheRecordAndTheNextStart) {
    auto& goods = StartGoods();
    if (GetParam().withBars) {
        ShowAllBars();
        ASSERT_NE(game::UiCoinControl::instance(), nullptr);
        ASSERT_NE(game::UiJumpControl::instance(), nullptr);
    }
    // The upload counter is static and may already have counted earlier grants, so the test
    // compares against its value here.
    const int uploads = online::FCPlayerDataControl::UploadCount();
    goods.SaveRewardData(Bundle({{"Coin", 100},
                                 {"Gem", 5},
                                 {"XP", 10},
                                 {"HorsePower", 2},
                                 {"RiderPower", 3},
                                 {"SpeedXp", 4},
                                 {"StaminaXp", 5},
                                 {"JumpXp", 6},
                                 {"Wheat", 3},
                                 {"Gift", 1}}),
                         true);
    // One upload per granted key, and each skill bar uploads the profile after its own save.
    EXPECT_EQ(online::FCPlayerDataControl::UploadCount(), uploads + 10 + (GetParam().withBars ? 3 : 0));
    // The next start reads everything granted, with or without the bars.
    const auto stored = Reloaded();
    // 200 + 100 coins, and likewise 50 + 5 gems and 5 + 3 Wheat further down. The values come from
    // a reload, so a grant that moved a bar without being saved would fail.
    EXPECT_EQ(stored.coinNum, 300);
    EXPECT_EQ(stored.diamond, 55);
    EXPECT_EQ(stored.xp, 10);
    EXPECT_EQ(stored.horsePower, 2);
    EXPECT_EQ(stored.riderPower, 3);
    EXPECT_EQ(SkillXp(stored.speedSkill), 4);
    EXPECT_EQ(SkillXp(stored.staminaSkill), 5);
    EXPECT_EQ(SkillXp(stored.jumpSkill), 6);
    EXPECT_EQ(stored._GameGoods.at("Wheat").count, 8);
    // "Gift" counts as a granted key for the uploads but is not kept as goods in the inventory.
    EXPECT_EQ(stored._GameGoods.count("Gift"), 0u);
    if (GetParam().withBars) {
        EXPECT_EQ(game::UiCoinControl::instance()->shownValue(), 300) << "the update effect moved the bar";
        EXPECT_EQ(game::UiJumpControl::instance()->shownValue(), 6);
    }
}

INSTANTIATE_TEST_SUITE_P(Grants, RewardPathTest,
                         ::testing::Values(GrantPath{"IntoTheRecord", false},
                                           GrantPath{"ThroughTheBars", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A starting energy, the two switches, and the energy expected after a grant of 50.
struct EnergyCase {
    int before;
    bool respectMaximum;
    bool withBar;
    int after;
};

// Runs the same grant for the parameter rows listed under the test.
class RewardEnergyTest : public RewardGrantTest, public ::testing::WithParamInterface<EnergyCase> {};

TEST_P(RewardEnergyTest, EnergyIsCappedAtTheLargerOfTheMaximumAndTheEnergyBefore) {
    const EnergyCase& c = GetParam();
    auto& goods = StartGoods();
    if (c.withBar) {
        ShowAllBars();
    }
    // Set after the bars are shown, so the grant has to start from the record's current energy and
    // not from what a bar first displayed.
    record().set_energy(c.before);
    goods.SaveRewardData(fw::Pair<std::string, int>("Energy", 50), false, c.respectMaximum);
    EXPECT_EQ(record().energy(), c.after);
    // Memory and file are both checked, because a cap applied on one side alone would bring the
    // wrong energy back at the next start.
    EXPECT_EQ(Reloaded().energy, c.after);
}

// The maximum is 300. From 290, a grant of 50 gives 340, cut to 300 when the maximum is respected.
// From 320 the player is already above it: the grant adds nothing, but it must not pull the energy
// down to 300 either. The three sums are the same with and without the bar.
INSTANTIATE_TEST_SUITE_P(
    Energy, RewardEnergyTest,
    ::testing::Values(EnergyCase{290, true, false, 300}, EnergyCase{290, false, false, 340},
                      EnergyCase{320, true, false, 320}, EnergyCase{290, true, true, 300},
                      EnergyCase{290, false, true, 340}, EnergyCase{320, true, true, 320}));

TEST_F(RewardGrantTest, OneBarPerKindAndTheSkillBonusOfALevel) {
    StartGoods();
    ShowAllBars();
    auto* first = game::UiCoinControl::instance();
    // The Ref reads as null once its object is destroyed, so it can be checked after the frame
    // where a raw pointer would dangle.
    engine::Ref<game::UiCoinControl> second(
        engine::GameObject::Create("SecondHud")->AddComponent<game::UiCoinControl>());
    // The removal of the surplus bar takes effect within this frame.
    StepFrames(1);
    EXPECT_EQ(game::UiCoinControl::instance(), first) << "the second coin bar removed itself";
    EXPECT_EQ(second.get(), nullptr);
    auto* speed = game::UiSpeedControl::instance();
    // Raises the level limit so that level 2 lies inside it and level 9 beyond it.
    speed->maxLv = 3;
    EXPECT_FLOAT_EQ(speed->GetBouns(2), 7.5f);
    EXPECT_FLOAT_EQ(speed->GetBouns(9), 10.0f) << "a level beyond the table takes the highest allowed";
    engine::Object::Destroy(hud_);
    StepFrames(1);
    // The static instance is cleared with its bar; a stale pointer here would send later grants
    // into a destroyed object.
    EXPECT_EQ(game::UiCoinControl::instance(), nullptr);
}

TEST_F(RewardGrantTest, NegativeAmountsNeverTakeAnythingAway) {
    auto& goods = StartGoods();
    goods.SaveRewardData(fw::Pair<std::string, int>("Coin", -50));
    goods.SaveRewardData(fw::Pair<std::string, int>("Wheat", -5));
    // The negative entry is skipped on its own: the 10 coins of the same bundle still arrive,
    // giving 210, while the gems stay at 50.
    goods.SaveRewardData(Bundle({{"Gem", -5}, {"Coin", 10}}));
    ExpectLogContains("the reward [Coin] has the negative amount -50");
    ExpectLogContains("the reward [Gem] has the negative amount -5");
    const auto stored = Reloaded();
    EXPECT_EQ(stored.coinNum, 210);
    EXPECT_EQ(stored.diamond, 50);
    EXPECT_EQ(stored._GameGoods.at("Wheat").count, 5);
}

TEST_F(RewardGrantTest, ClothingWonIsOwnedMarkedNewAndOpensTheHorseHairCategory) {
    auto& goods = StartGoods();
    int signals = 0;
    // Counts how often the record announces a new item.
    record().addNewAvailableItemSignal.AddListener([&] { ++signals; });
    GameRewardData reward;
    auto hair = std::make_shared<game::ClothesData>();
    hair->id = "horse_hair_07";
    reward.gainDiamondClotheData.push_back(hair);
    auto locked = std::make_shared<game::ClothesData>();
    locked->id = "top_9";
    // A second item in the unlock list, which is there for display, to show that the grant tells
    // the two lists apart.
    reward.unlockClotheData.push_back(locked);
    goods.SaveRewardData(reward);
    // Granting the same reward again raises the signal a second time, but the item is listed once
    // as new and once as purchased.
    goods.SaveRewardData(reward);
    EXPECT_EQ(signals, 2);
    EXPECT_TRUE(dress().IsItemPurchased("horse_hair_07"));
    EXPECT_FALSE(dress().IsItemPurchased("top_9")) << "unlocked items are shown, not granted";
    const auto stored = Reloaded();
    EXPECT_EQ(stored.newAvailableItems, (std::vector<std::string>{"horse_hair_07"}));
    EXPECT_TRUE(stored.isOpenHorseHairCategory);
    // The whole row is compared, so a duplicate id or an unexpected extra item would show.
    EXPECT_EQ(
        fw::testdata::QueryText(dbFile, "SELECT state_data FROM state WHERE state_id = 'GameDressState'"),
        R"({"purchasedItemIds":["horse_hair_07"],"roleDressItemIds":{}})");
}

// Records the analytics events named "transaction" so that a test can look at their parameters;
// other events are ignored.
class RewardAnalyticsTest : public RewardGrantTest {
protected:
    void SetUp() override {
        RewardGrantTest::SetUp();
        // The listener is static and captures this fixture, so TearDown has to remove it before
        // the fixture is destroyed.
        analytics::MirraFlurry::set_EventListener(
            [this](const std::string& name, const analytics::MirraFlurry::Parameters& p) {
                if (name == "transaction") {
                    events_.push_back(p);
                }
            });
    }
    void TearDown() override {
        analytics::MirraFlurry::set_EventListener(nullptr);
        RewardGrantTest::TearDown();
    }
    // any_cast needs the exact stored type. A parameter sent as another type throws and fails the
    // test, so these helpers check types as well as values.
    static std::string Text(const analytics::MirraFlurry::Parameters& p, const char* key) {
        return std::any_cast<std::string>(p.at(key));
    }
    // Returns a reference into the given set, which therefore has to stay alive while the list is
    // in use.
    static const std::vector<std::any>& List(const fw::AnalyticsParameters& set, const char* key) {
        return std::any_cast<const std::vector<std::any>&>(set.at(key));
    }
    // Each list element is a map with one named entry wrapping the real fields; this unwraps it
    // and returns a copy.
    static fw::AnalyticsParameters Entry(const std::any& entry, const char* key) {
        return std::any_cast<fw::AnalyticsParameters>(
            std::any_cast<const fw::AnalyticsParameters&>(entry).at(key));
    }

    std::vector<analytics::MirraFlurry::Parameters> events_;
};

TEST_F(RewardAnalyticsTest, ABundleIsOneCollectTransactionOfItsGoodsAndCurrencies) {
    auto& goods = StartGoods();
    goods.SendDDNAByRewardData(Bundle({{"XP", 10}}));
    EXPECT_TRUE(events_.empty()) << "experience alone is not reported";

    // The experience is dropped from the mixed bundle, Wheat becomes an item, and the other three
    // keys become currencies.
    goods.SendDDNAByRewardData(Bundle({{"XP", 10}, {"Gem", 2}, {"Wheat", 3}, {"Coin", 7}, {"Energy", 5}}));
    ASSERT_EQ(events_.size(), 1u);
    const auto& e = events_[0];
    EXPECT_EQ(Text(e, "transactionType"), "TRADE");
    EXPECT_EQ(Text(e, "transactionName"), "collect");
    // With no current task set there is no mission to name, and the fields are sent as "NA"
    // instead of being left out.
    EXPECT_EQ(Text(e, "missionID"), "NA");
    EXPECT_EQ(Text(e, "missionType"), "NA");
    EXPECT_EQ(e.count("productsSpent"), 0u);
    const auto& received = std::any_cast<const fw::AnalyticsParameters&>(e.at("productsReceived"));
    const auto& items = List(received, "items");
    ASSERT_EQ(items.size(), 1u);
    const auto item = Entry(items[0], "item");
    EXPECT_EQ(std::any_cast<std::string>(item.at("itemName")), "Wheat");
    EXPECT_EQ(std::any_cast<std::string>(item.at("itemType")), "resources");
    EXPECT_EQ(std::any_cast<int>(item.at("itemAmount")), 3);
    // Each currency is flattened to "name:type:amount", so one comparison covers all the fields
    // and the order.
    std::vector<std::string> currencies;
    for (const auto& c : List(received, "virtualCurrencies")) {
        const auto currency = Entry(c, "virtualCurrency");
        currencies.push_back(std::any_cast<std::string>(currency.at("virtualCurrencyName")) + ":" +
                             std::any_cast<std::string>(currency.at("virtualCurrencyType")) + ":" +
                             std::to_string(std::any_cast<int>(currency.at("virtualCurrencyAmount"))));
    }
    // The currencies come out in the order Energy, Coin, Gem, although the bundle listed Gem
    // first.
    EXPECT_EQ(currencies,
              (std::vector<std::string>{"Energy:PREMIUM_GRIND:5", "Coin:GRIND:7", "Gem:PREMIUM:2"}));
}

TEST_F(RewardAnalyticsTest, TheTransactionCarriesTheMissionOfTheCurrentTask) {
    auto& goods = StartGoods();
    std::vector<game::MissionData> missions(1);
    missions[0].id = "N12";
    missions[0].ddnaName = "FirstHarvest";
    game::TaskData task;
    task.missionType = game::MissionType::HarvestPlant;
    // The list gets a copy of the task, so the task set as current below is a different object
    // from the one in the mission. The mission therefore can't be found by comparing addresses.
    missions[0].taskList.push_back(task);
    auto* manager = game::GameDDNAManager::Instance();
    manager->set_MissionSource([&missions] { return &missions; });
    manager->set_curTask(&task);
    goods.SendDDNAByRewardData(Bundle({{"Wheat", 3}}));
    // The manager is shared, and both settings point to locals of this test. They are cleared
    // before the ASSERT, which could otherwise leave the test early with the pointers still set.
    manager->set_MissionSource(nullptr);
    manager->set_curTask(nullptr);
    ASSERT_EQ(events_.size(), 1u);
    EXPECT_EQ(Text(events_[0], "missionID"), "N12");
    EXPECT_EQ(Text(events_[0], "missionName"), "FirstHarvest");
    EXPECT_EQ(Text(events_[0], "missionType"), "Narrative");
}

TEST_F(RewardGrantTest, OwnershipOfBackendGrants) {
    auto& goods = StartGoods();
    // Two garments that both belong to the outfit "Look". Only top_1 is bought below, so the
    // outfit is half owned until its pack is recorded.
    game::GameAssetsControl::InitGLD(
        "ClothConfig",
        "type,roleList,id,model,materials,order,lockType,showStatus,coin,diamond,level\n"
        "Tops,girl,top_1,m,x,1,Gold,1,100,0,1,1,Look\n"
        "Pants,girl,pants_1,m,x,1,Gold,1,100,0,1,1,Look\n",
        "");
    dress().PurchaseItem("top_1");
    // Builds a backend grant from its type, item ids and collection ids.
    auto grant = [](const char* type, std::vector<std::string> items, std::vector<std::string> collections) {
        game::BEGrantData g;
        g.grantType = type;
        g.itemIds = std::move(items);
        g.collectionIds = std::move(collections);
        return g;
    };
    // An empty package counts as owned, since nothing in it is missing. One that holds grants but
    // no clothing doesn't, so a currency package can still be offered.
    EXPECT_TRUE(goods.IsPurchasedGrantDatas({}));
    EXPECT_FALSE(goods.IsPurchasedGrantDatas({grant("Currency", {}, {})})) << "no clothing grant";
    EXPECT_TRUE(
        goods.IsPurchasedGrantDatas({grant("Currency", {}, {}), grant("Clothing", {"top_1"}, {"Look"})}))
        << "with item ids the collections are not looked at";
    // One missing item, pants_1, is enough to make the whole grant not owned. The next line
    // reaches the same answer through the outfit, which contains that item.
    EXPECT_FALSE(goods.IsPurchasedGrantDatas({grant("Clothing", {"top_1", "pants_1"}, {})}));
    EXPECT_FALSE(goods.IsPurchasedGrantDatas({grant("Clothing", {}, {"Look"})}));
    // A clothing grant without items or collections has nothing left to own and passes, unlike the
    // currency grant above.
    EXPECT_TRUE(goods.IsPurchasedGrantDatas({grant("Clothing", {}, {})}));
    EXPECT_TRUE(goods.IsPurchasedCollectionId(""));
    EXPECT_TRUE(goods.IsPurchasedCollectionId("NoSuchLook")) << "an unknown outfit has nothing to own";
    // The pack's name is the outfit's id. With it recorded the outfit counts as owned, although
    // pants_1 itself was not purchased.
    record().AddPurchesedSpecialOfferPack("Look");
    EXPECT_TRUE(goods.IsPurchasedCollectionId("Look")) << "the bought pack";
    EXPECT_TRUE(goods.IsPurchasedItems({}));
}

} // namespace goodstest
