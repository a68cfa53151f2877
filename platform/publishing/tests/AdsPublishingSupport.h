#pragma once
// Test support of the publishing providers: an engine with a game database, one injection context
// with the publishing signals, the wallet models and a routine runner, the simulated SDK placements
// installed as the world's bridge, and the location manager and rewarded-ad provider over them.
// Records what the game would hear: music pauses and closed locations.
#include "framework/data/CurrencyStateModel.h"
#include "framework/data/IAPConfigModel.h"
#include "framework/data/InventoryStateModel.h"
#include "framework/data/ItemConfigModel.h"
#include "framework/data/CurrencySignals.h"
#include "framework/data/SettingsStateModel.h"
#include "framework/data/SyncConfigsSignal.h"
#include "framework/data/SyncStatesSignal.h"
#include "framework/data/tests/GameDbTestSupport.h"
#include "framework/kernel/injection/MainContext.h"
#include "framework/services/sound/SoundSignals.h"
#include "platform/NullProviders.h"
#include "platform/publishing/LpxLocationManagerProvider.h"
#include "platform/publishing/LpxRewardedAdsProvider.h"
#include "platform/publishing/LpxSimulatedPlacements.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/inject/Context.h"

#include <memory>
#include <string>
#include <vector>

namespace adspubtest {

class PublishingWorldTest : public fw::testdata::GameDbTest {
protected:
    void SetUp() override {
        GameDbTest::SetUp();
        placements_ = std::make_shared<platform::LpxSimulatedPlacements>();
        platform::LpxPlacementBridge::Install(placements_);
        root_ = engine::GameObject::Create("ContextRoot");
        // A component as the context view, so the context also offers its object to the routine runner.
        context_ = std::make_unique<inject::Context>(root_->transform());
        auto& b = binder();
        b.Bind<fw::IGameDB>().ToValue(inject::NonOwning<fw::IGameDB>(db.get()));
        b.Bind<fw::SyncStatesSignal>().ToSingleton();
        b.Bind<fw::SyncConfigsSignal>().ToSingleton();
        b.Bind<fw::CurrencyIncreasingSignal>().ToSingleton();
        b.Bind<fw::CurrencyDecreasingSignal>().ToSingleton();
        b.Bind<fw::UpdateCurrencySignal>().ToSingleton();
        b.Bind<fw::InsufficientCurrencySignal>().ToSingleton();
        b.Bind<fw::IAPConfigModel>().ToSingleton();
        b.Bind<fw::ItemConfigModel>().ToSingleton();
        b.Bind<fw::CurrencyStateModel>().ToSingleton();
        b.Bind<fw::InventoryStateModel>().ToSingleton();
        b.Bind<fw::SettingsStateModel>().ToSingleton();
        b.Bind<fw::IRoutineRunner>().To<fw::RoutineRunner>().ToSingleton();
        b.Bind<fw::PauseGameMusicSignal>().ToSingleton();
        b.Bind<platform::ICrashTools>().To<platform::NullLpxCrashTools>().ToSingleton();
        b.Bind<platform::LocationLoadedSignal>().ToSingleton();
        b.Bind<platform::LocationShownSignal>().ToSingleton();
        b.Bind<platform::LocationClosedSignal>().ToSingleton();
        b.Bind<platform::RequestInterstitialSignal>().ToSingleton();
        b.Bind<platform::InterstitialShownSignal>().ToSingleton();
        b.Bind<platform::InterstitialDoneSignal>().ToSingleton();
        b.Bind<platform::RequestRewardedAdsSignal>().ToSingleton();
        b.Bind<platform::RewardedAdResultSignal>().ToSingleton();
        b.Bind<platform::RewardedAdReadySignal>().ToSingleton();
        b.Bind<platform::RewardedAdWillShowSignal>().ToSingleton();
        b.Bind<platform::RewardedAdClosedSignal>().ToSingleton();
        b.Bind<platform::ILocationManager>().To<platform::LpxLocationManagerProvider>().ToSingleton();
        b.Bind<platform::IRewardedAds>().To<platform::LpxRewardedAdsProvider>().ToSingleton();
        Get<fw::PauseGameMusicSignal>()->AddListener([this](bool paused) { music_.push_back(paused); });
        Get<platform::LocationClosedSignal>()->AddListener([this](const platform::LocationResult& r) {
            closedLocations_.push_back(r.location->Name() + (r.success ? " shown" : " not shown"));
        });
    }
    void TearDown() override {
        context_.reset();
        engine::Object::DestroyImmediate(root_);
        platform::LpxPlacementBridge::Install(nullptr);
        placements_.reset();
        GameDbTest::TearDown();
    }
    inject::InjectionBinder& binder() { return context_->injectionBinder(); }
    inject::CommandBinder& commands() { return context_->commandBinder(); }
    template <class T> std::shared_ptr<T> Get() { return binder().GetInstance<T>(); }
    std::shared_ptr<platform::ILocationManager> locations() { return Get<platform::ILocationManager>(); }

    engine::GameObject* root_ = nullptr;
    std::unique_ptr<inject::Context> context_;
    std::shared_ptr<platform::LpxSimulatedPlacements> placements_;
    std::vector<bool> music_;                  // every PauseGameMusicSignal, in order
    std::vector<std::string> closedLocations_; // every LocationClosedSignal, in order
};

} // namespace adspubtest
