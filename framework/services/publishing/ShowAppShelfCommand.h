#pragma once
// ShowAppShelfCommand: the answer to RequestAppShelfSignal. It opens the publisher's more-apps
// stand when it is ready, hides the banners while the stand is shown and asks for them again when
// it closes. The command keeps itself from the opening to the close.
#include "framework/kernel/injection/GameView.h"
#include "framework/services/platform/PlatformServices.h"

#include <memory>

namespace fw {

class ShowAppShelfCommand : public fw::GameCommand {
    HF_INJECTABLE(ShowAppShelfCommand, fw::GameCommand);

public:
    HF_INJECT(std::shared_ptr<ILocationManager>, locationManager);
    HF_INJECT(std::shared_ptr<IBannerAds>, bannerAds);
    HF_INJECT(std::shared_ptr<RequestBannersSignal>, requestBannersSignal);

    void Execute() override;

private:
    void OnClosed();

    std::shared_ptr<IPopupHandle> _popupHandle;
    inject::ListenerId _closedListener = 0;
    bool bannersWereShown = false;
};

} // namespace fw
