#pragma once
// LpxLocationManagerProvider: the location manager over the publisher SDK's placements. It shows a
// location through the bridge's facades (the promotion stand for "moreApps", the cross-promotion
// for "sessionStart", an interstitial for every other name), answers each request's promise with
// what the SDK said, dispatches LocationClosedSignal when a shown placement closes (unsuccessful
// when the SDK refused it), turns the SDK's readiness reports into LocationLoadedSignal and its
// music pause into PauseGameMusicSignal. At most one request per location waits for its answer.
// Bound as ILocationManager, one instance shared by every context; main thread only.
#include "framework/services/platform/PlatformServices.h"
#include "runtime/base/Event.h"
#include "runtime/inject/Injectable.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fw {
class PauseGameMusicSignal;
}
namespace inject {
class InjectionBinder;
}

namespace platform {

class LpxLocationManagerProvider : public fw::ILocationManager,
                                   public std::enable_shared_from_this<LpxLocationManagerProvider> {
    HF_INJECTABLE(LpxLocationManagerProvider);

public:
    HF_INJECT(std::shared_ptr<fw::ICrashTools>, crashTools);
    HF_INJECT(std::shared_ptr<fw::PauseGameMusicSignal>, pauseGameMusicSignal);
    HF_INJECT(std::shared_ptr<fw::LocationLoadedSignal>, _locationLoadedSignal);
    HF_INJECT(std::shared_ptr<fw::LocationShownSignal>, locationShownSignal);
    HF_INJECT(std::shared_ptr<fw::LocationClosedSignal>, _locationClosedSignal);
    HF_INJECT(std::shared_ptr<inject::InjectionBinder>, injector);

    void Init();
    HF_POST_CONSTRUCT(Init);

    std::shared_ptr<fw::LocationLoadedSignal> locationLoadedSignal() const override {
        return _locationLoadedSignal;
    }
    void set_locationLoadedSignal(std::shared_ptr<fw::LocationLoadedSignal> signal) override {
        _locationLoadedSignal = std::move(signal);
    }
    std::shared_ptr<fw::LocationClosedSignal> locationClosedSignal() const override {
        return _locationClosedSignal;
    }
    void set_locationClosedSignal(std::shared_ptr<fw::LocationClosedSignal> signal) override {
        _locationClosedSignal = std::move(signal);
    }
    bool IsReady(const fw::ApplicationLocation* location) const override;
    bool IsViewVisible() const override { return _isLocationActive; }
    std::shared_ptr<fw::IPopupHandle> Get(const fw::ApplicationLocation* location) override;
    async::Promise<fw::LocationResult> Show(const fw::ApplicationLocation* location) override;

    const std::vector<std::string>& interstitialLocations() const { return _interstitialLocations; }

private:
    void OnInterstitialsReady(bool ready);
    void Complete(const fw::ApplicationLocation* location, bool shown);
    void DispatchLoaded(const std::string& name);

    std::vector<base::Subscription> _bridgeEvents;
    std::map<const fw::ApplicationLocation*, async::Promise<fw::LocationResult>> locationResultPromises;
    std::vector<std::string> _interstitialLocations;
    bool _isLocationActive = false;
    // Read by the SDK's callbacks, which may outlive this provider.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace platform
