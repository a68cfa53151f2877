/*
 * Checks the two other readers of the same purchases: the store service, which runs over the
 * shipped item asset, and the former control, which works from a configuration it is given. Both
 * write what they find owned into the inventory, so most checks read quantities there after a
 * pass. The service runs its pass as it is activated, or at a later check when billing was not
 * ready, and the former control runs its first pass on the first stepped frame. Receipts therefore
 * have to be loaded before either of them is made.
 */
#include "game/store/core/MirraStoreConfigData_old.h"
#include "game/store/core/MirraStoreControl_old.h"
#include "game/store/core/MirraStoreService.h"
#include "game/store/core/tests/StoreControlSupport.h"
#include "runtime/engine/resources/Resources.h"
#include "studio/core/data/MirraSignals.h"

#include <gtest/gtest.h>

namespace storecontroltest {
namespace {

// The shipped item asset, sold by the framework under each row's IAP id.
class StoreItemsServiceTest : public StoreControlTest {
protected:
    void SetUp() override {
        StoreControlTest::SetUp();
        // The resource root must point at the shipped assets before ShippedItems is read in the
        // loop below; TearDown sets it back so that other tests do not see it.
        engine::Resources::ResetForTests(std::string(HF_SOURCE_DIR) + "/assets/Resources");
        for (const auto& row : game::MirraStoreData::ShippedItems()) {
            // The framework records are keyed by iosIapString, while the product sold is
            // gpIapString. Inventory checks on shipped rows therefore use the first name and
            // receipts the second.
            Row("iap_config", row.iosIapString,
                R"({"id":")" + row.iosIapString + R"(","iapData":[{"store":0,"iapId":")" + row.gpIapString +
                    R"("}]})");
            Row("item_config", row.iosIapString,
                R"({"id":")" + row.iosIapString + R"(","iapConfigId":")" + row.iosIapString +
                    R"(","quantity":1})");
        }
        prices = studio::MirraSignals::updatePriceSignal().AddListener([this] { ++priceUpdates; });
    }
    void TearDown() override {
        // The price signal is reached through a static accessor and outlives the fixture. Its
        // listener captures this, so leaving it registered would call into a destroyed test.
        studio::MirraSignals::updatePriceSignal().RemoveListener(prices);
        if (auto* go = serviceObject.get()) {
            engine::Object::DestroyImmediate(go);
        }
        engine::Resources::ResetForTests();
        StoreControlTest::TearDown();
    }
    void ShippedCatalogue(const std::vector<std::string>& owned) {
        std::string json = "[";
        for (const auto& row : game::MirraStoreData::ShippedItems()) {
            bool isOwned = false;
            for (const auto& o : owned) {
                isOwned = isOwned || o == row.gpIapString;
            }
            json += std::string(json.size() > 1 ? "," : "") + R"({"id":")" + row.gpIapString +
                    R"(","owned":)" + (isOwned ? "true" : "false") + "}";
        }
        sdk::BillingSdk::Current().LoadCatalogue(json + "]");
    }
    game::MirraStoreService* MakeService() {
        auto* go = engine::GameObject::Create("StoreItemsService");
        // Kept inactive until the collaborators are set, because activating the service registers
        // it and may run the pass at once.
        go->SetActive(false);
        serviceObject = engine::Ref<engine::GameObject>(go);
        auto* service = go->AddComponent<game::MirraStoreService>();
        service->inventoryStateModel = Get<fw::InventoryStateModel>();
        service->iapConfigModel = Get<fw::IAPConfigModel>();
        service->billingService = Get<fw::IBillingService>();
        service->restoredSignal = Get<fw::PurchasesRestoredSignal>();
        go->SetActive(true);
        return service;
    }
    engine::Ref<engine::GameObject> serviceObject;
    inject::ListenerId prices = 0;
    int priceUpdates = 0;
};

const std::vector<std::string> kOutfits = {"christmas_outfit", "winter_look", "premium_outfit",
                                           "spring_look",      "grand_horse", "green_formal"};

// Both lists hold store product names. The test turns a marked name into its row and looks up the
// quantity under that row's iosIapString.
struct StoreItemsServiceCase {
    const char* name;
    std::vector<std::string> owned;
    std::vector<std::string> marked; // inventory entries of quantity 1 afterwards
};

