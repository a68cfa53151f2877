#pragma once
// Test support of the framework store: the services fixture with billing over the SDK stand-in
// (VexaIAPProvider), the store's signals and commands, the purchase ledger and the store manager
// bound, a modality manager that opens what it is given and records it, a catalogue of items, IAP
// entries and groups, and the analytics events captured.

#include "analytics/MirraFlurry.h"
#include "framework/data/ItemGroupConfigModel.h"
#include "framework/data/SettingsStateModel.h"
#include "framework/services/NullServices.h"
#include "framework/services/modality/AppModalHandle.h"
#include "framework/services/platform/NullProviders.h"
#include "framework/services/store/IAPPurchasedCommand.h"
#include "framework/services/store/PurchaseInAppItemCommand.h"
#include "framework/services/store/PurchasesRestoredCommand.h"
#include "framework/services/store/RequestRestoreCommand.h"
#include "framework/services/store/StoreManager.h"
#include "framework/services/tests/ServiceTestSupport.h"
#include "platform/VexaIAPProvider.h"
#include "runtime/sdk/BillingSdk.h"
#include "testing/engine/LooseCommitCheck.h"

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fw::storetest {

// Opens every modal it is given and remembers it; a modal counts as shown until its close completes.
class OpeningModalityManager : public IModalityManager, public NullService {
public:
    std::shared_ptr<IModalHandle> Add(std::shared_ptr<IModalHandle> handle, bool isOverriding,
                                      bool isStacking) override {
        added.push_back({handle, isOverriding, isStacking});
        auto* raw = handle.get();
        handle->CloseCompleteEvent().Subscribe([this, raw](IModalHandle*) {
            for (auto it = shown.begin(); it != shown.end(); ++it) {
                if (it->get() == raw) {
                    auto keep = *it;
                    shown.erase(it);
                    keep->Destroy();
                    return;
                }
            }
        });
        shown.push_back(handle);
        handle->Open();
        return handle;
    }
    bool IsModalPresent() const override { return !shown.empty(); }
    std::string ModalName() const override { return shown.empty() ? "" : shown.back()->Name(); }
    void CloseAllModals() override {}

    struct Added {
        std::shared_ptr<IModalHandle> handle;
        bool isOverriding, isStacking;
    };
    std::vector<Added> added;
    std::vector<std::shared_ptr<IModalHandle>> shown;
};

class StoreTest : public testdata::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        analytics::MirraFlurry::set_EventListener(
            [this](const std::string& name, const analytics::MirraFlurry::Parameters& parameters) {
                events.push_back({name, parameters});
            });
        Catalogue();
        auto& agent = sdk::BillingSdk::Current();
        agent.LoadCatalogue(R"([{"id":"gems_small","price":"$0.99","currency":"USD","amount":0.99},
                                {"id":"noads","price":"$2.99","currency":"USD","amount":2.99,"consumable":false},
                                {"id":"gems_five","price":"$0.49"},{"id":"orphan_product","price":"$1.99"},
                                {"id":"bundle_pack","price":"$3.99"},
                                {"id":"paddock_two","price":"$4.99"}])");
        agent.Initialise(0);
        modality = std::make_shared<OpeningModalityManager>();
        binder.Bind<IModalityManager>().ToValue(std::static_pointer_cast<IModalityManager>(modality));
        binder.Bind<PurchasedIAPSignal>().ToSingleton();
        binder.Bind<BillerInitDoneSignal>().ToSingleton();
        binder.Bind<PurchasesRestoredSignal>().ToSingleton();
        binder.Bind<RequestRestoreSignal>().ToSingleton();
        binder.Bind<IAPPurchaseDoneSignal>().ToSingleton();
        binder.Bind<RequestPurchaseInAppItemSignal>().ToSingleton();
        binder.Bind<RewardItemBoughtSignal>().ToSingleton();
        binder.Bind<fw::BannerAdsShownSignal>().ToSingleton();
        binder.Bind<fw::BannerAdsHiddenSignal>().ToSingleton();
        binder.Bind<fw::BannerAdsWillDisplaySignal>().ToSingleton();
        binder.Bind<fw::BannerAdsClosedSignal>().ToSingleton();
        binder.Bind<fw::IBannerAds>().To<fw::NullBannerAds>().ToSingleton();
        binder.Bind<IBillingService>().To<platform::VexaIAPProvider>().ToSingleton();
        binder.Bind<SettingsStateModel>().ToSingleton();
        binder.Bind<ItemGroupConfigModel>().ToSingleton();
        binder.Bind<IAPLedgerStateModel>().ToSingleton();
        binder.Bind<IStoreManager>().Bind<StoreManager>().To<StoreManager>().ToSingleton();
        commands->Bind<PurchasedIAPSignal>().To<IAPPurchasedCommand>();
        commands->Bind<RequestPurchaseInAppItemSignal>().To<PurchaseInAppItemCommand>();
        commands->Bind<RequestRestoreSignal>().To<RequestRestoreCommand>();
        commands->Bind<PurchasesRestoredSignal>().To<PurchasesRestoredCommand>();
        unbinders.push_back([](inject::InjectionBinder& b) {
            b.Unbind<StoreManager>();
            b.Unbind<IStoreManager>();
            b.Unbind<IBillingService>();
            b.Unbind<IAPLedgerStateModel>();
            b.Unbind<ItemGroupConfigModel>();
            b.Unbind<SettingsStateModel>();
        });
    }
    void TearDown() override {
        analytics::MirraFlurry::set_EventListener(nullptr);
        ServiceTest::TearDown();
    }

    // Items sold for currency and for money, IAP entries, packs (for currency, for money) and an
    // upgrade chain.
    void Catalogue() {
        Row("iap_config", "iap_gems",
            R"({"id":"iap_gems","iapData":[{"store":2,"iapId":"gems_small"}],"consumable":true})");
        Row("iap_config", "iap_noads",
            R"({"id":"iap_noads","iapData":[{"store":0,"iapId":"noads"}],"noAdsIap":true})");
        Row("iap_config", "iap_gems_5",
            R"({"id":"iap_gems_5","iapData":[{"store":0,"iapId":"gems_five"}],"consumable":true})");
        Row("iap_config", "iap_orphan",
            R"({"id":"iap_orphan","iapData":[{"store":0,"iapId":"orphan_product"}]})");
        Row("iap_config", "iap_bundle",
            R"({"id":"iap_bundle","iapData":[{"store":0,"iapId":"bundle_pack"}],"consumable":true})");
        Row("item_config", "gems_pack",
            R"({"id":"gems_pack","iapConfigId":"iap_gems","itemType":1,"itemTypeKey":"hard","quantity":50})");
        Row("item_config", "NoAds", R"({"id":"NoAds","iapConfigId":"iap_noads"})");
        Row("item_config", "gems_for_coins",
            R"({"id":"gems_for_coins","iapConfigId":"iap_gems_5","itemType":1,"itemTypeKey":"hard","quantity":5,)"
            R"("costs":[{"type":0,"key":"soft","value":100}]})");
        Row("item_config", "saddle", R"({"id":"saddle","costs":[{"type":0,"key":"soft","value":100}]})");
        Row("item_config", "bridle",
            R"({"id":"bridle","alternativeCosts":[{"type":0,"key":"hard","value":5}]})");
        Row("item_config", "blanket",
            R"({"id":"blanket","costs":[{"type":0,"key":"soft","value":1000}],)"
            R"("alternativeCosts":[{"type":0,"key":"soft","value":10}]})");
        Row("item_config", "trophy",
            R"({"id":"trophy","costs":[{"type":0,"key":"soft","value":10}],"restrictions":[{"type":1,"key":"license","value":1}]})");
        Row("item_config", "crown",
            R"({"id":"crown","itemType":2,"costs":[{"type":0,"key":"soft","value":10}]})");
        Row("item_config", "pebble", R"({"id":"pebble"})");
        Row("item_config", "pack_price",
            R"({"id":"pack_price","itemType":3,"costs":[{"type":0,"key":"hard","value":20}]})");
        Row("item_config", "stall_1", R"({"id":"stall_1","costs":[{"type":0,"key":"soft","value":50}]})");
        Row("item_config", "stall_2", R"({"id":"stall_2","costs":[{"type":0,"key":"soft","value":80}]})");
        Row("item_group_config", "starter",
            R"({"id":"starter","type":0,"items":["pack_price","saddle","bridle"]})");
        // A pack sold for money: its price item is an in-app purchase.
        Row("item_config", "bundle_price", R"({"id":"bundle_price","itemType":3,"iapConfigId":"iap_bundle"})");
        Row("item_group_config", "bundle",
            R"({"id":"bundle","type":0,"items":["bundle_price","saddle","bridle"]})");
        Row("item_group_config", "single", R"({"id":"single","type":0,"items":["saddle"]})");
        Row("item_group_config", "empty", R"({"id":"empty","type":0,"items":[]})");
        Row("item_group_config", "no_price", R"({"id":"no_price","type":0,"items":["saddle","bridle"]})");
        Row("item_group_config", "stalls", R"({"id":"stalls","type":1,"items":["stall_1","stall_2"]})");
        // An upgrade chain whose second step is sold for money.
        Row("iap_config", "iap_paddock",
            R"({"id":"iap_paddock","iapData":[{"store":0,"iapId":"paddock_two"}],"consumable":true})");
        Row("item_config", "paddock_1", R"({"id":"paddock_1","costs":[{"type":0,"key":"soft","value":10}]})");
        Row("item_config", "paddock_2", R"({"id":"paddock_2","iapConfigId":"iap_paddock"})");
        Row("item_group_config", "paddocks",
            R"({"id":"paddocks","type":1,"items":["paddock_1","paddock_2"]})");
    }

    // The wallet holds exactly these amounts: the test's arrangement, not a commit of the game.
    void SetWallet(int soft, int hard) {
        const hftest::CaughtLooseCommits arranging;
        auto wallet = Get<CurrencyStateModel>();
        wallet->DecreaseCurrency(GameElementData::CreateCurrency("soft", wallet->GetCurrencyAmount("soft")));
        wallet->DecreaseCurrency(GameElementData::CreateCurrency("hard", wallet->GetCurrencyAmount("hard")));
        wallet->IncreaseCurrency(GameElementData::CreateCurrency("soft", soft));
        wallet->IncreaseCurrency(GameElementData::CreateCurrency("hard", hard));
    }
    int Soft() { return Get<CurrencyStateModel>()->GetCurrencyAmount("soft"); }
    int Hard() { return Get<CurrencyStateModel>()->GetCurrencyAmount("hard"); }
    int Pieces(const std::string& item) { return Get<InventoryStateModel>()->GetQuantity(item); }

    // Buys and lets the store answer (a frame for the stand-in's callback).
    std::optional<BuyItemResult> Buy(const std::string& itemId,
                                     CurrencyType type = CurrencyType::AutoDetect) {
        auto result = std::make_shared<std::optional<BuyItemResult>>();
        Get<IStoreManager>()->BuyItem(itemId, type).Then([result](const BuyItemResult& r) { *result = r; });
        StepFrames(2);
        return *result;
    }
    std::optional<BuyItemResult> BuyGroup(const std::string& groupId) {
        auto result = std::make_shared<std::optional<BuyItemResult>>();
        Get<IStoreManager>()->BuyItemGroup(groupId).Then([result](const BuyItemResult& r) { *result = r; });
        StepFrames(2);
        return *result;
    }
    std::vector<const analytics::MirraFlurry::RecordedEvent*> Events(const std::string& name) const {
        std::vector<const analytics::MirraFlurry::RecordedEvent*> found;
        for (const auto& e : events) {
            if (e.name == name) {
                found.push_back(&e);
            }
        }
        return found;
    }
    bool ModalShown() const { return modality->IsModalPresent(); }

    std::shared_ptr<OpeningModalityManager> modality;
    std::vector<analytics::MirraFlurry::RecordedEvent> events;
};

} // namespace fw::storetest
