/*
 * Routes each location to one of three SDK facades and turns their immediate answers and later
 * closes into promises and signals. Show files its promise by location, calls the facade, and has
 * the promise settled by the time it returns; the close travels separately, through Complete and
 * the closed signal. Since the entry leaves the map before Show returns, a waiting entry is met
 * only by a Show nested inside another, for example one made by a closed-signal listener. Init
 * must have run before readiness reports and music pauses are passed on.
 */
#include "platform/publishing/LpxLocationManagerProvider.h"

#include "runtime/inject/TypeRegistry.h"

HF_REGISTER_BINDING_TYPE(fw::ILocationManager, platform::LpxLocationManagerProvider, "ILocationManager", "LpxLocationManagerProvider");

#include "framework/services/sound/SoundSignals.h"
#include "platform/LMKCore.h"
#include "platform/publishing/LMKCrossPromotion.h"
#include "platform/publishing/LMKInterstitials.h"
#include "platform/publishing/LMKPromotion.h"
#include "platform/publishing/PopupHandle.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/inject/InjectionBinder.h"

namespace platform {

namespace {

// The location may be null here, as when Show is given none; fields not set below keep their
// defaults.
fw::LocationResult FailedResult(const fw::ApplicationLocation* location, std::string message) {
    fw::LocationResult result;
    result.location = location;
    result.message = std::move(message);
    return result;
}

} // namespace

void LpxLocationManagerProvider::Init() {
    // The SDK reports interstitial readiness as a whole, without a location, so a single good
    // report is announced once for each of these 11 names.
    _interstitialLocations = {
        "preLevel", "sceneTransitions", "postLevel",      "replayLevel",     "interstitial", "retry",
        "fail",     "achievementWon",   "backToMainMenu", "genericLocation", "inScene"};
    // These callbacks use this without a lifetime check, so the subscriptions are kept as members
    // and are destroyed with the provider.
    _bridgeEvents.push_back(LMKCore::PauseGameMusicEvent().SubscribeScoped([this](bool paused) {
        if (pauseGameMusicSignal) {
            pauseGameMusicSignal->Dispatch(paused);
        }
    }));
    _bridgeEvents.push_back(
        LMKInterstitials::ReadyEvent().SubscribeScoped([this](bool ready) { OnInterstitialsReady(ready); }));
    _bridgeEvents.push_back(LMKCrossPromotion::ReadyEvent().SubscribeScoped([this](bool ready) {
        if (ready) {
            DispatchLoaded("sessionStart");
        } else {
            engine::Debug::Log("LpxLocationManagerProvider:: LMKCrossPromotion failed to load.");
        }
    }));
    _bridgeEvents.push_back(LMKPromotion::ReadyEvent().SubscribeScoped([this](bool ready) {
        if (ready) {
            DispatchLoaded("moreApps");
        } else {
            engine::Debug::Log("LpxLocationManagerProvider:: LMKPromotion failed to load.");
        }
    }));
}

bool LpxLocationManagerProvider::IsReady(const fw::ApplicationLocation* location) const {
    if (location == nullptr) {
        return false;
    }
    // Locations are told apart by address, not by name; an object other than these two falls
    // through to the interstitials, whatever its name.
    if (location == fw::ApplicationLocation::AppLoaded()) {
        return LMKCrossPromotion::IsReady();
    }
    if (location == fw::ApplicationLocation::MoreApps()) {
        return LMKPromotion::IsReady();
    }
    return LMKInterstitials::IsReady();
}

std::shared_ptr<fw::IPopupHandle> LpxLocationManagerProvider::Get(const fw::ApplicationLocation* location) {
    std::shared_ptr<PopupHandle> handle = injector->Create<PopupHandle>();
    // The handle asks this manager, whichever one the context binds.
    if (auto self = weak_from_this().lock()) {
        handle->locationManager = self;
    }
    handle->set_Location(location);
    return handle;
}

async::Promise<fw::LocationResult> LpxLocationManagerProvider::Show(const fw::ApplicationLocation* location) {
    const std::string name = location != nullptr ? location->Name() : std::string("null");
    engine::Debug::Log("LpxLocationManagerProvider.Show for location " + name);
    async::Promise<fw::LocationResult> promise;
    // A nested request for a location still waiting fails both: the earlier promise and the new
    // one resolve with a failure message, and nothing is shown. The entry is copied and erased
    // before Resolve, so a continuation that calls Show again does not find it.
    if (auto waiting = locationResultPromises.find(location); waiting != locationResultPromises.end()) {
        async::Promise<fw::LocationResult> last = waiting->second;
        locationResultPromises.erase(waiting);
        last.Resolve(
            FailedResult(location, base::Format("LpxLocationManagerProvider.Show : Terminate last location "
                                                "[{0}] that was already requested without result",
                                                name)));
        promise.Resolve(
            FailedResult(location, base::Format("LpxLocationManagerProvider.Show : Terminate location "
                                                "[{0}] because last one was already requested "
                                                "without result",
                                                name)));
        return promise;
    }
    // This also turns away a null location, which keeps the Name() call in Complete from ever
    // seeing one.
    if (!IsReady(location)) {
        promise.Resolve(FailedResult(
            location, base::Format("LpxLocationManagerProvider.Show : location [{0}] not ready", name)));
        return promise;
    }
    engine::Debug::Log("LpxLocationManagerProvider : attempting to show " + name);
    if (crashTools) {
        crashTools->AddBreadCrumb("LPX.LocationManager.ShowLocation: " + name);
    }
    // Filed before the facade is called, so that a Show made during that call finds this request
    // waiting.
    locationResultPromises.insert_or_assign(location, promise);

    // The SDK calls back at once when it refuses; that close is held until its answer is known, so
    // a refused placement closes unsuccessfully instead of passing for a shown one.
    struct Call {
        bool answered = false;
        bool closedEarly = false;
    };
    // Shared between this call and the callback, which can run long after Show has returned and so
    // cannot refer to its locals.
    auto call = std::make_shared<Call>();
    std::weak_ptr<bool> alive = _alive;
    // Before the answer is known a close is only noted; afterwards it completes as shown, provided
    // that the provider still exists.
    auto onContinue = [this, alive, call, location] {
        if (!call->answered) {
            call->closedEarly = true;
            return;
        }
        if (!alive.expired()) {
            Complete(location, true);
        }
    };
    bool shown = false;
    if (location == fw::ApplicationLocation::MoreApps()) {
        shown = LMKPromotion::ShowStand(name, onContinue);
    } else if (location == fw::ApplicationLocation::AppLoaded()) {
        shown = LMKCrossPromotion::Show(name, onContinue);
    } else {
        shown = LMKInterstitials::Show(name, onContinue);
    }
    call->answered = true;
    // The flag goes up before an early close is replayed. If the SDK shows and closes within the
    // call, Complete then clears it; in the other order IsViewVisible would stay true with nothing
    // open.
    if (shown) {
        _isLocationActive = true;
    }
    // After a refusal that called back, this dispatches the closed signal with shown as false,
    // before the promise below is answered.
    if (call->closedEarly) {
        Complete(location, shown);
    }
    // Looked up again because listeners run by Complete may have called Show for this location,
    // which settles and removes the entry; that case ends in the error log.
    if (auto waiting = locationResultPromises.find(location); waiting != locationResultPromises.end()) {
        async::Promise<fw::LocationResult> answer = waiting->second;
        locationResultPromises.erase(waiting);
        answer.Resolve(fw::LocationResult::FromReport(name, shown, shown ? 1 : 0));
    } else {
        engine::Debug::LogError(base::Format(
            "LpxLocationManagerProvider.OnShown : location {0} already ended with other reason.", name));
    }
    return promise;
}

void LpxLocationManagerProvider::Complete(const fw::ApplicationLocation* location, bool shown) {
    // Cleared before the dispatch, so a listener that asks IsViewVisible already gets false.
    _isLocationActive = false;
    if (_locationClosedSignal) {
        _locationClosedSignal->Dispatch(fw::LocationResult::FromReport(location->Name(), shown, shown ? 2 : 0));
    }
}

void LpxLocationManagerProvider::DispatchLoaded(const std::string& name) {
    if (_locationLoadedSignal) {
        _locationLoadedSignal->Dispatch(fw::LocationResult::FromReport(name, true, 2));
    }
}

void LpxLocationManagerProvider::OnInterstitialsReady(bool ready) {
    engine::Debug::Log(
        std::string("LpxLocationManagerProvider -> LMKInterstitials.ReadyEvent -> isReady = ") +
        (ready ? "True" : "False"));
    if (!ready) {
        engine::Debug::Log("LpxLocationManagerProvider:: LMK Interstitial failed to load.");
        return;
    }
    engine::Debug::Log("LpxLocationManagerProvider:: LMK Interstitial successfully loaded");
    for (const std::string& name : _interstitialLocations) {
        DispatchLoaded(name);
    }
}

} // namespace platform
