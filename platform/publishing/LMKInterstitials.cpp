/*
 * Shows interstitials through the shared lmk placement functions and holds the caller's continue
 * callback between Show and the close message. InterstitialsDelegate raises ReadyEvent and calls
 * NotifyClosed.
 */
#include "platform/publishing/LMKInterstitials.h"

#include "platform/LMKCore.h"
#include "platform/publishing/LMKPlacement.h"
#include "runtime/sdk/PublisherSdk.h"

#include <utility>

namespace platform {

namespace {

struct InterstitialsState : lmk::PlacementState {
    std::function<void()> onContinue;
};

// Unlike the cross-promotion spec, whose last field is null, this one supplies a check that the
// interstitials service is included.
const lmk::PlacementSpec kInterstitialsSpec{
    "LMKInterstitials",      sdk::PublisherSdk::kInterstitials,
    "InterstitialsDelegate", "OnInterstitialShown",
    "OnInterstitialClosed",  [] { return LMKCore::Includes(&IncludedServices::interstitials); }};

InterstitialsState& Interstitials() {
    return lmk::State<InterstitialsState>();
}

} // namespace

bool LMKInterstitials::IsReady() {
    return lmk::PlacementIsReady(kInterstitialsSpec, Interstitials());
}

bool LMKInterstitials::Show(const std::string& location, std::function<void()> onContinue) {
    InterstitialsState& state = Interstitials();
    // Must precede PlacementShow, since a close handled during that call looks for the callback
    // here.
    state.onContinue = std::move(onContinue);
    if (lmk::PlacementImpl(kInterstitialsSpec, state) == lmk::ImplKind::None) {
        return false;
    }
    if (lmk::PlacementShow(kInterstitialsSpec, state, location)) {
        return true;
    }
    // A failed show brings no close message, so the game continues from here.
    if (auto next = std::exchange(state.onContinue, nullptr)) {
        next();
    }
    return false;
}

base::Event<bool>& LMKInterstitials::ReadyEvent() {
    return Interstitials().ready;
}

void LMKInterstitials::NotifyClosed() {
    // Taking the callback out first makes it run once and lets it start another Show.
    if (auto next = std::exchange(Interstitials().onContinue, nullptr)) {
        next();
    }
}

} // namespace platform
