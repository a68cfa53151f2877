/*
 * Shows a promotion stand and keeps one continue callback in PromotionState until a close or a
 * refusal uses it up. ShowStand stores the callback before asking for the show; NotifyClosed takes
 * it out and runs it, so a repeated close does nothing.
 */
#include "platform/publishing/LMKPromotion.h"

#include "platform/LMKCore.h"
#include "platform/publishing/LMKPlacement.h"
#include "runtime/sdk/PublisherSdk.h"

#include <utility>

namespace platform {

namespace {

struct PromotionState : lmk::PlacementState {
    std::function<void()> onContinue;
};

const lmk::PlacementSpec kPromotionSpec{"LMKPromotion", sdk::PublisherSdk::kPromotion, "PromotionDelegate",
                                        nullptr,        "OnPromotionClosed",           nullptr};

PromotionState& Promotion() {
    return lmk::State<PromotionState>();
}

} // namespace

bool LMKPromotion::IsReady() {
    return lmk::PlacementIsReady(kPromotionSpec, Promotion());
}

bool LMKPromotion::ShowStand(const std::string& location, std::function<void()> onContinue) {
    PromotionState& state = Promotion();
    // Replaces an earlier callback that is still waiting, which is then dropped uncalled.
    state.onContinue = std::move(onContinue);
    if (lmk::PlacementImpl(kPromotionSpec, state) == lmk::ImplKind::None) {
        return false;
    }
    if (lmk::PlacementShow(kPromotionSpec, state, location)) {
        return true;
    }
    // The slot is emptied before the call, so a callback that calls ShowStand again does not lose
    // the one it stores.
    if (auto next = std::exchange(state.onContinue, nullptr)) {
        next();
    }
    return false;
}

base::Event<bool>& LMKPromotion::ReadyEvent() {
    return Promotion().ready;
}

void LMKPromotion::NotifyClosed() {
    if (auto next = std::exchange(Promotion().onContinue, nullptr)) {
        next();
    }
}

} // namespace platform