// Serves two cases from opposite ends: the receipt of the pack alone must mark every outfit, and
// the receipts of all outfits must mark the pack.
std::vector<std::string> StoreItemsAllMarked() {
    std::vector<std::string> all = kOutfits;
    all.push_back("all_items");
    return all;
}

class StoreItemsServicePassTest : public StoreItemsServiceTest,
                                  public ::testing::WithParamInterface<StoreItemsServiceCase> {};

TEST_P(StoreItemsServicePassTest, OwnedPacksAndCompletedPacksAreWrittenOnRegistration) {
    const StoreItemsServiceCase& c = GetParam();
    ShippedCatalogue(c.owned);
    auto* service = MakeService(); // billing is ready: the pass runs inside the call
    EXPECT_EQ(game::MirraStoreService::Instance(), service);
    EXPECT_EQ(priceUpdates, 1);
    // Walks all shipped rows and not just the marked ones, so an item written by mistake shows as
    // well. In the case "one", winter_look has to be 1 and each other row 0.
    for (const auto& row : game::MirraStoreData::ShippedItems()) {
        bool marked = false;
        for (const auto& m : c.marked) {
            marked = marked || m == row.gpIapString;
        }
        EXPECT_EQ(Pieces(row.iosIapString), marked ? 1 : 0) << row.iosIapString;
    }
    // A pack counts as complete when all its contents are owned, which is trivially true of an
    // empty one; such a pack must still answer false.
    EXPECT_FALSE(service->IsPurchasedByProductId(ID::StarterPack)) << "a pack without contents";
}

INSTANTIATE_TEST_SUITE_P(
    Passes, StoreItemsServicePassTest,
    ::testing::Values(StoreItemsServiceCase{"pack", {"all_items"}, StoreItemsAllMarked()},
                      StoreItemsServiceCase{"outfits", kOutfits, StoreItemsAllMarked()},
                      StoreItemsServiceCase{"one", {"winter_look"}, {"winter_look"}}),
    [](const ::testing::TestParamInfo<StoreItemsServiceCase>& info) { return std::string(info.param.name); });

TEST_F(StoreItemsServiceTest, QueriesCountInventoryEntriesOfAnyQuantityAndRefuseUnknownItems) {
    ShippedCatalogue({"spring_look"});
    auto* service = MakeService();
    // The service asks whether an entry exists and not how many pieces it holds, so a quantity of
    // 0 still counts as purchased. Setting an item to 0 does not revoke it here, unlike in the
    // store control's tests.
    Get<fw::InventoryStateModel>()->SetQuantity("grand_horse", 0);
    EXPECT_TRUE(service->IsPurchasedByProductId(ID::GrandHorse));
    EXPECT_TRUE(service->IsPurchasedByIapString("spring_look"));
    EXPECT_FALSE(service->IsPurchasedByIapString("iap_spring_look"));
    EXPECT_FALSE(service->IsPurchasedByProductId(ID::None));
    EXPECT_EQ(service->GetProductIapString(ID::GemsPack1), "iap_gems_small");
    EXPECT_EQ(service->GetAllProductIds().size(), game::MirraStoreData::ShippedItems().size());
    EXPECT_GE(CountLog("There is no iap id for the product. Please check !"), 1);
}

TEST_F(StoreItemsServiceTest, BillingStartingLaterRunsThePassOnTheHalfSecondCheck) {
    // Billing has to be unreadable before the service is made, otherwise the pass would run inside
    // MakeService and the later check would not be exercised.
    sdk::BillingSdk::Current().set_FlagReadable(false);
    ShippedCatalogue({"green_formal"});
    MakeService();
    // One second covers at least one half-second check. The first wait shows that a check without
    // billing writes nothing, the second that the checks go on until billing is ready.
    StepSeconds(1.0f);
    EXPECT_EQ(Pieces("green_formal"), 0);
    sdk::BillingSdk::Current().Initialise(0);
    StepSeconds(1.0f);
    EXPECT_EQ(Pieces("green_formal"), 1);
}

