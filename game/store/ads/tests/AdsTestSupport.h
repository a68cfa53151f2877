/*
 * Lets tests drive the ads control with signals and scripted answers while the real commands run
 * in between. A dispatched request signal starts its command, the command reaches the fakes
 * through the bindings, and the answer comes back as a result or done signal. Tests set scripts on
 * locations_ and videos_, call StartAds, then step frames or end a held ad. The context is
 * installed in MirraRoot after the bindings are in place and withdrawn before it is destroyed.
 */
#pragma once
// The world the ads tests run in: an engine with a game database, an injection context with the
// publisher's ad signals answered by the real show commands over the scripted ad service and
// location manager, the rewarded-video refresh signal, the studio's global record and a global
// data that counts its cleared video unlocks, and the ads control on its own object.
#include "framework/data/SettingsStateModel.h"
#include "framework/data/SyncConfigsSignal.h"
#include "framework/data/SyncStatesSignal.h"
#include "framework/data/tests/GameDbTestSupport.h"
#include "framework/services/platform/LpxSignals.h"
#include "framework/services/publishing/ShowInterstitialCommand.h"
#include "framework/services/publishing/ShowRewardedAdsCommand.h"
#include "game/core/UpdateRvStatusSignal.h"
#include "game/store/ads/MirraAdsControl.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/inject/Context.h"
#include "studio/core/data/MirraGlobalData.h"
#include "studio/core/data/MirraGlobalRecordModel.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/ui/MirraUISignals.h"
#include "testing/ads/ScriptedLocationManager.h"
#include "testing/ads/ScriptedRewardedAds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace adstest {

// Counts the clears of the videos' unlocks.
class AdsCountingGlobalData : public studio::MirraGlobalData {
public:
    // Does not call the base version, so no real unlock data is touched.
    void ClearRvRelease() override { ++clears; }
    int clears = 0;
};

class AdsWorldTest : public fw::testdata::GameDbTest {
protected:
    void SetUp() override {
        GameDbTest::SetUp();
        contextRoot_ = engine::GameObject::Create("ContextRoot");
        engine::Object::DontDestroyOnLoad(contextRoot_);
        context_ = std::make_unique<inject::Context>(contextRoot_);
        auto& b = binder();
        // The base fixture keeps ownership of the database; the binding must not delete it.
        b.Bind<fw::IGameDB>().ToValue(inject::NonOwning<fw::IGameDB>(db.get()));
        b.Bind<fw::SyncStatesSignal>().ToSingleton();
        b.Bind<fw::SyncConfigsSignal>().ToSingleton();
        b.Bind<fw::SettingsStateModel>().ToSingleton();
        b.Bind<studio::MirraGlobalRecordModel>().ToSingleton();
        b.Bind<studio::MirraUIButtonClickSignal>().ToSingleton();
        b.Bind<game::UpdateRvStatusSignal>().ToSingleton();
        b.Bind<fw::RequestInterstitialSignal>().ToSingleton();
        b.Bind<fw::InterstitialShownSignal>().ToSingleton();
        b.Bind<fw::InterstitialDoneSignal>().ToSingleton();
        b.Bind<fw::RequestRewardedAdsSignal>().ToSingleton();
        b.Bind<fw::RewardedAdResultSignal>().ToSingleton();
        b.Bind<fw::RewardedAdReadySignal>().ToSingleton();
        b.Bind<fw::RequestAppShelfSignal>().ToSingleton();
        // Each fake is kept under its own type for scripting and bound under its interface, both
        // sharing one object, so what a test scripts is what the commands see.
        locations_ = std::make_shared<ScriptedLocationManager>();
        b.Bind<fw::ILocationManager>().ToValue(std::static_pointer_cast<fw::ILocationManager>(locations_));
        videos_ = std::make_shared<ScriptedRewardedAds>();
        b.Bind<fw::IRewardedAds>().ToValue(std::static_pointer_cast<fw::IRewardedAds>(videos_));
        global_ = studio::MirraGlobalData::Create<AdsCountingGlobalData>();
        b.Bind<studio::MirraGlobalData>().ToValue(std::static_pointer_cast<studio::MirraGlobalData>(global_));
        videos_->Observe(b.GetInstance<fw::RequestRewardedAdsSignal>());
        // The commands are the real ones, so their own checks, such as the no-ads setting, take
        // part in the tests.
        context_->commandBinder().Bind<fw::RequestInterstitialSignal>().To<fw::ShowInterstitialCommand>();
        context_->commandBinder().Bind<fw::RequestRewardedAdsSignal>().To<fw::ShowRewardedAdsCommand>();
        studio::MirraRoot::set_Context(context_.get());
        b.GetInstance<game::UpdateRvStatusSignal>()->AddListener([this] { ++rvRefreshes_; });
        // Past the first-time flow: interstitials are up to the placement.
        b.GetInstance<studio::MirraGlobalRecordModel>()->set_FirstTimeFlowOver(true);
    }
    void TearDown() override {
        // The readiness is static and outlives the control, so a leftover true would spare the
        // next test its first query.
        game::MirraAdsControl::set_RVReady(false);
        // Cleared first, so that MirraRoot does not point at a destroyed context.
        studio::MirraRoot::set_Context(nullptr);
        context_.reset();
        GameDbTest::TearDown();
    }

    inject::InjectionBinder& binder() { return context_->injectionBinder(); }
    // The signals are bound as singletons, so a test dispatches on the same object the control and
    // the commands use.
    template <class T> std::shared_ptr<T> Signal() { return binder().GetInstance<T>(); }

    // The frame lets the control start. Call this before dispatching signals that the control is
    // meant to hear.
    game::MirraAdsControl& StartAds() {
        ads_ = engine::GameObject::Create("AdsControl")->AddComponent<game::MirraAdsControl>();
        StepFrames(1);
        return *ads_;
    }

    engine::GameObject* contextRoot_ = nullptr;
    std::unique_ptr<inject::Context> context_;
    std::shared_ptr<ScriptedLocationManager> locations_;
    std::shared_ptr<ScriptedRewardedAds> videos_;
    std::shared_ptr<AdsCountingGlobalData> global_;
    // Owned by the engine and null until StartAds runs.
    game::MirraAdsControl* ads_ = nullptr;
    int rvRefreshes_ = 0;
};

} // namespace adstest
