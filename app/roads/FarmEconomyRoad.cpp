#include "app/roads/FarmEconomyRoad.h"

#include "framework/data/CurrencyStateModel.h"
#include "framework/kernel/boot/GameApplication.h"
#include "framework/kernel/boot/ModuleContainer.h"
#include "framework/kernel/injection/MainContext.h"
#include "framework/kernel/injection/StrangeRoot.h"
#include "framework/services/store/IStoreManager.h"
#include "game/core/ABTestManager.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameConfigStartup.h"
#include "game/core/GameGiftBoxesGLD.h"
#include "game/core/GameGoodsControl.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/sdk/BillingSdk.h"

#include <string>

namespace app {

namespace {

std::string Wallet(game::GameRecordStateModel& record) {
    return base::Format("coins {0}, gems {1}, energy {2}, xp {3}", record.coinNum(), record.diamond(),
                        record.energy(), record.xp());
}

std::string Entries(const game::GameRewardData& reward) {
    std::string text;
    for (const auto& [key, amount] : reward.rewardDic) {
        text += (text.empty() ? "" : ", ") + key + " " + std::to_string(amount);
    }
    return text.empty() ? "nothing" : text;
}

inject::InjectionBinder* MainBinder() {
    fw::GameApplication* app = fw::GameApplication::Instance();
    if (app == nullptr || app->ModuleContainer() == nullptr) {
        return nullptr;
    }
    auto* root = app->ModuleContainer()->Get<fw::StrangeRoot>();
    if (root == nullptr || root->mainContext() == nullptr) {
        return nullptr;
    }
    return &root->mainContext()->injectionBinder();
}

void LogStoreResult(const std::string& itemId, const fw::BuyItemResult& result) {
    std::string wallet = "the store's wallet is unknown";
    if (inject::InjectionBinder* binder = MainBinder()) {
        if (auto currencies = binder->TryGetInstance<fw::CurrencyStateModel>()) {
            wallet = base::Format("soft {0}, hard {1}", currencies->GetCurrencyAmount("soft"),
                                  currencies->GetCurrencyAmount("hard"));
        }
    }
    engine::Debug::Log(base::Format("FarmEconomyRoad: bought {0}: {1} (code {2}); wallet {3}", itemId,
                                    fw::BuyItemResultCodeName(result.resultCode),
                                    static_cast<int>(result.resultCode), wallet));
}

} // namespace

void FarmEconomyRoad::BuyInStore() {
    inject::InjectionBinder* binder = MainBinder();
    std::shared_ptr<fw::IStoreManager> store;
    if (binder != nullptr) {
        store = binder->TryGetInstance<fw::IStoreManager>();
    }
    if (!store) {
        engine::Debug::Log("FarmEconomyRoad: no framework store in this run");
        return;
    }
    auto& billing = sdk::BillingSdk::Current();
    billing.LoadCatalogue(R"([{"id":"gems_small","price":"$0.99","currency":"USD","amount":0.99}])");
    billing.Initialise(0);
    engine::Debug::Log("FarmEconomyRoad: buying gems_small_pack in the store");
    auto gems = store->BuyItem("gems_small_pack", fw::CurrencyType::AutoDetect);
    // The store keeps its purchase's promise, so the follow-up holds the store weakly (no cycle).
    gems.Then([weakStore = std::weak_ptr<fw::IStoreManager>(store)](const fw::BuyItemResult& result) {
        LogStoreResult("gems_small_pack", result);
        std::shared_ptr<fw::IStoreManager> store = weakStore.lock();
        if (!store) {
            return;
        }
        auto brush = store->BuyItem("golden_brush", fw::CurrencyType::AutoDetect);
        brush.Then([](const fw::BuyItemResult& bought) { LogStoreResult("golden_brush", bought); });
    });
}

void FarmEconomyRoad::LogInventory() {
    auto* goods = game::GameGoodsControl::Instance();
    if (goods == nullptr) {
        engine::Debug::Log("FarmEconomyRoad: no goods inventory in this run");
        return;
    }
    int units = 0;
    for (const auto& [name, entry] : goods->GetGoods()) {
        units += entry.count;
    }
    game::SiloModule* silo = goods->siloModule.get();
    engine::Debug::Log(
        base::Format("FarmEconomyRoad: inventory refreshed: {0} goods, {1} units; silo {2} of {3} used",
                     goods->GetGoods().size(), units, silo ? silo->curCapacity : units,
                     silo ? silo->GetMaxCapacity() : 0));
}

base::Subscription FarmEconomyRoad::StartABRun() {
    game::ABTestManager* manager = game::GameConfigStartup::PrepareABTests();
    if (manager == nullptr) {
        engine::Debug::Log("FarmEconomyRoad: no A/B test manager in this run");
        return {};
    }
    engine::Debug::Log(
        base::Format("FarmEconomyRoad: A/B run of {0} tests starts", manager->ConfigItems().size()));
    return game::GameConfigStartup::StartABTests([] {
        game::ABTestManager* done = game::ABTestManager::Instance();
        if (done == nullptr) {
            return;
        }
        for (const auto& test : done->ConfigItems()) {
            auto result = done->ResultManager().GetResultData(test.name);
            engine::Debug::Log(
                result ? base::Format("FarmEconomyRoad: A/B test {0}: group {1}, state {2}", test.name,
                                      result->group, result->state)
                       : base::Format("FarmEconomyRoad: A/B test {0}: not settled yet", test.name));
        }
        engine::Debug::Log("FarmEconomyRoad: A/B tests ready");
    });
}

void FarmEconomyRoad::GrantDailyGift() {
    auto* goods = game::GameGoodsControl::Instance();
    auto* gifts = game::GameAssetsControl::gameGiftBoxesGLD();
    if (goods == nullptr || gifts == nullptr || !goods->recordStateModel) {
        engine::Debug::Log("FarmEconomyRoad: no daily gift in this run");
        return;
    }
    game::GameRecordStateModel& record = *goods->recordStateModel;
    const game::GameRewardData gift = gifts->GetDailyMissionGift();
    engine::Debug::Log("FarmEconomyRoad: daily gift [" + gift.rewardContent + "] won " + Entries(gift));
    engine::Debug::Log("FarmEconomyRoad: before the gift: " + Wallet(record));
    goods->SaveRewardData(gift);
    goods->SendDDNAByRewardData(gift);
    engine::Debug::Log("FarmEconomyRoad: after the gift: " + Wallet(record));
}

} // namespace app
