/*
 * Checks which items the store control reports as owned and where the answer comes from: the
 * inventory copy until billing has answered, the store's receipts from then on. Most tests prepare
 * receipts, inventory quantities and the no-ads setting first and make the control afterwards,
 * because its start-up refresh reads them as it awakes. Later changes reach the control through a
 * billing start or a restore, followed by a few stepped frames. The inventory and settings models
 * belong to the fixture and outlive a control, so a second control made in the same test plays the
 * next start.
 */
#include "game/store/core/tests/StoreControlSupport.h"
#include "framework/services/store/IAPLedgerStateModel.h"
#include "runtime/engine/prefs/PlayerPrefs.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace storecontroltest {
namespace {

class StoreControlOwnershipTest : public StoreControlTest {
protected:
    // The stored inventory's quantity of the item (what the next start reads); -1 without an entry.
    int StoredPieces(const std::string& key) {
        // Parsing runs with exceptions off, so unreadable text gives a discarded value that is not
        // an object and the helper answers -1 instead of throwing.
        const auto doc = nlohmann::json::parse(Stored("inventoryState"), nullptr, false);
        if (doc.is_object() && doc.contains("items") && doc["items"].is_array()) {
            for (const auto& item : doc["items"]) {
                if (item.value("itemConfigId", "") == key) {
                    // An entry without a quantity counts as 0, which stays distinct from the -1 of
                    // a missing entry. A revoked item is expected to keep its entry with 0.
                    return item.value("quantity", 0);
                }
            }
        }
        return -1;
    }
    // Unreadable text, a missing record and a missing key all answer false, the same as a stored
    // false.
    bool StoredNoAds() {
        const auto doc = nlohmann::json::parse(Stored("settingsState"), nullptr, false);
        return doc.is_object() && doc.value("noAds", false);
    }
};

// Ownership is worked out in both directions. Buying BE199Pack owns AllItems and GrandHorse from
// its slots, then ChristmasOutfit and WinterLook through AllItems, five ids in all. Buying the
// three pieces ChristmasOutfit, WinterLook and GrandHorse completes AllItems first and BE199Pack
// with it. BE299Pack and BE399Pack hold each other, so the walk has to end on a cycle.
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
    // GoldSpinTheWheel has no row in the item table, so it also checks that an id without a record
    // answers false.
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
                // A bought consumable is left out: GemsPack1 goes through UpdateItemPurchaseState
                // like the others, yet its inventory quantity must stay 0.
                bought = bought || (id == row.productId && row.productType != Type::Consumable);
            }
            EXPECT_EQ(Pieces(row.itemIdString), bought ? 1 : 0) << row.itemIdString;
        }
        // The control goes before the next case makes another, since MakeControl overwrites
        // controlObject and TearDown destroys only the last one. The quantities are zeroed because
        // the inventory model is shared by the cases and would carry purchases over.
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

    // Only the control is new here; it receives the same inventory model, where the first one left
    // AllItems. WinterLook was not bought itself and is found through the pack's slots.
    auto* next = MakeControl();
    EXPECT_FALSE(next->IsInitialised());
    EXPECT_TRUE(next->IsPurchased(ID::AllItems));
    EXPECT_TRUE(next->IsPurchased(ID::WinterLook));
    // The count runs from the beginning of the test: neither the purchase state set on the first
    // control nor the start of the second sends the update signal while billing is unanswered.
    EXPECT_EQ(updates, 0);
}

