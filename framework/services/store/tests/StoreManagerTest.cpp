#include "framework/services/store/tests/StoreTestSupport.h"

#include <gtest/gtest.h>

namespace fw::storetest {
namespace {

using Code = BuyItemResultCode;

class StoreManagerTest : public StoreTest {};

TEST_F(StoreManagerTest, BuyingWithTheWalletAnswersItsCodeAndChangesOnlyWhatWasBought) {
    struct Case {
        const char* item;
        CurrencyType type;
        int soft, hard; // the wallet before
        Code code;
        int softAfter, hardAfter;
        const char* granted; // item whose pieces go up by one; "" for none
    };
    const std::vector<Case> cases = {
        {"saddle", CurrencyType::AutoDetect, 150, 0, Code::Success, 50, 0, "saddle"},
        {"saddle", CurrencyType::VirtualCurrency, 99, 0, Code::InsufficientCurrency, 99, 0, ""},
        {"bridle", CurrencyType::AutoDetect, 0, 7, Code::Success, 0, 2, "bridle"}, // alternative costs
        // Costs it cannot pay: the affordable alternative costs are not tried.
        {"blanket", CurrencyType::AutoDetect, 500, 0, Code::InsufficientCurrency, 500, 0, ""},
        {"trophy", CurrencyType::AutoDetect, 100, 0, Code::RestrictionsNotMet, 100, 0, ""},
        {"pebble", CurrencyType::AutoDetect, 100, 0, Code::Error, 100, 0, ""},
        {"pebble", CurrencyType::VirtualCurrency, 100, 0, Code::Error, 100, 0, ""},
        {"unknown", CurrencyType::AutoDetect, 100, 0, Code::Error, 100, 0, ""},
        // An item with a price and an IAP entry goes by its price unless hard currency is asked for.
        {"gems_for_coins", CurrencyType::AutoDetect, 100, 0, Code::Success, 0, 5, ""},
        {"gems_for_coins", CurrencyType::HardCurrency, 100, 0, Code::Success, 100, 5, ""},
        {"gems_pack", CurrencyType::AutoDetect, 0, 0, Code::Success, 0, 50, ""},
        {"gems_pack", CurrencyType::VirtualCurrency, 0, 0, Code::Error, 0, 0, ""},
    };
    std::vector<std::vector<GameElementData>> unmet;
    Get<RestrictionsNotMetSignal>()->AddListener(
        [&](const std::vector<GameElementData>& failed) { unmet.push_back(failed); });
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " as " + CurrencyTypeName(c.type));
        SetWallet(c.soft, c.hard);
        const int before = *c.granted ? Pieces(c.granted) : 0;
        auto result = Buy(c.item, c.type);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(BuyItemResultCodeName(result->resultCode), BuyItemResultCodeName(c.code));
        EXPECT_EQ(Soft(), c.softAfter);
        EXPECT_EQ(Hard(), c.hardAfter);
        if (*c.granted) {
            EXPECT_EQ(Pieces(c.granted), before + 1);
        }
    }
    ASSERT_EQ(unmet.size(), 1u) << "the trophy's licence, once";
    EXPECT_EQ(unmet[0].size(), 1u);
    EXPECT_EQ(Pieces("trophy"), 0);
    EXPECT_EQ(Pieces("blanket"), 0);
    ExpectLogContains("StoreManager.BuyItemByCostArray - Restrictions not met for item - trophy");
    ExpectLogContains("StoreManager.BuyItemByCostArray - Insufficient currency for item - blanket");
    ExpectLogContains("Attempted to purchase an item with no defined costs");
}

TEST_F(StoreManagerTest, ARewardItemBoughtWithCurrencyIsAlsoAnnounced) {
    std::vector<std::string> announced;
    Get<RewardItemBoughtSignal>()->AddListener(
        [&](const ItemConfigData& item) { announced.push_back(item.id); });
    SetWallet(20, 0);
    EXPECT_EQ(Buy("crown")->resultCode, Code::Success);
    EXPECT_EQ(Buy("saddle")->resultCode, Code::InsufficientCurrency);
    EXPECT_EQ(announced, (std::vector<std::string>{"crown"}));
    EXPECT_EQ(Pieces("crown"), 1);
}

