/*
 * Connects the cross-promotion messages to the ready event, the game music and the continue
 * callback kept by LMKCrossPromotion.
 */
#include "platform/publishing/CrossPromotionDelegate.h"
#include "platform/LMKCore.h"
#include "platform/publishing/LMKCrossPromotion.h"

#include <optional>
#include <string>
#include <vector>

HF_REGISTER_COMPONENT(platform::CrossPromotionDelegate)

namespace platform {

namespace {

void OnCrossPromotionReady(const LMKMessage* body, const std::string&) {
    LMKCrossPromotion::ReadyEvent().Invoke(body->Bool("loaded", false));
}

void OnCrossPromotionShown(const LMKMessage*, const std::string&) {
    // The pause is taken under the INTERSTITIAL caller, and the close handler must release it
    // under the same one.
    LMKCore::PauseGameMusic(true, Caller::INTERSTITIAL);
}

void OnCrossPromotionClosed(const LMKMessage*, const std::string&) {
    // Music is released before the kept callback runs, so a pause made by that callback is not
    // undone here.
    LMKCore::PauseGameMusic(false, Caller::INTERSTITIAL);
    LMKCrossPromotion::NotifyClosed();
}

const LMKReceiver::Route kCrossPromotionDelegateRoutes[] = {
    {"OnCrossPromotionReady", true, &OnCrossPromotionReady},
    {"OnCrossPromotionShown", false, &OnCrossPromotionShown},
    {"OnCrossPromotionClosed", false, &OnCrossPromotionClosed},
};

} // namespace

std::span<const LMKReceiver::Route> CrossPromotionDelegate::Routes() const {
    return kCrossPromotionDelegateRoutes;
}

} // namespace platform