TEST_F(StoreControlOwnershipTest, TheSettingsNoAdsFlagCountsForNoAdsOnlyInTheLegacyTest) {
    auto* control = MakeControl();
    // The flag is set after the control awoke. Set before, it would be cleared by the start-up
    // refresh, because no no-ads item is owned.
    Get<fw::SettingsStateModel>()->SetNoAds(true);
    EXPECT_TRUE(control->IsNoAds());
    EXPECT_TRUE(control->IsPurchased(ID::NoAds));
    // With false as second argument the settings flag is left out and only real ownership of the
    // item counts. IsAnyNoAdsItemPurchased ignores the flag in the same way.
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
        // Flag and receipts must be in place before MakeControl, which awakes the control and runs
        // the refresh inside the call. In the first case the flag goes in as true, no receipt
        // backs it, and it comes out false.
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
// refund is the store answering "not owned" at the next restore, even though the bought list the
// bridge wrote at the purchase still names the product, as a device leaves it.
TEST_F(StoreControlOwnershipTest, ReinstallKeepsReceiptItemsAndARefundAtRestoreRevokes) {
    engine::PlayerPrefs::SetString(game::MirraStoreControl::BillingIapsPrefKey, "no_ads;christmas_outfit;");
    Catalogue({"no_ads", "christmas_outfit"});
    sdk::BillingSdk::Current().Initialise(0);
    auto* control = MakeControl();
    ASSERT_TRUE(control->IsInitialised());
    EXPECT_TRUE(control->IsPurchased(ID::ChristmasOutfit));
    EXPECT_TRUE(control->IsPurchased(ID::NoAds, false));
    EXPECT_TRUE(control->IsNoAds());
    EXPECT_EQ(Pieces("christmas_outfit"), 1);
    EXPECT_EQ(Pieces("no_ads"), 1);
    // One signal for the whole start-up refresh, although it took over two items.
    EXPECT_EQ(updates, 1);

    // Refund changes only the store's side. The control learns of it through the restore and the
    // frames stepped after it, so the checks must come after both.
    ASSERT_TRUE(sdk::BillingSdk::Current().Refund("christmas_outfit"));
    Get<fw::IBillingService>()->RestorePurchases();
    StepFrames(2);
    EXPECT_EQ(engine::PlayerPrefs::GetString(game::MirraStoreControl::BillingIapsPrefKey),
              "no_ads;christmas_outfit;")
        << "the list is left as it was";
    EXPECT_FALSE(control->IsPurchased(ID::ChristmasOutfit));
    EXPECT_EQ(Pieces("christmas_outfit"), 0);
    EXPECT_EQ(StoredPieces("christmas_outfit"), 0) << "the next start reads it revoked";
    // The answer is taken item by item: the refund of the outfit leaves the no-ads item and the
    // no-ads setting alone.
    EXPECT_TRUE(control->IsPurchased(ID::NoAds, false));
    EXPECT_TRUE(control->IsNoAds());
    EXPECT_EQ(updates, 2);

    // A refund of the no-ads item switches adverts on again, in the stored settings too.
    ASSERT_TRUE(sdk::BillingSdk::Current().Refund("no_ads"));
    Get<fw::IBillingService>()->RestorePurchases();
    StepFrames(2);
    EXPECT_FALSE(control->IsNoAds());
    EXPECT_EQ(StoredNoAds(), false);
}

// Which source decides whether a non-consumable is owned: until billing has answered, the
// inventory copy; once it has, the store alone. The purchase ledger and the bought list never do.
TEST_F(StoreControlOwnershipTest, TheInventoryAnswersUntilBillingAnswersThenTheStoreAlone) {
    // Each case sets the possible sources against each other, and owned is the single expected
    // answer for both the outfit and the no-ads item. With the ledger, the list and an inventory
    // quantity of 1 all in favour, the answer is still false once billing has answered and the
    // store does not hold the product.
    struct Case {
        const char* name;
        bool billingAnswered;
        bool storeHolds;
        bool ledgerGranted; // the ledger holds granted transactions of the product (they accumulate)
        int inventory;      // the inventory copy's quantity
        bool listed;        // "LPXBillingIAPs" names the product
        bool owned;
    };
    const Case cases[] = {
        {"offline: the store's purchase waits for billing", false, true, false, 0, false, false},
        {"answered: the store owns over a zero copy", true, true, false, 0, false, true},
        {"answered: a hand-written list owns nothing", true, false, false, 0, true, false},
        {"offline: the inventory copy owns", false, false, true, 1, true, true},
        {"offline: the ledger and the list own nothing", false, false, true, 0, true, false},
        {"answered: a refund revokes the copy, the ledger and the list", true, false, true, 1, true, false},
        {"answered: a granted ledger entry owns nothing", true, false, true, 0, false, false},
        {"answered: the store owns with a granted entry", true, true, true, 0, false, true},
    };
    // Counts on across the cases because the ledger is not emptied between them. Five cases record
    // two products each, giving the ids GPA.owned.1 to GPA.owned.10, so no RecordDelivered meets
    // an id it already has.
    int transaction = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& billing = sdk::BillingSdk::Current();
        billing.set_FlagReadable(c.billingAnswered);
        if (c.billingAnswered) {
            billing.Initialise(0);
        }
        Catalogue(c.storeHolds ? std::vector<std::string>{"christmas_outfit", "no_ads"}
                               : std::vector<std::string>{});
        engine::PlayerPrefs::SetString(game::MirraStoreControl::BillingIapsPrefKey,
                                       c.listed ? "christmas_outfit;no_ads;" : "");
        auto ledger = Get<fw::IAPLedgerStateModel>();
        if (c.ledgerGranted) {
            for (const char* product : {"christmas_outfit", "no_ads"}) {
                const std::string id = "GPA.owned." + std::to_string(++transaction);
                ASSERT_TRUE(ledger->RecordDelivered(id, product));
                ASSERT_TRUE(ledger->MarkProcessed(id));
            }
        }
        for (const char* key : {"christmas_outfit", "no_ads"}) {
            Get<fw::InventoryStateModel>()->SetQuantity(key, c.inventory);
        }
        // No-ads is set the other way before, so that following the answer shows.
        Get<fw::SettingsStateModel>()->SetNoAds(!c.owned);

        // The control is made inactive so that its billing service can still be taken away before
        // it awakes; activating it below runs the start with the sources of this case.
        auto* control = MakeControl(StoreControlRows(), false);
        if (!c.billingAnswered) {
            control->BillingService = nullptr; // the bridge's flag is unreadable: not started
        }
        controlObject.get()->SetActive(true);
        EXPECT_EQ(control->IsInitialised(), c.billingAnswered);
        EXPECT_EQ(control->IsPurchased(ID::ChristmasOutfit), c.owned);
        EXPECT_EQ(control->IsPurchased(ID::NoAds, false), c.owned);
        // Once billing has answered, the store's answer is also written back: the refund case
        // starts with quantity 1 and must end with 0 stored, while the case of a zero copy must
        // end with 1. Offline, the stored quantity has to stay what the case put in.
        if (c.billingAnswered) {
            EXPECT_EQ(control->IsNoAds(), c.owned) << "no-ads follows the store";
            EXPECT_EQ(StoredNoAds(), c.owned);
            EXPECT_EQ(StoredPieces("christmas_outfit"), c.owned ? 1 : 0)
                << "the refresh writes the store's answer into the stored inventory";
        } else {
            EXPECT_EQ(StoredPieces("christmas_outfit"), c.inventory) << "nothing rewritten offline";
        }
        engine::Object::DestroyImmediate(controlObject.get());
    }
}