// The former control: keys only, ownership cached in the inventory, packs from the slots.
class StoreItemsFormerControlTest : public StoreControlTest {
protected:
    // The object is left active, since this control needs its collaborators only when it starts on
    // the first frame. They must all be set before StepFrames.
    game::MirraStoreControl_old* MakeFormer(std::shared_ptr<game::IMirraStoreConfigData> config) {
        auto* go = engine::GameObject::Create("StoreItemsFormerControl");
        formerObject = engine::Ref<engine::GameObject>(go);
        auto* former = go->AddComponent<game::MirraStoreControl_old>();
        former->m_BillingService = Get<fw::IBillingService>();
        former->m_PurchaseDoneSignal = Get<fw::IAPPurchaseDoneSignal>();
        former->m_IAPConfigModel = Get<fw::IAPConfigModel>();
        former->m_Inventory = Get<fw::InventoryStateModel>();
        former->m_StoreManager = Get<fw::IStoreManager>();
        former->m_Network = std::make_shared<fw::NetworkCheck>();
        former->m_RestoredSignal = Get<fw::PurchasesRestoredSignal>();
        former->m_UpdateStoreStateSingal = Get<studio::MirraStoreUpdateStateSignal>();
        former->m_ConfigData = std::move(config);
        StepFrames(1); // starts: billing is ready, so the first pass runs
        return former;
    }
    // The control is destroyed first, while the signals and models it was given are still bound;
    // the base TearDown unbinds the update signal.
    void TearDown() override {
        if (auto* go = formerObject.get()) {
            engine::Object::DestroyImmediate(go);
        }
        StoreControlTest::TearDown();
    }
    engine::Ref<engine::GameObject> formerObject;
};

TEST_F(StoreItemsFormerControlTest, KeysAloneHaveNoPacksAndOwnershipIsCached) {
    // This configuration knows ids and keys but no slots. Owning all_items therefore says nothing
    // about winter_look, and asking for a full item record throws.
    auto config = std::make_shared<game::MirraStoreConfigData_old>();
    config->AddItem(ID::AllItems, "all_items");
    config->AddItem(ID::WinterLook, "winter_look");
    Catalogue({"all_items"});
    auto* former = MakeFormer(config);
    EXPECT_EQ(Pieces("all_items"), 1) << "cached at the first positive answer";
    EXPECT_FALSE(former->IsPurchased(ID::WinterLook)) << "no slots: the pack owns nothing";
    EXPECT_EQ(updates, 1);
    EXPECT_THROW(config->GetItemData(ID::AllItems), std::logic_error);
}

TEST_F(StoreItemsFormerControlTest, PacksFollowTheSlotsAndCyclesEnd) {
    Catalogue({"big_pack"});
    auto* former = MakeFormer(std::make_shared<game::MirraStoreConfigData>(StoreControlRows()));
    // Only big_pack is on the receipt. It holds all_items, which holds christmas_outfit, so the
    // answer needs two steps through the slots.
    EXPECT_TRUE(former->IsPurchased(ID::ChristmasOutfit)) << "through the pack inside the big pack";
    EXPECT_EQ(Pieces("grand_horse"), 1) << "the slot pass marks what the owned pack holds";
    // Each of the two packs is owned only if the other is, so the search has to stop when it comes
    // round again and answer false.
    EXPECT_FALSE(former->IsPurchased(ID::BE299Pack)) << "packs holding each other, none bought";
}

TEST_F(StoreItemsFormerControlTest, OnlyASuccessfulPurchaseRefreshes) {
    auto* former = MakeFormer(std::make_shared<game::MirraStoreConfigData>(StoreControlRows()));
    // The first pass inside MakeFormer has already sent an update, so the count starts again here.
    updates = 0;
    sdk::BillingSdk::Current().SetNextOutcome(sdk::BillingSdk::Outcome::Cancel);
    former->Buy(ID::WinterLook);
    StepFrames(2);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(Pieces("winter_look"), 0);
    // The cancelled outcome was good for one purchase only, so this second try succeeds without
    // setting another.
    former->Buy(ID::WinterLook);
    StepFrames(2);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(Pieces("winter_look"), 1);
}

} // namespace
} // namespace storecontroltest
