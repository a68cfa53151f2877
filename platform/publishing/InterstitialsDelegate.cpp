/*
 * Connects the interstitial messages to the ready event, the game music and the continue callback
 * kept by LMKInterstitials.
 */
#include "platform/publishing/InterstitialsDelegate.h"
#include "platform/LMKCore.h"
#include "platform/publishing/LMKInterstitials.h"

#include <optional>
#include <string>
#include <vector>

HF_REGISTER_COMPONENT(platform::InterstitialsDelegate)

namespace platform {

namespace {

void OnInterstitialLoaded(const LMKMessage* body, const std::string&) {
    // A message without the flag reports the placement as not ready.
    LMKInterstitials::ReadyEvent().Invoke(body->Bool("loaded", false));
}

void OnInterstitialShown(const LMKMessage*, const std::string&) {
    LMKCore::PauseGameMusic(true, Caller::INTERSTITIAL);
}

void OnInterstitialClosed(const LMKMessage*, const std::string&) {
    // The caller must match the one used when shown. Releasing the music first keeps a pause made
    // by the continue callback in force.
    LMKCore::PauseGameMusic(false, Caller::INTERSTITIAL);
    LMKInterstitials::NotifyClosed();
}

const LMKReceiver::Route kInterstitialsDelegateRoutes[] = {
    {"OnInterstitialLoaded", true, &OnInterstitialLoaded},
    {"OnInterstitialShown", false, &OnInterstitialShown},
    {"OnInterstitialClosed", false, &OnInterstitialClosed},
};

} // namespace

std::span<const LMKReceiver::Route> InterstitialsDelegate::Routes() const {
    return kInterstitialsDelegateRoutes;
}

} // namespace platform
