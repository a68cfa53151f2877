/*
 * Passes promotion messages on to LMKPromotion through a constant route table that Routes() gives
 * to the receiver base. Readiness goes out as an event, while a close goes through NotifyClosed.
 */
#include "platform/publishing/PromotionDelegate.h"
#include "platform/LMKCore.h"
#include "platform/publishing/LMKPromotion.h"

#include <optional>
#include <string>
#include <vector>

HF_REGISTER_COMPONENT(platform::PromotionDelegate)

namespace platform {

namespace {

void OnPromotionLoaded(const LMKMessage* body, const std::string&) {
    // A body without "loaded" is reported as not ready.
    LMKPromotion::ReadyEvent().Invoke(body->Bool("loaded", false));
}

void OnPromotionClosed(const LMKMessage*, const std::string&) {
    LMKPromotion::NotifyClosed();
}

const LMKReceiver::Route kPromotionDelegateRoutes[] = {
    {"OnPromotionLoaded", true, &OnPromotionLoaded},
    {"OnPromotionClosed", false, &OnPromotionClosed},
};

} // namespace

std::span<const LMKReceiver::Route> PromotionDelegate::Routes() const {
    return kPromotionDelegateRoutes;
}

} // namespace platform
