#pragma once
// ShowSessionStartCommand: the command of the session-start signal. It shows the publisher's
// session-start placement (the "sessionStart" location) when allowed: not when the player bought
// no-ads and "DisableSessionStartOnNoAds" is set, not in the first game session unless
// "ShowSessionStartOnFirstSession" is set, and in the editor only when the SDK settings allow it.
// The placement gets "SessionStartTimeOut" seconds to become ready; when it closes, banners are
// requested again. The command retains itself from the opening to the close of the placement.

#include "framework/data/GeneralParameterConfigModel.h"
#include "framework/data/SettingsStateModel.h"
#include "framework/kernel/injection/GameView.h"
#include "framework/services/platform/LpxSignals.h"
#include "framework/services/platform/PlatformServices.h"

#include <memory>

namespace fw {

class ShowSessionStartCommand : public GameCommand {
    HF_INJECTABLE(ShowSessionStartCommand, GameCommand);

public:
    HF_INJECT(std::shared_ptr<SettingsStateModel>, settingsStateModel);
    HF_INJECT(std::shared_ptr<fw::ILocationManager>, locationManager);
    HF_INJECT(std::shared_ptr<GeneralParameterConfigModel>, generalParamtersConfigModel);
    HF_INJECT(std::shared_ptr<fw::RequestBannersSignal>, requestBannersSignal);

    void Execute() override;

private:
    void OnClosed(const fw::LocationResult& result);

    std::shared_ptr<fw::IPopupHandle> _popupHandle;
    inject::ListenerId _closedListener = 0;
};

} // namespace fw
