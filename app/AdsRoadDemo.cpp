/*
 * Plays two simulated ad placements in turn, one at session start and one at a scene transition,
 * and logs what happens. The routine installs a simulated placement set behind the platform
 * bridge, then runs the show commands against a location manager of its own. The commands do the
 * showing; the routine plays the user's part by waiting and closing the placement. Signal
 * listeners log the music and interstitial results for as long as the routine's frame lives, and
 * the bridge is cleared at the end.
 */
#include "app/AdsRoadDemo.h"

#include "framework/data/SettingsStateModel.h"
#include "framework/services/ads/ShowSessionStartCommand.h"
#include "framework/services/sound/SoundSignals.h"
#include "platform/publishing/LpxLocationManagerProvider.h"
#include "platform/publishing/LpxSimulatedPlacements.h"
#include "platform/publishing/ShowInterstitialCommand.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/scenes/SceneManager.h"
#include "runtime/inject/InjectionBinder.h"
#include "studio/core/modules/MirraRoot.h"

#include <memory>
#include <string>

namespace app {

namespace {

void Log(const std::string& text) {
    engine::Debug::Log("AdsRoadDemo: " + text);
}

// Keeps a signal listener for the demo's length.
template <class S, class F> struct Listening {
    // Accepts a null signal, since the binder may have none to give; nothing is then registered
    // and id stays 0.
    Listening(std::shared_ptr<S> s, F f) : signal(std::move(s)) {
        if (signal) {
            id = signal->AddListener(std::move(f));
        }
    }
    // Runs when the routine finishes or its frame is destroyed during a wait, so no listener
    // outlasts the demo. The shared pointer held here keeps the signal alive until the removal is
    // done.
    ~Listening() {
        if (signal) {
            signal->RemoveListener(id);
        }
    }
    std::shared_ptr<S> signal;
    inject::ListenerId id = 0;
};

} // namespace

engine::Routine AdsRoadDemo::Run() {
    // Leaving here happens before anything is installed, so this exit has nothing to undo.
    auto injector = studio::MirraRoot::TryGetInstance<inject::InjectionBinder>();
    if (!injector) {
        Log("no main context: nothing to show");
        co_return;
    }
    // The desktop build plays the SDK's placements itself.
    auto placements = std::make_shared<platform::LpxSimulatedPlacements>();
    platform::LpxPlacementBridge::Install(placements);
    auto locations = injector->Create<platform::LpxLocationManagerProvider>();
    auto music = injector->TryGetInstance<fw::PauseGameMusicSignal>();
    Listening musicLog(music, [](bool paused) { Log(paused ? "music paused" : "music resumed"); });

    // The session-start placement, when the SDK announces a session.
    placements->SetReady(platform::LpxPlacement::CrossPromotion, true);
    auto sessionStart = injector->Create<fw::ShowSessionStartCommand>();
    sessionStart->locationManager = locations;
    sessionStart->Execute();
    // Execute gives no result to test, so the placement set is asked instead. Only a placement
    // that is showing gets the wait and the close.
    if (placements->IsShowing(platform::LpxPlacement::CrossPromotion)) {
        Log("the session-start placement is shown");
        co_yield engine::WaitForSeconds{1.0f};
        placements->Close(platform::LpxPlacement::CrossPromotion);
        Log("the session-start placement closed");
    } else {
        Log("the session-start placement was not shown");
    }
    sessionStart.reset();
    co_yield engine::WaitForSeconds{0.5f};

    // An interstitial at the scene transition.
    placements->SetReady(platform::LpxPlacement::Interstitials, true);
    const std::string scene = engine::SceneManager::GetActiveScene().name();
    Log("leaving scene \"" + scene + "\": asking for an interstitial");
    // The log names the location carried by the result, because the command's own location stays
    // null.
    Listening shownLog(injector->TryGetInstance<platform::InterstitialShownSignal>(),
                       [](const platform::LocationResult& r) {
                           Log(std::string("interstitial shown at ") + r.location->Name() + ": " +
                               (r.success ? "True" : "False"));
                       });
    Listening doneLog(injector->TryGetInstance<platform::InterstitialDoneSignal>(),
                      [](const platform::LocationResult& r) { Log("interstitial done at " + r.location->Name()); });
    // The request's command, given this demo's location manager in place of the bound one.
    auto interstitial = std::make_shared<platform::ShowInterstitialCommand>();
    // The command is made directly, not by the injector, so its fields have to be filled by hand
    // before Execute.
    interstitial->settingsStateModel = injector->TryGetInstance<fw::SettingsStateModel>();
    interstitial->interstitialShownSignal = injector->TryGetInstance<platform::InterstitialShownSignal>();
    interstitial->interstitialDoneSignal = injector->TryGetInstance<platform::InterstitialDoneSignal>();
    interstitial->locationManager = locations;
    interstitial->location = nullptr; // the scene transition
    interstitial->Execute();
    co_yield engine::WaitForSeconds{1.0f};
    placements->Close(platform::LpxPlacement::Interstitials);
    Log("the interstitial closed; the next scene may open");
    // Taken down in order of use: the command lets go of the location manager first, then after
    // one yield the demo's own reference is dropped, and the bridge is emptied last.
    interstitial.reset();
    co_yield nullptr;
    locations.reset();
    platform::LpxPlacementBridge::Install(nullptr);
}

} // namespace app
