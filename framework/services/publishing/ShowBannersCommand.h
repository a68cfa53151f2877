#pragma once
// ShowBannersCommand: the answer to RequestBannersSignal. It shows the banners when the banner
// provider is active and the player has not bought no-ads; otherwise it only logs. One command per
// request.
#include "framework/kernel/injection/GameView.h"
#include "framework/services/platform/PlatformServices.h"

#include <memory>

namespace fw {
class SettingsStateModel;
}

namespace fw {

class ShowBannersCommand : public fw::GameCommand {
    HF_INJECTABLE(ShowBannersCommand, fw::GameCommand);

public:
    HF_INJECT(std::shared_ptr<fw::SettingsStateModel>, settingsStateModel);
    HF_INJECT(std::shared_ptr<IBannerAds>, bannerAds);

    void Execute() override;
};

} // namespace fw
