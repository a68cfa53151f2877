#pragma once
// Test support of the purchase grants: the heads-up world (game record, bars, popups) with the
// framework's purchase chain over the billing stand-in bound into its context: the billing
// service, the framework's purchase command and the game's purchase-done command, the wallet,
// inventory and settings models, the purchase ledger, IAP entries and items for the six gem packs,
// the gold wheel and a backend clothes pack, a store configuration naming them, and the
// "USD-GEMS" rows (80, 500, 950, 2000, 5500, 12000 gems). A purchase is pressed as the store's
// buy does (the framework's press command). A restart reads every record from the file again and
// restores the store's transactions, as a start does once billing is ready.

#include "framework/data/CollectGameElementsCommand.h"
#include "framework/data/CollectGameElementsSignal.h"
#include "framework/data/GeneralParameterConfigModel.h"
#include "framework/data/SettingsStateModel.h"
#include "framework/services/LocalServerTime.h"
#include "framework/services/NullServices.h"
#include "framework/services/RestrictionVerifier.h"
#include "framework/services/RewardService.h"
#include "framework/services/platform/NullProviders.h"
#include "framework/services/store/IAPPurchasedCommand.h"
#include "framework/services/store/PurchaseInAppItemCommand.h"
#include "framework/services/store/StoreManager.h"
#include "game/core/GameGoodsControl.h"
#include "game/progress/hud/tests/HudTestSupport.h"
#include "game/store/core/IMirraStoreConfigData.h"
#include "game/store/popup/IAPPurchaseDoneCommand.h"
#include "platform/VexaIAPProvider.h"
#include "runtime/inject/CommandBinder.h"
#include "runtime/sdk/BillingSdk.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace purchasetest {

inline const char* kGrantIAPLinked = "Currency-Ratio,,Gems-Energy,Gems-Coins\n,,2,100\n,,x\n,,0.5\n"
                                     "\n"
                                     "USD-GEMS,1,$0.99,80\n,2,$4.99,500\n,3,$9.99,950\n,4,$19.99,2000\n"
                                     ",5,$49.99,5500\n,6,$99.99,12000\n"
                                     "\n"
                                     "Time to gems ratio\n"
                                     "Min,Max,Gems\n"
                                     "0,3600,5\n3601+,,20\n";

// The store items the tests sell, keyed by the IAP entry's id.
class GrantStoreConfig : public game::IMirraStoreConfigData {
public:
    void Add(studio::MirraStoreID id, const std::string& key, const std::string& productId) {
        game::MirraStoreItemData item;
        item.Id = id;
        item.Key = key;
        item.StoreSpecificId = productId;
        item.ProductType = game::MirraProductType::Consumable;
        items_[id] = item;
    }
    std::string GetStoreKey(studio::MirraStoreID id) const override {
        auto it = items_.find(id);
        return it == items_.end() ? "" : it->second.Key;
    }
    std::vector<std::string> GetStoreKeyList() const override {
        std::vector<std::string> keys;
        for (const auto& [id, item] : items_) {
            keys.push_back(item.Key);
        }
        return keys;
    }
    std::map<studio::MirraStoreID, std::vector<studio::MirraStoreID>> GetSlot() const override { return {}; }
    std::vector<game::MirraStoreItemData*> ItemDatas() override {
        std::vector<game::MirraStoreItemData*> all;
        for (auto& [id, item] : items_) {
            all.push_back(&item);
        }
        return all;
    }
    game::MirraStoreItemData* GetItemData(studio::MirraStoreID id) override {
        auto it = items_.find(id);
        return it == items_.end() ? nullptr : &it->second;
    }
    game::MirraStoreItemData* GetItemData(const std::string& key) override {
        for (auto& [id, item] : items_) {
            if (item.Key == key) {
                return &item;
            }
        }
        return nullptr;
    }
    std::vector<studio::MirraStoreID> ItemIds() const override {
        std::vector<studio::MirraStoreID> ids;
        for (const auto& [id, item] : items_) {
            ids.push_back(id);
        }
        return ids;
    }

private:
    std::map<studio::MirraStoreID, game::MirraStoreItemData> items_;
};

class PurchaseGrantWorldTest : public hudtest::HudWorldTest {
protected:
    using MirraStoreID = studio::MirraStoreID;

