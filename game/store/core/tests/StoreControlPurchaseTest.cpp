#include "game/store/core/tests/StoreControlSupport.h"
#include "runtime/engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

namespace storecontroltest {
namespace {

using Outcome = sdk::BillingSdk::Outcome;
using fw::BuyItemResultCode;

class StoreControlPurchaseTest : public StoreControlTest {
protected:
    // Records the moment of the done action. The called flag is kept apart from the result because
    // the action may be handed an empty optional, which would otherwise look like no call at all.
    struct Seen {
        bool called = false;
        std::optional<fw::BuyItemResult> result;
        bool ownedInside = false;
        int updatesInside = 0;
    };
    std::shared_ptr<Seen> Buy(game::MirraStoreControl* control, ID id, int* starts = nullptr) {
        // Shared between the test and the callback, so the record stays valid for whichever of
        // them lets go last.
        auto seen = std::make_shared<Seen>();
        control->PurchaseWithAction(
            id,
            [starts] {
                if (starts)
                    ++*starts;
            },
            [this, seen, control, id](const std::optional<fw::BuyItemResult>& r) {
                seen->called = true;
                seen->result = r;
                // Ownership and update count are read inside the callback, before the control has
                // applied the purchase; read after StepFrames they would show the later state.
                seen->ownedInside = control->IsPurchased(id);
                seen->updatesInside = updates;
            });
        StepFrames(2);
        return seen;
    }
    int PurchaseCalls() {
        int n = 0;
        for (const auto& call : sdk::BillingSdk::Current().Calls()) {
            // Searching backwards from position 0 can match only at the start, so this counts the
            // logged calls that begin with the purchase name and not those that merely contain it.
            n += call.rfind("PurchaseItem(", 0) == 0 ? 1 : 0;
        }
        return n;
    }
};

// SpringLook has no row in the item table, and WinterLook is known but asked for without a
// connection. Both end in Error before billing is called, and only the missing connection opens
// the popup.
TEST_F(StoreControlPurchaseTest, RefusedPurchasesAnswerErrorAndChangeNothing) {
    struct Case {
        const char* name;
        ID id;
        bool online;
        int popups;
    };
    const std::vector<Case> cases = {
        {"no record", ID::SpringLook, true, 0},
        {"offline", ID::WinterLook, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* control = MakeControl();
        engine::Application::set_internetReachability(
            c.online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                     : engine::NetworkReachability::NotReachable);
        // The control's start-up refresh has already sent an update, so the counters are cleared
        // to count the purchase alone.
        updates = 0;
        noInternetPopups = 0;
        int starts = 0;
        auto seen = Buy(control, c.id, &starts);
        ASSERT_TRUE(seen->called);
        ASSERT_TRUE(seen->result.has_value());
        EXPECT_EQ(seen->result->resultCode, BuyItemResultCode::Error);
        EXPECT_EQ(noInternetPopups, c.popups);
        // The start action belongs to a purchase that really begins; a refused one goes straight
        // to the done action.
        EXPECT_EQ(starts, 0);
        EXPECT_EQ(PurchaseCalls(), 0);
        EXPECT_FALSE(control->IsPurchased(c.id));
        EXPECT_EQ(updates, 0);
        engine::Object::DestroyImmediate(controlObject.get());
    }
}

TEST_F(StoreControlPurchaseTest, TheDoneActionHearsTheOutcomeBeforeTheOwnedStateChanges) {
    struct Case {
        const char* name;
        ID id;
        Outcome outcome;
        BuyItemResultCode code;
        bool ownedAfter;
        int updatesAfter;
    };
    const std::vector<Case> cases = {
        {"bought", ID::WinterLook, Outcome::Success, BuyItemResultCode::Success, true, 1},
        {"cancelled", ID::GrandHorse, Outcome::Cancel, BuyItemResultCode::InAppPurchaseFailed, false, 0},
        {"failed", ID::ChristmasOutfit, Outcome::Fail, BuyItemResultCode::InAppPurchaseFailed, false, 0},
        {"gems bought, never owned", ID::GemsPack1, Outcome::Success, BuyItemResultCode::Success, false, 1},
    };
    // One control serves all cases, so earlier purchases stay owned. Each case therefore buys a
    // different id, which keeps the check of the old state inside the callback meaningful.
    auto* control = MakeControl();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        updates = 0;
        // The outcome applies to the coming purchase, so it is set before Buy in every round.
        sdk::BillingSdk::Current().SetNextOutcome(c.outcome);
        int starts = 0;
        auto seen = Buy(control, c.id, &starts);
        ASSERT_TRUE(seen->called);
        ASSERT_TRUE(seen->result.has_value());
        EXPECT_EQ(seen->result->resultCode, c.code);
        EXPECT_EQ(starts, 1);
        EXPECT_FALSE(seen->ownedInside) << "the done action sees the old state";
        EXPECT_EQ(seen->updatesInside, 0);
        EXPECT_EQ(control->IsPurchased(c.id), c.ownedAfter);
        // The update follows success and not ownership: the gems send one although they are never
        // owned, and a cancelled or failed purchase sends none.
        EXPECT_EQ(updates, c.updatesAfter);
    }
    // What the next start reads: the bought outfit is in the inventory.
    EXPECT_EQ(Pieces("winter_look"), 1);
    EXPECT_EQ(Pieces("grand_horse"), 0);
}

TEST_F(StoreControlPurchaseTest, BuyingTheNoAdsItemSwitchesAdsOff) {
    auto* control = MakeControl();
    EXPECT_FALSE(control->IsNoAds());
    auto seen = Buy(control, ID::NoAds);
    ASSERT_TRUE(seen->result.has_value());
    EXPECT_EQ(seen->result->resultCode, BuyItemResultCode::Success);
    EXPECT_TRUE(control->IsNoAds());
    EXPECT_FALSE(Get<fw::SettingsStateModel>()->ShowingAds());
}

// Nothing but the configuration's row says the product removes ads: bought, it keeps ads off at
// once, after a restart and after a restore.
TEST_F(StoreControlPurchaseTest, NoAdsBoughtInTheProgramsOwnConfigurationStaysOnAfterARestartAndARestore) {
    auto& agent = sdk::BillingSdk::Current();
    agent.set_NoAdsProductIds("");
    auto* control = MakeControl();
    auto seen = Buy(control, ID::NoAds);
    ASSERT_TRUE(seen->result.has_value());
    ASSERT_EQ(seen->result->resultCode, BuyItemResultCode::Success);
    EXPECT_TRUE(control->IsNoAds());
    engine::Object::DestroyImmediate(controlObject.get());

    // The next start: records read again, billing ready, a new store control.
    binder.Unbind<fw::SettingsStateModel>();
    // Binding the models anew gives fresh instances that have to take their values from what was
    // stored. This comes before MakeControl, which fetches the models through Get and would
    // otherwise hand the old ones to the new control.
    binder.Bind<fw::SettingsStateModel>().ToSingleton();
    binder.Unbind<fw::InventoryStateModel>();
    binder.Bind<fw::InventoryStateModel>().ToSingleton();
    agent.SimulateRestart();
    agent.set_NoAdsProductIds("");
    agent.Initialise(0);
    StepFrames(2);
    // Billing is started and stepped first, so the new control finds it ready and runs its refresh
    // while awaking.
    control = MakeControl();
    ASSERT_TRUE(control->IsInitialised());
    EXPECT_TRUE(control->IsNoAds());
    EXPECT_FALSE(Get<fw::SettingsStateModel>()->ShowingAds());

    Get<fw::IBillingService>()->RestorePurchases();
    StepFrames(3);
    EXPECT_TRUE(control->IsNoAds()) << "the restore keeps it";
    EXPECT_FALSE(Get<fw::SettingsStateModel>()->ShowingAds());
}

TEST_F(StoreControlPurchaseTest, CancellingDropsOnlyTheExactProductEntries) {
    // Item keys and product ids differ on purpose. The preference lists product ids, so cancelling
    // WinterLook has to look for gems1 and not for winter_look.
    const std::vector<game::MirraStoreItem> rows = {
        StoreRow(ID::WinterLook, "winter_look", "gems1", Type::NonConsumable),
        StoreRow(ID::GrandHorse, "grand_horse", "gems10", Type::NonConsumable),
    };
    struct Case {
        const char* stored;
        const char* after;
    };
    // Entries are compared whole. From "gems1;gems10;xgems1;gems1" both gems1 entries go, while
    // gems10 and xgems1 only contain the name and stay, joined without a trailing separator. A
    // list without the product, such as "gems10;gems100", comes back unchanged.
    const std::vector<Case> cases = {
        {"gems1;gems10;xgems1;gems1", "gems10;xgems1"}, {"gems10;gems1", "gems10"}, {"gems1", ""}, {"", ""},
        {"gems10;gems100", "gems10;gems100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        auto* control = MakeControl(rows);
        control->UpdateItemPurchaseState(ID::WinterLook, true);
        control->UpdateItemPurchaseState(ID::GrandHorse, true);
        engine::PlayerPrefs::SetString(game::MirraStoreControl::BillingIapsPrefKey, c.stored);
        updates = 0;
        control->CancelPurchase(ID::WinterLook);
        EXPECT_EQ(engine::PlayerPrefs::GetString(game::MirraStoreControl::BillingIapsPrefKey), c.after);
        EXPECT_FALSE(control->IsPurchased(ID::WinterLook));
        EXPECT_TRUE(control->IsPurchased(ID::GrandHorse));
        EXPECT_EQ(Pieces("winter_look"), 0);
        // Cancelling sends its one update even where the list held nothing to drop, because the
        // owned state changed all the same.
        EXPECT_EQ(updates, 1);
        engine::Object::DestroyImmediate(controlObject.get());
    }
}

TEST_F(StoreControlPurchaseTest, PriceTextsFollowTheStoreAndTheFreeUnlockFeature) {
    struct Case {
        const char* name;
        bool nbo;          // a free-unlock item is configured
        bool nboOwned;     // and owned
        bool billingReady; // start-up refresh done
        bool iso;
        ID id;
        std::string text;
    };
    // A free-unlock item changes the price of other items: WinterLook costs nothing while the
    // start-up refresh is outstanding or once the free unlock is owned, and shows the store price
    // when the refresh finds it not owned. Before start-up the text is a bare "0.00"; afterwards
    // it carries the currency.
    const std::vector<Case> cases = {
        {"store price", false, false, true, false, ID::WinterLook, "$1.99"},
        {"ISO form", false, false, true, true, ID::WinterLook, "USD 1.99"},
        {"no record", false, false, true, false, ID::SpringLook, ""},
        {"free unlock before start-up", true, false, false, false, ID::WinterLook, "0.00"},
        {"free unlock owned", true, true, true, false, ID::WinterLook, "USD 0.00"},
        {"free unlock not owned", true, false, true, false, ID::WinterLook, "$1.99"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto rows = StoreControlRows();
        if (c.nbo) {
            rows.push_back(
                StoreRow(ID::GreenFormal, "green_formal", "green_formal", Type::NonConsumable, {}, true));
            Catalogue(c.nboOwned ? std::vector<std::string>{"green_formal"} : std::vector<std::string>{});
            // Catalogue writes only the products of StoreControlRows, which lack green_formal, so
            // the two products this case needs are loaded from their own text.
            std::string json = R"([{"id":"winter_look","price":"$1.99","currency":"USD","amount":1.99},)";
            json += std::string(R"({"id":"green_formal","price":"$0.99","currency":"USD","owned":)") +
                    (c.nboOwned ? "true" : "false") + "}]";
            sdk::BillingSdk::Current().LoadCatalogue(json);
        }
        sdk::BillingSdk::Current().set_FlagReadable(c.billingReady);
        auto* control = MakeControl(rows, false);
        control->BillingService = nullptr; // the bridge's own flag decides, case by case
        controlObject->SetActive(true);
        EXPECT_EQ(control->IsInitialised(), c.billingReady);
        EXPECT_EQ(control->GetPriceString(c.id, c.iso), c.text);
        if (c.nbo) {
            // With a free-unlock item configured, billing counts as available even in the case
            // where the refresh has not run.
            EXPECT_TRUE(control->IsBillingAvailable());
        }
        engine::Object::DestroyImmediate(controlObject.get());
        Catalogue({});
    }
}

TEST_F(StoreControlPurchaseTest, FreeUnlockItemsAreBoughtEvenOffline) {
    auto rows = StoreControlRows();
    rows.push_back(StoreRow(ID::GreenFormal, "green_formal", "green_formal", Type::NonConsumable, {}, true));
    // The fixture registers framework records for the StoreControlRows items only. The added item
    // needs its own purchase and item records, linked by iap_green_formal, before the store
    // manager can sell it.
    Row("iap_config", "iap_green_formal",
        R"({"id":"iap_green_formal","iapData":[{"store":0,"iapId":"green_formal"}]})");
    Row("item_config", "green_formal",
        R"({"id":"green_formal","iapConfigId":"iap_green_formal","quantity":1})");
    auto* control = MakeControl(rows);
    // The store sells the free-unlock item too.
    std::string json = R"([{"id":"green_formal","price":"$1.99","currency":"USD","amount":1.99,"consumable":false})";
    // The products already loaded are written out again behind the new one, so that the single
    // load below holds them all.
    for (const auto& [id, product] : sdk::BillingSdk::Current().Catalogue()) {
        json += R"(,{"id":")" + id + R"(","price":")" + product.price + R"(","currency":")" + product.currency +
                R"(","amount":1.99,"consumable":)" + (product.consumable ? "true" : "false") + "}";
    }
    sdk::BillingSdk::Current().LoadCatalogue(json + "]");
    // The connection is cut just before the purchase. WinterLook is refused with a popup in this
    // situation, whereas the free-unlock item goes through without one.
    engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
    auto seen = Buy(control, ID::GreenFormal);
    ASSERT_TRUE(seen->result.has_value());
    EXPECT_EQ(seen->result->resultCode, BuyItemResultCode::Success);
    EXPECT_EQ(noInternetPopups, 0);
    EXPECT_TRUE(control->IsNboUnlocked());
    // Owning the free unlock takes effect on another item's price, which drops from the store's
    // price to zero.
    EXPECT_EQ(control->GetPriceString(ID::WinterLook, false), "USD 0.00");
}

} // namespace
} // namespace storecontroltest
