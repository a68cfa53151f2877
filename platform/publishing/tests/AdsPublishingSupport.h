#pragma once
// Test support of the publishing providers: an engine on the phone platform with a game database,
// the publisher bridge set up over its SDK stand-in, one injection context with the publishing
// signals, the wallet models and a routine runner, and the location manager and rewarded-ad
// provider over the bridge. Records what the game would hear: music pauses and closed locations.
#include "framework/data/CurrencySignals.h"
#include "framework/data/CurrencyStateModel.h"
#include "framework/data/IAPConfigModel.h"
#include "framework/data/InventoryStateModel.h"
#include "framework/data/ItemConfigModel.h"
#include "framework/data/SettingsStateModel.h"
#include "framework/data/SyncConfigsSignal.h"
#include "framework/data/SyncStatesSignal.h"
#include "framework/data/tests/GameDbTestSupport.h"
#include "framework/kernel/injection/MainContext.h"
#include "framework/services/platform/NullProviders.h"
#include "framework/services/sound/SoundSignals.h"
#include "platform/LMKCore.h"
#include "platform/publishing/LpxLocationManagerProvider.h"
#include "platform/publishing/LpxRewardedAdsProvider.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/inject/Context.h"
#include "runtime/sdk/PublisherSdk.h"

#include <memory>
#include <string>
#include <vector>

namespace adspubtest {

class PublishingWorldTest : public fw::testdata::GameDbTest {
protected:
    void SetUp() override {
        GameDbTest::SetUp();
        // The phone platform, so the bridge talks to the SDK stand-in.
        engine::Application::set_platform(engine::RuntimePlatform::Android);
        platform::LMKCore::Setup();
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
        b.Bind<fw::ICrashTools>().To<fw::NullLpxCrashTools>().ToSingleton();
        b.Bind<fw::LocationLoadedSignal>().ToSingleton();
        b.Bind<fw::LocationShownSignal>().ToSingleton();
        b.Bind<fw::LocationClosedSignal>().ToSingleton();
        b.Bind<fw::RequestInterstitialSignal>().ToSingleton();
        b.Bind<fw::InterstitialShownSignal>().ToSingleton();
        b.Bind<fw::InterstitialDoneSignal>().ToSingleton();
        b.Bind<fw::RequestRewardedAdsSignal>().ToSingleton();
        b.Bind<fw::RewardedAdResultSignal>().ToSingleton();
        b.Bind<fw::RewardedAdReadySignal>().ToSingleton();
        b.Bind<fw::RewardedAdWillShowSignal>().ToSingleton();
        b.Bind<fw::RewardedAdClosedSignal>().ToSingleton();
        b.Bind<fw::ILocationManager>().To<platform::LpxLocationManagerProvider>().ToSingleton();
        b.Bind<fw::IRewardedAds>().To<platform::LpxRewardedAdsProvider>().ToSingleton();
        Get<fw::PauseGameMusicSignal>()->AddListener([this](bool paused) { music_.push_back(paused); });
        Get<fw::LocationClosedSignal>()->AddListener([this](const fw::LocationResult& r) {
            closedLocations_.push_back(r.location->Name() + (r.success ? " shown" : " not shown"));
        });
    }
    void TearDown() override {
        context_.reset();
        engine::Object::DestroyImmediate(root_);
        GameDbTest::TearDown();
    }
    inject::InjectionBinder& binder() { return context_->injectionBinder(); }
    inject::CommandBinder& commands() { return context_->commandBinder(); }
    template <class T> std::shared_ptr<T> Get() { return binder().GetInstance<T>(); }
    std::shared_ptr<fw::ILocationManager> locations() { return Get<fw::ILocationManager>(); }
    sdk::PublisherSdk& native() { return sdk::PublisherSdk::Current(); }
    // The SDK's placement of the service at the location becomes ready or not, and says so.
    void SetReady(const char* service, const std::string& location, bool ready) {
        native().SetPlacementReady(service, location, ready);
        native().ReportReady(service, ready);
        StepFrames(1);
    }
    // The player closes the placement the service shows; its messages arrive on the next frame.
    void CloseShown(const char* service, bool rewarded = true) {
        native().CloseShow(service, rewarded);
        StepFrames(1);
    }

    engine::GameObject* root_ = nullptr;
    std::unique_ptr<inject::Context> context_;
    std::vector<bool> music_;                  // every PauseGameMusicSignal, in order
    std::vector<std::string> closedLocations_; // every LocationClosedSignal, in order
};

} // namespace adspubtest
