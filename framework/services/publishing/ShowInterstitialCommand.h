#pragma once
// ShowInterstitialCommand: the answer to RequestInterstitialSignal. It asks the bound location
// manager for a popup handle at the requested placement (between scenes when none is given) and
// reports through InterstitialShownSignal (the attempt's result) and InterstitialDoneSignal (the
// attempt is over). With no-ads bought it only reports done. Each request makes its own command,
// which keeps itself until its handle closes.
#include "framework/kernel/injection/GameView.h"
#include "framework/services/platform/PlatformServices.h"

#include <memory>

namespace fw {
class SettingsStateModel;
}

namespace fw {

class ShowInterstitialCommand : public fw::GameCommand {
    HF_INJECTABLE(ShowInterstitialCommand, fw::GameCommand);

public:
    HF_INJECT(const ApplicationLocation*, location);
    HF_INJECT(std::shared_ptr<fw::SettingsStateModel>, settingsStateModel);
    HF_INJECT(std::shared_ptr<ILocationManager>, locationManager);
    HF_INJECT(std::shared_ptr<InterstitialDoneSignal>, interstitialDoneSignal);
    HF_INJECT(std::shared_ptr<InterstitialShownSignal>, interstitialShownSignal);

    void Execute() override;

private:
    void OnInterstitialShowResult(const LocationResult& result);
    void OnInterstitialCloseResult(const LocationResult& result);

    std::shared_ptr<IPopupHandle> _handle;
    inject::ListenerId _closedListener = 0;
    bool _closed = false;
};

} // namespace fw