TEST_F(StoreManagerTest, APackIsPaidByItsPriceItemAndGrantsItsItemsOnlyAfterSuccess) {
    SetWallet(0, 10);
    auto failed = BuyGroup("starter");
    EXPECT_EQ(failed->resultCode, Code::InsufficientCurrency);
    EXPECT_EQ(Pieces("saddle") + Pieces("bridle"), 0);
    ExpectLogContains("BuyItemPack - Will not collect game elements since buy attempt failed. Result code: "
                      "InsufficientCurrency");

    SetWallet(0, 25);
    EXPECT_EQ(BuyGroup("starter")->resultCode, Code::Success);
    EXPECT_EQ(Hard(), 5);
    EXPECT_EQ(Pieces("saddle"), 1);
    EXPECT_EQ(Pieces("bridle"), 1);
    EXPECT_EQ(Pieces("pack_price"), 0);

    SetWallet(100, 0);
    EXPECT_EQ(BuyGroup("single")->resultCode, Code::Success);
    EXPECT_EQ(Pieces("saddle"), 2) << "a pack of one item grants it once";

    for (const char* group : {"empty", "no_price", "nowhere"}) {
        SCOPED_TRACE(group);
        EXPECT_EQ(BuyGroup(group)->resultCode, Code::Error);
    }
    EXPECT_EQ(Soft(), 0);
}

TEST_F(StoreManagerTest, AnUpgradeChainBuysTheNextItemAndMovesTheInUseMark) {
    auto inventory = Get<InventoryStateModel>();
    SetWallet(200, 0);
    EXPECT_EQ(BuyGroup("stalls")->resultCode, Code::Success);
    EXPECT_TRUE(inventory->ItemInUse("stall_1"));
    EXPECT_EQ(BuyGroup("stalls")->resultCode, Code::Success);
    EXPECT_FALSE(inventory->ItemInUse("stall_1"));
    EXPECT_TRUE(inventory->ItemInUse("stall_2"));
    EXPECT_EQ(Soft(), 70);
    EXPECT_EQ(BuyGroup("stalls")->resultCode, Code::Error) << "the last upgrade is in use";
    EXPECT_EQ(Soft(), 70);

    SetWallet(0, 0);
    inventory->SetItemUnUsed("stall_2");
    inventory->SetItemInUse("stall_1");
    EXPECT_EQ(BuyGroup("stalls")->resultCode, Code::InsufficientCurrency);
    EXPECT_TRUE(inventory->ItemInUse("stall_1")) << "a failed upgrade moves nothing";
}

TEST_F(StoreManagerTest, AnyItemAvailableToBuyCountsAffordableItemsNotOwned) {
    auto store = Get<IStoreManager>();
    SetWallet(0, 0);
    EXPECT_FALSE(store->AnyItemAvailableToBuy(CurrencyType::AutoDetect));
    SetWallet(10, 0);
    // The blanket's alternative costs (10 soft) count here, the crown's and trophy's costs too.
    EXPECT_TRUE(store->AnyItemAvailableToBuy(CurrencyType::AutoDetect));
    EXPECT_TRUE(store->AnyItemAvailableToBuy(CurrencyType::VirtualCurrency));
    EXPECT_FALSE(store->AnyItemAvailableToBuy(CurrencyType::HardCurrency));
    SetWallet(0, 5);
    EXPECT_TRUE(store->AnyItemAvailableToBuy(CurrencyType::HardCurrency)) << "the bridle for 5 hard";
    Get<InventoryStateModel>()->IncreaseQuantity("bridle", 1);
    EXPECT_FALSE(store->AnyItemAvailableToBuy(CurrencyType::HardCurrency)) << "owned items do not count";
}

TEST_F(StoreManagerTest, AGrantThatCannotBeMadeGivesThePriceBack) {
    Row("item_config", "ghost_gems",
        R"({"id":"ghost_gems","itemType":1,"itemTypeKey":"hard","quantity":-5,"costs":[{"type":0,"key":"soft","value":30}]})");
    Get<ItemConfigModel>()->Load();
    SetWallet(50, 0);
    auto result = Buy("ghost_gems");
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->resultCode, Code::Error);
    EXPECT_EQ(Soft(), 50);
    EXPECT_EQ(Hard(), 0);
}

} // namespace
} // namespace fw::storetest
