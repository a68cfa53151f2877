#include "app/roads/AdsRoad.h"
#include "app/ScriptedPlayer.h"

#include "framework/data/SettingsStateModel.h"
#include "framework/services/ads/ShowSessionStartCommand.h"
#include "framework/services/publishing/ShowInterstitialCommand.h"
#include "framework/services/sound/SoundSignals.h"
#include "platform/LMKCore.h"
#include "platform/publishing/LMKCrossPromotion.h"
#include "platform/publishing/LMKInterstitials.h"
#include "platform/publishing/LpxLocationManagerProvider.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/scenes/SceneManager.h"
#include "runtime/inject/InjectionBinder.h"
#include "studio/core/modules/MirraRoot.h"

#include <memory>
#include <string>
#include <vector>

namespace app {

namespace {

void Log(const std::string& text) {
    engine::Debug::Log("AdsRoad: " + text);
}

// Keeps a signal listener for the road's length.
template <class S, class F> struct Listening {
    Listening(std::shared_ptr<S> s, F f) : signal(std::move(s)) {
        if (signal) {
            id = signal->AddListener(std::move(f));
        }
    }
    ~Listening() {
        if (signal) {
            signal->RemoveListener(id);
        }
    }
    std::shared_ptr<S> signal;
    inject::ListenerId id = 0;
};

} // namespace

engine::Routine AdsRoad::Run() {
    auto injector = studio::MirraRoot::TryGetInstance<inject::InjectionBinder>();
    if (!injector) {
        Log("no main context: nothing to show");
        co_return;
    }
    // The start chain sets the bridge up; a chain that did not leaves no receiver for the SDK's messages.
    if (!platform::LMKCore::IsInitialized()) {
        platform::LMKCore::Setup();
    }
    // The road shows through the publisher's location manager, whose placements the desktop build
    // simulates (each closes on the frame after it is shown, with no close control to tap): the bound
    // one, unless a configuration left the Null one bound.
    std::shared_ptr<fw::ILocationManager> locations = injector->TryGetInstance<fw::ILocationManager>();
    if (!std::dynamic_pointer_cast<platform::LpxLocationManagerProvider>(locations)) {
        locations = injector->Create<platform::LpxLocationManagerProvider>();
    }
    auto music = injector->TryGetInstance<fw::PauseGameMusicSignal>();
    Listening musicLog(music, [](bool paused) { Log(paused ? "music paused" : "music resumed"); });

    // The session-start placement, when the SDK announces a session.
    auto closed = std::make_shared<std::vector<std::string>>();
    Listening closedLog(injector->TryGetInstance<fw::LocationClosedSignal>(),
                        [closed](const fw::LocationResult& r) {
                            closed->push_back(r.location->Name());
                            Log("placement closed at " + r.location->Name() +
                                (r.success ? "" : " (not shown)"));
                        });
    Log(std::string("session-start placement ready: ") +
        (platform::LMKCrossPromotion::IsReady() ? "True" : "False"));
    auto sessionStart = injector->Create<fw::ShowSessionStartCommand>();
    sessionStart->locationManager = locations;
    ScriptedPlayer::DirectCall(
        "show the session-start placement",
        "the game shows it once a play session, as the cover page hands over to the map "
        "(done at this run's start); a new session is the ad SDK's announcement, which no "
        "control of the game makes");
    sessionStart->Execute();
    co_yield engine::WaitForSeconds{1.0f};
    sessionStart.reset();
    co_yield engine::WaitForSeconds{0.5f};

    // An interstitial at the scene transition.
    const std::string scene = engine::SceneManager::GetActiveScene().name();
    Log("leaving scene \"" + scene + "\": asking for an interstitial");
    Listening shownLog(injector->TryGetInstance<fw::InterstitialShownSignal>(),
                       [](const fw::LocationResult& r) {
                           Log(std::string("interstitial shown at ") + r.location->Name() + ": " +
                               (r.success ? "True" : "False"));
                       });
    Listening doneLog(
        injector->TryGetInstance<fw::InterstitialDoneSignal>(),
        [](const fw::LocationResult& r) { Log("interstitial done at " + r.location->Name()); });
    // The request's command, given the road's location manager.
    auto interstitial = std::make_shared<fw::ShowInterstitialCommand>();
    interstitial->settingsStateModel = injector->TryGetInstance<fw::SettingsStateModel>();
    interstitial->interstitialShownSignal = injector->TryGetInstance<fw::InterstitialShownSignal>();
    interstitial->interstitialDoneSignal = injector->TryGetInstance<fw::InterstitialDoneSignal>();
    interstitial->locationManager = locations;
    interstitial->location = nullptr; // the scene transition
    ScriptedPlayer::DirectCall(
        "ask for the scene transition's interstitial",
        "the game asks for one as a scene changes, and its ads gate shows none before the "
        "first-time flow ends or 3 minutes are played; the request goes to the publisher's "
        "simulated placements here");
    interstitial->Execute();
    co_yield engine::WaitForSeconds{1.0f};
    Log("after the interstitial: the next scene may open");
    interstitial.reset();
    locations.reset();
}

} // namespace app
