#pragma once
// Shared by the store popup, row and shortage tests: the goods world with the wallet bars, a price
// table with six gem packs, three energy packs and two coin packs, and a stand-in for the store
// control's purchase that records what was bought and answers when the test says.

#include "game/core/GameAssetsControl.h"
#include "game/core/GameGlobalData.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/progress/hud/tests/HudTestSupport.h"
#include "game/store/popup/GameStorePopup.h"
#include "studio/core/data/MirraGlobalData.h"
#include "studio/core/modules/MirraRoot.h"

#include <functional>
#include <vector>

namespace storepopuptest {

inline const char* kStorePopupPrices = "IAPLinked\n"
                                       "\n"
                                       "USD-GEMS,1,$0.99,80\n"
                                       ",2,$4.99,450\n"
                                       ",3,$9.99,120\n"
                                       ",4,$19.99,2000\n"
                                       ",5,$49.99,5500\n"
                                       ",6,$99.99,12000\n"
                                       "\n"
                                       "GEMS-Energy,1,10,20\n"
                                       ",2,25,60\n"
                                       ",3,60,160\n"
                                       "\n"
                                       "GEMS-COINS,1,10,500\n"
                                       ",2,50,2750\n"
                                       "\n"
                                       "Time to gems ratio\n"
                                       "Min,Max,Gems\n"
                                       "0,3600,5\n"
                                       "\n"
                                       "Currency-Ratio,,Gems-Energy,Gems-Coins\n"
                                       ",,2,100\n"
                                       ",,x\n"
                                       ",,0.5\n";

struct StorePopupPurchase {
    studio::MirraStoreID id;
    std::function<void(bool)> done;
};

class StorePopupWorldTest : public hudtest::HudWorldTest {
protected:
    void SetUp() override {
        HudWorldTest::SetUp();
        game::GameAssetsControl::InitGLD("IAPLinked", kStorePopupPrices, "");
        record().set_coinNum(1000);
        record().set_diamond(100);
        record().set_energy(50);
        record().energyMax = 60;
        record().diamondToCoin = 100.0f;
        record().SaveState();
        auto* hud = engine::GameObject::Create("Hud");
        coin_ = hud->AddComponent<game::UiCoinControl>();
        gem_ = hud->AddComponent<game::UiDiamondControl>();
        energy_ = hud->AddComponent<game::UiEnergyControl>();
        game::GameStorePopup::Purchaser() = [this](studio::MirraStoreID id, std::function<void()> start,
                                                   std::function<void(bool)> done) {
            if (start) {
                start();
            }
            purchases_.push_back({id, std::move(done)});
        };
        game::GameStorePopup::saleFactor() = 0.0f;
        game::GameStorePopup::specialEnable() = false;
        StepFrames(1);
    }
    void TearDown() override {
        game::GameStorePopup::Purchaser() = nullptr;
        HudWorldTest::TearDown();
    }
    // Opens the store and lets its entrance play, so that it takes presses.
    game::GameStorePopup* OpenStore(game::StoreOpenType type) {
        game::GameStorePopup* store = game::GameStorePopup::Create(type);
        StepSeconds(1.0f);
        return store;
    }
    game::ComPopupBase* Top() {
        auto popups = game::ComPopupManager::Instance()->OpenPopups();
        return popups.empty() ? nullptr : popups.back();
    }
    template <class T> std::vector<T*> OpenOf() {
        std::vector<T*> found;
        for (auto* popup : game::ComPopupManager::Instance()->OpenPopups()) {
            if (auto* p = popup->gameObject()->GetComponent<T>()) {
                found.push_back(p);
            }
        }
        return found;
    }

    // Binds a game global data to the world when none is (the store listens to its signals).
    std::shared_ptr<game::GameGlobalData> EnsureGlobalData() {
        if (auto bound = studio::MirraRoot::TryGetInstance<game::GameGlobalData>()) {
            return bound;
        }
        auto global = studio::MirraGlobalData::Create<game::GameGlobalData>();
        binder().Bind<game::GameGlobalData>().ToValue(global);
        return global;
    }

    game::UiCoinControl* coin_ = nullptr;
    game::UiDiamondControl* gem_ = nullptr;
    game::UiEnergyControl* energy_ = nullptr;
    std::vector<StorePopupPurchase> purchases_;
};

} // namespace storepopuptest
