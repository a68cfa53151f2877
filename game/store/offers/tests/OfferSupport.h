#pragma once
// The offers' world for tests: the heads-up world with the global data (its pending-popup queue),
// the store and offer signals, a gem bar, the pack rows of "IAPLinked" and a small outfit catalogue
// with three packs. The game clock is the fixture's manual wall clock.

#include "game/core/GameGlobalData.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/progress/hud/tests/HudTestSupport.h"
#include "game/core/GameBuySpecialOfferSignal.h"
#include "game/store/offers/SpecialOfferControl.h"
#include "runtime/engine/core/Transform.h"
#include "studio/core/data/MirraGlobalData.h"
#include "studio/core/store/MirraStoreUpdateStateSignal.h"

#include <string>
#include <vector>

namespace offertest {

inline const char* kOfferIAPLinked = "Currency-Ratio,,Gems-Energy,Gems-Coins\n,,2,100\n,,x\n,,0.5\n"
                                     "\n"
                                     "Starter pack,$4.99,\"Gem,100;Coin,2000;Energy,50;Nail,5\",60% OFF\n"
                                     "Special offer,$9.99,\"Gem,250;Coin,5000;Iron Bar,3\",70% OFF\n";

// Pack "Trail Look" (trigger 1, 10 h, 30%): a 15-gem top, a 20-gem saddle, a 7-gem pair of shoes.
// Pack "Plain Look" (trigger 0): two shirts. Pack "Sun Hat" (a VIP pack, 120 gems): a hat and a
// horse hair.
inline const char* kOfferClothes =
    "type,roleList,id,model,materials,order,lockType,showStatus,coin,diamond,level,style,specialOfferTag\n"
    "Tops,girl,trail_top,m,,1,Gold,1,0,15,1,0,Trail Look\n"
    "Saddle,horse,trail_saddle,m,,1,Gold,1,0,20,1,0,Trail Look\n"
    "Shoes,girl,trail_shoes,m,,1,Gold,1,0,7,1,0,Trail Look\n"
    "Tops,girl,plain_shirt_a,m,,1,Gold,1,0,10,1,0,Plain Look\n"
    "Tops,girl,plain_shirt_b,m,,1,Gold,1,0,10,1,0,Plain Look\n"
    "HeadGear,girl,sun_hat,m,,1,Gold,1,0,0,1,0,Sun Hat\n"
    "Hair,horse,horse_hair_sun,m,,1,Gold,1,0,0,1,0,Sun Hat\n"
    "Tops,girl,lone_top,m,,1,Gold,1,0,9,1,0,\n";

inline const char* kOfferPacks = "specialOfferTag,timer,discount,ddnaName,triggerCategory,price,closetScore\n"
                                 "Trail Look,10,30%,TrailLookPack,1,0,50\n"
                                 "Plain Look,24,20%,PlainLookPack,0,0,50\n"
                                 "Sun Hat,0,0%,SunHatPack,0,120,60\n"
                                 "On Flick,0,0%,OnFlickPack,0,90,60\n";

class OfferWorldTest : public hudtest::HudWorldTest {
protected:
    void SetUp() override {
        HudWorldTest::SetUp();
        game::GameAssetsControl::InitGLD("IAPLinked", kOfferIAPLinked, "");
        game::GameAssetsControl::InitClothDatas("", kOfferClothes);
        game::GameAssetsControl::InitSpecialOfferPack("", kOfferPacks);
        global_ = studio::MirraGlobalData::Create<game::GameGlobalData>();
        binder().Bind<game::GameGlobalData>().ToValue(global_);
        binder().Bind<studio::MirraStoreUpdateStateSignal>().ToSingleton();
        binder().Bind<game::GameBuySpecialOfferSignal>().ToSingleton();
        StartGoods();
        auto* hud = engine::GameObject::Create("Hud");
        engine::GameObject::Create("CoinBar", hud->transform())->AddComponent<game::UiCoinControl>();
        engine::GameObject::Create("GemBar", hud->transform())->AddComponent<game::UiDiamondControl>();
        engine::GameObject::Create("EnergyBar", hud->transform())->AddComponent<game::UiEnergyControl>();
        StepFrames(1);
    }

    void SetStep(int step) { record().SetData(game::SpecialOfferControl::specialOfferStepKey, step); }
    // The step as the next start reads it (0 when absent).
    int StoredStep() {
        const auto data = Reloaded();
        const int* step = data.intKeyValueDic.get(game::SpecialOfferControl::specialOfferStepKey);
        return step ? *step : 0;
    }
    // Moves the game clock on.
    void Advance(base::TimeSpan span) { wallClock().Advance(span); }
    std::vector<std::string> Queued() {
        std::vector<std::string> ids;
        for (const auto& [id, data] : global_->prepareShowPopups) {
            ids.push_back(id);
        }
        return ids;
    }

    std::shared_ptr<game::GameGlobalData> global_;
};

} // namespace offertest