    void SetUp() override {
        HudWorldTest::SetUp();
        game::GameAssetsControl::InitGLD("IAPLinked", kGrantIAPLinked, "");
        Sell(MirraStoreID::GemsPack1, "gems_1");
        Sell(MirraStoreID::GemsPack2, "gems_2");
        Sell(MirraStoreID::GemsPack3, "gems_3");
        Sell(MirraStoreID::GoldSpinTheWheel, "gold_wheel");
        Sell(MirraStoreID::BENewIAPGirl, "be_girl");
        // Sold by the store, known to no configuration.
        auto& agent = sdk::BillingSdk::Current();
        agent.LoadCatalogue(R"([{"id":"gems_1","price":"$0.99"},{"id":"gems_2","price":"$4.99"},
                                {"id":"gems_3","price":"$9.99"},{"id":"gold_wheel","price":"$2.99"},
                                {"id":"be_girl","price":"$3.99"},{"id":"mystery","price":"$1.99"}])");
        agent.Initialise(0);
        BindServices();
        commands_ = std::make_unique<inject::CommandBinder>(binder());
        commands_->Bind<fw::CollectGameElementsSignal>().To<fw::CollectGameElementsCommand>();
        commands_->Bind<fw::PurchasedIAPSignal>().To<fw::IAPPurchasedCommand>();
        commands_->Bind<fw::IAPPurchaseDoneSignal>().To<game::IAPPurchaseDoneCommand>();
        commands_->Bind<fw::RequestPurchaseInAppItemSignal>().To<fw::PurchaseInAppItemCommand>();
        billing();
    }
    void TearDown() override {
        sdk::BillingSdk::Current().set_ProcessAlive(nullptr);
        commands_.reset();
        auto& b = binder();
        b.Unbind<fw::IBillingService>();
        b.Unbind<fw::IStoreManager>();
        for (auto unbind : ModelUnbinders()) {
            unbind(b);
        }
        HudWorldTest::TearDown();
    }

    // An IAP entry and the item selling it, and the store item of the id.
    void Sell(MirraStoreID id, const std::string& productId, bool consumable = true) {
        const std::string iap = "iap_" + productId;
        Exec("INSERT OR REPLACE INTO iap_config VALUES ('" + iap + R"(', '{"id":")" + iap +
             R"(","iapData":[{"store":0,"iapId":")" + productId + R"("},{"store":2,"iapId":")" + productId +
             R"("}],"consumable":)" + (consumable ? "true" : "false") + "}')");
        Exec("INSERT OR REPLACE INTO item_config VALUES ('pack_" + productId + R"(', '{"id":"pack_)" + productId +
             R"(","iapConfigId":")" + iap + R"("}'))");
        storeConfig_->Add(id, iap, productId);
    }
    void Exec(const std::string& sql) { fw::testdata::Exec(dbFile, sql); }

    fw::IBillingService& billing() { return *binder().GetInstance<fw::IBillingService>(); }
    fw::IAPLedgerStateModel& ledger() { return *binder().GetInstance<fw::IAPLedgerStateModel>(); }

    // Presses the product's buy as the store's buy does (the press command notes the press in the
    // ledger and asks the store) and lets the store answer. A product no IAP entry names is asked
    // of the store by its id.
    void Buy(const std::string& productId) {
        const fw::IAPConfigData* iap =
            binder().GetInstance<fw::IAPConfigModel>()->GetIAPByPurchaseId(productId);
        fw::IAPConfigData entry;
        if (iap != nullptr) {
            entry = *iap;
        } else {
            entry.id = "iap_" + productId;
            entry.iapData.push_back({fw::StoreType::All, productId});
        }
        binder().GetInstance<fw::RequestPurchaseInAppItemSignal>()->Dispatch(entry);
        StepFrames(2);
    }

    // The next start over the same file (through `database`, or the real one: then the process
    // a test killed is alive again); without `restore` the start asks the store for no restore.
    void Restart(fw::IGameDB* database = nullptr, bool restore = true) {
        auto& agent = sdk::BillingSdk::Current();
        if (database == nullptr) {
            agent.set_ProcessAlive(nullptr);
        }
        auto& b = binder();
        b.Unbind<fw::IGameDB>();
        b.Bind<fw::IGameDB>().ToValue(inject::NonOwning<fw::IGameDB>(database ? database : db.get()));
        for (auto unbind : ModelUnbinders()) {
            unbind(b);
        }
        b.Unbind<game::GameRecordStateModel>();
        b.Bind<game::GameRecordStateModel>().ToSingleton();
        BindModels();
        // The goods control of the new start grants into the new record.
        if (auto* goods = game::GameGoodsControl::Instance()) {
            goods->recordStateModel = b.GetInstance<game::GameRecordStateModel>();
        }
        agent.SimulateRestart();
        agent.Initialise(0);
        if (restore) {
            billing().RestorePurchases();
        }
        StepFrames(3);
    }

    int StoredGems() { return Reloaded().diamond; }

    std::shared_ptr<GrantStoreConfig> storeConfig_ = std::make_shared<GrantStoreConfig>();
    std::unique_ptr<inject::CommandBinder> commands_;

