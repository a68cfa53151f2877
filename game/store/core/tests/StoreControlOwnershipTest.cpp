#include "game/store/core/tests/StoreControlSupport.h"
#include "runtime/engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace storecontroltest {
namespace {

class StoreControlOwnershipTest : public StoreControlTest {};

TEST_F(StoreControlOwnershipTest, PacksParentsAndCyclesDecideWhatIsOwned) {
    struct Case {
        const char* name;
        std::vector<ID> bought;
        std::set<ID> owned; // every other id of the table answers false
    };
    const std::vector<Case> cases = {
        {"nothing bought", {}, {}},
        {"a pack owns what it holds", {ID::AllItems}, {ID::AllItems, ID::ChristmasOutfit, ID::WinterLook}},
        {"every piece bought owns the pack",
         {ID::ChristmasOutfit, ID::WinterLook},
         {ID::ChristmasOutfit, ID::WinterLook, ID::AllItems}},
        {"one piece missing: no pack, no sibling", {ID::ChristmasOutfit}, {ID::ChristmasOutfit}},
        {"the bigger pack owns the pack inside it and its pieces",
         {ID::BE199Pack},
         {ID::BE199Pack, ID::AllItems, ID::ChristmasOutfit, ID::WinterLook, ID::GrandHorse}},
        {"pieces of both levels own the bigger pack",
         {ID::ChristmasOutfit, ID::WinterLook, ID::GrandHorse},
         {ID::ChristmasOutfit, ID::WinterLook, ID::GrandHorse, ID::AllItems, ID::BE199Pack}},
        {"packs holding each other, one bought", {ID::BE299Pack}, {ID::BE299Pack, ID::BE399Pack}},
        {"consumables are never owned", {ID::GemsPack1}, {}},
    };
    const std::vector<ID> all = {ID::NoAds,     ID::ChristmasOutfit, ID::WinterLook, ID::GrandHorse,
                                 ID::AllItems,  ID::BE199Pack,       ID::BE299Pack,  ID::BE399Pack,
                                 ID::GemsPack1, ID::GoldSpinTheWheel};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* control = MakeControl();
        for (ID id : c.bought) {
            control->UpdateItemPurchaseState(id, true);
        }
        for (ID id : all) {
            EXPECT_EQ(control->IsPurchased(id), c.owned.count(id) > 0) << studio::ToString(id);
        }
        // Only what was bought itself is kept in the inventory; the rest follows from the packs.
        for (const auto& row : StoreControlRows()) {
            bool bought = false;
            for (ID id : c.bought) {
                bought = bought || (id == row.productId && row.productType != Type::Consumable);
            }
            EXPECT_EQ(Pieces(row.itemIdString), bought ? 1 : 0) << row.itemIdString;
        }
        engine::Object::DestroyImmediate(controlObject.get());
        for (const auto& row : StoreControlRows()) {
            Get<fw::InventoryStateModel>()->SetQuantity(row.itemIdString, 0);
        }
    }
}

TEST_F(StoreControlOwnershipTest, TheNextStartReadsOwnedItemsFromTheInventoryUntilBillingAnswers) {
    sdk::BillingSdk::Current().set_FlagReadable(false); // billing counts as not started
    auto* first = MakeControl();
    first->UpdateItemPurchaseState(ID::AllItems, true);
    engine::Object::DestroyImmediate(controlObject.get());

    auto* next = MakeControl();
    EXPECT_FALSE(next->IsInitialised());
    EXPECT_TRUE(next->IsPurchased(ID::AllItems));
    EXPECT_TRUE(next->IsPurchased(ID::WinterLook));
    EXPECT_EQ(updates, 0);
}

