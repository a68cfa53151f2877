#pragma once
// RewardedAdsButtonView: a framework button that asks for a rewarded video for its reward (type,
// key, amount set in the scene). When no video is ready at registration it hides (or, unless set
// to hide, stops being interactable) and stays so. A main-context view; owned by the engine.
#include "framework/data/GameElementData.h"
#include "framework/kernel/injection/GameView.h"
#include "framework/services/platform/PlatformServices.h"

#include <memory>
#include <string>

namespace fw {
class SoundManager;
}

namespace platform {

class RewardedAdsButtonView : public fw::MainView {
    HF_COMPONENT(RewardedAdsButtonView, "platform::RewardedAdsButtonView")
    HF_INJECTABLE(RewardedAdsButtonView, fw::MainView);

public:
    RewardedAdsButtonView() = default;
    RewardedAdsButtonView(const RewardedAdsButtonView& other)
        : fw::MainView(other), rewardType(other.rewardType), key(other.key), amount(other.amount),
          hideIfNoVideosAvalable(other.hideIfNoVideosAvalable) {}

    fw::GameElementType rewardType = fw::GameElementType::Currency;
    std::string key;
    int amount = 1;
    bool hideIfNoVideosAvalable = false;

    HF_INJECT(std::shared_ptr<fw::IRewardedAds>, rewardedAds);
    HF_INJECT(std::shared_ptr<fw::RequestRewardedAdsSignal>, requestRewardedAdsSignal);
    HF_INJECT(std::shared_ptr<fw::SoundManager>, soundManager);

    void OnClick();

protected:
    void OnRegister() override;
};

} // namespace platform