private:
    void BindModels() {
        auto& b = binder();
        b.Bind<fw::CurrencyStateModel>().ToSingleton();
        b.Bind<fw::InventoryStateModel>().ToSingleton();
        b.Bind<fw::SettingsStateModel>().ToSingleton();
        b.Bind<fw::IAPLedgerStateModel>().ToSingleton();
        b.Bind<fw::ProgressStateModel>().ToSingleton();
        b.Bind<fw::RewardStateModel>().ToSingleton();
        // As the game's start registers it.
        auto ledger = b.GetInstance<fw::IAPLedgerStateModel>();
        ledger->set_SellsProduct(&game::IAPPurchaseDoneCommand::StoreItemSells);
        ledger->set_PackageSource(&game::IAPPurchaseDoneCommand::PurchaseStartPackage);
        ledger->set_GrantCommit(&game::IAPPurchaseDoneCommand::CommitGrant);
    }
    static std::vector<void (*)(inject::InjectionBinder&)> ModelUnbinders() {
        return {+[](inject::InjectionBinder& b) { b.Unbind<fw::CurrencyStateModel>(); },
                +[](inject::InjectionBinder& b) { b.Unbind<fw::InventoryStateModel>(); },
                +[](inject::InjectionBinder& b) { b.Unbind<fw::SettingsStateModel>(); },
                +[](inject::InjectionBinder& b) { b.Unbind<fw::IAPLedgerStateModel>(); },
                +[](inject::InjectionBinder& b) { b.Unbind<fw::ProgressStateModel>(); },
                +[](inject::InjectionBinder& b) { b.Unbind<fw::RewardStateModel>(); }};
    }
    void BindServices() {
        auto& b = binder();
        b.Bind<fw::SyncConfigsSignal>().ToSingleton();
        b.Bind<fw::CurrencyIncreasingSignal>().ToSingleton();
        b.Bind<fw::CurrencyDecreasingSignal>().ToSingleton();
        b.Bind<fw::UpdateCurrencySignal>().ToSingleton();
        b.Bind<fw::InsufficientCurrencySignal>().ToSingleton();
        b.Bind<fw::RankUpSignal>().ToSingleton();
        b.Bind<fw::TopScoreSignal>().ToSingleton();
        b.Bind<fw::FirstWinInLevelSignal>().ToSingleton();
        b.Bind<fw::SocialProgressUpdatedSignal>().ToSingleton();
        b.Bind<fw::RestrictionsNotMetSignal>().ToSingleton();
        b.Bind<fw::IServerTime>().ToValue(std::make_shared<fw::LocalServerTime>());
        b.Bind<fw::IAPConfigModel>().ToSingleton();
        b.Bind<fw::ItemConfigModel>().ToSingleton();
        b.Bind<fw::GeneralParameterConfigModel>().ToSingleton();
        b.Bind<fw::RankConfigModel>().ToSingleton();
        b.Bind<fw::RestrictionVerifier>().ToSingleton();
        b.Bind<fw::RewardConfigModel>().ToSingleton();
        b.Bind<fw::RewardItemConfigModel>().ToSingleton();
        b.Bind<fw::RewardService>().ToSingleton();
        b.Bind<fw::PurchasedIAPSignal>().ToSingleton();
        b.Bind<fw::BillerInitDoneSignal>().ToSingleton();
        b.Bind<fw::PurchasesRestoredSignal>().ToSingleton();
        b.Bind<fw::IAPPurchaseDoneSignal>().ToSingleton();
        b.Bind<fw::RequestPurchaseInAppItemSignal>().ToSingleton();
        b.Bind<fw::RewardItemBoughtSignal>().ToSingleton();
        b.Bind<fw::IModalityManager>().To<fw::NullModalityManager>().ToSingleton();
        b.Bind<fw::ItemGroupConfigModel>().ToSingleton();
        b.Bind<fw::BannerAdsShownSignal>().ToSingleton();
        b.Bind<fw::BannerAdsHiddenSignal>().ToSingleton();
        b.Bind<fw::BannerAdsWillDisplaySignal>().ToSingleton();
        b.Bind<fw::BannerAdsClosedSignal>().ToSingleton();
        b.Bind<fw::IBannerAds>().To<fw::NullBannerAds>().ToSingleton();
        b.Bind<game::IMirraStoreConfigData>().ToValue(
            std::static_pointer_cast<game::IMirraStoreConfigData>(storeConfig_));
        BindModels();
        b.Bind<fw::IBillingService>().To<platform::VexaIAPProvider>().ToSingleton();
        b.Bind<fw::IStoreManager>().To<fw::StoreManager>().ToSingleton();
    }
};

} // namespace purchasetest
