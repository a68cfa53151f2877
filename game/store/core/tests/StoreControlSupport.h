#pragma once
// Test support of the store control: the framework store's services (billing over the SDK
// stand-in, the store manager, inventory, settings), the framework items and store products of a
// small item table, and a store control made on an inactive object so that its collaborators are
// set before it awakes. The control's no-internet popup is counted instead of opened.

#include "framework/net/NetworkCheck.h"
#include "framework/services/store/tests/StoreTestSupport.h"
#include "game/store/core/MirraStoreConfigData.h"
#include "game/store/core/MirraStoreControl.h"
#include "game/store/core/MirraStoreData.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/GameObject.h"
#include "studio/core/store/MirraStoreUpdateStateSignal.h"

#include <memory>
#include <string>
#include <vector>

namespace storecontroltest {

using ID = studio::MirraStoreID;
using Type = game::MirraProductType;

inline game::MirraStoreItem StoreRow(ID id, std::string key, std::string product, Type type,
                                     std::vector<ID> slots = {}, bool nbo = false) {
    game::MirraStoreItem row;
    row.productId = id;
    row.itemIdString = std::move(key);
    row.gpIapString = std::move(product);
    row.productType = type;
    row.relatedStoreItems = std::move(slots);
    row.nboAutoUnlock = nbo;
    return row;
}

// Outfits in a pack, that pack inside a bigger one, two packs holding each other, consumable gems
// and the no-ads item.
inline std::vector<game::MirraStoreItem> StoreControlRows() {
    return {
        StoreRow(ID::NoAds, "no_ads", "no_ads", Type::NonConsumable),
        StoreRow(ID::ChristmasOutfit, "christmas_outfit", "christmas_outfit", Type::NonConsumable),
        StoreRow(ID::WinterLook, "winter_look", "winter_look", Type::NonConsumable),
        StoreRow(ID::GrandHorse, "grand_horse", "grand_horse", Type::NonConsumable),
        StoreRow(ID::AllItems, "all_items", "all_items", Type::NonConsumable,
                 {ID::ChristmasOutfit, ID::WinterLook}),
        StoreRow(ID::BE199Pack, "big_pack", "big_pack", Type::NonConsumable, {ID::AllItems, ID::GrandHorse}),
        StoreRow(ID::BE299Pack, "loop_a", "loop_a", Type::NonConsumable, {ID::BE399Pack}),
        StoreRow(ID::BE399Pack, "loop_b", "loop_b", Type::NonConsumable, {ID::BE299Pack}),
        StoreRow(ID::GemsPack1, "gems_one", "gems_one", Type::Consumable),
    };
}

class StoreControlTest : public fw::storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        engine::Application::set_internetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        for (const auto& row : StoreControlRows()) {
            const bool consumable = row.productType == Type::Consumable;
            const std::string& iap = row.itemIdString; // the purchase and the item share the key
            Row("iap_config", iap,
                R"({"id":")" + iap + R"(","iapData":[{"store":0,"iapId":")" + row.gpIapString +
                    R"("}],"consumable":)" + (consumable ? "true" : "false") +
                    // As the shipped configuration marks it: the store control gives billing its product.
                    (row.itemIdString == "no_ads" ? R"(,"noAdsIap":true)" : "") + "}");
            Row("item_config", row.itemIdString,
                R"({"id":")" + row.itemIdString + R"(","iapConfigId":")" + iap + R"(","quantity":1})");
        }
        binder.Bind<studio::MirraStoreUpdateStateSignal>().ToSingleton();
        Get<studio::MirraStoreUpdateStateSignal>()->AddListener([this] { ++updates; });
        Catalogue({});
    }
    void TearDown() override {
        if (auto* go = controlObject.get()) {
            engine::Object::DestroyImmediate(go);
        }
        binder.Unbind<studio::MirraStoreUpdateStateSignal>();
        engine::Application::set_internetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        StoreTest::TearDown();
    }

    // The stand-in's products of the item table; the listed ones are owned by the store's receipt.
    void Catalogue(const std::vector<std::string>& owned, const std::string& nboRowsPrice = "$1.99") {
        std::string json = "[";
        for (const auto& row : StoreControlRows()) {
            bool isOwned = false;
            for (const auto& o : owned) {
                isOwned = isOwned || o == row.gpIapString;
            }
            if (json.size() > 1) {
                json += ",";
            }
            json += R"({"id":")" + row.gpIapString + R"(","price":")" + nboRowsPrice +
                    R"(","currency":"USD","amount":1.99,"consumable":)" +
                    (row.productType == Type::Consumable ? "true" : "false") + R"(,"owned":)" +
                    (isOwned ? "true" : "false") + "}";
        }
        sdk::BillingSdk::Current().LoadCatalogue(json + "]");
    }

    // A control over the framework's services and these rows, awake (and so initialised) when asked.
    game::MirraStoreControl* MakeControl(std::vector<game::MirraStoreItem> rows = StoreControlRows(),
                                         bool awake = true) {
        auto* go = engine::GameObject::Create("StoreControlTest");
        go->SetActive(false);
        controlObject = engine::Ref<engine::GameObject>(go);
        auto* control = go->AddComponent<game::MirraStoreControl>();
        control->BillingService = Get<fw::IBillingService>();
        control->StoreManager = Get<fw::IStoreManager>();
        control->InventoryStateModel = Get<fw::InventoryStateModel>();
        control->SettingsStateModel = Get<fw::SettingsStateModel>();
        control->StoreUpdateStateSignal = Get<studio::MirraStoreUpdateStateSignal>();
        control->PurchasesRestoredSignal = Get<fw::PurchasesRestoredSignal>();
        control->IAPPurchaseDoneSignal = Get<fw::IAPPurchaseDoneSignal>();
        control->IAPConfigModel = Get<fw::IAPConfigModel>();
        control->Network = std::make_shared<fw::NetworkCheck>();
        control->StoreConfigData = std::make_shared<game::MirraStoreConfigData>(rows);
        control->showNoInternetPopup = [this] { ++noInternetPopups; };
        if (awake) {
            go->SetActive(true);
        }
        return control;
    }
    game::MirraStoreControl* Control() {
        auto* go = controlObject.get();
        return go != nullptr ? go->GetComponent<game::MirraStoreControl>() : nullptr;
    }

    engine::Ref<engine::GameObject> controlObject;
    int updates = 0;
    int noInternetPopups = 0;
};

} // namespace storecontroltest