TEST_F(StoreControlOwnershipTest, TheSettingsNoAdsFlagCountsForNoAdsOnlyInTheLegacyTest) {
    auto* control = MakeControl();
    Get<fw::SettingsStateModel>()->SetNoAds(true);
    EXPECT_TRUE(control->IsNoAds());
    EXPECT_TRUE(control->IsPurchased(ID::NoAds));
    EXPECT_FALSE(control->IsPurchased(ID::NoAds, false));
    EXPECT_FALSE(control->IsAnyNoAdsItemPurchased());
}

TEST_F(StoreControlOwnershipTest, TheStartUpRefreshKeepsNoAdsInLineWithTheOwnedNoAdsItem) {
    struct Case {
        const char* name;
        bool flagBefore;
        std::vector<std::string> receipts;
        bool flagAfter;
    };
    const std::vector<Case> cases = {
        {"flag set earlier, no no-ads item owned: cleared", true, {}, false},
        {"no-ads item on the receipt: set", false, {"no_ads"}, true},
        {"another item owned: stays off", false, {"winter_look"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Get<fw::SettingsStateModel>()->SetNoAds(c.flagBefore);
        Catalogue(c.receipts);
        auto* control = MakeControl();
        EXPECT_TRUE(control->IsInitialised());
        EXPECT_EQ(control->IsNoAds(), c.flagAfter);
        EXPECT_EQ(!Get<fw::SettingsStateModel>()->ShowingAds(), c.flagAfter);
        engine::Object::DestroyImmediate(controlObject.get());
    }
}

// After a reinstall nothing local remembers the purchases; the store's restored receipts do. A
// refund is the store answering "not owned" at the next restore.
TEST_F(StoreControlOwnershipTest, ReinstallKeepsReceiptItemsAndARefundAtRestoreRevokes) {
    engine::PlayerPrefs::SetString(game::MirraStoreControl::BillingIapsPrefKey, "");
    Catalogue({"no_ads", "christmas_outfit"});
    sdk::BillingSdk::Current().Initialise(0);
    auto* control = MakeControl();
    ASSERT_TRUE(control->IsInitialised());
    EXPECT_TRUE(control->IsPurchased(ID::ChristmasOutfit));
    EXPECT_TRUE(control->IsPurchased(ID::NoAds, false));
    EXPECT_TRUE(control->IsNoAds());
    EXPECT_EQ(Pieces("christmas_outfit"), 1);
    EXPECT_EQ(Pieces("no_ads"), 1);
    EXPECT_EQ(updates, 1);

    Catalogue({"no_ads"}); // the outfit was refunded
    Get<fw::IBillingService>()->RestorePurchases();
    StepFrames(2);
    EXPECT_FALSE(control->IsPurchased(ID::ChristmasOutfit));
    EXPECT_EQ(Pieces("christmas_outfit"), 0);
    EXPECT_TRUE(control->IsPurchased(ID::NoAds, false));
    EXPECT_TRUE(control->IsNoAds());
    EXPECT_EQ(updates, 2);
}

TEST_F(StoreControlOwnershipTest, BillingStartingLateOrFailingDecidesWhenTheStoreIsRead) {
    auto& billing = sdk::BillingSdk::Current();
    billing.set_FlagReadable(false); // billing counts as not started
    Catalogue({"winter_look"});
    Get<fw::InventoryStateModel>()->SetQuantity("grand_horse", 1); // from an earlier run
    auto* control = MakeControl();
    billing.Initialise(3); // an error: the inventory copy stays
    EXPECT_FALSE(control->IsInitialised());
    EXPECT_TRUE(control->IsPurchased(ID::GrandHorse));
    EXPECT_FALSE(control->IsPurchased(ID::WinterLook));
    Get<fw::IBillingService>()->RestorePurchases(); // a successful restore initialises
    StepFrames(2);
    EXPECT_TRUE(control->IsInitialised());
    EXPECT_TRUE(control->IsPurchased(ID::WinterLook));
    EXPECT_FALSE(control->IsPurchased(ID::GrandHorse)) << "the store does not know it";
    EXPECT_EQ(updates, 1);
}

} // namespace
} // namespace storecontroltest