TEST_F(StoreControlOwnershipTest, BillingStartingLateOrFailingDecidesWhenTheStoreIsRead) {
    auto& billing = sdk::BillingSdk::Current();
    billing.set_FlagReadable(false); // billing counts as not started
    Catalogue({"winter_look"});
    // The receipt names winter_look and the inventory grand_horse, so whichever of the two is
    // owned shows which source the control is using.
    Get<fw::InventoryStateModel>()->SetQuantity("grand_horse", 1); // from an earlier run
    auto* control = MakeControl();
    // A start that ends in an error must not count as an answer. Taking it for an empty receipt
    // would revoke grand_horse although the store was never read.
    billing.Initialise(3); // an error: the inventory copy stays
    EXPECT_FALSE(control->IsInitialised());
    EXPECT_TRUE(control->IsPurchased(ID::GrandHorse));
    EXPECT_FALSE(control->IsPurchased(ID::WinterLook));
    Get<fw::IBillingService>()->RestorePurchases(); // a successful restore initialises
    StepFrames(2);
    EXPECT_TRUE(control->IsInitialised());
    EXPECT_TRUE(control->IsPurchased(ID::WinterLook));
    EXPECT_FALSE(control->IsPurchased(ID::GrandHorse)) << "the store does not know it";
    // The failed start sends no signal; the one update belongs to the restore, which swaps both
    // items at once.
    EXPECT_EQ(updates, 1);
}

} // namespace
} // namespace storecontroltest
