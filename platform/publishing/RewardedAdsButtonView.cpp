/*
 * Settles the button's state once, at registration, and turns each click into a sound and a reward
 * request signal. The result of the request is not awaited here.
 */
#include "platform/publishing/RewardedAdsButtonView.h"

#include "framework/services/sound/ButtonClickBasicSound.h"
#include "framework/services/sound/SoundManager.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Button.h"

HF_REGISTER_COMPONENT(platform::RewardedAdsButtonView)

namespace platform {

void RewardedAdsButtonView::OnRegister() {
    fw::MainView::OnRegister();
    fw::HookClick(gameObject(), [this] { OnClick(); });
    // A missing rewardedAds counts as no ready video. The click is hooked before this early
    // return, so it works in either case.
    if (rewardedAds && rewardedAds->IsAdReady()) {
        return;
    }
    if (hideIfNoVideosAvalable) {
        gameObject()->SetActive(false);
    } else if (auto* button = GetComponent<engine::Button>()) {
        button->set_interactable(false);
    }
}

void RewardedAdsButtonView::OnClick() {
    if (soundManager) {
        soundManager->PlaySound(fw::SoundMapping::Map()->GeneralButtonClick, fw::SoundLayer::Main);
    }
    if (requestRewardedAdsSignal) {
        requestRewardedAdsSignal->Dispatch(fw::GameElementData(rewardType, key, amount));
    }
}

} // namespace platform
